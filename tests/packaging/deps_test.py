#!/usr/bin/python3
"""scripts/deps.sh against a made-up machine: dpkg-query, id, stat, sudo and apt-get are small
fakes on a PATH of the test's own, so that what apt does when it cannot reach its mirror is tried
without touching the machine's packages. Should the script ever reach the real apt or dpkg all
the same, their settings point them at an empty root of the test's own.

usage: deps_test.py SOURCE_DIR [unittest arguments]
"""

import os
import re
import shutil
import stat
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # nothing left in the source tree
SOURCE = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else None

# Each fake writes one line of what it was asked to the log named in FAKE_LOG.
FAKES = {
    # Every package is installed but those in FAKE_STATUS ("name=status name=status"); with
    # FAKE_STATUS "*", none is.
    "dpkg-query": r'''
for last; do :; done
[ "$FAKE_STATUS" = "*" ] && exit 1
for entry in $FAKE_STATUS; do
    if [ "${entry%%=*}" = "$last" ]; then printf '%s' "${entry#*=}"; exit 0; fi
done
printf installed
''',
    "id": r'''
case "$1" in -u) echo "$FAKE_UID" ;; *) echo someone ;; esac
''',
    "stat": r'''
echo "$FAKE_UID"
''',
    # With FAKE_SUDO_STATUS other than 0, a user not in sudoers: refused after the password.
    "sudo": r'''
echo "sudo $*" >>"$FAKE_LOG"
if [ "${FAKE_SUDO_STATUS:-0}" -ne 0 ]; then
    echo "[sudo] password for someone: "
    echo "someone is not in the sudoers file." >&2
    exit "$FAKE_SUDO_STATUS"
fi
[ "$1" = -v ] && exit 0
exec "$@"
''',
    # Fails as apt does without its mirror: an error a package and its advice. `update` fails
    # with FAKE_APT_UPDATE_STATUS, `install` with FAKE_APT_STATUS.
    "apt-get": r'''
echo "apt-get $* DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-}" >>"$FAKE_LOG"
if [ "$1" = update ] && [ "${FAKE_APT_UPDATE_STATUS:-0}" -ne 0 ]; then
    echo "Err:1 http://deb.debian.org/debian bookworm InRelease"
    echo "  Temporary failure resolving 'deb.debian.org'"
    echo "W: Some index files failed to download. They have been ignored, or old ones used instead."
    exit "$FAKE_APT_UPDATE_STATUS"
fi
if [ "$1" = install ] && [ "${FAKE_APT_STATUS:-0}" -ne 0 ]; then
    for i in $(seq 1 300); do
        echo "Err:$i http://deb.debian.org/debian bookworm/main amd64 pkg$i"
        echo "  Temporary failure resolving 'deb.debian.org'"
    done
    echo "E: Unable to fetch some archives, maybe run apt-get update or try with --fix-missing?"
    exit "$FAKE_APT_STATUS"
fi
''',
}
# What the script needs of the machine besides the fakes.
TOOLS = ["dirname", "sed", "env", "seq", "cat", "grep"]


class Deps(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.bin = os.path.join(self.tmp.name, "bin")
        os.mkdir(self.bin)
        for tool in TOOLS:
            os.symlink(subprocess.run(["sh", "-c", f"command -v {tool}"], capture_output=True,
                                      text=True, check=True).stdout.strip(),
                       os.path.join(self.bin, tool))
        self.log = os.path.join(self.tmp.name, "log")
        open(self.log, "w").close()
        root = os.path.join(self.tmp.name, "root")
        self.admindir = os.path.join(root, "var", "lib", "dpkg")
        os.makedirs(self.admindir)
        self.apt_config = os.path.join(self.tmp.name, "apt.conf")
        with open(self.apt_config, "w") as f:
            f.write(f'Dir "{root}/";\n')

    def tearDown(self):
        self.tmp.cleanup()

    def fake(self, *names):
        for name in names:
            path = os.path.join(self.bin, name)
            with open(path, "w") as f:
                f.write("#!/bin/sh\n" + FAKES[name])
            os.chmod(path, stat.S_IRWXU)

    def deps(self, uid, status="", apt_status=0, sudo=True, mode="run", sudo_status=0,
             update_status=0):
        open(self.log, "w").close()
        self.fake("dpkg-query", "id", "stat", "apt-get", *(["sudo"] if sudo else []))
        if not sudo and os.path.exists(os.path.join(self.bin, "sudo")):
            os.remove(os.path.join(self.bin, "sudo"))
        env = {"PATH": self.bin, "FAKE_LOG": self.log, "FAKE_UID": str(uid),
               "FAKE_STATUS": status, "FAKE_APT_STATUS": str(apt_status),
               "FAKE_SUDO_STATUS": str(sudo_status),
               "FAKE_APT_UPDATE_STATUS": str(update_status),
               "APT_CONFIG": self.apt_config, "DPKG_ADMINDIR": self.admindir}
        # The script's whole world: no command that changes packages or becomes root resolves
        # anywhere but to the fakes in the test's own folder.
        for command in ("apt-get", "apt", "dpkg", "dpkg-query", "sudo", "su", "pkexec"):
            found = shutil.which(command, path=env["PATH"])
            self.assertTrue(found is None or os.path.dirname(found) == self.bin,
                            f"{command} would reach {found}")
            if found:
                self.assertFalse(os.path.islink(found), f"{command} is the machine's own")
        p = subprocess.run([os.path.join(SOURCE, "scripts/deps.sh"), mode], env=env,
                           stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        with open(self.log) as f:
            calls = f.read().splitlines()
        return p.returncode, p.stdout.splitlines(), calls

    def test_the_script_runs_every_command_from_the_path(self):
        # Else a command named by its place would bypass the fakes and act on this machine.
        with open(os.path.join(SOURCE, "scripts/deps.sh")) as f:
            body = f.read().split("\n", 1)[1]
        named = re.findall(r"(?<![\w.-])/(?:usr/)?(?:local/)?s?bin/[\w.+-]+", body)
        self.assertEqual(named, [])

    def test_without_the_mirror_the_last_line_says_what_and_why(self):
        for uid, through in [(0, ""), (1000, "sudo ")]:
            with self.subTest(uid=uid):
                rc, out, calls = self.deps(uid, "cmake=not-installed g++=config-files", 100)
                self.assertEqual(rc, 1)
                self.assertEqual(out[-1], "scripts/deps.sh: could not install cmake g++ "
                                 "(apt-get exited with 100); the machine must reach the Debian "
                                 "mirror in its apt sources (/etc/apt/sources.list and "
                                 "/etc/apt/sources.list.d/).")
                self.assertEqual(calls, [
                    *(["sudo -v"] if through else []),
                    *(["sudo env DEBIAN_FRONTEND=noninteractive apt-get update"] if through
                      else []),
                    "apt-get update DEBIAN_FRONTEND=noninteractive",
                    *(["sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y "
                       "--no-install-recommends cmake g++"] if through else []),
                    "apt-get install -y --no-install-recommends cmake g++ "
                    "DEBIAN_FRONTEND=noninteractive"])

    def test_through_sudo_it_installs_what_is_missing_without_questions(self):
        rc, out, calls = self.deps(1000, "cmake=not-installed")
        self.assertEqual((rc, out), (0, ["Installing the Debian packages Namewise needs: cmake"]))
        self.assertIn("apt-get install -y --no-install-recommends cmake "
                      "DEBIAN_FRONTEND=noninteractive", calls)

    def test_without_sudo_or_refused_by_it_prints_the_command_for_root_and_installs_nothing(self):
        su = ("    su -c 'apt-get update && apt-get install -y --no-install-recommends cmake'")
        # scripts/run.sh, scripts/web.sh and scripts/test.sh each ask by their mode.
        for mode in ("run", "web", "test"):
            for sudo, sudo_status, calls_made in [(False, 0, []), (True, 1, ["sudo -v"])]:
                with self.subTest(mode=mode, sudo=sudo, sudo_status=sudo_status):
                    rc, out, calls = self.deps(1000, "cmake=not-installed", sudo=sudo,
                                               mode=mode, sudo_status=sudo_status)
                    self.assertEqual(rc, 1)
                    self.assertEqual(calls, calls_made)
                    self.assertFalse(any(line.startswith("Installing") for line in out), out)
                    self.assertEqual([line for line in out if line.startswith("    su -c")],
                                     [su])
                    self.assertFalse(any("could not install" in line for line in out), out)

    def test_lists_that_cannot_be_fetched_leave_the_installation_to_tell(self):
        # apt keeps the lists it has; whether they serve, the installation says.
        for apt_status, rc_wanted in [(0, 0), (100, 1)]:
            with self.subTest(apt_status=apt_status):
                rc, out, calls = self.deps(1000, "cmake=not-installed", apt_status=apt_status,
                                           update_status=100)
                self.assertEqual(rc, rc_wanted, out)
                self.assertIn("apt-get install -y --no-install-recommends cmake "
                              "DEBIAN_FRONTEND=noninteractive", calls)
                if apt_status:
                    self.assertTrue(out[-1].startswith("scripts/deps.sh: could not install "
                                                       "cmake (apt-get exited with 100)"), out)

    def installed_by(self, mode):
        rc, _, calls = self.deps(0, "*", mode=mode)
        self.assertEqual(rc, 0)
        [install] = [c for c in calls if c.startswith("apt-get install ")]
        return set(install.split()[4:-1])

    def test_the_tests_mode_installs_what_the_program_the_page_and_the_browser_tests_need(self):
        run, web, test = (self.installed_by(m) for m in ("run", "web", "test"))
        self.assertLessEqual(run | web, test)
        # The page's tests run it in Chromium through its driver.
        self.assertLessEqual({"chromium", "chromium-driver", "python3-selenium"}, test - run - web)

    def test_a_package_with_its_files_on_the_disk_is_not_missing(self):
        states = " ".join(f"{p}={s}" for p, s in [
            ("cmake", "triggers-pending"), ("g++", "triggers-awaited"),
            ("make", "half-configured"), ("pkg-config", "unpacked")])
        self.assertEqual(self.deps(0, states), (0, [], []))


if __name__ == "__main__":
    if SOURCE is None:
        sys.exit(__doc__)
    unittest.main()
