#!/usr/bin/python3
"""How the desktop tests end the process groups they start (tests/xserver.py), on groups made
for each case."""

import contextlib
import os
import subprocess
import sys
import threading
import unittest

sys.dont_write_bytecode = True  # nothing left in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import xserver  # noqa: E402

# How long a case waits for stop_group to come back before it calls it hung.
RETURN_WITHIN = 30.0


def wait_until(what, ready):
    import time
    deadline = time.monotonic() + RETURN_WITHIN
    while not ready():
        if time.monotonic() > deadline:
            raise AssertionError(f"not {what} within {RETURN_WITHIN}s")
        time.sleep(0.01)


class StopGroup(unittest.TestCase):
    def setUp(self):
        self.started = []

    def tearDown(self):
        import signal
        for p in self.started:
            # The whole group of a leader, should a case have left a member running.
            with contextlib.suppress(ProcessLookupError):
                os.killpg(p.pid, signal.SIGKILL)
            p.wait()

    def start(self, argv, **kwargs):
        p = subprocess.Popen(argv, **kwargs)
        self.started.append(p)
        return p

    def stop(self, leader, **kwargs):
        """stop_group on a thread of its own, so that a hang fails the case."""
        outcome = {}

        def run():
            try:
                xserver.stop_group(leader, **kwargs)
                outcome["returned"] = True
            except RuntimeError as e:
                outcome["error"] = str(e)

        t = threading.Thread(target=run, daemon=True)
        t.start()
        t.join(RETURN_WITHIN)
        self.assertFalse(t.is_alive(), f"stop_group did not return within {RETURN_WITHIN}s")
        return outcome

    def test_a_member_that_ended_and_that_nothing_reaps_does_not_hold_it(self):
        # The test plays the first process of a container that does not reap: the member is
        # its child and stays a zombie until the test takes it in tearDown.
        leader = self.start(["sleep", "600"], process_group=0)
        member = self.start(["true"], process_group=leader.pid)
        wait_until("a zombie", lambda: (member.pid, "Z", "true") in
                   xserver.group_processes(leader.pid))
        self.assertEqual(self.stop(leader), {"returned": True})
        self.assertEqual(xserver.group_members(leader.pid), [])

    def test_a_member_that_ignores_sigterm_is_killed(self):
        leader = self.start(["sh", "-c", "trap '' TERM; sleep 600 & trap '' TERM; wait"],
                            start_new_session=True)
        wait_until("two members", lambda: len(xserver.group_members(leader.pid)) == 2)
        self.assertEqual(self.stop(leader, timeout=0.5), {"returned": True})
        self.assertEqual(xserver.group_members(leader.pid), [])

    def test_a_member_that_outlives_sigkill_is_named(self):
        leader = self.start(["sleep", "600"], start_new_session=True)
        real = xserver.group_members
        # A process in uninterruptible sleep, as one stuck on a dead file system stays.
        xserver.group_members = lambda pgid: [(4242, "D", "stuck")]
        try:
            outcome = self.stop(leader, timeout=0.2)
        finally:
            xserver.group_members = real
        self.assertIn("error", outcome)
        self.assertIn("4242 stuck (state D)", outcome["error"])


if __name__ == "__main__":
    unittest.main()
