#!/usr/bin/python3
"""Writes the page's service worker with the list of the files the page loads and a digest of
them all as its version, so that a new version of any file makes a new worker:

    make-worker.py SW_JS OUT_DIR     writes OUT_DIR/sw.js from SW_JS for every file in OUT_DIR

Every file but the worker itself and the licence texts, which the page links to and never
loads.
"""
import hashlib
import json
import pathlib
import sys


def main():
    template, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    files = sorted(str(p.relative_to(out)) for p in out.rglob("*")
                   if p.is_file() and p.name != "sw.js" and p.suffix != ".txt")
    digest = hashlib.sha256()
    for f in files:
        digest.update(f.encode() + b"\0" + (out / f).read_bytes())
    # Its comments stay here; the page's visitors need only the code.
    code = "".join(l for l in template.read_text().splitlines(True)
                   if not l.lstrip().startswith("//"))
    text = code.replace("@VERSION@", digest.hexdigest()[:16])
    (out / "sw.js").write_text(text.replace("@FILES@", json.dumps(files)))


if __name__ == "__main__":
    main()
