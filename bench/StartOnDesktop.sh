#!/usr/bin/env bash
# Start-up end to end on a virtual desktop (Xvfb + openbox): from the process started to its main
# window mapped, for the program (a copy of build/AppFolder) and for its floor, a bare web view of
# the same size (sibylon_bare_webview), taken in turns in the same run. Prints each round and the
# medians; the first start of each is left out (cold files).
# Usage: bench/StartOnDesktop.sh BUILD_DIR [ROUNDS]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$(cd "$1" && pwd)"
rounds="${2:-7}"
source "$here/../tests/desktop/Desktop.sh"
work="$(mktemp -d)"
cleanup() { StopDesktop; rm -rf "$work"; }
trap cleanup EXIT
StartDesktop "$work"
cp -a "$build/AppFolder" "$work/app"

# Milliseconds from the start of COMMAND to a visible window called TITLE of at least 789 x 558.
TimeToMapped() {
  local title="$1"; shift
  local start id found=""
  start=$(date +%s%N)
  "$@" > /dev/null 2>&1 &
  local pid=$!
  for _ in $(seq 6000); do
    for id in $(xdotool search --onlyvisible --name "^$title\$" 2> /dev/null || true); do
      local size
      size="$(WindowSize "$id")"
      if [ -n "$size" ] && [ "${size%x*}" -ge 789 ] && [ "${size#*x}" -ge 558 ]; then
        found=yes
        break 2
      fi
    done
    sleep 0.005
  done
  local took=$(( ($(date +%s%N) - start) / 1000000 ))
  kill "$pid" 2> /dev/null || true
  wait "$pid" 2> /dev/null || true
  [ -n "$found" ] || { echo "no window \"$title\" from $*" >&2; return 1; }
  echo "$took"
}

median() { sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'; }

floor_times=()
program_times=()
for round in $(seq 0 "$rounds"); do
  floor=$(TimeToMapped "start floor" "$build/bench/sibylon_bare_webview" "start floor")
  program=$(TimeToMapped "SIBYLON" "$work/app/sibylon")
  echo "round $round: bare web view $floor ms, program $program ms"
  if [ "$round" -gt 0 ]; then floor_times+=("$floor"); program_times+=("$program"); fi
done
floor_median=$(printf '%s\n' "${floor_times[@]}" | median)
program_median=$(printf '%s\n' "${program_times[@]}" | median)
echo "median of $rounds: bare web view $floor_median ms, program $program_median ms," \
     "ratio $(awk -v p="$program_median" -v f="$floor_median" 'BEGIN { printf "%.2f", p / f }')"
