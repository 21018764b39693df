#!/usr/bin/env python3
"""The include checker over small engine trees made for each case."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parents[1] / "check_includes.py"


def run(files):
    """Runs the checker over a tree of {path: text}; returns (code, stderr)."""
    with tempfile.TemporaryDirectory() as root:
        engine = pathlib.Path(root) / "engine"
        for name, text in files.items():
            path = engine / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        command = [sys.executable, str(CHECK), "--engine", str(engine)]
        done = subprocess.run(command, capture_output=True, text=True)
        return done.returncode, done.stderr


class CheckIncludesTest(unittest.TestCase):
    def test_includes_of_the_own_room_and_rooms_below_pass(self):
        code, err = run({
            "analysis/a.cpp": '#include "analysis/a.h"\n#include "b.h"\n#include "tokenise/t.h"\n'
                              '#include "common/c.h"\n#include "platform/p.h"\n#include <vector>\n',
            "text/para.cpp": '#include "generate/g.h"\n#include "sornvamber.h"\n',
            "tokenise/tests/t_test.cpp": '#include "text/para.h"\n',
        })
        self.assertEqual((code, err), (0, ""))

    def test_each_upward_include_is_named_with_its_line(self):
        code, err = run({
            "tokenise/tokeniser.cpp": '#include "tokenise/t.h"\n\n#include "analysis/analyse.h"\n',
            "common/c.h": '  #  include "instance/engine_context.h"\n',
        })
        self.assertEqual(code, 1)
        self.assertIn("engine/tokenise/tokeniser.cpp:3: tokenise includes analysis/analyse.h", err)
        self.assertIn("engine/common/c.h:1: common includes instance/engine_context.h", err)
        self.assertIn("2 fault(s)", err)

    def test_a_room_outside_the_order_is_named(self):
        code, err = run({"rendering/r.cpp": '#include "common/c.h"\n', "tests/support/s.cpp": ""})
        self.assertEqual(code, 1)
        self.assertIn("engine/rendering: a room that is not in the room order", err)
        self.assertNotIn("engine/tests", err)


if __name__ == "__main__":
    unittest.main()
