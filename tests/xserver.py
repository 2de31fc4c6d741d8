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


def no_session_bus(tmp):
    """The session bus address of a program that is to have none: a socket in the test's folder
    `tmp` that nothing listens on. Without an address, libdbus starts a bus through dbus-launch
    wherever dbus-x11 is installed, a bus that outlives the program; with a session bus the
    desktop's, the test would depend on what runs there."""
    return {"DBUS_SESSION_BUS_ADDRESS": f"unix:path={tmp}/no-session-bus"}


def start_wm(name, env, timeout=20.0):
    """Starts the window manager `name` ("openbox", "xfwm4", "lagging", the tests' own one
    that lags behind, or "unfocusing", the same one giving no window the focus) on env["DISPLAY"] in a process group of its own (end it with stop_group)
    and waits until it manages the screen."""
    import time
    if name == "xfwm4":
        # Its settings come from a session bus; a private one ends with the group.
        command = ["dbus-run-session", "--", "xfwm4", "--compositor=off"]
    elif name in ("lagging", "unfocusing"):
        command = ["/usr/bin/python3", os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                    "x11", "lagging_wm.py")]
        if name == "unfocusing":
            command.append("--no-focus")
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


def group_processes(pgid):
    """Every process of process group `pgid`, zombies included, as (pid, state, name)."""
    out = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as f:
                stat = f.read()
        except OSError:
            continue  # ended while the list was read
        name_end = stat.rindex(")")
        state, _, pgrp = stat[name_end + 2:].split()[:3]
        if int(pgrp) == pgid:
            out.append((int(entry), state, stat[stat.index("(") + 1:name_end]))
    return out


def group_members(pgid):
    """The members of process group `pgid` that are still running. A zombie has ended: it holds
    nothing but its number, and where the first process of a container does not reap orphans,
    nothing ever takes that from it."""
    return [p for p in group_processes(pgid) if p[1] not in ("Z", "X")]


def stop_group(process, timeout=5.0):
    """Ends a process started with start_new_session=True and everything it started: SIGTERM,
    then SIGKILL to whatever still runs `timeout` seconds later. Every member of the group, not
    only its leader, has ended before this returns; one that outlives SIGKILL by `timeout`
    seconds raises RuntimeError naming it."""
    import signal
    import time
    try:
        os.killpg(process.pid, signal.SIGTERM)
    except ProcessLookupError:
        pass
    try:
        process.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        pass
    killed = False
    deadline = time.monotonic() + timeout
    while True:
        process.poll()  # the leader, once it has ended, leaves the group
        left = group_members(process.pid)
        if not left:
            break
        if time.monotonic() > deadline:
            if killed:
                raise RuntimeError(
                    f"the process group of {process.args!r} (pgid {process.pid}) still runs "
                    f"{timeout}s after SIGKILL: " +
                    ", ".join(f"{pid} {name} (state {state})" for pid, state, name in left))
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            killed = True
            deadline = time.monotonic() + timeout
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
