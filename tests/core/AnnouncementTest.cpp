// What a screen reader is told of a window beyond each control: the caption that asks its
// question, the label of each text box, and the answer as it stands.

#include "ui/Announcement.h"
#include "Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nw {
namespace {

using test::ctl;
using ui::ControlKind;

const ui::WindowDef& def(win::Id id) { return *allWindows()[static_cast<std::size_t>(id)]; }

std::string questionName(win::Id id)
{
    const auto q = ui::questionOf(def(id));
    return q ? std::string(def(id).controls[static_cast<std::size_t>(q->index)].name) : "(none)";
}

struct QuestionCase {
    win::Id window;
    const char* control;
};

TEST(Announcement, TheQuestionIsTheFrameOfTheChoicesOrTheFirstBoldLabel)
{
    // clang-format off
    const QuestionCase cases[] = {
        // The frame that holds the option buttons, and those over which check boxes lie.
        {win::frmCategory, "fraCategory"}, {win::frmPubDate, "Frame1"},
        {win::frmConserve, "fraCons"}, {win::frmNameAgreed, "fraAgreed"},
        {win::frmPub, "fraPub"}, {win::frmProscribed, "fraPros"},
        // Not the bold "HELP" over the help buttons below it.
        {win::frmBotCorrect, "Label2"},
        // Questions in two labels: the upper one asks.
        {win::frmStartDate, "lblInfo"}, {win::frmDescription, "lblQuery1"},
        {win::frmHomo, "lblQuery1"},
        // Check boxes and option buttons without a frame.
        {win::frmConfuse, "Label1"}, {win::frmStyle, "Label1"},
        {win::frmLatin, "lblInfo"}, {win::frmPreviousCode, "Label1"},
        {win::frmChimParents, "Label1"}, {win::frmPriority, "lblQuery1"},
        // The verdicts: their headline.
        {win::frmAccepted, "lblTitle"}, {win::frmEstablished, "lblTitle"},
        {win::frmUnestablished, "lblTitle"},
        // Reference windows ask nothing.
        {win::frmCatHelp, "(none)"}, {win::frmConsHelp, "(none)"},
    };
    // clang-format on
    for (const QuestionCase& c : cases)
        EXPECT_EQ(questionName(c.window), c.control) << def(c.window).name;
}

TEST(Announcement, EveryQuestionWindowAsks)
{
    for (int id = win::frmCategory; id < win::Count; ++id) {
        const auto q = ui::questionOf(def(win::Id(id)));
        ASSERT_TRUE(q) << def(win::Id(id)).name;
        const ui::ControlDef& c = def(win::Id(id)).controls[static_cast<std::size_t>(q->index)];
        EXPECT_TRUE(c.kind == ControlKind::Frame || c.kind == ControlKind::Label) << c.name;
        EXPECT_NE(c.caption, "") << def(win::Id(id)).name;
    }
}

TEST(Announcement, ATextBoxIsNamedByTheLabelBesideIt)
{
    test::Harness h;
    for (const win::Id id : {win::frmEstablished, win::frmUnestablished}) {
        const ui::Window& w = h.window(id);
        const auto label = ui::labelOf(w.def(), ctl(w, "txtArticle"));
        ASSERT_TRUE(label) << w.def().name;
        EXPECT_EQ(w.def(*label).name, "lblArticle") << w.def().name;
    }
    // Of the labels on the box's line, the nearest to its left; none on another line, to its
    // right, or beside its top edge only.
    // clang-format off
    constexpr ui::ControlDef controls[] = {
        {.name = "lblFar", .kind = ControlKind::Label, .left = 0, .top = 1000, .width = 500, .height = 255},
        {.name = "lblAbove", .kind = ControlKind::Label, .left = 600, .top = 600, .width = 500, .height = 255},
        {.name = "lblNear", .kind = ControlKind::Label, .left = 600, .top = 1000, .width = 500, .height = 255},
        {.name = "lblRight", .kind = ControlKind::Label, .left = 3000, .top = 1000, .width = 500, .height = 255},
        {.name = "lblTop", .kind = ControlKind::Label, .left = 900, .top = 820, .width = 200, .height = 200},
        {.name = "txtBox", .kind = ControlKind::TextBox, .left = 1200, .top = 1000, .width = 1500, .height = 255},
        {.name = "txtAlone", .kind = ControlKind::TextBox, .left = 1200, .top = 2000, .width = 1500, .height = 255},
    };
    // clang-format on
    const ui::WindowDef w{.name = "frmFixture", .controls = controls};
    EXPECT_EQ(ui::labelOf(w, ui::Ctl{5}), ui::Ctl{2});
    EXPECT_EQ(ui::labelOf(w, ui::Ctl{6}), std::nullopt);
}

TEST(Announcement, TheAnswerAsItStands)
{
    test::Harness h;
    ui::Window& category = h.window(win::frmCategory);
    EXPECT_EQ(ui::answerState(category), "Cultivar selected");
    category.setValue(ctl(category, "optCat4"), ui::kSelected);
    EXPECT_EQ(ui::answerState(category), "Trade designation selected");

    // Ticked boxes in reading order, top to bottom; spaces that lay out a caption are not read.
    ui::Window& pub = h.window(win::frmPub);
    pub.setValue(ctl(pub, "chkPub2"), ui::kUnticked);
    EXPECT_EQ(ui::answerState(pub),
              "Published in printed or similarly duplicated matter? ticked. Distributed to the "
              "public (by sale, exchange or gift); or at least to accessible technical "
              "libraries? ticked");
    for (const char* box : {"chkPub1", "chkPub3"})
        pub.setValue(ctl(pub, box), ui::kUnticked);
    EXPECT_EQ(ui::answerState(pub), "No box ticked");
    pub.setValue(ctl(pub, "chkPub2"), ui::kTicked);
    EXPECT_EQ(ui::answerState(pub), "Dated at least to year? ticked");

    // A verdict: its article after the label that names the box.
    ui::Window& unest = h.window(win::frmUnestablished);
    unest.setText(ctl(unest, "txtArticle"), "13.1");
    EXPECT_EQ(ui::answerState(unest), "See Article 13.1");
    ui::Window& est = h.window(win::frmEstablished);
    est.setText(ctl(est, "txtArticle"), "29.1, 29.2");
    EXPECT_EQ(ui::answerState(est), "See Article: 29.1, 29.2");
    // Nothing to answer on the accepted verdict, nor on a window of Yes and No.
    EXPECT_EQ(ui::answerState(h.window(win::frmAccepted)), "");
    EXPECT_EQ(ui::answerState(h.window(win::frmStartDate)), "");
}

TEST(Announcement, HiddenControlsSayNothing)
{
    // clang-format off
    constexpr ui::ControlDef controls[] = {
        {.name = "optA", .kind = ControlKind::Option, .top = 0, .width = 900, .height = 255, .caption = "A", .value = ui::kSelected},
        {.name = "chkB", .kind = ControlKind::Check, .top = 400, .width = 900, .height = 255, .caption = "B", .value = ui::kTicked},
        {.name = "chkC", .kind = ControlKind::Check, .top = 800, .width = 900, .height = 255, .caption = "C"},
    };
    // clang-format on
    const ui::WindowDef def{.name = "frmFixture", .controls = controls};
    ui::Window w(0, def, nullptr);
    EXPECT_EQ(ui::answerState(w), "A selected. B ticked");
    w.setVisible(ui::Ctl{0}, false);
    w.setVisible(ui::Ctl{1}, false);
    EXPECT_EQ(ui::answerState(w), "No box ticked");
}

}  // namespace
}  // namespace nw
