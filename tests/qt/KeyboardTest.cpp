// Keys on the real windows: access keys click at once wherever the focus is, the first focus
// follows the focus order and later showings keep the focus, Tab stops only on the selected
// option of a group and the arrows move the selection, and Enter, Esc and close requests do
// nothing where the windows have no use for them; and every key on every kind of focused
// control in one table.

#include "QtHost.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using nw::test::press;
using nw::test::QtHost;
namespace win = nw::win;

nw::test::Step clickOn(QtHost& h, win::Id id, const char* button)
{
    return [&h, id, button] { QTest::mouseClick(h.control(id, button), Qt::LeftButton); };
}

TEST(AccessKeys, ClickAtOnceWhereverTheFocusIs)
{
    QtHost h;
    bool hiddenAtOnce = false;
    QString article;
    // Focus order of frmEstablished: cmdNewName, cmdExit, txtArticle, cmdBack.
    h.show(
        win::frmEstablished,
        {
            [] { press(Qt::Key_Tab); },
            [] { press(Qt::Key_Tab); },
            [&] {
                ASSERT_EQ(h.focus(), "txtArticle");
                press(Qt::Key_B, Qt::AltModifier);
                hiddenAtOnce = !h.window(win::frmEstablished).visible();
                article =
                    static_cast<QLineEdit*>(h.control(win::frmEstablished, "txtArticle"))->text();
            },
        });
    EXPECT_TRUE(hiddenAtOnce);
    EXPECT_EQ(h.state().intNav, 1);  // Back on the established verdict
    EXPECT_FALSE(article.contains(QLatin1Char('b'), Qt::CaseInsensitive)) << article.toStdString();
}

TEST(AccessKeys, OpenANestedDisplayAndReachOnlyTheInnermostWindow)
{
    QtHost h;
    std::string inner;
    h.show(win::frmCategory, {
                                 [] { press(Qt::Key_D, Qt::AltModifier); },
                                 [&] {
                                     inner = h.host().active()->def().name;
                                     // frmCategory has an Alt+B too; under the help window it is
                                     // blocked.
                                     press(Qt::Key_B, Qt::AltModifier);
                                 },
                                 [] { press(Qt::Key_C, Qt::AltModifier); },
                                 [] { press(Qt::Key_B, Qt::AltModifier); },
                             });
    EXPECT_EQ(inner, "frmCatHelp");
    EXPECT_EQ(h.state().intNav, 1);
    const std::vector<std::string> expected = {
        "show frmCategory", "activate frmCategory", "show frmCatHelp", "activate frmCatHelp",
        "hide frmCatHelp",  "activate frmCategory", "hide frmCategory"};
    EXPECT_EQ(h.events(), expected);
}

TEST(AccessKeys, CancelWithoutAnAmpersandHasNone)
{
    QtHost h;
    bool stillShown = false;
    h.show(win::frmOrthHelp, {
                                 [&] {
                                     press(Qt::Key_C, Qt::AltModifier);
                                     stillShown = h.window(win::frmOrthHelp).visible();
                                 },
                                 [] { press(Qt::Key_Return); },
                             });
    EXPECT_TRUE(stillShown);
    EXPECT_FALSE(h.window(win::frmOrthHelp).visible());
}

// End leaves no window and runs nothing after it: the process is gone with status 0 before the
// line after the display is reached.
struct EndCase {
    const char* name;
    win::Id window;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

const EndCase kEndCases[] = {
    {"AltXOnAccepted", win::frmAccepted, Qt::Key_X, Qt::AltModifier},
    {"AltEOnEstablished", win::frmEstablished, Qt::Key_E, Qt::AltModifier},
    {"AltXOnUnestablished", win::frmUnestablished, Qt::Key_X, Qt::AltModifier},
    {"EnterOnUnestablishedFirstShown", win::frmUnestablished, Qt::Key_Return, Qt::NoModifier},
    {"AltXOnTheOpeningWindow", win::frmCultSplash, Qt::Key_X, Qt::AltModifier},
};

class Ends : public testing::TestWithParam<EndCase> {};

TEST_P(Ends, TheProcessAtOnce)
{
    const EndCase& c = GetParam();
    EXPECT_EXIT(
        {
            QtHost h;
            h.show(c.window, {[&c] { press(c.key, c.modifiers); }});
            std::_Exit(3);
        },
        testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Keys, Ends, testing::ValuesIn(kEndCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AccessKeys, EstablishedHasNoAltX)
{
    QtHost h;
    bool stillShown = false;
    h.show(win::frmEstablished, {
                                    [&] {
                                        press(Qt::Key_X, Qt::AltModifier);
                                        stillShown = h.window(win::frmEstablished).visible();
                                    },
                                    [] { press(Qt::Key_B, Qt::AltModifier); },
                                });
    EXPECT_TRUE(stillShown);
}

struct FirstFocusCase {
    const char* name;
    win::Id window;
    std::int16_t intCategory;
    const char* focus;
    const char* leaveBy;
};

void PrintTo(const FirstFocusCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const FirstFocusCase kFirstFocus[] = {
    {"OpeningWindow", win::frmCultSplash, 0, "cmdNext", "cmdNext"},
    {"Category", win::frmCategory, 0, "optCat1", "cmdBack"},
    {"NameAgreed", win::frmNameAgreed, 1, "chkOrig", "cmdBack"},
    // For a Group the Activate handler disables chkOrig, the first of the focus order.
    {"NameAgreedForAGroup", win::frmNameAgreed, 2, "chkExist", "cmdBack"},
    {"Established", win::frmEstablished, 0, "cmdNewName", "cmdBack"},
    {"Proscribed", win::frmProscribed, 0, "cmdHelp", "cmdBack"},
    {"Homonym", win::frmHomo, 0, "cmdNo", "cmdBack"},
    {"CategoryHelp", win::frmCatHelp, 0, "cmdCancel", "cmdCancel"},
};
// clang-format on

class FirstFocus : public testing::TestWithParam<FirstFocusCase> {};

TEST_P(FirstFocus, IsTheFirstEnabledControlOfTheFocusOrder)
{
    const FirstFocusCase& c = GetParam();
    QtHost h;
    h.state().intCategory = c.intCategory;
    std::string focus;
    h.show(c.window, {[&] { focus = h.focus(); }, clickOn(h, c.window, c.leaveBy)});
    EXPECT_EQ(focus, c.focus);
}

INSTANTIATE_TEST_SUITE_P(Windows, FirstFocus, testing::ValuesIn(kFirstFocus),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FirstFocus, EnterOnTheFirstShowingOfGrexParentsPressesBack)
{
    QtHost h;
    h.state().intNav = 5;
    h.show(win::frmGrexParents, {[] { press(Qt::Key_Return); }});
    EXPECT_EQ(h.state().intNav, 1);
    EXPECT_EQ(h.window(win::frmGrexParents).tag(), "");
}

TEST(Focus, LaterShowingsAndReactivationReturnToTheControlThatHadIt)
{
    QtHost h;
    std::string afterHelp, secondShowing;
    // Focus order of frmCategory: optCat1, cmdNext, cmdHelp, cmdBack.
    h.show(win::frmCategory, {
                                 [] { press(Qt::Key_Tab); }, [] { press(Qt::Key_Tab); },
                                 [] { press(Qt::Key_Space); },   // Definitions
                                 [] { press(Qt::Key_Return); },  // Cancel on the help window
                                 [&] { afterHelp = h.focus(); }, [] { press(Qt::Key_Tab); },
                                 [] { press(Qt::Key_Return); },  // Back
                             });
    h.show(win::frmCategory,
           {[&] { secondShowing = h.focus(); }, clickOn(h, win::frmCategory, "cmdNext")});
    EXPECT_EQ(afterHelp, "cmdHelp");
    EXPECT_EQ(secondShowing, "cmdBack");
}

TEST(Focus, TabStopsOnlyAtTheSelectedOptionAndArrowsMoveTheSelection)
{
    QtHost h;
    struct Move {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* focus;
    };
    // Focus order: optCat1, cmdNext, cmdHelp, cmdBack, optCat2 ... optCat6.
    // clang-format off
    const Move moves[] = {
        {Qt::Key_Tab, Qt::NoModifier, "cmdNext"},
        {Qt::Key_Tab, Qt::NoModifier, "cmdHelp"},
        {Qt::Key_Tab, Qt::NoModifier, "cmdBack"},
        {Qt::Key_Tab, Qt::NoModifier, "optCat1"},    // optCat2 to optCat6 are no stops
        {Qt::Key_Backtab, Qt::ShiftModifier, "cmdBack"},
        {Qt::Key_Tab, Qt::NoModifier, "optCat1"},
        {Qt::Key_Down, Qt::NoModifier, "optCat2"},
        {Qt::Key_Right, Qt::NoModifier, "optCat3"},
        {Qt::Key_Up, Qt::NoModifier, "optCat2"},
        {Qt::Key_Left, Qt::NoModifier, "optCat1"},
        {Qt::Key_Up, Qt::NoModifier, "optCat6"},     // round to the last of the group
        {Qt::Key_Tab, Qt::NoModifier, "cmdNext"},    // optCat1 is no longer a stop
        {Qt::Key_Backtab, Qt::ShiftModifier, "optCat6"},
    };
    // clang-format on
    std::vector<std::string> seen;
    std::vector<nw::test::Step> steps;
    for (const Move& m : moves)
        steps.push_back([&h, &seen, m] {
            press(m.key, m.modifiers);
            seen.push_back(h.focus());
        });
    steps.push_back(clickOn(h, win::frmCategory, "cmdBack"));
    h.show(win::frmCategory, steps);

    ASSERT_EQ(seen.size(), std::size(moves));
    for (std::size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], moves[i].focus) << "after move " << i;
    nw::ui::Window& w = h.window(win::frmCategory);
    for (const char* name : {"optCat1", "optCat2", "optCat3", "optCat4", "optCat5"})
        EXPECT_FALSE(w.selected(*w.find(name))) << name;
    EXPECT_TRUE(w.selected(*w.find("optCat6")));
}

TEST(Keys, SpaceTicksACheckBoxAndEnterOnItDoesNothing)
{
    QtHost h;
    nw::ui::Window& w = h.window(win::frmNameAgreed);
    const nw::ui::Ctl chkOrig = *w.find("chkOrig");
    std::vector<int> values;
    std::vector<std::string> eventsAfterEnter;
    h.show(win::frmNameAgreed, {
                                   [&] {
                                       press(Qt::Key_Return);
                                       press(Qt::Key_Enter, Qt::KeypadModifier);
                                       values.push_back(w.value(chkOrig));
                                       eventsAfterEnter = h.events();
                                   },
                                   [&] {
                                       press(Qt::Key_Space);
                                       values.push_back(w.value(chkOrig));
                                   },
                                   [&] {
                                       press(Qt::Key_Space);
                                       values.push_back(w.value(chkOrig));
                                   },
                                   clickOn(h, win::frmNameAgreed, "cmdBack"),
                               });
    EXPECT_EQ(values, (std::vector<int>{nw::ui::kTicked, nw::ui::kUnticked, nw::ui::kTicked}));
    EXPECT_EQ(eventsAfterEnter,
              (std::vector<std::string>{"show frmNameAgreed", "activate frmNameAgreed"}));
}

TEST(Keys, CtrlCCopiesTheWindowsTextWhateverHasTheFocus)
{
    QtHost h;
    nw::ui::Window& w = h.window(win::frmEstablished);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    std::vector<QString> copied;
    std::vector<std::string> before, after;
    // Focus order of frmEstablished: cmdNewName, cmdExit, txtArticle, cmdBack.
    h.show(
        win::frmEstablished,
        {
            [&] {
                before = h.events();
                press(Qt::Key_C, Qt::ControlModifier);
                copied.push_back(QGuiApplication::clipboard()->text());
                press(Qt::Key_Tab);
            },
            [] { press(Qt::Key_Tab); },
            [&] {
                // In the article's box, with its text selected: still the window's text.
                ASSERT_EQ(h.focus(), "txtArticle");
                w.setText(*w.find("txtArticle"), "29.1");
                static_cast<QLineEdit*>(h.control(win::frmEstablished, "txtArticle"))->selectAll();
                QGuiApplication::clipboard()->clear();
                press(Qt::Key_C, Qt::ControlModifier);
                copied.push_back(QGuiApplication::clipboard()->text());
                after = h.events();
            },
            clickOn(h, win::frmEstablished, "cmdBack"),
        });
    ASSERT_EQ(copied.size(), 2U);
    EXPECT_TRUE(copied[0].startsWith(QStringLiteral("THE NAME IS ESTABLISHED\n")))
        << copied[0].toStdString();
    EXPECT_TRUE(copied[1].startsWith(QStringLiteral("THE NAME IS ESTABLISHED\n")))
        << copied[1].toStdString();
    EXPECT_TRUE(copied[1].endsWith(QStringLiteral("\nSee Article: 29.1")))
        << copied[1].toStdString();
    // Nothing else happens on it.
    EXPECT_EQ(after, before);
}

struct NothingCase {
    const char* name;
    win::Id window;
    int tabs;  // Tab presses before the key, to reach a control that is not a button
    Qt::Key key;
    const char* leaveBy;
};

void PrintTo(const NothingCase& c, std::ostream* os) { *os << c.name; }

const NothingCase kNothing[] = {
    {"EscOnTheOpeningWindow", win::frmCultSplash, 0, Qt::Key_Escape, "cmdNext"},
    {"EscOnAQuestion", win::frmCategory, 0, Qt::Key_Escape, "cmdBack"},
    {"EscOnAVerdict", win::frmAccepted, 0, Qt::Key_Escape, "cmdBack"},
    {"EscOnAReferenceWindow", win::frmCatHelp, 0, Qt::Key_Escape, "cmdCancel"},
    {"EscInATextBox", win::frmUnestablished, 1, Qt::Key_Escape, "cmdBack"},
    {"EnterOnAnOption", win::frmCategory, 0, Qt::Key_Return, "cmdBack"},
    {"EnterInATextBox", win::frmEstablished, 2, Qt::Key_Return, "cmdBack"},
};

class Nothing : public testing::TestWithParam<NothingCase> {};

TEST_P(Nothing, HappensOnTheKey)
{
    const NothingCase& c = GetParam();
    QtHost h;
    std::vector<nw::test::Step> steps;
    for (int i = 0; i < c.tabs; ++i)
        steps.push_back([] { press(Qt::Key_Tab); });
    std::vector<std::string> before, after;
    bool shown = false;
    steps.push_back([&] {
        before = h.events();
        press(c.key);
        after = h.events();
        shown = h.window(c.window).visible();
    });
    steps.push_back(clickOn(h, c.window, c.leaveBy));
    h.show(c.window, steps);
    EXPECT_TRUE(shown);
    EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(Keys, Nothing, testing::ValuesIn(kNothing),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Windows, IgnoreACloseRequestAndBlockTheWindowUnderneath)
{
    QtHost h;
    bool closed = true, categoryAnswered = true;
    h.show(win::frmCategory,
           {
               [&] { closed = h.widget(win::frmCategory)->close(); },
               [] { press(Qt::Key_D, Qt::AltModifier); },
               [&] {
                   // A click that reaches the window under the help window anyway
                   // is not taken as input.
                   h.state().intCategory = 0;
                   QTest::mouseClick(h.control(win::frmCategory, "cmdNext"), Qt::LeftButton);
                   categoryAnswered =
                       h.state().intCategory != 0 || !h.window(win::frmCatHelp).visible();
               },
               [] { press(Qt::Key_Return); },
               clickOn(h, win::frmCategory, "cmdBack"),
           });
    EXPECT_FALSE(closed);
    EXPECT_FALSE(categoryAnswered);
}

// ---------------------------------------------------------------------------------------------
// The keyboard in one table: a key with its modifiers, pressed once or auto-repeated, on each
// kind of focused control, and what it does there.

namespace keys {

enum class Then {
    Nothing,  // nothing changes: no event, the same focus, values and texts
    Clicks,   // a button is clicked: here one whose Click hides the window
    Moves,    // the focus moves to `to`, nothing else changes
    Selects,  // `to` takes the focus and the selection of its group
    Toggles,  // the focused check box flips, nothing else changes
    Types,    // the focused text box's text changes, nothing else does
};

struct Row {
    const char* what;
    win::Id window;
    const char* focused;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool autoRepeat;
    Then then;
    const char* to = nullptr;
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.what; }

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr bool kOnce = false;
constexpr bool kRepeated = true;

// clang-format off
const Row kRows[] = {
    // A command button: Enter, keypad Enter and Space click it, once per press; arrows move the
    // focus through the focus order (frmCategory: optCat1, cmdNext, cmdHelp, cmdBack).
    {"Button_Enter", win::frmCategory, "cmdBack", Qt::Key_Return, kNone, kOnce, Then::Clicks},
    {"Button_KeypadEnter", win::frmCategory, "cmdBack", Qt::Key_Enter, Qt::KeypadModifier, kOnce, Then::Clicks},
    {"Button_Space", win::frmCategory, "cmdBack", Qt::Key_Space, kNone, kOnce, Then::Clicks},
    {"Button_AutoRepeatedEnter", win::frmCategory, "cmdBack", Qt::Key_Return, kNone, kRepeated, Then::Nothing},
    {"Button_AutoRepeatedKeypadEnter", win::frmCategory, "cmdBack", Qt::Key_Enter, Qt::KeypadModifier, kRepeated, Then::Nothing},
    {"Button_AutoRepeatedSpace", win::frmCategory, "cmdBack", Qt::Key_Space, kNone, kRepeated, Then::Nothing},
    {"Button_CtrlEnter", win::frmCategory, "cmdBack", Qt::Key_Return, Qt::ControlModifier, kOnce, Then::Nothing},
    {"Button_ShiftEnter", win::frmCategory, "cmdBack", Qt::Key_Return, Qt::ShiftModifier, kOnce, Then::Nothing},
    {"Button_CtrlKeypadEnter", win::frmCategory, "cmdBack", Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier, kOnce, Then::Nothing},
    {"Button_Escape", win::frmCategory, "cmdBack", Qt::Key_Escape, kNone, kOnce, Then::Nothing},
    {"Button_Down", win::frmCategory, "cmdHelp", Qt::Key_Down, kNone, kOnce, Then::Moves, "cmdBack"},
    {"Button_Right", win::frmCategory, "cmdHelp", Qt::Key_Right, kNone, kOnce, Then::Moves, "cmdBack"},
    {"Button_Up", win::frmCategory, "cmdHelp", Qt::Key_Up, kNone, kOnce, Then::Moves, "cmdNext"},
    {"Button_Left", win::frmCategory, "cmdHelp", Qt::Key_Left, kNone, kOnce, Then::Moves, "cmdNext"},
    {"Button_AltLetterOfAnother", win::frmCategory, "cmdHelp", Qt::Key_B, Qt::AltModifier, kOnce, Then::Clicks},
    // A check box: Space ticks or unticks it; Enter does nothing; arrows move the focus
    // (frmNameAgreed: chkOrig, chkExist, cmdNext, cmdBack, ...).
    {"Check_Space", win::frmNameAgreed, "chkExist", Qt::Key_Space, kNone, kOnce, Then::Toggles},
    {"Check_Enter", win::frmNameAgreed, "chkExist", Qt::Key_Return, kNone, kOnce, Then::Nothing},
    {"Check_KeypadEnter", win::frmNameAgreed, "chkExist", Qt::Key_Enter, Qt::KeypadModifier, kOnce, Then::Nothing},
    {"Check_Escape", win::frmNameAgreed, "chkExist", Qt::Key_Escape, kNone, kOnce, Then::Nothing},
    {"Check_Down", win::frmNameAgreed, "chkExist", Qt::Key_Down, kNone, kOnce, Then::Moves, "cmdNext"},
    {"Check_Right", win::frmNameAgreed, "chkExist", Qt::Key_Right, kNone, kOnce, Then::Moves, "cmdNext"},
    {"Check_Up", win::frmNameAgreed, "chkExist", Qt::Key_Up, kNone, kOnce, Then::Moves, "chkOrig"},
    {"Check_Left", win::frmNameAgreed, "chkExist", Qt::Key_Left, kNone, kOnce, Then::Moves, "chkOrig"},
    {"Check_AltLetter", win::frmNameAgreed, "chkExist", Qt::Key_B, Qt::AltModifier, kOnce, Then::Clicks},
    // An option button: arrows move the selection round its group (frmCategory: optCat1 to 6).
    {"Option_Down", win::frmCategory, "optCat1", Qt::Key_Down, kNone, kOnce, Then::Selects, "optCat2"},
    {"Option_Right", win::frmCategory, "optCat1", Qt::Key_Right, kNone, kOnce, Then::Selects, "optCat2"},
    {"Option_Up", win::frmCategory, "optCat1", Qt::Key_Up, kNone, kOnce, Then::Selects, "optCat6"},
    {"Option_Left", win::frmCategory, "optCat1", Qt::Key_Left, kNone, kOnce, Then::Selects, "optCat6"},
    {"Option_Enter", win::frmCategory, "optCat1", Qt::Key_Return, kNone, kOnce, Then::Nothing},
    {"Option_Space", win::frmCategory, "optCat1", Qt::Key_Space, kNone, kOnce, Then::Nothing},
    {"Option_Escape", win::frmCategory, "optCat1", Qt::Key_Escape, kNone, kOnce, Then::Nothing},
    {"Option_AltLetter", win::frmCategory, "optCat1", Qt::Key_B, Qt::AltModifier, kOnce, Then::Clicks},
    // A text box: letters type; Alt with a letter is an access key or nothing, never typing.
    {"TextBox_Letter", win::frmUnestablished, "txtArticle", Qt::Key_Z, kNone, kOnce, Then::Types},
    {"TextBox_AltLetter", win::frmUnestablished, "txtArticle", Qt::Key_Z, Qt::AltModifier, kOnce, Then::Nothing},
    {"TextBox_AltAccessKey", win::frmUnestablished, "txtArticle", Qt::Key_B, Qt::AltModifier, kOnce, Then::Clicks},
    {"TextBox_Enter", win::frmUnestablished, "txtArticle", Qt::Key_Return, kNone, kOnce, Then::Nothing},
    {"TextBox_Escape", win::frmUnestablished, "txtArticle", Qt::Key_Escape, kNone, kOnce, Then::Nothing},
};
// clang-format on

// What a key can change.
struct View {
    bool up = false;
    std::size_t events = 0;
    std::string focus;
    std::vector<int> values;         // every control's value, in definition order
    std::vector<std::string> texts;  // every control's text

    bool operator==(const View&) const = default;
};

View look(QtHost& h, win::Id id)
{
    View v;
    nw::ui::Window& w = h.window(id);
    v.up = w.visible();
    v.events = h.events().size();
    v.focus = h.focus();
    for (std::size_t i = 0; i < w.controlCount(); ++i) {
        const nw::ui::ControlState& s = w.state(nw::ui::Ctl{static_cast<int>(i)});
        v.values.push_back(s.value);
        v.texts.push_back(s.text);
    }
    return v;
}

QString textOf(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return QString(QChar(static_cast<char16_t>((modifiers & Qt::ShiftModifier ? 'A' : 'a') +
                                                   (key - Qt::Key_A))));
    if (key == Qt::Key_Space)
        return QStringLiteral(" ");
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return QStringLiteral("\r");
    return {};
}

class Keyboard : public testing::TestWithParam<Row> {};

TEST_P(Keyboard, DoesWhatItsRowSays)
{
    const Row& r = GetParam();
    QtHost h;
    h.state().intCategory = 1;
    View before, after;
    std::string focusedBefore;
    h.show(r.window,
           {
               [&] { h.control(r.window, r.focused)->setFocus(Qt::TabFocusReason); },
               [&] {
                   focusedBefore = h.focus();
                   before = look(h, r.window);
                   QWidget* target = QApplication::focusWidget();
                   const QString text = textOf(r.key, r.modifiers);
                   QTest::simulateEvent(target, true, r.key, r.modifiers, text, r.autoRepeat);
                   QTest::simulateEvent(target, false, r.key, r.modifiers, text, r.autoRepeat);
                   after = look(h, r.window);
                   if (after.up)
                       QTest::mouseClick(h.control(r.window, "cmdBack"), Qt::LeftButton);
               },
           });
    ASSERT_EQ(focusedBefore, r.focused);

    View expected = before;
    nw::ui::Window& w = h.window(r.window);
    const auto index = [&w](const char* name) {
        return static_cast<std::size_t>(w.find(name)->index);
    };
    switch (r.then) {
    case Then::Nothing:
        break;
    case Then::Clicks:
        // The window is hidden at once by the click; what else the click did is its own.
        EXPECT_FALSE(after.up) << "not clicked";
        EXPECT_GT(after.events, before.events);
        return;
    case Then::Moves:
        expected.focus = r.to;
        break;
    case Then::Selects:
        expected.focus = r.to;
        expected.values[index(r.focused)] = nw::ui::kCleared;
        expected.values[index(r.to)] = nw::ui::kSelected;
        break;
    case Then::Toggles: {
        int& v = expected.values[index(r.focused)];
        v = v == nw::ui::kTicked ? nw::ui::kUnticked : nw::ui::kTicked;
        break;
    }
    case Then::Types:
        EXPECT_NE(after.texts[index(r.focused)], before.texts[index(r.focused)]) << "typed nothing";
        expected.texts[index(r.focused)] = after.texts[index(r.focused)];
        break;
    }
    EXPECT_EQ(after.up, expected.up) << "the window was left";
    EXPECT_EQ(after.events, expected.events) << "an event was raised";
    EXPECT_EQ(after.focus, expected.focus);
    EXPECT_EQ(after.values, expected.values);
    EXPECT_EQ(after.texts, expected.texts);
}

INSTANTIATE_TEST_SUITE_P(Table, Keyboard, testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace keys

}  // namespace
