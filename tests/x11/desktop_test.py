#!/usr/bin/python3
"""The real program on a private X server (Xvfb) under a real window manager, driven by xdotool
and watched through the server's map events: what the window manager is told about the title
bars, keys typed faster than windows appear, a held access key, a double click, a screen that
shrinks, a window minimised, closed or destroyed from outside.

usage: desktop_test.py WM NAMEWISE NAMEWISE_SCRIPT XWATCH CASE
  WM is openbox, xfwm4, lagging or unfocusing (lagging_wm.py); CASE is one of the functions named in CASES.
"""

import json
import os
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # nothing left in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from xserver import (Lines, no_session_bus, sanitizer_env, start_wm, start_xvfb,  # noqa: E402
                     stop_group)

TIMEOUT = 15.0
# Long enough for any window the program would still show to have appeared.
QUIET = 1.5
SCREEN = (1024, 768)
SPLASH = "Namewise Version 5"


class Failure(Exception):
    pass


class Events(Lines):
    """The watcher's events, and the windows they show mapped."""

    def __init__(self, stream):
        super().__init__(stream, Failure, TIMEOUT)

    def maps(self, until=None, quiet=QUIET):
        """The titles of the windows mapped until none has been for `quiet` seconds, once the
        window `until` (if given) has appeared or TIMEOUT has passed."""
        titles = []
        deadline = time.monotonic() + TIMEOUT
        while True:
            line = self.next(quiet)
            if line is None:
                if until is None or until in titles or time.monotonic() > deadline:
                    return titles
                continue
            if line.startswith("map "):
                titles.append(map_title(line))


def map_title(line):
    return line[len("map "):].rsplit(" ", 4)[0]


def map_rect(line):
    x, y, w, h = (int(v) for v in line.rsplit(" ", 4)[1:])
    return x, y, w, h


class Desktop:
    """Xvfb, a window manager, the map watcher and the program, each ended by stop()."""

    def __init__(self, wm, namewise, xwatch, tmp):
        self.namewise = namewise
        self.err_path = os.path.join(tmp, "namewise.err")
        self.app = None
        self.wm = None
        self.watcher = None
        self.xvfb, display = start_xvfb(cwd=tmp)
        self.env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "DISPLAY": display,
                    "HOME": tmp, "XDG_RUNTIME_DIR": tmp, "XDG_CONFIG_HOME": tmp,
                    "XDG_CACHE_HOME": tmp, "LANG": "C.UTF-8", **sanitizer_env(),
                    **no_session_bus(tmp)}
        try:
            # The watcher first: a server left by its last client starts again at its first
            # screen layout.
            self.watcher = subprocess.Popen([xwatch], env=self.env, stdout=subprocess.PIPE,
                                            text=True)
            self.events = Events(self.watcher.stdout)
            self.events.expect("ready")
            self.resize(*SCREEN)
            if wm:
                self.wm = start_wm(wm, self.env)
        except BaseException:
            self.stop()
            raise

    def resize(self, width, height):
        """The screen the desktop shows becomes width x height, as xrandr tells every client.
        Xvfb's one output cannot change its size; a monitor laid over it can."""
        for line in self.run(["xrandr", "--listmonitors"]).splitlines()[1:]:
            name = line.split()[1].lstrip("+*")
            if name.startswith("namewise-"):
                self.run(["xrandr", "--delmonitor", name])
        mm = f"{width}/{width * 254 // 960}x{height}/{height * 254 // 960}"
        self.run(["xrandr", "--setmonitor", f"namewise-{width}x{height}", f"{mm}+0+0",
                  "screen"])
        if f" {width}/" not in self.run(["xrandr", "--listmonitors"]):
            raise Failure(f"the screen did not become {width}x{height}")

    def run(self, command, check=True):
        return subprocess.run(command, env=self.env, check=check, capture_output=True,
                              text=True).stdout

    def start(self):
        """Starts the program and waits for its opening window to have the focus: before that
        a key typed goes to whatever the window manager has focused."""
        self.stop_app()
        with open(self.err_path, "w") as err:
            self.app = subprocess.Popen([self.namewise], env=self.env, stdout=subprocess.DEVNULL,
                                        stderr=err)
        try:
            line = self.events.expect("map " + SPLASH)
        except Failure as e:
            raise Failure(f"{e}; {self.app_state()}") from None
        deadline = time.monotonic() + TIMEOUT
        while True:
            focus = self.run(["xdotool", "getwindowfocus", "getwindowname"],
                             check=False).strip()
            if focus.startswith(SPLASH):
                return line
            if time.monotonic() > deadline:
                raise Failure(f"the opening window is up, the focus on {focus}")
            time.sleep(0.05)

    def key(self, *keys, delay=None):
        command = ["xdotool", "key", "--clearmodifiers"]
        if delay is not None:
            command += ["--delay", str(delay)]
        self.run(command + list(keys))

    def walk(self, road):
        """Keys and the window each must bring up, one window at a time."""
        line = None
        for keys, title in road:
            self.key(*keys)
            line = self.events.expect("map ")
            if map_title(line) != title:
                raise Failure(f"after {keys} the window '{map_title(line)}' appeared, "
                              f"not '{title}'")
        return line

    def window(self, title):
        """The X window of the program's visible window with this title."""
        deadline = time.monotonic() + TIMEOUT
        while True:
            out = self.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                           check=False).split()
            if len(out) == 1:
                return out[0]
            if time.monotonic() > deadline:
                raise Failure(f"{len(out)} visible windows named {title}")
            time.sleep(0.05)

    def settled(self, title=None):
        """The title of the one window of the program left on the screen once it has the focus,
        waited for within TIMEOUT: a window hidden a moment ago may stay up until the next one
        has the focus. With `title`, that window must be the one."""
        deadline = time.monotonic() + TIMEOUT
        while True:
            shown = self.run(["xdotool", "search", "--onlyvisible", "--name", "^frm"],
                             check=False).split()
            names = sorted(self.run(["xdotool", "getwindowname", w], check=False).strip()
                           for w in shown)
            focus = self.run(["xdotool", "getwindowfocus", "getwindowname"],
                             check=False).strip()
            if len(names) == 1 and focus == names[0] and title in (None, focus):
                return focus
            if time.monotonic() > deadline:
                raise Failure(f"it ended on {names}, the focus on {focus}"
                              + (f", not on {title}" if title else ""))
            time.sleep(0.1)

    def framed(self, title):
        """Waits within TIMEOUT for the manager to have taken the window into a frame."""
        window = self.window(title)
        deadline = time.monotonic() + TIMEOUT
        while "(the root window)" in next(
                (line for line in self.run(["xwininfo", "-tree", "-id", window]).splitlines()
                 if "Parent window id" in line), "(the root window)"):
            if time.monotonic() > deadline:
                raise Failure(f"{title} was never framed")
            time.sleep(0.05)

    def focused(self, title):
        """Waits within TIMEOUT for the window with this title to have the focus."""
        deadline = time.monotonic() + TIMEOUT
        while True:
            focus = self.run(["xdotool", "getwindowfocus", "getwindowname"],
                             check=False).strip()
            if focus == title:
                return
            if time.monotonic() > deadline:
                raise Failure(f"the focus is on {focus}, not on {title}")
            time.sleep(0.05)

    def prop(self, window, name):
        return self.run(["xprop", "-id", window, name])

    def frame(self, window):
        """The outer rectangle (left, top, right, bottom; right and bottom exclusive) of a
        window, from its place on the screen and the manager's frame extents."""
        info = self.run(["xwininfo", "-id", window])
        field = {k.strip(): v.strip() for k, v in
                 (line.split(":", 1) for line in info.splitlines() if ":" in line)}
        x, y = int(field["Absolute upper-left X"]), int(field["Absolute upper-left Y"])
        w, h = int(field["Width"]), int(field["Height"])
        extents = self.prop(window, "_NET_FRAME_EXTENTS")
        if "=" not in extents:
            raise Failure(f"no frame extents: {extents}")
        left, right, top, bottom = (int(v) for v in extents.split("=")[1].split(","))
        return x - left, y - top, x + w + right, y + h + bottom

    def app_state(self):
        """Whether the program still runs, or how it ended and its last words."""
        if self.app.poll() is None:
            return "the program still runs"
        err = self.app_err().strip().splitlines()
        return f"the program ended with {self.app.returncode}: {err[-3:]}"

    def app_err(self):
        with open(self.err_path) as f:
            return f.read()

    def stop_app(self):
        if self.app and self.app.poll() is None:
            self.app.kill()
            self.app.wait()
        self.app = None

    def stop(self):
        self.stop_app()
        if self.wm:
            stop_group(self.wm)
        if self.watcher:
            self.watcher.kill()
            self.watcher.wait()
        self.xvfb.terminate()
        self.xvfb.wait()


# From the opening window to frmCategory, and on to frmBotName by access keys.
TO_CATEGORY = [(("Return",), "frmCategory")]
TO_BOT_NAME = TO_CATEGORY + [
    (("alt+n",), "frmPubDate"),       # Cultivar
    (("alt+n",), "frmConserve"),      # Before 1953
    (("alt+n",), "frmStartDate"),     # None of these
    (("alt+n",), "frmBotCorrect"),
    (("alt+n",), "frmLatin"),
    (("alt+y",), "frmBotName"),       # wholly Latin
]

# The cultivar road from frmCategory, typed in one burst: the period chosen by Tab and the arrow
# keys, every answer by its access key, and New name on the verdict.
BURST = ["alt+n", "Tab", "Tab", "Down", "Down", "Down", "alt+n", "alt+n", "alt+n", "alt+n",
         "alt+n", "alt+n", "alt+n", "alt+n", "alt+n", "alt+y", "alt+n", "alt+n", "alt+n",
         "alt+y", "alt+n"]
BURST_ROAD = ["frmPubDate", "frmConserve", "frmStartDate", "frmBotCorrect", "frmLatin",
              "frmStyle", "frmProscribed", "frmConfuse", "frmPub", "frmDescription",
              "frmNameAgreed", "frmHomo", "frmPreviousCode", "frmPriority", "frmAccepted",
              "frmCategory"]

MWM_FUNC_ALL, MWM_FUNC_RESIZE, MWM_FUNC_MOVE = 1, 2, 4
MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE, MWM_FUNC_CLOSE = 8, 16, 32
MWM_DECOR_ALL, MWM_DECOR_BORDER, MWM_DECOR_RESIZEH, MWM_DECOR_TITLE = 1, 2, 4, 8
MWM_DECOR_MENU, MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 16, 32, 64

# The managers that take the Motif hints for the actions they allow. openbox, by its own rule,
# lets no hint remove a button from a title bar and still lists minimising and, for a sizable
# window, maximising among the allowed actions; what it does on a minimise shows in minimise().
HONOURS_ACTION_HINTS = {"openbox": False, "xfwm4": True}


def check_hints(d, wm, title, sizable):
    w = d.window(title)
    out = d.prop(w, "_MOTIF_WM_HINTS")
    if "=" not in out:
        raise Failure(f"{title}: no _MOTIF_WM_HINTS: {out}")
    flags, functions, decorations = (int(v, 16) for v in out.split("=")[1].split(",")[:3])
    if flags & 3 != 3:
        raise Failure(f"{title}: hints flags {flags:#x} do not set functions and decorations")
    want_functions = MWM_FUNC_MOVE | (MWM_FUNC_RESIZE if sizable else 0)
    want_decor = MWM_DECOR_BORDER | MWM_DECOR_TITLE | (MWM_DECOR_RESIZEH if sizable else 0)
    if functions != want_functions or decorations != want_decor:
        raise Failure(f"{title}: functions {functions:#x}, decorations {decorations:#x}; "
                      f"wanted {want_functions:#x}, {want_decor:#x}")
    allowed = d.prop(w, "_NET_WM_ALLOWED_ACTIONS")
    forbidden = [] if sizable else ["RESIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT"]
    if HONOURS_ACTION_HINTS[wm]:
        forbidden += ["MINIMIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT"]
    for action in forbidden:
        if "_NET_WM_ACTION_" + action + "," in allowed + ",":
            raise Failure(f"{title}: {wm} allows {action}: {allowed}")


def hints(d, wm):
    """Caption-only title bars: the hints as the window manager reads them, what it allows, and a
    close request from the manager ignored."""
    d.start()
    d.walk(TO_CATEGORY)
    check_hints(d, wm, "frmCategory", sizable=False)
    d.walk(TO_BOT_NAME[1:5])  # frmBotCorrect is sizable
    check_hints(d, wm, "frmBotCorrect", sizable=True)
    # The manager's own close request (as from a close key) leaves the window up and answering.
    w = d.window("frmBotCorrect")
    close_request(d, w)
    if d.events.maps(quiet=QUIET):
        raise Failure("a window appeared after a close request")
    d.walk([(("alt+n",), "frmLatin")])


def close_request(d, window):
    script = ("from Xlib import X, display, protocol\n"
              "d = display.Display()\n"
              f"w = d.create_resource_object('window', {int(window)})\n"
              "atom = d.intern_atom('_NET_CLOSE_WINDOW')\n"
              "e = protocol.event.ClientMessage(window=w, client_type=atom,\n"
              "    data=(32, [0, 2, 0, 0, 0]))\n"
              "mask = X.SubstructureRedirectMask | X.SubstructureNotifyMask\n"
              "d.screen().root.send_event(e, event_mask=mask)\n"
              "d.sync()\n")
    d.run([sys.executable, "-c", script])


def minimise(d, wm):
    """A window the window manager is asked to minimise stays on the screen, or comes back, and
    still takes its keys."""
    d.start()
    d.walk(TO_CATEGORY)
    w = d.window("frmCategory")
    d.run(["xdotool", "windowminimize", w])
    # A manager that minimises takes the window off the screen; it must come back.
    events = []
    while True:
        line = d.events.next(QUIET)
        if line is None:
            break
        events.append(line)
    if "unmap frmCategory" in events and events[-1] != "map frmCategory" and not any(
            e.startswith("map frmCategory ") for e in events[events.index("unmap frmCategory"):]):
        raise Failure(f"frmCategory did not come back: {events}")
    if "IsViewable" not in d.run(["xwininfo", "-id", w]):
        raise Failure("frmCategory is not on the screen")
    state = d.prop(w, "WM_STATE")
    if "Normal" not in state:
        raise Failure(f"frmCategory is not in the normal state: {state}")
    d.walk([(("alt+n",), "frmPubDate")])


def in_order(titles, road):
    """Whether the windows that appeared came in the road's order. A window shown again while
    it was still on the screen (the program keeps a window it has hidden until the next one has
    the focus) appears only once."""
    at = 0
    for t in titles:
        while at < len(road) and road[at] != t:
            at += 1
        if at == len(road):
            return False
        at += 1
    return True


def burst(d, wm):
    """Keys typed faster than windows appear: the road at a key every 50 ms, then ten times with
    no delay at all, ends where it should, every window in its order, and the window it ends on
    has the focus and answers the next key."""
    for delay, runs in ((50, 1), (0, 10)):
        for run in range(runs):
            d.start()
            d.walk(TO_CATEGORY)
            d.key(*BURST, delay=delay)
            road = d.events.maps(until=BURST_ROAD[-1])
            where = f"delay {delay} ms, run {run + 1}"
            if not in_order(road, BURST_ROAD) or (delay and road != BURST_ROAD):
                raise Failure(f"{where}: the windows came as {road}")
            try:
                d.settled(BURST_ROAD[-1])
            except Failure as e:
                raise Failure(f"{where}: {e}")
            d.walk([(("alt+n",), "frmPubDate")])
            print(f"ok delay {delay} run {run + 1}")


# The grex road from frmCategory: the category and the latest period by the arrow keys, the
# windows without access keys answered by Tab and Return, the others by their access keys.
GREX = ["Down", "Down", "alt+n", "Tab", "Tab", "Down", "Down", "Down", "Down", "Down", "Down",
        "alt+n", "alt+n", "alt+n", "Tab", "Return", "Tab", "Return", "alt+n", "alt+n", "alt+n",
        "alt+n", "alt+n", "alt+n", "alt+n", "alt+n", "alt+n", "alt+y", "alt+n"]

# A cultivar road of every kind of key: two help windows opened and closed, the period chosen
# and Next reached again by Shift+Tab, buttons pressed by Space and Return, a box ticked so that
# the name fails, Back from the verdict, the box unticked again, and Back from the last verdict.
MIXED = ["alt+d", "alt+c", "alt+n",                   # frmCatHelp and back; frmPubDate
         "Tab", "Tab", "Down", "Down", "Down", "shift+Tab", "shift+Tab", "Return",
         "space",                                     # frmConserve: Next
         "Return",                                    # frmStartDate: No
         "Tab", "Tab", "space", "Return", "alt+n",    # frmBotCorrect: Form of name and back
         "alt+n", "alt+n",                            # frmLatin: No; frmStyle: Next
         "space", "alt+c",                            # frmProscribed: its help and back
         "Tab", "space", "alt+n", "alt+b",            # a proscribed word: the verdict, Back
         "shift+Tab", "shift+Tab", "space", "alt+n",  # unticked again; Next
         "alt+n", "alt+n", "alt+y", "alt+n",          # frmConfuse, frmPub, frmDescription,
         "Return", "alt+n", "alt+n", "alt+b"]         # frmNameAgreed, frmHomo, frmPreviousCode,
#                                                       frmPriority: No; Back from the verdict


def typed(d, keys, delay):
    """The keys typed from frmCategory at a fresh start: the windows that appeared and the one
    the program settled on."""
    d.start()
    d.walk(TO_CATEGORY)
    d.key(*keys, delay=delay)
    road = d.events.maps()
    return road, d.settled()


def same_end(d, keys, runs=10):
    """Typed with no delay at all, the keys end each time where they end at a key every 300 ms,
    every window in the order of that road, and the window they end on answers a key."""
    road, end = typed(d, keys, 300)
    print(f"300 ms: {road}, ending on {end}")
    if len(road) < 10:
        raise Failure(f"at 300 ms the keys brought up only {road}")
    for run in range(runs):
        fast, at = typed(d, keys, 0)
        if at != end or not in_order(fast, road):
            raise Failure(f"0 ms, run {run + 1}: the windows came as {fast}, ending on {at}; "
                          f"at 300 ms {road}, ending on {end}")
        d.key("alt+b")
        if not d.events.maps():
            raise Failure(f"0 ms, run {run + 1}: {at} did not answer Back")
        print(f"ok 0 ms run {run + 1}")


def grex_road(d, wm):
    same_end(d, GREX)


def mixed_road(d, wm):
    same_end(d, MIXED)


def twice(d, wm):
    """A key pressed twice in a row, however fast, acts twice: Return on two windows in a row,
    and Space on a check box, which leaves it as it was."""
    for run in range(5):
        d.start()
        d.walk(TO_BOT_NAME[:4])  # frmStartDate, its first focus on No
        d.key("Return", "Return", delay=0)
        road = d.events.maps(until="frmLatin")
        if road != ["frmBotCorrect", "frmLatin"]:
            raise Failure(f"run {run + 1}: Return twice brought up {road}")
        d.settled("frmLatin")
        # On to frmPub, its first focus on the first of its three ticked boxes.
        d.walk([(("alt+n",), "frmStyle"), (("alt+n",), "frmProscribed"),
                (("alt+n",), "frmPub")])
        d.key("space", "space", "alt+n", delay=0)
        road = d.events.maps()
        if road != ["frmNameAgreed"]:
            raise Failure(f"run {run + 1}: Space twice on a ticked box, then Next, brought up "
                          f"{road}")
        print(f"ok run {run + 1}")


def held_key(d, wm):
    """Alt+N held down for a second and a half answers one question only."""
    if "auto repeat:  on" not in d.run(["xset", "q"]):
        raise Failure("the X server does not repeat held keys")
    d.start()
    d.walk(TO_CATEGORY + [(("alt+n",), "frmPubDate")])
    d.run(["xdotool", "keydown", "alt+n"])
    time.sleep(1.5)
    d.run(["xdotool", "keyup", "alt+n"])
    road = d.events.maps(until="frmConserve")
    if road != ["frmConserve"]:
        raise Failure(f"the held key brought up {road}")


def definitions(namewise_script):
    out = subprocess.run([namewise_script], input="definitions\n", capture_output=True,
                         text=True, check=True).stdout
    return next(json.loads(line) for line in out.splitlines() if line.startswith("["))


def control_centre(defs, window, control, client_line):
    """The screen point at the middle of a control that lies on its window's client area."""
    x, y, _, _ = map_rect(client_line)
    for c in next(w for w in defs if w["name"] == window)["controls"]:
        if c["name"] == control and c["container"] is None:
            return (x + round((c["left"] + c["width"] / 2) / 15),
                    y + round((c["top"] + c["height"] / 2) / 15))
    raise Failure(f"no {control} on {window}")


def double_click(d, wm, namewise_script):
    """A double click on Yes of frmBotName answers frmBotName only: frmBotName1 comes up with its
    Yes under the pointer and takes the second click for nothing, has the focus and answers its
    keys, and a later click on that Yes answers it."""
    defs = definitions(namewise_script)
    d.start()
    line = d.walk(TO_BOT_NAME)
    x, y = control_centre(defs, "frmBotName", "cmdYes", line)
    d.run(["xdotool", "mousemove", str(x), str(y)])
    d.run(["xdotool", "click", "--repeat", "2", "--delay", "60", "1"])
    road = d.events.maps(until="frmBotName1")
    if road != ["frmBotName1"]:
        raise Failure(f"the double click brought up {road}")
    d.settled("frmBotName1")
    d.walk([(("alt+b",), "frmBotName")])
    d.walk([(("alt+y",), "frmBotName1")])
    # The same place holds a button of frmBotName1 that a single click answers.
    time.sleep(QUIET)
    d.run(["xdotool", "click", "1"])
    if not d.events.maps():
        raise Failure("a single click did nothing")


# The cultivar road from frmConserve answered by double clicks: each window, the button, and the
# window that comes next, smaller than the one before on several steps, so that the second click
# falls on the desktop.
DOUBLE_CLICK_ROAD = [("frmConserve", "cmdNext", "frmStartDate"),
                     ("frmStartDate", "cmdNo", "frmBotCorrect"),
                     ("frmBotCorrect", "cmdNext", "frmLatin"),
                     ("frmLatin", "cmdNo", "frmStyle"),
                     ("frmStyle", "cmdNext", "frmProscribed"),
                     ("frmProscribed", "cmdNext", "frmConfuse"),
                     ("frmConfuse", "cmdNext", "frmPub"),
                     ("frmPub", "cmdNext", "frmDescription"),
                     ("frmDescription", "cmdYes", "frmNameAgreed"),
                     ("frmNameAgreed", "cmdNext", "frmHomo"),
                     ("frmHomo", "cmdNo", "frmPreviousCode"),
                     ("frmPreviousCode", "cmdNo", "frmPriority"),
                     ("frmPriority", "cmdYes", "frmAccepted")]


def double_click_road(d, wm, namewise_script):
    """Every window of the road answered by a double click: the double click answers once,
    wherever its second click falls, and the window that comes up has the focus and answers its
    keys."""
    defs = definitions(namewise_script)
    d.start()
    line = d.walk(TO_CATEGORY + [(("alt+n",), "frmPubDate"),
                                 (("Tab", "Tab", "Down", "Down", "Down", "alt+n"),
                                  "frmConserve")])
    for window, button, then in DOUBLE_CLICK_ROAD:
        d.settled(window)
        x, y = control_centre(defs, window, button, line)
        d.run(["xdotool", "mousemove", str(x), str(y)])
        d.run(["xdotool", "click", "--repeat", "2", "--delay", "60", "1"])
        road = d.events.maps(until=then)
        if road != [then]:
            raise Failure(f"a double click on {button} of {window} brought up {road}")
        line = next(seen for seen in reversed(d.events.seen)
                    if seen.startswith("map ") and map_title(seen) == then)
        try:
            d.settled(then)
        except Failure as e:
            raise Failure(f"after a double click on {button} of {window}: {e}")
    d.walk([(("alt+n",), "frmCategory")])


def single_click(d, wm, namewise_script):
    """A single click on Next of frmConserve 100 ms after the window appeared answers it."""
    defs = definitions(namewise_script)
    d.start()
    line = d.walk(TO_BOT_NAME[:3])
    x, y = control_centre(defs, "frmConserve", "cmdNext", line)
    d.run(["xdotool", "mousemove", str(x), str(y)])
    d.settled("frmConserve")
    # frmConserve again, fresh on the screen.
    d.walk([(("alt+b",), "frmPubDate")])
    d.key("alt+n")
    d.events.expect("map frmConserve")
    time.sleep(0.1)
    d.run(["xdotool", "click", "1"])
    road = d.events.maps(until="frmStartDate")
    if road != ["frmStartDate"]:
        raise Failure(f"a click 100 ms after frmConserve appeared brought up {road}")


def in_reach(d, title, width, height):
    """Once the window has settled: on the screen along each axis, or, where the window is
    larger, from the screen's edge."""
    time.sleep(QUIET / 2)
    left, top, right, bottom = d.frame(d.window(title))
    for start, end, size in ((left, right, width), (top, bottom, height)):
        ok = start == 0 if end - start > size else 0 <= start and end <= size
        if not ok:
            raise Failure(f"{title} lies at {left},{top} to {right},{bottom} on a "
                          f"{width}x{height} screen")


def resize(d, wm):
    """After the screen shrinks, every window shown lies on it: the one up at the time, a window
    shown again, one larger than the screen (by its title bar and top-left corner), and windows
    shown for the first time, a sizable one among them (its frame is not that of a fixed
    window), each moved onto the screen from its stored place."""
    d.start()
    d.walk(TO_CATEGORY + [(("alt+n",), "frmPubDate")])
    d.resize(640, 480)
    in_reach(d, "frmPubDate", 640, 480)
    d.walk([(("alt+b",), "frmCategory")])
    in_reach(d, "frmCategory", 640, 480)
    d.walk([(("alt+d",), "frmCatHelp")])  # 524 x 551: taller than the screen
    in_reach(d, "frmCatHelp", 640, 480)
    d.key("alt+c")  # frmCategory again
    for step in TO_BOT_NAME[1:5]:  # on to frmBotCorrect, sizable
        d.walk([step])
        in_reach(d, step[1], 640, 480)


def destroy(d, wm):
    """The active window destroyed by another program: the program ends with status 1 and one
    line on standard error."""
    d.start()
    d.walk(TO_CATEGORY)
    d.run(["xdotool", "windowclose", d.window("frmCategory")])
    try:
        rc = d.app.wait(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failure("the program lives on without its window")
    err = d.app_err().splitlines()
    if rc != 1 or len(err) != 1 or "frmCategory" not in err[0]:
        raise Failure(f"status {rc}, standard error {err}")


# Each help window, the keys from frmCategory to the question that opens it, and its access key
# there. The help windows are larger than their questions, so that the second click of a double
# click on Cancel falls on the desktop.
HELPS = [("frmCatHelp", [], "frmCategory", "alt+d"),
         ("frmConsHelp", TO_BOT_NAME[1:3], "frmConserve", "alt+h"),
         ("frmProsHelp", TO_BOT_NAME[1:6] + [(("alt+n",), "frmStyle"),
                                             (("alt+n",), "frmProscribed")],
          "frmProscribed", "alt+p")]
# Between the two clicks of a double click, in ms.
CLICK_GAPS = [20, 60, 120, 200, 300]


def help_double_click(d, wm, namewise_script):
    """A double click on Cancel of a help window closes it, the second click falling on the
    desktop, and the question underneath has the focus again: its access keys answer it."""
    defs = definitions(namewise_script)
    lost = []
    for help_window, road, question, key in HELPS:
        for gap in CLICK_GAPS:
            d.start()
            d.walk(TO_CATEGORY + road)
            line = d.walk([((key,), help_window)])
            d.focused(help_window)
            x, y = control_centre(defs, help_window, "cmdCancel", line)
            d.run(["xdotool", "mousemove", str(x), str(y)])
            d.run(["xdotool", "click", "--repeat", "2", "--delay", str(gap), "1"])
            if d.events.maps():
                raise Failure(f"a double click on Cancel of {help_window} brought up a window")
            d.key("alt+n")
            answered = d.events.maps()
            if not answered:
                lost.append(f"{help_window} {gap} ms")
            print(f"{'ok' if answered else 'lost'} {help_window} {gap} ms")
    if lost:
        raise Failure(f"Alt+N lost after the double click in {len(lost)} of "
                      f"{len(HELPS) * len(CLICK_GAPS)}: {lost}")


def late_manager(d, wm):
    """A window manager started after the program, and started again, as a session's manager
    that restarts: each time, the window on the screen takes its keys again, and the road goes
    on by keys alone."""
    d.start()
    road = TO_BOT_NAME
    for start in range(3):
        if d.wm:
            stop_group(d.wm)
            d.wm = None
            d.events.maps(quiet=QUIET / 2)
        d.wm = start_wm(wm, d.env)
        # Typed at once once the manager has framed the window, while it settles the focus (and
        # shows windows of its own). Before the frame, a key goes to the manager's own window
        # as it starts up, whatever the program does, and the sooner the busier the machine.
        d.framed(road[2 * start - 1][1] if start else SPLASH)
        for keys, title in road[2 * start:2 * start + 2]:
            d.key(*keys)
            came = [t for t in d.events.maps(until=title) if t.startswith(("frm", SPLASH))]
            if came[-1:] != [title]:
                raise Failure(f"manager started {start + 1} times: after {keys} the windows "
                              f"{came} appeared, not {title}")
        print(f"ok manager started {start + 1} times")


def unmapped(d, wm):
    """The active window taken off the screen by another program comes back and answers its
    keys, or the program ends with status 1 and one line of its own."""
    d.start()
    d.walk(TO_CATEGORY)
    d.run(["xdotool", "windowunmap", d.window("frmCategory")])
    try:
        d.events.expect("unmap frmCategory")
        d.events.expect("map frmCategory")
    except Failure as e:
        if d.app.poll() is None:
            raise Failure(f"{e}: the program lives on without its window") from None
        err = d.app_err().splitlines()
        if d.app.returncode != 1 or len(err) != 1 or "frmCategory" not in err[0]:
            raise Failure(f"status {d.app.returncode}, standard error {err}") from None
        return
    d.settled("frmCategory")
    d.walk([(("alt+n",), "frmPubDate")])


CASES = {"hints": hints, "minimise": minimise, "burst": burst, "held_key": held_key,
         "double_click": double_click, "single_click": single_click, "resize": resize,
         "destroy": destroy, "grex_road": grex_road, "mixed_road": mixed_road, "twice": twice,
         "double_click_road": double_click_road, "help_double_click": help_double_click,
         "late_manager": late_manager, "unmapped": unmapped}
# The cases that read the windows' definitions.
WITH_DEFINITIONS = {"double_click", "double_click_road", "single_click", "help_double_click"}
# The cases that start the window manager themselves, after the program.
MANAGER_LATER = {"late_manager"}


def main():
    wm, namewise, namewise_script, xwatch, case = sys.argv[1:6]
    with tempfile.TemporaryDirectory() as tmp:
        d = Desktop(None if case in MANAGER_LATER else wm, namewise, xwatch, tmp)
        try:
            if case in WITH_DEFINITIONS:
                CASES[case](d, wm, namewise_script)
            else:
                CASES[case](d, wm)
            print(f"ok {wm} {case}")
        finally:
            d.stop()


if __name__ == "__main__":
    try:
        main()
    except Failure as e:
        print(f"FAIL: {e}")
        sys.exit(1)
