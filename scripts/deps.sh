#!/bin/sh
# Installs the Debian 12 packages that Namewise needs and this machine lacks.
#     scripts/deps.sh run            what building and starting the program needs
#     scripts/deps.sh web            what building and serving the page (scripts/web.sh) needs
#     scripts/deps.sh test           the program's, the page's, and what building and running
#                                    the tests needs
#     scripts/deps.sh clean-install  that, and what scripts/check-clean-install.sh needs
#     scripts/deps.sh clang          what the tests need, and clang 14 (.ci/run)
#     scripts/deps.sh stress         what the tests need, and stress-ng for
#                                    scripts/stress-suite.sh
# Run it as yourself: only apt-get is raised, through sudo where the machine has it; elsewhere
# it prints the one command to run as root.
set -eu
cd "$(dirname "$0")/.."

# One package a line in each list, so that additions merge.

# Building and starting the program, and what the program loads besides its libraries.
run_packages="
cmake
g++
make
pkg-config
qt6-base-dev
libgl-dev
libxcb1-dev
$(sed -e '/^#/d' -e '/^$/d' packaging/depends.txt)
"

# Building and running the tests.
test_packages="
git
googletest
libgtest-dev
libgmock-dev
libbenchmark-dev
python3
xvfb
xdotool
x11-utils
xauth
libx11-dev
libxtst-dev
dbus
at-spi2-core
python3-pyatspi
gir1.2-atspi-2.0
desktop-file-utils
appstream
dpkg-dev
file
lintian
strace
orca
graphviz
fonts-dejavu-core
fontconfig
openbox
xfwm4
xfconf
x11-xserver-utils
python3-xlib
weston
xwayland
"

# Building the page for the browser and serving it: WebAssembly, the faces cut to what the
# windows use, and a plain web server.
web_packages="
cmake
make
emscripten
nodejs
python3
python3-fonttools
python3-brotli
fonts-liberation2
fonts-urw-base35
fonts-freefont-ttf
"

# Testing the page in a real browser.
web_test_packages="
googletest
chromium
chromium-driver
firefox-esr
python3-selenium
python3-pil
python3-numpy
"

# Making a bare Debian root and comparing a picture of the program's window there.
# The tests run there in a network of their own (iproute2).
clean_install_packages="
debootstrap
imagemagick
iproute2
"

# The other compiler that continuous integration builds with (.ci/run).
clang_packages="
clang-14
"

# Loading every core while the suite runs again and again (scripts/stress-suite.sh).
stress_packages="
stress-ng
"

case "${1:-}" in
run) packages=$run_packages ;;
web) packages=$web_packages ;;
test) packages="$run_packages $test_packages $web_packages $web_test_packages" ;;
clean-install) packages="$run_packages $test_packages $clean_install_packages" ;;
clang) packages="$run_packages $test_packages $clang_packages" ;;
stress) packages="$run_packages $test_packages $web_packages $web_test_packages $stress_packages" ;;
*)
    echo "usage: scripts/deps.sh run|web|test|clean-install|clang|stress" >&2
    exit 2
    ;;
esac

# As root in a work tree that belongs to someone else, the builds would leave files there that
# the owner can no longer write.
owner=$(stat -c %u .)
if [ "$(id -u)" -eq 0 ] && [ "$owner" -ne 0 ]; then
    echo "This work tree belongs to $(id -nu "$owner" 2>/dev/null || echo "user $owner")." >&2
    echo "Run the command as that user: only installing packages needs root, and it asks" >&2
    echo "for that itself." >&2
    exit 1
fi

missing=""
for p in $packages; do
    # A package that another dpkg run is configuring, or whose trigger is pending, has its files
    # on the disk already.
    case $(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null) in
    installed | triggers-pending | triggers-awaited | half-configured | unpacked) ;;
    # A package that two lists name is asked for once.
    *) case "$missing " in *" $p "*) ;; *) missing="$missing $p" ;; esac ;;
    esac
done
[ -z "$missing" ] && exit 0

ask_root() {
    echo "Namewise needs Debian packages that this machine lacks:$missing" >&2
    echo "Only root can install them, and $1. Run, with root's password:" >&2
    echo "    su -c 'apt-get update && apt-get install -y --no-install-recommends$missing'" >&2
    echo "and then this command again." >&2
    exit 1
}

if [ "$(id -u)" -eq 0 ]; then
    as_root=""
elif ! command -v sudo >/dev/null 2>&1; then
    ask_root "this machine has no sudo"
# Asks for the password once, before apt runs; a user whom sudo refuses is told what to run.
elif ! sudo -v; then
    ask_root "sudo does not let you"
else
    as_root="sudo"
fi

apt_get() {
    # shellcheck disable=SC2086
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get "$@"
}

echo "Installing the Debian packages Namewise needs:$missing"
# Lists that could not be fetched leave the ones apt has; whether those serve, the installation
# tells.
apt_get update || true
status=0
# shellcheck disable=SC2086
apt_get install -y --no-install-recommends $missing || status=$?
if [ "$status" -ne 0 ]; then
    echo "scripts/deps.sh: could not install$missing (apt-get exited with $status); the" \
        "machine must reach the Debian mirror in its apt sources (/etc/apt/sources.list and" \
        "/etc/apt/sources.list.d/)." >&2
    exit 1
fi
