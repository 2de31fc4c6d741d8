#!/usr/bin/python3
"""Walks the typical cultivar road of the real program on a real X server (Xvfb), with
keyboard input sent by xdotool, and checks each window by its title as it appears.

usage: road_test.py NAMEWISE XWATCH
"""

import os
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # nothing left in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from xserver import Lines, no_session_bus, sanitizer_env, start_xvfb  # noqa: E402

TIMEOUT = 15.0




def main():
    namewise, xwatch = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as tmp:
        xvfb, display = start_xvfb(cwd=tmp)
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "DISPLAY": display, "HOME": tmp,
               "XDG_RUNTIME_DIR": tmp, "XDG_CONFIG_HOME": tmp, "XDG_CACHE_HOME": tmp,
               "LANG": "C.UTF-8", **sanitizer_env(), **no_session_bus(tmp)}
        watcher = subprocess.Popen([xwatch], env=env, stdout=subprocess.PIPE, text=True)
        events = Lines(watcher.stdout, AssertionError, TIMEOUT)
        app = None
        try:
            events.expect("ready")
            app = subprocess.Popen([namewise], env=env, stdout=subprocess.DEVNULL)

            def key(*keys):
                subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], env=env, check=True)

            # (keys to press, title of the window they lead to)
            road = [
                ((), "Namewise Version 5"),
                (("Return",), "frmCategory"),            # Next has the focus
                (("alt+n",), "frmPubDate"),              # Cultivar, selected at first
                (("Tab", "Tab", "Down", "Down", "Down", "alt+n"), "frmConserve"),  # 1973-1995
                (("alt+n",), "frmStartDate"),            # None of these
                (("Return",), "frmBotCorrect"),          # No has the focus
                (("Return",), "frmLatin"),               # Next
                (("Return",), "frmStyle"),               # No: a modern epithet
                (("alt+n",), "frmProscribed"),           # words
                (("alt+n",), "frmConfuse"),              # nothing proscribed
                (("alt+n",), "frmPub"),                  # not confusing
                (("alt+n",), "frmDescription"),          # all three boxes ticked
                (("alt+y",), "frmNameAgreed"),
                (("alt+n",), "frmHomo"),                 # all four boxes ticked
                (("alt+n",), "frmPreviousCode"),
                (("alt+n",), "frmPriority"),
                (("alt+y",), "frmAccepted"),
            ]
            for keys, title in road:
                if keys:
                    key(*keys)
                line = events.expect("map ")
                shown = line[len("map "):].rsplit(" ", 4)[0]
                if shown != title:
                    raise AssertionError(f"after {keys} the window '{shown}' appeared, not '{title}'")
                print(f"ok {title}")
            key("Return")  # Exit has the focus on the accepted verdict
            rc = app.wait(timeout=TIMEOUT)
            if rc != 0:
                raise AssertionError(f"namewise exited with {rc}")
            print("ok exit")
        finally:
            if app and app.poll() is None:
                app.kill()
                app.wait()
            watcher.kill()
            watcher.wait()
            xvfb.terminate()
            xvfb.wait()


if __name__ == "__main__":
    try:
        main()
    except AssertionError as e:
        print(f"FAIL: {e}")
        sys.exit(1)
