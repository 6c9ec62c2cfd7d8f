#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ (clang with AddressSanitizer and
# UndefinedBehaviorSanitizer) into build/fuzz and runs each for a bounded
# time.
#
#   bash scripts/fuzz.sh [seconds per target] [target ...]
#
# Default 60 seconds for every target. Each target starts from its seed corpus
# fuzz/corpus/<target>/ (kept in the repository) and adds what it finds to
# build/fuzz/corpus/<target>/; a finding is written to
# build/fuzz/findings/<target>/ and ends the script with a failure.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true

if ! command -v clang++-14 >/dev/null || [ ! -d /usr/lib/llvm-14/lib/clang ] ||
   ! ls /usr/lib/llvm-14/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  if [ "$(id -u)" = 0 ]; then SUDO=""; else SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq clang libclang-rt-14-dev
fi
command -v cmake >/dev/null || bash scripts/install-deps.sh

jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 4 ] && jobs=4
cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DOPT_FUZZ=ON -DOPT_TESTS=OFF -DOPT_BENCH=OFF -DOPT_WERROR=ON >/dev/null
cmake --build build/fuzz -j "$jobs"

if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for src in fuzz/*_fuzz.cpp; do
    name=$(basename "$src" .cpp)
    targets+=("${name%_fuzz}")
  done
fi

# A small quarantine keeps freed memory from piling up between inputs (much
# faster runs, use-after-free of recent blocks still caught).
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1:quarantine_size_mb=16:malloc_context_size=5
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for target in "${targets[@]}"; do
  corpus=build/fuzz/corpus/$target
  findings=build/fuzz/findings/$target
  log=build/fuzz/$target.log
  mkdir -p "$corpus" "$findings"
  echo "== fuzzing $target for $seconds s (log $log)"
  if ! build/fuzz/fuzz/${target}_fuzz "$corpus" "fuzz/corpus/$target" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
      -artifact_prefix="$findings/" -print_final_stats=1 >"$log" 2>&1; then
    tail -n 80 "$log"
    echo "fuzz target $target found a fault; its input is in $findings/" >&2
    exit 1
  fi
  grep -E '^(Done|stat::(number_of_executed_units|new_units_added|peak_rss_mb))' "$log"
done
