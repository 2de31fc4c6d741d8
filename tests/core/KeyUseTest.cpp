// Which keys a window answers as its focus stands, which a backend leaves to what holds the
// window (a browser's own shortcuts), and the text that Ctrl+C copies.

#include "ui/KeyUse.h"
#include "Harness.h"
#include "ui/Announcement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nw {
namespace {

using test::ctl;
using ui::KeyName;
using ui::KeyPress;

KeyPress alt(char32_t c) { return {.key = KeyName::Character, .character = c, .alt = true}; }
KeyPress plain(KeyName k) { return {.key = k}; }

struct TakesCase {
    const char* focus;
    KeyPress key;
    bool taken;
};

TEST(KeyUse, AWindowTakesOnlyTheKeysItAnswers)
{
    test::Harness h;
    // frmCategory: Back, Next and Definitions (Alt+B, Alt+N, Alt+D), options in a group.
    ui::Window& w = h.window(win::frmCategory);
    // clang-format off
    const TakesCase cases[] = {
        // Its access letters, either case, whatever the focus; no other letter, no Alt+arrow.
        {"cmdNext", alt(U'n'), true}, {"optCat1", alt(U'N'), true}, {"cmdNext", alt(U'd'), true},
        {"cmdNext", alt(U'b'), true},
        {"cmdNext", alt(U'f'), false}, {"cmdNext", alt(U'e'), false}, {"cmdNext", alt(U'5'), false},
        {"cmdNext", {.key = KeyName::Left, .alt = true}, false},
        {"cmdNext", {.key = KeyName::Right, .alt = true}, false},
        {"cmdNext", {.key = KeyName::Character, .character = U'n', .shift = true, .alt = true}, false},
        // Tab both ways, always; Return only on a button; Space on any control with the focus.
        {"optCat1", plain(KeyName::Tab), true}, {"optCat1", {.key = KeyName::Tab, .shift = true}, true},
        {"cmdNext", plain(KeyName::Enter), true}, {"optCat1", plain(KeyName::Enter), false},
        {"cmdNext", {.key = KeyName::Enter, .shift = true}, false},
        {"optCat1", plain(KeyName::Space), true}, {"cmdNext", plain(KeyName::Space), true},
        // The arrows on an option or a button, never with a modifier.
        {"optCat1", plain(KeyName::Down), true}, {"cmdNext", plain(KeyName::Left), true},
        {"optCat1", {.key = KeyName::Down, .shift = true}, false},
        // Nothing for Escape, Backspace or a letter away from a text box, nor for Ctrl or Meta.
        {"cmdNext", plain(KeyName::Escape), false}, {"cmdNext", plain(KeyName::Backspace), false},
        {"cmdNext", {.key = KeyName::Character, .character = U'x'}, false},
        {"cmdNext", {.key = KeyName::Character, .character = U'l', .ctrl = true}, false},
        {"cmdNext", {.key = KeyName::Character, .character = U'c', .ctrl = true}, false},
        {"cmdNext", {.key = KeyName::Character, .character = U'n', .alt = true, .meta = true}, false},
    };
    // clang-format on
    for (const TakesCase& c : cases) {
        w.focus = ctl(w, c.focus);
        EXPECT_EQ(ui::windowTakes(w, c.key), c.taken)
            << c.focus << " key " << static_cast<int>(c.key.key) << " '"
            << static_cast<char>(c.key.character) << "' alt " << c.key.alt;
    }
}

TEST(KeyUse, AnAccessLetterOfAButtonThatCannotBePressedIsNotTaken)
{
    test::Harness h;
    ui::Window& w = h.window(win::frmCategory);
    ASSERT_TRUE(ui::windowTakes(w, alt(U'd')));
    w.setEnabled(ctl(w, "cmdHelp"), false);
    EXPECT_FALSE(ui::windowTakes(w, alt(U'd')));
    w.setEnabled(ctl(w, "cmdHelp"), true);
    w.setVisible(ctl(w, "cmdHelp"), false);
    EXPECT_FALSE(ui::windowTakes(w, alt(U'd')));
}

TEST(KeyUse, AFocusedTextBoxTakesWhatIsTyped)
{
    test::Harness h;
    ui::Window& w = h.window(win::frmEstablished);
    w.focus = ctl(w, "txtArticle");
    EXPECT_TRUE(ui::windowTakes(w, {.key = KeyName::Character, .character = U'x'}));
    EXPECT_TRUE(ui::windowTakes(w, {.key = KeyName::Character, .character = U'X', .shift = true}));
    EXPECT_TRUE(ui::windowTakes(w, {.key = KeyName::Character, .character = U'é'}));
    EXPECT_TRUE(ui::windowTakes(w, plain(KeyName::Backspace)));
    EXPECT_FALSE(ui::windowTakes(w, plain(KeyName::Enter)));
    EXPECT_FALSE(ui::windowTakes(w, plain(KeyName::Left)));
}

TEST(KeyUse, CtrlCCopies)
{
    EXPECT_TRUE(ui::copies({.key = KeyName::Character, .character = U'c', .ctrl = true}));
    EXPECT_TRUE(
        ui::copies({.key = KeyName::Character, .character = U'C', .shift = true, .ctrl = true}));
    EXPECT_FALSE(ui::copies({.key = KeyName::Character, .character = U'c'}));
    EXPECT_FALSE(ui::copies({.key = KeyName::Character, .character = U'c', .alt = true}));
    EXPECT_FALSE(ui::copies({.key = KeyName::Character, .character = U'v', .ctrl = true}));
    EXPECT_FALSE(
        ui::copies({.key = KeyName::Character, .character = U'c', .alt = true, .ctrl = true}));
}

TEST(KeyUse, CtrlCCopiesTheQuestionOrTheVerdictWithItsArticle)
{
    test::Harness h;
    ui::Window& unest = h.window(win::frmUnestablished);
    unest.setText(ctl(unest, "txtArticle"), "13.1");
    unest.setVisible(ctl(unest, "lblTradeDes"), false);
    // The headline, the verdict, and the article after its label; spaces that lay a caption
    // out are not copied.
    EXPECT_EQ(ui::copiedText(unest),
              "THE NAME IS UNESTABLISHED\nIt has no status under the code\nSee Article 13.1");
    unest.setVisible(ctl(unest, "lblTradeDes"), true);
    const std::string shown = ui::copiedText(unest);
    EXPECT_NE(shown.find("\nBut may be associated with the accepted name"), std::string::npos)
        << shown;
    EXPECT_EQ(shown.substr(shown.rfind('\n')), "\nSee Article 13.1") << shown;

    // A question: what it asks, and its notes; not its answers or buttons.
    const std::string category = ui::copiedText(h.window(win::frmCategory));
    EXPECT_EQ(category.substr(0, category.find('\n')), ui::spokenTitle(h.window(win::frmCategory)));
    EXPECT_NE(category.find("\nNOTE: Grex is reserved for Orchids.\n"), std::string::npos)
        << category;
    for (const char* answer : {"Trade designation", "Definitions", "Next", "Back"})
        EXPECT_EQ(category.find(answer), std::string::npos) << category;
}

// What each key does on each kind of control: the one table both backends follow.
struct ActionCase {
    win::Id window;
    const char* focus;
    KeyPress key;
    ui::KeyAction action;
};

KeyPress repeated(KeyName k) { return {.key = k, .phase = ui::KeyPhase::Repeat}; }
KeyPress ctrl(char32_t c) { return {.key = KeyName::Character, .character = c, .ctrl = true}; }

TEST(KeyUse, EachKeyOnEachKindOfControlDoesWhatTheTableSays)
{
    using A = ui::KeyAction;
    // frmCategory: options optCat1..6 in a group, Next, Definitions, Back; frmNameAgreed: check
    // boxes; frmUnestablished: a text box.
    // clang-format off
    const ActionCase cases[] = {
        // A button: Return clicks at once, Space goes down to act as it comes up; a held key
        // acts once; the arrows move the focus; nothing with Shift, Ctrl or Escape.
        {win::frmCategory, "cmdNext", plain(KeyName::Enter), A::Click},
        {win::frmCategory, "cmdNext", repeated(KeyName::Enter), A::Held},
        {win::frmCategory, "cmdNext", {.key = KeyName::Enter, .shift = true}, A::None},
        {win::frmCategory, "cmdNext", {.key = KeyName::Enter, .ctrl = true}, A::None},
        {win::frmCategory, "cmdNext", plain(KeyName::Space), A::Press},
        {win::frmCategory, "cmdNext", repeated(KeyName::Space), A::Held},
        {win::frmCategory, "cmdNext", {.key = KeyName::Space, .shift = true}, A::None},
        {win::frmCategory, "cmdNext", plain(KeyName::Escape), A::None},
        {win::frmCategory, "cmdNext", plain(KeyName::Down), A::Forward},
        {win::frmCategory, "cmdNext", repeated(KeyName::Right), A::Forward},
        {win::frmCategory, "cmdNext", plain(KeyName::Up), A::Backward},
        {win::frmCategory, "cmdNext", plain(KeyName::Left), A::Backward},
        {win::frmCategory, "cmdNext", plain(KeyName::Tab), A::Forward},
        {win::frmCategory, "cmdNext", {.key = KeyName::Tab, .shift = true}, A::Backward},
        {win::frmCategory, "cmdNext", {.key = KeyName::Tab, .ctrl = true}, A::None},
        {win::frmCategory, "cmdNext", plain(KeyName::Backspace), A::None},
        {win::frmCategory, "cmdNext", plain(KeyName::Other), A::None},
        // An option: the arrows select round the group; Return does nothing.
        {win::frmCategory, "optCat1", plain(KeyName::Down), A::SelectForward},
        {win::frmCategory, "optCat1", plain(KeyName::Left), A::SelectBackward},
        {win::frmCategory, "optCat1", {.key = KeyName::Down, .alt = true}, A::None},
        {win::frmCategory, "optCat1", plain(KeyName::Enter), A::None},
        {win::frmCategory, "optCat1", plain(KeyName::Space), A::Press},
        // A check box: as a button, but Return does nothing.
        {win::frmNameAgreed, "chkExist", plain(KeyName::Space), A::Press},
        {win::frmNameAgreed, "chkExist", plain(KeyName::Enter), A::None},
        {win::frmNameAgreed, "chkExist", plain(KeyName::Down), A::Forward},
        // Access keys and the copying key, wherever the focus is, once while held.
        {win::frmCategory, "optCat1", alt(U'n'), A::AccessKey},
        {win::frmCategory, "optCat1", {.key = KeyName::Character, .character = U'n', .alt = true, .phase = ui::KeyPhase::Repeat}, A::Held},
        {win::frmCategory, "optCat1", alt(U'z'), A::None},
        {win::frmCategory, "cmdNext", ctrl(U'c'), A::Copy},
        {win::frmUnestablished, "txtArticle", ctrl(U'c'), A::Copy},
        {win::frmCategory, "cmdNext", ctrl(U'v'), A::None},
        // A text box takes what is typed, Space and Backspace; its cursor keys and Ctrl with a
        // letter are its editor's; Return and Escape are nobody's.
        {win::frmUnestablished, "txtArticle", {.key = KeyName::Character, .character = U'x'}, A::Type},
        {win::frmUnestablished, "txtArticle", {.key = KeyName::Character, .character = U'X', .shift = true}, A::Type},
        {win::frmUnestablished, "txtArticle", {.key = KeyName::Character, .character = U'x', .phase = ui::KeyPhase::Repeat}, A::Type},
        {win::frmUnestablished, "txtArticle", plain(KeyName::Space), A::Type},
        {win::frmUnestablished, "txtArticle", plain(KeyName::Backspace), A::Erase},
        {win::frmUnestablished, "txtArticle", plain(KeyName::Left), A::Edit},
        {win::frmUnestablished, "txtArticle", plain(KeyName::Other), A::Edit},
        {win::frmUnestablished, "txtArticle", ctrl(U'v'), A::Edit},
        {win::frmUnestablished, "txtArticle", alt(U'z'), A::None},
        {win::frmUnestablished, "txtArticle", plain(KeyName::Enter), A::None},
        {win::frmUnestablished, "txtArticle", plain(KeyName::Escape), A::None},
        {win::frmUnestablished, "txtArticle", plain(KeyName::Tab), A::Forward},
        // A release acts only for Space, and only on what it went down on (see below).
        {win::frmCategory, "cmdNext", {.key = KeyName::Enter, .phase = ui::KeyPhase::Release}, A::None},
        {win::frmCategory, "cmdNext", {.key = KeyName::Space, .phase = ui::KeyPhase::Release}, A::None},
    };
    // clang-format on
    for (const ActionCase& c : cases) {
        test::Harness h;
        ui::Window& w = h.window(c.window);
        w.focus = ctl(w, c.focus);
        EXPECT_EQ(ui::keyAction(w, c.key), c.action)
            << c.focus << " key " << static_cast<int>(c.key.key) << " '"
            << static_cast<char>(c.key.character) << "' phase " << static_cast<int>(c.key.phase);
    }
}

TEST(KeyUse, AFocusedControlThatCanNoLongerBeReachedTakesNoKey)
{
    test::Harness h;
    ui::Window& w = h.window(win::frmCategory);
    w.focus = ctl(w, "cmdNext");
    w.setEnabled(ctl(w, "cmdNext"), false);
    EXPECT_EQ(ui::keyAction(w, plain(KeyName::Enter)), ui::KeyAction::None);
    EXPECT_EQ(ui::keyAction(w, plain(KeyName::Space)), ui::KeyAction::None);
    EXPECT_EQ(ui::keyAction(w, plain(KeyName::Tab)), ui::KeyAction::Forward);
}

// A backend's hands that write down what the key rules did.
class Recorder final : public ui::KeyHands {
public:
    explicit Recorder(bool edits = false) : edits_(edits) {}
    void focus(ui::Ctl c, ui::KeyAction) override
    {
        log.push_back("focus " + std::to_string(c.index));
    }
    void hold(std::optional<ui::Ctl> c) override
    {
        log.push_back(c ? "hold " + std::to_string(c->index) : "unhold");
    }
    void click(ui::Ctl c) override { log.push_back("click " + std::to_string(c.index)); }
    void setValue(ui::Ctl c, int v) override
    {
        log.push_back("value " + std::to_string(c.index) + " " + std::to_string(v));
    }
    void setText(ui::Ctl c, std::string_view t) override
    {
        log.push_back("text " + std::to_string(c.index) + " " + std::string(t));
        text = t;
    }
    void copy(std::string_view t) override { log.push_back("copy " + std::string(t)); }
    bool edits() const override { return edits_; }

    std::vector<std::string> log;
    std::string text;

private:
    bool edits_;
};

std::string at(const ui::Window& w, const char* name) { return std::to_string(ctl(w, name).index); }

TEST(KeyUse, SpaceActsAsItComesUpOnTheControlItWentDownOn)
{
    test::Harness h;
    ui::Window& w = h.window(win::frmNameAgreed);
    const std::string box = at(w, "chkExist");
    w.focus = ctl(w, "chkExist");
    Recorder r;
    const KeyPress up{.key = KeyName::Space, .phase = ui::KeyPhase::Release};
    EXPECT_TRUE(ui::performKey(w, plain(KeyName::Space), r));
    EXPECT_TRUE(ui::performKey(w, repeated(KeyName::Space), r));
    EXPECT_EQ(r.log, (std::vector<std::string>{"hold " + box}));
    EXPECT_TRUE(ui::performKey(w, up, r));
    const int flipped = w.ticked(ctl(w, "chkExist")) ? ui::kUnticked : ui::kTicked;
    EXPECT_EQ(r.log, (std::vector<std::string>{"hold " + box, "unhold",
                                               "value " + box + " " + std::to_string(flipped)}));
    EXPECT_FALSE(w.held);

    // Down on the box, Tab away, up on the next stop: it comes up without acting.
    r.log.clear();
    ui::performKey(w, plain(KeyName::Space), r);
    ui::performKey(w, plain(KeyName::Tab), r);
    ui::performKey(w, up, r);
    ASSERT_EQ(r.log.size(), 3u);
    EXPECT_EQ(r.log[0], "hold " + box);
    EXPECT_EQ(r.log[1], "unhold");
    EXPECT_EQ(r.log[2].rfind("focus ", 0), 0u);
    EXPECT_FALSE(w.held);
}

TEST(KeyUse, WithoutAnEditorOfItsOwnATextBoxTypesAtTheEndAndErasesWholeCharacters)
{
    test::Harness h;
    ui::Window& w = h.window(win::frmUnestablished);
    const ui::Ctl box = ctl(w, "txtArticle");
    w.focus = box;
    w.setText(box, "13");
    Recorder page;
    for (const KeyPress& k :
         {KeyPress{.key = KeyName::Character, .character = U'é'}, plain(KeyName::Space),
          plain(KeyName::Backspace), plain(KeyName::Backspace)}) {
        EXPECT_TRUE(ui::performKey(w, k, page));
        w.setText(box, page.text);  // as the host writes the user's text
    }
    EXPECT_EQ(w.caption(box), "13");
    EXPECT_FALSE(ui::performKey(w, plain(KeyName::Left), page));  // no cursor to move
    // A backend whose text box edits at its cursor is left every such key.
    Recorder desktop(true);
    EXPECT_FALSE(ui::performKey(w, {.key = KeyName::Character, .character = U'x'}, desktop));
    EXPECT_FALSE(ui::performKey(w, plain(KeyName::Backspace), desktop));
    EXPECT_TRUE(desktop.log.empty());
    EXPECT_EQ(ui::erasedFrom("a\xF0\x9F\x8C\xB1"), "a");
    EXPECT_EQ(ui::typedInto("", U'\U0001F331'), "\xF0\x9F\x8C\xB1");
}

TEST(KeyUse, AnAccessKeyOfSeveralButtonsMovesAndOfOneClicks)
{
    test::Harness h;
    ui::Window& w = h.window(win::frmCategory);
    w.focus = ctl(w, "optCat1");
    Recorder r;
    EXPECT_TRUE(ui::performKey(w, alt(U'n'), r));
    EXPECT_EQ(r.log,
              (std::vector<std::string>{"focus " + at(w, "cmdNext"), "click " + at(w, "cmdNext")}));
    // A second button with the same letter: Alt+N goes back and forth between them.
    w.setCaption(ctl(w, "cmdBack"), "&Not back");
    r.log.clear();
    ui::performKey(w, alt(U'n'), r);
    ui::performKey(w, alt(U'N'), r);
    EXPECT_EQ(r.log,
              (std::vector<std::string>{"focus " + at(w, "cmdBack"), "focus " + at(w, "cmdNext")}));
}

}  // namespace
}  // namespace nw
