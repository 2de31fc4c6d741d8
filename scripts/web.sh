#!/bin/sh
# Builds Namewise for the browser into build-web/ and serves the page on this machine:
#     scripts/web.sh [PORT]    builds build-web/page/ and serves it on 127.0.0.1:PORT (8000)
#     scripts/web.sh build     builds it only
# The page is a folder of static files; any web server can serve build-web/page/ as it is.
# Run it as yourself.
set -eu
cd "$(dirname "$0")/.."
scripts/deps.sh web
# emscripten's own tools find their node modules only there.
export NODE_PATH=/usr/share/nodejs
# A build that scripts/test.sh has configured keeps its tests.
if [ -f build-web/CMakeCache.txt ]; then
    emcmake cmake -S . -B build-web >/dev/null
else
    emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DNAMEWISE_WERROR=ON \
        -DNAMEWISE_QT=OFF -DNAMEWISE_TESTS=OFF >/dev/null
fi
cmake --build build-web -j"$(nproc)" --target namewise-page
[ "${1:-}" = build ] && exit 0
port=${1:-8000}
echo "Namewise is at http://127.0.0.1:$port/ (Ctrl+C stops the server)"
exec /usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/page
