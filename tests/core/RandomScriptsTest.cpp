// Thousands of seeded random scripts through the real program on the scripted host. After every
// event and before every command the invariants that must always hold are checked; a failure
// prints the seed and the script so far, which replays through build/namewise-script.

#include "flow/Program.h"
#include "flow/mdlMain.h"
#include "screens/Windows.h"
#include "tools/ScriptedRun.h"
#include "ui/scripted/ScriptedBackend.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace nw {
namespace {

using ui::ControlKind;

// Each shard takes 250 seeds of its own, so the 12 shards together run 3000 scripts.
constexpr int kSeedsPerShard = 250;
constexpr int kShards = 12;
// Upper limit for one script, which stops sooner on Exit or on a failure. A script that gets this
// far ends because next() has no more input to give.
constexpr int kCommandsPerScript = 400;

// The controls whose values an Activate handler may change; every other selection and tick
// comes back as it was left.
const std::map<std::string_view, std::set<std::string_view>> kResetByActivate = {
    {"frmPub", {"chkPub1", "chkPub2", "chkPub3"}},
    {"frmNameAgreed", {"chkOrig"}},
    {"frmConfuse", {"chkSyn"}},
};

// frmAccepted is left out, so its text is not compared with strArticle.
bool isVerdictWithArticle(std::string_view n)
{
    return n == "frmEstablished" || n == "frmUnestablished";
}

// Back stays among the buttons but is kept out of the forward ones, so that scripts drift onward
// and do not hover round the first questions.
bool isBack(std::string_view name) { return name == "cmdBack"; }

// Exit is kept out of both button lists and has a small roll of its own. Picked as often as other
// buttons, it would end most scripts before they got far.
bool isExit(std::string_view name) { return name == "cmdExit"; }

// What the whole run reached, so that the test can tell the scripts did go everywhere.
struct Reached {
    // Names of the windows that have waited for input at least once; a window that was merely
    // created does not count.
    std::set<std::string> windows;
    std::set<std::string> verdictButtons;  // "frmAccepted cmdBack", ...
    // Counts the runs whose output closes with the end line, which the test takes as the sign of
    // an Exit.
    int ends = 0;
};

// Plays one seeded script. The program asks next() for each command, which first checks the
// waiting window and then picks something to do, while checkAlways follows the events in between.
// The callbacks hold this, so the object must stay where it was built.
class RandomRun {
public:
    RandomRun(unsigned seed, Reached& reached)
        : rng_(seed), reached_(reached), headless_([this] { return next(); }, out_)
    {
        // Installed in the body and not in the initialiser list, since checkAlways uses members
        // declared after headless_, which exist only by now.
        headless_.backend.afterEach = [this] { checkAlways(); };
    }

    // Runs the script; returns the failures seen (empty when all invariants held).
    std::vector<std::string> run()
    {
        // Running out of commands must count as Finished too, as that is how a script ends when it
        // reaches its limit.
        if (headless_.run() != RunEnd::Finished)
            fail("the events could not be written");
        if (out_.str().ends_with("end\n"))
            ++reached_.ends;
        return failures_;
    }

    const std::vector<std::string>& script() const { return script_; }

private:
    void fail(const std::string& what)
    {
        // One broken invariant tends to be seen again after each event, so just the first five
        // messages are kept. The command count tells where in the script it happened.
        if (failures_.size() < 5)
            failures_.push_back(what + " (after " + std::to_string(script_.size()) + " commands)");
    }

    // After every event line and every command.
    void checkAlways()
    {
        // These limits have to hold even halfway through a click, when a window may be hidden and
        // the next one not yet shown. Checks that need a settled screen belong in checkWaiting.
        const FlowState& s = headless_.program.state;
        if (headless_.host.depth() > 2)
            fail("displays nest " + std::to_string(headless_.host.depth()) + " deep");
        if (s.intNav < 0 || s.intNav > 2)
            fail("intNav " + std::to_string(s.intNav));
        if (s.intCategory < 0 || s.intCategory > 6)
            fail("intCategory " + std::to_string(s.intCategory));
        // 0 stands for a period not answered yet; the others are the years that the options of
        // frmPubDate store.
        static const std::set<int> years = {0, 1952, 1958, 1972, 1995, 2003, 2009, 2010};
        if (!years.contains(s.intPubYear))
            fail("intPubYear " + std::to_string(s.intPubYear));
        // Track every window's hidings and showings for the "kept across hidings" check.
        for (int id = 0; id < win::Count; ++id) {
            // A window that has not been created yet gives null and counts as hidden.
            const ui::Window* w = headless_.host.existing(id);
            const bool visible = w && w->visible();
            // The values are copied at the moment of hiding, before a later Activate can change
            // them. checkWaiting compares them when the window is back.
            if (wasVisible_[static_cast<std::size_t>(id)] && !visible)
                snapshots_[id] = values(*w);
            // A first showing is marked too, but it has no snapshot yet, so the comparison passes
            // over it.
            if (!wasVisible_[static_cast<std::size_t>(id)] && visible)
                reshown_.insert(id);
            // Updated last, because both conditions above compare the new visibility with the old
            // one.
            wasVisible_[static_cast<std::size_t>(id)] = visible;
        }
    }

    static std::vector<int> values(const ui::Window& w)
    {
        // One number for each control, in the order of the controls, so that two copies can be
        // compared index by index.
        std::vector<int> v;
        for (std::size_t i = 0; i < w.controlCount(); ++i)
            v.push_back(w.state(ui::Ctl{static_cast<int>(i)}).value);
        return v;
    }

    // Before every command, while the active window waits for input.
    void checkWaiting(ui::Window& w)
    {
        // By the time a command is wanted Activate has finished, so captions, selections and ticks
        // are settled and can be judged.
        const std::string_view name = w.def().name;
        reached_.windows.emplace(name);
        // Two visible windows are allowed, because a question stays on screen beneath its help.
        int visible = 0;
        for (int id = 0; id < win::Count; ++id)
            if (const ui::Window* o = headless_.host.existing(id); o && o->visible())
                ++visible;
        if (!w.visible())
            fail("the window waiting for input, " + std::string(name) + ", is hidden");
        if (headless_.host.depth() == 0 || headless_.host.active() != &w)
            fail("input goes to a window that is not the innermost display");
        if (visible > 2)
            fail(std::to_string(visible) + " windows visible");
        // A question window under a help window stays visible and takes no input: the help is
        // the innermost display.
        if (isVerdictWithArticle(name) && !typedInto_.contains(w.id())) {
            // Once the script has typed into this text box its text may rightly differ from
            // strArticle, so such a window is passed over.
            const auto txt = w.find("txtArticle");
            if (w.caption(*txt) != headless_.program.state.strArticle)
                fail(std::string(name) + " shows \"" + w.caption(*txt) + "\" for \"" +
                     headless_.program.state.strArticle + "\"");
        }
        // Options exclude one another within their container, not across the window. The counter
        // goes up for selected options alone, since the conditions before it are tested first.
        std::map<std::string_view, int> selectedIn;
        for (std::size_t i = 0; i < w.controlCount(); ++i) {
            const ui::ControlDef& d = w.def().controls[i];
            if (d.kind == ControlKind::Option && w.selected(ui::Ctl{static_cast<int>(i)}) &&
                ++selectedIn[d.container] > 1)
                fail(std::string(name) + " has two options selected in one group");
        }
        // erase returns 1 just once for each showing, so the comparison is made at the first
        // command after the window came back and not after the script has changed something
        // itself.
        if (reshown_.erase(w.id())) {
            typedInto_.erase(w.id());
            const auto snap = snapshots_.find(w.id());
            if (snap != snapshots_.end()) {
                const auto now = values(w);
                const auto reset = kResetByActivate.find(name);
                for (std::size_t i = 0; i < now.size(); ++i) {
                    const std::string_view c = w.def().controls[i].name;
                    // A tick on frmPub may come back changed, since its Activate sets the three
                    // boxes. A changed option on a window without an entry in kResetByActivate is
                    // a failure.
                    const bool mayReset =
                        reset != kResetByActivate.end() && reset->second.contains(c);
                    if (now[i] != snap->second[i] && !mayReset)
                        fail(std::string(name) + "." + std::string(c) + " was " +
                             std::to_string(snap->second[i]) + " when hidden, " +
                             std::to_string(now[i]) + " when shown again");
                }
            }
        }
    }

    // Gives 0 to n - 1, so pick(3) gives 0, 1 or 2. n must be at least 1, which is why callers
    // test a list for being empty before they pick from it.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }

    std::string command(ui::Window& w)
    {
        // Enabled controls are sorted by what can be done to them. Disabled ones go to their own
        // list and are used just for commands that ought to be refused.
        std::vector<ui::Ctl> buttons, forward, options, checks, texts, disabled;
        for (std::size_t i = 0; i < w.controlCount(); ++i) {
            const ui::Ctl c{static_cast<int>(i)};
            const ui::ControlDef& d = w.def(c);
            if (!w.state(c).enabled) {
                disabled.push_back(c);
                continue;
            }
            switch (d.kind) {
            case ControlKind::Button:
                if (!isExit(d.name))
                    buttons.push_back(c);
                if (!isExit(d.name) && !isBack(d.name))
                    forward.push_back(c);
                break;
            case ControlKind::Option:
                options.push_back(c);
                break;
            case ControlKind::Check:
                checks.push_back(c);
                break;
            case ControlKind::TextBox:
                texts.push_back(c);
                break;
            default:
                break;
            }
        }
        auto name = [&w](ui::Ctl c) { return std::string(w.def(c).name); };
        const std::string_view window = w.def().name;
        // One roll shares out the commands by thresholds: 200 to 329, for instance, ticks or
        // unticks a box. When the window lacks the kind of control wanted, the roll falls through
        // to the next branch that fits, so a roll of 100 without options becomes a tick if there
        // are boxes.
        const int roll = pick(1000);
        if (roll < 3) {
            if (const auto exit = w.find("cmdExit"))
                return "click cmdExit";
        }
        if (roll < 200 && !options.empty())
            return "select " +
                   name(options[static_cast<std::size_t>(pick(static_cast<int>(options.size())))]);
        if (roll < 330 && !checks.empty())
            return std::string(chance(0.5) ? "tick " : "untick ") +
                   name(checks[static_cast<std::size_t>(pick(static_cast<int>(checks.size())))]);
        if (roll < 350 && !texts.empty()) {
            // Noted before the command runs, so that the very next check already leaves this
            // window's article alone.
            typedInto_.insert(w.id());
            return "type " + name(texts.front()) + (chance(0.5) ? " 21.15" : " ");
        }
        if (roll < 380) {
            static const char* const queries[] = {"state", "look", "tag frmStyle",
                                                  "tag frmChimSameGen", "tag frmConserve"};
            return queries[pick(5)];
        }
        if (roll < 381)
            return "definitions";
        if (roll < 400) {
            // Unusable input: unknown names, controls of the wrong kind, missing arguments and
            // extra blanks. The program has to carry on afterwards with its invariants intact.
            static const char* const bad[] = {"click cmdNope",  "select cmdBack", "press",
                                              "tick",           "\xff\xfe",       "tag frmNowhere",
                                              "click  cmdBack", "untick lblInfo"};
            if (!disabled.empty() && chance(0.3))
                return (w.def(disabled.front()).kind == ControlKind::Check ? "tick " : "select ") +
                       name(disabled.front());
            return bad[pick(8)];
        }
        // Mostly forward, sometimes Back; on a verdict New name often, to start again.
        if (window == "frmAccepted" || window == "frmEstablished" || window == "frmUnestablished")
            return chance(0.3) ? "click cmdBack"
                               : std::string("click ") +
                                     (window == "frmEstablished" ? "cmdNewName" : "cmdMore");
        // In the remaining cases the choice is made among all the enabled buttons except Exit,
        // Back included.
        if (!forward.empty() && chance(0.85))
            return "click " +
                   name(forward[static_cast<std::size_t>(pick(static_cast<int>(forward.size())))]);
        if (!buttons.empty())
            return "click " +
                   name(buttons[static_cast<std::size_t>(pick(static_cast<int>(buttons.size())))]);
        // Reached when no enabled button is left to choose, so that there is a command to send in
        // any case.
        return "look";
    }

    std::optional<std::string> next()
    {
        // Without an active window there is nobody to receive a command, so this is reported and
        // the input ends.
        ui::Window* w = headless_.host.active();
        if (!w) {
            fail("the program waits for input with no window shown");
            return std::nullopt;
        }
        checkWaiting(*w);
        // Comes after the check, so the screen left by the last command is examined as well. The
        // first failure ends the script, which keeps the printed replay as short as possible.
        if (script_.size() >= kCommandsPerScript || !failures_.empty())
            return std::nullopt;
        std::string c = command(*w);
        // Dropping the six characters of "click " leaves the button, so "click cmdMore" on
        // frmAccepted is recorded as "frmAccepted cmdMore", the form the test looks up.
        if (c.starts_with("click ") &&
            (w->def().name == "frmAccepted" || w->def().name == "frmEstablished" ||
             w->def().name == "frmUnestablished"))
            reached_.verdictButtons.insert(std::string(w->def().name) + " " + c.substr(6));
        script_.push_back(c);
        return c;
    }

    // The engine gives the same numbers for a seed everywhere, but the standard leaves the
    // distributions to each library. A seed may thus give another script elsewhere, while the
    // printed script does not depend on it.
    std::mt19937 rng_;
    Reached& reached_;
    // Declared before headless_, which is handed this stream in its constructor and must not
    // outlive it.
    std::ostringstream out_;
    HeadlessProgram headless_;
    std::vector<std::string> script_;
    std::vector<std::string> failures_;
    // The braces set every entry to false, so all windows start as hidden.
    std::array<bool, win::Count> wasVisible_{};
    std::map<int, std::vector<int>> snapshots_;
    std::set<int> reshown_;
    std::set<int> typedInto_;
};

class RandomScripts : public testing::TestWithParam<int> {};

TEST_P(RandomScripts, InvariantsHoldAndEveryWindowIsReached)
{
    // Shared by the 250 runs of the shard, so each shard has to reach every window and verdict
    // button by itself.
    Reached reached;
    // Shard 3, for example, runs the seeds 750 to 999, so no seed is played in two shards.
    const unsigned first = static_cast<unsigned>(GetParam() * kSeedsPerShard);
    for (unsigned seed = first; seed < first + kSeedsPerShard; ++seed) {
        RandomRun r(seed, reached);
        const auto failures = r.run();
        if (!failures.empty()) {
            std::string script;
            for (const auto& line : r.script())
                script += line + "\n";
            ADD_FAILURE() << "seed " << seed << ": " << failures.front() << "\nreplay with:\n"
                          << script;
            // Stops at the first failing seed. The coverage checks below would fail as well after
            // a shard cut short, and hide the real cause.
            return;
        }
    }
    // The scripts must have gone everywhere, or the invariants prove little.
    for (const ui::WindowDef* d : allWindows())
        EXPECT_TRUE(reached.windows.contains(std::string(d->name))) << d->name << " never reached";
    for (const char* b :
         {"frmAccepted cmdBack", "frmAccepted cmdMore", "frmEstablished cmdBack",
          "frmEstablished cmdNewName", "frmUnestablished cmdBack", "frmUnestablished cmdMore"})
        EXPECT_TRUE(reached.verdictButtons.contains(b)) << b << " never pressed";
    EXPECT_GT(reached.ends, 0) << "no script ended with Exit";
}

// Range leaves out its end, so the shards are 0 to 11.
INSTANTIATE_TEST_SUITE_P(Shards, RandomScripts, testing::Range(0, kShards));

}  // namespace
}  // namespace nw
