#!/bin/sh
# Proves the Debian package on a bare Debian 12: builds the .deb and the gallery's picture of the
# opening window, makes a minimal Debian root with debootstrap from this machine's apt source,
# installs the .deb there with apt-get (its Depends alone, no Recommends), starts the installed
# program there on a private Xvfb, and compares its opening window with the picture, pixel for
# pixel. Everything it makes lives in one temporary folder, which it removes with every mount it
# made.
#     scripts/check-clean-install.sh                 the package, as above
#     scripts/check-clean-install.sh tests           the README's test command, run in the bare
#                                                    root by a user whom sudo lets install
#     scripts/check-clean-install.sh desktop-tests   the same where a desktop's packages are
#                                                    installed (dbus-x11, at-spi2-core, xfce4,
#                                                    gnome-keyring) and a session bus runs
#
# Run it as yourself: the build stays yours, and only the steps in the bare root (debootstrap,
# chroot, mount) are raised, through sudo, or with the su command it prints.
set -eu
cd "$(dirname "$0")/.."
top=$(pwd)
title="Namewise Version 5"
started=$(date +%s)
say() { echo "[$(($(date +%s) - started))s] $*"; }

in_root() {
    work=$1
    # Everything made as root lives here and goes at the end, so that the caller can remove
    # the rest of its folder.
    mine="$work/in-root"
    mkdir "$mine"
    root="$mine/root"
    xvfb=""
    app=""
    cleanup() {
        for pid in $app $xvfb; do
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        done
        # Whatever still runs in the root (a bus the tests' session left, say).
        for p in /proc/[0-9]*; do
            if [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ]; then
                kill -9 "${p#/proc/}" 2>/dev/null || true
            fi
        done
        # Innermost first; a root with anything still mounted is never removed.
        for m in $(awk -v r="$root" 'index($2, r "/") == 1 { print $2 }' /proc/self/mounts |
            sort -r); do
            umount "$m" || umount -l "$m"
        done
        if awk -v r="$root" 'index($2, r "/") == 1 { found = 1 } END { exit !found }' \
            /proc/self/mounts; then
            echo "check-clean-install: mounts are left under $root; it is not removed" >&2
            exit 1
        fi
        rm -rf --one-file-system "$mine"
    }
    trap 'cleanup' EXIT
    trap 'exit 130' INT TERM

    # The machine's own Debian sources, the first of them for debootstrap.
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    mkdir -p "$mine/apt"
    python3 - "$codename" "$mine/apt/debian.sources" "$mine/apt/mirror" <<'EOF'
import glob, re, sys
codename, sources_out, mirror_out = sys.argv[1:]
suites_ok = {codename, codename + "-updates", codename + "-security"}
entries = []  # (uri, suites, components)
for path in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
    for stanza in re.split(r"\n\s*\n", open(path).read()):
        fields = {}
        for line in stanza.splitlines():
            m = re.match(r"([A-Za-z-]+):\s*(.*)", line)
            if m and not line.startswith("#"):
                fields[m.group(1).lower()] = m.group(2).split()
        if "deb" in fields.get("types", []) and fields.get("enabled", ["yes"]) != ["no"]:
            for uri in fields.get("uris", []):
                entries.append((uri, fields.get("suites", []), fields.get("components", [])))
for path in ["/etc/apt/sources.list"] + sorted(glob.glob("/etc/apt/sources.list.d/*.list")):
    try:
        lines = open(path).read().splitlines()
    except FileNotFoundError:
        continue
    for line in lines:
        m = re.match(r"\s*deb\s+(?:\[[^]]*\]\s+)?(\S+)\s+(\S+)\s+(.*)", line)
        if m:
            entries.append((m.group(1), [m.group(2)], m.group(3).split()))
debian = [(u, [s for s in ss if s in suites_ok], c) for u, ss, c in entries]
debian = [(u, ss, c) for u, ss, c in debian if ss and "main" in c]
mirrors = [u for u, ss, _ in debian if codename in ss]
if not mirrors:
    sys.exit(f"no apt source of this machine carries {codename} main")
with open(sources_out, "w") as f:
    for uri, suites, _ in debian:
        f.write(f"Types: deb\nURIs: {uri}\nSuites: {' '.join(suites)}\nComponents: main\n"
                "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n\n")
with open(mirror_out, "w") as f:
    f.write(mirrors[0] + "\n")
EOF
    mirror=$(cat "$mine/apt/mirror")
    proxy=$(apt-config shell p Acquire::http::Proxy | sed -n "s/^p='\(.*\)'$/\1/p")
    if [ -n "$proxy" ]; then
        export http_proxy="$proxy"
    fi

    say "making a minimal $codename root from $mirror"
    debootstrap --variant=minbase "$codename" "$root" "$mirror" >"$mine/debootstrap.log" 2>&1 || {
        tail -20 "$mine/debootstrap.log" >&2
        exit 1
    }
    rm -f "$root/etc/apt/sources.list"
    cp "$mine/apt/debian.sources" "$root/etc/apt/sources.list.d/debian.sources"
    if [ -n "$proxy" ]; then
        echo "Acquire::http::Proxy \"$proxy\";" >"$root/etc/apt/apt.conf.d/01proxy"
    fi
    # Nothing installed there starts a service.
    printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
    chmod 755 "$root/usr/sbin/policy-rc.d"
    mount -t proc proc "$root/proc"

    if [ "$mode" != package ]; then
        run_tests
        return
    fi

    deb=$(basename "$work"/deb/namewise_*.deb)
    cp "$work/deb/$deb" "$root/tmp/$deb"
    say "installing $deb there with apt-get"
    if ! chroot "$root" sh -c "apt-get update -q && cd /tmp && DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends ./$deb" >"$mine/apt.log" 2>&1; then
        tail -30 "$mine/apt.log" >&2
        exit 1
    fi
    say "installed: $(chroot "$root" dpkg-query -W -f='${Package} ${Version}' namewise)," \
        "$(chroot "$root" dpkg-query -W -f='${db:Status-Abbrev}\n' | grep -c '^ii') packages in all"

    # A private X server on the display number it picks; the root reaches it through the
    # abstract socket that the machine and the root share.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$mine/display" >/dev/null 2>&1 &
    xvfb=$!
    i=0
    while [ ! -s "$mine/display" ] && [ $i -lt 100 ]; do
        sleep 0.1
        i=$((i + 1))
    done
    DISPLAY=":$(cat "$mine/display")"
    export DISPLAY
    mkdir -m 700 "$root/tmp/home"
    chown 65534:65534 "$root/tmp/home"
    chroot --userspec=65534:65534 "$root" env -i PATH=/usr/bin:/bin HOME=/tmp/home \
        XDG_RUNTIME_DIR=/tmp/home LANG=C.UTF-8 DISPLAY="$DISPLAY" /usr/bin/namewise \
        >"$mine/program.log" 2>&1 &
    app=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "^$title\$" | head -1)
    if [ -z "$window" ]; then
        echo "the installed program showed no window '$title':" >&2
        cat "$mine/program.log" >&2
        exit 1
    fi
    # Mapped is not yet drawn: look again, a few times, until the window is what it should be.
    tries=0
    while :; do
        import -window "$window" "$mine/installed.png"
        differing=$(compare -metric AE -alpha off "$work/gallery/frmCultSplash.png" \
            "$mine/installed.png" "$mine/difference.png" 2>&1) || true
        tries=$((tries + 1))
        if [ "$differing" = "0" ] || [ $tries -ge 20 ]; then
            break
        fi
        sleep 0.2
    done
    xdotool key --clearmodifiers alt+x
    status=0
    wait "$app" || status=$?
    app=""
    if [ "$status" -ne 0 ]; then
        echo "Exit ended the installed program with $status" >&2
        exit 1
    fi
    if [ "$differing" != "0" ]; then
        keep="${TMPDIR:-/tmp}/namewise-clean-install-$(date +%s)"
        mkdir -p "$keep"
        cp "$work/gallery/frmCultSplash.png" "$mine/installed.png" "$mine/difference.png" "$keep/" \
            2>/dev/null || true
        chown -R "$(stat -c %u:%g "$work")" "$keep"
        echo "the installed program's opening window differs from the gallery's picture in" \
            "$differing pixels; both pictures and their difference are in $keep" >&2
        exit 1
    fi
    say "ok the installed program's opening window is the gallery's picture, pixel for pixel"
}

# The README's test command in the bare root, as a user whom sudo lets install what it needs:
# the work tree as it stands, copied there; with desktop-tests, a desktop's packages installed
# first and the command run in a session bus of the user's.
run_tests() {
    # Chromium keeps its shared memory in /dev/shm; the root's own, removed with it.
    mkdir -p "$root/dev/shm"
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
    extra="sudo"
    if [ "$mode" = desktop-tests ]; then
        extra="$extra dbus-x11 at-spi2-core xfce4 gnome-keyring"
    fi
    say "installing $extra there"
    # shellcheck disable=SC2086
    if ! chroot "$root" sh -c "apt-get update -q && DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q $extra" >"$mine/apt.log" 2>&1; then
        tail -30 "$mine/apt.log" >&2
        exit 1
    fi
    chroot "$root" useradd --create-home --shell /bin/sh tester
    echo "tester ALL=(ALL) NOPASSWD: ALL" >"$root/etc/sudoers.d/tester"
    mkdir "$root/home/tester/namewise"
    tar -xf "$work/tree.tar" -C "$root/home/tester/namewise"
    chroot "$root" chown -R tester:tester /home/tester/namewise
    # The test command, with what the user's home and /tmp hold before and after it (the work
    # tree and its builds apart, and the folder of the X servers' sockets, which the first X
    # server makes for all): a test that leaves something there is a fault.
    cat >"$root/usr/local/bin/namewise-run-tests" <<'EOF2'
#!/bin/sh
cd ~/namewise || exit 1
held() {
    find ~ /tmp \( -path ~/namewise -o -path /tmp/.X11-unix \) -prune -o -print |
        LC_ALL=C sort >"$1"
}
held .traces-before
status=0
scripts/test.sh || status=$?
held .traces-after
exit $status
EOF2
    chmod 755 "$root/usr/local/bin/namewise-run-tests"
    command="namewise-run-tests"
    if [ "$mode" = desktop-tests ]; then
        # The session of a desktop: a runtime folder as the login gives one, its bus, the
        # accessibility bus (started by the bus, as a desktop's first program does) and the
        # keyring running, all before the test command looks at the home and /tmp.
        uid=$(chroot "$root" id -u tester)
        mkdir -p "$root/run/user/$uid"
        chmod 700 "$root/run/user/$uid"
        chown "$uid:$uid" "$root/run/user/$uid"
        command="export XDG_RUNTIME_DIR=/run/user/$uid XDG_CURRENT_DESKTOP=XFCE; \
            exec dbus-run-session -- sh -c 'dbus-send --session --print-reply \
            --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null && \
            gnome-keyring-daemon --start --components=secrets >/dev/null && $command'"
    fi
    say "installing what the tests need there, as the user, through sudo (scripts/deps.sh test)"
    as_tester() {
        chroot --userspec=tester:tester "$root" env -i PATH=/usr/local/bin:/usr/bin:/bin \
            HOME=/home/tester USER=tester LOGNAME=tester LANG=C.UTF-8 sh -c "$1"
    }
    if ! as_tester "cd ~/namewise && scripts/deps.sh test" >"$mine/deps.log" 2>&1; then
        tail -30 "$mine/deps.log" >&2
        exit 1
    fi
    say "running scripts/test.sh there as the user ($mode)"
    status=0
    # In a network of its own, with only the loopback up: the X servers and buses that the tests
    # start there are reached through abstract sockets, which the network namespace holds, and
    # those of the machine's own must stay out of reach. What the tests need is installed. And
    # in mounts of its own whose root is the bare root itself, not a chroot: the kernel lets no
    # chrooted process make a user namespace, and Chromium's sandbox needs one.
    unshare --mount --propagation private --net sh -c '
        ip link set lo up &&
        mount --rbind "$1" "$1" && cd "$1" && pivot_root . . && umount -l . &&
        shift && exec chroot "$@"' sh "$root" \
        --userspec=tester:tester / env -i PATH=/usr/local/bin:/usr/bin:/bin \
        HOME=/home/tester USER=tester LOGNAME=tester LANG=C.UTF-8 sh -c "$command" \
        >"$mine/tests.log" 2>&1 || status=$?
    grep -E "tests passed|tests failed" "$mine/tests.log" || true
    if [ "$status" -ne 0 ]; then
        tail -60 "$mine/tests.log" >&2
        keep="${TMPDIR:-/tmp}/namewise-clean-install-$mode-$(date +%s).log"
        cp "$mine/tests.log" "$keep"
        chown "$(stat -c %u:%g "$work")" "$keep"
        echo "scripts/test.sh ended with $status in the bare root ($mode); its whole output is" \
            "in $keep" >&2
        exit 1
    fi
    tree="$root/home/tester/namewise"
    left=$(LC_ALL=C comm -13 "$tree/.traces-before" "$tree/.traces-after")
    if [ -n "$left" ]; then
        echo "scripts/test.sh left these in the user's home or /tmp ($mode):" >&2
        echo "$left" >&2
        exit 1
    fi
    say "ok scripts/test.sh passed in the bare root ($mode) and left nothing in the user's" \
        "home or /tmp"
}

mode=${1:-package}
if [ "$mode" = "--in-root" ]; then
    [ "$(id -u)" -eq 0 ] || {
        echo "check-clean-install: --in-root needs root" >&2
        exit 1
    }
    work=$2
    started=$3
    mode=${4:-package}
    in_root "$work"
    exit 0
fi
case "$mode" in
package | tests | desktop-tests) ;;
*)
    echo "usage: scripts/check-clean-install.sh [tests|desktop-tests]" >&2
    exit 2
    ;;
esac

scripts/deps.sh clean-install
work=$(mktemp -d "${TMPDIR:-/tmp}/namewise-clean-install.XXXXXX")
trap 'rm -rf --one-file-system "$work"' EXIT
trap 'exit 130' INT TERM

if [ "$mode" != package ]; then
    # The work tree's files as they stand, without its builds.
    git ls-files -z | xargs -0 tar -cf "$work/tree.tar"
else
    say "building the package and the gallery"
    if [ ! -f build/CMakeCache.txt ]; then
        cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNAMEWISE_WERROR=ON >/dev/null
    fi
    cmake --build build -j"$(nproc)" --target namewise namewise-gallery namewise-docs >/dev/null
    cpack --config build/CPackConfig.cmake -B "$work/deb" >"$work/cpack.log" 2>&1 || {
        cat "$work/cpack.log" >&2
        exit 1
    }
    rm -rf "$work/deb/_CPack_Packages"
    build/namewise-gallery "$work/gallery"
fi

if [ "$(id -u)" -eq 0 ]; then
    "$top/scripts/check-clean-install.sh" --in-root "$work" "$started" "$mode"
elif command -v sudo >/dev/null 2>&1; then
    sudo "$top/scripts/check-clean-install.sh" --in-root "$work" "$started" "$mode"
else
    echo "Making the bare root needs root, and this machine has no sudo. Run, with root's" >&2
    echo "password:" >&2
    echo "    su -c '$top/scripts/check-clean-install.sh --in-root $work $started $mode'" >&2
    echo "and remove $work afterwards." >&2
    trap - EXIT
    exit 1
fi
say "done"
