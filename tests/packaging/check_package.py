#!/usr/bin/python3
"""Checks what `cmake --install` puts on a system and the Debian package CPack builds from it.

usage: check_package.py CHECK BUILD_DIR APP_ID VERSION [PROGRAM]

CHECK is one of
  tree         install into a temporary DESTDIR: exactly the expected files, the desktop entry
               and the metainfo pass their validators without a remark and agree with each
               other and the icons, the program carries no RPATH
  deb-contents build the .deb: its fields, and its contents are the installed files
  deb-lintian  lintian has nothing to say about the .deb, not even at its pedantic level, and
               the packaged program is hardened
  deb-depends  the .deb depends on the package of every shared library the program needs
  run-files    every file under /usr that the built program loads, started on Xvfb, belongs to
               a package that the .deb's Depends bring
  deb-run      unpack the .deb into a temporary root, start the program there as its menu
               entry does under Xvfb, see the opening window, leave it by Exit
PROGRAM is the program as built; without it no program is installed.
Everything is done in temporary folders that are removed at the end; the system's package
database is only read.
"""

import configparser
import contextlib
import json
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
from a11ysession import start_session, stop  # noqa: E402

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
        "usr/share/doc/namewise/roads-a4.pdf",
        "usr/share/doc-base/namewise-roads",
        "usr/share/man/man1/namewise.1.gz",
        "usr/share/doc/namewise/copyright",
        "usr/share/doc/namewise/changelog.gz",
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
        if p.stdout.strip() or p.stderr.strip():
            raise Failure(f"desktop-file-validate remarks:\n{p.stdout}{p.stderr}")
        print("desktop-file-validate: no remarks")
        p = run("appstreamcli", "validate", "--pedantic", "--no-net", "--no-color", metainfo)
        remarks = [line for line in p.stdout.splitlines() if re.match(r"\s*[EWIP]: ", line)]
        if remarks or "Validation was successful." not in p.stdout:
            raise Failure(f"appstreamcli validate --pedantic:\n{p.stdout}{p.stderr}")
        print("appstreamcli validate --pedantic: no remarks")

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


def packaged_program(deb, root):
    run("dpkg-deb", "-x", deb, root)
    return os.path.join(root, "usr/bin/namewise")


def cached(build, name):
    """The value of `name` in the build's CMake cache, or ""."""
    with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as f:
        found = re.search(rf"^{name}:\w+=(.*)$", f.read(), re.M)
    return found.group(1) if found else ""


def fortifying_build(build):
    """Whether the build's compiler checks libc calls: only where it optimises, and not clang,
    which fortifies none of the calls the program makes (the printf family needs GCC's
    __va_arg_pack), so that lintian finds no checked call to tell it by."""
    compiler = os.path.basename(os.path.realpath(cached(build, "CMAKE_CXX_COMPILER")))
    return cached(build, "CMAKE_BUILD_TYPE") not in ("", "Debug") and "clang" not in compiler


def check_deb_lintian(build, app_id, version, program):
    with tempfile.TemporaryDirectory() as tmp:
        deb = build_deb(build, os.path.join(tmp, "deb"))
        # Every tag at every level, the pedantic ones and the merely informative ones included.
        # Its own temporary files go into the check's folder, which is removed.
        p = run("lintian", "--no-cfg", "--display-info", "--pedantic", "--display-experimental",
                "--tag-display-limit", "0", deb, check=False, env=dict(os.environ, TMPDIR=tmp))
        tags = [line for line in p.stdout.splitlines() if re.match(r"[EWIPXO]: ", line)]
        if not fortifying_build(build):
            # Checked libc calls need the optimiser, and GCC; a debug build is tested, never
            # shipped, and Debian builds its packages with GCC.
            tags = [t for t in tags if "hardening-no-fortify-functions" not in t]
        if tags or p.returncode not in (0, 1):
            raise Failure(f"lintian (exit {p.returncode}):\n{p.stdout}{p.stderr}")
        print(f"lintian: nothing to say about {os.path.basename(deb)}")
        if program is None:
            return None
        packaged = packaged_program(deb, os.path.join(tmp, "root"))
        header = run("readelf", "-hW", packaged).stdout
        dynamic = dynamic_section(packaged)
        segments = run("readelf", "-lW", packaged).stdout
        sections = run("readelf", "-SW", packaged).stdout
        symbols = run("nm", "-D", "--undefined-only", packaged).stdout
        hardening = {
            "a position-independent executable": re.search(r"Type:\s+DYN", header)
            and re.search(r"FLAGS_1\).*\bPIE\b", dynamic),
            "relocations read-only after start": "GNU_RELRO" in segments,
            "every symbol bound at start": re.search(r"\(FLAGS\).*\bBIND_NOW\b", dynamic),
            "a stack protector": "__stack_chk_fail" in symbols,
            "no symbol table": ".symtab" not in sections,
            "no compiler notes": not re.search(r"\s\.comment\s", sections),
        }
        missing = [what for what, ok in hardening.items() if not ok]
        if missing:
            raise Failure(f"the packaged program lacks {', '.join(missing)}")
        print(f"the packaged program has {', '.join(hardening)}")
    # Checked libc calls leave no mark where the program makes none, so look at how every file
    # was compiled; they need the optimiser, which a debug build leaves off.
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        commands = [entry["command"] for entry in json.load(f)]
    optimised = [c for c in commands if re.search(r"\s-O[1-3s]\b", c)]
    unchecked = [c for c in optimised if "-D_FORTIFY_SOURCE=2" not in c]
    if unchecked:
        raise Failure(f"{len(unchecked)} files compiled without checked libc calls, as\n"
                      + unchecked[0])
    print(f"{len(optimised)} of {len(commands)} files compiled optimised, all with checked "
          "libc calls")
    return None


def depends_names(depends):
    """The package names of a Depends field, each clause as the list of its alternatives."""
    out = []
    for clause in filter(None, (c.strip() for c in depends.split(","))):
        out.append([alt.split()[0].split(":")[0] for alt in clause.split("|")])
    return out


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
    unresolved = [soname for soname in needed if soname not in resolved]
    if unresolved:
        raise Failure(f"ldd does not resolve {unresolved}")
    held = owners(resolved[soname] for soname in needed)
    for soname in needed:
        packages = held.get(resolved[soname])
        if not packages:
            raise Failure(f"no installed package holds {resolved[soname]}")
        if not any(package in alts for package in packages for alts in names):
            raise Failure(f"{soname} comes from {', '.join(sorted(packages))}, which the "
                          "package does not depend on")
    if links_qt(program) and not any("libqt6widgets6" in alts for alts in names):
        raise Failure("the program links Qt Widgets but the package does not depend on "
                      "libqt6widgets6")


# The states of a package whose files are all on the disk. Another dpkg run on the machine passes
# packages through the first four while the tests run (a trigger of libc-bin is processed last of
# all), and the files are there all the while.
ON_DISK = {"unpacked", "half-configured", "triggers-awaited", "triggers-pending", "installed"}


def unmet_dependencies(deb):
    """The clauses of the package's Depends that the system does not satisfy."""
    unmet = []
    for clause in filter(None, (c.strip() for c in deb_field(deb, "Depends").split(","))):
        ok = False
        for alt in clause.split("|"):
            m = re.fullmatch(r"\s*([^\s(]+)\s*(?:\(\s*(\S+)\s+([^)\s]+)\s*\))?\s*", alt)
            name, op, want = m.group(1).split(":")[0], m.group(2), m.group(3)
            p = run("dpkg-query", "-W", "-f", "${db:Status-Status}\t${Version}", name,
                    check=False)
            status, _, have = p.stdout.partition("\t")
            if p.returncode != 0 or status not in ON_DISK:
                continue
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


def start_and_exit(argv, tmp, path="/usr/bin:/bin", runs=1, traced=False):
    """Starts argv `runs` times in a row in a private session of a person's desktop with
    accessibility on (Xvfb, a session bus and the accessibility bus, a home, caches and a
    runtime folder of its own, shared with nothing of the machine's), each time until the
    opening window shows, and leaves it by Exit; returns the WM_CLASS of the opening window.
    The session's buses are not the program's children, so a traced start follows the program
    alone, and they end with the session. The caches are `tmp`'s, the same for every call, so
    that a first start fills the font cache for the next."""
    env, session = start_session(tempfile.mkdtemp(dir=tmp))
    env["PATH"] = path
    env["XDG_CACHE_HOME"] = os.path.join(tmp, "cache")
    os.makedirs(env["XDG_CACHE_HOME"], 0o700, exist_ok=True)
    if traced:
        # The leak check of a sanitizer build cannot run under ptrace, and a sanitizer build runs
        # it unless told not to; the untraced starts still make it. Other builds ignore this.
        env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"),
                                                     "detect_leaks=0"]))
    try:
        for _ in range(runs):
            app = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, cwd=env["HOME"])
            try:
                window = wait_for_window(OPENING_TITLE, env, app)
                wm_class = run("xprop", "-id", window, "WM_CLASS", env=env).stdout.strip()
                run("xdotool", "key", "--clearmodifiers", "alt+x", env=env)
                rc = app.wait(timeout=TIMEOUT)
                if rc != 0:
                    raise Failure(f"Exit ended the program with {rc}")
            finally:
                if app.poll() is None:
                    app.kill()
                    app.wait()
        return wm_class
    finally:
        stop(session)


# Files that the platform reads when they are there but the program does not need: without them
# it looks and works the same.
OPTIONAL_FILES = [
    # The X cursor theme, chosen by the desktop (through the x-cursor-theme alternative); the
    # X server's own cursors serve without one.
    (re.compile(r"/usr/share/icons/[^/]+/(cursors/[^/]+|cursor\.theme|index\.theme)"),
     "the desktop's cursor theme"),
    # Fontconfig reads every configuration that the machine's font packages enabled.
    (re.compile(r"/usr/share/fontconfig/conf\.avail/[^/]+\.conf"),
     "the machine's font configuration"),
    # The C library reads the locale aliases of the locales package when it is installed.
    (re.compile(r"/usr/share/locale/locale\.alias"), "the locale aliases"),
]


def is_library(path):
    return re.search(r"\.so(\.[0-9.]+)?$", path) is not None


SYSCALL = re.compile(r"^(\d+)\s+(.*)$")
OPENAT = re.compile(r'openat\([^"]*"((?:[^"\\]|\\.)*)", [^)]*\) = (\d+)')
MMAP = re.compile(r"mmap\([^,]+, \d+, ([A-Z_|]+), [^,]+, (\d+), \w+\) = ")
CLOSE = re.compile(r"close\((\d+)\) = 0")


def loaded_files(trace):
    """The files a strace log of openat, mmap and close shows the process using: a shared
    object when it is mapped executable (Qt also opens plugins only to read what they are),
    any other file when it is opened."""
    pending = {}
    fds = {}
    used = set()
    with open(trace, encoding="utf-8", errors="replace") as f:
        for raw in f:
            m = SYSCALL.match(raw.rstrip("\n"))
            if not m:
                continue
            pid, call = m.groups()
            # Calls that other threads interrupted come in two pieces.
            if call.endswith("<unfinished ...>"):
                pending[pid] = call[: -len("<unfinished ...>")]
                continue
            resumed = re.match(r"<\.\.\. \w+ resumed>(.*)$", call)
            if resumed:
                call = pending.pop(pid, "") + resumed.group(1)
            if o := OPENAT.search(call):
                path, fd = o.groups()
                fds[fd] = path
                if not is_library(path):
                    used.add(path)
            elif (mm := MMAP.search(call)) and "PROT_EXEC" in mm.group(1):
                if mm.group(2) in fds:
                    used.add(fds[mm.group(2)])
            elif c := CLOSE.search(call):
                fds.pop(c.group(1), None)
    return used


INSTALLED_FORMAT = ("${Package}\t${db:Status-Status}\t${Essential}\t${Provides}\t"
                    "${Depends}, ${Pre-Depends}\n")


def installed_packages(listing=None):
    """name -> (essential, provides, the clauses of its Depends and Pre-Depends) of every
    package whose files are on the disk, from `dpkg-query -W -f INSTALLED_FORMAT` (the
    listing given, else the system's)."""
    if listing is None:
        listing = run("dpkg-query", "-W", "-f", INSTALLED_FORMAT).stdout
    out = {}
    for line in listing.splitlines():
        name, status, essential, provides, depends = line.split("\t")
        if status not in ON_DISK:
            continue
        out[name] = (essential == "yes", {alt.split()[0] for alt in provides.split(",") if alt},
                     depends_names(depends))
    return out


def depends_closure(depends, packages):
    """The installed packages that the clauses of a Depends and the essential packages are sure
    to bring,
    following Depends and Pre-Depends. Of a choice between packages only one is sure: one that
    the closure holds already, else the first, as apt would pick on a bare system."""
    providers = {}
    for name, (_, provides, _) in packages.items():
        for virtual in provides:
            providers.setdefault(virtual, set()).add(name)
    closure = set()
    choices = []

    def add(name):
        todo = [name]
        while todo:
            name = todo.pop()
            if name in closure:
                continue
            closure.add(name)
            todo.extend(providers.get(name, set()) if name not in packages else ())
            for alternatives in packages.get(name, (False, set(), []))[2]:
                if len(alternatives) == 1:
                    todo.extend(alternatives)
                else:
                    choices.append(alternatives)

    for name, (essential, _, _) in packages.items():
        if essential:
            add(name)
    for alternatives in depends:
        if len(alternatives) == 1:
            add(alternatives[0])
        else:
            choices.append(alternatives)
    while choices:
        alternatives = choices.pop(0)
        if not any(alt in closure for alt in alternatives):
            add(alternatives[0])
    return closure


def merged_usr_twin(path):
    """The same file seen from the other side of the merged /usr: /usr/lib/x and /lib/x."""
    m = re.match(r"^(/usr)?(/(?:lib|lib32|lib64|libx32|bin|sbin)/.*)$", path)
    if not m:
        return None
    return m.group(2) if m.group(1) else "/usr" + m.group(2)


def owners(paths):
    """path -> the installed packages that hold it, under either of its merged-/usr names."""
    paths = list(paths)
    candidates = {}
    for path in paths:
        candidates[path] = path
        twin = merged_usr_twin(path)
        if twin:
            candidates.setdefault(twin, path)
    p = run("dpkg-query", "-S", *sorted(candidates), check=False)
    out = {}
    for line in p.stdout.splitlines():
        if line.startswith("diversion "):
            continue
        holders, _, name = line.rpartition(": ")
        if name in candidates:
            out.setdefault(candidates[name], set()).update(
                pkg.strip().split(":")[0] for pkg in holders.split(","))
    return out


def check_run_files(build, app_id, version, program):
    if program is None or not links_qt(program):
        print("the program does not run on a display yet: nothing to start")
        return SKIP
    with tempfile.TemporaryDirectory() as tmp:
        deb = build_deb(build, os.path.join(tmp, "deb"))
        depends = depends_names(deb_field(deb, "Depends"))
        trace = os.path.join(tmp, "trace")
        # The first start fills the private font cache, should the machine's be out of date, so
        # that the traced start reads only the faces it draws with.
        start_and_exit([program], tmp)
        start_and_exit(["strace", "-f", "-qq", "-o", trace, "-e", "trace=openat,mmap,close",
                        "-e", "status=successful", program], tmp, traced=True)
        used = set()
        for path in loaded_files(trace):
            real = os.path.realpath(path)
            if real.startswith("/usr/") and os.path.isfile(real):
                used.add(real)
    if not any(re.search(r"/fonts/", f) for f in used) or not any(is_library(f) for f in used):
        raise Failure(f"the trace shows neither a face nor a library loaded: {sorted(used)}")

    packages = installed_packages()
    closure = depends_closure(depends, packages)
    held = owners(sorted(used))
    outside = []
    for path in sorted(used):
        optional = next((why for pattern, why in OPTIONAL_FILES if pattern.fullmatch(path)), None)
        if path not in held:
            if optional is None:
                outside.append(f"{path} (no package)")
            continue
        if not held[path] & closure:
            if optional is not None:
                print(f"  {path}: {', '.join(sorted(held[path]))}, {optional}")
            else:
                outside.append(f"{path} ({', '.join(sorted(held[path]))})")
    print(f"{len(used)} files under /usr loaded, from "
          f"{len({p for ps in held.values() for p in ps})} packages")
    for path in sorted(used):
        if re.search(r"/fonts/|/platforms/", path):
            print(f"  {path}: {', '.join(sorted(held.get(path, ())))}")
    if outside:
        raise Failure("the package's Depends do not bring what the program loads:\n  "
                      + "\n  ".join(outside))


def check_deb_run(build, app_id, version, program):
    if program is None or not links_qt(program):
        print("the program does not run on a display yet: nothing to start")
        return SKIP
    with tempfile.TemporaryDirectory() as tmp:
        deb = build_deb(build, os.path.join(tmp, "deb"))
        unmet = unmet_dependencies(deb)
        if unmet:
            raise Failure(f"the system lacks what the package depends on: {unmet}")
        root = os.path.join(tmp, "root")
        packaged_program(deb, root)
        print(f"unpacked {os.path.basename(deb)} into a private folder")
        usr = os.path.join(root, "usr")
        entry = desktop_entry(os.path.join(usr, "share/applications", app_id + ".desktop"))
        argv = shlex.split(entry["Exec"])
        bindir = os.path.join(usr, "bin")
        found = shutil.which(argv[0], path=bindir)
        if found is None:
            raise Failure(f"Exec={entry['Exec']} names no installed program")
        wm_class = start_and_exit([found] + argv[1:], tmp, path=bindir + ":/usr/bin:/bin")
        print(f"ok the unpacked {os.path.relpath(found, root)} shows '{OPENING_TITLE}', "
              "and Exit ends it")
        classes = re.findall(r'"([^"]*)"', wm_class)
        if len(classes) != 2 or classes[1] != app_id:
            raise Failure(f"{wm_class}: the window class is not {app_id}, so the desktop "
                          "cannot match the window to its menu entry")


CHECKS = {"tree": check_tree, "deb-contents": check_deb_contents,
          "deb-lintian": check_deb_lintian, "deb-depends": check_deb_depends,
          "run-files": check_run_files, "deb-run": check_deb_run}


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
