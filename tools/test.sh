#!/usr/bin/env bash
# Builds and runs every test: the normal suite, then the same suite under AddressSanitizer,
# UndefinedBehaviorSanitizer and LeakSanitizer, then the concurrency tests under
# ThreadSanitizer, then every libFuzzer target for a bounded number of executions. Any failure
# or sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${QVCHART_TEST_JOBS:-8}"

cmake -S . -B build -G Ninja
cmake --build build
ctest --test-dir build --output-on-failure -j "$jobs"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
CXX=clang++-14 cmake -S . -B build-asan -G Ninja -DQVCHART_SANITIZE=address -DQVCHART_BUILD_BENCH=OFF
cmake --build build-asan
ctest --test-dir build-asan --output-on-failure -j "$jobs"

export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
CXX=clang++-14 cmake -S . -B build-tsan -G Ninja -DQVCHART_SANITIZE=thread -DQVCHART_BUILD_BENCH=OFF
cmake --build build-tsan
ctest --test-dir build-tsan --output-on-failure -j "$jobs" -R 'Concurrency|TwoThreads|UnderRaces'

# Each libFuzzer target runs a bounded number of executions from its seed corpus; a crash, a
# leak or a sanitizer report fails the run.
fuzz_runs="${QVCHART_FUZZ_RUNS:-50000}"
CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DQVCHART_SANITIZE=fuzzer -DQVCHART_FUZZ=ON -DQVCHART_BUILD_BENCH=OFF
cmake --build build-fuzz
# Inputs that crash or run slowly are kept under build-fuzz/artifacts, not in the source tree.
mkdir -p build-fuzz/artifacts
for target in build-fuzz/bin/fuzz_*; do
  name="$(basename "$target")"
  corpus="tests/fuzz/corpus/$name"
  work="$(mktemp -d)"
  cp -r "$corpus/." "$work/" 2>/dev/null || true
  echo "fuzzing $name for $fuzz_runs runs"
  "$target" -runs="$fuzz_runs" -max_len=4096 -timeout=20 -artifact_prefix="build-fuzz/artifacts/$name-" "$work" 2>&1 |
    tail -n 3
  rm -rf "$work"
done
