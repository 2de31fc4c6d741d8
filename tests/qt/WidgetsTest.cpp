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

// One expected row for a control, compared field by field with what its accessible interface
// reports. The first column is the control's name in the window's table, the third the name a
// screen reader would be given. A push button and a plain text have no tick, so their rows expect
// false.
struct ReadCase {
    const char* control;
    QAccessible::Role role;
    const char* name;
    bool checked;
};

TEST(Accessibility, DrawnControlsKeepTheirRolesNamesAndStates)
{
    // The steps given to show only record what they see into these locals, and the expectations
    // compare them once show has returned. The last step clicks cmdBack.
    QtHost h;
    // clang-format off
    const ReadCase cases[] = {
        {"cmdNext", QAccessible::Button, "Next", false},
        {"optCat1", QAccessible::RadioButton, "Cultivar", true},
        {"optCat2", QAccessible::RadioButton, "Group", false},
        {"lblGrex", QAccessible::StaticText, "NOTE: Grex is reserved for Orchids. ", false},
    };
    // clang-format on
    std::vector<std::string> failures;
    // Stays empty when the button has no accessible interface or no action interface, so the
    // comparison with "Alt+N" then fails instead of the step following a null pointer.
    QString keys;
    h.show(win::frmCategory,
           {
               [&] {
                   // Mismatches are collected rather than stopping at the first, so one run names
                   // each control that differs, along with what it reported.
                   for (const ReadCase& c : cases) {
                       QAccessibleInterface* a = QAccessible::queryAccessibleInterface(
                           h.control(win::frmCategory, c.control));
                       // The null test has to come first, since the later operands call through
                       // the pointer. The message tests it again and says "unreadable" for a
                       // control without an interface.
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

// The targets of a control's relations of one kind, by object name.
std::vector<std::string> related(QAccessibleInterface* a, QAccessible::Relation kind)
{
    // The direction of the relation matters: Label asks for the objects that label this one,
    // Labelled for the objects this one labels. Below, Label on txtArticle gives lblArticle, and
    // Labelled on lblTitle gives frmUnestablished. Each target must be backed by a QObject, whose
    // object name is what gets listed.
    std::vector<std::string> names;
    for (const auto& [target, rel] : a->relations(kind))
        names.push_back(target->object()->objectName().toStdString());
    return names;
}

// The window's description depends on where the focus is, so it is read three times: on arrival,
// after an arrow key within the option group, and after the focus has left the group. Only the
// last reading may mention the selected option.
TEST(Accessibility, AWindowIsNamedByItsQuestionAndDescribedByTheAnswer)
{
    QtHost h;
    std::vector<std::string> dialogLabels, optionLabels, frameLabelled;
    std::string name, place, focused, moved, away;
    h.show(win::frmCategory,
           {
               [&] {
                   QAccessibleInterface* dialog =
                       QAccessible::queryAccessibleInterface(h.widget(win::frmCategory));
                   name = dialog->text(QAccessible::Name).toStdString();
                   // Named, and not labelled: a screen reader would read the label in place
                   // of the name.
                   dialogLabels = related(dialog, QAccessible::Label);
                   // The focus is told as the focus, and not again in the description.
                   focused = dialog->text(QAccessible::Description).toStdString();
                   // An option button is not labelled by its frame, which would make a screen
                   // reader say the caption again at each arrow key.
                   QAccessibleInterface* group = QAccessible::queryAccessibleInterface(
                       h.control(win::frmCategory, "optCat2"));
                   optionLabels = related(group, QAccessible::Label);
                   // The option's place in its group is its description: optCat2 reads as "2 of
                   // 6". It is read before the arrow key, while optCat1 is still the selected one.
                   place = group->text(QAccessible::Description).toStdString();
                   frameLabelled = related(QAccessible::queryAccessibleInterface(
                                               h.control(win::frmCategory, "fraCategory")),
                                           QAccessible::Labelled);
                   // The arrow key moves the selection from optCat1 to optCat2 and keeps the focus
                   // inside the group, so the description must still be empty.
                   QTest::keyClick(h.control(win::frmCategory, "optCat1"), Qt::Key_Down);
                   moved = dialog->text(QAccessible::Description).toStdString();
                   // With the focus on a button, nothing else tells the choice, so the description
                   // now has to: optCat2 is named "Group", which gives "Group selected".
                   h.control(win::frmCategory, "cmdNext")->setFocus();
                   away = dialog->text(QAccessible::Description).toStdString();
               },
               [&] { QTest::mouseClick(h.control(win::frmCategory, "cmdBack"), Qt::LeftButton); },
           });
    EXPECT_EQ(name, "What category is the name?");
    EXPECT_EQ(dialogLabels, std::vector<std::string>{});
    EXPECT_EQ(focused, "");
    EXPECT_EQ(moved, "");
    EXPECT_EQ(away, "Group selected");
    EXPECT_EQ(optionLabels, std::vector<std::string>{});
    EXPECT_EQ(place, "2 of 6");
    EXPECT_EQ(frameLabelled, std::vector<std::string>{});
}

// The frame's own name is empty while the window's name has just told the same words, and comes
// back once the focus has left the frame. The caption can still be found at any time as the
// frame's first child.
TEST(Accessibility, AFrameTellsItsCaptionOnceAndInReview)
{
    QtHost h;
    std::string onArrival, afterTab, caption;
    // No accessible role is negative, so if the frame has no first child this value, the empty
    // caption and the false flag make all three checks fail.
    int captionRole = -1;
    bool captionAbove = false;
    h.show(win::frmCategory,
           {
               [&] {
                   QWidget* frame = h.control(win::frmCategory, "fraCategory");
                   QAccessibleInterface* group = QAccessible::queryAccessibleInterface(frame);
                   // The focus came into the frame as the window appeared, and the window's
                   // name has told the caption.
                   onArrival = group->text(QAccessible::Name).toStdString();
                   // Moving the focus out of the frame is what gives the frame its name again; the
                   // reading before this line must therefore come first.
                   h.control(win::frmCategory, "cmdNext")->setFocus();
                   afterTab = group->text(QAccessible::Name).toStdString();
                   // The caption is a text of its own, first in the frame, above the options.
                   if (QAccessibleInterface* first = group->child(0)) {
                       caption = first->text(QAccessible::Name).toStdString();
                       captionRole = first->role();
                       // Rectangles are in screen coordinates with y growing downwards, so the
                       // caption is above when its bottom is less than the top of the first
                       // option. The index and the parent are checked as well, because a screen
                       // reader walks the tree both down and up, and the two ways must agree.
                       captionAbove =
                           first->rect().bottom() < QAccessible::queryAccessibleInterface(
                                                        h.control(win::frmCategory, "optCat1"))
                                                        ->rect()
                                                        .top() &&
                           group->indexOfChild(first) == 0 && first->parent() == group;
                   }
               },
               [&] { QTest::mouseClick(h.control(win::frmCategory, "cmdBack"), Qt::LeftButton); },
           });
    EXPECT_EQ(onArrival, "");
    EXPECT_EQ(afterTab, "What category is the name?");
    EXPECT_EQ(caption, "What category is the name?");
    EXPECT_EQ(captionRole, QAccessible::StaticText);
    EXPECT_TRUE(captionAbove);
}

TEST(Accessibility, AVerdictIsNamedByItsHeadlineAndItsArticleBoxByItsLabel)
{
    QtHost h;
    // The state is filled in before the window is shown, because the article box takes its text
    // from it when the window activates.
    h.state().strArticle = "13.1";
    h.state().intCategory = 4;
    std::vector<std::string> dialogLabels, titleLabels, boxLabels;
    std::string name, description, boxName;
    h.show(
        win::frmUnestablished,
        {
            [&] {
                QAccessibleInterface* dialog =
                    QAccessible::queryAccessibleInterface(h.widget(win::frmUnestablished));
                name = dialog->text(QAccessible::Name).toStdString();
                dialogLabels = related(dialog, QAccessible::Label);
                // The description joins the article box's label with its content: "See Article"
                // and "13.1" give "See Article 13.1".
                description = dialog->text(QAccessible::Description).toStdString();
                // The headline names its window, so that it is not read again as loose text.
                titleLabels = related(QAccessible::queryAccessibleInterface(
                                          h.control(win::frmUnestablished, "lblTitle")),
                                      QAccessible::Labelled);
                QAccessibleInterface* box = QAccessible::queryAccessibleInterface(
                    h.control(win::frmUnestablished, "txtArticle"));
                // The box is tied to lblArticle by a relation and also carries that label's text
                // as its name, so both are checked.
                boxLabels = related(box, QAccessible::Label);
                boxName = box->text(QAccessible::Name).toStdString();
            },
            [&] { QTest::mouseClick(h.control(win::frmUnestablished, "cmdBack"), Qt::LeftButton); },
        });
    EXPECT_EQ(name, "THE NAME IS UNESTABLISHED");
    EXPECT_EQ(dialogLabels, std::vector<std::string>{});
    EXPECT_EQ(description, "See Article 13.1");
    // The relation is one-sided on purpose of the reading order: the headline says that it labels
    // the window, while the window, asked for its labels, lists none.
    EXPECT_EQ(titleLabels, std::vector<std::string>{"frmUnestablished"});
    EXPECT_EQ(boxLabels, std::vector<std::string>{"lblArticle"});
    EXPECT_EQ(boxName, "See Article");
}

TEST(Model, ProgramWritesShowAndUserInputArrivesAtOnce)
{
    QtHost h;
    h.state().strArticle = "13.1";
    h.state().intCategory = 4;
    nw::ui::Window& w = h.window(win::frmUnestablished);
    // The handle is looked up once by name, and the name must exist in the window's table since
    // the result is dereferenced at once.
    const nw::ui::Ctl txtArticle = *w.find("txtArticle");
    QString shown;
    bool noteShown = false;
    std::string typed;
    h.show(
        win::frmUnestablished,
        {
            [&] {
                // The cast is unchecked, so it relies on txtArticle being drawn by a QLineEdit.
                shown =
                    static_cast<QLineEdit*>(h.control(win::frmUnestablished, "txtArticle"))->text();
                // isVisible is true only while the window around the label is visible too, so it
                // has to be read inside a step and not after show returns.
                noteShown = h.control(win::frmUnestablished, "lblTradeDes")->isVisible();
                // A QLineEdit selects its whole text when the focus arrives by Tab, and typing
                // would then replace it. With the mouse as the reason nothing is selected, and
                // "xy" lands after "13.1".
                h.control(win::frmUnestablished, "txtArticle")->setFocus(Qt::MouseFocusReason);
                QTest::keyClicks(h.control(win::frmUnestablished, "txtArticle"), "xy");
                // Read straight after the keys, with no change of focus between, so the model must
                // follow each keystroke and not wait for the box to be left.
                typed = w.caption(txtArticle);
            },
            [&] { QTest::mouseClick(h.control(win::frmUnestablished, "cmdBack"), Qt::LeftButton); },
        });
    EXPECT_EQ(shown.toStdString(), "13.1");
    EXPECT_TRUE(noteShown);
    EXPECT_EQ(typed, "13.1xy");
    // The next Activate writes the box again, over what was typed.
    h.state().strArticle = "App.X h";
    // The same host shows the window a second time with both fields changed. The box must read
    // "App.X h" with no trace of "13.1xy", and the note that was visible for category 4 must be
    // hidden.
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
