#include "tools/roads/Map.h"

#include "screens/Windows.h"
#include "tools/roads/Atlas.h"
#include "tools/roads/Describe.h"
#include "tools/roads/Words.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>

namespace nw::roads {

namespace {

// A window's colour, lightened for paper so that black text stands out on it.
std::string paperColour(ui::Rgb rgb)
{
    char buf[8];
    const auto light = [&](int shift) { return 0xFF - (0xFF - ((rgb >> shift) & 0xFF)) * 3 / 10; };
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", light(16), light(8), light(0));
    return buf;
}

// The colour of the verdict's band.
std::string verdictColour(int window)
{
    const ui::WindowDef& def = *allWindows()[static_cast<std::size_t>(window)];
    ui::Rgb rgb = def.backColor;
    for (const ui::ControlDef& c : def.controls)
        if (c.kind == ui::ControlKind::Shape && c.backColor) {
            rgb = *c.backColor;
            break;
        }
    return paperColour(rgb);
}

std::string questionColour() { return paperColour(allWindows()[win::frmCategory]->backColor); }

// How conditions read on the map.
Readers mapReaders(const Atlas& atlas)
{
    return {
        [&atlas] {
            return Dimension{[&atlas](const std::vector<int>& v) {
                std::vector<std::string> w;
                for (int c : v)
                    w.push_back(atlas.categoryNames.at(c));
                return wordList(w);
            }};
        },
        [&atlas] { return atlas.periodDim(); },
        [&atlas](int window) {
            return Dimension{[&atlas, window](const std::vector<int>& v) {
                std::vector<std::string> w;
                for (int a : v)
                    w.push_back(a < 0 ? "not asked " + question(window)
                                      : atlas.e.answers.at(window)[static_cast<std::size_t>(a)]);
                return wordList(w);
            }};
        },
    };
}

// Breaks a text at spaces into lines of about `width` characters.
std::string wrap(const std::string& text, std::size_t width, const std::string& newline)
{
    std::string out, line;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t sp = text.find(' ', pos);
        if (sp == std::string::npos)
            sp = text.size();
        const std::string word = text.substr(pos, sp - pos);
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            out += line + newline;
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        pos = sp + 1;
    }
    return out + line;
}

std::string dotText(const std::string& s)
{
    std::string out;
    for (char c : s) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

std::string htmlText(const std::string& s)
{
    std::string out;
    for (char c : s)
        out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
    return out;
}

// A text broken at spaces into lines of about `width` characters, for a table cell.
std::string htmlLines(const std::string& text, std::size_t width)
{
    const std::string lines = wrap(text, width, "\n");
    std::string out;
    std::size_t at = 0;
    for (std::size_t nl = lines.find('\n'); nl != std::string::npos; nl = lines.find('\n', at)) {
        out += htmlText(lines.substr(at, nl - at)) + "<br/>";
        at = nl + 1;
    }
    return out + htmlText(lines.substr(at));
}

// A question's short form, and the words some category sees instead.
std::string nodeQuestion(const Atlas& atlas, int window)
{
    std::string text = question(window);
    for (const auto& [category, words] : otherShortQuestions(window))
        text += " (" + atlas.categoryNames.at(categoryOrder(category)) + ": " + std::string(words) +
                ")";
    return text;
}

std::string conditionWords(const Arrow& a)
{
    return a.condition == kOtherwise ? a.condition : "if " + a.condition;
}

}  // namespace

Findings check(const Enumeration& e)
{
    Findings v{e.faults, {}};
    // The windows a user sees on a road: the opening window, its questions and the verdict.
    std::size_t fewest = 0, most = 0;
    std::set<std::string> shown;
    for (const Road& r : e.roads) {
        const std::size_t seen = r.visits.size() + 2;
        fewest = fewest == 0 ? seen : std::min(fewest, seen);
        most = std::max(most, seen);
        if (!r.article.empty())
            shown.insert(r.article);
        for (const Visit& visit : r.visits)
            if (visit.question.empty()) {
                v.faults.push_back("a road shows " + nameOf(visit.window) + " with no question");
                break;
            }
    }
    std::size_t questions = 0, questionsShown = 0, verdicts = 0, verdictsShown = 0;
    for (int w = 0; w < win::Count; ++w) {
        const bool seen = e.shown.contains(w);
        if (isQuestion(w)) {
            ++questions;
            questionsShown += seen;
            if (!seen)
                v.faults.push_back("no road asks " + nameOf(w));
            else if (!shortQuestion(w, -1))
                v.faults.push_back("no short form of the question of " + nameOf(w));
            for (std::string_view c : questionControls(w)) {
                const auto& controls = allWindows()[static_cast<std::size_t>(w)]->controls;
                if (std::none_of(controls.begin(), controls.end(),
                                 [&](const ui::ControlDef& d) { return d.name == c; }))
                    v.faults.push_back(nameOf(w) + " has no control " + std::string(c));
            }
        } else if (isVerdict(w)) {
            ++verdicts;
            verdictsShown += seen;
            if (!seen)
                v.faults.push_back("no road ends on " + nameOf(w));
        } else if (seen && w != win::frmCultSplash) {
            v.faults.push_back("a road opens " + nameOf(w));
        }
    }
    std::size_t articlesShown = 0;
    for (const std::string& a : e.stored) {
        if (shown.contains(a))
            ++articlesShown;
        else
            v.faults.push_back("the article reference \"" + a + "\" is stored but never shown");
    }
    if (e.roads.empty())
        v.faults.push_back("no road");
    v.figures = std::to_string(e.roads.size()) + " roads, each ending in a verdict; a user sees " +
                std::to_string(fewest) + " to " + std::to_string(most) +
                " windows on one, the opening window and the verdict included; " +
                std::to_string(questionsShown) + " of " + std::to_string(questions) +
                " question windows and " + std::to_string(verdictsShown) + " of " +
                std::to_string(verdicts) + " verdicts reached; " + std::to_string(articlesShown) +
                " of " + std::to_string(e.stored.size()) + " article references shown";
    return v;
}

std::string graph(const Enumeration& e)
{
    const Atlas atlas(e);
    const std::vector<Arrow> all = arrows(atlas, mapReaders(atlas));
    const std::string font = "DejaVu Sans";

    // The map stands in two columns: the questions up to the gate, the question every road
    // that goes on to the last question passes, and from the gate on. Roads into the gate end
    // in a connector at the foot of the first column.
    std::map<int, std::size_t> depth;
    std::size_t deepest = 0;
    for (const Road& r : e.roads)
        for (std::size_t i = 0; i < r.visits.size(); ++i) {
            depth[r.visits[i].window] = std::max(depth[r.visits[i].window], i);
            deepest = std::max(deepest, i);
        }
    const int last = windowsInOrder(e, {}).back();
    int gate = -1;
    for (const auto& [window, d] : depth) {
        const int w = window;  // a lambda of clang 14 cannot capture a structured binding
        const bool everyRoad = std::all_of(e.roads.begin(), e.roads.end(), [&](const Road& r) {
            const auto on = [&](int x) {
                return std::any_of(r.visits.begin(), r.visits.end(),
                                   [&](const Visit& v) { return v.window == x; });
            };
            return !on(last) || on(w);
        });
        const auto off = [&](int x) {
            return std::abs(static_cast<long>(2 * depth[x]) - static_cast<long>(deepest));
        };
        if (everyRoad && d > 0 && (gate < 0 || off(w) < off(gate)))
            gate = w;
    }
    std::set<int> second;  // the windows of the second column
    for (const Road& r : e.roads) {
        bool past = false;
        for (const Visit& v : r.visits) {
            past = past || v.window == gate;
            if (past)
                second.insert(v.window);
        }
    }

    // Every question is a box with its answers under it: a verdict's answers in its colour,
    // the others each with the arrow that leaves from them.
    std::map<int, std::string> rows;
    std::vector<std::string> edges;
    bool connector = false;
    for (const Arrow& a : all) {
        std::string text = arrowWords(a);
        if (!a.condition.empty())
            text += ", " + conditionWords(a);
        if (isVerdict(a.to.window)) {
            text += ": " + verdictWord(a.to.window);
            // The reference stays on one line.
            std::string article = articleWords(a.to.article);
            for (std::size_t sp = article.find(' '); sp != std::string::npos;
                 sp = article.find(' ', sp))
                article.replace(sp, 1, "\u00A0");
            if (!article.empty())
                text += ", " + article;
            rows[a.from] += "<tr><td bgcolor=\"" + verdictColour(a.to.window) + "\">" +
                            htmlLines(text, 40) + "</td></tr>";
            continue;
        }
        std::string to = nameOf(a.to.window);
        if (a.to.window == gate && !second.contains(a.from)) {
            to = "connector";
            connector = true;
        }
        // A space either side of every line keeps the line of the arrow off the words.
        std::string label;
        const std::string lines = wrap(dotText(text), 26, "\n");
        for (std::size_t at = 0; at <= lines.size();) {
            std::size_t nl = lines.find('\n', at);
            if (nl == std::string::npos)
                nl = lines.size();
            label += (label.empty() ? "" : "\\n") + std::string("\u00A0") +
                     lines.substr(at, nl - at) + "\u00A0";
            at = nl + 1;
        }
        edges.push_back("  " + nameOf(a.from) + " -> " + to + " [label=\"" + label + "\"];");
    }

    // Windows only one category passes stand in a frame named after it.
    std::map<int, std::set<int>> users;
    for (const Road& r : e.roads)
        for (const Visit& v : r.visits)
            users[v.window].insert(atlas.roadCategory(r));
    std::map<int, std::vector<int>> clusters;
    std::string g;
    g += "digraph roads {\n";
    g += "  graph [fontname=\"" + font +
         "\", fontsize=20, labelloc=t, rankdir=TB, nodesep=0.15, ranksep=0.12, "
         "margin=0.1, label=\"Namewise: every road from New "
         "name to a verdict\"];\n";
    g += "  node [fontname=\"" + font +
         "\", fontsize=8.5, shape=box, style=\"rounded,filled\", fillcolor=\"" + questionColour() +
         "\", margin=\"0.07,0.03\"];\n";
    g += "  edge [fontname=\"" + font + "\", fontsize=8.5, arrowsize=0.6];\n";
    std::vector<int> windows;
    for (const Arrow& a : all)
        if (std::find(windows.begin(), windows.end(), a.from) == windows.end())
            windows.push_back(a.from);
    std::vector<std::string> loose;
    std::vector<int> clusterOrder;
    for (int w : windows) {
        const std::string box = nameOf(w) +
                                " [label=<<table border=\"0\" cellspacing=\"0\" cellpadding=\"1\">"
                                "<tr><td><font point-size=\"10\">" +
                                htmlLines(nodeQuestion(atlas, w), 30) + "</font></td></tr>" +
                                rows[w] + "</table>>, tooltip=\"" + nameOf(w) + "\"];";
        const std::set<int>& u = users[w];
        if (u.size() == 1 && u.size() < atlas.categories.size()) {
            if (!clusters.contains(*u.begin()))
                clusterOrder.push_back(*u.begin());
            clusters[*u.begin()].push_back(static_cast<int>(loose.size()));
        }
        loose.push_back(box);
    }
    std::set<std::size_t> framed;
    for (std::size_t i = 0; i < clusterOrder.size(); ++i) {
        g += "  subgraph cluster_" + std::to_string(i) + " {\n";
        g += "    label=\"" + dotText(atlas.categories[static_cast<std::size_t>(clusterOrder[i])]) +
             "\"; labeljust=l; fontsize=13; style=\"rounded,filled\"; fillcolor=\"#EEEEEE\"; "
             "color=\"#EEEEEE\";\n";
        for (int k : clusters[clusterOrder[i]]) {
            g += "    " + loose[static_cast<std::size_t>(k)] + "\n";
            framed.insert(static_cast<std::size_t>(k));
        }
        g += "  }\n";
    }
    for (std::size_t k = 0; k < loose.size(); ++k)
        if (!framed.contains(k))
            g += "  " + loose[k] + "\n";
    if (connector) {
        const std::string q = dotText(question(gate));
        g += "  connector [label=\"on to \\\"" + q +
             "\\\"\\nat the top of the right-hand column\", style=\"filled,dashed\", "
             "fillcolor=\"#FFFFFF\"];\n";
        g += "  entry [label=\"from the foot of the left-hand column\", style=\"filled,dashed\", "
             "fillcolor=\"#FFFFFF\"];\n";
        g += "  entry -> " + nameOf(gate) + ":n;\n";
    }
    for (const std::string& edge : edges)
        g += edge + "\n";
    g += "}\n";
    return g;
}

std::string withoutCreationDate(std::string pdf)
{
    const std::string key = "/CreationDate (";
    for (std::size_t at = pdf.find(key); at != std::string::npos; at = pdf.find(key, at)) {
        const std::size_t close = pdf.find(')', at);
        if (close == std::string::npos)
            break;
        std::fill(pdf.begin() + static_cast<std::ptrdiff_t>(at),
                  pdf.begin() + static_cast<std::ptrdiff_t>(close) + 1, ' ');
        at = close;
    }
    return pdf;
}

}  // namespace nw::roads
