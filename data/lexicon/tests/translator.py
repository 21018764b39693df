"""The command-line translator on the bundled dictionary, for the tests that
compare its Arabic: each line of English is a paragraph of one run."""

import subprocess
import sys


def translate(translator, dictionary, lines, statuses=(0,)):
    """The Arabic of each line; exits with the translator's message when its
    exit status is not one of statuses (1 says a paragraph was left untranslated)."""
    result = subprocess.run([translator, "-d", dictionary], input="\n".join(lines) + "\n",
                            capture_output=True, text=True, encoding="utf-8")
    if result.returncode not in statuses:
        sys.exit(f"the translator failed ({result.returncode}): {result.stderr}")
    outputs = result.stdout.split("\n")
    return [outputs[i] if i < len(outputs) else "" for i in range(len(lines))]
