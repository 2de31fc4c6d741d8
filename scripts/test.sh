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

# The tests run as on a machine of their own: a home, caches, settings and a temporary folder
# that are removed at the end, whatever the result, and nothing of the tester's desktop (its
# display, session bus, accessibility bus or settings). A test that wants a bus starts its own.
# The builds too, since they run the test programs to list their tests.
private=$(mktemp -d "${TMPDIR:-/tmp}/namewise-tests.XXXXXX")
trap 'rm -rf --one-file-system "$private"' EXIT
trap 'exit 130' INT TERM
mkdir -m 700 "$private/home" "$private/tmp"
in_private() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u XAUTHORITY -u AT_SPI_BUS_ADDRESS -u SESSION_MANAGER \
        -u XDG_CURRENT_DESKTOP -u XDG_SESSION_DESKTOP -u XDG_SESSION_TYPE -u DESKTOP_SESSION \
        -u XDG_CONFIG_DIRS -u XDG_DATA_DIRS -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE \
        -u QT_ACCESSIBILITY -u QT_LINUX_ACCESSIBILITY_ALWAYS_ON -u GTK_MODULES -u SSH_AUTH_SOCK \
        HOME="$private/home" XDG_CONFIG_HOME="$private/home/.config" \
        XDG_CACHE_HOME="$private/home/.cache" XDG_DATA_HOME="$private/home/.local/share" \
        XDG_STATE_HOME="$private/home/.local/state" XDG_RUNTIME_DIR="$private/home" \
        TMPDIR="$private/tmp" DBUS_SESSION_BUS_ADDRESS="unix:path=$private/no-session-bus" "$@"
}

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DNAMEWISE_WERROR=ON -DNAMEWISE_SANITIZE=ON \
    -DNAMEWISE_TESTS=ON >/dev/null
in_private cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    in_private ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNAMEWISE_WERROR=ON -DNAMEWISE_TESTS=ON \
    >/dev/null
in_private cmake --build build -j"$jobs"
in_private ctest --test-dir build --output-on-failure -j"$jobs"

# The browser's build, held to the desktop build above: its driver's events, its pictures.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DNAMEWISE_WERROR=ON -DNAMEWISE_QT=OFF \
    -DNAMEWISE_TESTS=ON -DNAMEWISE_NATIVE_BUILD="$PWD/build" >/dev/null
in_private cmake --build build-web -j"$jobs"
in_private ctest --test-dir build-web --output-on-failure -j"$jobs"

after=$(namewise_package)
if [ "$before" != "$after" ]; then
    echo "The tests changed the namewise package of this machine: '$before' became '$after'." >&2
    exit 1
fi
