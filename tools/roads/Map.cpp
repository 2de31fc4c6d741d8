#include "tools/roads/Map.h"

#include "screens/Windows.h"
#include "tools/roads/Describe.h"
#include "tools/roads/Words.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>

namespace nw::roads {

namespace {

std::string nameOf(int window)
{
    return std::string(allWindows()[static_cast<std::size_t>(window)]->name);
}

std::string question(int window)
{
    const auto q = shortQuestion(window);
    return q ? std::string(*q) : nameOf(window);
}

// The verdict as its title reads, by its last word: "Unestablished".
std::string verdictWord(int window)
{
    const ui::WindowDef& def = *allWindows()[static_cast<std::size_t>(window)];
    for (const ui::ControlDef& c : def.controls)
        if (c.name == "lblTitle") {
            std::string w(c.caption.substr(c.caption.rfind(' ') + 1));
            std::transform(w.begin() + 1, w.end(), w.begin() + 1,
                           [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
            return w;
        }
    return nameOf(window);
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

// Where an answer leads: the next question, or a verdict with the article it shows.
struct Target {
    int window = -1;
    std::string article;
    auto operator<=>(const Target&) const = default;
};

// Category codes in the order the map reads them: the graft chimaera examined as a cultivar
// epithet comes last.
int categoryOrder(int code) { return code == 0 ? 7 : code; }

// What the roads tell about the categories, periods and answers.
struct Atlas {
    explicit Atlas(const Enumeration& e) : e(e)
    {
        std::set<int> ys;
        for (const Road& r : e.roads) {
            if (r.visits.size() > 1)
                categoryNames[categoryOrder(r.visits[1].intCategory)] = r.visits[0].answer;
            for (const Visit& v : r.visits)
                if (v.intPubYear != 0)
                    ys.insert(v.intPubYear);
            for (std::size_t i = 0; i < r.visits.size(); ++i)
                if (r.visits[i].window == win::frmPubDate && i + 1 < r.visits.size())
                    periodNames[r.visits[i + 1].intPubYear] = r.visits[i].answer;
        }
        categoryNames[categoryOrder(0)] = categoryNames[6] + " as epithet";
        years.assign(ys.begin(), ys.end());
        for (const Road& r : e.roads)
            if (std::find(categories.begin(), categories.end(), r.visits[0].answer) ==
                categories.end())
                categories.push_back(r.visits[0].answer);
    }

    int answerIndex(int window, const std::string& label) const
    {
        const auto& all = e.answers.at(window);
        return static_cast<int>(std::find(all.begin(), all.end(), label) - all.begin());
    }

    // The road's category as chosen, and its period (0 for none).
    int roadCategory(const Road& r) const
    {
        return static_cast<int>(
            std::find(categories.begin(), categories.end(), r.visits[0].answer) -
            categories.begin());
    }
    static int roadPeriod(const Road& r)
    {
        return r.visits.size() > 1 ? r.visits.back().intPubYear : 0;
    }

    Dimension categoryDim() const
    {
        return {[this](const std::vector<int>& v) {
            std::vector<std::string> w;
            for (int c : v)
                w.push_back(categoryNames.at(c));
            return wordList(w);
        }};
    }
    Dimension roadCategoryDim() const
    {
        return {[this](const std::vector<int>& v) {
            std::vector<std::string> w;
            for (int c : v)
                w.push_back(categories[static_cast<std::size_t>(c)]);
            return wordList(w);
        }};
    }
    Dimension periodDim() const
    {
        return {[this](const std::vector<int>& v) { return readPeriods(v, years); }};
    }
    Dimension answerDim(int window) const
    {
        return {[this, window](const std::vector<int>& v) {
            std::vector<std::string> w;
            for (int a : v)
                w.push_back(a < 0 ? "not asked " + question(window)
                                  : e.answers.at(window)[static_cast<std::size_t>(a)]);
            return wordList(w);
        }};
    }

    // For which categories and periods a window is asked; empty for every name.
    std::string askedFor(int window) const
    {
        std::set<Tuple> some, all;
        for (const Road& r : e.roads) {
            const Tuple t = {roadCategory(r), roadPeriod(r)};
            all.insert(t);
            for (const Visit& v : r.visits)
                if (v.window == window)
                    some.insert(t);
        }
        const Dimension dims[] = {roadCategoryDim(), periodDim()};
        return describe(some, all, dims);
    }

    const Enumeration& e;
    std::map<int, std::string> categoryNames;
    std::map<int, std::string> periodNames;
    std::vector<int> years;
    std::vector<std::string> categories;  // as chosen on the category question, in order
};

// One arrow: the answers on a window that lead to one place under one condition.
struct Arrow {
    int from = -1;
    std::vector<std::string> answers;
    std::string condition;
    Target to;
    bool everyAnswer = false;
};

// The condition of the one arrow of an answer that takes the roads the others do not.
const std::string kOtherwise = "otherwise";

// The arrows, window by window in the order the roads first meet them.
std::vector<Arrow> arrows(const Atlas& atlas)
{
    const Enumeration& e = atlas.e;
    struct Step {
        Tuple features;  // category, period, then the answer of every window by its place
        Target to;
    };
    std::vector<int> windows;
    std::map<int, std::map<std::string, std::vector<Step>>> steps;
    std::map<int, std::vector<std::string>> answerOrder;
    for (const Road& r : e.roads) {
        Tuple answered(static_cast<std::size_t>(win::Count), -1);
        for (std::size_t i = 0; i < r.visits.size(); ++i) {
            const Visit& v = r.visits[i];
            Tuple f = {categoryOrder(v.intCategory), v.intPubYear};
            f.insert(f.end(), answered.begin(), answered.end());
            const Target to = i + 1 < r.visits.size() ? Target{r.visits[i + 1].window, {}}
                                                      : Target{r.verdict, r.article};
            if (std::find(windows.begin(), windows.end(), v.window) == windows.end())
                windows.push_back(v.window);
            auto& order = answerOrder[v.window];
            if (std::find(order.begin(), order.end(), v.answer) == order.end())
                order.push_back(v.answer);
            steps[v.window][v.answer].push_back({std::move(f), to});
            answered[static_cast<std::size_t>(v.window)] = atlas.answerIndex(v.window, v.answer);
        }
    }

    std::vector<Arrow> out;
    for (int w : windows) {
        std::vector<Arrow> here;
        for (const std::string& a : answerOrder[w]) {
            const std::vector<Step>& s = steps[w][a];
            std::set<Target> targets;
            for (const Step& st : s)
                targets.insert(st.to);
            // The fewest features that tell the targets apart: category and period first,
            // then earlier answers.
            std::vector<std::size_t> keys;
            if (targets.size() > 1) {
                const std::size_t n = s.front().features.size();
                const auto decides = [&](const std::vector<std::size_t>& k) {
                    std::map<Tuple, Target> seen;
                    for (const Step& st : s) {
                        Tuple t;
                        for (std::size_t i : k)
                            t.push_back(st.features[i]);
                        auto [it, fresh] = seen.emplace(t, st.to);
                        if (!fresh && it->second != st.to)
                            return false;
                    }
                    return true;
                };
                bool found = false;
                for (std::size_t size = 1; size <= 3 && !found; ++size) {
                    std::vector<std::size_t> k(size);
                    for (std::size_t i = 0; i < size; ++i)
                        k[i] = i;
                    while (true) {
                        if (decides(k)) {
                            keys = k;
                            found = true;
                            break;
                        }
                        std::size_t i = size;
                        while (i > 0 && k[i - 1] == n - size + i - 1)
                            --i;
                        if (i == 0)
                            break;
                        ++k[i - 1];
                        for (std::size_t j = i; j < size; ++j)
                            k[j] = k[j - 1] + 1;
                    }
                }
                // Earlier answers read first, then the category, then the period.
                std::stable_partition(keys.begin(), keys.end(),
                                      [](std::size_t k) { return k >= 2; });
            }
            std::vector<Dimension> dims;
            for (std::size_t k : keys)
                dims.push_back(k == 0   ? atlas.categoryDim()
                               : k == 1 ? atlas.periodDim()
                                        : atlas.answerDim(static_cast<int>(k - 2)));
            const auto tupleOf = [&](const Step& st) {
                Tuple t;
                for (std::size_t i : keys)
                    t.push_back(st.features[i]);
                return t;
            };
            std::set<Tuple> all;
            for (const Step& st : s)
                all.insert(tupleOf(st));
            std::vector<Target> ordered;
            for (const Step& st : s)
                if (std::find(ordered.begin(), ordered.end(), st.to) == ordered.end())
                    ordered.push_back(st.to);
            std::vector<std::string> conditions;
            for (const Target& t : ordered) {
                std::set<Tuple> some;
                for (const Step& st : s)
                    if (st.to == t)
                        some.insert(tupleOf(st));
                conditions.push_back(describe(some, all, dims));
            }
            // A condition too tangled to read is left to the others.
            const auto tangled = std::max_element(
                conditions.begin(), conditions.end(),
                [](const std::string& x, const std::string& y) { return x.size() < y.size(); });
            if (conditions.size() > 1 && tangled->find_first_of(";(") != std::string::npos)
                *tangled = kOtherwise;
            for (std::size_t ti = 0; ti < ordered.size(); ++ti) {
                const Target& t = ordered[ti];
                const std::string& condition = conditions[ti];
                auto same = std::find_if(here.begin(), here.end(), [&](const Arrow& x) {
                    return x.to == t && x.condition == condition;
                });
                if (same == here.end())
                    here.push_back({w, {a}, condition, t});
                else
                    same->answers.push_back(a);
            }
        }
        for (Arrow& x : here)
            x.everyAnswer = x.answers.size() == answerOrder[w].size();
        out.insert(out.end(), here.begin(), here.end());
    }
    return out;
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

// The answers of an arrow; "any answer" when it holds every one of several.
std::string arrowWords(const Arrow& a)
{
    return a.everyAnswer && a.answers.size() > 2 ? "any answer" : wordList(a.answers);
}

std::string conditionWords(const Arrow& a)
{
    return a.condition == kOtherwise ? a.condition : "if " + a.condition;
}

std::string answerText(const Arrow& a)
{
    return arrowWords(a) + (a.condition.empty() ? "" : " (" + conditionWords(a) + ")");
}

}  // namespace

Findings check(const Enumeration& e)
{
    Findings v{e.faults, {}};
    std::size_t longest = 0;
    std::set<std::string> shown;
    for (const Road& r : e.roads) {
        longest = std::max(longest, r.visits.size() + 1);
        if (!r.article.empty())
            shown.insert(r.article);
    }
    std::size_t questions = 0, questionsShown = 0, verdicts = 0, verdictsShown = 0;
    for (int w = 0; w < win::Count; ++w) {
        const bool seen = e.shown.contains(w);
        if (isQuestion(w)) {
            ++questions;
            questionsShown += seen;
            if (!seen)
                v.faults.push_back("no road asks " + nameOf(w));
            else if (!shortQuestion(w))
                v.faults.push_back("no short form of the question of " + nameOf(w));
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
    v.figures = std::to_string(e.roads.size()) + " roads; the longest shows " +
                std::to_string(longest) + " windows; every road ends in a verdict within " +
                std::to_string(e.bound) + " windows; " + std::to_string(questionsShown) + " of " +
                std::to_string(questions) + " question windows and " +
                std::to_string(verdictsShown) + " of " + std::to_string(verdicts) +
                " verdicts reached; " + std::to_string(articlesShown) + " of " +
                std::to_string(e.stored.size()) + " article references shown";
    return v;
}

std::string markdown(const Enumeration& e)
{
    const Atlas atlas(e);
    const std::vector<Arrow> all = arrows(atlas);
    std::string md;
    md += "# Every road through Namewise\n\n";
    md += "Made by `namewise-roads`, which runs the program itself on every answer of every "
          "question, from New name to the verdict, and by Graphviz. Do not edit; the build makes "
          "it again.\n\n";
    md += "![The questions and where each answer leads](roads.svg)\n\n";
    md += check(e).figures + ".\n\n";

    md += "## Where each article is decided\n\n";
    md += "The answer that ends on a verdict showing the article, the question it answers, and "
          "the names that meet that question.\n\n";
    md += "| Article | Verdict | Answer | Question | Asked for |\n";
    md += "|---|---|---|---|---|\n";
    std::vector<const Arrow*> ends;
    for (const Arrow& a : all)
        if (isVerdict(a.to.window))
            ends.push_back(&a);
    std::stable_sort(ends.begin(), ends.end(), [](const Arrow* a, const Arrow* b) {
        return a->to.article.empty() < b->to.article.empty();
    });
    for (const Arrow* a : ends) {
        const std::string asked = atlas.askedFor(a->from);
        md += "| " + (a->to.article.empty() ? std::string("(none shown)") : a->to.article) + " | " +
              verdictWord(a->to.window) + " | " + answerText(*a) + " | " + question(a->from) +
              " (`" + nameOf(a->from) + "`) | " + (asked.empty() ? "every name" : asked) + " |\n";
    }

    md += "\n## The questions by category and period\n\n";
    md += "Each line is one way through the questions, to the last question before the verdict; "
          "an answer in brackets is the one that chooses the way.\n";
    for (std::size_t c = 0; c < atlas.categories.size(); ++c) {
        std::map<int, std::vector<const Road*>> byPeriod;
        for (const Road& r : e.roads)
            if (atlas.roadCategory(r) == static_cast<int>(c))
                byPeriod[Atlas::roadPeriod(r)].push_back(&r);
        std::vector<std::pair<std::vector<int>, std::string>> sections;
        for (const auto& [period, roads] : byPeriod) {
            // Windows where more than one answer leads on to another question.
            std::map<int, std::set<std::string>> leadOn;
            for (const Road* r : roads)
                for (std::size_t i = 0; i + 1 < r->visits.size(); ++i)
                    leadOn[r->visits[i].window].insert(r->visits[i].answer);
            // Each way, with the answers on it that lead on.
            std::vector<std::vector<int>> lists;
            std::vector<std::vector<std::vector<std::string>>> ways;
            for (const Road* r : roads) {
                std::vector<int> l;
                for (const Visit& v : r->visits)
                    l.push_back(v.window);
                auto at = std::find(lists.begin(), lists.end(), l);
                if (at == lists.end()) {
                    lists.push_back(l);
                    ways.emplace_back(l.size());
                    at = lists.end() - 1;
                }
                auto& way = ways[static_cast<std::size_t>(at - lists.begin())];
                for (std::size_t i = 0; i + 1 < r->visits.size(); ++i)
                    if (std::find(way[i].begin(), way[i].end(), r->visits[i].answer) ==
                        way[i].end())
                        way[i].push_back(r->visits[i].answer);
            }
            std::string text;
            for (std::size_t i = 0; i < lists.size(); ++i) {
                const bool longer = std::any_of(lists.begin(), lists.end(), [&](const auto& o) {
                    return o.size() > lists[i].size() &&
                           std::equal(lists[i].begin(), lists[i].end(), o.begin());
                });
                if (longer)
                    continue;
                std::string line;
                for (std::size_t k = 0; k < lists[i].size(); ++k) {
                    const int w = lists[i][k];
                    if (!line.empty())
                        line += " → ";
                    line += question(w);
                    if (leadOn[w].size() > 1 && k + 1 < lists[i].size())
                        line += " (" + wordList(ways[i][k]) + ")";
                }
                text += "- " + line + "\n";
            }
            auto same = std::find_if(sections.begin(), sections.end(),
                                     [&](const auto& s) { return s.second == text; });
            if (same == sections.end())
                sections.push_back({{period}, text});
            else
                same->first.push_back(period);
        }
        for (const auto& [periods, text] : sections) {
            std::vector<std::string> names;
            for (int p : periods)
                if (p != 0)
                    names.push_back(atlas.periodNames.at(p));
            md += "\n### " + atlas.categories[c] +
                  (names.empty() ? "" : ": " + wordList(names, "and")) + "\n\n" + text;
        }
    }
    return md;
}

std::string graph(const Enumeration& e)
{
    const Atlas atlas(e);
    const std::vector<Arrow> all = arrows(atlas);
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
        add(nameOf(a.from), nameOf(a.from) + " [label=\"" +
                                wrap(dotText(question(a.from)), 22, "\\n") + "\", tooltip=\"" +
                                nameOf(a.from) + "\"];");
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
