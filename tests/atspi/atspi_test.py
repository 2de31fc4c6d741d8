#!/usr/bin/python3
"""Reads the real program through AT-SPI, as a screen reader does: on Xvfb, with a private
D-Bus session and accessibility bus, and private HOME and XDG folders.

usage: atspi_test.py NAMEWISE
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # nothing left in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from a11ysession import start_session, stop  # noqa: E402

TIMEOUT = 15.0


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


def main():
    namewise = sys.argv[1]
    tmp = tempfile.mkdtemp()
    procs = []
    app = None
    try:
        try:
            env, procs = start_session(tmp)
        except RuntimeError as e:
            fail(str(e))
        os.environ.clear()
        os.environ.update(env)
        import pyatspi  # connects to the accessibility bus of this run

        app = subprocess.Popen([namewise], env=env, stdout=subprocess.DEVNULL)

        def wait_for(what, find):
            deadline = time.monotonic() + TIMEOUT
            while time.monotonic() < deadline:
                found = find()
                if found is not None:
                    return found
                time.sleep(0.05)
            a = application()
            fail(f"no {what} within {TIMEOUT}s; showing: {[a.getChildAtIndex(i).name for i in range(a.childCount) if showing(a.getChildAtIndex(i))] if a else None}")

        def application():
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                a = desktop.getChildAtIndex(i)
                if a is not None and a.name == "org.namewise.namewise":
                    return a
            return None

        def showing(acc):
            return acc.getState().contains(pyatspi.STATE_SHOWING)

        def window(title):
            a = application()
            if a is None:
                return None
            for i in range(a.childCount):
                w = a.getChildAtIndex(i)
                if w is not None and w.name == title and showing(w):
                    return w
            return None

        def descendants(acc):
            for i in range(acc.childCount):
                c = acc.getChildAtIndex(i)
                if c is None:
                    continue
                yield c
                yield from descendants(c)

        def find(acc, role, name=None):
            for c in descendants(acc):
                if c.getRoleName() == role and (name is None or c.name == name):
                    return c
            fail(f"no {role} {name!r} in {acc.name!r}; it holds "
                 f"{[(c.getRoleName(), c.name) for c in descendants(acc)]}")

        def checked(acc):
            return acc.getState().contains(pyatspi.STATE_CHECKED)

        def press(button):
            action = button.queryAction()
            names = [action.getName(i) for i in range(action.nActions)]
            for want in ("Press", "press", "click", "Click", "Toggle", "toggle"):
                if want in names:
                    action.doAction(names.index(want))
                    return
            fail(f"{button.name!r} offers no press action, only {names}")

        def key_binding(button):
            action = button.queryAction()
            return " ".join(action.getKeyBinding(i) for i in range(action.nActions))

        # The opening window.
        opening = wait_for("opening window", lambda: window("Namewise Version 5"))
        heading = find(opening, "label", "International Code of Nomenclature       for Cultivated Plants 2009")
        nxt = find(opening, "push button", "Next")
        exit_button = find(opening, "push button", "Exit")
        if "x" not in key_binding(exit_button).lower():
            fail(f"Exit's access key is not told: {key_binding(exit_button)!r}")
        if "n" not in key_binding(nxt).lower():
            fail(f"Next's access key is not told: {key_binding(nxt)!r}")
        if any(c.getRoleName() == "push button" and "&" in c.name for c in descendants(opening)):
            fail("a button name carries its '&'")
        del heading
        print("ok opening window")

        # A question window is named by its question, a verdict by its headline.
        press(nxt)
        category = wait_for("frmCategory", lambda: window("What category is the name?"))
        # The frame's caption is its first child, read where it stands; the frame is named by it
        # again once the focus has left it.
        frame = find(category, "label", "What category is the name?").parent
        if frame.getRoleName() != "panel" or frame.getIndexInParent() < 0 or \
                frame.getChildAtIndex(0).name != "What category is the name?":
            fail(f"the caption is not the first child of the frame: {frame.getRoleName()} "
                 f"{[(c.getRoleName(), c.name) for c in descendants(frame)]}")
        options = [c for c in descendants(frame) if c.getRoleName() == "radio button"]
        names = [o.name for o in options]
        expected = ["Graft chimaera", "Trademark", "Trade designation", "Grex", "Group", "Cultivar"]
        if sorted(names) != sorted(expected):
            fail(f"the frame holds the options {names}; the window holds {[(c.getRoleName(), c.name) for c in descendants(category)]}")
        states = {o.name: checked(o) for o in options}
        if states != {n: n == "Cultivar" for n in expected}:
            fail(f"checked options: {states}")
        print("ok frmCategory")

        trade = find(frame, "radio button", "Trade designation")
        press(trade)
        wait_for("the selection to move", lambda: True if checked(trade) else None)
        if checked(find(frame, "radio button", "Cultivar")):
            fail("Cultivar stays checked after Trade designation was selected")
        press(find(category, "push button", "Next"))
        verdict = wait_for("frmUnestablished", lambda: window("THE NAME IS UNESTABLISHED"))
        find(verdict, "label", "THE NAME IS UNESTABLISHED")
        # The red band is decoration: a filler without a name, which screen readers pass over.
        extra = [(c.getRoleName(), c.name) for c in descendants(verdict)
                 if c.getRoleName() not in ("label", "push button", "text", "entry")]
        if extra != [("filler", "")]:
            fail(f"besides labels, buttons and the article box the verdict exposes {extra}")
        article = None
        for c in descendants(verdict):
            if c.getRoleName() in ("text", "entry"):
                article = c.queryText().getText(0, -1)
        if article != "13.1":
            fail(f"the article box reads {article!r}")
        print("ok verdict with its article")

        press(find(verdict, "push button", "Exit"))
        if app.wait(timeout=TIMEOUT) != 0:
            fail("namewise did not end cleanly on Exit")
        print("ok exit")
    finally:
        if app and app.poll() is None:
            app.kill()
            app.wait()
        stop(procs)
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    main()
