"""A private X server for the tests that start the real program: Xvfb on a display number of
its own choosing, so that tests can run side by side. It runs with -noreset: by default Xvfb
resets when its last client leaves, and a client that connects at that moment is refused, so
a test whose helpers come and go could lose its display at random."""

import os
import subprocess


def start_xvfb(cwd=None, env=None):
    """Starts Xvfb; returns the process and its display name (":N")."""
    r, w = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(w), "-noreset", "-screen", "0", "1280x1024x24",
         "-nolisten", "tcp"],
        pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, cwd=cwd, env=env)
    os.close(w)
    with os.fdopen(r) as f:
        number = f.readline().strip()
    if not number:
        xvfb.kill()
        xvfb.wait()
        raise RuntimeError("Xvfb did not start")
    return xvfb, ":" + number


def sanitizer_env():
    """The sanitizers' settings of the test's own environment (ASAN_OPTIONS, LSAN_OPTIONS and the
    like), for the programs a test starts with an environment of its own."""
    return {k: v for k, v in os.environ.items() if k.endswith("SAN_OPTIONS")}
