/*
 * Finds the roads by playing the program from its start again for each list of answers, since a
 * play cannot be resumed or rewound. One function plays a list and reports the window that waits
 * when the list runs out. The explorer works out which answers that window takes, plays each one
 * appended to the list, and goes on depth first until a verdict. Events that cannot be carried
 * out, loops and overlong roads are collected as faults and do not stop the search. Answers with
 * check boxes carry provisional labels until the search is over, when their final names are put
 * in.
 */
#include "tools/roads/Roads.h"

#include "flow/Program.h"
#include "flow/mdlMain.h"
#include "screens/Windows.h"
#include "tools/ScriptedRun.h"
#include "tools/roads/Describe.h"
#include "tools/roads/Words.h"
#include "ui/scripted/ScriptedBackend.h"

#include <algorithm>
#include <deque>
#include <map>
#include <sstream>

namespace nw::roads {

// These windows end a road: the explorer tests for them before anything else and asks them for no
// answers.
bool isVerdict(int window)
{
    return window == win::frmAccepted || window == win::frmEstablished ||
           window == win::frmUnestablished;
}

// The registry lists the question windows after the opening, verdict and reference windows.
bool isQuestion(int window) { return window >= win::frmCategory && window < win::Count; }

namespace {

// What one start of the program with a list of answers came to.
struct Play {
    // One entry for each answer played, in order; the window in `stop` is not among them, as it
    // has not been answered yet.
    std::vector<Visit> visits;
    // The window that waited when the answers ran out, and its controls then.
    int stop = -1;
    // Held in the order of the window definition's controls, so one index serves both. They are
    // copies, because the program that owned the windows is gone once the play returns.
    std::vector<ui::ControlState> controls;
    // The window of the last answer was still up: the answer opened a window over it.
    bool answerStayed = false;
    // What the last answer did: its events, the flow state, its window's Tag and the window
    // that waited next.
    std::string outcome;
};

// Writes a window's whole state as text, so that two plays can be compared as strings. A ticked,
// enabled, visible box might read "1 e v Yes". Hidden controls are written too, so a difference in
// one of them keeps two outcomes apart.
std::string lookOf(const ui::Window& w)
{
    std::string out = std::string(w.def().name) + "\n";
    for (std::size_t i = 0; i < w.controlCount(); ++i) {
        const ui::ControlState& s = w.state(ui::Ctl{static_cast<int>(i)});
        out += std::to_string(s.value) + (s.enabled ? " e" : " -") + (s.visible ? " v " : " - ") +
               s.text + "\n";
    }
    return out;
}

// The question of a window as it stands: the captions of its question controls that show, one
// after the other, each run of spaces read as one.
std::string questionOf(const ui::Window& w)
{
    std::string out;
    // The list of names sets the order of the text, not the order of the controls on the window.
    for (std::string_view name : questionControls(w.id()))
        for (std::size_t i = 0; i < w.controlCount(); ++i) {
            const ui::ControlState& s = w.state(ui::Ctl{static_cast<int>(i)});
            if (w.def().controls[i].name != name || !s.visible)
                continue;
            for (char c : s.text) {
                // In a caption the ampersand marks the access key and is not part of the words:
                // "&Next" reads "Next".
                if (c == '&')
                    continue;
                if (c == ' ' && (out.empty() || out.back() == ' '))
                    continue;
                out += c;
            }
            out += ' ';
        }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

// The option buttons and check boxes of the window that show greyed.
std::vector<std::pair<std::string, bool>> greyedOf(const ui::Window& w)
{
    // Each entry pairs the control's name with whether it is set, as a greyed box may be fixed
    // either ticked or unticked.
    std::vector<std::pair<std::string, bool>> out;
    for (std::size_t i = 0; i < w.controlCount(); ++i) {
        const ui::ControlDef& d = w.def().controls[i];
        const ui::ControlState& s = w.state(ui::Ctl{static_cast<int>(i)});
        if ((d.kind == ui::ControlKind::Option || d.kind == ui::ControlKind::Check) && s.visible &&
            !s.enabled)
            out.emplace_back(std::string(d.name), s.value != 0);
    }
    return out;
}

// A trial only tells whether a button answers; what it shows is not part of any road.
Play play(const std::vector<Answer>& answers, Enumeration& e, bool trial = false)
{
    // Trials count here too, so the figure is the number of times the program was started.
    ++e.plays;
    Play r;
    std::ostringstream out;
    // An answer can be several event lines. They wait here and go out one at a time, and the
    // active window is looked at again when the last has been taken.
    std::deque<std::string> pending;
    std::size_t next = 0;
    std::streamoff mark = 0;
    bool opened = false;
    ui::ScreenHost* host = nullptr;
    const FlowState* state = nullptr;
    // The first argument is called whenever the program wants its next event. It reads `host` and
    // `state`, which are still null here, so both must be set before run().
    HeadlessProgram headless(
        [&]() -> std::optional<std::string> {
            if (pending.empty()) {
                ui::Window& w = *host->active();
                // The opening window is clicked through once, before the first answer, and leaves
                // no visit. If it came up again it would be treated like any other waiting window.
                if (w.id() == win::frmCultSplash && !opened) {
                    opened = true;
                    return "click cmdNext";
                }
                if (next == answers.size()) {
                    r.stop = w.id();
                    for (std::size_t i = 0; i < w.controlCount(); ++i)
                        r.controls.push_back(w.state(ui::Ctl{static_cast<int>(i)}));
                    // With an empty list there is no last answer to judge, so `outcome` stays
                    // empty and `answerStayed` false.
                    if (!r.visits.empty()) {
                        const int last = r.visits.back().window;
                        r.answerStayed = host->existing(last)->visible();
                        // Cutting at `mark` leaves out what earlier answers wrote, so outcomes
                        // compare the effect of the last answer alone.
                        r.outcome = out.str().substr(static_cast<std::size_t>(mark)) +
                                    stateLine(*state) + "\n" + host->tag(last) + "\n" + lookOf(w);
                    }
                    return std::nullopt;
                }
                // Recorded before the answer's events go out, so category, year, question and
                // greyed controls are those the user sees when answering.
                r.visits.push_back({w.id(), state->intCategory, state->intPubYear,
                                    answers[next].label, answers[next].parts, questionOf(w),
                                    greyedOf(w)});
                mark = out.tellp();
                pending.assign(answers[next].lines.begin(), answers[next].lines.end());
                ++next;
            }
            std::string line = pending.front();
            pending.pop_front();
            return line;
        },
        out);
    host = &headless.host;
    state = &headless.program.state;
    // Looks after each event and not just at the end, so an article that a later event overwrites
    // is still collected.
    headless.backend.afterEach = [&] {
        if (!trial && !state->strArticle.empty())
            e.stored.insert(state->strArticle);
    };
    if (headless.run() != RunEnd::Finished)
        e.faults.push_back("the events could not be written");
    if (trial)
        return r;
    // Reads the transcript back. A line "show X" marks window X as shown, the name starting after
    // the five characters of "show ". A refused event or a bare "end" means that the list did not
    // fit the windows it met.
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("show "))
            for (int i = 0; i < win::Count; ++i)
                if (allWindows()[static_cast<std::size_t>(i)]->name == line.substr(5))
                    e.shown.insert(i);
        if (line.starts_with("refused:") || line == "end")
            e.faults.push_back("an answer was not taken: " + line);
    }
    return r;
}

// The pointers lead into the definition and the state list given to controlsOf, so both must
// outlive the result.
struct Control {
    ui::Ctl ctl;
    const ui::ControlDef* def;
    const ui::ControlState* state;
    int top, left;  // from the top left of the window, through its frame
};

// The window's controls of one kind that the user can see, top to bottom.
std::vector<Control> controlsOf(const ui::WindowDef& def, const std::vector<ui::ControlState>& s,
                                ui::ControlKind kind)
{
    std::vector<Control> out;
    for (std::size_t i = 0; i < def.controls.size(); ++i) {
        const ui::ControlDef& c = def.controls[i];
        if (c.kind != kind || !s[i].visible)
            continue;
        // A control in a frame is placed relative to that frame: an option at top 20 in a frame at
        // top 100 counts as 120. Without this, controls in different frames would sort wrongly.
        int top = c.top, left = c.left;
        for (const ui::ControlDef& f : def.controls)
            if (!c.container.empty() && f.name == c.container) {
                top += f.top;
                left += f.left;
            }
        out.push_back({ui::Ctl{static_cast<int>(i)}, &c, &s[i], top, left});
    }
    // In reading order: top to bottom, then left to right.
    std::stable_sort(out.begin(), out.end(), [](const Control& a, const Control& b) {
        return a.top != b.top ? a.top < b.top : a.left < b.left;
    });
    return out;
}

// The article a verdict at the end of a play shows; empty for none.
std::string articleOf(const Play& p)
{
    // Takes the text of the first text box in the definition. `p.stop` must be a window's number,
    // as it indexes the table.
    const ui::WindowDef& def = *allWindows()[static_cast<std::size_t>(p.stop)];
    for (std::size_t i = 0; i < def.controls.size(); ++i)
        if (def.controls[i].kind == ui::ControlKind::TextBox)
            return p.controls[i].text;
    return {};
}

// Searches with one shared list of answers that is extended before a step and cut back after it.
// The tick maps fill during the search and are read when it is over.
class Explorer {
public:
    explicit Explorer(Enumeration& e) : e_(e) {}

    void run()
    {
        std::vector<Answer> none;
        explore(none, play(none, e_));
        nameTicks();
    }

private:
    std::string words(int window, const ui::ControlDef& c)
    {
        // A missing short form is reported, but the control's name stands in so that the search
        // goes on.
        if (auto w = answerWords(window, c.name, c.caption))
            return *w;
        e_.faults.push_back("no short form for " + std::string(c.name) + " on " +
                            std::string(allWindows()[static_cast<std::size_t>(window)]->name));
        return std::string(c.name);
    }

    void explore(std::vector<Answer>& road, const Play& at)
    {
        if (isVerdict(at.stop)) {
            e_.roads.push_back({at.visits, at.stop, articleOf(at)});
            return;
        }
        const std::string name(allWindows()[static_cast<std::size_t>(at.stop)]->name);
        if (!isQuestion(at.stop)) {
            e_.faults.push_back("a road stops on " + name + ", which is no question or verdict");
            return;
        }
        // The visits hold the windows already answered, so finding the waiting one among them
        // means a loop, which would otherwise be followed again and again.
        for (const Visit& v : at.visits)
            if (v.window == at.stop) {
                e_.faults.push_back("a road comes back to " + name);
                return;
            }
        // The two added are the window waiting now and at least one after it. With a bound of 10,
        // a road of 8 answers may go on (8 + 2 = 10), while one of 9 is stopped.
        if (road.size() + 2 > e_.bound) {
            e_.faults.push_back("a road is longer than " + std::to_string(e_.bound) + " windows");
            return;
        }
        // `road` must be the same after each turn as before it, since the next answer is appended
        // to the same beginning.
        for (Answer& a : answersAt(road, at)) {
            road.push_back(a);
            explore(road, play(road, e_));
            road.pop_back();
        }
    }

    // Every answer the window waiting at the end of `road` takes: each option, each button
    // but Back and the help buttons, and each set of tick combinations that does the same.
    std::vector<Answer> answersAt(std::vector<Answer>& road, const Play& at)
    {
        const ui::WindowDef& def = *allWindows()[static_cast<std::size_t>(at.stop)];
        const auto options = controlsOf(def, at.controls, ui::ControlKind::Option);
        const auto boxes = controlsOf(def, at.controls, ui::ControlKind::Check);
        std::vector<Control> buttons;
        for (const Control& b : controlsOf(def, at.controls, ui::ControlKind::Button))
            if (b.state->enabled && b.def->name != "cmdBack")
                buttons.push_back(b);

        // The choices of option buttons, one per group of options.
        std::vector<Answer> choices = {{}};
        // Options are grouped by their frame, and those outside a frame share the empty name. A
        // group whose options are all greyed gets no entry, so it cannot reduce the choices to
        // none.
        std::map<std::string_view, std::vector<Control>> groups;
        for (const Control& o : options)
            if (o.state->enabled)
                groups[o.def->container].push_back(o);
        // Multiplies the choices so far by the options of each group: groups of 2 and 3 give 6.
        // The single empty choice at the start stays when there are no options, so later loops
        // still run once.
        for (const auto& [frame, group] : groups) {
            std::vector<Answer> more;
            for (const Answer& c : choices)
                for (const Control& o : group) {
                    Answer a = c;
                    a.lines.push_back("select " + std::string(o.def->name));
                    a.label += (a.label.empty() ? "" : ", ") + words(at.stop, *o.def);
                    more.push_back(std::move(a));
                }
            choices = std::move(more);
        }

        // Every combination of ticks the user can make, all ticked first.
        std::vector<Control> free;
        for (const Control& b : boxes)
            if (b.state->enabled)
                free.push_back(b);
        std::vector<Ticks> combos;
        std::vector<std::vector<std::string>> tickLines;
        // Each bit of `m` is one free box, the first box being the highest bit. Two boxes give 3
        // (both), 2 (first), 1 (second), 0 (neither). With no free box there is one combination,
        // without lines.
        for (int m = (1 << free.size()) - 1; m >= 0; --m) {
            Ticks t;
            std::vector<std::string> lines;
            std::size_t f = 0;
            for (const Control& b : boxes) {
                // A greyed box keeps its value in the combination but gets no event, as the user
                // cannot change it. Each combination thus has one entry per visible box, matching
                // `boxWords`.
                bool ticked = b.state->value == ui::kTicked;
                if (b.state->enabled) {
                    ticked = (m >> (free.size() - 1 - f)) & 1;
                    lines.push_back((ticked ? "tick " : "untick ") + std::string(b.def->name));
                    ++f;
                }
                t.push_back(ticked);
            }
            combos.push_back(std::move(t));
            tickLines.push_back(std::move(lines));
        }
        std::vector<std::string> boxWords;
        for (const Control& b : boxes)
            boxWords.push_back(words(at.stop, *b.def));

        // A button is an answer when its window goes down.
        std::vector<Control> answering;
        // Tries each button once with the first choice and all free boxes ticked. One that leaves
        // its window up, such as help opened over it, is dropped before the full set of
        // combinations is played.
        for (const Control& b : buttons) {
            road.push_back({choices.front().lines, {}, {}});
            road.back().lines.insert(road.back().lines.end(), tickLines.front().begin(),
                                     tickLines.front().end());
            road.back().lines.push_back("click " + std::string(b.def->name));
            const bool stays = play(road, e_, true).answerStayed;
            road.pop_back();
            if (!stays)
                answering.push_back(b);
        }

        std::vector<Answer> out;
        // Plays every choice with every combination: 2 choices and 4 combinations take 8 plays for
        // each button.
        for (const Control& b : answering) {
            // Choices and combinations of ticks that do the same are one answer.
            struct Same {
                std::string outcome, leads;
                std::vector<std::size_t> choices, combos;
            };
            std::vector<Same> same;
            for (std::size_t ci = 0; ci < choices.size(); ++ci)
                for (std::size_t k = 0; k < combos.size(); ++k) {
                    road.push_back({choices[ci].lines, {}, {}});
                    road.back().lines.insert(road.back().lines.end(), tickLines[k].begin(),
                                             tickLines[k].end());
                    road.back().lines.push_back("click " + std::string(b.def->name));
                    const Play p = play(road, e_);
                    road.pop_back();
                    auto it = std::find_if(same.begin(), same.end(),
                                           [&](const Same& x) { return x.outcome == p.outcome; });
                    if (it == same.end()) {
                        // `leads` is coarser than the outcome: just the next window and the text
                        // it shows. It goes into the provisional label, where answers from
                        // different roads can meet.
                        same.push_back(
                            {p.outcome, std::to_string(p.stop) + " " + articleOf(p), {}, {}});
                        it = same.end() - 1;
                    }
                    if (std::find(it->choices.begin(), it->choices.end(), ci) == it->choices.end())
                        it->choices.push_back(ci);
                    if (std::find(it->combos.begin(), it->combos.end(), k) == it->combos.end())
                        it->combos.push_back(k);
                }
            for (const Same& g : same) {
                std::vector<std::string> chosen;
                for (std::size_t ci : g.choices)
                    if (!choices[ci].label.empty())
                        chosen.push_back(choices[ci].label);
                std::string button;
                // The button is named where it tells answers apart or is all there is to answer.
                // With one button and some options, the option's words are enough.
                if (answering.size() > 1 || (options.empty() && boxes.empty()))
                    button = words(at.stop, *b.def);
                const auto withButton = [&](std::string l) {
                    return button.empty() ? l : l.empty() ? button : l + ", " + button;
                };
                // The first choice of the group stands for the rest in the events, as they all had
                // the same outcome; the label lists them all, and `parts` has each by itself.
                Answer a{choices[g.choices.front()].lines, withButton(wordList(chosen)), {}};
                if (chosen.size() > 1)
                    for (const std::string& c : chosen)
                        a.parts.push_back(withButton(c));
                const std::string label = a.label;
                a.lines.insert(a.lines.end(), tickLines[g.combos.front()].begin(),
                               tickLines[g.combos.front()].end());
                // The click comes last because it sends the window off with the options and ticks
                // set before it.
                a.lines.push_back("click " + std::string(b.def->name));
                if (!boxes.empty()) {
                    // Named once every road is known: the same ticks may be read
                    // differently where a box is fixed for some names.
                    const std::pair<int, std::string> kind{at.stop, label};
                    // The \x01 marks keep this apart from ordinary labels. Window, rest of the
                    // answer and destination make up the key, so the same answer met on another
                    // road adds its combinations to the same class.
                    a.label = "\x01" + std::to_string(at.stop) + " " + label + "\x01" + g.leads;
                    TickClass& t = classes_[a.label];
                    t.kind = kind;
                    for (std::size_t k : g.combos)
                        t.combos.insert(combos[k]);
                    // Gathers what could be ticked here on any road, including combinations that
                    // lead elsewhere; naming a class needs this set to compare it with.
                    possible_[kind].insert(combos.begin(), combos.end());
                    boxWords_[kind] = boxWords;
                }
                out.push_back(std::move(a));
            }
        }
        // Several roads can reach this window, so labels are added if new and keep the order in
        // which they were found.
        auto& known = e_.answers[at.stop];
        for (const Answer& a : out)
            if (std::find(known.begin(), known.end(), a.label) == known.end())
                known.push_back(a.label);
        return out;
    }

    // The answers on windows of check boxes, named by every combination of ticks that leads
    // the same way on some road.
    void nameTicks()
    {
        // Must run after the whole search: until then a class may still gain combinations, and its
        // name would change.
        std::map<std::string, std::string> names;
        for (const auto& [provisional, t] : classes_) {
            const auto& p = possible_[t.kind];
            const std::string ticks = ticksLabel({t.combos.begin(), t.combos.end()},
                                                 {p.begin(), p.end()}, boxWords_[t.kind]);
            names[provisional] = t.kind.second.empty() ? ticks : ticks + ", " + t.kind.second;
        }
        // The visits got the provisional label when the road was played, so the final name is put
        // in here.
        for (Road& r : e_.roads)
            for (Visit& v : r.visits)
                if (names.contains(v.answer))
                    v.answer = names[v.answer];
        for (auto& [window, labels] : e_.answers) {
            std::vector<std::string> named;
            for (const std::string& l : labels) {
                const std::string n = names.contains(l) ? names[l] : l;
                // Two provisional labels can end up with the same name, so duplicates are dropped
                // a second time.
                if (std::find(named.begin(), named.end(), n) == named.end())
                    named.push_back(n);
            }
            labels = std::move(named);
        }
    }

    struct TickClass {
        std::pair<int, std::string> kind;  // the window, and the rest of the answer
        std::set<Ticks> combos;
    };

    // Held by reference and filled as the search goes, so it must outlive the explorer.
    Enumeration& e_;
    // Keyed by provisional label; the two maps below are keyed by window and rest of the answer,
    // which several classes may share.
    std::map<std::string, TickClass> classes_;
    std::map<std::pair<int, std::string>, std::set<Ticks>> possible_;
    std::map<std::pair<int, std::string>, std::vector<std::string>> boxWords_;
};

}  // namespace

Enumeration enumerate()
{
    Enumeration e;
    // No road may visit a question twice, so the number of questions plus one verdict is the
    // longest a road can be. It must be counted before the search, which checks against it.
    for (int w = 0; w < win::Count; ++w)
        if (isQuestion(w))
            ++e.bound;
    ++e.bound;  // the verdict
    Explorer(e).run();
    return e;
}

}  // namespace nw::roads
