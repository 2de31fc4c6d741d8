#!/usr/bin/python3
"""Namewise's page in headless Firefox ESR, driven through Marionette (marionette.py): a road
played by keyboard only and one by mouse, their windows' events against the native driver's, and
five windows' pictures against the desktop gallery's, within the Chromium picture test's
tolerance.

    firefox_test.py PAGE_DIR GALLERY_PAGE_DIR NATIVE_DRIVER NATIVE_GALLERY SCRIPTS_DIR [TEST]
"""
import io
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

import numpy
from PIL import Image

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).parent))
from marionette import Firefox  # noqa: E402
from webpage import served  # noqa: E402
import page_test  # noqa: E402
import picture_test  # noqa: E402

PAGE = GALLERY_PAGE = NATIVE_GALLERY = SCRIPTS = None
# A question with options, one with check boxes over a frame, a verdict, a reference window and
# the opening window.
PICTURES = ["frmCultSplash", "frmCategory", "frmPub", "frmUnestablished", "frmCatHelp"]


def wait(browser, test, what, timeout=30):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = browser.js(test)
        if value:
            return value
        time.sleep(0.02)
    raise AssertionError(what)


class Roads(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = served(PAGE)
        cls.address = cls.server.__enter__()
        cls.ff = Firefox()

    @classmethod
    def tearDownClass(cls):
        cls.ff.close()
        cls.server.__exit__(None, None, None)

    def open(self):
        self.ff.get(self.address)
        self.idle()
        self.assertEqual(self.active(), "frmCultSplash")

    def idle(self):
        wait(self.ff, "const d = document.documentElement.dataset;"
             "return typeof Module !== 'undefined' && Module.nwPage &&"
             " d.waiting === '1' && !d.arriving && Module.nwPage.queued() === 0;",
             "the page did not come to wait for input")

    def active(self):
        return self.ff.js("return document.documentElement.dataset.active || null")

    def control(self, name):
        return f"#nw-{self.active()} [data-name='{name}']"

    def attribute(self, name, attribute):
        return self.ff.js("return document.querySelector(arguments[0]).getAttribute(arguments[1])",
                          self.control(name), attribute)

    def checked(self, name):
        return self.attribute(name, "aria-checked") == "true"

    def by_mouse(self, verb, name):
        if verb in ("tick", "untick") and self.checked(name) == (verb == "tick"):
            return
        self.ff.click(self.ff.find(self.control(name)))
        self.idle()

    def by_keyboard(self, verb, name):
        """Tab to the control (to its group for an option, then the arrows), and Enter on a
        button, Space on a check box."""
        if verb in ("tick", "untick") and self.checked(name) == (verb == "tick"):
            return
        if self.attribute(name, "aria-disabled") == "true":
            return
        at = self.control(name)
        for _ in range(40):
            if self.ff.js("const f = document.activeElement, t = document.querySelector(arguments[0]);"
                          "return f === t || (arguments[1] && f.getAttribute('role') === 'radio'"
                          " && f.parentNode === t.parentNode);", at, verb == "select"):
                break
            self.ff.keys("Tab")
            self.idle()
        else:
            self.fail(f"Tab never reached {name}")
        if verb == "select":
            for _ in range(12):
                if self.checked(name):
                    break
                self.ff.keys("Down")
                self.idle()
            self.assertTrue(self.checked(name), name)
            return
        self.ff.keys("Enter" if verb == "click" else "Space")
        self.idle()

    def play(self, script, act):
        text = (pathlib.Path(SCRIPTS) / script).read_text()
        self.open()
        for verb, name in page_test.actions(text):
            act(verb, name)
        self.assertEqual(self.ff.js("return Module.nwPage.log"), page_test.native_events(text))

    def test_a_road_by_keyboard(self):
        self.play("main-cultivar-accepted.script", self.by_keyboard)

    def test_a_road_by_mouse(self):
        self.play("branch-chim-intergen.script", self.by_mouse)


class Pictures(unittest.TestCase):
    def test_five_windows_match_the_desktop_gallery(self):
        gallery = pathlib.Path(tempfile.mkdtemp(prefix="namewise-gallery-"))
        try:
            subprocess.run([NATIVE_GALLERY, str(gallery)], check=True, timeout=120,
                           capture_output=True)
            shots, rects = {}, {}
            with served(GALLERY_PAGE) as address, Firefox(width=1600, height=1300) as ff:
                ff.get(address)
                while set(shots) != set(PICTURES):
                    name = wait(ff, "return window.Module && Module.nwGallery &&"
                                " Module.nwGallery.release ? Module.nwGallery.current : null",
                                "the page's gallery did not show its next window")
                    if name in PICTURES:
                        shot = ff.screenshot(ff.find(f"#nw-{name} canvas"))
                        shots[name] = numpy.asarray(Image.open(io.BytesIO(shot)).convert("RGB"))
                        rects[name] = ff.js(picture_test.RECTS, name)
                    ff.js("Module.nwGallery.next()")
            for name in PICTURES:
                with self.subTest(window=name):
                    a = numpy.asarray(Image.open(gallery / f"{name}.png").convert("RGB"))
                    b = shots[name]
                    self.assertEqual(a.shape, b.shape)
                    self.assertGreater(len(rects[name]), 2)
                    found = dict(rects[name], client=(0, 0, a.shape[1], a.shape[0]))
                    self.assertEqual(picture_test.faults(a, b, found), {})
        finally:
            shutil.rmtree(gallery, ignore_errors=True)


if __name__ == "__main__":
    PAGE, GALLERY_PAGE, page_test.NATIVE, NATIVE_GALLERY, SCRIPTS = sys.argv[1:6]
    unittest.main(argv=[sys.argv[0], "-v", *sys.argv[6:]])
