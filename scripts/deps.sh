#!/bin/sh
# Installs what building and testing Namewise needs on Debian 12, when something is missing.
# Run as root, or with sudo.
set -eu

packages="cmake g++ make pkg-config git googletest libgtest-dev libgmock-dev libbenchmark-dev
qt6-base-dev libgl-dev fonts-liberation2 fonts-urw-base35 fonts-dejavu-core
xvfb xdotool x11-utils xauth libx11-dev libxcb1-dev python3
openbox xfwm4 xfconf x11-xserver-utils python3-xlib weston xwayland qt6-wayland
desktop-file-utils appstream dpkg-dev file
dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0"

missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "Namewise needs these Debian packages:$missing" >&2
    echo "Run this command with sudo to install them." >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update
# shellcheck disable=SC2086
apt-get install -y --no-install-recommends $missing
