#!/usr/bin/env bash
# Builds everything (optimised) and runs the main job: with no file and a
# display, the translator editor; otherwise the command-line translator on the
# bundled dictionary, over the files given (or the sample text).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/build.sh"
build="${VAMBER_BUILD:-$root/build}"
vamber_build Release
if [ $# -eq 0 ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$build/editor/vamber-editor"
fi
if [ $# -eq 0 ]; then
  set -- "$root/data/sample/sample-en.txt"
fi
for text in "$@"; do
  "$build/tools/translate/vamber-translate" "$text"
done
