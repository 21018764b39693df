#!/usr/bin/env python3
"""Installs the build into an empty prefix and starts every installed program
from there, the way a user would after `cmake --install build --prefix PREFIX`:
no environment that points into the build tree, a fresh configuration folder,
and the working folder outside the build tree.

The translator translates a sentence with the installed dictionary; the
editor, the dictionary program and the update program start offscreen and
stay up for a few seconds."""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

ARABIC = re.compile("[\u0621-\u064A]")
WINDOWED = ["vamber-editor", "Tesra", "vamber-live-update"]
STAY_UP_SECONDS = 4


def fail(message):
    print("FAIL " + message)
    sys.exit(1)


def run_paths(path):
    """The RPATH and RUNPATH entries of an ELF file, as readelf prints them."""
    out = subprocess.run(["readelf", "-d", path], capture_output=True, text=True).stdout
    return [p for m in re.finditer(r"\((?:RPATH|RUNPATH)\).*\[(.*)\]", out) for p in m.group(1).split(":")]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", required=True, help="the build folder to install")
    args = parser.parse_args()
    build = os.path.realpath(args.build)

    with tempfile.TemporaryDirectory(prefix="vamber-install-") as top:
        prefix = os.path.join(top, "prefix")
        result = subprocess.run(["cmake", "--install", build, "--prefix", prefix], capture_output=True, text=True)
        if result.returncode != 0:
            fail("cmake --install: " + result.stderr)

        installed = [os.path.join(prefix, d, f) for d in ("bin", "lib") for f in os.listdir(os.path.join(prefix, d))]
        for path in installed:
            if os.path.islink(path):
                continue
            for entry in run_paths(path):
                if entry.startswith(build) or not entry.startswith("$ORIGIN"):
                    fail(f"{path} searches {entry} for its libraries")

        home = os.path.join(top, "home")
        os.makedirs(home)
        env = {
            "PATH": "/usr/bin:/bin",
            "HOME": home,
            "VAMBER_CONFIG_DIR": os.path.join(top, "config"),
            "XDG_DATA_HOME": os.path.join(top, "data"),
            "XDG_RUNTIME_DIR": top,
            "QT_QPA_PLATFORM": "offscreen",
        }
        # The sanitizer build's own settings, which say nothing of where files are.
        for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if name in os.environ:
                env[name] = os.environ[name]

        translator = os.path.join(prefix, "bin", "vamber-translate")
        dictionary = os.path.join(prefix, "share", "vamber", "dictionary")
        for extra in ([], ["-d", dictionary]):
            result = subprocess.run([translator] + extra, input="The boy reads a book.\n", capture_output=True,
                                    text=True, encoding="utf-8", env=env, cwd=top, timeout=120)
            if result.returncode != 0 or not ARABIC.search(result.stdout):
                fail(f"vamber-translate {' '.join(extra)} gave {result.returncode}: {result.stdout!r} {result.stderr!r}")

        for name in WINDOWED:
            program = subprocess.Popen([os.path.join(prefix, "bin", name)], env=env, cwd=top,
                                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
            time.sleep(STAY_UP_SECONDS)
            if program.poll() is not None:
                output = program.stdout.read().decode("utf-8", "replace")
                fail(f"{name} stopped with {program.returncode} within {STAY_UP_SECONDS} s: {output}")
            program.terminate()
            try:
                program.wait(timeout=30)
            except subprocess.TimeoutExpired:
                program.kill()
                program.wait()
        print(f"{len(installed)} installed files; the translator and {len(WINDOWED)} windowed programs start")
    return 0


if __name__ == "__main__":
    sys.exit(main())
