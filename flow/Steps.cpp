/*
 * Walks a step table from `first` until a route yields kReturn; a step whose guard is false
 * touches neither article nor screen.
 */
#include "flow/Steps.h"

namespace nw::flow {

void run(Program& p, std::span<const Step> steps, int first)
{
    int at = first;
    while (at != kReturn) {
        const Step& s = steps[static_cast<std::size_t>(at - 1)];
        if (s.guard && !s.guard(p)) {
            at = s.ifFalse;
            continue;
        }
        if (!s.article.empty())
            p.state.strArticle = s.article;
        if (s.shows.window >= 0)
            p.host.show(s.shows.window);
        if (s.shows.action)
            s.shows.action(p);
        // A 1 without a back route, or a 2 without again, counts as an ordinary answer.
        if (s.back && p.state.intNav == 1)
            at = s.back(p, s.shows.window);
        else if (s.again && p.state.intNav == 2)
            at = s.number;
        else
            at = s.answer(p, s.shows.window);
    }
}

}  // namespace nw::flow
