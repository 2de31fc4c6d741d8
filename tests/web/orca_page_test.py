#!/usr/bin/python3
"""What Orca, the screen reader, says to a blind user who walks the page by keyboard in Chromium:
a headed Chromium on Xvfb, in a private D-Bus session with accessibility on, with a private HOME
and profile; Orca with its debug log, as the desktop's Orca test runs it; each step presses keys
and reads the speech that Orca logs after them. The page is served from 127.0.0.1 by the test.

usage: orca_page_test.py PAGE_DIR
Set NAMEWISE_ORCA_LOG to a file name to keep Orca's debug log there, and NAMEWISE_ORCA_ALL=1 to
go on after a step that fails and count the steps heard rightly.
"""

import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # nothing left in the source tree
here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, ".."))
sys.path.insert(0, os.path.join(here, "..", "orca"))
from a11ysession import start_session, stop  # noqa: E402
from xserver import stop_group  # noqa: E402
from orca_test import LAUNCH, Failure, Listener, stepper  # noqa: E402
from webpage import chromium, free_port  # noqa: E402


def main():
    folder = sys.argv[1]
    tmp = tempfile.mkdtemp()
    procs = []
    browser = None
    failed = []
    log = f"{tmp}/orca.log"
    try:
        env, procs = start_session(tmp)
        port = free_port()
        procs.append(subprocess.Popen(
            ["/usr/bin/python3", "-m", "http.server", str(port), "--bind", "127.0.0.1",
             "--directory", folder], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        procs.append(subprocess.Popen(["/usr/bin/python3", "-c", LAUNCH, log], env=env,
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        ears = Listener(log)
        ears.hear(0, ["Screen reader on"], "Orca starting")
        listen = stepper(ears, env)
        steps = []

        def step(what, keys, expected=(), absent=(), counts=()):
            steps.append(what)
            try:
                return listen(what, keys, expected, absent, counts)
            except Failure as e:
                if not os.environ.get("NAMEWISE_ORCA_ALL"):
                    raise
                failed.append(what)
                print(f"FAIL {e}", flush=True)
                return []

        category = "What category is the name?"
        note = "NOTE: Grex is reserved for Orchids."
        # Orca takes the page in its focus mode as it loads, so that the keys go to the program:
        # in browse mode the arrows would be Orca's own, moving the browser's focus from option
        # to option without choosing any ("not selected").
        args = [chromium(), "--disable-gpu", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--disable-quic",
                f"--user-data-dir={tmp}/profile", "--password-store=basic",
                "--force-renderer-accessibility", "--window-position=0,0",
                "--window-size=1024,768", f"--app=http://127.0.0.1:{port}/"]
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            args.insert(1, "--no-sandbox")
        # Chromium's own processes end with it, in its process group.
        browser = subprocess.Popen(args, env=dict(env, ACCESSIBILITY_ENABLED="1"),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   start_new_session=True)
        step("the opening window", None, ["Focus mode", "Namewise Version 5", "Next push button"])
        # The page takes its keys itself: the arrows choose, and Return and the access keys
        # answer, on the control the page has the focus on.
        step("frmCategory on arrival", "Return", [category, note, "Cultivar", "1 of 6"],
             absent=["Cultivar selected"])
        not_chosen = ["not selected"]
        step("Down to Group", "Down", ["Group", "2 of 6"], absent=not_chosen,
             counts=[(category, 0)])
        step("Up to Cultivar", "Up", ["Cultivar", "1 of 6"], absent=not_chosen,
             counts=[(category, 0)])
        step("review of frmCategory", "Insert+KP_Home KP_Page_Up KP_Page_Up",
             [category, "Cultivar"])
        step("Tab to Next", "Tab", ["Next push button"], counts=[(category, 0)])
        step("Shift+Tab into the group", "shift+Tab", ["Cultivar"])

        # The cultivar road.
        step("frmPubDate on arrival", "alt+n", ["When was the name published?",
                                                "Before 1953 selected", "Next push button"])
        step("frmConserve on arrival", "alt+n", ["Has the epithet been:",
                                                 "None of these? selected", "Next push button"])
        # A help window, and back from it to its question.
        step("frmConsHelp on arrival", "alt+h", ["Conservation", "Cancel push button"])
        step("Cancel back to frmConserve", "alt+c", ["Has the epithet been:",
                                                     "Help push button"])
        start = ("Does its publication precede the starting date of 1753 OR a later date set by "
                 "an International Cultivar Registratio Authority for its class?")
        step("frmStartDate on arrival", "alt+n", [start, "No push button"])
        step("Return on frmStartDate", "Return", ["Is the botanical name correct?"])
        # A help window without a heading, named by the button that opened it.
        step("Tab to the first help button", "Tab Tab", ["Form of name push button"])
        step("Space on Form of name", "space", ["Form of name", "Cancel push button"])
        step("Space on Cancel to frmBotCorrect", "space", ["Is the botanical name correct?",
                                                           "Form of name push button"])
        step("Shift+Tab to Next", "shift+Tab shift+Tab", ["Next push button"])
        step("Return on frmBotCorrect", "Return", ["Is the epithet wholly in Latin"])
        # The option with the focus is the last one down, and the first one the arrows reach.
        words = "Composed of words, with or without additional characters?"
        step("Return on frmLatin", "Return", ["Is the epithet:", words, "1 of 4"],
             counts=[(words, 1)])
        step("where am I on frmStyle", "KP_Enter", [words, "1 of 4"])
        # Back, each window told again.
        step("Back to frmLatin", "alt+b", ["Is the epithet wholly in Latin"])
        step("Back to frmBotCorrect", "alt+b", ["Is the botanical name correct?"])
        step("Back to frmStartDate", "alt+b", [start])
        step("Back to frmConserve", "alt+b", ["Has the epithet been:", "None of these? selected"])
        step("Back to frmPubDate", "alt+b", ["When was the name published?",
                                             "Before 1953 selected"])
        step("Back to frmCategory", "alt+b", [category, note, "Cultivar selected",
                                              "Next push button"])

        # The trade designation road, chosen by the arrows.
        step("Shift+Tab into the group again", "shift+Tab", ["Cultivar"])
        for option, place in (("Group", 2), ("Grex", 3), ("Trade designation", 4)):
            step(f"Down to {option}", "Down", [option, f"{place} of 6"], absent=not_chosen,
                 counts=[(category, 0)])
        step("the trade verdict on arrival", "alt+n",
             ["THE NAME IS UNESTABLISHED", "It has no status under the code", "See Article 13.1",
              "Exit push button"])
        step("Tab to the article box", "Tab", ["See Article", "13.1"])

        # New name, and the cultivar road again by the arrows and Space.
        step("frmCategory after New name", "alt+n",
             [category, "Trade designation selected", "Next push button"],
             absent=["Cultivar selected"])
        step("Shift+Tab to Trade designation", "shift+Tab", ["Trade designation"])
        for option in ("Grex", "Group", "Cultivar"):
            step(f"Up to {option}", "Up", [option], absent=not_chosen)
        step("Space on Cultivar", "space", [], absent=["When was the name published?"])
        step("Tab to Next", "Tab", ["Next push button"])
        step("Return on Next goes down the cultivar road", "Return",
             ["When was the name published?"], absent=["UNESTABLISHED"])
        if failed:
            raise Failure(f"{len(steps) - len(failed)} of {len(steps)} steps heard rightly; "
                          f"wrongly: {failed}")
        print("ok the roads")
    except (Failure, RuntimeError, subprocess.TimeoutExpired) as e:
        print(f"FAIL: {e}")
        sys.exit(1)
    finally:
        if browser:
            stop_group(browser)
        stop(procs)
        if os.environ.get("NAMEWISE_ORCA_LOG") and os.path.exists(log):
            shutil.copy(log, os.environ["NAMEWISE_ORCA_LOG"])
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    main()
