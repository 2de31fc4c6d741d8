// The window tables as the `definitions` query prints them: properties that every window must
// have, checked over all windows, so that a wrong row in any table shows.

#include "Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace nw {
namespace {

// Just enough JSON to read what `definitions` prints.
struct Json {
    // Tells which of the fields below holds the value; the others keep their defaults.
    enum Kind { Null, Bool, Number, String, Array, Object } kind = Null;
    bool flag = false;
    double number = 0;
    std::string text;
    std::vector<Json> items;
    // An object's fields in their order, as keys and their values side by side: a pair holding
    // the type being defined does not build with clang.
    std::vector<std::string> keys;
    // The value at an index belongs to the key at the same index, so the two lists must grow
    // together.
    std::vector<Json> values;

    bool isNull() const { return kind == Null; }
    // Searches from the front, so the first of two equal keys wins. A missing field throws instead
    // of reading as null, which keeps it apart from a field printed as null; a value that is not
    // an object has no keys and throws as well.
    const Json& operator[](std::string_view key) const
    {
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (keys[i] == key)
                return values[i];
        throw std::runtime_error("no field " + std::string(key));
    }
    // Refuses a fraction by comparing the number with its truncated self: 9.6 becomes 9, differs
    // and throws, while -1 passes.
    int integer() const
    {
        if (kind != Number || number != static_cast<int>(number))
            throw std::runtime_error("not an integer");
        return static_cast<int>(number);
    }
    const std::string& str() const
    {
        if (kind != String)
            throw std::runtime_error("not a string");
        return text;
    }
};

// A recursive descent reader that stops with a std::runtime_error at the first thing it does not
// accept. It views the text without owning it, so the text must outlive the reader; the Json it
// returns has its own copies and may outlive both.
class JsonReader {
public:
    explicit JsonReader(std::string_view s) : s_(s) {}

    // Takes exactly one value. White space may follow it, but anything else is an error, so output
    // that runs on after the array is noticed.
    Json document()
    {
        Json v = value();
        space();
        if (at_ != s_.size())
            fail("text after the value");
        return v;
    }

private:
    [[noreturn]] void fail(const std::string& what)
    {
        // The position is the byte offset that reading had reached, which can lie just past the
        // offending character.
        throw std::runtime_error(what + " at " + std::to_string(at_));
    }
    void space()
    {
        // The cast matters because std::isspace is undefined for a negative char, which a byte
        // above 0x7F is where char is signed.
        while (at_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[at_])))
            ++at_;
    }
    // White space is skipped even when the character then does not match; the character itself is
    // consumed only on a match.
    bool take(char c)
    {
        space();
        if (at_ < s_.size() && s_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    void expect(char c)
    {
        if (!take(c))
            fail(std::string("expected ") + c);
    }
    // Looks at the current position without skipping space, and does not check what follows the
    // word. In "nullx" the word is taken and the x is then refused by the caller, which wants a
    // comma, a bracket or the end.
    bool word(std::string_view w)
    {
        if (s_.substr(at_, w.size()) != w)
            return false;
        at_ += w.size();
        return true;
    }

    std::string string()
    {
        // The opening quote is still unread here, also when value() has already seen it.
        expect('"');
        std::string out;
        while (true) {
            if (at_ >= s_.size())
                fail("unterminated string");
            const char c = s_[at_++];
            if (c == '"')
                return out;
            // Without the cast a byte of a UTF-8 sequence could be negative, compare below 0x20
            // and be refused; with it such bytes are copied as they are.
            if (static_cast<unsigned char>(c) < 0x20)
                fail("control character in string");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= s_.size())
                fail("unterminated escape");
            const char e = s_[at_++];
            switch (e) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'u': {
                // Checked first because substr would silently give fewer than four digits at the
                // end of the text.
                if (at_ + 4 > s_.size())
                    fail("short \\u escape");
                const unsigned long cp = std::stoul(std::string(s_.substr(at_, 4)), nullptr, 16);
                at_ += 4;
                // From 0x80 on a character needs more than one byte in UTF-8, and the cast below
                // makes just one.
                if (cp >= 0x80)
                    fail("only ASCII \\u escapes are read");
                out += static_cast<char>(cp);
                break;
            }
            default:
                fail("bad escape");
            }
        }
    }

    // Chooses the kind by the first character and leaves at_ just behind the value. Arrays and
    // objects call it again for their members, so nesting costs stack depth.
    Json value()
    {
        space();
        if (at_ >= s_.size())
            fail("missing value");
        Json v;
        const char c = s_[at_];
        if (c == '{') {
            v.kind = Json::Object;
            ++at_;
            // The empty object is settled here because the loop below reads a field before it
            // looks for a comma.
            if (take('}'))
                return v;
            // A comma commits the loop to another field, so a trailing comma ends in an error
            // about the missing quote.
            do {
                space();
                std::string key = string();
                expect(':');
                v.keys.push_back(std::move(key));
                v.values.push_back(value());
            } while (take(','));
            expect('}');
        } else if (c == '[') {
            v.kind = Json::Array;
            ++at_;
            if (take(']'))
                return v;
            // In "[1, ]" the comma asks for a second value, the bracket is not one, and the number
            // branch fails with "bad value".
            do
                v.items.push_back(value());
            while (take(','));
            expect(']');
        } else if (c == '"') {
            v.kind = Json::String;
            v.text = string();
        } else if (word("null")) {
            v.kind = Json::Null;
        } else if (word("true")) {
            v.kind = Json::Bool;
            v.flag = true;
        } else if (word("false")) {
            v.kind = Json::Bool;
        } else {
            // strtod needs a terminated string, which a view into the text does not give, so the
            // next 40 characters are copied. It stops by itself at the comma or bracket, and end
            // then tells how far to move on.
            const std::string rest(s_.substr(at_, 40));
            char* end = nullptr;
            v.number = std::strtod(rest.c_str(), &end);
            // An end that has not moved means that no number was read; whatever the branches above
            // did not recognise is refused here.
            if (end == rest.c_str())
                fail("bad value");
            v.kind = Json::Number;
            at_ += static_cast<std::size_t>(end - rest.c_str());
        }
        return v;
    }

    std::string_view s_;
    // Offset of the next unread character; it moves forward and does not go back.
    std::size_t at_ = 0;
};

TEST(DefinitionsJson, ReadsWhatDefinitionsPrints)
{
    // In the raw literal the backslashes reach the reader as written, so the escapes are decoded
    // by the reader and not by the compiler.
    const Json j =
        JsonReader(R"([{"a": null, "b": -1, "c": 9.6, "d": "x\"\\\u0001", "e": [], "f": {}}])")
            .document();
    ASSERT_EQ(j.items.size(), 1u);
    const Json& o = j.items[0];
    EXPECT_TRUE(o["a"].isNull());
    EXPECT_EQ(o["b"].integer(), -1);
    EXPECT_DOUBLE_EQ(o["c"].number, 9.6);
    EXPECT_EQ(o["d"].str(), std::string("x\"\\\x01"));
    EXPECT_EQ(o["e"].kind, Json::Array);
    EXPECT_EQ(o["f"].kind, Json::Object);
    EXPECT_THROW(JsonReader("[1, ]").document(), std::runtime_error);
    EXPECT_THROW(JsonReader("{\"a\": 1} x").document(), std::runtime_error);
}

// The definitions as the scripted `definitions` query prints them, from any window.
Json definitions()
{
    test::Harness h;
    const std::string out = h.show(win::frmCultSplash, {"definitions", "click cmdNext"});
    std::vector<std::string> lines;
    std::size_t from = 0;
    // Collects the lines that end in a newline; text after the last newline would be left out.
    for (std::size_t nl; (nl = out.find('\n', from)) != std::string::npos; from = nl + 1)
        lines.push_back(out.substr(from, nl - from));
    // The array is expected as the third of four lines. The test for an empty line has to come
    // before its first character is read.
    if (lines.size() != 4 || lines[2].empty() || lines[2][0] != '[')
        throw std::runtime_error("unexpected output of definitions:\n" + out);
    return JsonReader(lines[2]).document();
}

// Runs the query once for all tests of the suite and shares the parsed result, which the tests
// only read.
class DefinitionsQuery : public testing::Test {
protected:
    static void SetUpTestSuite() { json_ = new Json(definitions()); }
    static void TearDownTestSuite()
    {
        delete json_;
        json_ = nullptr;
    }
    static const std::vector<Json>& windows() { return json_->items; }

private:
    // Static because GoogleTest makes a new fixture object for every test, while the parsed
    // definitions have to last from the first to the last.
    static inline Json* json_ = nullptr;
};

TEST_F(DefinitionsQuery, EveryWindowOnceUnderTheNameOfItsHandle)
{
    // The list header is included with NW_WINDOW defined to give a handle and its spelling, so a
    // window added to that list is covered here without further work.
    const std::pair<win::Id, std::string_view> handles[] = {
#define NW_WINDOW(n) {win::n, #n},
#include "screens/WindowList.h"
#undef NW_WINDOW
    };
    ASSERT_EQ(windows().size(), static_cast<std::size_t>(win::Count));

    std::map<std::string, int> printed;
    for (const Json& w : windows())
        ++printed[w["name"].str()];
    for (const auto& [id, name] : handles) {
        SCOPED_TRACE(std::string(name));
        // The host finds a window by its handle's place in the registry.
        EXPECT_EQ(allWindows()[static_cast<std::size_t>(id)]->name, name);
        // Looking up a name that was not printed adds it with a count of 0, so a missing window
        // fails here under its own name.
        EXPECT_EQ(printed[std::string(name)], 1);
    }
    // Together with the total above, this leaves no room for a printed name that has no handle.
    EXPECT_EQ(printed.size(), static_cast<std::size_t>(win::Count));
}

TEST_F(DefinitionsQuery, WindowFields)
{
    for (const Json& w : windows()) {
        const std::string& name = w["name"].str();
        SCOPED_TRACE(name);
        // Every title is the window's own name, except on the opening window.
        if (name != "frmCultSplash") {
            EXPECT_EQ(w["caption"].str(), name);
        }
        const std::string& back = w["backColor"].str();
        EXPECT_EQ(back.size(), 7u);
        // Only capital hexadecimal digits are allowed, so #00ffff would fail while #00FFFF passes.
        EXPECT_EQ(back.find_first_not_of("#0123456789ABCDEF"), std::string::npos);
        const int border = w["borderStyle"].integer();
        EXPECT_TRUE(border == 1 || border == 2) << border;
        const int place = w["startUpPosition"].integer();
        EXPECT_TRUE(place == 0 || place == 2 || place == 3) << place;
        // A stored position goes with place 0 and no other: for 2 and 3 both coordinates must be
        // null, for 0 neither may be.
        EXPECT_EQ(w["clientLeft"].isNull(), place != 0);
        EXPECT_EQ(w["clientTop"].isNull(), place != 0);
        EXPECT_GT(w["clientWidth"].integer(), 0);
        EXPECT_GT(w["clientHeight"].integer(), 0);
    }
}

// How many windows of each sort the program has, and which ones: every total is tied to the
// windows it must be made of, so a window with the wrong border, placement or background shows
// under its own name.
TEST_F(DefinitionsQuery, WindowTotals)
{
    std::map<int, int> borders, places;
    for (const Json& w : windows()) {
        ++borders[w["borderStyle"].integer()];
        ++places[w["startUpPosition"].integer()];
    }
    // Both tallies cover the same 37 windows: 25 and 12 by border, 11, 19 and 7 by place. A window
    // added or changed needs its numbers changed here.
    EXPECT_EQ(borders, (std::map<int, int>{{1, 25}, {2, 12}}));
    EXPECT_EQ(places, (std::map<int, int>{{0, 11}, {2, 19}, {3, 7}}));

    const auto isHelp = [](const std::string& n) { return n.ends_with("Help"); };
    for (const Json& w : windows()) {
        const std::string& name = w["name"].str();
        SCOPED_TRACE(name);
        // The seven reference windows, and only they, open at the system's default place.
        EXPECT_EQ(w["startUpPosition"].integer() == 3, isHelp(name));
    }
    // A fixed border goes with the maximise and minimise buttons stored off, a sizable one
    // with both left at their defaults: two separate fields of each definition that agree.
    for (const ui::WindowDef* d : allWindows()) {
        // Read from the definitions in memory, not from the printed JSON as in the loops around
        // it.
        SCOPED_TRACE(std::string(d->name));
        EXPECT_EQ(d->borderStyle == 1, !d->maxButton);
        EXPECT_EQ(d->borderStyle == 1, !d->minButton);
        EXPECT_FALSE(d->controlBox);
    }

    // White behind the verdicts and the reference windows, cyan behind all the others.
    const std::set<std::string> verdicts = {"frmAccepted", "frmEstablished", "frmUnestablished"};
    for (const Json& w : windows()) {
        const std::string& name = w["name"].str();
        SCOPED_TRACE(name);
        EXPECT_EQ(w["backColor"].str(),
                  verdicts.count(name) || isHelp(name) ? "#FFFFFF" : "#00FFFF");
    }
}

TEST_F(DefinitionsQuery, ControlNamesAreUniqueWithinAWindow)
{
    for (const Json& w : windows()) {
        SCOPED_TRACE(w["name"].str());
        std::set<std::string> names;
        // The set starts empty for each window, so two windows may use the same control name.
        for (const Json& c : w["controls"].items)
            EXPECT_TRUE(names.insert(c["name"].str()).second) << c["name"].str();
    }
}

TEST_F(DefinitionsQuery, FocusOrderCoversTheFocusableControlsOnce)
{
    for (const Json& w : windows()) {
        SCOPED_TRACE(w["name"].str());
        std::vector<int> seen;
        for (const Json& c : w["controls"].items) {
            const std::string& kind = c["kind"].str();
            const bool focusable =
                kind == "button" || kind == "option" || kind == "check" || kind == "textbox";
            EXPECT_EQ(c["focus"].isNull(), !focusable) << c["name"].str();
            if (!c["focus"].isNull())
                seen.push_back(c["focus"].integer());
        }
        // After sorting, each index must equal its position. The indexes 0, 2 fail at position 1
        // as a gap, and 0, 1, 1 fail at position 2 as a repeat.
        std::sort(seen.begin(), seen.end());
        for (std::size_t i = 0; i < seen.size(); ++i)
            EXPECT_EQ(seen[i], static_cast<int>(i)) << "focus indexes must be 0 to n-1, each once";
    }
}

TEST_F(DefinitionsQuery, ContainersAreFramesOfTheSameWindow)
{
    for (const Json& w : windows()) {
        SCOPED_TRACE(w["name"].str());
        // The frames are gathered in a pass of their own, so that a control may be listed before
        // the frame that holds it.
        std::set<std::string> frames;
        for (const Json& c : w["controls"].items)
            if (c["kind"].str() == "frame")
                frames.insert(c["name"].str());
        for (const Json& c : w["controls"].items) {
            if (c["container"].isNull())
                continue;
            EXPECT_TRUE(frames.count(c["container"].str()))
                << c["name"].str() << " in " << c["container"].str();
            EXPECT_NE(c["kind"].str(), "frame") << "frames are not nested";
        }
    }
}

TEST_F(DefinitionsQuery, InitialValuesFitTheirKind)
{
    for (const Json& w : windows()) {
        SCOPED_TRACE(w["name"].str());
        std::map<std::string, int> selectedIn;  // container (empty: the window) -> options selected
        for (const Json& c : w["controls"].items) {
            SCOPED_TRACE(c["name"].str());
            const std::string& kind = c["kind"].str();
            const Json& value = c["value"];
            if (kind == "option") {
                const int v = value.integer();
                EXPECT_TRUE(v == ui::kSelected || v == ui::kCleared) << v;
                // Only selected options are counted, so a group with none selected gets no entry
                // and is accepted; two selected in one container fail below.
                if (v == ui::kSelected)
                    ++selectedIn[c["container"].isNull() ? "" : c["container"].str()];
            } else if (kind == "check") {
                const int v = value.integer();
                EXPECT_TRUE(v == ui::kTicked || v == ui::kUnticked) << v;
            } else {
                EXPECT_TRUE(value.isNull());
            }
        }
        for (const auto& [container, n] : selectedIn)
            EXPECT_EQ(n, 1) << "options selected at once in '" << container << "'";
    }
}

TEST_F(DefinitionsQuery, CaptionsFontsAndAccessKeys)
{
    for (const Json& w : windows()) {
        SCOPED_TRACE(w["name"].str());
        std::set<char> keys;
        for (const Json& c : w["controls"].items) {
            SCOPED_TRACE(c["name"].str());
            const std::string& kind = c["kind"].str();
            EXPECT_EQ(c["caption"].isNull(), kind == "shape");
            const Json& font = c["font"];
            if (kind == "shape") {
                EXPECT_TRUE(font.isNull());
            }
            if (!font.isNull()) {
                EXPECT_FALSE(font["face"].str().empty());
                EXPECT_GT(font["size"].number, 0);
                const int weight = font["weight"].integer();
                EXPECT_TRUE(weight == 300 || weight == 400 || weight == 700) << weight;
            }
            // Access keys are compared among the buttons of one window; an ampersand in another
            // kind of control is not looked at.
            if (kind != "button")
                continue;
            const std::string& caption = c["caption"].str();
            const std::size_t amp = caption.find('&');
            if (amp == std::string::npos)
                continue;
            EXPECT_EQ(caption.find('&', amp + 1), std::string::npos) << "one access key per button";
            // An ampersand at the very end has no key behind it, and the next line would read past
            // the caption. Being an ASSERT, this ends the test at the first such button.
            ASSERT_LT(amp + 1, caption.size());
            // Lower case on both sides makes &Next and &no clash, as they answer to the same key.
            const char key =
                static_cast<char>(std::tolower(static_cast<unsigned char>(caption[amp + 1])));
            EXPECT_TRUE(keys.insert(key).second) << "access key " << key << " used twice";
        }
    }
}

}  // namespace
}  // namespace nw
