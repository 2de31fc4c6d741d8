#!/usr/bin/python3
"""Checks what `cmake --install` puts on a system and the Debian package CPack builds from it.

usage: check_package.py CHECK BUILD_DIR APP_ID VERSION [PROGRAM]

CHECK is one of
  tree         install into a temporary DESTDIR: exactly the expected files, the desktop entry
               and the metainfo pass their validators and agree with each other and the icons,
               the program carries no RPATH
  deb-contents build the .deb: its fields, and its contents are the installed files
  deb-depends  the .deb depends on the package of every shared library the program needs
  deb-run      install the .deb, start the program as its menu entry does under Xvfb, see the
               opening window, leave it by Exit, remove the package again
PROGRAM is the program as built; without it no program is installed.
Everything is done in temporary folders that are removed at the end.
"""

import configparser
import contextlib
import os
import re
import shlex
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True  # nothing left in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from xserver import start_xvfb  # noqa: E402

SKIP = 77
TIMEOUT = 15.0
OPENING_TITLE = "Namewise Version 5"


class Failure(Exception):
    pass


def run(*cmd, env=None, check=True):
    p = subprocess.run(list(cmd), capture_output=True, text=True, env=env)
    if check and p.returncode != 0:
        raise Failure(f"{' '.join(cmd)} exited with {p.returncode}:\n{p.stdout}{p.stderr}")
    return p


def expected_files(app_id, with_program):
    files = {
        f"usr/share/applications/{app_id}.desktop",
        f"usr/share/metainfo/{app_id}.metainfo.xml",
        f"usr/share/icons/hicolor/scalable/apps/{app_id}.svg",
        f"usr/share/icons/hicolor/48x48/apps/{app_id}.png",
        f"usr/share/icons/hicolor/128x128/apps/{app_id}.png",
        "usr/share/doc/namewise/roads.md",
        "usr/share/doc/namewise/roads.svg",
        "usr/share/doc/namewise/roads.pdf",
    }
    if with_program:
        files.add("usr/bin/namewise")
    return files


def tree_entries(root):
    """Every file and folder under root, relative to it; folders end in '/'."""
    out = set()
    for here, dirs, files in os.walk(root):
        rel = os.path.relpath(here, root)
        for d in dirs:
            out.add(os.path.normpath(os.path.join(rel, d)) + "/")
        for f in files:
            out.add(os.path.normpath(os.path.join(rel, f)))
    return out


@contextlib.contextmanager
def manifest_kept(build):
    """Installing, and so packaging, rewrites the build's install manifest; put back what was
    there, so that a manifest of the user's own install still names what that install made."""
    manifest = os.path.join(build, "install_manifest.txt")
    try:
        with open(manifest, "rb") as f:
            before = f.read()
    except FileNotFoundError:
        before = None
    try:
        yield
    finally:
        if before is None:
            if os.path.exists(manifest):
                os.remove(manifest)
        else:
            with open(manifest, "wb") as f:
                f.write(before)


def install(build, destdir):
    env = dict(os.environ, DESTDIR=destdir)
    with manifest_kept(build):
        run("cmake", "--install", build, "--prefix", "/usr", env=env)
    return os.path.join(destdir, "usr")


def build_deb(build, outdir):
    with manifest_kept(build):
        run("cpack", "--config", os.path.join(build, "CPackConfig.cmake"), "-B", outdir)
    debs = [f for f in os.listdir(outdir) if f.endswith(".deb")]
    if len(debs) != 1:
        raise Failure(f"cpack made {debs}, not one .deb")
    return os.path.join(outdir, debs[0])


def deb_field(deb, name):
    return run("dpkg-deb", "-f", deb, name).stdout.strip()


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise Failure(f"{path} is not a PNG")
    return struct.unpack(">II", head[16:24])


def dynamic_section(program):
    return run("readelf", "-d", program).stdout


def links_qt(program):
    return "[libQt6Widgets.so.6]" in dynamic_section(program)


def desktop_entry(path):
    parser = configparser.ConfigParser(interpolation=None, delimiters=("=",))
    parser.optionxform = str
    parser.read(path, encoding="utf-8")
    return parser["Desktop Entry"]


def check_tree(build, app_id, version, program):
    with tempfile.TemporaryDirectory() as tmp:
        usr = install(build, tmp)
        files = {e for e in tree_entries(tmp) if not e.endswith("/")}
        want = expected_files(app_id, program is not None)
        if files != want:
            raise Failure(f"installed {sorted(files - want)} too many, "
                          f"{sorted(want - files)} missing")

        desktop = os.path.join(usr, "share/applications", app_id + ".desktop")
        metainfo = os.path.join(usr, "share/metainfo", app_id + ".metainfo.xml")
        p = run("desktop-file-validate", desktop)
        print(f"desktop-file-validate: {p.stdout.strip() or 'no remarks'}")
        p = run("appstreamcli", "validate", "--no-net", metainfo)
        print(f"appstreamcli validate: {p.stdout.strip()}")

        entry = desktop_entry(desktop)
        if shlex.split(entry["Exec"]) != ["namewise"]:
            raise Failure(f"Exec={entry['Exec']}: the program takes no arguments")
        if entry.get("StartupWMClass") != app_id:
            raise Failure(f"StartupWMClass={entry.get('StartupWMClass')}, not {app_id}")
        icon = entry["Icon"]
        if icon != app_id:
            raise Failure(f"Icon={icon}, not {app_id}")
        icons = os.path.join(usr, "share/icons/hicolor")
        ET.parse(os.path.join(icons, "scalable/apps", icon + ".svg"))
        for size in (48, 128):
            got = png_size(os.path.join(icons, f"{size}x{size}/apps", icon + ".png"))
            if got != (size, size):
                raise Failure(f"the {size}x{size} icon is {got[0]}x{got[1]}")

        component = ET.parse(metainfo).getroot()
        if component.findtext("id") != app_id:
            raise Failure(f"metainfo id {component.findtext('id')}, not {app_id}")
        launchable = component.find("launchable[@type='desktop-id']")
        if launchable is None or launchable.text != app_id + ".desktop":
            raise Failure("the metainfo does not launch the installed desktop entry")
        releases = [r.get("version") for r in component.iter("release")]
        if not releases or releases[0] != version:
            raise Failure(f"the newest release in the metainfo is {releases[:1]}, not {version}")

        if program is not None:
            dyn = dynamic_section(os.path.join(usr, "bin/namewise"))
            if "RPATH" in dyn or "RUNPATH" in dyn:
                raise Failure("the installed program carries a library search path:\n" + dyn)


def check_deb_contents(build, app_id, version, program):
    with tempfile.TemporaryDirectory() as tmp:
        install(build, os.path.join(tmp, "root"))
        installed = tree_entries(os.path.join(tmp, "root"))
        deb = build_deb(build, os.path.join(tmp, "deb"))
        packaged = set()
        for line in run("dpkg-deb", "-c", deb).stdout.splitlines():
            # mode owner size date time path, paths as ./usr/bin/namewise and ./usr/bin/
            path = line.split(None, 5)[5].split(" -> ")[0]
            entry = os.path.normpath(path) + ("/" if path.endswith("/") else "")
            if entry != "./":
                packaged.add(entry)
        if packaged != installed:
            raise Failure(f"the package holds {sorted(packaged - installed)} that is not "
                          f"installed and lacks {sorted(installed - packaged)}")
        print(f"{os.path.basename(deb)}: {len(packaged)} entries, as installed")

        fields = {"Package": "namewise", "Version": version, "Section": "science"}
        for name, want in fields.items():
            got = deb_field(deb, name)
            if got != want:
                raise Failure(f"{name}: {got!r}, not {want!r}")
        if not re.fullmatch(r"[^<>]+ <[^<>@\s]+@[^<>@\s]+>", deb_field(deb, "Maintainer")):
            raise Failure(f"Maintainer: {deb_field(deb, 'Maintainer')!r} is not 'Name <address>'")
        arch = run("dpkg", "--print-architecture").stdout.strip()
        if deb_field(deb, "Architecture") != arch:
            raise Failure(f"Architecture: {deb_field(deb, 'Architecture')!r}, not {arch!r}")
        description = deb_field(deb, "Description").splitlines()
        if len(description) < 2 or "cultivated-plant name" not in description[0]:
            raise Failure(f"Description: {description}")


def depends_names(depends):
    """The package names of a Depends field, each alternative as a set."""
    out = []
    for clause in filter(None, (c.strip() for c in depends.split(","))):
        out.append({alt.split()[0].split(":")[0] for alt in clause.split("|")})
    return out


def owning_package(lib):
    """The installed package that holds a library, trying both sides of the merged /usr."""
    candidates = [lib]
    if lib.startswith("/usr/lib/"):
        candidates.append(lib[len("/usr"):])
    elif lib.startswith("/lib/"):
        candidates.append("/usr" + lib)
    for path in candidates:
        p = run("dpkg", "-S", path, check=False)
        if p.returncode == 0:
            return p.stdout.split(":")[0].strip()
    raise Failure(f"no installed package holds {lib}")


def check_deb_depends(build, app_id, version, program):
    if program is None:
        print("no program is built, so the package depends on nothing")
        return SKIP
    needed = re.findall(r"\(NEEDED\)\s+Shared library: \[(.+)\]", dynamic_section(program))
    resolved = dict(re.findall(r"^\s*(\S+) => (/\S+)", run("ldd", program).stdout, re.M))
    with tempfile.TemporaryDirectory() as tmp:
        deb = build_deb(build, tmp)
        depends = deb_field(deb, "Depends")
    print(f"Depends: {depends}")
    names = depends_names(depends)
    for soname in needed:
        if soname not in resolved:
            raise Failure(f"ldd does not resolve {soname}")
        package = owning_package(resolved[soname])
        if not any(package in alts for alts in names):
            raise Failure(f"{soname} comes from {package}, which the package does not depend on")
    if links_qt(program) and not any("libqt6widgets6" in alts for alts in names):
        raise Failure("the program links Qt Widgets but the package does not depend on "
                      "libqt6widgets6")


def unmet_dependencies(deb):
    """The clauses of the package's Depends that the system does not satisfy."""
    unmet = []
    for clause in filter(None, (c.strip() for c in deb_field(deb, "Depends").split(","))):
        ok = False
        for alt in clause.split("|"):
            m = re.fullmatch(r"\s*([^\s(]+)\s*(?:\(\s*(\S+)\s+([^)\s]+)\s*\))?\s*", alt)
            name, op, want = m.group(1).split(":")[0], m.group(2), m.group(3)
            p = run("dpkg-query", "-W", "-f", "${Status}\t${Version}", name, check=False)
            if p.returncode != 0 or "install ok installed" not in p.stdout:
                continue
            have = p.stdout.split("\t")[1]
            if op is None or run("dpkg", "--compare-versions", have, op, want,
                                 check=False).returncode == 0:
                ok = True
                break
        if not ok:
            unmet.append(clause)
    return unmet


def wait_for_window(title, env, app):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        if app.poll() is not None:
            raise Failure(f"the program ended with {app.returncode} before showing '{title}'")
        p = run("xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(title)}$",
                env=env, check=False)
        if p.returncode == 0 and p.stdout.split():
            return p.stdout.split()[0]
        time.sleep(0.1)
    raise Failure(f"no window '{title}' within {TIMEOUT}s")


def package_installed(name):
    p = run("dpkg-query", "-W", "-f", "${Status}", name, check=False)
    return p.returncode == 0 and "install ok installed" in p.stdout


def check_deb_run(build, app_id, version, program):
    if program is None or not links_qt(program):
        print("the program does not run on a display yet: nothing to start")
        return SKIP
    with tempfile.TemporaryDirectory() as tmp:
        deb = build_deb(build, os.path.join(tmp, "deb"))
        unmet = unmet_dependencies(deb)
        if unmet:
            raise Failure(f"the system lacks what the package depends on: {unmet}")
        # As root, with no Namewise package on the system yet, the package is really installed
        # (and removed at the end); otherwise it is unpacked into a folder of its own.
        real = os.geteuid() == 0 and not package_installed("namewise")
        if real:
            root = "/"
            run("dpkg", "-i", deb)
            print(f"installed {os.path.basename(deb)} with dpkg")
        else:
            root = os.path.join(tmp, "root")
            run("dpkg-deb", "-x", deb, root)
            print(f"unpacked {os.path.basename(deb)} into a private folder")
        try:
            usr = os.path.join(root, "usr")
            entry = desktop_entry(os.path.join(usr, "share/applications", app_id + ".desktop"))
            argv = shlex.split(entry["Exec"])
            bindir = os.path.join(usr, "bin")
            found = shutil.which(argv[0], path=bindir)
            if found is None:
                raise Failure(f"Exec={entry['Exec']} names no installed program")
            home = os.path.join(tmp, "home")
            os.mkdir(home, 0o700)
            xvfb, display = start_xvfb(cwd=tmp)
            env = {"PATH": bindir + ":/usr/bin:/bin", "DISPLAY": display, "HOME": home,
                   "XDG_RUNTIME_DIR": home, "XDG_CONFIG_HOME": home, "XDG_CACHE_HOME": home,
                   "XDG_DATA_HOME": home, "LANG": "C.UTF-8"}
            app = None
            try:
                app = subprocess.Popen([found] + argv[1:], env=env, stdout=subprocess.DEVNULL,
                                       cwd=home)
                window = wait_for_window(OPENING_TITLE, env, app)
                print(f"ok the installed {found} shows '{OPENING_TITLE}'")
                wm_class = run("xprop", "-id", window, "WM_CLASS", env=env).stdout.strip()
                run("xdotool", "key", "--clearmodifiers", "alt+x", env=env)
                rc = app.wait(timeout=TIMEOUT)
                if rc != 0:
                    raise Failure(f"Exit ended the program with {rc}")
                print("ok Exit ends it")
                classes = re.findall(r'"([^"]*)"', wm_class)
                if len(classes) != 2 or classes[1] != app_id:
                    raise Failure(f"{wm_class}: the window class is not {app_id}, so the "
                                  "desktop cannot match the window to its menu entry")
            finally:
                if app and app.poll() is None:
                    app.kill()
                    app.wait()
                xvfb.terminate()
                xvfb.wait()
        finally:
            if real:
                run("dpkg", "--purge", "namewise")
                print("removed the package again")


CHECKS = {"tree": check_tree, "deb-contents": check_deb_contents,
          "deb-depends": check_deb_depends, "deb-run": check_deb_run}


def main():
    if len(sys.argv) not in (5, 6) or sys.argv[1] not in CHECKS:
        print(__doc__, file=sys.stderr)
        return 2
    check, build, app_id, version = sys.argv[1:5]
    program = sys.argv[5] if len(sys.argv) == 6 else None
    try:
        return CHECKS[check](build, app_id, version, program) or 0
    except Failure as e:
        print(f"FAIL: {e}")
        return 1


if __name__ == "__main__":
    sys.exit(main())
