#include "ui/Clicks.h"

#include <algorithm>
#include <cmath>

namespace nw::ui {

bool Clicks::takes(const PointerPress& p)
{
    if (last_ && last_->window != p.window && last_->button == p.button) {
        const bool continues =
            p.count > 0 ? p.count > 1
                        : p.time >= last_->time && p.time - last_->time < span_.interval &&
                              std::max(std::abs(p.x - last_->x), std::abs(p.y - last_->y)) <=
                                  span_.distance;
        if (continues)
            return false;
    }
    last_ = p;
    return true;
}

}  // namespace nw::ui
