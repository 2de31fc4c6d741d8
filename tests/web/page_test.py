#!/usr/bin/python3
"""Namewise's page in headless Chromium, played as a user plays it: every script of
tests/scripts by mouse and again by keyboard only, with the windows' events compared with the
native driver's; type-ahead, the modal rule, held keys and double clicks, Exit and start again,
and a viewport smaller than a window.

    page_test.py PAGE_DIR NATIVE_DRIVER SCRIPTS_DIR TEST_NAME
"""
import pathlib
import subprocess
import sys
import time
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from webpage import ActionChains, Keys, Page, PageCase, served

PAGE = NATIVE = SCRIPTS = None
WINDOW_EVENTS = ("show ", "activate ", "hide ", "end")


def native_events(script_text):
    out = subprocess.run([NATIVE], input=script_text.encode(), capture_output=True,
                         timeout=60, check=True).stdout.decode()
    return [l for l in out.splitlines() if l.startswith(WINDOW_EVENTS)]


def actions(script_text):
    """The user's actions of a script: (verb, control); the commands that only print go."""
    out = []
    for line in script_text.splitlines():
        words = line.split()
        if words and words[0] in ("click", "select", "tick", "untick"):
            out.append((words[0], words[1]))
    return out


class Browser(PageCase):
    def tearDown(self):
        self.assertEqual(self.page.errors(), [])

    def checked(self, name):
        return self.page.control(name).get_attribute("aria-checked") == "true"

    # By mouse: a click on the control, as a user's pointer hits it.
    def by_mouse(self, verb, name):
        if verb in ("tick", "untick") and self.checked(name) == (verb == "tick"):
            return
        self.page.control(name).click()
        self.page.idle()

    # By keyboard only: Tab to the control (to its group for an option, then the arrows), and
    # Enter on a button, Space on a check box.
    def by_keyboard(self, verb, name):
        page = self.page
        target = page.control(name)
        if verb in ("tick", "untick") and self.checked(name) == (verb == "tick"):
            return
        # A control the program has disabled is no stop; the native driver refuses it too.
        if target.get_attribute("aria-disabled") == "true":
            return
        group = target.find_element("xpath", "..").get_attribute("id") if verb == "select" else None
        for _ in range(40):
            f = page.js("return document.activeElement")
            if verb == "select" and f is not None and \
                    f.find_element("xpath", "..").get_attribute("id") == group and \
                    f.get_attribute("role") == "radio":
                break
            if f == target:
                break
            page.keys(Keys.TAB)
        else:
            self.fail(f"Tab never reached {name}")
        if verb == "select":
            for _ in range(12):
                if self.checked(name):
                    break
                page.keys(Keys.ARROW_DOWN)
            self.assertTrue(self.checked(name), name)
            return
        page.keys(Keys.ENTER if verb == "click" else Keys.SPACE)

    def play_every_script(self, act):
        scripts = sorted(pathlib.Path(SCRIPTS).glob("*.script"))
        self.assertGreater(len(scripts), 10)
        for path in scripts:
            with self.subTest(script=path.stem):
                text = path.read_text()
                self.page.open()
                for verb, name in actions(text):
                    act(verb, name)
                self.assertEqual(self.page.log(), native_events(text))


class Scripts(Browser):
    def test_every_script_by_mouse(self):
        self.play_every_script(self.by_mouse)

    def test_every_script_by_keyboard(self):
        self.play_every_script(self.by_keyboard)


class Keyboard(Browser):
    # Through the opening window, frmCategory, frmPubDate (a period chosen by the arrows),
    # frmConserve, its reference window and back, and on to the next question.
    ROAD = [Keys.ENTER, Keys.TAB, Keys.ENTER] + [Keys.ARROW_DOWN] * 5 + [Keys.TAB, Keys.ENTER] + \
        [Keys.TAB] * 6 + [Keys.ENTER] + [Keys.ENTER, Keys.TAB, Keys.TAB, Keys.ENTER]

    def test_a_burst_of_21_keys_ends_where_a_slow_run_ends(self):
        keys = self.ROAD
        self.assertEqual(len(keys), 21)
        for k in keys:
            self.page.keys(k)
        slow = (self.page.log(), self.page.active(), self.page.focused())
        self.assertIn("show frmConsHelp", slow[0])
        self.assertNotIn(slow[1], ("frmConserve", "frmConsHelp"), slow)
        self.page.open()
        self.page.keys(*keys, idle=False)
        self.page.idle()
        self.assertEqual((self.page.log(), self.page.active(), self.page.focused()), slow)
        # All 21 in one task, before the program has taken the first: they wait in the queue.
        self.page.open()
        names = {Keys.ENTER: "Enter", Keys.TAB: "Tab", Keys.ARROW_DOWN: "ArrowDown"}
        self.page.js("""
            for (const key of arguments[0])
                document.body.dispatchEvent(new KeyboardEvent('keydown',
                    {key: key, code: key, bubbles: true, cancelable: true}));
            window.nwQueued = Module.nwPage.queued();""", [names[k] for k in keys])
        self.page.idle()
        self.assertEqual(self.page.js("return window.nwQueued"), 20)
        self.assertEqual((self.page.log(), self.page.active(), self.page.focused()), slow)

    def test_access_keys_click_wherever_the_focus_is_and_held_keys_answer_once(self):
        page = self.page
        page.keys(Keys.ENTER)
        self.assertEqual(page.active(), "frmCategory")
        page.keys(Keys.TAB)  # off cmdNext
        self.assertNotEqual(page.focused(), "cmdHelp")
        page.keys((Keys.ALT, "d"))  # Definitions
        self.assertEqual(page.active(), "frmCatHelp")
        page.keys(Keys.ESCAPE)  # does nothing
        self.assertEqual(page.active(), "frmCatHelp")
        # A held Return or Space on the help's button: the first press answers, the repeats do
        # nothing. An odd number of repeats, so that answering each would end on the help again.
        for key, code in [("Enter", "Enter"), (" ", "Space")]:
            with self.subTest(key=code):
                if page.active() != "frmCatHelp":
                    page.keys((Keys.ALT, "d"))
                    self.assertEqual(page.active(), "frmCatHelp")
                seen = len(page.log())
                self.page.js("""
                    const t = document.activeElement;
                    const key = (repeat) => t.dispatchEvent(new KeyboardEvent('keydown',
                        {key: arguments[0], code: arguments[1], repeat: repeat, bubbles: true}));
                    key(false); for (let i = 0; i < 9; i++) key(true);
                    t.dispatchEvent(new KeyboardEvent('keyup',
                        {key: arguments[0], code: arguments[1], bubbles: true}));""", key, code)
                page.idle()
                self.assertEqual(page.log()[seen:], ["hide frmCatHelp", "activate frmCategory"])

    def test_each_click_of_a_double_click_counts_on_its_own_window_only(self):
        # A double click on a check box ticks and unticks it, as on the desktop; one on a button
        # that leaves its window answers it once, the second click falling on the new window.
        page = self.page
        text = (pathlib.Path(SCRIPTS) / "main-agreement-ticks-kept.script").read_text()
        road = actions(text)
        first = next(i for i, (verb, _) in enumerate(road) if verb in ("tick", "untick"))
        for verb, name in road[:first]:
            self.by_mouse(verb, name)
        box = road[first][1]
        was = self.checked(box)
        log = page.log()
        ActionChains(page.driver).double_click(page.control(box)).perform()
        page.idle()
        self.assertEqual(self.checked(box), was)
        self.assertEqual(page.log(), log)
        here = page.active()
        ActionChains(page.driver).double_click(page.control("cmdNext")).perform()
        page.idle()
        after = page.log()[len(log):]
        self.assertEqual(after[0], "hide " + here)
        self.assertEqual(len([e for e in after if e.startswith("hide ")]), 1, after)

    def test_space_acts_as_it_comes_up_on_the_control_it_went_down_on(self):
        page = self.page
        page.keys(Keys.ENTER)
        self.assertEqual(page.active(), "frmCategory")
        focus = lambda name: (page.driver.execute_script("arguments[0].focus()",
                                                         page.control(name)), page.idle())
        focus("cmdHelp")
        self.assertEqual(page.focused(), "cmdHelp")
        down = """
            document.activeElement.dispatchEvent(new KeyboardEvent(arguments[0],
                {key: arguments[1], code: arguments[2], bubbles: true, cancelable: true}));"""
        page.js(down, "keydown", " ", "Space")
        page.idle()
        self.assertEqual(page.active(), "frmCategory", "Space acted as it went down")
        page.js(down, "keyup", " ", "Space")
        page.idle()
        self.assertEqual(page.active(), "frmCatHelp")
        # Space down on a button, Tab away, Space up: nothing is pressed.
        page.keys(Keys.ENTER)
        self.assertEqual(page.active(), "frmCategory")
        focus("cmdHelp")
        self.assertEqual(page.focused(), "cmdHelp")
        page.js(down, "keydown", " ", "Space")
        page.js(down, "keydown", "Tab", "Tab")
        page.js(down, "keyup", "Tab", "Tab")
        page.js(down, "keyup", " ", "Space")
        page.idle()
        self.assertEqual(page.active(), "frmCategory")
        self.assertEqual(page.focused(), "cmdBack")

    def test_a_tap_is_a_click(self):
        page = self.page
        r = page.control("cmdNext").rect
        page.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
            "type": "touchStart", "touchPoints": [{"x": r["x"] + 5, "y": r["y"] + 5}]})
        page.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
            "type": "touchEnd", "touchPoints": []})
        page.idle()
        self.assertEqual(page.active(), "frmCategory")


class Modal(Browser):
    def test_a_click_on_an_inert_window_changes_nothing(self):
        page = self.page
        page.control("cmdNext").click()
        page.idle()
        page.control("cmdHelp").click()
        page.idle()
        self.assertEqual(page.active(), "frmCatHelp")
        before = page.log()
        under = page.control("optCat2", "frmCategory")
        # Where a pointer would hit it, and straight at the element, past the page's inertness.
        ActionChains(page.driver).move_to_element(under).click().perform()
        # cmdBack is first in frmCategory's table as cmdCancel is in frmCatHelp's: a click taken
        # by the wrong window would close the reference window.
        page.js("arguments[0].dispatchEvent(new MouseEvent('click', {bubbles: true, detail: 1}))",
                page.control("cmdBack", "frmCategory"))
        page.idle()
        self.assertEqual(page.log(), before)
        self.assertEqual(page.active(), "frmCatHelp")
        self.assertEqual(page.control("optCat2", "frmCategory").get_attribute("aria-checked"),
                         "false")
        self.assertEqual(page.js("return document.getElementById('nw-frmCategory').inert"), True)


class Placement(Browser):
    def where(self, window):
        return self.page.js("const r = document.getElementById('nw-' + arguments[0])"
                            ".getBoundingClientRect(); return [r.left, r.top]", window)

    def test_a_window_dragged_by_its_title_bar_comes_back_where_it_was_left(self):
        page = self.page
        page.control("cmdNext").click()
        page.idle()
        page.control("cmdHelp").click()
        page.idle()
        start = self.where("frmCatHelp")
        title = page.driver.find_element("css selector", "#nw-frmCatHelp .nw-title")
        ActionChains(page.driver).drag_and_drop_by_offset(title, 150, -10).perform()
        moved = self.where("frmCatHelp")
        self.assertEqual([moved[0] - start[0], moved[1] - start[1]], [150, -10])
        # Dragging is no input to the program.
        self.assertEqual(page.log()[-1], "activate frmCatHelp")
        page.control("cmdCancel").click()
        page.idle()
        page.control("cmdHelp").click()
        page.idle()
        self.assertEqual(self.where("frmCatHelp"), moved)


class Ending(Browser):
    def test_exit_says_ended_and_starts_again(self):
        page = self.page
        page.control("cmdExit").click()
        page.idle()
        ended = page.driver.find_element("id", "ended")
        self.assertTrue(ended.is_displayed())
        self.assertIn("Namewise has ended", ended.text)
        self.assertEqual(page.log()[-1], "end")
        self.assertFalse(page.driver.find_element("id", "nw-frmCultSplash").is_displayed())
        page.driver.find_element("id", "again").click()
        time.sleep(0.2)
        page.idle()
        self.assertEqual(page.log(), ["show frmCultSplash", "activate frmCultSplash"])
        self.assertFalse(page.driver.find_element("id", "ended").is_displayed())


class Viewport(unittest.TestCase):
    def test_a_phone_sized_viewport_scales_the_window_down_and_keeps_it_working(self):
        with served(PAGE) as address, Page(address) as page:
            page.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": 360, "height": 640, "deviceScaleFactor": 1, "mobile": True})
            page.open()
            box = page.js("const r = document.getElementById('nw-frmCultSplash')"
                          ".getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom,"
                          " innerWidth, innerHeight]")
            self.assertGreaterEqual(box[0], 0)
            self.assertLessEqual(box[2], box[4] + 0.5)
            self.assertLessEqual(box[3], box[5] + 0.5)
            self.assertEqual(box[4:], [360, 640])
            self.assertLess(box[2] - box[0], 362, "not scaled down")
            page.control("cmdNext").click()
            page.idle()
            self.assertEqual(page.active(), "frmCategory")


if __name__ == "__main__":
    PAGE, NATIVE, SCRIPTS = sys.argv[1:4]
    PageCase.folder = PAGE
    unittest.main(argv=[sys.argv[0], "-v", *sys.argv[4:]])
