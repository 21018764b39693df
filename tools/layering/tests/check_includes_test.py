#!/usr/bin/env python3
"""The include checker over small engine trees made for each case."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parents[1] / "check_includes.py"


def run(files, known=None):
    """Runs the checker over a tree of {path: text}; returns (code, stderr)."""
    with tempfile.TemporaryDirectory() as root:
        engine = pathlib.Path(root) / "engine"
        for name, text in files.items():
            path = engine / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        command = [sys.executable, str(CHECK), "--engine", str(engine)]
        if known is not None:
            (pathlib.Path(root) / "known.txt").write_text(known)
            command += ["--known", str(pathlib.Path(root) / "known.txt")]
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
        self.assertIn("2 include(s) run upward", err)

    def test_a_known_include_passes_but_only_in_its_own_file(self):
        tree = {"lexicon/senses.cpp": '#include "tokenise/chain.h"\n',
                "lexicon/codes.cpp": '#include "tokenise/chain.h"\n'}
        code, err = run(tree, known="# still to move\nengine/lexicon/senses.cpp tokenise/chain.h\n")
        self.assertEqual(code, 1)
        self.assertIn("engine/lexicon/codes.cpp:1:", err)
        self.assertNotIn("senses.cpp", err)


if __name__ == "__main__":
    unittest.main()
