#!/usr/bin/python3
"""Cuts the desktop's own font files down to the characters the width table holds, as woff2,
for the page, with the licence texts of their packages:

    make-fonts.py WIDTHS_CPP OUT_DIR INDEX_HTML
        writes OUT_DIR/fonts/*.woff2, LICENSES.txt, fonts.js, and OUT_DIR/index.html from
        INDEX_HTML with the faces preloaded where it says <!-- faces -->, without its comments
"""
import json
import pathlib
import re
import subprocess
import sys

from fontTools import subset


def font_file(family, style):
    # The family as Qt names it may carry its foundry: "URW Bookman [urw]".
    m = re.fullmatch(r"(.*?) \[(.*)\]", family)
    pattern = m.group(1) if m else family
    found = subprocess.run(["fc-match", "-s", "-f", "%{file}\n", f"{pattern}:style={style}"],
                           check=True, capture_output=True, text=True).stdout.split("\n")
    # The outline files the desktop draws with, not an X server's Type 1 copies of them.
    return next(f for f in found if f.endswith((".ttf", ".otf")))


def licence_of(path):
    package = subprocess.run(["dpkg-query", "-S", path], check=True, capture_output=True,
                             text=True).stdout.split(":")[0]
    return package, pathlib.Path(f"/usr/share/doc/{package}/copyright").read_text()


def main():
    widths, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    faces = sorted(set(re.findall(r'\.family = "([^"]*)", \.style = "([^"]*)"',
                                  widths.read_text())))
    (out / "fonts").mkdir(parents=True, exist_ok=True)
    listed, licences = [], {}
    for family, style in faces:
        source = font_file(family, style)
        name = pathlib.Path(source).stem + ".woff2"
        options = subset.Options()
        options.flavor = "woff2"
        options.layout_features = []
        options.name_IDs = ["*"]
        options.notdef_outline = True
        font = subset.load_font(source, options)
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=range(0x20, 0x7F))
        subsetter.subset(font)
        subset.save_font(font, str(out / "fonts" / name), options)
        listed.append({"family": family, "style": style, "file": "fonts/" + name})
        package, text = licence_of(source)
        licences[package] = text
    (out / "fonts" / "LICENSES.txt").write_text("".join(
        f"The faces from the Debian package {p}:\n\n{t}\n\n" for p, t in sorted(licences.items())))
    (out / "fonts.js").write_text("var NW_FONTS = " + json.dumps(listed) + ";\n")
    # Asked for with the page, not once its program runs.
    preload = "\n".join(f'<link rel="preload" href="{f["file"]}" as="font" type="font/woff2" '
                        'crossorigin>' for f in listed)
    html = pathlib.Path(sys.argv[3]).read_text()
    assert "<!-- faces -->" in html
    html = html.replace("<!-- faces -->", preload)
    # Its comments stay in the source; the page's visitors need only the page.
    html = re.sub(r"<!--.*?-->\n?|/\*.*?\*/\n?", "", html, flags=re.S)
    html = re.sub(r"^ *//.*\n", "", html, flags=re.M)
    (out / "index.html").write_text(html)


if __name__ == "__main__":
    main()
