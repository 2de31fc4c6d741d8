#!/usr/bin/python3
"""What Orca, the screen reader, would say to a blind user who walks the real program by
keyboard: Orca runs with its debug log on Xvfb, in a private D-Bus session with accessibility
on, and each step presses keys and reads the speech that Orca logs after them.

usage: orca_test.py NAMEWISE [late]
With `late`, Orca starts only once the program shows its opening window, on a desktop where no
screen reader has run yet, and is then started again, as people do when it stalls: each time it
hears the next window's question.
Set NAMEWISE_ORCA_LOG to a file name to keep Orca's debug log there.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # nothing left in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from a11ysession import start_session, stop  # noqa: E402

TIMEOUT = 20.0
# Speech has ended for a step once Orca has said nothing more for this long.
QUIET = 1.5

# Orca as its own command starts it, with three differences: the log is written line by line; no
# refusal to run beside another Orca of the same user; and no speech server, so that nothing is
# started outside the test (Orca logs what it would say all the same).
LAUNCH = r"""
import sys
from orca import debug
debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1)
from orca import orca
manager = orca.getSettingsManager()
manager.activate(None, {"speechServerFactory": "none", "speechFactoryModules": []})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
"""

# A spoken text, then the voice it is spoken in: a dictionary, a list of them (review and
# messages), or None.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(?:\{|\[|None)")


class Failure(Exception):
    pass


class Listener:
    """Reads what Orca has spoken from its debug log."""

    def __init__(self, log):
        self.log = log
        self.at = 0

    def spoken(self, since):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                f.seek(since)
                text = f.read()
        except FileNotFoundError:
            return []
        return [m.group(1) for m in SPEECH.finditer(text)]

    def size(self):
        try:
            return os.path.getsize(self.log)
        except FileNotFoundError:
            return 0

    def hear(self, since, expected, what):
        """Waits until every expected text has been spoken since the mark and speech has
        ended; returns what was spoken."""
        deadline = time.monotonic() + TIMEOUT
        while True:
            said = self.spoken(since)
            heard = " ".join(said)
            if all(e in heard for e in expected):
                break
            if time.monotonic() > deadline:
                raise Failure(f"{what}: never heard {[e for e in expected if e not in heard]}; "
                              f"Orca said {said}")
            time.sleep(0.1)
        count, quiet_since = len(said), time.monotonic()
        while time.monotonic() - quiet_since < QUIET and time.monotonic() < deadline:
            time.sleep(0.1)
            said = self.spoken(since)
            if len(said) != count:
                count, quiet_since = len(said), time.monotonic()
        return said


def stepper(ears, env):
    """The step of a walk: presses the keys, one after the other, and returns what Orca says
    after them; every expected text must be heard, no absent one, and each (text, n) of counts
    exactly n times."""

    def step(what, keys, expected=(), absent=(), counts=()):
        mark = ears.size()
        for key in keys.split() if keys else ():
            subprocess.run(["xdotool", "key", "--clearmodifiers", key], env=env, check=True)
        said = ears.hear(mark, list(expected), what)
        heard = " ".join(said)
        for a in absent:
            if a in heard:
                raise Failure(f"{what}: heard {a!r}; Orca said {said}")
        for text, n in counts:
            if heard.count(text) != n:
                raise Failure(f"{what}: heard {text!r} {heard.count(text)} times, not {n}; "
                              f"Orca said {said}")
        print(f"ok {what}: {' | '.join(said)}", flush=True)
        return said

    return step


def start_orca(env, log):
    """Starts Orca with its log in `log`; returns the process and a Listener, once Orca has
    said it is on."""
    orca = subprocess.Popen(["/usr/bin/python3", "-c", LAUNCH, log], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    ears = Listener(log)
    try:
        ears.hear(0, ["Screen reader on"], "Orca starting")
    except BaseException:
        stop([orca])
        raise
    return orca, ears


def late(namewise):
    tmp = tempfile.mkdtemp()
    procs = []
    try:
        # Accessibility off, as on a desktop where no screen reader has run since it started.
        env, procs = start_session(tmp, accessibility=False)
        app = subprocess.Popen([namewise], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
        procs.append(app)
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                        "^Namewise Version 5$"], env=env, check=True, timeout=TIMEOUT,
                       stdout=subprocess.DEVNULL)
        for run, (keys, expected) in enumerate([
                ("alt+n", ["What category is the name?", "Cultivar", "selected radio button"]),
                ("alt+n", ["When was the name published?", "Next push button"])]):
            what = "Orca started after the program" if run == 0 else "Orca started again"
            orca, ears = start_orca(env, f"{tmp}/orca{run}.log")
            try:
                mark = ears.size()
                subprocess.run(["xdotool", "key", "--clearmodifiers", keys], env=env, check=True)
                said = ears.hear(mark, expected, what)
                print(f"ok {what}: {' | '.join(said)}")
            finally:
                stop([orca])
        subprocess.run(["xdotool", "key", "--clearmodifiers", "alt+b", "alt+b", "alt+x"],
                       env=env, check=True)
        if app.wait(timeout=TIMEOUT) != 0:
            raise Failure("namewise did not end cleanly on Exit")
        print("ok exit")
    except (Failure, RuntimeError, subprocess.TimeoutExpired,
            subprocess.CalledProcessError) as e:
        print(f"FAIL: {e}")
        sys.exit(1)
    finally:
        stop(procs)
        shutil.rmtree(tmp, ignore_errors=True)


def main():
    namewise = sys.argv[1]
    if sys.argv[2:] == ["late"]:
        return late(namewise)
    tmp = tempfile.mkdtemp()
    procs = []
    log = f"{tmp}/orca.log"
    try:
        env, procs = start_session(tmp)
        procs.append(subprocess.Popen(["/usr/bin/python3", "-c", LAUNCH, log], env=env,
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        ears = Listener(log)
        ears.hear(0, ["Screen reader on"], "Orca starting")
        procs.append(subprocess.Popen([namewise], env=env, stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL))
        app = procs[-1]

        step = stepper(ears, env)

        category = "What category is the name?"
        step("the opening window", None, ["Next push button"])
        # The question and the answer once each: the window's name tells the question, and the
        # focus the option.
        step("frmCategory on arrival", "alt+n", [category, "Cultivar", "selected radio button"],
             absent=["Cultivar selected"], counts=[(category, 1)])
        step("speak title on frmCategory", "Insert+KP_Enter", [category], absent=["frmCategory"])
        step("where am I on an option", "KP_Enter", ["Cultivar", "1 of 6"])
        # Review from the top: the frame's caption is read where it stands, above the options.
        step("review of frmCategory", "Insert+KP_Home KP_Page_Up KP_Page_Up",
             [category, "Cultivar"])
        # Within the group, the arrows say the option and not the group's caption again.
        step("Down to Group", "Down", ["Group", "2 of 6"], counts=[(category, 0)])
        step("Tab out of the group", "Tab", ["Next push button"], counts=[(category, 0)])
        step("Shift+Tab into the group", "shift+Tab", ["Group"], counts=[(category, 1)])
        step("Up to Cultivar", "Up", ["Cultivar"], counts=[(category, 0)])
        step("frmPubDate on arrival", "alt+n", ["When was the name published?",
                                                "Before 1953 selected", "Next push button"])
        step("frmConserve on arrival", "alt+n", ["Has the epithet been:", "None of these? selected",
                                                 "Next push button"])
        # A reference window by its heading, and not by its name.
        step("frmConsHelp on arrival", "alt+h", ["Conservation dialog", "Cancel push button"],
             absent=["frmConsHelp"])
        step("Cancel back to frmConserve", "alt+c", ["Has the epithet been:", "Help push button"])
        step("Back to frmPubDate", "alt+b", ["When was the name published?"])
        step("Back to frmCategory", "alt+b", [category, "Cultivar selected", "Next push button"])
        step("Shift+Tab into the group again", "shift+Tab", ["Cultivar"], counts=[(category, 1)])
        for option in ("Group", "Grex", "Trade designation"):
            step(f"Down to {option}", "Down", [option], counts=[(category, 0)])
        # The verdict opens on Exit: what decides the case is heard before it.
        step("the trade verdict on arrival", "alt+n",
             ["THE NAME IS UNESTABLISHED", "It has no status under the code", "See Article 13.1",
              "Exit push button"])
        step("Tab to the article box", "Tab", ["See Article", "13.1"])
        # New name: Next has the focus, and the option left selected is heard before it.
        step("frmCategory after New name", "alt+n",
             [category, "Trade designation selected", "Next push button"],
             absent=["Cultivar selected"])
        step("the trade verdict again", "alt+n", ["THE NAME IS UNESTABLISHED", "See Article 13.1"])

        # The cultivar road, by the keys a blind user presses: Return again and again on the
        # button with the focus, through one window after another.
        step("New name once more", "alt+n", [category, "Next push button"])
        step("Shift+Tab to Trade designation", "shift+Tab", ["Trade designation"])
        for option in ("Grex", "Group", "Cultivar"):
            step(f"Up to {option}", "Up", [option])
        step("Tab to Next", "Tab", ["Next push button"])
        step("Return on frmCategory", "Return", ["When was the name published?",
                                                 "Back push button"])
        step("Shift+Tab to Next on frmPubDate", "shift+Tab", ["Next push button"])
        step("Return on frmPubDate", "Return", ["Has the epithet been:", "Back push button"])
        # The question in two labels names the window whole, "dialog" after both.
        start = ("Does its publication precede the starting date of 1753 OR a later date set by "
                 "an International Cultivar Registratio Authority for its class? dialog")
        step("frmStartDate on arrival", "alt+n", [start, "No push button"])
        step("Return on frmStartDate", "Return", ["Is the botanical name correct?"])
        # The help buttons are heard under the heading of their row.
        step("Tab to the first help button", "Tab Tab", ["HELP Form of name push button"])
        # A reference window without a heading is heard by the button that opened it.
        step("Space on Form of name", "space", ["Form of name dialog", "Cancel push button"],
             absent=["frmBotNameHelp"])
        step("Space on Cancel to frmBotCorrect", "space", ["Is the botanical name correct?",
                                                           "HELP Form of name push button"])
        step("Shift+Tab to Next", "shift+Tab shift+Tab", ["Next push button"])
        step("Return on frmBotCorrect", "Return", ["Is the epithet wholly in Latin"])
        words = "Composed of words, with or without additional characters?"
        step("Return on frmLatin", "Return", ["Is the epithet:", words, "1 of 4"],
             counts=[(words, 1)])
        # Every box with its state, the focus apart.
        step("frmProscribed on arrival", "alt+n",
             ["Does the epithet:", "Include proscribed words implying rank or status? not ticked",
              "Include proscribed symbols or punctuation? not ticked",
              "Proscribed words push button"])
        # Space on the help button, on Cancel, and on the help button again.
        helps = "The epithet must not include:- dialog"
        step("Space on Proscribed words", "space", [helps, "Cancel push button"])
        step("Space on Cancel", "space", ["Does the epithet:", "Proscribed words push button"])
        step("Space on Proscribed words again", "space", [helps, "Cancel push button"])
        step("Space on Cancel again", "space", ["Does the epithet:"])
        step("Tab to the first box", "Tab", ["Include proscribed words implying rank or status? "
                                             "check box not checked"])
        step("Space ticks it", "space", ["checked"], absent=["not checked"])
        step("Space again unticks it", "space", ["not checked"])
        pub1 = "Published in printed or similarly duplicated matter?"
        pub3 = ("Distributed to the public (by sale, exchange or gift); or at least to accessible "
                "technical libraries?")
        step("frmPub on arrival", "alt+n",
             ["Has the name been:", "Dated at least to year? ticked, unavailable",
              f"{pub3} ticked", f"{pub1} check box checked"], counts=[(pub1, 1)])
        # Review, line by line from the top, to the box greyed for names published before 1959:
        # heard as greyed when the review asks for the control under it.
        step("review from the top", "Insert+KP_Home", ["Back"])
        for line in range(1, 10):
            if "Dated at least to year?" in " ".join(step(f"review line {line}", "KP_Page_Up")):
                break
        else:
            raise Failure("review never reached the greyed box")
        step("the control under review", "Insert+KP_Begin", ["Dated at least to year?", "grayed"])
        origin = "Unopposed by the originator?"
        step("frmNameAgreed on arrival", "alt+n",
             ["Was the name:", "Agreed by the author? ticked",
              "Unchallenged by prior rights in a trademark or name of an organization? ticked",
              "Applied to a cultivar already in existence? ticked", f"{origin} check box checked"],
             counts=[(origin, 1)])
        author = "Agreed by the author?"
        step("Shift+Tab to the box in the frame", "shift+Tab shift+Tab",
             [f"{author} check box checked"])
        step("Space unticks it", "space", ["not checked"])
        step("the verdict on the unticked box", "alt+n", ["THE NAME IS UNESTABLISHED"])
        # Back from the verdict: the box that failed the name is heard with the others.
        step("Back to frmNameAgreed", "alt+b",
             ["Was the name:", f"{author} not ticked", f"{origin} ticked",
              "Applied to a cultivar already in existence? ticked", "Next push button"])
        step("Shift+Tab back to the box", "shift+Tab shift+Tab shift+Tab shift+Tab",
             [f"{author} check box not checked"])
        step("Space ticks it again", "space", ["checked"], absent=["not checked"])
        step("frmHomo on arrival", "alt+n", ["Is the name a later homonym?", "No push button"])
        step("Return on frmHomo", "Return", ["Has the name been rejected and a replacement "
                                             "provided", "Yes push button"])
        step("No on frmPreviousCode", "alt+n", ["Is it the earliest acceptable name for the taxon?",
                                                "Yes push button"])
        step("Return on frmPriority", "Return", ["THE NAME IS ACCEPTED"])
        subprocess.run(["xdotool", "key", "--clearmodifiers", "alt+x"], env=env, check=True)
        if app.wait(timeout=TIMEOUT) != 0:
            raise Failure("namewise did not end cleanly on Exit")
        print("ok exit")
    except (Failure, RuntimeError, subprocess.TimeoutExpired) as e:
        print(f"FAIL: {e}")
        sys.exit(1)
    finally:
        stop(procs)
        if os.environ.get("NAMEWISE_ORCA_LOG") and os.path.exists(log):
            shutil.copy(log, os.environ["NAMEWISE_ORCA_LOG"])
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    main()
