#pragma once

// The product's start-up: Qt, the Qt host and the question flow. Never returns: the process
// ends from inside a window.

namespace nw {

int runNamewise(char* argv0);

}  // namespace nw
