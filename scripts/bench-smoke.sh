#!/usr/bin/env bash
# Builds what the default build leaves out (the target extras: the benchmarks, the picture tours,
# the card generator) and runs every benchmark once without its 100,000-reading sizes: CI's check
# that they still build and run, not a measurement (for figures run them whole, docs/building.md).
# Their folders go to a temporary folder that is removed afterwards.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
cmake --build "$build" -j "$(nproc)" --target extras
export QT_QPA_PLATFORM=offscreen
export QTWEBENGINE_CHROMIUM_FLAGS="--no-sandbox --disable-gpu --disable-dev-shm-usage"
export QTWEBENGINE_DISABLE_SANDBOX=1
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for bench in "$build"/bench/sibylon_bench "$build"/bench/sibylon_*_bench; do
  echo "== $(basename "$bench")"
  TMPDIR="$work" "$bench" --benchmark_filter='-/100000(/|$)'
done
