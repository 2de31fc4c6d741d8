#pragma once

// The question flow: the startup procedure and its two branch procedures.

#include "flow/Program.h"

namespace nw::flow {

// Runs the questions for one name after another. It never returns: the process ends from
// inside a modal display.
void Main(Program& p);

void CheckChimaera(Program& p);
void CheckEpithet(Program& p);

}  // namespace nw::flow
