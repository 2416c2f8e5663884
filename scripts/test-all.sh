#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once as
# built, once under AddressSanitizer and UndefinedBehaviorSanitizer, then each
# fuzz target for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)

echo "== build and test"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZ_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
log=$(mktemp)
trap 'rm -f "$log" "$log.fuzz"' EXIT
ctest --test-dir build --output-on-failure -j "$jobs" | tee "$log"

echo "== build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZ_SANITIZE=ON -DZ_BENCH=OFF >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" | tee -a "$log"

echo "== fuzz targets"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZ_FUZZ=ON \
  -DZ_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "$jobs"
secs=${FUZZ_SECONDS:-30}
for f in build-fuzz/fuzz/fuzz_*; do
  [ -x "$f" ] || continue
  name=$(basename "$f")
  # Absolute paths: some targets work in a directory of their own.
  corpus="$PWD/build-fuzz/corpus/$name"
  mkdir -p "$corpus"
  seeds=()
  [ -d "fuzz/seeds/$name" ] && seeds=("$PWD/fuzz/seeds/$name")
  echo "-- $name (${secs}s)"
  if ! "$f" -max_total_time="$secs" -rss_limit_mb=2048 "$corpus" "${seeds[@]}" >"$log.fuzz" 2>&1; then
    tail -n 60 "$log.fuzz"
    echo "fuzz target $name failed"
    exit 1
  fi
  tail -n 1 "$log.fuzz"
done
# One closing line over both test runs (ctest has stopped the script on a failure).
total=$(grep -Eo 'tests failed out of [0-9]+' "$log" | awk '{s += $5} END {print s + 0}')
echo "tests: $total passed, 0 failed"
