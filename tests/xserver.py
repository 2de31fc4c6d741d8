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


def start_wm(name, env, timeout=20.0):
    """Starts the window manager `name` ("openbox" or "xfwm4") on env["DISPLAY"] in a process
    group of its own (end it with stop_group) and waits until it manages the screen."""
    import time
    if name == "xfwm4":
        # Its settings come from a session bus; a private one ends with the group.
        command = ["dbus-run-session", "--", "xfwm4", "--compositor=off"]
    else:
        command = [name]
    wm = subprocess.Popen(command, env=dict(env, NO_AT_BRIDGE="1"), stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL, start_new_session=True)
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        out = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env,
                             capture_output=True, text=True).stdout
        if "window id" in out:
            return wm
        if wm.poll() is not None:
            break
        time.sleep(0.1)
    stop_group(wm)
    raise RuntimeError(f"{name} did not start")


def stop_group(process):
    """Ends a process started with start_new_session=True and everything it started."""
    import signal
    import time
    try:
        os.killpg(process.pid, signal.SIGTERM)
    except ProcessLookupError:
        pass
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        pass
    # Every member of the group, not only its leader, is gone before this returns.
    deadline = time.monotonic() + 5
    while True:
        process.poll()  # the leader, once it has ended, leaves the group
        try:
            os.killpg(process.pid, signal.SIGKILL if time.monotonic() > deadline else 0)
        except ProcessLookupError:
            break
        time.sleep(0.05)
    process.wait()


class Lines:
    """The lines a process prints (the X watcher's events), read on a thread so that waiting can
    time out. A wait that the stream's end cuts short, or that times out in expect, raises
    `error`."""

    def __init__(self, stream, error=RuntimeError, timeout=15.0):
        import queue
        import threading
        self.q = queue.Queue()
        self.seen = []
        self.error = error
        self.timeout = timeout
        threading.Thread(target=self._read, args=(stream,), daemon=True).start()

    def _read(self, stream):
        for line in stream:
            self.q.put(line.rstrip("\n"))
        self.q.put(None)

    def next(self, timeout):
        """The next line, or None if none comes within `timeout` seconds."""
        import queue
        try:
            line = self.q.get(timeout=timeout)
        except queue.Empty:
            return None
        if line is None:
            raise self.error(f"the watcher ended; seen: {self.seen[-6:]}")
        self.seen.append(line)
        return line

    def expect(self, prefix, timeout=None):
        """The first line that starts with `prefix`."""
        import time
        timeout = self.timeout if timeout is None else timeout
        deadline = time.monotonic() + timeout
        while True:
            left = deadline - time.monotonic()
            line = self.next(left) if left > 0 else None
            if line is None:
                raise self.error(f"no '{prefix}' within {timeout}s; seen: {self.seen[-6:]}")
            if line.startswith(prefix):
                return line
