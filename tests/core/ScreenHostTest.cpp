// The modal display engine: Show, Hide, Activate, reactivation, End and window lifetime, on
// small windows of their own.

#include "ui/ScreenHost.h"
#include "HostChecks.h"
#include "flow/Program.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace nw {
namespace {

using ui::ControlKind;

// Thrown by the test backend to unwind every nested show() at once, and caught in showQuestion().
// It carries no data, because the log already tells what led to it.
struct Ended {};

// Shared by the backend, the handlers and the tests. The handlers sit in constexpr tables as
// lambdas without captures and cannot reach the fixture, hence a global; the fixture's constructor
// empties it so that tests do not see each other's entries.
std::vector<std::string> g_log;

void log(const std::string& s) { g_log.push_back(s); }

// The values follow the order of kRegistry, from Question = 0 for kQuestion to Other = 3 for
// kOther. Keep the two in step when adding a window.
enum Id : int { Question, Verdict, Help, Other, Count };

// clang-format off
constexpr ui::ControlDef kQuestionControls[] = {
    {.name = "cmdFail", .kind = ControlKind::Button},
    {.name = "cmdFailTwice", .kind = ControlKind::Button},
    {.name = "cmdHelp", .kind = ControlKind::Button},
    {.name = "cmdHideThenOther", .kind = ControlKind::Button},
    {.name = "cmdEnd", .kind = ControlKind::Button},
    {.name = "fraA", .kind = ControlKind::Frame},
    {.name = "optA1", .kind = ControlKind::Option, .container = "fraA", .value = ui::kSelected},
    {.name = "optA2", .kind = ControlKind::Option, .container = "fraA"},
    {.name = "optW1", .kind = ControlKind::Option, .value = ui::kSelected},
    {.name = "optW2", .kind = ControlKind::Option},
    {.name = "chk", .kind = ControlKind::Check, .value = ui::kTicked},
    {.name = "lbl", .kind = ControlKind::Label, .caption = "caption"},
};
// Shared by the verdict, help and other windows, so a script clicks cmdClose or cmdEnd on
// whichever of them is up.
constexpr ui::ControlDef kCloseControls[] = {
    {.name = "cmdClose", .kind = ControlKind::Button},
    {.name = "cmdEnd", .kind = ControlKind::Button},
};
// clang-format on

constexpr auto cmdFail = ui::control(kQuestionControls, "cmdFail");
// Like the other handles here, looked up by name at compile time in the table of its own window.
constexpr auto cmdFailTwice = ui::control(kQuestionControls, "cmdFailTwice");
constexpr auto cmdHelp = ui::control(kQuestionControls, "cmdHelp");
constexpr auto cmdHideThenOther = ui::control(kQuestionControls, "cmdHideThenOther");
constexpr auto cmdEnd = ui::control(kQuestionControls, "cmdEnd");
constexpr auto optA1 = ui::control(kQuestionControls, "optA1");
constexpr auto optA2 = ui::control(kQuestionControls, "optA2");
// optW1 and optW2 name no container, so they form a group on the window itself, apart from the
// pair in fraA.
constexpr auto optW1 = ui::control(kQuestionControls, "optW1");
constexpr auto optW2 = ui::control(kQuestionControls, "optW2");
constexpr auto chk = ui::control(kQuestionControls, "chk");
constexpr auto lbl = ui::control(kQuestionControls, "lbl");
constexpr auto cmdClose = ui::control(kCloseControls, "cmdClose");
// The button is also called cmdEnd, but it is looked up in the other table; the C++ name differs
// because cmdEnd is already taken by the question's handle.
constexpr auto cmdEndInner = ui::control(kCloseControls, "cmdEnd");

// Every handler logs after its last host call. That entry shows when control came back to the
// handler, or by its absence that it never did.
constexpr ui::ClickDef kQuestionClicks[] = {
    {cmdFail,
     [](Program& p, ui::Window& self) {
         // Set before the window is hidden, and read by the test after show() has returned, which
         // proves that the tag outlives the display.
         self.setTag("fail");
         // Hiding first matters: the question is not visible when the verdict closes, so it is not
         // activated again. cmdHelp leaves out this step and gets the opposite result.
         p.host.hide(self);
         p.host.show(Verdict);
         log("after verdict");
     }},
    {cmdFailTwice,
     [](Program& p, ui::Window& self) {
         p.host.hide(self);
         p.host.show(Verdict);
         // The question is already hidden at this point; the call must add neither a second
         // "conceal question" nor a second return from show().
         p.host.hide(self);
         log("after second hide");
     }},
    {cmdHelp,
     [](Program& p, ui::Window&) {
         p.host.show(Help);
         log("after help");
     }},
    {cmdHideThenOther,
     [](Program& p, ui::Window& self) {
         p.host.hide(self);
         p.host.show(Other);
         log("after other");
     }},
    {cmdEnd,
     [](Program& p, ui::Window&) {
         p.host.end();
         // Must stay unreached, since end() leaves by an exception. No expected log contains this
         // entry.
         log("after end");
     }},
};
constexpr ui::ClickDef kCloseClicks[] = {
    {cmdClose, [](Program& p, ui::Window& self) { p.host.hide(self); }},
    {cmdEndInner,
     [](Program& p, ui::Window&) {
         p.host.end();
         log("after inner end");
     }},
};

// The log line uses the window's own name, so one function serves three definitions and an
// activation can be told from a presentation.
void activateLog(Program&, ui::Window& self) { log("Activate " + std::string(self.def().name)); }

constexpr ui::WindowDef kQuestion{.name = "question",
                                  .controls = kQuestionControls,
                                  .activate = activateLog,
                                  .clicks = kQuestionClicks};
constexpr ui::WindowDef kVerdict{
    .name = "verdict", .controls = kCloseControls, .activate = activateLog, .clicks = kCloseClicks};
// Has no activate handler, so showing it logs "present help first" with no "Activate help" after
// it.
constexpr ui::WindowDef kHelp{.name = "help", .controls = kCloseControls, .clicks = kCloseClicks};
constexpr ui::WindowDef kOther{
    .name = "other", .controls = kCloseControls, .activate = activateLog, .clicks = kCloseClicks};
constexpr const ui::WindowDef* kRegistry[] = {&kQuestion, &kVerdict, &kHelp, &kOther};

// Clicks the named buttons in turn, one per input the host waits for.
class Clicks : public ui::Backend {
public:
    // The first flag comes from the host and is logged as a suffix, which lets the tests tell a
    // window's first showing from later ones.
    void present(ui::Window& w, bool first) override
    {
        log("present " + std::string(w.def().name) + (first ? " first" : ""));
    }
    void conceal(ui::Window& w) override { log("conceal " + std::string(w.def().name)); }
    [[noreturn]] void end() override
    {
        log("end");
        // The function is declared noreturn, so it has to leave by an exception; returning would
        // be undefined behaviour.
        throw Ended{};
    }
    void pump(ui::Window& w) override
    {
        // With no clicks left the run is ended from here, as the host would otherwise go on
        // waiting for input that cannot come.
        if (clicks.empty())
            throw Ended{};
        // The name is copied and removed before the click, because the handler may show another
        // window and so re-enter pump() before click() returns. Left in the queue, the same name
        // would be clicked again on the inner window.
        const std::string name = clicks.front();
        clicks.pop_front();
        // The result of find() is dereferenced unchecked, so each scripted name must exist on the
        // window that is up when its turn comes.
        host->click(w, *w.find(name));
    }
    std::deque<std::string> clicks;
    ui::ScreenHost* host = nullptr;
};

class Engine : public testing::Test {
protected:
    // Backend and host refer to each other: the host takes the backend in its constructor, and the
    // backend gets its pointer back afterwards, before anything is shown.
    Engine() : host(backend, kRegistry), program(host)
    {
        backend.host = &host;
        g_log.clear();
    }
    void TearDown() override
    {
        // The expected state depends on how the test finished: after a caught Ended the host is
        // checked as ended, otherwise as having nothing up.
        test::expectQuietHost(host, ended ? test::Up::AfterEnd : test::Up::None);
    }

    // Shows the question and clicks through; logs "returned" when its Show returns.
    void showQuestion(std::deque<std::string> clicks)
    {
        backend.clicks = std::move(clicks);
        try {
            host.show(Question);
            log("returned");
        } catch (const Ended&) {
            // Reached both by a real end and by an empty click queue. Only the former logs "end"
            // first, so "end", "ended" and a lone "ended" tell the cases apart.
            log("ended");
            ended = true;
        }
    }

    // Declaration order is construction order: the host needs the backend, and the program needs
    // the host.
    Clicks backend;
    ui::ScreenHost host;
    Program program;
    bool ended = false;
};

using Log = std::vector<std::string>;

TEST_F(Engine, WindowHiddenBeforeAVerdictIsNotReactivated)
{
    showQuestion({"cmdFail", "cmdClose"});
    // "Activate question" occurs once. The verdict consumes cmdClose, the handler resumes with
    // "after verdict", and only then does the question's show() return.
    EXPECT_EQ(g_log, (Log{"present question first", "Activate question", "conceal question",
                          "present verdict first", "Activate verdict", "conceal verdict",
                          "after verdict", "returned"}));
    EXPECT_EQ(host.window(Question).tag(), "fail");
}

TEST_F(Engine, SecondHideOfAHiddenWindowDoesNothingAndShowReturnsOnce)
{
    showQuestion({"cmdFailTwice", "cmdClose"});
    EXPECT_EQ(g_log, (Log{"present question first", "Activate question", "conceal question",
                          "present verdict first", "Activate verdict", "conceal verdict",
                          "after second hide", "returned"}));
}

TEST_F(Engine, HelpHiddenWhileTheQuestionIsVisibleReactivatesIt)
{
    // The question stays up after the help closes; its Activate runs again, then the handler
    // finishes, and the question waits for input (which ends here).
    showQuestion({"cmdHelp", "cmdClose"});
    // "Activate question" comes before "after help", so reactivation happens inside show(Help),
    // before the handler resumes. The lone "ended" is the empty queue, as the question is still
    // up.
    EXPECT_EQ(g_log, (Log{"present question first", "Activate question", "present help first",
                          "conceal help", "Activate question", "after help", "ended"}));
}

TEST_F(Engine, CallerResumesOnlyAfterTheSecondWindowAndTheHandlerEnd)
{
    showQuestion({"cmdHideThenOther", "cmdClose"});
    // "after other" before "returned" is the point: the hidden question's show() does not return
    // while its own handler is still running.
    EXPECT_EQ(g_log, (Log{"present question first", "Activate question", "conceal question",
                          "present other first", "Activate other", "conceal other", "after other",
                          "returned"}));
}

TEST_F(Engine, EndInsideNestedDisplaysRunsNothingAfterIt)
{
    // End from the help window, two displays deep: neither the help's handler nor the
    // question's goes on, no Activate runs, and both displays are closed.
    showQuestion({"cmdHelp", "cmdEnd"});
    EXPECT_EQ(g_log, (Log{"present question first", "Activate question", "present help first",
                          "end", "ended"}));
    // The exception passed through two open displays, and both had to be taken off the count on
    // the way out.
    EXPECT_EQ(host.depth(), 0u);
}

TEST_F(Engine, EndInAHandlerRunsNothingAfterIt)
{
    showQuestion({"cmdEnd"});
    EXPECT_EQ(g_log, (Log{"present question first", "Activate question", "end", "ended"}));
}

TEST_F(Engine, TagTouchCreatesTheWindowWithoutShowingIt)
{
    // existing() only looks, whereas window() creates on demand, so this check has to precede both
    // window() and setTag().
    EXPECT_EQ(host.existing(Question), nullptr);
    host.setTag(Question, "kept");
    ASSERT_NE(host.existing(Question), nullptr);
    EXPECT_FALSE(host.window(Question).visible());
    EXPECT_TRUE(g_log.empty()) << "no handler ran and nothing was presented";
    // The first real showing still counts as the first, for placement.
    showQuestion({});
    EXPECT_EQ(g_log.front(), "present question first");
    EXPECT_EQ(host.window(Question).tag(), "kept");
}

TEST_F(Engine, StateIsKeptAcrossHidings)
{
    // The reference is kept across both runs, so the test also relies on the window object staying
    // in place while hidden.
    ui::Window& w = host.window(Question);
    w.setValue(optA2, ui::kSelected);
    w.setValue(chk, ui::kUnticked);
    w.setVisible(lbl, false);
    w.setCaption(lbl, "changed");
    w.setEnabled(optW2, false);
    showQuestion({"cmdFail", "cmdClose"});
    // Drops the first run's entries, so that front() below is the second showing, logged without
    // the " first" suffix.
    g_log.clear();
    showQuestion({"cmdFail", "cmdClose"});
    EXPECT_EQ(g_log.front(), "present question") << "placed on the first showing only";
    EXPECT_TRUE(w.selected(optA2));
    EXPECT_FALSE(w.selected(optA1));
    EXPECT_EQ(w.value(chk), ui::kUnticked);
    EXPECT_FALSE(w.state(lbl).visible);
    EXPECT_EQ(w.caption(lbl), "changed");
    EXPECT_FALSE(w.state(optW2).enabled);
}

TEST_F(Engine, OneSelectedOptionPerContainer)
{
    ui::Window& w = host.window(Question);
    EXPECT_TRUE(w.selected(optA1));
    EXPECT_TRUE(w.selected(optW1));
    w.setValue(optA2, ui::kSelected);
    EXPECT_FALSE(w.selected(optA1)) << "the frame's other option is cleared";
    EXPECT_TRUE(w.selected(optW1)) << "options on the window itself are another group";
    w.setValue(optW2, ui::kSelected);
    EXPECT_FALSE(w.selected(optW1));
    EXPECT_TRUE(w.selected(optA2));
    // Clearing the selected option leaves none selected; nothing else changes.
    w.setValue(optA2, ui::kCleared);
    EXPECT_FALSE(w.selected(optA1));
    EXPECT_FALSE(w.selected(optA2));
    // A disabled option can still be set by the program.
    w.setEnabled(optA1, false);
    // Setting optA1 while it is disabled works from code; the enabled flag does not stop
    // setValue().
    w.setValue(optA1, ui::kSelected);
    EXPECT_TRUE(w.selected(optA1));
}

}  // namespace
}  // namespace nw
