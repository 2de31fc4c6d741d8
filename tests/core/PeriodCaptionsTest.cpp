// The periods of frmPubDate as the user reads them: each option's caption names the period whose
// last year Next stores, and the seven periods follow one another without a gap.

#include "Harness.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace nw {
namespace {

struct Period {
    int first = 0;  // 0: from the beginning
    int last = 0;   // 0: to this day
};

// "Before 1953", "1953-1958", "After 2009"; anything else reads as no period.
std::optional<Period> periodOf(std::string_view caption)
{
    int a = 0, b = 0;
    char rest = 0;
    const std::string c(caption);
    if (std::sscanf(c.c_str(), "Before %d%c", &a, &rest) == 1)
        return Period{0, a - 1};
    if (std::sscanf(c.c_str(), "After %d%c", &a, &rest) == 1)
        return Period{a + 1, 0};
    if (std::sscanf(c.c_str(), "%d-%d%c", &a, &b, &rest) == 2 && a <= b)
        return Period{a, b};
    return std::nullopt;
}

TEST(PeriodCaptions, NameThePeriodWhoseLastYearNextStores)
{
    const ui::WindowDef& def = *allWindows()[win::frmPubDate];
    int previousLast = 0;
    for (int n = 1; n <= 7; ++n) {
        const std::string option = "optDate" + std::to_string(n);
        const ui::ControlDef* c = nullptr;
        for (const ui::ControlDef& d : def.controls)
            if (d.name == option)
                c = &d;
        ASSERT_NE(c, nullptr) << option;
        const std::optional<Period> p = periodOf(c->caption);
        ASSERT_TRUE(p.has_value()) << option << " reads \"" << c->caption << "\"";

        test::Harness h;
        h.show(win::frmPubDate, {"select " + option, "click cmdNext"});
        const int stored = h.state().intPubYear;
        if (p->last != 0)
            EXPECT_EQ(stored, p->last) << option << " \"" << c->caption << "\"";
        else
            EXPECT_GT(stored, previousLast) << option << " \"" << c->caption << "\"";
        if (n == 1)
            EXPECT_EQ(p->first, 0) << "the first period starts at the beginning";
        else
            EXPECT_EQ(p->first, previousLast + 1) << option << " \"" << c->caption << "\"";
        previousLast = p->last != 0 ? p->last : stored;
    }
}

}  // namespace
}  // namespace nw
