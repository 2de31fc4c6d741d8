#!/usr/bin/env python3
"""Measures every text of a Graphviz SVG in headless Chromium and tells the ones that run over
their box: a question's box, a coloured row of answers, a category's frame or a cell of the
legend.

    svg_fit.py MAP.svg [--chromium PATH]

Prints one line for each text that runs over, and exits 1 when there is one; 0 when every text
stays inside its box. The page is a copy of the SVG inline in an HTML page of its own, in a
temporary folder with a fresh Chromium profile, both removed at the end."""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

# What the page works out: for each text, the box it stands in and how far it runs past it.
MEASURE = r"""
<script>
function box(e) { const b = e.getBBox(); return {l: b.x, r: b.x + b.width, t: b.y, b: b.y + b.height}; }
function filled(e) {
  const f = e.getAttribute('fill');
  return f && f !== 'none' && f !== 'transparent';
}
const out = [];
let texts = 0;
for (const g of document.querySelectorAll('g.node, g.cluster, g.graph')) {
  const shapes = [...g.querySelectorAll(':scope > path, :scope > polygon, :scope > g > a > path, ' +
                                        ':scope > g > a > polygon')];
  if (!shapes.length) continue;
  const outline = box(shapes[0]);
  const cells = shapes.slice(1).filter(filled).map(box);
  const own = [...g.querySelectorAll('text')].filter(t => t.closest('g.node, g.cluster, g.graph') === g);
  for (const t of own) {
    // The graph's own texts stand on its white ground; only its cells are boxes.
    const b = box(t);
    const mid = (b.t + b.b) / 2, centre = (b.l + b.r) / 2;
    const cell = cells.find(c => mid >= c.t && mid <= c.b && centre >= c.l && centre <= c.r);
    const within = cell || (g.classList.contains('graph') ? null : outline);
    ++texts;
    if (!within) continue;
    const over = Math.max(within.l - b.l, b.r - within.r);
    if (over > 0.25)
      out.push({text: t.textContent, over: Math.round(over * 10) / 10,
                box: g.querySelector('title').textContent});
  }
}
document.getElementById('result').textContent = JSON.stringify({texts: texts, over: out});
</script>
"""


def chromium_command(explicit):
    for c in [explicit, shutil.which("chromium"), "/usr/bin/chromium"]:
        if c and os.path.exists(c):
            return c
    sys.exit("svg_fit.py: no Chromium")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("svg")
    ap.add_argument("--chromium")
    args = ap.parse_args()
    with open(args.svg, encoding="utf-8") as f:
        svg = f.read()
    # Inline in HTML the SVG goes without its XML prolog and document type.
    svg = re.sub(r"^.*?(?=<svg\b)", "", svg, flags=re.S)
    work = tempfile.mkdtemp(prefix="namewise-svgfit-")
    try:
        page = os.path.join(work, "map.html")
        with open(page, "w", encoding="utf-8") as f:
            f.write("<!DOCTYPE html><html><head><meta charset='utf-8'></head><body>" + svg +
                    "<pre id='result'></pre>" + MEASURE + "</body></html>")
        home = os.path.join(work, "home")
        os.mkdir(home)
        cmd = [chromium_command(args.chromium), "--headless", "--disable-gpu", "--no-first-run",
               "--disable-background-networking", "--disable-component-update",
               "--disable-sync", "--user-data-dir=" + os.path.join(work, "profile"),
               "--dump-dom", "file://" + page]
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            cmd.insert(1, "--no-sandbox")
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_CACHE_HOME=os.path.join(home, ".cache"))
        run = subprocess.run(cmd, capture_output=True, text=True, timeout=120, env=env)
        m = re.search(r"<pre id=\"result\">(.*?)</pre>", run.stdout, re.S)
        if not m or not m.group(1):
            sys.exit("svg_fit.py: Chromium gave no measure (exit %d): %s" %
                     (run.returncode, run.stderr[-2000:]))
        result = json.loads(m.group(1).replace("&quot;", '"').replace("&amp;", "&")
                            .replace("&lt;", "<").replace("&gt;", ">"))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    if result["texts"] == 0:
        sys.exit("svg_fit.py: no text measured in " + args.svg)
    for o in result["over"]:
        print(f"{o['box']}: \"{o['text']}\" runs {o['over']} units over its box")
    print(f"{result['texts']} texts measured, {len(result['over'])} over their box")
    return 1 if result["over"] else 0


if __name__ == "__main__":
    sys.exit(main())
