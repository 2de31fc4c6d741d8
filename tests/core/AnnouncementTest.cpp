// What a screen reader is told of a window beyond each control: the caption that asks its
// question, the label of each text box, and the answer as it stands.

#include "ui/Announcement.h"
#include "Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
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

struct TitleCase {
    win::Id window;
    const char* title;
};

TEST(Announcement, AWindowIsNamedByItsQuestionOrHeading)
{
    test::Harness h;
    // clang-format off
    const TitleCase cases[] = {
        {win::frmCategory, "What category is the name?"},
        {win::frmBotCorrect, "Is the botanical name correct?"},
        // A question in two bold labels inside one box: both, in reading order.
        {win::frmStartDate, "Does its publication precede the starting date of 1753 OR a later date set by an International Cultivar Registratio Authority for its class?"},
        {win::frmDescription, "Was the name accompanied by a description, OR Reference to a previously published description?"},
        // Not the plain label inside the box, nor the notes outside it.
        {win::frmHomo, "Is the name a later homonym?"},
        {win::frmPriority, "Is it the earliest acceptable name for the taxon?"},
        {win::frmUnestablished, "THE NAME IS UNESTABLISHED"},
        // Reference windows by a heading of one line, set in from the text below it.
        {win::frmConsHelp, "Conservation"}, {win::frmChimHelp, "Graft chimaeras"},
        {win::frmProsHelp, "The epithet must not include:-"},
        // Text that starts at the margin, or runs over two lines, is no heading.
        {win::frmOrthHelp, ""}, {win::frmTranslitHelp, ""}, {win::frmCatHelp, ""},
        {win::frmBotNameHelp, ""}, {win::frmCultSplash, ""},
    };
    // clang-format on
    for (const TitleCase& c : cases)
        EXPECT_EQ(ui::spokenTitle(h.window(c.window)), c.title) << def(c.window).name;
}

struct OpenedCase {
    win::Id from;
    const char* button;
    win::Id opens;
    const char* title;
};

// A reference window with no heading is read by the help button that opened it; one with a
// heading keeps its heading.
TEST(Announcement, AWindowWithoutAHeadingIsNamedByTheButtonThatOpenedIt)
{
    // clang-format off
    const OpenedCase cases[] = {
        {win::frmCategory, "cmdHelp", win::frmCatHelp, "Definitions"},
        {win::frmBotCorrect, "cmdFormHelp", win::frmBotNameHelp, "Form of name"},
        {win::frmBotCorrect, "cmdOrthHelp", win::frmOrthHelp, "Orthography"},
        {win::frmBotCorrect, "cmdTransHelp", win::frmTranslitHelp, "Translation"},
        {win::frmConserve, "cmdHelp", win::frmConsHelp, "Conservation"},
    };
    // clang-format on
    for (const OpenedCase& c : cases) {
        test::Harness h;
        std::string heard;
        h.beforeLine = [&](std::size_t i) {
            if (i == 1)
                heard = ui::spokenTitle(h.window(c.opens));
        };
        h.show(c.from, {std::string("click ") + c.button, "click cmdCancel", "click cmdBack"});
        EXPECT_EQ(heard, c.title) << def(c.opens).name;
    }
}

TEST(Announcement, TheTitleFollowsTheCaptionsAsTheyStand)
{
    test::Harness h;
    ui::Window& start = h.window(win::frmStartDate);
    start.setCaption(ctl(start, "lblInfo"), "Before 1858?");
    EXPECT_EQ(ui::spokenTitle(start), "Before 1858? OR a later date set by an International "
                                      "Cultivar Registratio Authority for its class?");
}

TEST(Announcement, AnOptionIsPlacedInItsGroupByTheFocusOrder)
{
    test::Harness h;
    ui::Window& category = h.window(win::frmCategory);
    // clang-format off
    const std::pair<const char*, const char*> cases[] = {
        {"optCat1", "1 of 6"}, {"optCat2", "2 of 6"}, {"optCat4", "4 of 6"}, {"optCat6", "6 of 6"},
        {"cmdNext", ""}, {"fraCategory", ""},
    };
    // clang-format on
    for (const auto& [name, place] : cases)
        EXPECT_EQ(ui::positionOf(category, ctl(category, name)), place) << name;
    // A greyed option keeps its place; a hidden one has none.
    category.setEnabled(ctl(category, "optCat2"), false);
    EXPECT_EQ(ui::positionOf(category, ctl(category, "optCat3")), "3 of 6");
    category.setVisible(ctl(category, "optCat2"), false);
    EXPECT_EQ(ui::positionOf(category, ctl(category, "optCat3")), "2 of 5");
    EXPECT_EQ(ui::positionOf(category, ctl(category, "optCat2")), "");
}

TEST(Announcement, ALabelOverARowOfButtonsHeadsThem)
{
    // Every window's buttons: only the help buttons under "HELP" have a heading.
    for (int id = 0; id < win::Count; ++id) {
        const ui::WindowDef& w = def(win::Id(id));
        for (std::size_t i = 0; i < w.controls.size(); ++i) {
            const auto heading = ui::rowLabelOf(w, ui::Ctl{static_cast<int>(i)});
            const bool help = w.name == "frmBotCorrect" && w.controls[i].name.ends_with("Help");
            EXPECT_EQ(heading.has_value(), help) << w.name << " " << w.controls[i].name;
            if (heading) {
                EXPECT_EQ(w.controls[static_cast<std::size_t>(heading->index)].caption, "HELP")
                    << w.controls[i].name;
            }
        }
    }
    // Not a label beside the row, nor one too far above it, nor over a single button.
    // clang-format off
    constexpr ui::ControlDef controls[] = {
        {.name = "cmdA", .kind = ControlKind::Button, .left = 0, .top = 2000, .width = 1000, .height = 400},
        {.name = "cmdB", .kind = ControlKind::Button, .left = 1200, .top = 2000, .width = 1000, .height = 400},
        {.name = "cmdC", .kind = ControlKind::Button, .left = 0, .top = 4000, .width = 1000, .height = 400},
        {.name = "lblBeside", .kind = ControlKind::Label, .left = 1800, .top = 1700, .width = 900, .height = 250, .caption = "Beside", .font = ui::FontDef{"Arial", 10.2, 700}},
        {.name = "lblHigh", .kind = ControlKind::Label, .left = 200, .top = 1000, .width = 900, .height = 250, .caption = "High", .font = ui::FontDef{"Arial", 10.2, 700}},
        {.name = "lblOne", .kind = ControlKind::Label, .left = 0, .top = 3700, .width = 900, .height = 250, .caption = "One", .font = ui::FontDef{"Arial", 10.2, 700}},
        {.name = "lblPlain", .kind = ControlKind::Label, .left = 200, .top = 1700, .width = 900, .height = 250, .caption = "Plain"},
    };
    // clang-format on
    const ui::WindowDef w{.name = "frmFixture", .controls = controls};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ui::rowLabelOf(w, ui::Ctl{i}), std::nullopt) << i;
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

    // Every box with its state, in reading order, top to bottom; spaces that lay out a caption
    // are not read.
    ui::Window& pub = h.window(win::frmPub);
    pub.setValue(ctl(pub, "chkPub2"), ui::kUnticked);
    EXPECT_EQ(ui::answerState(pub),
              "Published in printed or similarly duplicated matter? ticked. Dated at least to "
              "year? not ticked. Distributed to the public (by sale, exchange or gift); or at "
              "least to accessible technical libraries? ticked");
    for (const char* box : {"chkPub1", "chkPub3"})
        pub.setValue(ctl(pub, box), ui::kUnticked);
    pub.setValue(ctl(pub, "chkPub2"), ui::kTicked);
    EXPECT_EQ(ui::answerState(pub),
              "Published in printed or similarly duplicated matter? not ticked. Dated at least to "
              "year? ticked. Distributed to the public (by sale, exchange or gift); or at least "
              "to accessible technical libraries? not ticked");

    // The boxes inside a frame and those over it, in one reading order.
    ui::Window& agreed = h.window(win::frmNameAgreed);
    agreed.setValue(ctl(agreed, "chkAuth"), ui::kUnticked);
    EXPECT_EQ(ui::answerState(agreed),
              "Agreed by the author? not ticked. Unopposed by the originator? ticked. "
              "Unchallenged by prior rights in a trademark or name of an organization? ticked. "
              "Applied to a cultivar already in existence? ticked");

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

// An option, a ticked box and an unticked one, top to bottom.
// clang-format off
constexpr ui::ControlDef kChoiceControls[] = {
    {.name = "optA", .kind = ControlKind::Option, .top = 0, .width = 900, .height = 255, .caption = "A", .value = ui::kSelected},
    {.name = "chkB", .kind = ControlKind::Check, .top = 400, .width = 900, .height = 255, .caption = "B", .value = ui::kTicked},
    {.name = "chkC", .kind = ControlKind::Check, .top = 800, .width = 900, .height = 255, .caption = "C"},
};
// clang-format on
constexpr ui::WindowDef kChoices{.name = "frmFixture", .controls = kChoiceControls};

TEST(Announcement, TheFocusIsLeftToTheScreenReader)
{
    ui::Window w(0, kChoices, nullptr);
    EXPECT_EQ(ui::answerState(w), "A selected. B ticked. C not ticked");
    // Told as the focus, and not again with the window.
    const std::pair<int, const char*> cases[] = {{0, "B ticked. C not ticked"},
                                                 {1, "A selected. C not ticked"},
                                                 {2, "A selected. B ticked"}};
    for (const auto& [focus, said] : cases) {
        w.focus = ui::Ctl{focus};
        EXPECT_EQ(ui::answerState(w), said) << focus;
    }
}

TEST(Announcement, HiddenControlsSayNothingAndGreyedOnesAreUnavailable)
{
    ui::Window w(0, kChoices, nullptr);
    EXPECT_EQ(ui::answerState(w), "A selected. B ticked. C not ticked");
    // Greyed: told, as unavailable.
    w.setEnabled(ui::Ctl{1}, false);
    EXPECT_EQ(ui::answerState(w), "A selected. B ticked, unavailable. C not ticked");
    w.setEnabled(ui::Ctl{1}, true);
    w.setVisible(ui::Ctl{0}, false);
    w.setVisible(ui::Ctl{1}, false);
    EXPECT_EQ(ui::answerState(w), "C not ticked");
}

}  // namespace
}  // namespace nw
