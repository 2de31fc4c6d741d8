#!/usr/bin/python3
"""A benchmark of the page, not a test: it asserts nothing and prints its figures.

    bench_page.py PAGE_DIR [-n RUNS]

- weight: every file the page loads, with the manifest, the icons and the service worker and
  every file it keeps, as served and gzip'd (level 9) where that makes it smaller (the faces
  are compressed already);
- ready: from navigation start to the opening window drawn and taking keys, in headless
  Chromium, paired run by run with a plain HTML page of the same opening window (the same
  texts, places and faces, no WebAssembly), and the median of the ratios;
- Return: from the key press on the opening window to the next window drawn (the frame after
  it is painted), median;
- on a slow line (Chromium's own emulation: 400 kbit/s each way, 300 ms latency), a first
  visit with a fresh profile, 3 runs: when the HTML's first byte came, when the page first
  showed anything (its loading line), and when the opening window was drawn, medians.
"""
import argparse
import gzip
import pathlib
import shutil
import statistics
import sys
import tempfile
import time
import urllib.parse

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from webpage import Page, served  # noqa: E402

PLAIN = """<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><title>Namewise</title>
<link rel="icon" href="data:,"><link rel="stylesheet" href="page.css"><style>{faces}
.t {{ position: absolute; white-space: pre; }}</style></head><body><main id="desktop">
<section class="nw-window nw-active" style="left:{x}px;top:{y}px">
<div class="nw-title">{caption}</div>
<div class="nw-client" style="width:{w}px;height:{h}px;background:#00ffff">{body}</div>
</section></main><script>
document.addEventListener("keydown", () => {{}});
document.fonts.ready.then(() => requestAnimationFrame(() => {{
  performance.mark("nw-ready"); document.documentElement.dataset.ready = "1"; }}));
</script></body></html>"""


def plain_page(page, folder):
    """The opening window as the page drew it, written as plain HTML into folder/plain.html."""
    parts = page.js("""
        const w = document.getElementById('nw-frmCultSplash');
        const c = w.querySelector('canvas').getBoundingClientRect();
        const r = w.getBoundingClientRect();
        const out = {x: r.left, y: r.top, w: c.width, h: c.height,
                     caption: w.querySelector('.nw-title').textContent, texts: []};
        for (const e of w.querySelectorAll('.nw-ctl')) {
            const b = e.getBoundingClientRect();
            out.texts.push([b.left - c.left, b.top - c.top, b.width, b.height, e.textContent]);
        }
        return out;""")
    faces = "".join(f'@font-face {{ font-family: "{f["family"]} {f["style"]}"; src: url({f["file"]}); }}'
                    for f in page.js("return NW_FONTS"))
    body = "".join(
        f'<div class="t" style="left:{x}px;top:{y}px;width:{w}px;height:{h}px;'
        f'font:12px \'Liberation Sans Regular\'">{text}</div>'
        for x, y, w, h, text in parts["texts"] if text)
    (folder / "plain.html").write_text(PLAIN.format(faces=faces, body=body, **parts))


def ready_ms(page, path):
    page.driver.get(page.address + path)
    deadline = time.monotonic() + 30
    while not page.js("return document.documentElement.dataset.ready === '1'"):
        if time.monotonic() > deadline:
            raise RuntimeError(f"{path} did not come ready")
        time.sleep(0.005)
    return page.js("return performance.getEntriesByName('nw-ready')[0].startTime")


def return_ms(page):
    page.open()
    page.js("""
        window.nwPress = null; window.nwDrawn = null;
        document.addEventListener('keydown', (e) => { window.nwPress = e.timeStamp; }, true);
        // The first frame that begins with the next window in the page paints it.
        const seen = (t) => {
            if (document.documentElement.dataset.active === 'frmCategory') window.nwDrawn = t;
            else requestAnimationFrame(seen);
        };
        requestAnimationFrame(seen);""")
    page.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
        "type": "keyDown", "key": "Enter", "code": "Enter", "windowsVirtualKeyCode": 13})
    page.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
        "type": "keyUp", "key": "Enter", "code": "Enter", "windowsVirtualKeyCode": 13})
    deadline = time.monotonic() + 10
    while page.js("return window.nwDrawn") is None:
        if time.monotonic() > deadline:
            raise RuntimeError("the next window was not drawn")
        time.sleep(0.005)
    return page.js("return window.nwDrawn - window.nwPress")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("page")
    parser.add_argument("-n", type=int, default=15)
    args = parser.parse_args()
    folder = pathlib.Path(tempfile.mkdtemp(prefix="namewise-bench-"))
    try:
        shutil.copytree(args.page, folder, dirs_exist_ok=True)
        with served(str(folder)) as address, Page(address) as page:
            page.open()
            loaded = page.js("return [location.href].concat(performance.getEntriesByType("
                             "'resource').map((e) => e.name))")
            # What the worker keeps, once it has kept it, and the worker itself.
            deadline = time.monotonic() + 20
            while not page.js("return !!navigator.serviceWorker.controller") and \
                    time.monotonic() < deadline:
                time.sleep(0.05)
            loaded += page.js("""
                return caches.keys().then(ks => Promise.all(ks.map(k => caches.open(k)
                  .then(c => c.keys()).then(rs => rs.map(r => r.url))))).then(l => l.flat())""")
            loaded.append(address + "sw.js")
            total = packed = 0
            paths = sorted({urllib.parse.urlparse(url).path.lstrip("/") or "index.html"
                            for url in loaded})
            for path in paths:
                data = (folder / path).read_bytes()
                # A server sends a file compressed only where that makes it smaller.
                smallest = min(len(data), len(gzip.compress(data, 9)))
                total += len(data)
                packed += smallest
                print(f"  {path}: {len(data)} bytes, {smallest} as sent compressed")
            print(f"weight: {len(paths)} files, {total} bytes, {packed} bytes compressed "
                  f"({packed / 1024:.1f} KiB)")
            plain_page(page, folder)
            ratios, ours, theirs = [], [], []
            for _ in range(args.n):
                a = ready_ms(page, "")
                b = ready_ms(page, "plain.html")
                ours.append(a)
                theirs.append(b)
                ratios.append(a / b)
            print(f"ready: page {statistics.median(ours):.1f} ms, plain HTML "
                  f"{statistics.median(theirs):.1f} ms (medians of {args.n}); "
                  f"median ratio {statistics.median(ratios):.2f}x")
            latencies = [return_ms(page) for _ in range(args.n)]
            print(f"Return to the next window drawn: median {statistics.median(latencies):.1f} ms"
                  f" (min {min(latencies):.1f}, max {max(latencies):.1f}, {args.n} runs)")
        slow = [slow_visit(str(folder)) for _ in range(3)]
        med = [statistics.median(x) for x in zip(*slow)]
        print(f"slow line, first visit: HTML's first byte {med[0]:.0f} ms, first thing shown "
              f"{med[1]:.0f} ms, opening window drawn {med[2]:.0f} ms (medians of 3)")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def slow_visit(folder):
    with served(folder) as address, Page(address) as page:
        page.driver.execute_cdp_cmd("Network.enable", {})
        page.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": False, "latency": 300, "downloadThroughput": 400000 / 8,
            "uploadThroughput": 400000 / 8})
        page.driver.get(address)
        deadline = time.monotonic() + 120
        while not page.js("return document.documentElement.dataset.ready === '1'"):
            if time.monotonic() > deadline:
                raise RuntimeError("the page did not come ready on the slow line")
            time.sleep(0.05)
        return page.js("""
            const n = performance.getEntriesByType('navigation')[0];
            const p = performance.getEntriesByName('first-contentful-paint')[0];
            return [n.responseStart, p ? p.startTime : NaN,
                    performance.getEntriesByName('nw-ready')[0].startTime]""")


if __name__ == "__main__":
    main()
