#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang in build-fuzz and runs each for a bounded
# time (SIBYLON_FUZZ_SECONDS, 20 by default) from its seeds; exits non-zero on any finding
# (docs/sanitizers.md). A finding leaves its input in build-fuzz/findings/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${SIBYLON_FUZZ_SECONDS:-20}"
if ! command -v clang++ > /dev/null; then
  echo "clang is missing: bash scripts/install-deps.sh --ci installs it with libFuzzer" >&2
  exit 1
fi
CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSIBYLON_BUILD_BENCH=OFF -DSIBYLON_BUILD_TESTS=ON > /dev/null
cmake --build "$root/build-fuzz" -j "$(nproc)" --target fuzzers

corpus="$(mktemp -d)"
trap 'rm -rf "$corpus"' EXIT
findings="$root/build-fuzz/findings"
mkdir -p "$findings"
failed=0
# Every target of tests/fuzz (<name>Fuzzer.cpp), as its CMakeLists.txt builds them; a list of
# SIBYLON_FUZZ_TARGETS ("Archive BackupManifest") runs only those.
targets=()
for source in "$root"/tests/fuzz/*Fuzzer.cpp; do
  name="$(basename "$source" Fuzzer.cpp)"
  if [ -n "${SIBYLON_FUZZ_TARGETS:-}" ] && [[ " $SIBYLON_FUZZ_TARGETS " != *" $name "* ]]; then
    continue
  fi
  targets+=("$name")
done
for target in "${targets[@]}"; do
  mkdir -p "$corpus/$target"
  case "$target" in
    Srml|RenderReading|JournalEntry)
      seeds=("$root/tests/golden/reading-page/reading.srml" "$root/data/spreads/Celtic Cross.srml") ;;
    DescriptionSet) seeds=("$root/data/descriptions/English Keywords.srml") ;;
    SettingsFile) seeds=("$root/data/xfiles/sibylon.dll") ;;
    ExportedPage)
      seeds=("$root/tests/golden/reading-page/all-options/page.html"
             "$root/tests/fuzz/seeds/hostile-page.html") ;;
    JournalIndexEntry) seeds=("$root/tests/fuzz/seeds/journal-index-entry.bin") ;;
    Archive)
      seeds=("$root/tests/fixtures/backup/format1.zip" "$root/tests/fixtures/archive/damaged-header.zip") ;;
    BackupManifest) seeds=("$root/tests/fuzz/seeds/backup-manifest.toml") ;;
    CsvReader) seeds=("$root/tests/fixtures/import/journal-semicolons.csv") ;;
    *) seeds=() ;;
  esac
  [ ${#seeds[@]} -eq 0 ] || cp "${seeds[@]}" "$corpus/$target/"
  echo "== $target, $seconds s"
  if ! (cd "$findings" && "$root/build-fuzz/tests/fuzz/${target}Fuzzer" "$corpus/$target" \
          -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 -print_final_stats=1 \
          > "$findings/$target.log" 2>&1); then
    echo "FINDING in $target:"; tail -40 "$findings/$target.log"; failed=1
  else
    grep -E '^(stat::number_of_executed_units|Done)' "$findings/$target.log" || true
  fi
done
exit "$failed"
