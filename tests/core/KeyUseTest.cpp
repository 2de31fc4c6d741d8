// Which keys a window answers as its focus stands, which a backend leaves to what holds the
// window (a browser's own shortcuts), and the text that Ctrl+C copies.

#include "ui/KeyUse.h"
#include "Harness.h"
#include "ui/Announcement.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace nw
