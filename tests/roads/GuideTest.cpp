// The guide to every road against the roads the program itself takes: who can end on each
// article, the question texts each category sees, and answers with the same outcome counted as
// one road.

#include "tools/roads/Guide.h"
#include "screens/Windows.h"
#include "tools/roads/Map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>

namespace nw::roads {
namespace {

const Enumeration& roads()
{
    static const Enumeration e = enumerate();
    return e;
}

// The name a road checks, told from the road alone: the category chosen, a graft chimaera by
// the way it went on.
std::string nameOnRoad(const Road& r)
{
    const std::string category = r.visits.front().answer;
    if (category != "Graft chimaera")
        return category;
    for (std::size_t i = 1; i < r.visits.size(); ++i) {
        if (r.visits[i].window == win::frmChimParents)
            return "Graft chimaera examined as an intergeneric name";
        if (r.visits[i].intCategory == 0)
            return "Graft chimaera examined as an epithet";
    }
    return category;
}

using Pairs = std::set<std::pair<std::string, int>>;

const std::set<int> kAll = {1952, 1958, 1972, 1995, 2003, 2009, 2010};
const std::set<int> kAfter1958 = {1972, 1995, 2003, 2009, 2010};
const std::set<int> kAfter1995 = {2003, 2009, 2010};
const std::set<int> kAfter2003 = {2009, 2010};
const std::set<int> kNone = {0};  // a road that ends before the period is asked

const std::string kCultivar = "Cultivar", kGroup = "Group", kGrex = "Grex",
                  kEpithet = "Graft chimaera examined as an epithet",
                  kGenus = "Graft chimaera examined as an intergeneric name",
                  kChimaera = "Graft chimaera";

struct Case {
    int verdict;
    std::string article;
    int window;
    std::vector<std::string> names;
    std::set<int> periods;
    std::string words;  // as the table says it
};

Pairs pairsOf(const Case& c)
{
    Pairs out;
    for (const std::string& n : c.names)
        for (int p : c.periods)
            out.insert({n, p});
    return out;
}

// Every row of the table of articles, and exactly who can end on it.
TEST(ArticleTable, EachArticleNamesExactlyTheNamesAndPeriodsThatEndOnIt)
{
    const std::vector<std::string> epithets = {kCultivar, kGroup, kGrex, kEpithet};
    const std::string allEpithets =
        "Cultivar, Group, Grex or Graft chimaera examined as an epithet";
    const std::vector<std::string> opening = {kCultivar, kGroup, kGrex, kChimaera};
    const std::vector<std::string> published = {kCultivar, kGroup, kGrex, kEpithet, kGenus};
    constexpr int U = win::frmUnestablished, E = win::frmEstablished, A = win::frmAccepted;
    // clang-format off
    const Case cases[] = {
        {U, "13.1",            win::frmCategory,     {"Trade designation"}, kNone, "Trade designation"},
        {U, "App.X h",         win::frmCategory,     {"Trademark"},         kNone, "Trademark"},
        {U, "19",              win::frmConserve,     opening,      kAll,  "Cultivar, Group, Grex or Graft chimaera"},
        {A, "",                win::frmConserve,     opening,      kAll,  "Cultivar, Group, Grex or Graft chimaera"},
        {U, "18.1",            win::frmStartDate,    opening,      kAll,  "Cultivar, Group, Grex or Graft chimaera"},
        {U, "27.3, 27.4",      win::frmGrexParents,  {kGrex},      kAll,  "Grex"},
        {U, "23.5",            win::frmGrexNotho,    {kGrex},      {2010}, "Grex, published after 2009"},
        {U, "27.3",            win::frmChimParents,  {kGenus},     kAll,  kGenus},
        {U, "24.3",            win::frmChimHomo,     {kGenus},     kAll,  kGenus},
        {U, "21.11",           win::frmBotName,      epithets,     kAfter1958, allEpithets + ", published after 1958"},
        {U, "21.5",            win::frmBotName1,     epithets,     kAll,  allEpithets},
        {U, "21.15",           win::frmStyle,        epithets,     kAfter2003, allEpithets + ", published after 2003"},
        {U, "21.25",           win::frmLongCode,     {kCultivar, kEpithet}, kAll, "Cultivar or " + kEpithet},
        {U, "21.13",           win::frmLongName,     epithets,     kAfter1995, allEpithets + ", published after 1995"},
        {U, "21.20",           win::frmOwnGenus,     {kCultivar, kEpithet}, kAfter1995, "Cultivar or " + kEpithet + ", published after 1995"},
        {U, "21.16-21.19",     win::frmProscribed,   epithets,     kAll,  allEpithets},
        {U, "21.22-21.24",     win::frmConfuse,      {kCultivar, kEpithet}, kAfter1958, "Cultivar or " + kEpithet + ", published after 1958"},
        {U, "25.1-25.3, 26.1", win::frmPub,          published,    kAll,  "Cultivar, Group, Grex or Graft chimaera"},
        {U, "27.2",            win::frmDescription,  {kCultivar, kGroup, kEpithet}, kAfter1958, "Cultivar, Group or " + kEpithet + ", published after 1958"},
        {U, "27.6",            win::frmNameAgreed,   epithets,     kAll,  allEpithets},
        // The originator's consent is taken for granted for a Group.
        {U, "31.4",            win::frmNameAgreed,   {kCultivar, kGrex, kEpithet}, kAll, "Cultivar, Grex or " + kEpithet},
        {U, "31.3",            win::frmNameAgreed,   epithets,     kAll,  allEpithets},
        {U, "27,7",            win::frmNameAgreed,   epithets,     kAll,  allEpithets},
        {U, "30.1",            win::frmHomo,         epithets,     kAll,  allEpithets},
        {U, "31.5",            win::frmPreviousCode, epithets,     kAll,  allEpithets},
        {E, "29.1, 29.2",      win::frmPriority,     published,    kAll,  "Cultivar, Group, Grex or Graft chimaera"},
        {A, "",                win::frmPriority,     published,    kAll,  "Cultivar, Group, Grex or Graft chimaera"},
    };
    // clang-format on

    const Atlas atlas(roads());
    const std::vector<ArticleRow> rows = articleRows(atlas);
    EXPECT_EQ(rows.size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.article + " on " + std::string(allWindows()[c.window]->name));
        Pairs given;
        for (const Road& r : roads().roads)
            if (r.verdict == c.verdict && r.article == c.article &&
                r.visits.back().window == c.window)
                given.insert({nameOnRoad(r), Atlas::roadPeriod(r)});
        EXPECT_EQ(given, pairsOf(c)) << "the roads";

        const auto row = std::find_if(rows.begin(), rows.end(), [&](const ArticleRow& x) {
            return x.verdict == c.verdict && x.article == c.article && x.window == c.window;
        });
        ASSERT_NE(row, rows.end());
        Pairs claimed;
        for (const auto& [name, period] : row->endsOn)
            claimed.insert({atlas.readNames({name}), period});
        EXPECT_EQ(claimed, given) << "the table's claim";
        EXPECT_EQ(row->names, c.words);
    }
}

// The articles stand in the order of the Code, numbers compared as numbers.
TEST(ArticleTable, RowsStandInArticleOrder)
{
    std::vector<std::string> order;
    for (const ArticleRow& r : articleRows(Atlas(roads())))
        if (order.empty() || order.back() != r.article)
            order.push_back(r.article);
    const std::vector<std::string> expected = {
        "13.1",        "18.1",  "19",          "21.5",    "21.11", "21.13",      "21.15",
        "21.16-21.19", "21.20", "21.22-21.24", "21.25",   "23.5",  "24.3",       "25.1-25.3, 26.1",
        "27.2",        "27.3",  "27.3, 27.4",  "27.6",    "27,7",  "29.1, 29.2", "30.1",
        "31.3",        "31.4",  "31.5",        "App.X h", ""};
    EXPECT_EQ(order, expected);
}

// The part of the guide under one heading, up to the next heading of any level.
std::string section(const std::string& md, const std::string& heading)
{
    const std::size_t at = md.find("\n" + heading + "\n");
    if (at == std::string::npos)
        return {};
    const std::size_t end = md.find("\n#", at + 1);
    return md.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// The anchors a Markdown renderer gives the headings of a document.
std::set<std::string> anchors(const std::string& md)
{
    std::set<std::string> out;
    std::istringstream lines(md);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("#"))
            continue;
        std::string a;
        for (unsigned char c : line.substr(line.find(' ') + 1))
            if (std::isalnum(c) || c == '-' || c == '_')
                a += static_cast<char>(std::tolower(c));
            else if (c == ' ')
                a += '-';
        EXPECT_TRUE(out.insert(a).second) << "two headings make " << a;
    }
    return out;
}

TEST(Guide, EveryLinkLeadsToAHeading)
{
    const std::string md = markdown(roads());
    const std::set<std::string> there = anchors(md);
    std::size_t links = 0;
    for (std::size_t at = md.find("](#"); at != std::string::npos; at = md.find("](#", at + 1)) {
        const std::string target = md.substr(at + 3, md.find(')', at) - at - 3);
        EXPECT_TRUE(there.contains(target)) << target;
        ++links;
    }
    EXPECT_GT(links, 0u);
}

// Where a line of the guide says an answer leads: a question by its number, or a verdict and
// its article as the line prints them.
std::string targetWords(const Road& r, std::size_t i, const std::map<int, std::string>& numbers)
{
    if (i + 1 < r.visits.size())
        return numbers.at(r.visits[i + 1].window);
    std::string v = r.verdict == win::frmAccepted      ? "**accepted**"
                    : r.verdict == win::frmEstablished ? "**established**"
                                                       : "**unestablished**";
    return r.article.empty() ? v : v + "@" + r.article;
}

// Every answer of every road stands under its question with the place it leads to, and every
// line there is taken by some road.
TEST(Guide, EveryAnswerLeadsWhereTheRoadsGo)
{
    const std::string md = markdown(roads());
    // The questions by their headings: "### 4. ...".
    std::map<int, std::string> numbers, headings;
    for (const Road& r : roads().roads)
        for (const Visit& v : r.visits)
            if (!headings.contains(v.window)) {
                const std::string name(allWindows()[v.window]->name);
                const std::size_t row = md.find("| `" + name + "` |");
                ASSERT_NE(row, std::string::npos) << name;
                const std::size_t start = md.rfind("\n| ", row) + 3;
                const std::string n = md.substr(start, md.find(' ', start) - start);
                numbers[v.window] = "](#" + n + "-";
                const std::size_t h = md.find("\n### " + n + ". ");
                ASSERT_NE(h, std::string::npos) << name;
                headings[v.window] = md.substr(h + 1, md.find('\n', h + 1) - h - 1);
            }
    // Each line of a question: its answer words, and where it leads.
    std::map<int, std::vector<std::pair<std::string, std::string>>> lines;
    for (const auto& [w, heading] : headings) {
        std::istringstream text(section(md, heading));
        for (std::string line; std::getline(text, line);) {
            if (!line.starts_with("- "))
                continue;
            const std::size_t arrow = line.find(" → ");
            ASSERT_NE(arrow, std::string::npos) << line;
            std::string to = line.substr(arrow + 5);
            if (to.starts_with("[")) {
                to = to.substr(to.find("](#"));
                to = to.substr(0, to.find('-') + 1);
            } else if (const std::size_t art = to.find(" (Art. "); art != std::string::npos) {
                to = to.substr(0, to.find("**", 2) + 2) + "@" +
                     to.substr(art + 7, to.rfind(')') - art - 7);
            } else if (const std::size_t ref = to.find(" ("); ref != std::string::npos) {
                to = to.substr(0, to.find("**", 2) + 2) + "@" +
                     to.substr(ref + 2, to.rfind(')') - ref - 2);
            } else {
                to = to.substr(0, to.find("**", 2) + 2);
            }
            lines[w].push_back({line.substr(2, arrow - 2), to});
        }
    }
    std::set<std::pair<int, std::size_t>> taken;
    for (const Road& r : roads().roads)
        for (std::size_t i = 0; i < r.visits.size(); ++i) {
            const Visit& v = r.visits[i];
            const std::string to = targetWords(r, i, numbers);
            const std::vector<std::string> parts =
                v.parts.empty() ? std::vector<std::string>{v.answer} : v.parts;
            for (const std::string& part : parts) {
                bool found = false;
                const auto& here = lines[v.window];
                for (std::size_t k = 0; k < here.size(); ++k) {
                    const std::string& words = here[k].first;
                    const bool says = words.starts_with(part) || words.starts_with("any answer") ||
                                      words.find(" " + part + ",") != std::string::npos ||
                                      words.find(" " + part + " or") != std::string::npos ||
                                      words.ends_with(" " + part) || words.find(part + " or") == 0;
                    if (says && here[k].second == to) {
                        found = true;
                        taken.insert({v.window, k});
                    }
                }
                EXPECT_TRUE(found) << headings[v.window] << ": \"" << part << "\" to " << to;
            }
        }
    for (const auto& [w, here] : lines)
        for (std::size_t k = 0; k < here.size(); ++k)
            EXPECT_TRUE(taken.contains({w, k}))
                << headings[w] << ": no road takes \"" << here[k].first << "\"";
}

// Where a window greys a box or an option, its question says so and why, for exactly the
// names and periods it greys it for.
TEST(Guide, EveryGreyedChoiceIsExplainedWhereItIsGreyed)
{
    const std::string md = markdown(roads());
    struct Case {
        int window;
        std::string caption, state, who;
    };
    const Case cases[] = {
        {win::frmStyle, "A code of mixed letters and numbers?", "greyed", "for a Group or Grex"},
        {win::frmPub, "Dated at least to year?", "ticked and greyed",
         "for a name published before 1959"},
        {win::frmConfuse, "Cofusingly similar to another epithet in the same denomination class?",
         "unticked and greyed", "for a name published 1959-1995"},
        {win::frmNameAgreed, "Unopposed by the originator?", "ticked and greyed", "for a Group"},
    };
    std::set<int> greying;
    for (const Road& r : roads().roads)
        for (const Visit& v : r.visits)
            if (!v.greyed.empty())
                greying.insert(v.window);
    std::set<int> explained;
    for (const Case& c : cases) {
        SCOPED_TRACE(allWindows()[c.window]->name);
        explained.insert(c.window);
        const std::string note = "*Greyed:* “" + c.caption + "” stands " + c.state + " " + c.who +
                                 ", and cannot be changed: ";
        const std::size_t at = md.find(note);
        ASSERT_NE(at, std::string::npos) << note;
        // Under its own question: the last question heading before it.
        const std::size_t heading = md.rfind("\n### ", at);
        const std::string row = "| `" + std::string(allWindows()[c.window]->name) + "` |";
        const std::size_t r = md.find(row);
        ASSERT_NE(r, std::string::npos);
        const std::size_t n = md.rfind("\n| ", r) + 3;
        EXPECT_EQ(md.substr(heading + 5, md.find(' ', n) - n + 1),
                  md.substr(n, md.find(' ', n) - n) + ".");
        // A reason follows.
        EXPECT_GT(md.find('\n', at) - (at + note.size()), 20u);
    }
    EXPECT_EQ(greying, explained);
}

// Both the short form and the window's own words of the starting date give each category's
// year.
TEST(Guide, EachCategorySeesItsOwnStartingDate)
{
    const std::string md = markdown(roads());
    const std::size_t h = md.find("\n### 4. Published before 1753?\n");
    ASSERT_NE(h, std::string::npos);
    const std::string text = section(md, md.substr(h + 1, md.find('\n', h + 1) - h - 1));
    EXPECT_NE(text.find("For a Grex: **Published before 1858?**"), std::string::npos) << text;
    const std::size_t grex = text.find("1858 OR");
    const std::size_t others = text.find("of 1753 OR");
    ASSERT_NE(grex, std::string::npos);
    ASSERT_NE(others, std::string::npos);
    EXPECT_NE(text.find("(Grex)", grex), std::string::npos);
    EXPECT_NE(text.find("(Cultivar, Group or Graft chimaera)", others), std::string::npos);
}

// The map names its boxes by their questions: a browser shows no window's name over a box.
TEST(Map, ShowsNoWindowNames)
{
    const std::string g = graph(roads());
    for (int w = 0; w < win::Count; ++w)
        EXPECT_EQ(g.find(std::string(allWindows()[w]->name) + "\""), std::string::npos)
            << allWindows()[w]->name;
    EXPECT_EQ(g.find("frm"), std::string::npos);
}

// A letter and a number after 2003 fail alike on the form of the epithet: after the same
// answers before it, one road, not two.
TEST(Roads, ChoicesWithTheSameOutcomeAreOneRoad)
{
    std::map<std::vector<std::pair<int, std::string>>, int> failing;
    for (const Road& r : roads().roads)
        if (r.article == "21.15") {
            std::vector<std::pair<int, std::string>> before;
            for (std::size_t i = 0; i + 1 < r.visits.size(); ++i)
                before.push_back({r.visits[i].window, r.visits[i].answer});
            ++failing[before];
            EXPECT_EQ(r.visits.back().answer, "a letter or a number");
        }
    // Cultivar, Group and Grex, and a graft chimaera by either way to its epithet, in two
    // periods.
    EXPECT_EQ(failing.size(), 10u);
    for (const auto& [before, n] : failing)
        EXPECT_EQ(n, 1);
}

}  // namespace
}  // namespace nw::roads

namespace nw::roads {
namespace {

// An answer that only some of the names and periods reaching its question can give says who
// can, on the map and in the guide alike; and an arrow that only some names take says which.
TEST(Arrows, AnAnswerNotEveryNameCanGiveSaysWhoCan)
{
    const Atlas atlas(roads());
    std::map<int, std::set<std::pair<int, int>>> reaching;
    std::map<std::pair<int, std::string>, std::set<std::pair<int, int>>> giving;
    for (const Road& r : roads().roads)
        for (std::size_t i = 0; i < r.visits.size(); ++i) {
            const Visit& v = r.visits[i];
            const std::pair<int, int> who{nameAt(r, i), v.intPubYear};
            reaching[v.window].insert(who);
            for (const std::string& part : v.parts.empty() ? std::vector{v.answer} : v.parts)
                giving[{v.window, part}].insert(who);
        }
    const Dimension plain{[](const std::vector<int>& v) { return std::to_string(v.size()); }};
    const Readers readers{[&] { return plain; }, [&] { return plain; }, [&](int) { return plain; }};
    std::size_t some = 0;
    for (const Arrow& a : arrows(atlas, readers))
        for (const std::string& answer : a.answers)
            if (giving.at({a.from, answer}) != reaching.at(a.from)) {
                ++some;
                EXPECT_FALSE(a.condition.empty() || a.condition == kOtherwise)
                    << allWindows()[a.from]->name << ": " << answer;
            }
    EXPECT_GT(some, 0u);
}

// The words of the map, without the breaks of its lines.
std::string mapWords()
{
    std::string g = graph(roads());
    for (const std::string& from :
         {std::string("\u00A0"), std::string("\\n"), std::string("<br/>")})
        for (std::size_t at = g.find(from); at != std::string::npos; at = g.find(from, at))
            g.replace(at, from.size(), " ");
    for (std::size_t at = g.find("  "); at != std::string::npos; at = g.find("  "))
        g.erase(at, 1);
    return g;
}

TEST(Map, ConditionsSayExactlyWhoTakesAnArrow)
{
    const std::string g = mapWords();
    for (const char* words : {
             // Only a graft chimaera examined as an intergeneric name goes straight to priority.
             "all ticked, if Graft chimaera as an intergeneric name",
             // No Group can leave the originator's box unticked, nor choose a code.
             "first unticked: originator unopposed, if Cultivar, Grex or Graft chimaera as an "
             "epithet: Unestablished, Art. 31.4",
             "a code, if Cultivar or Graft chimaera as an epithet",
         })
        EXPECT_NE(g.find(words), std::string::npos) << words;
}

}  // namespace
}  // namespace nw::roads
