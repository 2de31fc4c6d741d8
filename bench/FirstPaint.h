#pragma once

// Installed into a Qt program at start-up: reports on file descriptor 3, as one line each,
//   painted MICROSECONDS     the first frame of the first window has been drawn and flushed
//   next MICROSECONDS        (with NAMEWISE_BENCH_CLICK) a Return pressed on it has led to the
//                            next window's first frame
// then ends the process at once. Microseconds are since the instrumentation started.

namespace nw::bench {

void installFirstPaintProbe();

}  // namespace nw::bench
