// The desktop and the page draw every window from the same operations: the core's drawing,
// measured by the desktop's own fonts and by the page's table of their widths, gives the same
// list, control for control, with the focus on each control that takes it.

#include "screens/Windows.h"
#include "ui/Picture.h"
#include "ui/qt/Fonts.h"
#include "ui/web/Paint.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace {

using nw::ui::Op;

class DesktopFaces final : public nw::ui::Faces {
public:
    const nw::ui::TextFace& of(const nw::ui::WindowDef& w,
                               const nw::ui::ControlDef& c) const override
    {
        return book.face(c.font, w.font).text;
    }
    mutable nw::ui::qt::FontBook book;
};

// Where two lists first part, or an empty string.
std::string firstDifference(const std::vector<Op>& a, const std::vector<Op>& b)
{
    constexpr double kNear = 1e-9;
    if (a.size() != b.size())
        return std::to_string(a.size()) + " operations against " + std::to_string(b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Op& x = a[i];
        const Op& y = b[i];
        const bool same = x.kind == y.kind && std::abs(x.x - y.x) < kNear &&
                          std::abs(x.y - y.y) < kNear && std::abs(x.w - y.w) < kNear &&
                          std::abs(x.h - y.h) < kNear && x.colour == y.colour && x.fill == y.fill &&
                          x.fill2 == y.fill2 && x.mark == y.mark && x.on == y.on &&
                          x.text == y.text && x.xs.size() == y.xs.size();
        if (!same)
            return "operation " + std::to_string(i) + " (kind " + std::to_string(x.kind) + ")";
        for (std::size_t k = 0; k < x.xs.size(); ++k)
            if (std::abs(x.xs[k] - y.xs[k]) >= kNear)
                return "operation " + std::to_string(i) + ", character " + std::to_string(k);
    }
    return {};
}

TEST(SamePicture, TheDesktopsFontsAndThePagesTableGiveTheSameOperations)
{
    const DesktopFaces desktop;
    for (const nw::ui::WindowDef* def : nw::allWindows()) {
        SCOPED_TRACE(std::string(def->name));
        const nw::ui::Window w(0, *def, nullptr);
        EXPECT_EQ(firstDifference(nw::ui::paint(w, desktop, {}),
                                  nw::ui::paint(w, nw::ui::web::tableFaces(), {})),
                  "");
        for (std::size_t i = 0; i < def->controls.size(); ++i) {
            const nw::ui::Moment now{.focus = nw::ui::Ctl{static_cast<int>(i)}};
            EXPECT_EQ(firstDifference(nw::ui::paint(w, desktop, now),
                                      nw::ui::paint(w, nw::ui::web::tableFaces(), now)),
                      "")
                << def->controls[i].name;
        }
    }
}

}  // namespace
