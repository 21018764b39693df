# Sourced by run.sh and test.sh: installs what is missing, then configures and
# builds the tree in "$build" with build type "$1".
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
vamber_build() {
  bash "$root/scripts/install-deps.sh"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$1" >/dev/null
  cmake --build "$build" -j "$(nproc)"
}
