/*
 * Writes the guide as one Markdown string from the enumerated roads. markdown builds an Atlas,
 * splits its categories with sections, and has sectionText number the questions of each section
 * and turn the arrows between them into list items. articleRows then regroups the same roads by
 * where they end, for the table of articles, and a last table lists the windows. The Atlas keeps a
 * reference to the Enumeration, which must therefore outlive it.
 */
#include "tools/roads/Guide.h"

#include "screens/Windows.h"
#include "tools/roads/Map.h"
#include "tools/roads/Words.h"

#include <algorithm>
#include <map>

namespace nw::roads {

namespace {

// Where an arrow ends, for a reader following the numbered questions of one section.
std::string outcomeWords(const Target& to, const std::map<int, std::size_t>& number)
{
    // `number` must hold each question an arrow can lead to, since at() throws for a missing one.
    // It does in sectionText, where the numbers cover the windows of whole roads and not just
    // their starts.
    if (!isVerdict(to.window))
        return "go on to " + std::to_string(number.at(to.window));
    std::string v = verdictWord(to.window);
    // The cast to unsigned char matters: tolower is undefined for a negative char.
    std::transform(v.begin(), v.end(), v.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string out = "**" + v + "**";
    if (to.window == win::frmEstablished)
        out += ", but another name has precedence";
    if (!to.article.empty())
        out += " (" + articleWords(to.article) + ")";
    return out;
}

// The sort key of an article reference: its numbers, the appendices after them.
std::vector<int> articleKey(const std::string& article)
{
    // The two fixed keys place references without a leading digit after the numbered ones, and
    // empty references last. This holds as long as the first number of an article stays below
    // 9000.
    if (article.empty())
        return {10000};
    if (article.front() < '0' || article.front() > '9')
        return {9000};
    // "18.1" gives {18, 1}. Comparing numbers puts article 2 before article 18, which comparing
    // text would not, and {18} comes before {18, 1}.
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
    // A reference that ends in a digit has no separator after it to store its last number.
    if (inNumber)
        key.push_back(n);
    return key;
}

// One section of the guide: the categories whose roads it follows.
struct Section {
    // Places in Atlas::categories, as roadCategory returns them, not category codes.
    std::vector<int> categories;
    std::string title;
};

std::vector<Section> sections(const Atlas& atlas)
{
    const Enumeration& e = atlas.e;
    // Categories whose every road ends on the category question share one section.
    std::vector<int> ending;
    // Roads of other categories pass the test, so one road of this category with a second visit is
    // enough to keep it out. A category without roads counts as ending too.
    for (std::size_t c = 0; c < atlas.categories.size(); ++c)
        if (std::all_of(e.roads.begin(), e.roads.end(), [&](const Road& r) {
                return atlas.roadCategory(r) != static_cast<int>(c) || r.visits.size() == 1;
            }))
            ending.push_back(static_cast<int>(c));
    std::vector<Section> out;
    for (std::size_t c = 0; c < atlas.categories.size(); ++c) {
        const int ci = static_cast<int>(c);
        const bool ends = std::find(ending.begin(), ending.end(), ci) != ending.end();
        if (!ends) {
            out.push_back({{ci}, atlas.categories[c]});
        } else if (ci == ending.front()) {
            // The shared section is made once, at the place of its first category; the other
            // categories in it are skipped when the loop reaches them.
            std::vector<std::string> names;
            for (int x : ending)
                names.push_back(atlas.categories[static_cast<std::size_t>(x)]);
            out.push_back({ending, wordList(names, "and")});
        }
    }
    return out;
}

std::string sectionText(const Atlas& atlas, const Section& s)
{
    const Enumeration& e = atlas.e;
    const auto keep = [&](const Road& r) {
        return std::find(s.categories.begin(), s.categories.end(), atlas.roadCategory(r)) !=
               s.categories.end();
    };
    // This order gives the questions their numbers and is also passed to arrows, so the numbers in
    // the conditions and outcomes agree with the list.
    const std::vector<int> order = windowsInOrder(e, keep);
    std::map<int, std::size_t> number;
    for (std::size_t i = 0; i < order.size(); ++i)
        number[order[i]] = i + 1;
    // The words each window showed on these roads, and the category code it showed them to.
    std::map<int, std::vector<std::string>> texts;
    std::map<int, int> shownTo;
    for (const Road& r : e.roads)
        if (keep(r))
            for (const Visit& v : r.visits) {
                auto& t = texts[v.window];
                if (std::find(t.begin(), t.end(), v.question) == t.end())
                    t.push_back(v.question);
                // emplace keeps the first category seen, and that one picks the short form used as
                // the heading of the question.
                shownTo.emplace(v.window, v.intCategory);
            }

    // The readers hold `number` by reference, so it must be filled before arrows calls them and
    // must live until arrows returns.
    const Readers readers{
        [] {
            return Dimension{[](const std::vector<int>& v) {
                std::vector<std::string> w;
                // Every code other than categoryOrder(0) reads as the intergeneric name, so two
                // readings suffice only while the codes to tell apart in a section differ in how
                // the name is examined.
                for (int c : v)
                    w.push_back(c == categoryOrder(0) ? "the epithet is examined"
                                                      : "the intergeneric name is examined");
                return wordList(w);
            }};
        },
        [&atlas] { return atlas.periodDim("published "); },
        [&atlas, &number](int window) {
            return Dimension{[&atlas, &number, window](const std::vector<int>& v) {
                std::vector<std::string> w;
                bool unasked = false;
                // A negative value stands for a question the road did not meet, and must not be
                // used as an index. For {-1, 0} on question 3 the words are: question 3 was
                // answered with its first answer, or question 3 was not asked.
                for (int a : v)
                    if (a < 0)
                        unasked = true;
                    else
                        w.push_back("“" + atlas.e.answers.at(window)[static_cast<std::size_t>(a)] +
                                    "”");
                const std::string q = "question " + std::to_string(number.at(window));
                std::string out = w.empty() ? "" : q + " was answered " + wordList(w);
                if (unasked)
                    out += (out.empty() ? "" : ", or ") + q + " was not asked";
                return out;
            }};
        },
    };

    std::string md;
    std::map<int, std::vector<Arrow>> byWindow;
    for (Arrow& a : arrows(atlas, readers, keep, order))
        byWindow[a.from].push_back(std::move(a));
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int w = order[i];
        const std::string shortForm = question(w, shownTo[w]);
        std::vector<std::string> quoted;
        // Wording equal to the short form is left out, since the bold heading already shows it.
        for (const std::string& t : texts[w])
            if (t != shortForm)
                quoted.push_back("“" + t + "”");
        md += std::to_string(i + 1) + ". **" + shortForm + "**" +
              (quoted.empty() ? "" : " " + wordList(quoted)) + "\n";
        // The arrow an answer takes otherwise comes after the others of that answer.
        std::vector<Arrow>& here = byWindow[w];
        for (std::size_t k = 0; k < here.size(); ++k) {
            if (here[k].condition != kOtherwise)
                continue;
            std::size_t last = k;
            for (std::size_t j = k + 1; j < here.size(); ++j)
                if (here[j].answers == here[k].answers)
                    last = j;
            // Moves one arrow from k to `last` and shifts those between up by one, keeping their
            // order: [A otherwise, A if x, B] becomes [A if x, A otherwise, B]. When the loop
            // meets the moved arrow again, `last` equals k and nothing changes.
            std::rotate(here.begin() + static_cast<std::ptrdiff_t>(k),
                        here.begin() + static_cast<std::ptrdiff_t>(k) + 1,
                        here.begin() + static_cast<std::ptrdiff_t>(last) + 1);
        }
        for (const Arrow& a : here) {
            // The four spaces nest the answers under their numbered question; without them the
            // Markdown list would break up.
            std::string line = "    - " + arrowWords(a);
            if (a.condition == kOtherwise)
                line += ", otherwise";
            else if (!a.condition.empty())
                line += ", if " + a.condition;
            md += line + ": " + outcomeWords(a.to, number) + "\n";
        }
    }
    return md;
}

}  // namespace

std::vector<ArticleRow> articleRows(const Atlas& atlas)
{
    const Enumeration& e = atlas.e;
    std::vector<ArticleRow> rows;
    std::set<Tuple> all;
    // Keyed by the index of the row, because `rows` can reallocate as it grows.
    std::map<std::size_t, std::set<Tuple>> some;
    for (const Road& r : e.roads) {
        const Visit& last = r.visits.back();
        // The values must stand in the order of `dims` below. A name and period can occur in
        // several rows, since earlier answers can part roads that share both.
        const Tuple t = {atlas.roadName(r), Atlas::roadPeriod(r)};
        all.insert(t);
        auto row = std::find_if(rows.begin(), rows.end(), [&](const ArticleRow& x) {
            return x.verdict == r.verdict && x.article == r.article && x.window == last.window;
        });
        if (row == rows.end()) {
            rows.push_back({r.verdict, r.article, last.window, {}, {}, {}});
            // push_back may have moved the rows, so the iterator is taken anew.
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
    // This has to come before the sort, as the indices in `some` refer to the order in which the
    // rows were found.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].names = describe(some[i], all, dims);
        // describe returns nothing when the row takes every name and period there is, and a blank
        // cell would not say so.
        if (rows[i].names.empty())
            rows[i].names = "every name";
    }
    // Rows with equal keys, such as all those without an article, stay in the order the roads
    // first reached them.
    std::stable_sort(rows.begin(), rows.end(), [](const ArticleRow& a, const ArticleRow& b) {
        return articleKey(a.article) < articleKey(b.article);
    });
    return rows;
}

std::string markdown(const Enumeration& e)
{
    const Atlas atlas(e);
    std::string md;
    md += "# Every road through Namewise\n\n";
    md += "This guide follows every question Namewise asks about the name of a cultivated "
          "plant, category by category, to the verdict each answer leads to. Each question "
          "stands in the words of its window, followed by every answer it takes: the answer that "
          "lets the name go on, and each answer that ends the check, with the article of the "
          "Code that the verdict shows.\n\n";
    md += "In each section the questions are numbered in the order they come. Where an answer "
          "leads elsewhere for some periods of publication or after some earlier answers, the "
          "answer says so. [Where each article is decided](#where-each-article-is-decided) "
          "lists, article by article, the answer that decides it and exactly the names that can "
          "end on it; the map draws the same roads for every category at once.\n\n";
    md += "![The questions and where each answer leads](roads.svg)\n\n";

    for (const Section& s : sections(atlas))
        md += "## " + s.title + "\n\n" + sectionText(atlas, s) + "\n";

    // The link in the introduction points to the anchor that Markdown viewers derive from this
    // heading, so the two must change together.
    md += "## Where each article is decided\n\n";
    md += "Each article, the verdict that shows it, the question and the answers that lead "
          "there, and the names, with the periods they were published in, whose check can end "
          "there.\n\n";
    md += "| Article | Verdict | Question | Answer | Names that can end on it |\n";
    md += "|---|---|---|---|---|\n";
    for (const ArticleRow& r : articleRows(atlas)) {
        // The question as each of these names sees it.
        std::vector<std::pair<std::string, std::set<int>>> asked;
        // Tests the same three fields that articleRows groups by, so these are exactly the roads
        // behind the row.
        for (const Road& road : e.roads) {
            const Visit& last = road.visits.back();
            if (road.verdict != r.verdict || road.article != r.article || last.window != r.window)
                continue;
            const std::string q = question(r.window, last.intCategory);
            auto at = std::find_if(asked.begin(), asked.end(),
                                   [&](const auto& x) { return x.first == q; });
            if (at == asked.end()) {
                asked.push_back({q, {}});
                at = asked.end() - 1;
            }
            at->second.insert(atlas.roadName(road));
        }
        std::string q;
        for (const auto& [words, names] : asked) {
            if (!q.empty())
                q += "; ";
            q += words;
            // Names are added only when the row's names see the question in different words; with
            // one wording, the last column already tells them.
            if (asked.size() > 1)
                q += " (" + atlas.readNames({names.begin(), names.end()}) + ")";
        }
        md += "| " + (r.article.empty() ? std::string("(none)") : r.article) + " | " +
              verdictWord(r.verdict) + " | " + q + " | " + wordList(r.answers) + " | " + r.names +
              " |\n";
    }

    md += "\n## For developers\n\n";
    md += "`namewise-roads` made this guide by running the program itself on every answer of "
          "every question, from New name to the verdict, and Graphviz drew the map; the build "
          "makes both again, and a test fails when they differ from the copies in `docs/`. Its "
          "figures: " +
          check(e).figures + ".\n\n";
    md += "| Window | Short form of its question | Articles its answers show |\n";
    md += "|---|---|---|\n";
    std::vector<int> windows;
    std::map<int, std::vector<std::string>> shows;
    for (const Road& r : e.roads) {
        for (const Visit& v : r.visits)
            if (std::find(windows.begin(), windows.end(), v.window) == windows.end())
                windows.push_back(v.window);
        // An article is credited to the window whose answer ended the road, not to the questions
        // before it.
        auto& a = shows[r.visits.back().window];
        if (!r.article.empty() && std::find(a.begin(), a.end(), r.article) == a.end())
            a.push_back(r.article);
    }
    for (int w : windowsInOrder(e, {})) {
        std::string forms = question(w);
        // categoryNames is keyed by categoryOrder, so the code has to be converted first; at()
        // throws for a category the Atlas has no name for.
        for (const auto& [category, words] : otherShortQuestions(w))
            forms +=
                "; " + atlas.categoryNames.at(categoryOrder(category)) + ": " + std::string(words);
        std::vector<std::string> quoted;
        // A window on which no road ends, or whose verdicts show no article, gets an empty list
        // here and so a blank cell.
        for (const std::string& a : shows[w])
            quoted.push_back("\"" + a + "\"");
        md += "| `" + nameOf(w) + "` | " + forms + " | " + wordList(quoted, "and") + " |\n";
    }
    return md;
}

}  // namespace nw::roads
