#!/usr/bin/python3
"""Runs the start-up benchmark once, warm and cold, on a private X server (Xvfb) and checks
that it saw both windows mapped and that a Return on the program's opening window, which has
the keyboard focus on a bare X server, mapped the next window. Times are not judged.

usage: bench_test.py BENCH NAMEWISE MINIMAL
"""

import os
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # nothing left in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from xserver import no_session_bus, sanitizer_env, start_xvfb  # noqa: E402


def main():
    bench, namewise, minimal = sys.argv[1:4]
    with tempfile.TemporaryDirectory() as tmp:
        xvfb, display = start_xvfb(cwd=tmp)
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "DISPLAY": display, "HOME": tmp,
               "XDG_RUNTIME_DIR": tmp, "XDG_CONFIG_HOME": tmp, "XDG_CACHE_HOME": tmp,
               "TMPDIR": tmp, "LANG": "C.UTF-8", **sanitizer_env(), **no_session_bus(tmp)}
        try:
            for extra in ([], ["--cold"]):
                out = subprocess.run([bench, "-n", "2", *extra, namewise, minimal], env=env,
                                     capture_output=True, text=True, timeout=120)
                if out.returncode != 0:
                    raise AssertionError(f"{extra}: exit {out.returncode}: {out.stderr}")
                lines = out.stdout.splitlines()
                for prefix in ("product: map ms median", "minimal dialog: map ms median",
                               "Return on the opening window to the next window mapped: median",
                               "ratio product/minimal map median"):
                    if not any(line.startswith(prefix) for line in lines):
                        raise AssertionError(f"{extra}: no '{prefix}' line in:\n{out.stdout}")
                if "; 0 of 2 runs never had the focus" not in out.stdout:
                    raise AssertionError(f"{extra}: the opening window lacked the focus")
        finally:
            xvfb.kill()
            xvfb.wait()
        leftovers = [n for n in os.listdir(tmp) if n.startswith("namewise-bench-")]
        if leftovers:
            raise AssertionError(f"cold runs left their homes behind: {leftovers}")
    print("ok")


if __name__ == "__main__":
    main()
