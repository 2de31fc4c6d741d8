#!/usr/bin/python3
"""Every window as the page draws it, compared with the desktop gallery's picture of it, made
at test time by the desktop build's namewise-gallery: the same client size, and in every
control's rectangle the same picture but for the anti-aliasing of text and curves.

The tolerance: a pixel matches when each of its channels lies within TOLERANCE of the range the
other picture takes in the pixel's 3x3 neighbourhood (so edges drawn a pixel off by another
rasteriser pass), both ways; a control's rectangle may hold at most BUDGET of its ink (the
pixels of the desktop's picture there on an edge: its borders and its text), and at least
SLACK pixels, that do not match. The test also shows that this cannot pass a control moved
by SHIFT pixels, or one left out, wherever the control draws anything.

    picture_test.py GALLERY_PAGE_DIR NATIVE_GALLERY [TEST_NAME]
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

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from webpage import Page, served  # noqa: E402

TOLERANCE = 48
BUDGET = 0.10
SLACK = 12
SHIFT = 3

PAGE_DIR = NATIVE_GALLERY = None

# The rectangles of a window's shown controls on its canvas, by name: the page's script, given the
# window's name.
RECTS = """
    const c = document.querySelector('#nw-' + arguments[0] + ' canvas').getBoundingClientRect();
    const out = {};
    for (const e of document.querySelectorAll('#nw-' + arguments[0] + ' .nw-ctl')) {
        if (e.hidden || e.closest('[hidden]')) continue;
        const r = e.getBoundingClientRect();
        const x = Math.max(0, Math.round(r.left - c.left));
        const y = Math.max(0, Math.round(r.top - c.top));
        const w = Math.min(Math.round(r.right - c.left), c.width) - x;
        const h = Math.min(Math.round(r.bottom - c.top), c.height) - y;
        if (w > 0 && h > 0) out[e.dataset.name || e.id] = [x, y, w, h];
    }
    return out;"""


def neighbourhood(a, op):
    p = numpy.pad(a, ((1, 1), (1, 1), (0, 0)), mode="edge")
    h, w = a.shape[:2]
    out = p[1:h + 1, 1:w + 1].copy()
    for dy in (0, 1, 2):
        for dx in (0, 1, 2):
            out = op(out, p[dy:dy + h, dx:dx + w])
    return out


def mismatches(a, b):
    """A boolean map of the pixels that match in neither direction."""
    a = a.astype(numpy.int16)
    b = b.astype(numpy.int16)

    def outside(x, y):
        lo, hi = neighbourhood(y, numpy.minimum), neighbourhood(y, numpy.maximum)
        return ((x < lo - TOLERANCE) | (x > hi + TOLERANCE)).any(axis=2)

    return outside(a, b) | outside(b, a)


def ink(a, rect):
    """The pixels of the rectangle on an edge, where the picture changes by more than TOLERANCE
    to the next pixel across or down: its borders and its text."""
    x, y, w, h = rect
    padded = numpy.pad(a, ((0, 1), (0, 1), (0, 0)), mode="edge")
    area = padded[y:y + h + 1, x:x + w + 1].astype(numpy.int16)
    across = numpy.abs(numpy.diff(area, axis=1)).max(axis=2)[:h, :w] > TOLERANCE
    down = numpy.abs(numpy.diff(area, axis=0)).max(axis=2)[:h, :w] > TOLERANCE
    return int((across | down).sum())


def faults(a, b, rects, looked_at=None):
    """The controls whose rectangle does not match: each with its pixels that do not match and
    the number allowed, BUDGET of the ink of the desktop's picture there. `looked_at` widens
    the rectangles in which the pixels are counted."""
    bad = mismatches(a, b)
    out = {}
    for name, rect in rects.items():
        x, y, w, h = (looked_at or rects)[name]
        count = int(bad[y:y + h, x:x + w].sum())
        allowed = max(SLACK, BUDGET * ink(a, rect))
        if count > allowed:
            out[name] = (count, allowed)
    return out


def moved(b, rect, dx, dy):
    x, y, w, h = rect
    c = b.copy()
    right, bottom = min(b.shape[1], x + w + dx), min(b.shape[0], y + h + dy)
    c[y + dy:bottom, x + dx:right] = b[y:bottom - dy, x:right - dx]
    return c


def left_out(b, rect):
    """The picture with the rectangle filled with what lies around it."""
    x, y, w, h = rect
    ring = []
    if y > 0:
        ring.append(b[y - 1, x:x + w])
    if x > 0:
        ring.append(b[y:y + h, x - 1])
    if not ring:
        ring.append(b[y + h - 1 if y + h < b.shape[0] else y, x:x + w])
    colours, counts = numpy.unique(numpy.concatenate(ring), axis=0, return_counts=True)
    c = b.copy()
    c[y:y + h, x:x + w] = colours[counts.argmax()]
    return c


class Pictures(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.gallery = pathlib.Path(tempfile.mkdtemp(prefix="namewise-gallery-"))
        # Removed also when this fails half-way, as tearDownClass would not.
        cls.addClassCleanup(shutil.rmtree, cls.gallery, True)
        subprocess.run([NATIVE_GALLERY, str(cls.gallery)], check=True, timeout=120,
                       capture_output=True)
        cls.shots = {}
        cls.rects = {}
        with served(PAGE_DIR) as address, Page(address, width=1600, height=1300) as page:
            page.driver.get(address)
            while True:
                name = cls.wait(page)
                if not name:
                    break
                canvas = page.driver.find_element("css selector", f"#nw-{name} canvas")
                cls.shots[name] = numpy.asarray(
                    Image.open(io.BytesIO(canvas.screenshot_as_png)).convert("RGB"))
                cls.rects[name] = page.js(RECTS, name)
                page.js("Module.nwGallery.next()")
            cls.errors = page.errors()

    @staticmethod
    def wait(page):
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            name = page.js("return window.Module && Module.nwGallery && Module.nwGallery.release"
                           " ? Module.nwGallery.current : null")
            if name is not None:
                return name
            time.sleep(0.02)
        raise AssertionError("the page's gallery did not show its next window")

    def desktop(self, name):
        return numpy.asarray(Image.open(self.gallery / f"{name}.png").convert("RGB"))

    def test_every_window_has_the_desktop_client_size_and_controls(self):
        names = sorted(p.stem for p in self.gallery.glob("*.png"))
        self.assertEqual(len(names), 37)
        self.assertEqual(sorted(self.shots), names)
        self.assertEqual(self.errors, [])
        worst = {}
        for name in names:
            with self.subTest(window=name):
                a, b = self.desktop(name), self.shots[name]
                self.assertEqual(a.shape, b.shape)
                rects = dict(self.rects[name], client=(0, 0, a.shape[1], a.shape[0]))
                self.assertEqual(faults(a, b, rects), {})
                bad = mismatches(a, b)
                for control, (x, y, w, h) in rects.items():
                    share = bad[y:y + h, x:x + w].sum() / max(1, ink(a, (x, y, w, h)))
                    worst[f"{name}.{control}"] = round(float(share), 3)
        top = sorted(worst.items(), key=lambda kv: -kv[1])[:5]
        print("the largest shares of ink that do not match:", top, file=sys.stderr)

    def test_a_moved_or_missing_control_cannot_pass(self):
        checked = 0
        for name, b in self.shots.items():
            a = self.desktop(name)
            if a.shape != b.shape:
                continue
            for control, rect in self.rects[name].items():
                gone = left_out(b, rect)
                if not faults(b, gone, {control: rect}):
                    continue  # draws nothing that stands out from what lies behind it
                with self.subTest(window=name, control=control):
                    self.assertIn(control, faults(a, gone, {control: rect}), "left out")
                    for dx, dy in ((SHIFT, 0), (0, SHIFT)):
                        shifted = (rect[0], rect[1], rect[2] + dx, rect[3] + dy)
                        self.assertIn(control,
                                      faults(a, moved(b, rect, dx, dy), {control: rect},
                                             {control: shifted}), f"moved by {dx}, {dy}")
                checked += 1
        self.assertGreater(checked, 200)
        print(f"{checked} controls left out and moved, each caught", file=sys.stderr)


if __name__ == "__main__":
    PAGE_DIR, NATIVE_GALLERY = sys.argv[1:3]
    unittest.main(argv=[sys.argv[0], "-v", *sys.argv[3:]])
