// What the program tells the page's script: every key by its number back to the key rules, and
// the keys a window takes by the names the page looks them up by.

#include "ui/web/Wire.h"
#include "Harness.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

namespace nw {
namespace {

using test::ctl;
using ui::KeyName;

std::set<std::string> names(const std::string& keys)
{
    std::istringstream in(keys);
    std::set<std::string> out;
    for (std::string k; in >> k;)
        out.insert(k);
    return out;
}

// The number the description gives a named key.
int numberOf(const std::string& description, const std::string& name)
{
    const std::string quoted = "\"" + name + "\":";
    const std::size_t keys = description.find("\"keys\":{");
    const std::size_t at = description.find(quoted, keys);
    EXPECT_NE(at, std::string::npos) << name;
    return at == std::string::npos ? -1 : std::stoi(description.substr(at + quoted.size()));
}

TEST(Wire, EveryNamedKeyComesBackAsItsKey)
{
    const std::string d = ui::web::description();
    const std::pair<const char*, KeyName> named[] = {
        {"Tab", KeyName::Tab},     {"Enter", KeyName::Enter},
        {"Space", KeyName::Space}, {"Left", KeyName::Left},
        {"Up", KeyName::Up},       {"Right", KeyName::Right},
        {"Down", KeyName::Down},   {"Backspace", KeyName::Backspace}};
    std::set<int> numbers;
    for (const auto& [name, key] : named) {
        const int n = numberOf(d, name);
        numbers.insert(n);
        EXPECT_EQ(ui::web::keyOf({.key = n}).key, key) << name;
    }
    EXPECT_EQ(numbers.size(), std::size(named)) << "two keys share a number";
    const ui::KeyPress c = ui::web::keyOf({.key = ui::web::kCharacter + 0xE9,
                                           .modifiers = ui::web::kShift,
                                           .phase = static_cast<int>(ui::KeyPhase::Release)});
    EXPECT_EQ(c.key, KeyName::Character);
    EXPECT_EQ(c.character, U'é');
    EXPECT_TRUE(c.shift);
    EXPECT_FALSE(c.alt || c.ctrl || c.meta);
    EXPECT_EQ(c.phase, ui::KeyPhase::Release);
}

TEST(Wire, AWindowTellsThePageTheKeysItTakesAsItsFocusStands)
{
    test::Harness h;
    ui::Window& w = h.window(win::frmCategory);
    w.focus = ctl(w, "optCat1");
    const auto onOption = names(ui::web::windowKeys(w));
    for (const char* k : {"Tab", "S-Tab", "Space", "Down", "Up", "A-N", "A-B", "A-D"})
        EXPECT_TRUE(onOption.count(k)) << k;
    for (const char* k : {"Enter", "Backspace", "Char", "A-F", "S-Down", "S-Space"})
        EXPECT_FALSE(onOption.count(k)) << k;
    w.focus = ctl(w, "cmdNext");
    EXPECT_TRUE(names(ui::web::windowKeys(w)).count("Enter"));

    ui::Window& unest = h.window(win::frmUnestablished);
    unest.focus = ctl(unest, "txtArticle");
    const auto inBox = names(ui::web::windowKeys(unest));
    for (const char* k : {"Char", "Space", "S-Space", "Backspace", "Tab"})
        EXPECT_TRUE(inBox.count(k)) << k;
    // Its cursor keys are its editor's, which the page has not: they stay the browser's.
    for (const char* k : {"Left", "Enter"})
        EXPECT_FALSE(inBox.count(k)) << k;
}

}  // namespace
}  // namespace nw
