// The product's own start-up code, with the first-frame probe installed.

#include "app/Namewise.h"
#include "bench/FirstPaint.h"

#include <QCoreApplication>

namespace {
void probe() { nw::bench::installFirstPaintProbe(); }
}  // namespace
Q_COREAPP_STARTUP_FUNCTION(probe)

int main(int, char** argv) { return nw::runNamewise(argv[0]); }
