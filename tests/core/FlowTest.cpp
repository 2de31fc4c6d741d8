// The flow procedures against small fake windows that leave exactly what a real window can
// leave: intNav, their Tag, flow state, and a verdict shown from inside a handler.

#include "HostChecks.h"
#include "flow/Program.h"
#include "flow/mdlMain.h"
#include "screens/Windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace nw {
namespace {

// Thrown by FakeBackend to leave a flow procedure from any depth of nested windows, and caught in
// Road's constructor. It carries nothing, since the reason shows in what the backend recorded.
struct Ended {};

// Fake windows: the real names, no controls; every question and verdict window sets intNav
// to 0 on activation, as the real ones do.
struct FakeWindows {
    // Builds one bare definition for each real window, at the same index, so that a win::Id finds
    // the fake just as it finds the real one.
    FakeWindows()
    {
        for (int i = 0; i < win::Count; ++i) {
            const std::string_view name = allWindows()[static_cast<std::size_t>(i)]->name;
            // The opening window and the reference windows leave intNav as it is; all the others
            // clear it. A code set by one window therefore lasts until the flow has read it and
            // the next question comes up.
            const bool silent = name == "frmCultSplash" || name.ends_with("Help");
            // The plus sign turns the lambda, which captures nothing, into a plain function
            // pointer, so that both arms of the conditional are pointers.
            defs[static_cast<std::size_t>(i)] = ui::WindowDef{
                .name = name,
                .caption = name,
                .activate = silent ? nullptr : +[](Program& p, ui::Window&) { p.state.intNav = 0; },
            };
            // These pointers lead into defs of the same object. A copy of FakeWindows would still
            // point into the one it was copied from, so Road builds it in place and does not copy
            // it.
            ptrs[static_cast<std::size_t>(i)] = &defs[static_cast<std::size_t>(i)];
        }
    }
    std::array<ui::WindowDef, win::Count> defs;
    std::array<const ui::WindowDef*, win::Count> ptrs;
};

// What the user does on one window.
struct Act {
    // The window the flow is expected to show at this point; pump compares it with the one really
    // shown.
    win::Id window;
    // Runs in place of the window's own handlers, with the same access to the program's state and
    // host.
    std::function<void(Program&, ui::Window&)> does;
};

// The plain way forward: leave a Tag, write to the state, hide the window. With no Tag and no
// writes it is a bare Next, as on the opening window.
Act answer(win::Id w, std::string tag = {}, std::function<void(FlowState&)> writes = {})
{
    // Tag and writes are captured by value, because the act runs long after this call has
    // returned.
    return {w, [tag, writes](Program& p, ui::Window& self) {
                // An empty tag leaves the window's Tag as it was, unlike fail(), which stores even
                // an empty one.
                if (!tag.empty())
                    self.setTag(tag);
                if (writes)
                    writes(p.state);
                // Hiding comes last, so that the Tag and the state are complete when the flow goes
                // on.
                p.host.hide(self);
            }};
}

// The Back button of a question: navigation code 1 and no Tag. Some windows change the state on
// the way back as well, which writes stands for, such as frmIntergen setting the category to 6.
Act back(win::Id w, std::function<void(FlowState&)> writes = {})
{
    return {w, [writes](Program& p, ui::Window& self) {
                // Set here and not before the window is shown, because activation puts the code
                // back to 0.
                p.state.intNav = 1;
                if (writes)
                    writes(p.state);
                p.host.hide(self);
            }};
}

// A failing answer: the Tag, the window hidden, then the verdict shown from the handler.
Act fail(win::Id w, std::string tag, win::Id verdict = win::frmUnestablished)
{
    // The next act on the road must be the verdict's, either verdictBack or newName. The same
    // helper serves for frmPriority, where the verdict may well be frmAccepted: it stands for any
    // answer that opens a verdict, not just for a rejection.
    return {w, [tag, verdict](Program& p, ui::Window& self) {
                self.setTag(tag);
                p.host.hide(self);
                p.host.show(verdict);
            }};
}

// Back on a verdict, which has two meanings for the flow, told apart by the code.
Act verdictBack(win::Id v)
{
    return {v, [v](Program& p, ui::Window& self) {
                // Code 2 asks for the same question again, as after frmUnestablished or
                // frmAccepted. Code 1 is an ordinary step back: after frmEstablished, opened from
                // frmPriority, a cultivar lands on frmNameAgreed and not on frmPriority.
                p.state.intNav = v == win::frmEstablished ? 1 : 2;
                p.host.hide(self);
            }};
}

// Leaves the verdict without touching intNav, which stays at the 0 that activation gave it. That 0
// is what tells New name from Back.
Act newName(win::Id v)
{
    return {v, [](Program& p, ui::Window& self) { p.host.hide(self); }};
}

// Stands in for the screen and the user at once: it draws nothing, records the windows shown and
// plays the next act whenever the host waits for input.
class FakeBackend : public ui::Backend {
public:
    void present(ui::Window&, bool) override {}
    void conceal(ui::Window&) override {}
    // Must not return, so it throws, which also takes a program that ends itself back to Road.
    [[noreturn]] void end() override { throw Ended{}; }
    void event(ui::HostEvent e, const ui::Window& w) override
    {
        // Other events are ignored, so a window appears in the list once for every time it is
        // shown, and the same name may occur repeatedly.
        if (e == ui::HostEvent::Show) {
            shown.emplace_back(w.def().name);
            // The article is read at the moment of showing, so a test sees what the flow had
            // stored before the window and not what came later.
            articles.push_back(program->state.strArticle);
        }
    }
    // Plays one act on the window that waits. If that act shows another window, the host comes
    // back here for the next act, so the road stays one flat list however deep the windows are
    // nested.
    void pump(ui::Window& w) override
    {
        // Running out of acts is the normal end of a road. The window that waits has already been
        // recorded, so it is the last one shown and tells where the flow went.
        if (acts.empty())
            throw Ended{};
        // The act is moved out and dropped from the queue before it runs, so that a window shown
        // from inside it finds the following act at the front.
        Act a = std::move(acts.front());
        acts.pop_front();
        // An act meant for another window would set Tags and codes the flow does not expect here.
        // The test is failed with both names and the run is stopped; the acts behind this one stay
        // in the queue and count as unused.
        if (a.window != w.id()) {
            ADD_FAILURE() << "the flow showed " << w.def().name << " where the road expects "
                          << allWindows()[static_cast<std::size_t>(a.window)]->name;
            throw Ended{};
        }
        a.does(*program, w);
    }

    // The road still ahead, with the next act at the front.
    std::deque<Act> acts;
    // The windows in the order shown. It has the same length as articles, and an index means the
    // same moment in both.
    std::vector<std::string> shown;
    std::vector<std::string> articles;  // strArticle as each window was shown
    // Set by Road once the program exists: the program needs the host, and the host needs this
    // backend, so it cannot be given at construction. It has to be set before the first window is
    // shown.
    Program* program = nullptr;
};

// One run of the program over a road of acts, on fake windows.
class Road {
public:
    // Runs `procedure` (Main, or one of the branch procedures on its own) over the acts.
    explicit Road(std::vector<Act> acts, void (*procedure)(Program&) = flow::Main,
                  FlowState start = {})
        : host_(backend_, fakes_.ptrs), program_(host_)
    {
        // The state is in place before the procedure starts, so that a branch run on its own finds
        // the category and period that Main would have gathered.
        program_.state = std::move(start);
        backend_.program = &program_;
        backend_.acts.assign(acts.begin(), acts.end());
        // The whole run happens inside the constructor; a Road that exists is finished, and the
        // tests just read it.
        try {
            procedure(program_);
            // Reached only by a normal return. An Ended thrown on the way skips it, which is how a
            // test tells a finished branch from one that asked for one more window.
            returned = true;
        } catch (const Ended&) {
        }
        // Counted after the run. Anything but 0 means that the flow left the road early, so
        // whatever window came last proves nothing.
        unused = backend_.acts.size();
        // The state expected of the host depends on how the run stopped: no window up after a
        // return, the state left by an end when Ended cut through open windows.
        test::expectQuietHost(host_, returned ? test::Up::None : test::Up::AfterEnd);
    }

    const std::vector<std::string>& shown() const { return backend_.shown; }
    const std::vector<std::string>& articles() const { return backend_.articles; }
    // Needs at least one window shown; on an empty list back() is undefined, so a test that cannot
    // be sure checks first.
    const std::string& last() const { return backend_.shown.back(); }
    // The state after the run, including what the flow stored before the last window, which had no
    // act of its own.
    const FlowState& state() const { return program_.state; }
    std::size_t unused = 0;
    bool returned = false;  // the procedure returned before the acts ran out

private:
    // The order of these four members matters, because members are built in the order they are
    // declared: the host takes the backend and the fake definitions, and the program takes the
    // host.
    FakeWindows fakes_;
    FakeBackend backend_;
    ui::ScreenHost host_;
    Program program_;
};

using namespace win;

// Makes the write that goes with an answer on frmCategory. The tests also use it with 0, for a
// chimaera to be examined as an epithet, and with 6 to put the chimaera code back.
auto category(std::int16_t c)
{
    return [c](FlowState& s) { s.intCategory = c; };
}
// Makes the write for frmPubDate. The year decides which questions are asked: for a cultivar's
// words, 1958 skips frmConfuse, 1995 asks it, and 2009 asks frmLongName and frmOwnGenus too.
auto period(std::int16_t y)
{
    return [y](FlowState& s) { s.intPubYear = y; };
}

// Up to the epithet branch for a category and period, passing conservation and starting date.
std::vector<Act> opening(std::int16_t cat, std::int16_t year)
{
    // Five acts, after which the category decides the window: frmGrexParents for 3, frmChimSameGen
    // for 6, and frmBotCorrect for 0, 1 and 2. Categories 4 and 5 cannot use this road, since
    // their verdict comes right after frmCategory.
    return {answer(frmCultSplash), answer(frmCategory, {}, category(cat)),
            answer(frmPubDate, {}, period(year)), answer(frmConserve, "next"),
            answer(frmStartDate, "pass")};
}

// The left side is taken by value and extended, so named roads such as kAfterPublication keep
// their length and can be used in many cases.
std::vector<Act> operator+(std::vector<Act> a, const std::vector<Act>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The longest way through the epithet branch, for a cultivar epithet made of words. It fits
// category 1 and a late year such as 2009 or 2010; in 1995 frmLongName and frmOwnGenus are not
// shown, and the road would break off there.
const std::vector<Act> kWordEpithetLate = {answer(frmBotCorrect),     answer(frmLatin, "modern"),
                                           answer(frmStyle, "word"),  answer(frmLongName, "N"),
                                           answer(frmOwnGenus, "N"),  answer(frmProscribed, "pass"),
                                           answer(frmConfuse, "pass")};

// The three questions between publication and priority. A chimaera examined as such goes from
// frmPub straight to frmPriority, so its roads leave these out.
const std::vector<Act> kAfterPublication = {answer(frmNameAgreed, "pass"), answer(frmHomo, "N"),
                                            answer(frmPreviousCode, "N")};

// The same for a single act, which lets a case read as a road with its last steps added one by
// one.
std::vector<Act> operator+(std::vector<Act> a, const Act& b)
{
    a.push_back(b);
    return a;
}

// A short way through the epithet branch: a Latin epithet that is no botanical name goes on to
// frmPub after three windows, whatever the style questions would have been.
std::vector<Act> latinPassed()
{
    return {answer(frmBotCorrect), answer(frmLatin, "latin"), answer(frmBotName, "N")};
}

std::vector<Act> chimaeraAsSuch()
{
    // The answer G on frmIntergen keeps the chimaera code and leads to the two chimaera windows,
    // so that the epithet branch is not entered. The answer E with category 0 would lead to
    // frmBotCorrect instead.
    return {answer(frmChimSameGen, "no"), answer(frmIntergen, "G"), answer(frmChimParents, "pass"),
            answer(frmChimHomo, "pass")};
}

// One complete road from the opening window to a verdict and on to the next name, with every
// window checked in order and most of the articles too.
TEST(Flow, CultivarRoadToAcceptedThenNewNameStartsAgain)
{
    // The opening gives 5 acts, the epithet 7, publication and description 2, the questions after
    // them 3, and priority with its verdict 2: 19 acts in all.
    Road r(opening(1, 2009) + kWordEpithetLate + answer(frmPub, "pass") +
           answer(frmDescription, "Y") + kAfterPublication + fail(frmPriority, "", frmAccepted) +
           newName(frmAccepted));
    EXPECT_EQ(r.unused, 0u);
    // Twenty names for nineteen acts: the last frmCategory is the start of the next name, and the
    // run stops there for want of an act.
    EXPECT_EQ(r.shown(), (std::vector<std::string>{
                             "frmCultSplash",   "frmCategory",    "frmPubDate",    "frmConserve",
                             "frmStartDate",    "frmBotCorrect",  "frmLatin",      "frmStyle",
                             "frmLongName",     "frmOwnGenus",    "frmProscribed", "frmConfuse",
                             "frmPub",          "frmDescription", "frmNameAgreed", "frmHomo",
                             "frmPreviousCode", "frmPriority",    "frmAccepted",   "frmCategory"}));
    // The article stored before each window that can open a verdict.
    EXPECT_EQ(r.articles()[3], "19");
    // The index is that of the window in the list above: 4 is frmStartDate, 7 is frmStyle, 12 is
    // frmPub and 17 is frmPriority.
    EXPECT_EQ(r.articles()[4], "18.1");
    EXPECT_EQ(r.articles()[7], "21.15");
    EXPECT_EQ(r.articles()[8], "21.13");
    EXPECT_EQ(r.articles()[9], "21.20");
    EXPECT_EQ(r.articles()[10], "21.16-21.19");
    EXPECT_EQ(r.articles()[11], "21.22-21.24");
    EXPECT_EQ(r.articles()[12], "25.1-25.3, 26.1");
    EXPECT_EQ(r.articles()[13], "27.2");
    EXPECT_EQ(r.articles()[15], "30.1");
    EXPECT_EQ(r.articles()[16], "31.5");
    EXPECT_EQ(r.articles()[17], "29.1, 29.2");
}

// For categories 4 and 5 the verdict is opened by the flow and not from a handler, so there is no
// question to go back to and both buttons end at the category question.
TEST(Flow, TradeVerdictLeadsToANewNameWhateverIsPressed)
{
    struct Case {
        std::int16_t category;
        const char* article;
        Act onVerdict;
    };
    // Each of the two categories is run with Back and with New name; the expected windows are the
    // same for all four rows.
    const Case cases[] = {{4, "13.1", verdictBack(frmUnestablished)},
                          {4, "13.1", newName(frmUnestablished)},
                          {5, "App.X h", verdictBack(frmUnestablished)},
                          {5, "App.X h", newName(frmUnestablished)}};
    // The category is given with a plain answer and not with fail(), so a verdict in the third
    // place can only come from the flow itself.
    for (const Case& c : cases) {
        Road r({answer(frmCultSplash), answer(frmCategory, {}, category(c.category)), c.onVerdict});
        EXPECT_EQ(r.shown(), (std::vector<std::string>{"frmCultSplash", "frmCategory",
                                                       "frmUnestablished", "frmCategory"}));
        EXPECT_EQ(r.articles()[2], c.article);
        // Back on this verdict had left the code at 2, and it must be 0 again by the time the
        // category question waits.
        EXPECT_EQ(r.state().intNav, 0) << "New name clears the navigation code";
    }
}

// Where the flow goes after the last act of a road.
struct Next {
    // Serves as the failure message and, through nameOf, as the test's name.
    const char* what;
    // The full road from the opening window on, as these cases are run through Main.
    std::vector<Act> acts;
    // The window shown after the last act. It gets no act itself, so the run stops on it.
    const char* shows;
};

void PrintTo(const Next& n, std::ostream* os) { *os << n.what; }

// Turns a case's text into a test name: "Back on frmPub" becomes BackOnFrmPub. Spaces and
// punctuation are dropped, so within one suite two texts must differ in their letters or digits,
// or GoogleTest refuses the repeated name.
template <class Case> std::string nameOf(const testing::TestParamInfo<Case>& info)
{
    std::string n;
    bool upper = true;
    for (const char* c = info.param.what; *c; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) {
            // The first character and the one after every gap are raised; the rest keep their
            // case, so the window names stay readable.
            n += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
            upper = false;
        } else {
            upper = true;
        }
    }
    return n;
}

// Shared by three tables: the targets of Back, the returns from a verdict, and the way chosen by
// category, period and Tag. The prefix given at each instantiation keeps their tests apart.
class Where : public testing::TestWithParam<Next> {};

// Checks one step by its outcome. In opening(1, 1952) + latinPassed() + back(frmPub) the nine acts
// reach publication and step back, and the tenth window shown has to be frmBotCorrect.
TEST_P(Where, TheFlowGoes)
{
    const Next& c = GetParam();
    Road r(c.acts);
    // Comes with the check of the last window because a road that stopped early could by chance
    // stop on the right name.
    EXPECT_EQ(r.unused, 0u) << c.what;
    // An ASSERT, since last() below must not be called on an empty list.
    ASSERT_FALSE(r.shown().empty());
    EXPECT_EQ(r.last(), c.shows) << c.what;
}

// clang-format off
const Next kBackTargets[] = {
    {"Back on the category question shows the opening window",
     {answer(frmCultSplash), back(frmCategory)}, "frmCultSplash"},
    {"Back on the period question shows the category question",
     {answer(frmCultSplash), answer(frmCategory, {}, category(1)), back(frmPubDate)}, "frmCategory"},
    {"Back on conservation shows the period question",
     {answer(frmCultSplash), answer(frmCategory, {}, category(1)), answer(frmPubDate, {}, period(1952)), back(frmConserve)},
     "frmPubDate"},
    {"Back on the starting date shows conservation",
     {answer(frmCultSplash), answer(frmCategory, {}, category(1)), answer(frmPubDate, {}, period(1952)),
      answer(frmConserve, "next"), back(frmStartDate)}, "frmConserve"},
    {"Back on grex parentage shows conservation", opening(3, 2010) + back(frmGrexParents), "frmConserve"},
    {"Back on the grex epithet shows grex parentage",
     opening(3, 2010) + answer(frmGrexParents, "pass") + back(frmGrexNotho), "frmGrexParents"},
    {"Back out of the epithet branch for a grex shows grex parentage, also after frmGrexNotho",
     opening(3, 2010) + answer(frmGrexParents, "pass") + answer(frmGrexNotho, "pass") + back(frmBotCorrect),
     "frmGrexParents"},
    {"Back out of the epithet branch for a Group shows the starting date",
     opening(2, 1972) + back(frmBotCorrect), "frmStartDate"},
    {"Back on the first chimaera window shows the starting date",
     opening(6, 1972) + back(frmChimSameGen), "frmStartDate"},
    {"Back out of the epithet branch with code 0 runs the chimaera branch from its first window",
     opening(6, 1972) + answer(frmChimSameGen, "no") + answer(frmIntergen, "E", category(0)) + back(frmBotCorrect),
     "frmChimSameGen"},
    {"Back on frmIntergen shows frmChimSameGen",
     opening(6, 1972) + answer(frmChimSameGen, "no") + back(frmIntergen, category(6)), "frmChimSameGen"},
    {"Back on frmChimParents shows frmIntergen",
     opening(6, 1972) + answer(frmChimSameGen, "no") + answer(frmIntergen, "G") + back(frmChimParents), "frmIntergen"},
    {"Back on frmChimHomo shows frmChimParents",
     opening(6, 1972) + answer(frmChimSameGen, "no") + answer(frmIntergen, "G") + answer(frmChimParents, "pass") +
         back(frmChimHomo), "frmChimParents"},
    {"a chimaera examined as such: Back on frmPriority shows frmPub",
     opening(6, 1972) + chimaeraAsSuch() + answer(frmPub, "pass") + back(frmPriority), "frmPub"},
    {"a chimaera examined as such: Back on frmPub runs the chimaera branch again",
     opening(6, 1952) + chimaeraAsSuch() + back(frmPub), "frmChimSameGen"},
    {"a chimaera examined as such: No on priority, Back on the established verdict shows frmPub",
     opening(6, 1952) + chimaeraAsSuch() + answer(frmPub, "pass") + fail(frmPriority, "", frmEstablished) +
         verdictBack(frmEstablished), "frmPub"},
    {"Back on frmPub for a cultivar runs the epithet branch again",
     opening(1, 1952) + latinPassed() + back(frmPub), "frmBotCorrect"},
    {"Back on frmPub for a grex shows grex parentage",
     opening(3, 1952) + answer(frmGrexParents, "pass") + latinPassed() + back(frmPub), "frmGrexParents"},
    {"Back on frmDescription shows frmPub",
     opening(1, 1972) + latinPassed() + answer(frmPub, "pass") + back(frmDescription), "frmPub"},
    {"Back on frmNameAgreed shows frmPub, also after frmDescription",
     opening(1, 1972) + latinPassed() + answer(frmPub, "pass") + answer(frmDescription, "Y") + back(frmNameAgreed),
     "frmPub"},
    {"Back on frmHomo shows frmNameAgreed",
     opening(2, 1952) + latinPassed() + answer(frmPub, "pass") + answer(frmNameAgreed, "pass") + back(frmHomo),
     "frmNameAgreed"},
    {"Back on frmPreviousCode shows frmHomo",
     opening(2, 1952) + latinPassed() + answer(frmPub, "pass") + answer(frmNameAgreed, "pass") + answer(frmHomo, "N") +
         back(frmPreviousCode), "frmHomo"},
    {"Back on frmPriority shows frmNameAgreed, not frmPreviousCode",
     opening(1, 1952) + latinPassed() + answer(frmPub, "pass") + kAfterPublication + back(frmPriority), "frmNameAgreed"},
    {"No on frmPriority, Back on the established verdict shows frmNameAgreed",
     opening(1, 1952) + latinPassed() + answer(frmPub, "pass") + kAfterPublication +
         fail(frmPriority, "", frmEstablished) + verdictBack(frmEstablished), "frmNameAgreed"},
    {"Yes on frmPriority, Back on the accepted verdict shows frmPriority again",
     opening(1, 1952) + latinPassed() + answer(frmPub, "pass") + kAfterPublication +
         fail(frmPriority, "", frmAccepted) + verdictBack(frmAccepted), "frmPriority"},
    // Inside the epithet branch.
    {"Back on frmLatin shows frmBotCorrect", opening(1, 1952) + answer(frmBotCorrect) + back(frmLatin), "frmBotCorrect"},
    {"Back on frmBotName shows frmLatin",
     opening(1, 1952) + answer(frmBotCorrect) + answer(frmLatin, "latin") + back(frmBotName), "frmLatin"},
    {"Back on frmBotName1 shows frmBotName",
     opening(1, 1952) + answer(frmBotCorrect) + answer(frmLatin, "latin") + answer(frmBotName, "Y") + back(frmBotName1),
     "frmBotName"},
    {"Back on frmStyle shows frmLatin",
     opening(1, 1952) + answer(frmBotCorrect) + answer(frmLatin, "modern") + back(frmStyle), "frmLatin"},
    {"Back on frmLongCode shows frmStyle",
     opening(1, 1952) + answer(frmBotCorrect) + answer(frmLatin, "modern") + answer(frmStyle, "code") + back(frmLongCode),
     "frmStyle"},
    {"Back on frmLongName shows frmStyle",
     opening(1, 2009) + answer(frmBotCorrect) + answer(frmLatin, "modern") + answer(frmStyle, "word") +
         back(frmLongName), "frmStyle"},
    {"Back on frmOwnGenus shows frmLongName",
     opening(1, 2009) + answer(frmBotCorrect) + answer(frmLatin, "modern") + answer(frmStyle, "word") +
         answer(frmLongName, "N") + back(frmOwnGenus), "frmLongName"},
    {"Back on frmProscribed after frmOwnGenus shows frmStyle",
     opening(1, 2009) + answer(frmBotCorrect) + answer(frmLatin, "modern") + answer(frmStyle, "word") +
         answer(frmLongName, "N") + answer(frmOwnGenus, "N") + back(frmProscribed), "frmStyle"},
    {"Back on frmConfuse shows frmProscribed",
     opening(1, 1972) + answer(frmBotCorrect) + answer(frmLatin, "modern") + answer(frmStyle, "word") +
         answer(frmProscribed, "pass") + back(frmConfuse), "frmProscribed"},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Back, Where, testing::ValuesIn(kBackTargets), nameOf<Next>);

// clang-format off
const Next kVerdictReturns[] = {
    {"Back on a verdict from conservation shows conservation again",
     {answer(frmCultSplash), answer(frmCategory, {}, category(1)), answer(frmPubDate, {}, period(1952)),
      fail(frmConserve, "restart"), verdictBack(frmUnestablished)}, "frmConserve"},
    {"New name after a rejected epithet shows the category question",
     {answer(frmCultSplash), answer(frmCategory, {}, category(1)), answer(frmPubDate, {}, period(1952)),
      fail(frmConserve, "restart"), newName(frmUnestablished)}, "frmCategory"},
    {"New name after a statutory epithet shows the category question",
     {answer(frmCultSplash), answer(frmCategory, {}, category(2)), answer(frmPubDate, {}, period(1952)),
      fail(frmConserve, "restart", frmAccepted), newName(frmAccepted)}, "frmCategory"},
    {"Back on a verdict from the starting date shows it again",
     {answer(frmCultSplash), answer(frmCategory, {}, category(1)), answer(frmPubDate, {}, period(1952)),
      answer(frmConserve, "next"), fail(frmStartDate, "fail"), verdictBack(frmUnestablished)}, "frmStartDate"},
    {"New name after the starting date fails",
     {answer(frmCultSplash), answer(frmCategory, {}, category(1)), answer(frmPubDate, {}, period(1952)),
      answer(frmConserve, "next"), fail(frmStartDate, "fail"), newName(frmUnestablished)}, "frmCategory"},
    {"New name after grex parentage fails", opening(3, 1952) + fail(frmGrexParents, "fail") + newName(frmUnestablished),
     "frmCategory"},
    {"New name after the grex epithet fails",
     opening(3, 2010) + answer(frmGrexParents, "pass") + fail(frmGrexNotho, "fail") + newName(frmUnestablished),
     "frmCategory"},
    {"Back on a verdict inside the epithet branch shows the same window",
     opening(1, 1972) + answer(frmBotCorrect) + answer(frmLatin, "latin") + fail(frmBotName, "U") +
         verdictBack(frmUnestablished), "frmBotName"},
    {"New name after a failing epithet starts a new name",
     opening(1, 1972) + answer(frmBotCorrect) + answer(frmLatin, "latin") + fail(frmBotName, "U") +
         newName(frmUnestablished), "frmCategory"},
    {"New name after frmBotName1 fails starts a new name",
     opening(1, 1952) + answer(frmBotCorrect) + answer(frmLatin, "latin") + answer(frmBotName, "Y") +
         fail(frmBotName1, "N") + newName(frmUnestablished), "frmCategory"},
    {"New name after frmConfuse fails starts a new name",
     opening(1, 1972) + answer(frmBotCorrect) + answer(frmLatin, "modern") + answer(frmStyle, "word") +
         answer(frmProscribed, "pass") + fail(frmConfuse, "fail") + newName(frmUnestablished), "frmCategory"},
    {"New name after frmChimHomo fails starts a new name",
     opening(6, 1972) + chimaeraAsSuch().front() + answer(frmIntergen, "G") + answer(frmChimParents, "pass") +
         fail(frmChimHomo, "fail") + newName(frmUnestablished), "frmCategory"},
    {"New name after a failing chimaera window starts a new name",
     opening(6, 1972) + answer(frmChimSameGen, "no") + answer(frmIntergen, "G") + fail(frmChimParents, "fail") +
         newName(frmUnestablished), "frmCategory"},
    {"Back on a verdict inside the chimaera branch shows the same window",
     opening(6, 1972) + answer(frmChimSameGen, "no") + answer(frmIntergen, "G") + answer(frmChimParents, "pass") +
         fail(frmChimHomo, "fail") + verdictBack(frmUnestablished), "frmChimHomo"},
    {"New name after publication fails", opening(1, 1952) + latinPassed() + fail(frmPub, "fail") + newName(frmUnestablished),
     "frmCategory"},
    {"New name after the description fails",
     opening(1, 1972) + latinPassed() + answer(frmPub, "pass") + fail(frmDescription, "N") + newName(frmUnestablished),
     "frmCategory"},
    {"New name after homonymy fails",
     opening(1, 1952) + latinPassed() + answer(frmPub, "pass") + answer(frmNameAgreed, "pass") + fail(frmHomo, "Y") +
         newName(frmUnestablished), "frmCategory"},
    {"Back on a verdict from the earlier replacement shows it again",
     opening(1, 1952) + latinPassed() + answer(frmPub, "pass") + answer(frmNameAgreed, "pass") + answer(frmHomo, "N") +
         fail(frmPreviousCode, "Y") + verdictBack(frmUnestablished), "frmPreviousCode"},
    {"New name on the established verdict starts a new name",
     opening(1, 1952) + latinPassed() + answer(frmPub, "pass") + kAfterPublication +
         fail(frmPriority, "", frmEstablished) + newName(frmEstablished), "frmCategory"},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Verdicts, Where, testing::ValuesIn(kVerdictReturns), nameOf<Next>);

// clang-format off
const Next kBranchOutcomes[] = {
    {"a Latin epithet answered N passes to frmPub", opening(1, 1952) + latinPassed(), "frmPub"},
    {"frmBotName1 Yes passes to frmPub",
     opening(1, 1952) + answer(frmBotCorrect) + answer(frmLatin, "latin") + answer(frmBotName, "Y") + answer(frmBotName1, "Y"),
     "frmPub"},
    {"a code for a cultivar asks frmLongCode",
     opening(1, 1952) + answer(frmBotCorrect) + answer(frmLatin, "modern") + answer(frmStyle, "code"), "frmLongCode"},
    {"a code for a Group goes straight to frmProscribed",
     opening(2, 1952) + answer(frmBotCorrect) + answer(frmLatin, "modern") + answer(frmStyle, "code"), "frmProscribed"},
    {"a code for a Group then passes without frmConfuse",
     opening(2, 2009) + answer(frmBotCorrect) + answer(frmLatin, "modern") + answer(frmStyle, "code") +
         answer(frmProscribed, "pass"), "frmPub"},
    {"words in 1995 skip frmLongName", opening(1, 1995) + answer(frmBotCorrect) + answer(frmLatin, "modern") +
         answer(frmStyle, "word"), "frmProscribed"},
    {"words in 1995 ask frmConfuse", opening(1, 1995) + answer(frmBotCorrect) + answer(frmLatin, "modern") +
         answer(frmStyle, "word") + answer(frmProscribed, "pass"), "frmConfuse"},
    {"words in 1958 skip frmConfuse", opening(0, 1958) + answer(frmBotCorrect) + answer(frmLatin, "modern") +
         answer(frmStyle, "word") + answer(frmProscribed, "pass"), "frmPub"},
    {"words for a grex after 1995 ask frmLongName, then frmProscribed without frmOwnGenus",
     opening(3, 2003) + answer(frmGrexParents, "pass") + answer(frmBotCorrect) + answer(frmLatin, "modern") +
         answer(frmStyle, "word") + answer(frmLongName, "N"), "frmProscribed"},
    {"words for a Group never see frmConfuse",
     opening(2, 2003) + answer(frmBotCorrect) + answer(frmLatin, "modern") + answer(frmStyle, "word") +
         answer(frmLongName, "N") + answer(frmProscribed, "pass"), "frmPub"},
    {"a letter for a cultivar goes to frmProscribed", opening(1, 2003) + answer(frmBotCorrect) +
         answer(frmLatin, "modern") + answer(frmStyle, "let"), "frmProscribed"},
    {"a letter for a cultivar then passes without frmConfuse", opening(1, 2003) + answer(frmBotCorrect) +
         answer(frmLatin, "modern") + answer(frmStyle, "num") + answer(frmProscribed, "pass"), "frmPub"},
    {"a chimaera with parents in one genus goes to the epithet branch",
     opening(6, 1952) + answer(frmChimSameGen, "yes", category(0)), "frmBotCorrect"},
    {"a chimaera examined as an epithet through frmIntergen",
     opening(6, 1952) + answer(frmChimSameGen, "no") + answer(frmIntergen, "E", category(0)), "frmBotCorrect"},
    {"a chimaera examined as such goes to frmPub", opening(6, 1952) + chimaeraAsSuch(), "frmPub"},
    {"a chimaera examined as such skips agreement, homonymy and replacement",
     opening(6, 2010) + chimaeraAsSuch() + answer(frmPub, "pass"), "frmPriority"},
    {"a chimaera examined as an epithet sees frmDescription",
     opening(6, 1972) + answer(frmChimSameGen, "yes", category(0)) + latinPassed() + answer(frmPub, "pass"),
     "frmDescription"},
    {"a grex never sees frmDescription",
     opening(3, 2009) + answer(frmGrexParents, "pass") + latinPassed() + answer(frmPub, "pass"), "frmNameAgreed"},
    {"a grex in 2009 skips frmGrexNotho", opening(3, 2009) + answer(frmGrexParents, "pass"), "frmBotCorrect"},
    {"a cultivar of 1958 skips frmDescription", opening(1, 1958) + latinPassed() + answer(frmPub, "pass"),
     "frmNameAgreed"},
    {"an unknown Tag of frmConserve continues with the starting date",
     {answer(frmCultSplash), answer(frmCategory, {}, category(1)), answer(frmPubDate, {}, period(1952)),
      answer(frmConserve, "Restart")}, "frmStartDate"},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Branches, Where, testing::ValuesIn(kBranchOutcomes), nameOf<Next>);

// What New name resets and what it leaves alone. The new category question has no act, so category
// and period still show the old values instead of fresh answers.
TEST(Flow, NewNameClearsTheFlagsButKeepsCategoryPeriodAndArticle)
{
    // Yes on frmBotName1 sets blnRetainsBotName, and the failing frmPub then ends the name, so
    // that there is something to clear.
    Road r(opening(1, 1952) + answer(frmBotCorrect) + answer(frmLatin, "latin") +
           answer(frmBotName, "Y") + answer(frmBotName1, "Y") + fail(frmPub, "fail") +
           newName(frmUnestablished));
    EXPECT_EQ(r.last(), "frmCategory");
    EXPECT_EQ(r.state().blnRetainsBotName, kFalse);
    EXPECT_EQ(r.state().blnFailed, kFalse);
    EXPECT_EQ(r.state().intCategory, 1);
    EXPECT_EQ(r.state().intPubYear, 1952);
    // The article of the last question asked, frmPub, is still stored although frmCategory is
    // already up.
    EXPECT_EQ(r.state().strArticle, "25.1-25.3, 26.1");
}

// The two runs share the road up to publication and part there: one goes on to priority with the
// flag kept, the other steps back and loses it.
TEST(Flow, RetainedBotanicalNameSurvivesToPriorityAndIsClearedByBackOnPub)
{
    // Ends just before frmPub with the botanical name retained. Adding to it makes a new road, so
    // both runs below start from the same nine acts.
    const auto toPub = opening(1, 1952) + answer(frmBotCorrect) + answer(frmLatin, "latin") +
                       answer(frmBotName, "Y") + answer(frmBotName1, "Y");
    Road kept(toPub + answer(frmPub, "pass") + kAfterPublication);
    EXPECT_EQ(kept.last(), "frmPriority");
    EXPECT_EQ(kept.state().blnRetainsBotName, kTrue);

    // Back on frmPub runs the epithet branch again from its first window, and the flag must be
    // gone by then, as the answers that set it are being asked anew.
    Road cleared(toPub + back(frmPub));
    EXPECT_EQ(cleared.last(), "frmBotCorrect");
    EXPECT_EQ(cleared.state().blnRetainsBotName, kFalse);
}

// Looks at the flag from both sides: what CheckEpithet hands over, and what is left after Main has
// acted on it.
TEST(Flow, FailingBranchAnswerSetsFailedUntilTheNextName)
{
    // The road for Main, which needs the opening windows as well; the branch on its own starts at
    // frmBotCorrect.
    const auto toStyle = opening(1, 2009) + answer(frmBotCorrect) + answer(frmLatin, "modern");
    // The branch returns with the flag set, for Main to read.
    Road branch({answer(frmBotCorrect), answer(frmLatin, "modern"), fail(frmStyle, "fail"),
                 newName(frmUnestablished)},
                flow::CheckEpithet);
    // True only if CheckEpithet came back by itself after New name on the verdict. Had it asked
    // for another window, the run would have ended with Ended.
    EXPECT_TRUE(branch.returned);
    EXPECT_EQ(branch.unused, 0u);
    EXPECT_EQ(branch.state().blnFailed, kTrue);
    // Main takes it as the end of the check and starts a new name, which clears it.
    Road r(toStyle + fail(frmStyle, "fail") + newName(frmUnestablished));
    // This is the article as the last window came up, so it is the one stored for frmStyle,
    // carried over to the new category question.
    EXPECT_EQ(r.articles().back(), "21.15");
    EXPECT_EQ(r.last(), "frmCategory");
    EXPECT_EQ(r.state().blnFailed, kFalse);
    EXPECT_EQ(r.unused, 0u);
}

// Each branch procedure on its own, from a flag left clear (or set, by a stale name): what it
// leaves in blnFailed and whether it returns to Main.
struct BranchEnd {
    const char* what;
    // The branch to run in place of Main, either flow::CheckEpithet or flow::CheckChimaera.
    void (*procedure)(Program&);
    // Begins at the branch's own first window, without the opening acts that Main would need.
    std::vector<Act> acts;
    // Clear in all rows but one. That row starts with a flag left set and passes every question,
    // and the flag is still set afterwards: the epithet branch sets it on a failure but does not
    // clear it on success.
    std::int16_t failedBefore;
    std::int16_t failedAfter;
};

void PrintTo(const BranchEnd& c, std::ostream* os) { *os << c.what; }

class Branch : public testing::TestWithParam<BranchEnd> {};

// Runs one branch to its return. A row whose last question fails needs newName on the verdict
// behind it, as Back would ask the question again and the branch would not return.
TEST_P(Branch, ReturnsWithTheFailedFlag)
{
    const BranchEnd& c = GetParam();
    FlowState start;
    // A cultivar of 2010 is asked every question on words, frmLongName, frmOwnGenus and frmConfuse
    // among them, so one starting state serves all the epithet rows. The chimaera rows start from
    // it too.
    start.intCategory = 1;
    start.intPubYear = 2010;
    start.blnFailed = c.failedBefore;
    Road r(c.acts, c.procedure, start);
    // Also false when the branch showed another window than the act was made for, since pump stops
    // the run in that case as well.
    EXPECT_TRUE(r.returned) << "the procedure asked for more than the road";
    EXPECT_EQ(r.unused, 0u);
    EXPECT_EQ(r.state().blnFailed, c.failedAfter);
}

// The two acts that lead to frmStyle from inside the branch; a road for Main has to put opening()
// in front.
const std::vector<Act> kEpithetToStyle = {answer(frmBotCorrect), answer(frmLatin, "modern")};
// Leads to frmChimParents, with the chimaera examined as such. It too starts inside its branch.
const std::vector<Act> kChimaeraToParents = {answer(frmChimSameGen, "no"),
                                             answer(frmIntergen, "G")};
// Must stay below kEpithetToStyle, from which it is built: objects of one file are initialised in
// the order of their definitions. It holds for a cultivar after 1995, as frmLongName and
// frmOwnGenus have to be asked.
const std::vector<Act> kWordsToProscribed = kEpithetToStyle + answer(frmStyle, "word") +
                                            answer(frmLongName, "N") + answer(frmOwnGenus, "N");

// clang-format off
const BranchEnd kBranchEnds[] = {
    {"epithet: Latin and no botanical name", flow::CheckEpithet,
     {answer(frmBotCorrect), answer(frmLatin, "latin"), answer(frmBotName, "N")}, kFalse, kFalse},
    {"epithet: a botanical name not established", flow::CheckEpithet,
     {answer(frmBotCorrect), answer(frmLatin, "latin"), fail(frmBotName, "U"), newName(frmUnestablished)}, kFalse, kTrue},
    {"epithet: a botanical name not retained", flow::CheckEpithet,
     {answer(frmBotCorrect), answer(frmLatin, "latin"), answer(frmBotName, "Y"), fail(frmBotName1, "N"),
      newName(frmUnestablished)}, kFalse, kTrue},
    {"epithet: the style", flow::CheckEpithet,
     kEpithetToStyle + fail(frmStyle, "fail") + newName(frmUnestablished), kFalse, kTrue},
    {"epithet: a long code", flow::CheckEpithet,
     kEpithetToStyle + answer(frmStyle, "code") + fail(frmLongCode, "Y") + newName(frmUnestablished), kFalse, kTrue},
    {"epithet: a long name", flow::CheckEpithet,
     kEpithetToStyle + answer(frmStyle, "word") + fail(frmLongName, "Y") + newName(frmUnestablished), kFalse, kTrue},
    {"epithet: its own genus", flow::CheckEpithet,
     kEpithetToStyle + answer(frmStyle, "word") + answer(frmLongName, "N") + fail(frmOwnGenus, "Y") +
         newName(frmUnestablished), kFalse, kTrue},
    {"epithet: proscribed", flow::CheckEpithet,
     kWordsToProscribed + fail(frmProscribed, "fail") + newName(frmUnestablished), kFalse, kTrue},
    {"epithet: confusing", flow::CheckEpithet,
     kWordsToProscribed + answer(frmProscribed, "pass") + fail(frmConfuse, "fail") + newName(frmUnestablished),
     kFalse, kTrue},
    {"epithet: passed", flow::CheckEpithet,
     kWordsToProscribed + answer(frmProscribed, "pass") + answer(frmConfuse, "pass"), kFalse, kFalse},
    {"epithet: passed leaves a stale flag to Main", flow::CheckEpithet,
     kWordsToProscribed + answer(frmProscribed, "pass") + answer(frmConfuse, "pass"), kTrue, kTrue},
    {"chimaera: the parents", flow::CheckChimaera,
     kChimaeraToParents + fail(frmChimParents, "fail") + newName(frmUnestablished), kFalse, kTrue},
    {"chimaera: a homonym", flow::CheckChimaera,
     kChimaeraToParents + answer(frmChimParents, "pass") + fail(frmChimHomo, "fail") + newName(frmUnestablished),
     kFalse, kTrue},
    {"chimaera: passed", flow::CheckChimaera,
     kChimaeraToParents + answer(frmChimParents, "pass") + answer(frmChimHomo, "pass"), kFalse, kFalse},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Procedures, Branch, testing::ValuesIn(kBranchEnds), nameOf<BranchEnd>);

// Back on the verdict of every question that can open one shows that question again, and its
// next answer goes on from there.
struct Again {
    const char* what;
    std::vector<Act> road;  // up to the question
    // The question under test. The road before it must not contain it, because the test counts how
    // often it is shown.
    win::Id window;
    // The Tag with which the question opens its verdict. It differs from window to window, and for
    // frmPriority it is empty.
    const char* failTag;
    // The verdict that opens. It is frmUnestablished or frmAccepted here; Back on frmEstablished
    // goes to an earlier question instead, so it has no row in this table.
    win::Id verdict;
};

void PrintTo(const Again& c, std::ostream* os) { *os << c.what; }

class ShownAgain : public testing::TestWithParam<Again> {};

// Plays the question three acts long: it fails, Back is pressed on the verdict, and Back is
// pressed on the question itself. The last act proves that the question took an answer the second
// time and did not merely appear.
TEST_P(ShownAgain, AfterBackOnItsVerdict)
{
    const Again& c = GetParam();
    const std::string window(allWindows()[static_cast<std::size_t>(c.window)]->name);
    // The final back() makes the flow move on, so exactly one more window is shown before the acts
    // run out.
    Road r(c.road + fail(c.window, c.failTag, c.verdict) + verdictBack(c.verdict) + back(c.window));
    EXPECT_EQ(r.unused, 0u) << "the flow left the road";
    const auto& shown = r.shown();
    // Guards the two lookups from the end of the list below, which would wrap around on a shorter
    // one.
    ASSERT_GE(shown.size(), 3u);
    // Counted from the end: the last entry is wherever Back led, the one before it the question
    // shown again, and the third from the end the verdict.
    EXPECT_EQ(shown[shown.size() - 3], allWindows()[static_cast<std::size_t>(c.verdict)]->name);
    EXPECT_EQ(shown[shown.size() - 2], window) << "shown again after Back on the verdict";
    // Once before the verdict and once after it. A third time would mean that the final Back had
    // not left the question.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), window), 2);
}

// Stops before frmConserve, which opening() would already have answered, so that conservation and
// the starting date can be tested themselves.
const std::vector<Act> kToConservation = {answer(frmCultSplash),
                                          answer(frmCategory, {}, category(1)),
                                          answer(frmPubDate, {}, period(2010))};
// From here on the roads are complete ones for Main: an opening followed by the acts inside a
// branch.
const std::vector<Act> kChimaeraToParentsRoad = opening(6, 2010) + kChimaeraToParents;
// Up to frmBotName, the question that follows a Latin epithet.
const std::vector<Act> kLatinRoad =
    opening(1, 2010) + answer(frmBotCorrect) + answer(frmLatin, "latin");
const std::vector<Act> kStyleRoad = opening(1, 2010) + kEpithetToStyle;
// Up to frmPub through all the questions on words. The year 2010 is late enough for those in
// kWordEpithetLate and for frmDescription after publication, which a cultivar of 1958 is not
// asked.
const std::vector<Act> kPubRoad = opening(1, 2010) + kWordEpithetLate;

// clang-format off
const Again kAgain[] = {
    {"conservation", kToConservation, frmConserve, "restart", frmUnestablished},
    {"starting date", kToConservation + answer(frmConserve, "next"), frmStartDate, "fail", frmUnestablished},
    {"grex parentage", opening(3, 2010), frmGrexParents, "fail", frmUnestablished},
    {"grex epithet", opening(3, 2010) + answer(frmGrexParents, "pass"), frmGrexNotho, "fail", frmUnestablished},
    {"chimaera parents", kChimaeraToParentsRoad, frmChimParents, "fail", frmUnestablished},
    {"chimaera homonym", kChimaeraToParentsRoad + answer(frmChimParents, "pass"), frmChimHomo, "fail", frmUnestablished},
    {"botanical name", kLatinRoad, frmBotName, "U", frmUnestablished},
    {"botanical name retained", kLatinRoad + answer(frmBotName, "Y"), frmBotName1, "N", frmUnestablished},
    {"style", kStyleRoad, frmStyle, "fail", frmUnestablished},
    {"long code", kStyleRoad + answer(frmStyle, "code"), frmLongCode, "Y", frmUnestablished},
    {"long name", kStyleRoad + answer(frmStyle, "word"), frmLongName, "Y", frmUnestablished},
    {"own genus", kStyleRoad + answer(frmStyle, "word") + answer(frmLongName, "N"), frmOwnGenus, "Y", frmUnestablished},
    {"proscribed", kStyleRoad + answer(frmStyle, "word") + answer(frmLongName, "N") + answer(frmOwnGenus, "N"),
     frmProscribed, "fail", frmUnestablished},
    {"confusing", kStyleRoad + answer(frmStyle, "word") + answer(frmLongName, "N") + answer(frmOwnGenus, "N") +
         answer(frmProscribed, "pass"), frmConfuse, "fail", frmUnestablished},
    {"publication", kPubRoad, frmPub, "fail", frmUnestablished},
    {"description", kPubRoad + answer(frmPub, "pass"), frmDescription, "N", frmUnestablished},
    {"agreement", kPubRoad + answer(frmPub, "pass") + answer(frmDescription, "Y"), frmNameAgreed, "fail",
     frmUnestablished},
    {"homonymy", kPubRoad + answer(frmPub, "pass") + answer(frmDescription, "Y") + answer(frmNameAgreed, "pass"),
     frmHomo, "Y", frmUnestablished},
    {"earlier replacement", kPubRoad + answer(frmPub, "pass") + answer(frmDescription, "Y") +
         answer(frmNameAgreed, "pass") + answer(frmHomo, "N"), frmPreviousCode, "Y", frmUnestablished},
    {"priority accepted", kPubRoad + answer(frmPub, "pass") + answer(frmDescription, "Y") + kAfterPublication,
     frmPriority, "", frmAccepted},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Verdicts, ShownAgain, testing::ValuesIn(kAgain), nameOf<Again>);

// A chimaera whose parents share a genus is examined as an epithet under code 0. Back on the first
// epithet window has to undo that, or the name would no longer count as a chimaera when its branch
// is run again.
TEST(Flow, BackOutOfTheEpithetBranchWithCodeZeroRestoresSix)
{
    // The yes writes 0 over the 6 that the opening had stored, and nothing in the acts after it
    // writes the category, so a 6 at the end comes from the flow.
    Road r(opening(6, 1972) + answer(frmChimSameGen, "yes", category(0)) + back(frmBotCorrect));
    EXPECT_EQ(r.state().intCategory, 6);
}

}  // namespace
}  // namespace nw
