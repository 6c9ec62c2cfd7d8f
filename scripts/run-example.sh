#!/usr/bin/env bash
# Builds the program and runs it on the example working directory. The
# example is copied to build/example-run first so that the repository stays
# clean; the result is build/example-run/Ostrich_input_info.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j "$jobs" --target generate_optimizer_input
rm -rf build/example-run
cp -r examples build/example-run
cd build/example-run
status=0
../release/generate_optimizer_input </dev/null || status=$?
echo
echo "exit status $status; result: build/example-run/Ostrich_input_info.txt"
exit "$status"
