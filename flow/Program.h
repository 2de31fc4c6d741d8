#pragma once

// The program context: the flow state and the screen host, handed by reference to the flow and
// to every handler.

#include "flow/FlowState.h"
#include "ui/ScreenHost.h"

namespace nw {

struct Program {
    explicit Program(ui::ScreenHost& h) : host(h) { host.bind(*this); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    FlowState state;
    ui::ScreenHost& host;
};

}  // namespace nw
