# Sourced by run.sh and test.sh: installs what is missing, then configures and
# builds the tree in "$build" with build type "$1".
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
vamber_build() {
  bash "$root/scripts/install-deps.sh"
  local launcher=()
  # ccache, where the machine has it, lets several checkouts share compiled objects.
  if command -v ccache >/dev/null 2>&1; then
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}" CCACHE_NOHASHDIR=1
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$1" "${launcher[@]}" >/dev/null
  # VAMBER_JOBS caps the parallel jobs where several checkouts build on one machine
  # (the trained build's counted engine builds under the same cap).
  export CMAKE_BUILD_PARALLEL_LEVEL="${VAMBER_JOBS:-$(nproc)}"
  cmake --build "$build" -j "$CMAKE_BUILD_PARALLEL_LEVEL"
}
