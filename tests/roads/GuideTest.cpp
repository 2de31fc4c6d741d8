// The guide to every road against the roads the program itself takes: who can end on each
// article, the question texts each category sees, and answers with the same outcome counted as
// one road.

#include "tools/roads/Guide.h"
#include "screens/Windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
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

// The part of the guide under one heading.
std::string section(const std::string& md, const std::string& title)
{
    const std::size_t at = md.find("\n## " + title + "\n");
    if (at == std::string::npos)
        return {};
    const std::size_t end = md.find("\n## ", at + 1);
    return md.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// The line of a section that asks about the starting date.
std::string startingDateLine(const std::string& text)
{
    const std::size_t at = text.find("starting date");
    if (at == std::string::npos)
        return {};
    const std::size_t from = text.rfind('\n', at) + 1;
    return text.substr(from, text.find('\n', at) - from);
}

TEST(GuideSections, EachCategorySeesItsOwnStartingDate)
{
    const std::string md = markdown(roads());
    struct Expect {
        std::string title, year, notYear;
    };
    const Expect cases[] = {
        {"Grex", "1858", "1753"},
        {"Cultivar", "1753", "1858"},
        {"Group", "1753", "1858"},
        {"Graft chimaera", "1753", "1858"},
    };
    for (const Expect& c : cases) {
        SCOPED_TRACE(c.title);
        const std::string line = startingDateLine(section(md, c.title));
        ASSERT_FALSE(line.empty());
        // Both the short form and the window's own words give the year.
        EXPECT_NE(line.find("Published before " + c.year + "?"), std::string::npos) << line;
        EXPECT_NE(line.find(c.year, line.find("starting date")), std::string::npos) << line;
        EXPECT_EQ(line.find(c.notYear), std::string::npos) << line;
    }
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
