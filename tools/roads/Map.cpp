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
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
    return buf;
}

// The question windows' colour, lightened for paper.
std::string questionColour()
{
    const ui::Rgb rgb = allWindows()[win::frmCategory]->backColor;
    char buf[8];
    const auto light = [&](int shift) { return 0xFF - (0xFF - ((rgb >> shift) & 0xFF)) * 3 / 10; };
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", light(16), light(8), light(0));
    return buf;
}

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

// A question's box: its short form, and the words some category sees instead.
std::string nodeLabel(const Atlas& atlas, int window)
{
    std::string label = wrap(dotText(question(window)), 22, "\\n");
    for (const auto& [category, words] : otherShortQuestions(window))
        label += "\\n" + wrap(dotText("(" + atlas.categoryNames.at(categoryOrder(category)) + ": " +
                                      std::string(words) + ")"),
                              22, "\\n");
    return label;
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
    std::string g;
    g += "digraph roads {\n";
    g += "  graph [fontname=\"" + font +
         "\", fontsize=22, labelloc=t, rankdir=TB, nodesep=0.18, ranksep=0.3, newrank=true, "
         "size=\"11.2,16.0\", ratio=fill, margin=0.2, label=\"Namewise: every road from New "
         "name to a verdict\"];\n";
    g += "  node [fontname=\"" + font +
         "\", fontsize=11, shape=box, style=\"rounded,filled\", fillcolor=\"" + questionColour() +
         "\", margin=\"0.08,0.04\"];\n";
    g += "  edge [fontname=\"" + font + "\", fontsize=9, arrowsize=0.6];\n";

    // Which categories pass each question and each verdict box, for the clusters.
    std::map<std::string, std::set<int>> users;
    std::map<std::string, std::string> boxes;  // id -> node statement
    std::vector<std::string> order;
    const auto add = [&](const std::string& id, const std::string& statement) {
        if (!boxes.contains(id)) {
            boxes[id] = statement;
            order.push_back(id);
        }
    };
    const auto verdictId = [](const Arrow& a, std::size_t n) {
        return nameOf(a.from) + "_" + std::to_string(n);
    };
    for (const Road& r : e.roads)
        for (const Visit& v : r.visits)
            users[nameOf(v.window)].insert(atlas.roadCategory(r));
    std::vector<std::string> edges;
    std::map<int, std::size_t> verdictsFrom;
    for (const Arrow& a : all) {
        add(nameOf(a.from), nameOf(a.from) + " [label=\"" + nodeLabel(atlas, a.from) +
                                "\", tooltip=\"" + nameOf(a.from) + "\"];");
        std::string label = wrap(dotText(arrowWords(a)), 24, "\\n");
        if (!a.condition.empty())
            label += "\\n" + wrap(dotText(conditionWords(a)), 26, "\\n");
        std::string to = nameOf(a.to.window);
        if (isVerdict(a.to.window)) {
            to = verdictId(a, verdictsFrom[a.from]++);
            add(to, to + " [label=\"" + verdictWord(a.to.window) +
                        "\", shape=box, style=filled, fontsize=9, margin=\"0.04,0.02\", "
                        "fillcolor=\"" +
                        verdictColour(a.to.window) + "\", tooltip=\"" + nameOf(a.to.window) +
                        "\"];");
            if (!a.to.article.empty())
                label += "\\nArt. " + dotText(a.to.article);
            for (const Road& r : e.roads)
                if (r.verdict == a.to.window && r.article == a.to.article &&
                    r.visits.back().window == a.from)
                    users[to].insert(atlas.roadCategory(r));
        }
        edges.push_back("  " + nameOf(a.from) + " -> " + to + " [label=\"" + label + "\"];");
    }

    // A category's own branch: the boxes only that category passes. Categories whose roads
    // end at the category question share one.
    std::set<int> ending;
    for (std::size_t c = 0; c < atlas.categories.size(); ++c)
        if (std::all_of(e.roads.begin(), e.roads.end(), [&](const Road& r) {
                return atlas.roadCategory(r) != static_cast<int>(c) || r.visits.size() == 1;
            }))
            ending.insert(static_cast<int>(c));
    std::map<std::string, std::vector<std::string>> clusters;
    std::vector<std::string> clusterOrder;
    for (const std::string& id : order) {
        const std::set<int>& u = users[id];
        std::string key;
        if (u.size() == 1 && !ending.contains(*u.begin()))
            key = atlas.categories[static_cast<std::size_t>(*u.begin())];
        else if (u.size() == 1) {
            std::vector<std::string> names;
            for (int c : ending)
                names.push_back(atlas.categories[static_cast<std::size_t>(c)]);
            key = wordList(names, "and");
        }
        if (key.empty()) {
            g += "  " + boxes[id] + "\n";
            continue;
        }
        if (!clusters.contains(key))
            clusterOrder.push_back(key);
        clusters[key].push_back(id);
    }
    for (std::size_t i = 0; i < clusterOrder.size(); ++i) {
        g += "  subgraph cluster_" + std::to_string(i) + " {\n";
        g += "    label=\"" + dotText(clusterOrder[i]) +
             "\"; fontsize=14; style=\"rounded,dashed\"; color=\"#555555\";\n";
        for (const std::string& id : clusters[clusterOrder[i]])
            g += "    " + boxes[id] + "\n";
        g += "  }\n";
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
