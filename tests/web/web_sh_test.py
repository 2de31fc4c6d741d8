#!/usr/bin/python3
"""scripts/web.sh at its edges: --help prints its usage, a bad port is refused with it, and a
port that something else holds is told in one line, each before anything is installed or
built. The script runs from a copy of its own beside a scripts/deps.sh that only says it ran.

    web_sh_test.py WEB_SH
"""
import os
import pathlib
import shutil
import socket
import subprocess
import sys
import tempfile
import unittest

WEB_SH = None


class WebSh(unittest.TestCase):
    def setUp(self):
        self.root = pathlib.Path(tempfile.mkdtemp(prefix="namewise-web-sh-"))
        self.addCleanup(shutil.rmtree, self.root, ignore_errors=True)
        (self.root / "scripts").mkdir()
        shutil.copy(WEB_SH, self.root / "scripts" / "web.sh")
        deps = self.root / "scripts" / "deps.sh"
        deps.write_text("#!/bin/sh\necho deps ran >&2\nexit 97\n")
        deps.chmod(0o755)

    def run_it(self, *args):
        return subprocess.run(["sh", str(self.root / "scripts" / "web.sh"), *args],
                              capture_output=True, text=True, timeout=60,
                              env={**os.environ, "HOME": str(self.root)})

    def test_help_prints_the_usage_and_nothing_else(self):
        for flag in ("--help", "-h"):
            with self.subTest(flag=flag):
                r = self.run_it(flag)
                self.assertEqual(r.returncode, 0, r.stderr)
                self.assertTrue(r.stdout.startswith("usage: scripts/web.sh [PORT]"), r.stdout)
                self.assertIn("build", r.stdout)
                self.assertEqual(r.stderr, "")

    def test_a_bad_port_is_refused_with_the_usage(self):
        for args in (["99999"], ["65536"], ["0"], ["-1"], ["80a"], ["080"], [" 8000"],
                     ["8000", "8001"], ["build", "8000"]):
            with self.subTest(args=args):
                r = self.run_it(*args)
                self.assertEqual(r.returncode, 2, (r.stdout, r.stderr))
                self.assertEqual(r.stdout, "")
                self.assertIn("usage: scripts/web.sh", r.stderr)
                self.assertNotIn("deps ran", r.stderr)

    def test_a_port_held_by_another_server_is_told_in_one_line(self):
        with socket.socket() as s:
            s.bind(("127.0.0.1", 0))
            s.listen()
            port = s.getsockname()[1]
            r = self.run_it(str(port))
        self.assertEqual(r.returncode, 1, (r.stdout, r.stderr))
        self.assertEqual(r.stdout, "")
        lines = r.stderr.splitlines()
        self.assertEqual(len(lines), 1, r.stderr)
        self.assertIn(f"port {port}", lines[0])
        self.assertIn("taken", lines[0])

    def test_a_free_port_goes_on_to_the_build(self):
        with socket.socket() as s:
            s.bind(("127.0.0.1", 0))
            port = s.getsockname()[1]
        r = self.run_it(str(port))
        # The fake deps.sh stops it there.
        self.assertEqual(r.returncode, 97, (r.stdout, r.stderr))
        self.assertIn("deps ran", r.stderr)


if __name__ == "__main__":
    WEB_SH = sys.argv[1]
    unittest.main(argv=[sys.argv[0], "-v", *sys.argv[2:]])
