#pragma once

// The program context: the flow state and the screen host, handed by reference to the flow and
// to every handler. It completes the context type that the screen host passes to handlers
// without knowing what it holds.

#include "flow/FlowState.h"
#include "ui/ScreenHost.h"

namespace nw {

namespace ui {

struct Context {
    explicit Context(ScreenHost& h) : host(h) { host.bind(*this); }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    FlowState state;
    ScreenHost& host;
};

}  // namespace ui

using Program = ui::Context;

}  // namespace nw
