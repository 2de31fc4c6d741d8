#!/bin/sh
# Builds Namewise and its tests into build/, and again with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-sanitize/, and for the browser into build-web/, and runs
# every test in all three. Run it as yourself.
set -eu
cd "$(dirname "$0")/.."
scripts/deps.sh test
jobs=$(nproc)

# No test may install or remove the program on this machine.
namewise_package() {
    dpkg-query -W -f='${db:Status-Abbrev} ${Version}' namewise 2>/dev/null || true
}
before=$(namewise_package)

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DNAMEWISE_WERROR=ON -DNAMEWISE_SANITIZE=ON -DNAMEWISE_TESTS=ON \
    >/dev/null
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNAMEWISE_WERROR=ON -DNAMEWISE_TESTS=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

# The browser's build, held to the desktop build above: its driver's events, its pictures.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DNAMEWISE_WERROR=ON -DNAMEWISE_QT=OFF -DNAMEWISE_TESTS=ON \
    -DNAMEWISE_NATIVE_BUILD="$PWD/build" >/dev/null
cmake --build build-web -j"$jobs"
ctest --test-dir build-web --output-on-failure -j"$jobs"

after=$(namewise_package)
if [ "$before" != "$after" ]; then
    echo "The tests changed the namewise package of this machine: '$before' became '$after'." >&2
    exit 1
fi
