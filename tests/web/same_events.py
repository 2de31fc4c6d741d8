#!/usr/bin/python3
"""The driver built for WebAssembly, run under node, prints byte for byte what the native driver
prints: for every script of tests/scripts, and for input that is not plain (bytes that are not
UTF-8, a carriage return, a line too long, no newline at the end).

    same_events.py NATIVE_DRIVER WASM_DRIVER_JS SCRIPTS_DIR
"""
import pathlib
import subprocess
import sys

NODE = ["node", "--no-experimental-fetch"]

# Input that a careless reading would change on its way in or out.
HOSTILE = {
    "not-utf8": b"click cmdNext\nselect \xff\xfeopt\nclick cmdNext\nlook\n",
    "carriage-returns": b"click cmdNext\r\nselect optCat4\r\nstate\r\nclick cmdNext\r\n",
    "long-line": b"click cmdNext\n" + b"x" * 5000 + b"\nlook\n",
    "no-final-newline": b"click cmdNext\nselect optCat1\nclick cmdNext",
    "control-bytes": b"click cmdNext\ntype txtArticle \x01\x1b[2J\nlook\n",
}


def run(command, data):
    done = subprocess.run(command, input=data, capture_output=True, timeout=120)
    return done.returncode, done.stdout


def main():
    native, wasm, scripts = sys.argv[1], sys.argv[2], pathlib.Path(sys.argv[3])
    cases = {p.stem: p.read_bytes() for p in sorted(scripts.glob("*.script"))}
    if len(cases) < 10:
        print(f"only {len(cases)} scripts found in {scripts}")
        return 1
    cases.update(HOSTILE)
    failed = 0
    for name, data in cases.items():
        expected = run([native], data)
        got = run(NODE + [wasm], data)
        if got != expected:
            failed += 1
            print(f"{name}: native exit {expected[0]}, {len(expected[1])} bytes; "
                  f"node exit {got[0]}, {len(got[1])} bytes")
            for i, (a, b) in enumerate(zip(expected[1].split(b"\n"), got[1].split(b"\n"))):
                if a != b:
                    print(f"  line {i + 1}: native {a!r}\n          node   {b!r}")
                    break
    print(f"{len(cases) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
