// The widgets as assistive technology and the program see them: roles, names, states and the
// access key of the drawn controls, and the window model mirrored both ways.

#include "QtHost.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using nw::test::QtHost;
namespace win = nw::win;

struct ReadCase {
    const char* control;
    QAccessible::Role role;
    const char* name;
    bool checked;
};

TEST(Accessibility, DrawnControlsKeepTheirRolesNamesAndStates)
{
    QtHost h;
    // clang-format off
    const ReadCase cases[] = {
        {"cmdNext", QAccessible::Button, "Next", false},
        {"optCat1", QAccessible::RadioButton, "Cultivar", true},
        {"optCat2", QAccessible::RadioButton, "Group", false},
        {"fraCategory", QAccessible::Grouping, "What category is the name?", false},
        {"lblGrex", QAccessible::StaticText, "NOTE: Grex is reserved for Orchids. ", false},
    };
    // clang-format on
    std::vector<std::string> failures;
    QString keys;
    h.show(win::frmCategory,
           {
               [&] {
                   for (const ReadCase& c : cases) {
                       QAccessibleInterface* a = QAccessible::queryAccessibleInterface(
                           h.control(win::frmCategory, c.control));
                       if (!a || a->role() != c.role ||
                           a->text(QAccessible::Name) != QLatin1String(c.name) ||
                           bool(a->state().checked) != c.checked)
                           failures.push_back(
                               std::string(c.control) +
                               (a ? " role " + std::to_string(a->role()) + " name \"" +
                                        a->text(QAccessible::Name).toStdString() + "\" checked " +
                                        std::to_string(a->state().checked)
                                  : std::string(" unreadable")));
                   }
                   QAccessibleInterface* next = QAccessible::queryAccessibleInterface(
                       h.control(win::frmCategory, "cmdNext"));
                   if (QAccessibleActionInterface* act = next ? next->actionInterface() : nullptr)
                       keys = act->keyBindingsForAction(QAccessibleActionInterface::pressAction())
                                  .join(QLatin1Char(' '));
               },
               [&] { QTest::mouseClick(h.control(win::frmCategory, "cmdBack"), Qt::LeftButton); },
           });
    EXPECT_EQ(failures, std::vector<std::string>{});
    EXPECT_EQ(keys.toStdString(), "Alt+N");
}

TEST(Model, ProgramWritesShowAndUserInputArrivesAtOnce)
{
    QtHost h;
    h.state().strArticle = "13.1";
    h.state().intCategory = 4;
    nw::ui::Window& w = h.window(win::frmUnestablished);
    const nw::ui::Ctl txtArticle = *w.find("txtArticle");
    QString shown;
    bool noteShown = false;
    std::string typed;
    h.show(
        win::frmUnestablished,
        {
            [&] {
                shown =
                    static_cast<QLineEdit*>(h.control(win::frmUnestablished, "txtArticle"))->text();
                noteShown = h.control(win::frmUnestablished, "lblTradeDes")->isVisible();
                QTest::keyClicks(h.control(win::frmUnestablished, "txtArticle"), "xy");
                typed = w.caption(txtArticle);
            },
            [&] { QTest::mouseClick(h.control(win::frmUnestablished, "cmdBack"), Qt::LeftButton); },
        });
    EXPECT_EQ(shown.toStdString(), "13.1");
    EXPECT_TRUE(noteShown);
    EXPECT_EQ(typed, "13.1xy");
    // The next Activate writes the box again, over what was typed.
    h.state().strArticle = "App.X h";
    h.state().intCategory = 5;
    h.show(
        win::frmUnestablished,
        {
            [&] {
                shown =
                    static_cast<QLineEdit*>(h.control(win::frmUnestablished, "txtArticle"))->text();
                noteShown = h.control(win::frmUnestablished, "lblTradeDes")->isVisible();
            },
            [&] { QTest::mouseClick(h.control(win::frmUnestablished, "cmdBack"), Qt::LeftButton); },
        });
    EXPECT_EQ(shown.toStdString(), "App.X h");
    EXPECT_FALSE(noteShown);
}

}  // namespace
