"""A private desktop session for the tests that read the real program as a screen reader does:
Xvfb, a session bus and the accessibility bus with accessibility switched on (or left off, as
on a desktop where no screen reader has run yet), and private HOME and XDG folders under a
temporary folder."""

import os
import subprocess
import time

from xserver import sanitizer_env, start_xvfb

TIMEOUT = 15.0


def start_session(tmp, accessibility=True):
    """Returns the session's environment and the processes started, in the order started.
    Raises RuntimeError when the accessibility bus does not come up."""
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": f"{tmp}/home",
           "XDG_RUNTIME_DIR": f"{tmp}/run", "XDG_CONFIG_HOME": f"{tmp}/config",
           "XDG_DATA_HOME": f"{tmp}/data", "XDG_CACHE_HOME": f"{tmp}/cache", "LANG": "C.UTF-8",
           **sanitizer_env()}
    for d in ("home", "run", "config", "data", "cache"):
        os.makedirs(f"{tmp}/{d}", mode=0o700)
    xvfb, env["DISPLAY"] = start_xvfb(cwd=tmp, env=env)
    procs = [xvfb]
    try:
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                               env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        procs.append(bus)
        env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        procs.append(subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                      env=env, stderr=subprocess.DEVNULL))
        deadline = time.monotonic() + TIMEOUT
        while subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                              "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                              "string:org.a11y.Status", "string:IsEnabled",
                              f"variant:boolean:{'true' if accessibility else 'false'}"],
                             env=env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL).returncode:
            if time.monotonic() > deadline:
                raise RuntimeError("the accessibility bus did not start")
            time.sleep(0.1)
    except BaseException:
        stop(procs)
        raise
    return env, procs


def stop(procs):
    """Ends the processes, the last started first."""
    for p in reversed(procs):
        if p.poll() is None:
            p.terminate()
        try:
            p.wait(timeout=5)
        except subprocess.TimeoutExpired:
            p.kill()
            p.wait()
