#!/usr/bin/python3
"""Namewise's page at its edges, in headless Chromium: what it shows while it loads and when it
cannot start, sharp canvases after a zoom, the browser's own keys left to it, the title bar's
text, Ctrl+C and the document's title, the page installable and opening offline, and a phone.

    edges_test.py PAGE_DIR TEST_NAME
"""
import os
import pathlib
import shutil
import sys
import tempfile
import time
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from webpage import ActionChains, By, Keys, Page, PageCase, served

PAGE = None


def wait_for(page, script, timeout=20, *args):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        # A change of the screen comes to the page at its next frame; a picture makes one.
        page.driver.get_screenshot_as_png()
        value = page.js(script, *args)
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError(f"never true: {script}")


def status(page):
    """The page's own line: [shown, text]."""
    return page.js("const s = document.getElementById('status');"
                   "return [!!s && s.getClientRects().length > 0, s ? s.textContent : null]")


def to_unestablished(page):
    """By mouse from the opening window to the verdict on a trade designation."""
    for name in ("cmdNext", "optCat4", "cmdNext"):
        page.control(name).click()
        page.idle()
    assert page.active() == "frmUnestablished", page.active()


class Loading(unittest.TestCase):
    def test_the_page_says_it_is_loading_from_its_html_alone(self):
        with served(PAGE) as address, Page(address, load_strategy="none") as page:
            # The program's script held back for good: what shows is the HTML's.
            page.driver.execute_cdp_cmd("Fetch.enable",
                                        {"patterns": [{"urlPattern": "*namewise.js"}]})
            page.driver.get(address)
            # Read past the driver, which would wait for the page to finish loading.
            deadline = time.monotonic() + 20
            while True:
                r = page.driver.execute_cdp_cmd("Runtime.evaluate", {"returnByValue": True,
                    "expression": "(() => { const s = document.getElementById('status');"
                                  " return !document.getElementById('licences') ? null :"
                                  " [!!s && s.getClientRects().length > 0,"
                                  "  s ? s.textContent : null]; })()"})
                shown_text = r["result"].get("value")
                if shown_text or time.monotonic() > deadline:
                    break
                time.sleep(0.05)
            shown, text = shown_text or (False, None)
            self.assertTrue(shown)
            self.assertEqual(text, "Namewise is loading…")

    def test_the_line_goes_with_the_first_window_and_the_files_are_asked_for_with_the_page(self):
        with served(PAGE) as address, Page(address) as page:
            page.open()
            self.assertFalse(status(page)[0])
            # Asked for by the page's head, not by the program once it runs.
            asked = page.js("return performance.getEntriesByType('resource')"
                            ".map(e => [e.name.split('/').pop(), e.initiatorType])")
            by = dict(asked)
            faces = [n for n, _ in asked if n.endswith(".woff2")]
            self.assertEqual(len(faces), 5, asked)
            for name in ["namewise.wasm", *faces]:
                self.assertEqual(by[name], "link", name)
            self.assertEqual(page.errors(), [])


class Failing(unittest.TestCase):
    """Each way the page cannot start, told in one sentence on the page."""

    def failing(self, drop=None, before=None):
        folder = tempfile.mkdtemp(prefix="namewise-page-")
        try:
            shutil.copytree(PAGE, folder, dirs_exist_ok=True)
            if drop:
                os.remove(os.path.join(folder, drop))
            with served(folder) as address, Page(address) as page:
                if before:
                    page.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                                {"source": before})
                page.driver.get(address)
                wait_for(page, "const s = document.getElementById('status');"
                               "return s && s.dataset.failed")
                time.sleep(0.3)  # nothing later takes the sentence back
                shown, text = status(page)
                windows = page.js("return [...document.querySelectorAll('.nw-window')]"
                                  ".filter(w => w.getClientRects().length).length")
                return shown, text, windows
        finally:
            shutil.rmtree(folder, ignore_errors=True)

    def test_each_failure_is_one_sentence_on_the_page(self):
        cases = [
            ("namewise.wasm missing", dict(drop="namewise.wasm"),
             "could not load its file namewise.wasm"),
            ("namewise.js missing", dict(drop="namewise.js"),
             "could not load its file namewise.js"),
            ("no WebAssembly", dict(before="delete window.WebAssembly;"), "needs WebAssembly"),
            ("an error in the page", dict(before=
                "HTMLCanvasElement.prototype.getContext = () => { throw new Error('no'); };"),
             "stopped on an error"),
        ]
        for name, how, said in cases:
            with self.subTest(name):
                shown, text, windows = self.failing(**how)
                self.assertTrue(shown, text)
                self.assertIn(said, text)
                # And what the user can do: reload, or open it in another browser.
                self.assertRegex(text, "(?i)reload the page|open the page in")
                self.assertEqual(windows, 0)


class Edges(PageCase):
    def test_a_zoom_draws_the_open_window_again_at_the_new_ratio(self):
        page = self.page
        page.control("cmdNext").click()
        page.idle()
        size = "const c = document.querySelector('#nw-frmCategory canvas');" \
               "return [c.width, c.height, parseFloat(c.style.width), parseFloat(c.style.height)]"
        w, h, cssw, cssh = page.js(size)
        self.assertEqual((w, h), (cssw, cssh))
        try:
            for ratio in (2, 1.5):
                page.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                    "width": 1024, "height": 768, "deviceScaleFactor": ratio, "mobile": False})
                wait_for(page, "return devicePixelRatio === arguments[0]", 10, ratio)
                # The change is told to the page at its next frame; a picture of it makes one.
                for _ in range(100):
                    page.driver.get_screenshot_as_png()
                    if page.js(size)[0] != w:
                        break
                    time.sleep(0.05)
                w2, h2, _, _ = page.js(size)
                w = w2
                self.assertEqual((w2, h2), (round(cssw * ratio), round(cssh * ratio)))
                # Drawn again whole: the question's text is there in the bottom right half too.
                inked = page.js("""
                    const c = document.querySelector('#nw-frmCategory canvas');
                    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
                    const back = [d[0], d[1], d[2]];
                    let n = 0;
                    for (let i = 0; i < d.length; i += 4)
                      if (d[i] !== back[0] || d[i + 1] !== back[1] || d[i + 2] !== back[2]) n++;
                    return n;""")
                self.assertGreater(inked, 0.02 * w2 * h2)
        finally:
            page.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def cancelled(self, key, code, **mods):
        return self.page.js("""
            const e = new KeyboardEvent('keydown', Object.assign({key: arguments[0],
                code: arguments[1], bubbles: true, cancelable: true}, arguments[2]));
            (document.activeElement || document.body).dispatchEvent(e);
            return e.defaultPrevented""", key, code, mods)

    def test_keys_the_window_has_no_use_for_go_on_to_the_browser(self):
        page = self.page
        page.control("cmdNext").click()
        page.idle()
        # frmCategory: Alt+B, Alt+N, Alt+D; the focus on the first option, where Return does
        # nothing.
        self.assertEqual(page.focused(), "optCat1")
        free = [("ArrowLeft", "ArrowLeft", dict(altKey=True)),
                ("ArrowRight", "ArrowRight", dict(altKey=True)),
                ("f", "KeyF", dict(altKey=True)), ("e", "KeyE", dict(altKey=True)),
                ("Escape", "Escape", {}), ("F5", "F5", {}), ("x", "KeyX", {}),
                ("l", "KeyL", dict(ctrlKey=True)), ("Enter", "Enter", {}),
                ("Enter", "Enter", dict(shiftKey=True))]
        for key, code, mods in free:
            with self.subTest(key=key, mods=mods):
                self.assertFalse(self.cancelled(key, code, **mods))
        page.idle()
        self.assertEqual(page.active(), "frmCategory")
        self.assertEqual(page.log()[-1], "activate frmCategory")
        # Those it answers are still the program's.
        for key, code, mods in [("Tab", "Tab", {}), ("d", "KeyD", dict(altKey=True))]:
            with self.subTest(key=key, mods=mods):
                self.assertTrue(self.cancelled(key, code, **mods))
                page.idle()
        self.assertEqual(page.active(), "frmCatHelp")
        page.keys((Keys.ALT, "c"))
        self.assertEqual(page.active(), "frmCategory")
        page.keys((Keys.ALT, "n"))
        self.assertEqual(page.active(), "frmPubDate")

    def test_the_title_bar_sets_its_text_in_the_middle(self):
        page = self.page
        top, bottom = page.js("""
            const t = document.querySelector('#nw-frmCultSplash .nw-title');
            const r = document.createRange(); r.selectNodeContents(t);
            const box = t.getBoundingClientRect(), text = r.getBoundingClientRect();
            return [text.top - box.top, box.bottom - text.bottom]""")
        self.assertLessEqual(abs(top - bottom), 1.5, (top, bottom))

    def test_ctrl_c_copies_the_verdict_with_its_article_and_the_title_names_the_window(self):
        page = self.page
        page.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"],
            "origin": self.address.rstrip("/")})
        page.control("cmdNext").click()
        page.idle()
        self.assertEqual(page.js("return document.title"), "What category is the name? - Namewise")
        page.open()
        to_unestablished(page)
        self.assertEqual(page.js("return document.title"), "THE NAME IS UNESTABLISHED - Namewise")
        page.keys((Keys.CONTROL, "c"))
        copied = page.driver.execute_async_script(
            "navigator.clipboard.readText().then(arguments[0], (e) => arguments[0]('' + e))")
        lines = copied.split("\n")
        self.assertEqual(lines[:2], ["THE NAME IS UNESTABLISHED", "It has no status under the code"])
        self.assertEqual(lines[-1], "See Article 13.1")
        # Copying changes nothing in the window.
        self.assertEqual(page.active(), "frmUnestablished")
        self.assertEqual(page.log()[-1], "activate frmUnestablished")


class Installed(unittest.TestCase):
    def test_the_manifest_names_the_page_with_its_icon_and_the_favicon_loads(self):
        with served(PAGE) as address, Page(address) as page:
            page.open()
            m = page.driver.execute_cdp_cmd("Page.getAppManifest", {})
            self.assertEqual(m.get("errors"), [], m)
            self.assertIn('"name": "Namewise"', m["data"])
            icons = page.js("""
                return Promise.all([...document.querySelectorAll('link[rel=icon]'),
                                    ...document.querySelectorAll('link[rel=manifest]')]
                  .map(l => fetch(l.href).then(r => [l.rel, r.status, r.headers.get('content-type')])))""")
            self.assertEqual(sorted(i[:2] for i in icons), [["icon", 200], ["manifest", 200]])
            for src in ("icon.svg",):
                self.assertIn(f'"src": "{src}"', m["data"])
                size = page.js("return fetch(arguments[0]).then(r => r.ok ? r.blob() : null)"
                               ".then(b => b && b.size)", src)
                self.assertGreater(size or 0, 100, src)

    def test_once_visited_the_page_opens_with_no_network(self):
        with tempfile.TemporaryDirectory(prefix="namewise-page-") as folder:
            shutil.copytree(PAGE, folder, dirs_exist_ok=True)
            server = served(folder)
            address = server.__enter__()
            page = Page(address)
            try:
                page.open()
                # The worker has kept the files and looks after the page.
                wait_for(page, "return navigator.serviceWorker.controller !== null")
                kept = page.js("""
                    return caches.keys().then(ks => Promise.all(ks.map(k => caches.open(k)
                      .then(c => c.keys()).then(rs => rs.map(r => r.url.split('/').pop())))))""")
                self.assertEqual(len(kept), 1)
                for name in ("index.html", "namewise.js", "namewise.wasm", "page.css",
                             "fonts.js"):
                    self.assertIn(name, kept[0])
                # The server is gone: no network at all for this page.
                server.__exit__(None, None, None)
                server = None
                page.driver.get(address)
                page.idle()
                self.assertEqual(page.active(), "frmCultSplash")
                page.keys(Keys.ENTER)
                self.assertEqual(page.active(), "frmCategory")
                self.assertEqual(page.js("return document.fonts.check('12px \"FreeSans Bold\"')"),
                                 True)
            finally:
                page.close()
                if server:
                    server.__exit__(None, None, None)


TAPPABLE = """
    return [...document.querySelectorAll('#nw-' + arguments[0] + ' .nw-ctl')]
      .filter(e => /^(button|radio|checkbox|textbox)$/.test(e.getAttribute('role') || '') &&
                   e.getClientRects().length)
      .map(e => { const r = e.getBoundingClientRect();
                  return [e.dataset.name, r.left, r.top, r.right, r.bottom]; })"""


class Phone(unittest.TestCase):
    def phone(self, page, width=360, height=640):
        page.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": True})

    def touch(self, page, on):
        page.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                    {"enabled": on, "maxTouchPoints": 5 if on else 1})
        wait_for(page, "return matchMedia('(pointer: coarse)').matches === arguments[0]", 10, on)
        page.driver.get_screenshot_as_png()  # a frame, which tells the page

    def test_each_control_takes_taps_over_44_css_pixels_where_no_other_control_lies(self):
        with served(PAGE) as address, Page(address) as page:
            self.phone(page)
            page.open()
            for window, roomy in (("frmCultSplash", ["cmdNext", "cmdExit"]),
                                  ("frmCategory", ["cmdNext", "cmdHelp", "cmdBack"])):
                if window == "frmCategory":
                    page.control("cmdNext").click()
                    page.idle()
                self.touch(page, False)
                drawn = {n: r for n, *r in page.js(TAPPABLE, window)}
                canvas = page.driver.find_element(By.CSS_SELECTOR, f"#nw-{window} canvas").rect
                self.touch(page, True)
                wait_for(page, "return document.querySelector('#nw-' + arguments[0] + "
                               "' [data-name=' + arguments[1] + ']').getBoundingClientRect()"
                               ".height > 43", 10, window, roomy[0])
                grown = {n: r for n, *r in page.js(TAPPABLE, window)}
                self.assertEqual(grown.keys(), drawn.keys())
                for name, (l, t, r, b) in grown.items():
                    dl, dt, dr, db = drawn[name]
                    with self.subTest(window=window, control=name):
                        self.assertTrue(l <= dl + 0.5 and t <= dt + 0.5 and r >= dr - 0.5 and
                                        b >= db - 0.5, (grown[name], drawn[name]))
                        for other, (ol, ot, o_r, ob) in drawn.items():
                            if other == name:
                                continue
                            meets_drawn = min(r, o_r) - max(l, ol) > 0.5 and \
                                min(b, ob) - max(t, ot) > 0.5
                            met_before = min(dr, o_r) - max(dl, ol) > 0.5 and \
                                min(db, ob) - max(dt, ot) > 0.5
                            self.assertFalse(meets_drawn and not met_before, other)
                        if name in roomy:
                            self.assertGreaterEqual(r - l, 43.5)
                            self.assertGreaterEqual(b - t, 43.5)
                # The drawing is the same.
                self.assertEqual(page.driver.find_element(
                    By.CSS_SELECTOR, f"#nw-{window} canvas").rect, canvas)
            # A tap below the drawn Next, inside its touch area, is a tap on Next.
            l, t, r, b = grown["cmdNext"]
            below = drawn["cmdNext"][3] + (b - drawn["cmdNext"][3]) / 2
            self.assertGreater(b - drawn["cmdNext"][3], 2)
            page.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
                "type": "touchStart", "touchPoints": [{"x": (l + r) / 2, "y": below}]})
            page.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
                "type": "touchEnd", "touchPoints": []})
            page.idle()
            self.assertEqual(page.active(), "frmPubDate")

    def test_a_window_comes_back_to_the_middle_when_the_phone_turns_at_the_largest_scale(self):
        with served(PAGE) as address, Page(address) as page:
            self.phone(page)
            page.open()
            page.control("cmdNext").click()
            page.idle()
            box = "const r = document.getElementById('nw-frmCategory').getBoundingClientRect();" \
                  "return [r.left, r.top, innerWidth - r.right, innerHeight - r.bottom]"
            for width, height in ((640, 360), (360, 640), (640, 360)):
                self.phone(page, width, height)
                wait_for(page, "return innerWidth === arguments[0]", 10, width)
                time.sleep(0.2)
                left, top, right, bottom = page.js(box)
                with self.subTest(width=width, height=height):
                    self.assertLessEqual(abs(left - right), 1, (left, right))
                    self.assertLessEqual(abs(top - bottom), 1, (top, bottom))
                    # As large as fits: it touches two opposite edges.
                    self.assertLessEqual(min(left + right, top + bottom), 1)
            page.control("cmdNext").click()
            page.idle()
            self.assertEqual(page.active(), "frmPubDate")

    def test_pinch_zoom_is_left_to_the_browser_over_the_windows(self):
        with served(PAGE) as address, Page(address) as page:
            self.phone(page)
            page.open()
            viewport = page.js("return document.querySelector('meta[name=viewport]').content")
            self.assertNotRegex(viewport, "user-scalable *= *(no|0)|maximum-scale *= *1(\\D|$)")
            actions = page.js("""
                return [...document.querySelectorAll('#nw-frmCultSplash, #nw-frmCultSplash *')]
                  .map(e => getComputedStyle(e).touchAction)""")
            self.assertGreater(len(actions), 5)
            for a in set(actions):
                self.assertTrue(a in ("auto", "manipulation") or "pinch-zoom" in a, a)


if __name__ == "__main__":
    PAGE = sys.argv[1]
    PageCase.folder = PAGE
    unittest.main(argv=[sys.argv[0], "-v", *sys.argv[2:]])
