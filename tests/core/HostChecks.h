#pragma once

// The screen host's invariants, checked at the end of every test that runs a host.

#include "ui/ScreenHost.h"

#include <gtest/gtest.h>

#include <map>
#include <string_view>

namespace nw::test {

// What must hold whenever no display is up: none is open, no window is visible, and no
// container of any window has two options selected.
// After End, which unwinds out of the displays, the windows that were up stay visible.
enum class Up { None, AfterEnd };

inline void expectQuietHost(const ui::ScreenHost& host, Up up = Up::None)
{
    EXPECT_EQ(host.depth(), 0u) << "a display has not returned";
    EXPECT_EQ(host.active(), nullptr);
    for (int id = 0; id < static_cast<int>(host.registry().size()); ++id) {
        const ui::Window* w = host.existing(id);
        if (!w)
            continue;
        if (up == Up::None) {
            EXPECT_FALSE(w->visible()) << w->def().name << " is left up";
        }
        std::map<std::string_view, int> selected;
        for (std::size_t i = 0; i < w->controlCount(); ++i) {
            const ui::ControlDef& d = w->def().controls[i];
            if (d.kind == ui::ControlKind::Option && w->selected(ui::Ctl{static_cast<int>(i)})) {
                EXPECT_LE(++selected[d.container], 1)
                    << w->def().name << ": two options selected in one container";
            }
        }
    }
}

}  // namespace nw::test
