#!/usr/bin/env bash
# Builds and runs every test, with warnings as errors: the normal suite, the example driver built
# out of tree against that build installed into a scratch prefix (and the demo run from there),
# the same suite built for Release (with the benchmarks), the suite under AddressSanitizer,
# UndefinedBehaviorSanitizer and LeakSanitizer, the concurrency tests under ThreadSanitizer, then
# every libFuzzer target for a bounded number of executions. Any failure or sanitizer report
# fails the run. QVCHART_TEST_JOBS (default 8) bounds the parallel build and test jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${QVCHART_TEST_JOBS:-8}"

cmake -S . -B build -G Ninja -DQVCHART_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

# The installed package as a user's project finds it: the example, configured on its own from
# examples/CMakeLists.txt (the README's lines: find_package(qvchart) and qvchart::qvchart, no
# language standard or library of its own), built with warnings as errors and run; and the
# installed demo, which finds libqvchart.so from the prefix alone.
prefix="$(mktemp -d)"
cmake --install build --prefix "$prefix/install" > /dev/null
cmake -S examples -B "$prefix/example" -G Ninja -DCMAKE_PREFIX_PATH="$prefix/install" \
  -DCMAKE_CXX_FLAGS="-Wall -Wextra -Werror"
cmake --build "$prefix/example" -j "$jobs"
"$prefix/example/first_chart" "$prefix"
"$prefix/install/bin/qvchart-demo" properties Line | grep -E '^  LineWidth '
rm -rf "$prefix"

# Release: what a user or packager builds for speed, and where benchmarks are measured.
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQVCHART_WERROR=ON
cmake --build build-release -j "$jobs"
ctest --test-dir build-release --output-on-failure -j "$jobs"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
CXX=clang++-14 cmake -S . -B build-asan -G Ninja -DQVCHART_WERROR=ON -DQVCHART_SANITIZE=address -DQVCHART_BUILD_BENCH=OFF
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs"

export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
CXX=clang++-14 cmake -S . -B build-tsan -G Ninja -DQVCHART_WERROR=ON -DQVCHART_SANITIZE=thread -DQVCHART_BUILD_BENCH=OFF
cmake --build build-tsan -j "$jobs"
ctest --test-dir build-tsan --output-on-failure -j "$jobs" -R 'Concurrency|TwoThreads|UnderRaces'

# Each libFuzzer target runs a bounded number of executions from its seed corpus; a crash, a
# leak or a sanitizer report fails the run.
fuzz_runs="${QVCHART_FUZZ_RUNS:-50000}"
CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DQVCHART_WERROR=ON -DQVCHART_SANITIZE=fuzzer -DQVCHART_FUZZ=ON -DQVCHART_BUILD_BENCH=OFF
cmake --build build-fuzz -j "$jobs"
for target in build-fuzz/bin/fuzz_*; do
  name="$(basename "$target")"
  corpus="tests/fuzz/corpus/$name"
  work="$(mktemp -d)"
  mkdir "$work/corpus" "$work/artifacts"
  cp -r "$corpus/." "$work/corpus/" 2>/dev/null || true
  echo "fuzzing $name for $fuzz_runs runs"
  # Crash, leak, timeout and slow-unit inputs land beside the corpus, never in the worktree;
  # a failing run names its artifact and leaves the folder for the input to be read.
  "$target" -runs="$fuzz_runs" -max_len=4096 -timeout=20 -artifact_prefix="$work/artifacts/" "$work/corpus" 2>&1 | tail -n 3
  rm -rf "$work"
done
