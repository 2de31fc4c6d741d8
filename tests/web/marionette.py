"""The page in headless Firefox ESR for the tests, driven through Firefox's own remote protocol
(Marionette), which needs no driver program: a fresh profile and HOME of the test's own, the
port Firefox picks written into the profile, and the few WebDriver commands the tests use, sent
as Marionette's length-prefixed JSON. Everything it starts, it ends."""
import base64
import json
import os
import shutil
import socket
import subprocess
import tempfile
import time

ELEMENT = "element-6066-11e4-a52e-4f735466cecf"
# WebDriver's codes of the keys the tests press.
KEYS = {"Tab": "\ue004", "Enter": "\ue007", "Shift": "\ue008", "Alt": "\ue00a", "Space": " ",
        "Left": "\ue012", "Up": "\ue013", "Right": "\ue014", "Down": "\ue015"}

# Nothing that reaches out to the network, no first-run pages, one device pixel a CSS pixel.
PREFS = {
    "marionette.port": 0,
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.startup.page": 0,
    "browser.aboutwelcome.enabled": False,
    "startup.homepage_welcome_url": "about:blank",
    "app.update.disabledForTesting": True,
    "app.normandy.enabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "browser.safebrowsing.downloads.enabled": False,
    "extensions.update.enabled": False,
    "extensions.getAddons.cache.enabled": False,
    "browser.search.update": False,
    "services.settings.server": "http://127.0.0.1:9/",
    "remote.prefs.recommended": True,
    "layout.css.devPixelsPerPx": "1.0",
}


def firefox():
    return shutil.which("firefox-esr") or shutil.which("firefox") or \
        os.environ.get("FIREFOX", "/usr/bin/firefox-esr")


class Failure(Exception):
    pass


class Firefox:
    """One headless Firefox and a WebDriver session in it."""

    def __init__(self, width=1024, height=768):
        self.home = tempfile.mkdtemp(prefix="namewise-firefox-")
        self.profile = os.path.join(self.home, "profile")
        os.makedirs(self.profile)
        with open(os.path.join(self.profile, "user.js"), "w") as f:
            for k, v in PREFS.items():
                f.write(f"user_pref({json.dumps(k)}, {json.dumps(v)});\n")
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.home,
               "XDG_CONFIG_HOME": f"{self.home}/config", "XDG_CACHE_HOME": f"{self.home}/cache",
               "XDG_RUNTIME_DIR": f"{self.home}/run", "LANG": "C.UTF-8", "MOZ_HEADLESS": "1"}
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
        self.process = subprocess.Popen(
            [firefox(), "--headless", "--marionette", "--no-remote", "--profile", self.profile,
             f"--width={width}", f"--height={height}", "about:blank"],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        self.sock = None
        self.next_id = 0
        try:
            self._connect()
            self.command("WebDriver:NewSession", {"capabilities": {"alwaysMatch": {
                "acceptInsecureCerts": True, "timeouts": {"script": 30000}}}})
        except BaseException:
            self.close()
            raise

    def _connect(self):
        port_file = os.path.join(self.profile, "MarionetteActivePort")
        deadline = time.monotonic() + 60
        while True:
            if self.process.poll() is not None:
                raise Failure(f"Firefox ended with status {self.process.returncode}")
            try:
                with open(port_file) as f:
                    port = int(f.read().strip())
                self.sock = socket.create_connection(("127.0.0.1", port), timeout=60)
                break
            except (OSError, ValueError):
                if time.monotonic() > deadline:
                    raise Failure("Firefox's remote port never opened")
                time.sleep(0.1)
        self.buffer = b""
        self._receive()  # the greeting: the application and the protocol's level

    def _receive(self):
        while b":" not in self.buffer:
            self._read()
        length, _, rest = self.buffer.partition(b":")
        self.buffer = rest
        while len(self.buffer) < int(length):
            self._read()
        body, self.buffer = self.buffer[:int(length)], self.buffer[int(length):]
        return json.loads(body)

    def _read(self):
        chunk = self.sock.recv(65536)
        if not chunk:
            raise Failure("Firefox closed its remote port")
        self.buffer += chunk

    def command(self, name, params=None):
        self.next_id += 1
        body = json.dumps([0, self.next_id, name, params or {}]).encode()
        self.sock.sendall(str(len(body)).encode() + b":" + body)
        while True:
            reply = self._receive()
            if reply[0] == 1 and reply[1] == self.next_id:
                break
        if reply[2]:
            raise Failure(f"{name}: {reply[2].get('error')}: {reply[2].get('message')}")
        result = reply[3]
        return result.get("value") if isinstance(result, dict) and "value" in result else result

    def close(self):
        try:
            if self.sock:
                try:
                    self.command("Marionette:Quit", {"flags": ["eForceQuit"]})
                except (Failure, OSError):
                    pass
                self.sock.close()
        finally:
            try:
                os.killpg(self.process.pid, 15)
            except ProcessLookupError:
                pass
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, 9)
                self.process.wait()
            shutil.rmtree(self.home, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # The commands the tests use.
    def get(self, url):
        self.command("WebDriver:Navigate", {"url": url})

    def js(self, script, *args):
        return self.command("WebDriver:ExecuteScript", {"script": script, "args": list(args)})

    def find(self, css):
        return self.command("WebDriver:FindElement", {"using": "css selector", "value": css})

    def click(self, element):
        self.command("WebDriver:ElementClick", {"id": element[ELEMENT]})

    def keys(self, *presses):
        """Each press a key name of KEYS or a character, or a tuple: modifiers, then the key."""
        actions = []
        for p in presses:
            held = list(p[:-1]) if isinstance(p, tuple) else []
            key = p[-1] if isinstance(p, tuple) else p
            value = KEYS.get(key, key)
            actions += [{"type": "keyDown", "value": KEYS[m]} for m in held]
            actions += [{"type": "keyDown", "value": value}, {"type": "keyUp", "value": value}]
            actions += [{"type": "keyUp", "value": KEYS[m]} for m in reversed(held)]
        self.command("WebDriver:PerformActions",
                     {"actions": [{"type": "key", "id": "keyboard", "actions": actions}]})
        self.command("WebDriver:ReleaseActions")

    def screenshot(self, element):
        data = self.command("WebDriver:TakeScreenshot",
                            {"id": element[ELEMENT], "full": False, "hash": False,
                             "scroll": True})
        return base64.b64decode(data)
