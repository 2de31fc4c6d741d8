#!/usr/bin/python3
"""The program without a display it can use: none named, one that does not answer, and the X
server's connection lost while it runs (xdotool windowkill, the server ended). Each time it
ends with status 1 and one line of its own on standard error.

usage: display_test.py NAMEWISE CASE
"""

import os
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # nothing left in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from xserver import no_session_bus, sanitizer_env, start_xvfb  # noqa: E402

TIMEOUT = 30.0
SPLASH = "Namewise Version 5"


class Failure(Exception):
    pass


def session(tmp, **names):
    """A session of the test's own; `names` are the displays it names."""
    return {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": tmp,
            "XDG_RUNTIME_DIR": tmp, "XDG_CONFIG_HOME": tmp, "XDG_CACHE_HOME": tmp,
            "LANG": "C.UTF-8", **sanitizer_env(), **no_session_bus(tmp), **names}


def ends_with(namewise, env, line, during=None):
    """Runs the program, calls during(env) once its opening window shows, and expects status 1
    with `line` alone on standard error."""
    app = subprocess.Popen([namewise], env=env, stdout=subprocess.DEVNULL,
                           stderr=subprocess.PIPE, text=True)
    try:
        if during:
            during(app)
        _, err = app.communicate(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not end")
    finally:
        if app.poll() is None:
            app.kill()
            app.wait()
    if app.returncode != 1 or err.splitlines() != [line]:
        raise Failure(f"status {app.returncode}, standard error {err.splitlines()}; "
                      f"wanted status 1 and {[line]}")
    print(f"ok {line}")


def not_named(namewise, tmp):
    ends_with(namewise, session(tmp),
              "namewise: cannot open a window: no display (DISPLAY and WAYLAND_DISPLAY are "
              "unset)")


def not_answering(namewise, tmp):
    # Displays whose sockets would be in the test's own folder, where nothing listens.
    x = os.path.join(tmp, "no-server") + ":0"
    no_x = f"namewise: cannot open a window: no X server answers at {x} (DISPLAY)"
    no_wayland = ("namewise: cannot open a window: no Wayland compositor answers at "
                  "wayland-none (WAYLAND_DISPLAY)")
    # A platform named decides whose display is blamed, whatever else is named.
    for names, line in [({"DISPLAY": x}, no_x),
                        ({"WAYLAND_DISPLAY": "wayland-none"}, no_wayland),
                        ({"QT_QPA_PLATFORM": "wayland", "DISPLAY": x,
                          "WAYLAND_DISPLAY": "wayland-none"}, no_wayland),
                        ({"QT_QPA_PLATFORM": "xcb", "DISPLAY": x,
                          "WAYLAND_DISPLAY": "wayland-none"}, no_x)]:
        ends_with(namewise, session(tmp, **names), line)


def opening_window(env):
    out = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                          f"^{SPLASH}$"], env=env, capture_output=True, text=True,
                         timeout=TIMEOUT).stdout.split()
    if not out:
        raise Failure(f"no window '{SPLASH}'")
    return out[0]


def windowkill(namewise, tmp):
    xvfb, display = start_xvfb(cwd=tmp)
    try:
        env = session(tmp, DISPLAY=display)
        ends_with(namewise, env,
                  f"namewise: the X server at {display} closed the program's connection at "
                  "another program's request (as xkill does); its windows are gone",
                  lambda app: subprocess.run(["xdotool", "windowkill", opening_window(env)],
                                             env=env, check=True))
    finally:
        xvfb.terminate()
        xvfb.wait()


def server_ends(namewise, tmp):
    xvfb, display = start_xvfb(cwd=tmp)
    try:
        env = session(tmp, DISPLAY=display)

        def end_server(app):
            opening_window(env)
            xvfb.terminate()
            xvfb.wait()

        ends_with(namewise, env,
                  f"namewise: the X server at {display} has ended, and the windows with it",
                  end_server)
    finally:
        if xvfb.poll() is None:
            xvfb.terminate()
        xvfb.wait()


CASES = {"not_named": not_named, "not_answering": not_answering, "windowkill": windowkill,
         "server_ends": server_ends}


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in CASES:
        sys.exit(__doc__)
    with tempfile.TemporaryDirectory() as tmp:
        CASES[sys.argv[2]](sys.argv[1], tmp)


if __name__ == "__main__":
    try:
        main()
    except Failure as e:
        print(f"FAIL: {e}")
        sys.exit(1)
