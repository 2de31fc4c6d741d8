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
        if (s.window >= 0)
            p.host.show(s.window);
        if (s.action)
            s.action(p);
        if (s.readsNav && s.back && p.state.intNav == 1)
            at = s.back(p);
        else if (s.readsNav && s.again && p.state.intNav == 2)
            at = s.number;
        else
            at = s.answer(p);
    }
}

}  // namespace nw::flow
