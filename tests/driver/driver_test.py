#!/usr/bin/env python3
"""namewise-script as a process: its exit status when its input cannot be read or its events
cannot be written, and its memory on input that never ends a line."""

import os
import signal
import subprocess
import sys
import time
import unittest

TOOL = None

OPENING = b"show frmCultSplash\nactivate frmCultSplash\n"


def run(stdin, stdout=subprocess.PIPE, preexec=None, keep_sigpipe_ignored=False):
    """Runs the tool to its end; returns (status, stdout bytes, stderr bytes, peak KB)."""
    p = subprocess.Popen([TOOL], stdin=stdin, stdout=stdout, stderr=subprocess.PIPE,
                         preexec_fn=preexec, restore_signals=not keep_sigpipe_ignored)
    out = p.stdout.read() if p.stdout else b""
    err = p.stderr.read()
    _, status, usage = os.wait4(p.pid, 0)
    p.returncode = os.waitstatus_to_exitcode(status)
    for f in (p.stdout, p.stderr):
        if f:
            f.close()
    return p.returncode, out, err, usage.ru_maxrss


def feed(data):
    """A pipe that gives `data` and then ends, written from a child so nothing blocks. `data` is
    bytes, or a list of (bytes, times) made up in the child only, so that a huge input is never
    held by this process (the tool's peak memory counts the memory it was forked with)."""
    r, w = os.pipe()
    pid = os.fork()
    if pid == 0:
        os.close(r)
        signal.signal(signal.SIGPIPE, signal.SIG_DFL)
        try:
            for piece, times in ([(data, 1)] if isinstance(data, bytes) else data):
                for _ in range(times):
                    view = memoryview(piece)
                    while view:
                        n = os.write(w, view)
                        view = view[n:]
        finally:
            os._exit(0)
    os.close(w)
    return r, pid


def run_fed(data, **kw):
    r, writer = feed(data)
    try:
        return run(r, **kw)
    finally:
        os.close(r)
        os.waitpid(writer, 0)


class Status(unittest.TestCase):
    def test_end_of_input_is_success(self):
        status, out, err, _ = run_fed(b"click cmdNext\n")
        self.assertEqual(status, 0, err)
        self.assertTrue(out.startswith(OPENING), out)
        self.assertTrue(out.endswith(b"waiting frmCategory\n"), out)
        self.assertEqual(err, b"")

    def test_an_unreadable_input_fails_with_one_line(self):
        fd = os.open("/", os.O_RDONLY | os.O_DIRECTORY)
        try:
            status, out, err, _ = run(fd)
        finally:
            os.close(fd)
        self.assertEqual(status, 1)
        self.assertEqual(err.count(b"\n"), 1, err)
        self.assertNotIn(b"waiting", out, "a read error is not the end of input")

    def test_a_full_disk_fails_with_one_line(self):
        with open("/dev/full", "wb") as full:
            status, _, err, _ = run_fed(b"state\nclick cmdExit\n", stdout=full)
        self.assertEqual(status, 1)
        self.assertEqual(err.count(b"\n"), 1, err)

    def test_a_closed_output_fails_with_one_line(self):
        status, _, err, _ = run_fed(b"state\n", stdout=None,
                                    preexec=lambda: os.close(1))
        self.assertEqual(status, 1)
        self.assertEqual(err.count(b"\n"), 1, err)

    def test_a_broken_pipe_with_sigpipe_ignored_fails_with_one_line(self):
        r, w = os.pipe()
        os.close(r)
        try:
            # Python ignores SIGPIPE itself, and the child keeps that.
            status, _, err, _ = run_fed(b"state\n" * 1000, stdout=w, keep_sigpipe_ignored=True)
        finally:
            os.close(w)
        self.assertEqual(status, 1)
        self.assertEqual(err.count(b"\n"), 1, err)


def peak_kb(data):
    status, out, err, peak = run_fed(data)
    return status, out, peak


class Memory(unittest.TestCase):
    def test_a_hundred_megabyte_line_is_refused_in_the_memory_of_a_short_one(self):
        _, _, short = peak_kb(b"x\nclick cmdNext\n")
        status, out, long = peak_kb([(b"click ", 1), (b"x" * 1_000_000, 100),
                                     (b"\nclick cmdNext\n", 1)])
        self.assertEqual(status, 0)
        self.assertEqual(out, OPENING + b"refused: line longer than 4096 bytes\n"
                         b"hide frmCultSplash\nshow frmCategory\nactivate frmCategory\n"
                         b"waiting frmCategory\n")
        # Far less than the line itself: the line is never held.
        self.assertLess(long - short, 8 * 1024, (short, long))

    def test_dev_zero_does_not_grow(self):
        with open("/dev/zero", "rb") as zero:
            p = subprocess.Popen([TOOL], stdin=zero, stdout=subprocess.DEVNULL)
        try:
            def field(path, name):
                with open(path) as f:
                    for line in f:
                        if line.startswith(name):
                            return int(line.split()[1])
                return 0
            # Read 200 MB of one endless line, then look at the peak.
            deadline = time.monotonic() + 120
            while field(f"/proc/{p.pid}/io", "rchar:") < 200_000_000:
                self.assertIsNone(p.poll(), "the tool stopped on an endless line")
                self.assertLess(time.monotonic(), deadline, "the tool stopped reading")
                time.sleep(0.05)
            peak = field(f"/proc/{p.pid}/status", "VmHWM:")
            self.assertLess(peak, 64 * 1024, peak)
        finally:
            p.kill()
            p.wait()


if __name__ == "__main__":
    TOOL = sys.argv.pop(1)
    unittest.main()
