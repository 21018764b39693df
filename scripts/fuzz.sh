#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) and runs one, or each in turn:
#   bash scripts/fuzz.sh TARGET SECONDS
#   bash scripts/fuzz.sh all SECONDS
# New failures are kept under build-fuzz/failures/TARGET/ (named in the output);
# the growing corpus under build-fuzz/corpus/TARGET/. fuzz/README.md says more.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ $# -ne 2 ]; then
  echo "usage: bash scripts/fuzz.sh TARGET|all SECONDS | --coverage TARGET" >&2
  exit 2
fi
build="${VAMBER_FUZZ_BUILD:-$root/build-fuzz}"
bash "$root/scripts/install-deps.sh"
launcher=()
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}" CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
jobs="${VAMBER_FUZZ_JOBS:-$(nproc)}"

# --coverage TARGET: the line coverage of the code the target drives, from
# replaying its seeds, corpus and saved failures in a coverage build.
if [ "$1" = --coverage ]; then
  t="$2"
  cov="$root/build-fuzz-cov"
  cflags="-O0 -g -fprofile-instr-generate -fcoverage-mapping"
  cmake -S "$root" -B "$cov" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="$cflags" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$cflags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fprofile-instr-generate" -DCMAKE_SHARED_LINKER_FLAGS="-fprofile-instr-generate" \
    >/dev/null
  cmake --build "$cov" -j "$jobs" --target "fuzz_replay_$t"
  case "$t" in
    dictionary_files|paragraph|words|whole_texts|user_dictionaries) drives=engine ;;
    vlm_lists) drives=dictionary/core ;;
    profile_files|cp1256_round_trip) drives=platform/src ;;
    update_reply) drives=updatecheck/src ;;
    live_update_file) drives=editor/support ;;
    editor_readers) drives=editor/core ;;
    word_lists) drives=wordlist/src ;;
    *) echo "unknown target $t" >&2; exit 2 ;;
  esac
  rm -rf "$cov/profiles/$t" && mkdir -p "$cov/profiles/$t"
  inputs=("$cov/fuzz/seeds/$t")
  [ -d "$build/corpus/$t" ] && inputs+=("$build/corpus/$t")
  [ -d "$root/fuzz/regressions/$t" ] && inputs+=("$root/fuzz/regressions/$t")
  QT_QPA_PLATFORM=offscreen VAMBER_CONFIG_DIR="$cov/profiles/$t" LLVM_PROFILE_FILE="$cov/profiles/$t/%p.profraw" \
    "$cov/fuzz/fuzz_replay_$t" "${inputs[@]}" >/dev/null 2>&1
  llvm-profdata merge -sparse "$cov/profiles/$t"/*.profraw -o "$cov/profiles/$t.profdata"
  objects=()
  for lib in $(ldd "$cov/fuzz/fuzz_replay_$t" | awk -v b="$cov" 'index($3, b) == 1 {print $3}'); do objects+=(-object "$lib"); done
  # The report names files as the compiler saw them (relative with ccache), so
  # the files of the driven folder are summed here rather than filtered by path.
  llvm-cov report "$cov/fuzz/fuzz_replay_$t" "${objects[@]}" -instr-profile="$cov/profiles/$t.profdata" |
    awk -v t="$t" -v d="$drives/" -v r="$root/" '
      { f = $1; sub("^" r, "", f); while (substr(f, 1, 3) == "../") f = substr(f, 4) }
      index(f, d) == 1 && NF > 6 { lines += $(NF-5); missed += $(NF-4) }
      END { printf "%s: line coverage of %s: %.1f%% of %d lines\n", t, d, lines ? 100 * (lines - missed) / lines : 0, lines }'
  exit 0
fi

target="$1"
seconds="$2"
flags="-O1 -g -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVAMBER_FUZZ=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="$flags" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
  >/dev/null
if [ "$target" = all ]; then
  targets=$(sed -n 's/^vamber_fuzz_target(\([a-z0-9_]*\).*/\1/p' "$root/fuzz/CMakeLists.txt")
else
  targets="$target"
fi
for t in $targets; do cmake --build "$build" -j "$jobs" --target "fuzz_$t"; done

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:${ASAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
status=0
for t in $targets; do
  corpus="$build/corpus/$t"
  failures="$build/failures/$t"
  mkdir -p "$corpus" "$failures"
  export VAMBER_CONFIG_DIR="$build/fuzz/$t.config"
  mkdir -p "$VAMBER_CONFIG_DIR"
  echo "== fuzz_$t for $seconds s; failures go to $failures/"
  inputs=("$corpus" "$build/fuzz/seeds/$t")
  [ -d "$root/fuzz/regressions/$t" ] && inputs+=("$root/fuzz/regressions/$t")
  # The update file's reader reads the whole file again for every key, so an
  # input costs about the square of its size; 16 KB holds every value the
  # programs write, each at the readers' 1,024-character limit, many times over.
  max_len=65536
  [ "$t" = live_update_file ] && max_len=16384
  if ! "$build/fuzz/fuzz_$t" -fork=1 -ignore_crashes=0 -len_control=0 -max_len="$max_len" -rss_limit_mb=2048 \
      -timeout=20 -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$failures/" "${inputs[@]}" \
      >"$build/fuzz-$t.log" 2>&1; then
    echo "!! fuzz_$t found a failure: $failures/ (log $build/fuzz-$t.log)"
    status=1
  fi
  grep -E "^#[0-9]+.*DONE|stat::number_of_executed_units|cov:" "$build/fuzz-$t.log" | tail -2 || true
done
exit $status
