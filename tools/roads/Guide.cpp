#include "tools/roads/Guide.h"

#include "screens/Windows.h"
#include "tools/roads/Map.h"
#include "tools/roads/Words.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace nw::roads {

namespace {

// The sort key of an article reference: its numbers, the appendices after them.
std::vector<int> articleKey(const std::string& article)
{
    if (article.empty())
        return {10000};
    if (article.front() < '0' || article.front() > '9')
        return {9000};
    std::vector<int> key;
    int n = 0;
    bool inNumber = false;
    for (char c : article) {
        if (c >= '0' && c <= '9') {
            n = n * 10 + (c - '0');
            inNumber = true;
        } else if (inNumber) {
            key.push_back(n);
            n = 0;
            inNumber = false;
        }
    }
    if (inNumber)
        key.push_back(n);
    return key;
}

// The anchor a Markdown renderer gives a heading: lower case, letters, digits, spaces as
// hyphens, other marks dropped.
std::string anchorOf(const std::string& heading)
{
    std::string out;
    for (unsigned char c : heading) {
        if (std::isalnum(c) || c == '-' || c == '_')
            out += static_cast<char>(std::tolower(c));
        else if (c == ' ')
            out += '-';
    }
    return out;
}

// The questions, numbered once for the whole guide in the order they come.
struct Questions {
    std::vector<int> order;
    std::map<int, std::size_t> number;

    std::string heading(int w) const { return std::to_string(number.at(w)) + ". " + question(w); }
    std::string link(int w) const { return "[" + heading(w) + "](#" + anchorOf(heading(w)) + ")"; }
    std::string numberLink(int w) const
    {
        return "[" + std::to_string(number.at(w)) + "](#" + anchorOf(heading(w)) + ")";
    }
};

Questions questionsOf(const Enumeration& e)
{
    Questions q;
    q.order = windowsInOrder(e, {});
    for (std::size_t i = 0; i < q.order.size(); ++i)
        q.number[q.order[i]] = i + 1;
    return q;
}

std::string lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Where an arrow ends: a link to the next question, or the verdict and its article.
std::string outcomeWords(const Target& to, const Questions& q)
{
    if (!isVerdict(to.window))
        return q.link(to.window);
    std::string out = "**" + lower(verdictWord(to.window)) + "**";
    if (to.window == win::frmEstablished)
        out += ", but another name has precedence";
    if (!to.article.empty())
        out += " (" + articleWords(to.article) + ")";
    return out;
}

// Names read with their article: "a Cultivar, Group or Grex".
std::string aName(const std::vector<std::string>& names)
{
    return names.empty() ? "" : "a " + wordList(names);
}

// How the conditions of an arrow read in the guide.
Readers guideReaders(const Atlas& atlas, const Questions& q)
{
    return {
        [&atlas] {
            return Dimension{[&atlas](const std::vector<int>& v) {
                std::vector<std::string> w;
                for (int c : v)
                    w.push_back(atlas.categoryNames.at(c));
                return "for " + aName(w);
            }};
        },
        [&atlas] { return atlas.periodDim("published "); },
        [&atlas, &q](int window) {
            return Dimension{[&atlas, &q, window](const std::vector<int>& v) {
                std::vector<std::string> w;
                bool unasked = false;
                for (int a : v)
                    if (a < 0)
                        unasked = true;
                    else
                        w.push_back("“" + atlas.e.answers.at(window)[static_cast<std::size_t>(a)] +
                                    "”");
                std::string out =
                    w.empty() ? "" : "the answer to " + q.link(window) + " was " + wordList(w);
                if (unasked)
                    out += (out.empty() ? "" : ", or ") + q.link(window) + " was not asked";
                return out;
            }};
        },
    };
}

std::string conditionWords(const std::string& c)
{
    if (c.empty())
        return "";
    if (c == kOtherwise)
        return ", otherwise";
    return c.starts_with("for ") ? ", " + c : ", if " + c;
}

// The caption of a control as its window shows it, each run of spaces read as one.
std::string captionOf(int window, const std::string& control)
{
    for (const ui::ControlDef& c : allWindows()[static_cast<std::size_t>(window)]->controls)
        if (c.name == control) {
            std::string out;
            for (char ch : c.caption)
                if (ch != '&' && !(ch == ' ' && (out.empty() || out.back() == ' ')))
                    out += ch;
            while (!out.empty() && out.back() == ' ')
                out.pop_back();
            return out;
        }
    return control;
}

ui::ControlKind kindOf(int window, const std::string& control)
{
    for (const ui::ControlDef& c : allWindows()[static_cast<std::size_t>(window)]->controls)
        if (c.name == control)
            return c.kind;
    return ui::ControlKind::Label;
}

// Why the choices a window greys are greyed, and for whom.
std::string greyedNotes(const Atlas& atlas, int window)
{
    struct Seen {
        std::set<Tuple> greyed;
        std::set<bool> values;
    };
    std::map<std::string, Seen> controls;
    std::vector<std::string> order;
    std::set<Tuple> all;
    for (const Road& r : atlas.e.roads)
        for (std::size_t i = 0; i < r.visits.size(); ++i) {
            const Visit& v = r.visits[i];
            if (v.window != window)
                continue;
            const Tuple t = {nameAt(r, i), v.intPubYear};
            all.insert(t);
            for (const auto& [name, value] : v.greyed) {
                if (!controls.contains(name))
                    order.push_back(name);
                controls[name].greyed.insert(t);
                controls[name].values.insert(value);
            }
        }
    const Dimension dims[] = {
        {[&atlas](const std::vector<int>& v) {
            std::vector<std::string> w;
            for (int c : v)
                w.push_back(atlas.categoryNames.at(c));
            return aName(w);
        }},
        atlas.periodDim("published "),
    };
    std::string out;
    for (const std::string& name : order) {
        const Seen& s = controls[name];
        std::string who = describe(s.greyed, all, dims);
        if (who.starts_with("published"))
            who = "a name " + who;
        const bool box = kindOf(window, name) == ui::ControlKind::Check;
        const std::string state = s.values == std::set<bool>{false} && box ? "unticked and greyed"
                                  : s.values != std::set<bool>{true}       ? "greyed"
                                  : box                                    ? "ticked and greyed"
                                                                           : "selected and greyed";
        const auto reason = greyedReason(window, name);
        out += "\n*Greyed:* “" + captionOf(window, name) + "” stands " + state +
               (who.empty() ? "" : " for " + who) +
               ", and cannot be changed: " + std::string(reason ? *reason : name) + ".\n";
    }
    return out;
}

// One question: its heading, the words of its window, every answer and where it leads, and
// the choices it greys.
std::string questionText(const Atlas& atlas, const Questions& q, int w,
                         const std::vector<Arrow>& arrowsHere)
{
    const Enumeration& e = atlas.e;
    // The words the window showed, each with the names it showed them to.
    std::vector<std::pair<std::string, std::set<int>>> texts;
    std::map<std::string, std::set<int>> formsTo;
    for (const Road& r : e.roads)
        for (std::size_t i = 0; i < r.visits.size(); ++i) {
            const Visit& v = r.visits[i];
            if (v.window != w)
                continue;
            auto at = std::find_if(texts.begin(), texts.end(),
                                   [&](const auto& t) { return t.first == v.question; });
            if (at == texts.end()) {
                texts.push_back({v.question, {}});
                at = texts.end() - 1;
            }
            at->second.insert(nameAt(r, i));
            formsTo[question(w, v.intCategory)].insert(nameAt(r, i));
        }
    std::string md = "### " + q.heading(w) + "\n\n";
    for (const auto& [form, names] : formsTo)
        if (form != question(w)) {
            std::vector<std::string> n;
            for (int c : names)
                n.push_back(atlas.categoryNames.at(c));
            md += "For " + aName(n) + ": **" + form + "**\n\n";
        }
    std::vector<std::string> quoted;
    for (const auto& [text, names] : texts) {
        if (text == question(w))
            continue;
        std::string t = "“" + text + "”";
        if (texts.size() > 1) {
            std::vector<std::string> n;
            for (int c : names)
                n.push_back(atlas.categoryNames.at(c));
            t += " (" + wordList(n) + ")";
        }
        quoted.push_back(t);
    }
    if (!quoted.empty())
        md += wordList(quoted, "or") + "\n\n";

    // The arrow an answer takes otherwise comes after the others of that answer.
    std::vector<Arrow> here = arrowsHere;
    for (std::size_t k = 0; k < here.size(); ++k) {
        if (here[k].condition != kOtherwise)
            continue;
        std::size_t last = k;
        for (std::size_t j = k + 1; j < here.size(); ++j)
            if (here[j].answers == here[k].answers)
                last = j;
        std::rotate(here.begin() + static_cast<std::ptrdiff_t>(k),
                    here.begin() + static_cast<std::ptrdiff_t>(k) + 1,
                    here.begin() + static_cast<std::ptrdiff_t>(last) + 1);
    }
    for (const Arrow& a : here)
        md += "- " + arrowWords(a) + conditionWords(a.condition) + " → " + outcomeWords(a.to, q) +
              "\n";
    return md + greyedNotes(atlas, w);
}

// The names the table of where to start has a row for: every category as chosen, a graft
// chimaera by its two ways.
struct Start {
    std::string name;
    std::set<int> roadNames;  // Atlas::roadName
};

std::vector<Start> starts(const Atlas& atlas)
{
    std::vector<Start> out;
    for (std::size_t c = 0; c < atlas.categories.size(); ++c) {
        const int ci = static_cast<int>(c);
        if (ci == atlas.chimaera)
            out.push_back(
                {atlas.categories[c], {ci, atlas.chimaeraEpithet(), atlas.chimaeraGenus()}});
        else
            out.push_back({atlas.categories[c], {ci}});
    }
    return out;
}

std::string startTable(const Atlas& atlas, const Questions& q, const std::vector<ArticleRow>& rows)
{
    std::string md = "| Name | Its questions, in order | Articles its check can end on |\n"
                     "|---|---|---|\n";
    for (const Start& s : starts(atlas)) {
        const auto keep = [&](const Road& r) { return s.roadNames.contains(atlas.roadName(r)); };
        // The numbering follows every road, so on each road the numbers rise.
        std::vector<int> met = windowsInOrder(atlas.e, keep);
        std::sort(met.begin(), met.end(),
                  [&](int a, int b) { return q.number.at(a) < q.number.at(b); });
        // Runs of questions that follow one another read as the first and the last.
        std::vector<std::string> numbers;
        for (std::size_t i = 0; i < met.size();) {
            std::size_t j = i;
            while (j + 1 < met.size() && q.number.at(met[j + 1]) == q.number.at(met[j]) + 1)
                ++j;
            numbers.push_back(q.numberLink(met[i]) + (j == i       ? ""
                                                      : j == i + 1 ? ", " + q.numberLink(met[j])
                                                                   : "–" + q.numberLink(met[j])));
            i = j + 1;
        }
        std::vector<std::string> articles;
        for (const ArticleRow& r : rows) {
            if (r.article.empty())
                continue;
            const bool ends = std::any_of(r.endsOn.begin(), r.endsOn.end(), [&](const auto& x) {
                return s.roadNames.contains(x.first);
            });
            const std::string a = "[" + r.article + "](#" + anchorOf(q.heading(r.window)) + ")";
            if (ends && std::find(articles.begin(), articles.end(), a) == articles.end())
                articles.push_back(a);
        }
        std::string joined;
        for (const std::string& a : articles)
            joined += (joined.empty() ? "" : "; ") + a;
        std::string list;
        for (const std::string& n : numbers)
            list += (list.empty() ? "" : ", ") + n;
        md += "| " + s.name + " | " + list + " | " + joined + " |\n";
    }
    return md;
}

}  // namespace

std::vector<ArticleRow> articleRows(const Atlas& atlas)
{
    const Enumeration& e = atlas.e;
    std::vector<ArticleRow> rows;
    std::set<Tuple> all;
    std::map<std::size_t, std::set<Tuple>> some;
    for (const Road& r : e.roads) {
        const Visit& last = r.visits.back();
        const Tuple t = {atlas.roadName(r), Atlas::roadPeriod(r)};
        all.insert(t);
        auto row = std::find_if(rows.begin(), rows.end(), [&](const ArticleRow& x) {
            return x.verdict == r.verdict && x.article == r.article && x.window == last.window;
        });
        if (row == rows.end()) {
            rows.push_back({r.verdict, r.article, last.window, {}, {}, {}});
            row = rows.end() - 1;
        }
        if (std::find(row->answers.begin(), row->answers.end(), last.answer) == row->answers.end())
            row->answers.push_back(last.answer);
        row->endsOn.insert({t[0], t[1]});
        some[static_cast<std::size_t>(row - rows.begin())].insert(t);
    }
    const Dimension dims[] = {
        {[&atlas](const std::vector<int>& v) { return atlas.readNames(v); }},
        atlas.periodDim("published "),
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].names = describe(some[i], all, dims);
        if (rows[i].names.empty())
            rows[i].names = "every name";
    }
    std::stable_sort(rows.begin(), rows.end(), [](const ArticleRow& a, const ArticleRow& b) {
        return articleKey(a.article) < articleKey(b.article);
    });
    return rows;
}

std::string markdown(const Enumeration& e)
{
    const Atlas atlas(e);
    const Questions q = questionsOf(e);
    const std::vector<ArticleRow> rows = articleRows(atlas);
    std::string md;
    md += "# Every road through Namewise\n\n";
    md += "Namewise decides whether the name of a cultivated plant is established, and whether "
          "it is the name to use, under the International Code of Nomenclature for Cultivated "
          "Plants of 2009. The Code has had a later edition since: every article named here and "
          "on the program's verdicts is numbered as in the edition of 2009.\n\n";
    md += "Contents: [The verdicts](#the-verdicts) · [Where each name starts](#where-each-name-"
          "starts) · [How to read a question](#how-to-read-a-question) · [The questions](#the-"
          "questions) · [Where each article is decided](#where-each-article-is-decided) · "
          "[For developers](#for-developers)\n\n";

    md += "## The verdicts\n\n";
    md += "Every check of a name ends in one of three verdicts:\n\n";
    md += "- **accepted**: the name is established and is the one to use;\n";
    md += "- **established**, but another name has precedence: the name was established, but "
          "another name of the same plant comes first, so this one cannot be used, nor reused "
          "without conservation (Art. 29.1, 29.2);\n";
    md += "- **unestablished**: the name has no status under the Code; the verdict names the "
          "article that decides it.\n\n";

    md += "## Where each name starts\n\n";
    md += "Every name starts at " + q.link(q.order.front()) +
          ". The table gives, for each kind of name, the numbers of the questions it meets, in "
          "the order they come (a road takes only some of them; “9–18” is 9 to 18), and the "
          "articles its check can end on, each linked to the question that decides it.\n\n";
    md += startTable(atlas, q, rows) + "\n";

    md += "## How to read a question\n\n";
    md += "Each question stands under its number and a short form, then in the words of its "
          "window, quoted as the window shows them, slips of spelling included. Under it comes "
          "every answer and where it leads: → another question, or a verdict with the article "
          "it shows, printed as the verdict prints it (“27,7” and “App.X h” among them). An "
          "answer that leads elsewhere for some names, some periods of publication or after an "
          "earlier answer says so; “otherwise” covers the rest. A road is the questions one "
          "name meets from the first question to its verdict; the program takes all " +
          std::to_string(e.roads.size()) + " of them to make this guide.\n\n";
    // The periods, by the words of the question that asks for them.
    std::vector<std::string> periods;
    for (const auto& [year, words] : atlas.periodNames)
        periods.push_back(words);
    const int pubDate = win::frmPubDate;
    md += "The seven periods of publication are the answers of " + q.link(pubDate) + ": " +
          wordList(periods, "and") +
          ". A condition joins neighbouring periods: “published before 1959” stands for " +
          periods[0] + " and " + periods[1] + ", “published after 2003” for " +
          periods[periods.size() - 2] + " and " + periods.back() + ".\n\n";
    md += "On a window of tick boxes, “all ticked” lets the name go on. The boxes are read from "
          "the top: “first unticked: …” is every answer with the boxes above that one ticked "
          "and that one unticked, whatever the boxes below it. A box or option that the window "
          "greys cannot be changed; the question says for which names and why.\n\n";
    md += "The map draws every road at once: [roads.svg](roads.svg), and to print, "
          "[roads.pdf](roads.pdf) on one A3 sheet or [roads-a4.pdf](roads-a4.pdf) on two A4 "
          "sheets.\n\n";

    md += "## The questions\n\n";
    std::map<int, std::vector<Arrow>> byWindow;
    for (Arrow& a : arrows(atlas, guideReaders(atlas, q), {}, q.order))
        byWindow[a.from].push_back(std::move(a));
    for (int w : q.order)
        md += questionText(atlas, q, w, byWindow[w]) + "\n";

    md += "## Where each article is decided\n\n";
    md += "Each article, the verdict that shows it, the question and the answers that lead "
          "there, and the names, with the periods they were published in, whose check can end "
          "there.\n\n";
    md += "| Article | Verdict | Question | Answer | Names that can end on it |\n";
    md += "|---|---|---|---|---|\n";
    for (const ArticleRow& r : rows)
        md += "| " + (r.article.empty() ? std::string("(none)") : r.article) + " | " +
              verdictWord(r.verdict) + " | " + q.link(r.window) + " | " + wordList(r.answers) +
              " | " + r.names + " |\n";

    md += "\n## For developers\n\n";
    md += "`namewise-roads` made this guide by running the program itself on every answer of "
          "every question, from New name to the verdict, and Graphviz drew the map; the build "
          "makes both again, and a test fails when they differ from the copies in `docs/`. Its "
          "figures: " +
          check(e).figures + ".\n\n";
    md += "| Question | Window | Short forms of its question |\n";
    md += "|---|---|---|\n";
    for (int w : q.order) {
        std::string forms = question(w);
        for (const auto& [category, words] : otherShortQuestions(w))
            forms +=
                "; " + atlas.categoryNames.at(categoryOrder(category)) + ": " + std::string(words);
        md += "| " + std::to_string(q.number.at(w)) + " | `" + nameOf(w) + "` | " + forms + " |\n";
    }
    return md;
}

}  // namespace nw::roads
