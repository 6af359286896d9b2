#!/usr/bin/env bash
# Start-up end to end on a virtual desktop (Xvfb + openbox): from the process started to its main
# window mapped, for the program (a copy of build/AppFolder) and for its floor, a bare web view of
# the same size (sibylon_bare_webview), taken in turns in the same run. Prints each round and the
# medians; the first start of each is left out (cold files). With READINGS, the program's database
# holds that many realistic readings (sibylon_readings_folder), which the Database page lists at the
# start. Both write their steps (the logging category sibylon.timing): the median of each step is
# printed after the rounds, with when it ended counted from the start of main(). The end-to-end
# figure less the "at" of "window shown" is what comes before main() (loading the program and its
# libraries) and the window manager's part in mapping the window.
# With --accessibility the same runs on a session bus of its own with the accessibility bus on
# (at-spi-bus-launcher, Qt's bridge always on) and a client (pyatspi, as a screen reader) walking
# every application's tree of objects all the while.
# With --display N the desktop is the X display :N (a number free on the machine, so that runs
# beside other desktops stay apart), else the first free one.
# Each round also writes the CPU time (user + sys) that the process and its children (the web
# engine's processes) had used when the window was mapped, and the medians of those.
# Usage: bench/StartOnDesktop.sh [--accessibility] [--display N] BUILD_DIR [ROUNDS [READINGS]]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
if [ "${1:-}" = "--accessibility" ] && [ -z "${SIBYLON_ON_SESSION_BUS:-}" ]; then
  shift
  exec env SIBYLON_ON_SESSION_BUS=1 dbus-run-session -- bash "${BASH_SOURCE[0]}" --accessibility "$@"
fi
accessibility=""
if [ "${1:-}" = "--accessibility" ]; then accessibility=yes; shift; fi
display_number=""
if [ "${1:-}" = "--display" ]; then display_number="$2"; shift 2; fi
build="$(cd "$1" && pwd)"
rounds="${2:-7}"
readings="${3:-0}"
source "$here/../tests/desktop/Desktop.sh"
work="$(mktemp -d)"
client_pid=""
cleanup() {
  [ -n "$client_pid" ] && kill "$client_pid" 2> /dev/null || true
  StopDesktop
  rm -rf "$work"
}
trap cleanup EXIT
if [ -n "$display_number" ]; then
  # StartDesktop's desktop on a display of the caller's choice, once an earlier server on it
  # (a run just before this one) has gone.
  for _ in $(seq 100); do [ -e "/tmp/.X$display_number-lock" ] || break; sleep 0.1; done
  Xvfb ":$display_number" -screen 0 1024x768x24 -nolisten tcp > /dev/null 2>&1 & desktop_x_pid=$!
  export DISPLAY=":$display_number"
  for _ in $(seq 100); do xdpyinfo > /dev/null 2>&1 && break; sleep 0.1; done
  openbox > "$work/openbox.log" 2>&1 & desktop_wm_pid=$!
  WaitFor 30 wmctrl -l > /dev/null 2>&1
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  export QT_QPA_PLATFORM=xcb QTWEBENGINE_DISABLE_SANDBOX=1
  export QTWEBENGINE_CHROMIUM_FLAGS="--no-sandbox --disable-gpu --disable-dev-shm-usage"
else
  StartDesktop "$work"
fi
cp -a "$build/AppFolder" "$work/app"
if [ "$readings" -gt 0 ]; then
  "$build/bench/sibylon_readings_folder" write "$work/app/database" "$readings"
fi
export QT_LOGGING_RULES="sibylon.timing.debug=true"
if [ -n "$accessibility" ]; then
  /usr/libexec/at-spi-bus-launcher --launch-immediately > /dev/null 2>&1 &
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
  # The client, as a screen reader: it listens for windows and focus (so the toolkits send those
  # events) and walks every application's objects, their names, roles and states, on each event
  # and every 10 ms. Each time an application shows more objects than before it writes
  # "<milliseconds since the epoch> <objects> <application name>".
  /usr/bin/python3 - > "$work/client.log" 2>&1 << 'CLIENT' &
import pyatspi, time
from gi.repository import GLib
def walk(node, depth):
    if node is None or depth > 12: return 0
    count = 1
    node.name; node.getRole(); node.getState()
    for child in node:
        count += walk(child, depth + 1)
    return count
most = {}
def walk_all(*_):
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            try:
                key = (app.name, app.get_process_id())
                count = walk(app, 0)
            except Exception:
                continue
            if count > most.get(key, 0):
                most[key] = count
                print(int(time.time() * 1000), count, app.name, flush=True)
    except Exception:
        pass
    return True
for event in ("window:create", "window:activate", "object:children-changed", "focus:"):
    pyatspi.Registry.registerEventListener(walk_all, event)
GLib.timeout_add(10, walk_all)
pyatspi.Registry.start()
CLIENT
  client_pid=$!
fi

# The CPU time (user + sys, milliseconds) that process PID and every process below it have used.
TreeCpuMs() {
  cat /proc/[0-9]*/stat 2> /dev/null | awk -v root="$1" -v tick="$(getconf CLK_TCK)" '
    { rest = $0; sub(/^.*\) /, "", rest); split(rest, f, " ")
      parent[$1] = f[2]; cpu[$1] = f[12] + f[13] }
    END {
      inside[root] = 1
      do { grew = 0
           for (p in parent) if (!(p in inside) && (parent[p] in inside)) { inside[p] = 1; grew = 1 }
      } while (grew)
      for (p in inside) sum += cpu[p]
      printf "%d\n", sum * 1000 / tick }'
}

# Milliseconds from the start of COMMAND to a visible window called TITLE of at least 789 x 558.
TimeToMapped() {
  local title="$1"; shift
  local start id found=""
  start=$(date +%s%N)
  "$@" > /dev/null 2> "$work/steps.$client_name.$round" &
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
  [ -n "$found" ] && TreeCpuMs "$pid" >> "$work/cpu.$client_name"
  # The steps after the mapping are written down too (the time is taken): the last one is awaited
  # (at most 5 s: a build that does it all before the mapping writes no "Database list").
  for _ in $(seq 500); do
    grep -q "start $last_step " "$work/steps.$client_name.$round" 2> /dev/null && break
    sleep 0.01
  done
  if [ -n "$accessibility" ] && [ -n "$found" ]; then
    # The client has to have read the program's window, not only its start: the program runs on
    # until the client has walked a tree of at least CLIENT_MIN_OBJECTS objects of an application
    # of that name started after `start` (at most 20 s); how long after the start is written down.
    local start_ms=$(( start / 1000000 )) reached=""
    for _ in $(seq 2000); do
      reached=$(awk -v s="$start_ms" -v n="$client_name" -v m="$CLIENT_MIN_OBJECTS" \
                  '$1 >= s && $2 >= m && tolower($3) == tolower(n) {print $1 - s, $2; exit}' \
                  "$work/client.log")
      [ -n "$reached" ] && break
      sleep 0.01
    done
    echo "${reached:-never}" >> "$work/reached.$client_name"
  fi
  kill "$pid" 2> /dev/null || true
  wait "$pid" 2> /dev/null || true
  # Ended as a close ends it: a killed program leaves its single-instance lock and socket, which
  # the next start would take over first (10-35 ms that a start after a close does not pay).
  rm -f "$XDG_RUNTIME_DIR"/sibylon-*
  [ -n "$found" ] || { echo "no window \"$title\" from $*" >&2; return 1; }
  echo "$took"
}

median() { sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'; }

floor_times=()
program_times=()
for round in $(seq 0 "$rounds"); do
  client_name=sibylon_bare_webview CLIENT_MIN_OBJECTS=3 last_step="first frame"
  floor=$(TimeToMapped "start floor" "$build/bench/sibylon_bare_webview" "start floor")
  client_name=SIBYLON CLIENT_MIN_OBJECTS=100 last_step="Database list"
  program=$(TimeToMapped "SIBYLON" "$work/app/sibylon")
  echo "round $round: bare web view $floor ms (CPU $(tail -1 "$work/cpu.sibylon_bare_webview") ms)," \
       "program $program ms (CPU $(tail -1 "$work/cpu.SIBYLON") ms)"
  if [ "$round" -gt 0 ]; then floor_times+=("$floor"); program_times+=("$program"); fi
done
floor_median=$(printf '%s\n' "${floor_times[@]}" | median)
program_median=$(printf '%s\n' "${program_times[@]}" | median)
if [ -n "$accessibility" ]; then
  # Per round (the first one too): "milliseconds after the start, objects" when the client had
  # walked the window's tree, or "never".
  echo "the client reached the bare view: $(paste -sd ';' "$work/reached.sibylon_bare_webview")"
  echo "the client reached the program's window: $(paste -sd ';' "$work/reached.SIBYLON")"
fi
# The median of each step over the rounds after the first, in the order of the last round.
StepMedians() {
  local name="$1" file
  for file in "$work"/steps."$name".*; do
    [ "$file" = "$work/steps.$name.0" ] && continue
    sed -n 's/^sibylon.timing: start \(.*\) \([0-9.]*\) ms (at \([0-9.]*\) ms)$/\1\t\2\t\3/p' "$file"
  done | awk -F'\t' '
    !($1 in seen) { seen[$1] = 1; order[++n] = $1 }
    { ms[$1] = ms[$1] " " $2; at[$1] = at[$1] " " $3 }
    function median(list,   v, k, i, j, t) {
      k = split(list, v, " ")
      for (i = 1; i <= k; i++) for (j = i + 1; j <= k; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
      return (k % 2) ? v[(k + 1) / 2] : (v[k / 2] + v[k / 2 + 1]) / 2
    }
    END { for (i = 1; i <= n; i++) printf "  %-42s %7.1f ms  (at %7.1f ms)\n", order[i], median(ms[order[i]]), median(at[order[i]]) }'
}
echo "steps of the bare web view (medians):"
StepMedians sibylon_bare_webview
echo "steps of the program (medians):"
StepMedians SIBYLON
# CPU time at the mapping, the first round left out as for the times.
CpuMedian() { tail -n +2 "$work/cpu.$1" | median; }
echo "CPU (user+sys, process and children) at the mapping, median: bare web view" \
     "$(CpuMedian sibylon_bare_webview) ms, program $(CpuMedian SIBYLON) ms"
echo "median of $rounds${accessibility:+ (accessibility bus on)}, $readings readings: bare web view $floor_median ms, program $program_median ms," \
     "ratio $(awk -v p="$program_median" -v f="$floor_median" 'BEGIN { printf "%.2f", p / f }')"
