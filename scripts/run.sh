#!/bin/sh
# Builds Namewise into build/ and starts it. Run it as yourself.
set -eu
cd "$(dirname "$0")/.."
scripts/deps.sh run
# A first build leaves the tests out, since what they need is not installed; a build that
# scripts/test.sh has configured keeps them.
if [ -f build/CMakeCache.txt ]; then
    cmake -S . -B build >/dev/null
else
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNAMEWISE_WERROR=ON -DNAMEWISE_TESTS=OFF \
        >/dev/null
fi
cmake --build build -j"$(nproc)" --target namewise
exec build/namewise
