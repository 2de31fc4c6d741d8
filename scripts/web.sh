#!/bin/sh
# Builds Namewise for the browser into build-web/ and serves the page on this machine:
#     scripts/web.sh [PORT]    builds build-web/page/ and serves it on 127.0.0.1:PORT (8000)
#     scripts/web.sh build     builds it only
# The page is a folder of static files; any web server can serve build-web/page/ as it is.
# Run it as yourself.
set -eu
cd "$(dirname "$0")/.."

usage() {
    echo "usage: scripts/web.sh [PORT]   build the page into build-web/page/ and serve it on"
    echo "                               127.0.0.1:PORT (a number from 1 to 65535; 8000 if none)"
    echo "       scripts/web.sh build    build the page only"
}

# The port is checked, and tried, before anything is built.
port=
case "${1:-}" in
    -h | --help)
        usage
        exit 0
        ;;
    build) ;;
    "") port=8000 ;;
    *)
        case "$1" in
            *[!0-9]* | 0*) port= ;;
            *) [ "${#1}" -le 5 ] && [ "$1" -le 65535 ] && port=$1 ;;
        esac
        if [ -z "$port" ]; then
            echo "scripts/web.sh: '$1' is not a port (a number from 1 to 65535)" >&2
            usage >&2
            exit 2
        fi
        ;;
esac
if [ $# -gt 1 ]; then
    usage >&2
    exit 2
fi

# Serves build-web/page/ on the port, or says in one line that something else holds it; with
# `check` only tries the port and lets it go again.
serve() {
    /usr/bin/python3 - "$1" "$2" build-web/page <<'EOF'
import functools, http.server, sys

what, port, folder = sys.argv[1], int(sys.argv[2]), sys.argv[3]
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=folder)
handler.func.extensions_map.update({".wasm": "application/wasm",
                                    ".webmanifest": "application/manifest+json"})
try:
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
except OSError as e:
    sys.exit(f"scripts/web.sh: port {port} on 127.0.0.1 is taken ({e.strerror}); "
             "give another: scripts/web.sh PORT")
if what == "check":
    sys.exit(0)
print(f"Namewise is at http://127.0.0.1:{port}/ (Ctrl+C stops the server)", flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
EOF
}
[ -z "$port" ] || serve check "$port"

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
[ -z "$port" ] && exit 0
serve run "$port"
