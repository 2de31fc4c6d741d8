#!/usr/bin/python3
"""The real program in a Wayland session: under weston (headless) with XWayland it runs on X11,
where its windows keep their places and their caption-only title bars; with no X11 in the
session it runs on Wayland.

usage: wayland_test.py NAMEWISE XWATCH
"""

import os
import re
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # nothing left in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from desktop_test import Failure, Lines  # noqa: E402
from xserver import no_session_bus, sanitizer_env, stop_group  # noqa: E402

TIMEOUT = 20.0
SPLASH = "Namewise Version 5"


def wait_for(what, check, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = check()
        if found:
            return found
        time.sleep(0.1)
    raise Failure(f"no {what} within {timeout}s")


def read(path):
    try:
        with open(path, errors="replace") as f:
            return f.read()
    except FileNotFoundError:
        return ""


def main():
    namewise, xwatch = sys.argv[1:3]
    with tempfile.TemporaryDirectory() as tmp:
        os.chmod(tmp, 0o700)
        socket = f"namewise-{os.getpid()}"
        log = os.path.join(tmp, "weston.log")
        base = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": tmp,
                "XDG_RUNTIME_DIR": tmp, "XDG_CONFIG_HOME": tmp, "XDG_CACHE_HOME": tmp,
                "LANG": "C.UTF-8", "NO_AT_BRIDGE": "1", **sanitizer_env(), **no_session_bus(tmp)}
        # weston chooses the X display for XWayland itself and says which in its log.
        weston = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", f"--socket={socket}", "--xwayland",
             "--width=1024", "--height=768", f"--log={log}"],
            env=base, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        app = watcher = None
        try:
            display = wait_for("XWayland display", lambda: re.search(
                r"xserver listening on display (:\d+)", read(log)))
            session = dict(base, WAYLAND_DISPLAY=socket, XDG_SESSION_TYPE="wayland")

            # With XWayland: the program's windows are X11 windows, with the hints for their
            # title bars.
            x11 = dict(session, DISPLAY=display.group(1))
            watcher = subprocess.Popen([xwatch], env=x11, stdout=subprocess.PIPE, text=True)
            events = Lines(watcher.stdout)
            events.expect("ready", TIMEOUT)
            app = subprocess.Popen([namewise], env=x11, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
            events.expect("map " + SPLASH, TIMEOUT)
            ids = subprocess.run(["xdotool", "search", "--name", f"^{SPLASH}$"], env=x11,
                                 capture_output=True, text=True).stdout.split()
            hints = [subprocess.run(["xprop", "-id", w, "_MOTIF_WM_HINTS"], env=x11,
                                    capture_output=True, text=True).stdout for w in ids]
            if not any("0x3, 0x4, 0xa" in h for h in hints):
                raise Failure(f"the opening window's hints under XWayland: {hints}")
            print("ok on XWayland")
            app.kill()
            app.wait()

            # Without X11: on Wayland, its opening window a toplevel with its caption.
            err = os.path.join(tmp, "namewise.err")
            with open(err, "w") as f:
                app = subprocess.Popen([namewise], env=dict(session, WAYLAND_DEBUG="client"),
                                       stdout=subprocess.DEVNULL, stderr=f)
            wait_for("Wayland toplevel titled with the opening window's caption",
                     lambda: re.search(r"xdg_toplevel@\d+\.set_title\(\"" + SPLASH + r"\"\)",
                                       read(err)))
            if app.poll() is not None:
                raise Failure(f"the program ended on Wayland with status {app.returncode}")
            print("ok on Wayland")
        finally:
            if app and app.poll() is None:
                app.kill()
                app.wait()
            if watcher:
                watcher.kill()
                watcher.wait()
            stop_group(weston)


if __name__ == "__main__":
    try:
        main()
    except Failure as e:
        print(f"FAIL: {e}")
        sys.exit(1)
