#!/usr/bin/env bash
# Builds everything (optimised) and runs the main job.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/build.sh"
build="${VAMBER_BUILD:-$root/build}"
vamber_build Release
