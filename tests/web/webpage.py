"""The page in a real browser, for the tests: the built folder served from 127.0.0.1 on a free
port by the test itself, and a headless Chromium with a fresh profile driven through Selenium.
Everything it starts, it ends."""
import contextlib
import os
import shutil
import socket
import subprocess
import tempfile
import time
import unittest
import urllib.request

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

__all__ = ["Page", "PageCase", "served", "By", "Keys", "ActionChains"]


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


@contextlib.contextmanager
def served(folder):
    """Serves `folder` on 127.0.0.1; yields its address."""
    port = free_port()
    server = subprocess.Popen(
        ["/usr/bin/python3", "-m", "http.server", str(port), "--bind", "127.0.0.1",
         "--directory", folder], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        address = f"http://127.0.0.1:{port}/"
        deadline = time.monotonic() + 20
        while True:
            try:
                urllib.request.urlopen(address, timeout=2).read()
                break
            except OSError:
                if time.monotonic() > deadline or server.poll() is not None:
                    raise
                time.sleep(0.05)
        yield address
    finally:
        server.terminate()
        server.wait(timeout=10)


def chromium():
    return shutil.which("chromium") or os.environ.get("CHROMIUM", "/usr/bin/chromium")


class Page:
    """One headless Chromium on the served page."""

    def __init__(self, address, width=1024, height=768, extra=(), load_strategy="normal"):
        self.address = address
        # The profile, and a home, caches and settings of its own, so that Chromium writes
        # nothing into the tester's (its crash reports, dconf's cache); no session bus, so that
        # it asks nothing of the desktop's services.
        self.folder = tempfile.mkdtemp(prefix="namewise-chromium-")
        try:
            self._start(width, height, extra, load_strategy)
        except BaseException:
            shutil.rmtree(self.folder, ignore_errors=True)
            raise

    def _start(self, width, height, extra, load_strategy):
        self.profile = os.path.join(self.folder, "profile")
        home = os.path.join(self.folder, "home")
        os.mkdir(home, 0o700)
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=f"{home}/.config",
                   XDG_CACHE_HOME=f"{home}/.cache", XDG_DATA_HOME=f"{home}/.local/share",
                   XDG_RUNTIME_DIR=home, TMPDIR=home,
                   DBUS_SESSION_BUS_ADDRESS=f"unix:path={self.folder}/no-session-bus")
        o = webdriver.ChromeOptions()
        o.binary_location = chromium()
        for a in ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                  "--disable-background-networking", "--disable-component-update",
                  "--disable-sync", f"--user-data-dir={self.profile}",
                  f"--window-size={width},{height}", "--force-device-scale-factor=1",
                  "--hide-scrollbars", *extra]:
            o.add_argument(a)
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            o.add_argument("--no-sandbox")
        o.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        # "none": the driver goes on without waiting for a page to finish loading.
        o.page_load_strategy = load_strategy
        self.driver = webdriver.Chrome(service=Service(shutil.which("chromedriver") or
                                                       "/usr/bin/chromedriver", env=env),
                                       options=o)
        self.driver.set_script_timeout(30)

    def close(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.folder, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def open(self):
        self.driver.get(self.address)
        self.idle()

    def idle(self, timeout=20):
        """Waits until the program waits for input with nothing left queued and the window that
        arrived last holds its focus (or until the program has ended)."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.js("const d = document.documentElement.dataset;"
                       "return typeof Module !== 'undefined' && Module.nwPage &&"
                       " ((d.waiting === '1' && !d.arriving && Module.nwPage.queued() === 0) ||"
                       "  !document.getElementById('ended').hidden);"):
                return
            time.sleep(0.01)
        raise AssertionError("the page did not come to wait for input")

    def log(self):
        return list(self.js("return Module.nwPage.log"))

    def active(self):
        return self.js("return document.documentElement.dataset.active || null")

    def control(self, name, window=None):
        window = window or self.active()
        return self.driver.find_element(By.CSS_SELECTOR, f"#nw-{window} [data-name='{name}']")

    def keys(self, *keys, idle=True):
        chain = ActionChains(self.driver)
        for k in keys:
            if isinstance(k, tuple):  # (modifier, key)
                chain.key_down(k[0]).send_keys(k[1]).key_up(k[0])
            else:
                chain.send_keys(k)
        chain.perform()
        if idle:
            self.idle()

    def focused(self):
        return self.js("const e = document.activeElement; return e && e.dataset.name || null")

    def errors(self):
        return [e for e in self.driver.get_log("browser") if e["level"] == "SEVERE"]


class PageCase(unittest.TestCase):
    """Tests that share one browser on the page served from `folder`, opened afresh for each."""

    folder = None

    @classmethod
    def setUpClass(cls):
        # Class cleanups run also when this fails half-way, as tearDownClass would not.
        cls.server = served(cls.folder)
        cls.address = cls.server.__enter__()
        cls.addClassCleanup(cls.server.__exit__, None, None, None)
        cls.page = Page(cls.address)
        cls.addClassCleanup(cls.page.close)

    def setUp(self):
        self.page.open()
        self.assertEqual(self.page.active(), "frmCultSplash")
