// Tab and Shift+Tab round a whole window, stop by stop, from its first focus: the focus order
// of the window's table, only the selected option of a group, and no control that its Activate
// has greyed.

#include "QtHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using nw::test::press;
using nw::test::QtHost;
namespace win = nw::win;

struct TabCase {
    const char* what;
    win::Id window;
    std::int16_t intPubYear;
    const char* select;  // an option button clicked first, or null
    // The stops from the first focus (or the selected option), once round.
    std::vector<std::string> stops;
};

void PrintTo(const TabCase& c, std::ostream* os) { *os << c.what; }

// clang-format off
const TabCase kTabCases[] = {
    {"PubDate", win::frmPubDate, 0, nullptr, {"cmdNext", "cmdBack", "optDate1"}},
    {"PubDateWithALaterPeriod", win::frmPubDate, 0, "optDate4", {"optDate4", "cmdNext", "cmdBack"}},
    // Up to 1995 the Activate greys chkSyn, and Tab passes over it.
    {"ConfuseUpTo1995", win::frmConfuse, 1995, nullptr, {"chkGen", "chkExag", "cmdNext", "cmdBack"}},
    {"ConfuseAfter1995", win::frmConfuse, 2003, nullptr,
     {"chkGen", "chkSyn", "chkExag", "cmdNext", "cmdBack"}},
};
// clang-format on

class TabOrder : public testing::TestWithParam<TabCase> {};

TEST_P(TabOrder, GoesRoundTheStopsForwardAndBack)
{
    const TabCase& c = GetParam();
    QtHost h;
    h.state().intCategory = 1;
    h.state().intPubYear = c.intPubYear;
    std::vector<std::string> forward, backward;
    const std::size_t n = c.stops.size();
    h.show(c.window, {
                         [&] {
                             if (c.select)
                                 QTest::mouseClick(h.control(c.window, c.select), Qt::LeftButton);
                         },
                         [&] {
                             forward.push_back(h.focus());
                             for (std::size_t i = 0; i < n; ++i) {
                                 press(Qt::Key_Tab);
                                 forward.push_back(h.focus());
                             }
                             for (std::size_t i = 0; i < n; ++i) {
                                 press(Qt::Key_Backtab, Qt::ShiftModifier);
                                 backward.push_back(h.focus());
                             }
                             QTest::mouseClick(h.control(c.window, "cmdBack"), Qt::LeftButton);
                         },
                     });
    // Once round and back to the first stop, in each direction.
    std::vector<std::string> round = c.stops;
    round.push_back(c.stops.front());
    EXPECT_EQ(forward, round);
    EXPECT_EQ(backward, std::vector<std::string>(round.rbegin() + 1, round.rend()));
}

INSTANTIATE_TEST_SUITE_P(Windows, TabOrder, testing::ValuesIn(kTabCases),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
