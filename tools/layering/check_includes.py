#!/usr/bin/env python3
"""Fails when a file of an engine room includes a header of a room above it.

The engine reads from its entry points down: each room may include its own
headers and those of the rooms below it, never one above.  Tests are left out:
a room's tests may drive the whole engine.
"""
import argparse
import pathlib
import re
import sys

# The engine's rooms from the bottom up; a room may include only itself and
# the rooms before it in this list.
ROOMS = ["include", "common", "instance", "lexicon", "tokenise", "analysis",
         "transfer", "generate", "text"]

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.M)


def room_of_header(name, own_room):
    """The room a quoted include names, or None for one outside the engine."""
    first = name.split("/", 1)[0] if "/" in name else None
    if first is None:
        # A bare name is a header beside the file, or the exports' header.
        return "include" if name == "sornvamber.h" else own_room
    return first if first in ROOMS else None


def violations(engine):
    """Upward includes, each as a "file:line: ..." message."""
    rank = {room: i for i, room in enumerate(ROOMS)}
    found = []
    # A folder of code outside the order would escape the check.
    for folder in sorted(p for p in engine.iterdir() if p.is_dir()):
        if folder.name not in ROOMS and folder.name != "tests" and \
                any(f.suffix in (".h", ".cpp") for f in folder.iterdir()):
            found.append(f"{folder.relative_to(engine.parent)}: a room that is not in the room order")
    for room in ROOMS:
        folder = engine / room
        if not folder.is_dir():
            continue
        for path in sorted(folder.iterdir()):
            if path.suffix not in (".h", ".cpp") or not path.is_file():
                continue
            text = path.read_text(encoding="utf-8", errors="replace")
            for match in INCLUDE.finditer(text):
                target = room_of_header(match.group(1), room)
                if target is not None and rank[target] > rank[room]:
                    line = text.count("\n", 0, match.start()) + 1
                    found.append(f"{path.relative_to(engine.parent)}:{line}: "
                                 f"{room} includes {match.group(1)} of {target}, a room above it")
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--engine", type=pathlib.Path,
                        default=pathlib.Path(__file__).resolve().parents[2] / "engine")
    parser.add_argument("--stamp", type=pathlib.Path, help="file to touch when the check passes")
    args = parser.parse_args()
    found = violations(args.engine)
    for line in found:
        print(line, file=sys.stderr)
    if found:
        print(f"{len(found)} fault(s) of the layering; rooms from the bottom: {', '.join(ROOMS)}",
              file=sys.stderr)
        return 1
    if args.stamp:
        args.stamp.touch()
    return 0


if __name__ == "__main__":
    sys.exit(main())
