#!/usr/bin/env python3
"""Installs the build into an empty prefix and starts every installed program
from there, the way a user would after `cmake --install build --prefix PREFIX`:
no environment that points into the build tree, a fresh configuration folder,
and the working folder outside the build tree.

The translator translates a sentence with the installed dictionary; the
editor, the dictionary program and the update program start offscreen and
stay up for a few seconds.

The installed editor also starts after the build's editor has run with the
same data folder: with the same configuration folder, with a new one, and
after the dictionary that run linked has gone. Each time the per-user
dictionary folder must link the installed dictionary's files, and a file of
the user's own there must stay."""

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


def stays_up(program, env, cwd):
    """Starts a windowed program and ends it after a few seconds; the output
    when it stopped by itself before then, else None."""
    process = subprocess.Popen([program], env=env, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    time.sleep(STAY_UP_SECONDS)
    if process.poll() is not None:
        return process.stdout.read().decode("utf-8", "replace") or f"(exit status {process.returncode})"
    process.terminate()
    try:
        process.wait(timeout=30)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
    return None


def links_outside(folder, dictionary):
    """The links of the per-user folder that do not reach a file of `dictionary`."""
    wrong = []
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if not os.path.islink(path):
            continue
        target = os.readlink(path)
        if not os.path.isfile(path) or os.path.realpath(os.path.dirname(target)) != os.path.realpath(dictionary):
            wrong.append(f"{name} -> {target}")
    return wrong


def check_user_dictionary(top, prefix, build, env):
    """The installed editor after runs of the build's editor that linked the
    per-user folder to dictionaries other than the installed one."""
    installed_editor = os.path.join(prefix, "bin", "vamber-editor")
    installed_dictionary = os.path.join(prefix, "share", "vamber", "dictionary")
    build_editor = os.path.join(build, "editor", "vamber-editor")
    user_folder = os.path.join(env["XDG_DATA_HOME"], "vamber", "dictionary")
    # A build tree whose dictionary can go: a program folder of links to the
    # build's editor files and to each file of its dictionary.
    old_build = os.path.join(top, "old-build")
    os.makedirs(os.path.join(old_build, "dictionary"))
    for name in ("Captions.ini", "Help"):
        os.symlink(os.path.join(build, "editor", name), os.path.join(old_build, name))
    build_dictionary = os.path.join(build, "data", "dictionary")
    for name in os.listdir(build_dictionary):
        os.symlink(os.path.join(build_dictionary, name), os.path.join(old_build, "dictionary", name))

    new_config = {"VAMBER_CONFIG_DIR": os.path.join(top, "config-new")}
    old_tree = {"VAMBER_PROGRAM_DIR": old_build}
    steps = [  # what, program, environment, the dictionary it must link, whether the build tree goes first
        ("the build's editor", build_editor, {}, build_dictionary, False),
        ("the installed editor, same configuration", installed_editor, {}, installed_dictionary, False),
        ("the build's editor again", build_editor, {}, build_dictionary, False),
        ("the installed editor, new configuration", installed_editor, new_config, installed_dictionary, False),
        ("a build tree's editor", build_editor, old_tree, os.path.join(old_build, "dictionary"), False),
        ("the installed editor, the build tree gone", installed_editor, {}, installed_dictionary, True),
    ]
    # A file of the user's own beside the links.
    own = os.path.join(user_folder, "own notes.txt")
    with open(own, "w", encoding="ascii") as f:
        f.write("mine\n")
    for what, program, extra, dictionary, remove_tree in steps:
        if remove_tree:
            shutil.rmtree(old_build)
        output = stays_up(program, dict(env, **extra), top)
        if output is not None:
            fail(f"{what} stopped within {STAY_UP_SECONDS} s: {output}")
        wrong = links_outside(user_folder, dictionary)
        if wrong or not any(os.path.islink(os.path.join(user_folder, n)) for n in os.listdir(user_folder)):
            fail(f"after {what} the per-user dictionary links elsewhere: {wrong}")
        with open(own, encoding="ascii") as f:
            if f.read() != "mine\n":
                fail(f"after {what} the user's own file changed")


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
            output = stays_up(os.path.join(prefix, "bin", name), env, top)
            if output is not None:
                fail(f"{name} stopped within {STAY_UP_SECONDS} s: {output}")
        check_user_dictionary(top, prefix, build, env)
        print(f"{len(installed)} installed files; the translator and {len(WINDOWED)} windowed programs start; "
              "the installed editor links its own dictionary after the build's")
    return 0


if __name__ == "__main__":
    sys.exit(main())
