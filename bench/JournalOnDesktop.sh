#!/usr/bin/env bash
# The Journal at 100,000 readings end to end in the real window, on a virtual desktop (Xvfb +
# openbox), without the accessibility bus and with it on and a client reading along as a screen
# reader does, taken in turns (which comes first changes each round).
#
# The program times itself (the logging category sibylon.timing): from the key or the click, taken
# where the program receives it, to the Journal's list painted with the result. Each round starts
# the program (a copy of build/AppFolder holding 100,000 realistic readings, its journal index made
# by a start before the rounds) and, through xdotool:
#   Ctrl+F                         the Journal first shown (from the index)
#   t, o, w, BackSpace x 3         a keystroke each in the search, the list shown filtered
#   a click on two headings        the list sorted (Person, then Spread)
#   a click on another tab, then on the Journal's   the Journal shown again, nothing changed
# and then the same clicks on the tabs of a bare Qt window with the same controls, the floor of
# the last (sibylon_tab_switch_floor).
# With the bus: a session bus of its own (dbus-run-session), at-spi-bus-launcher, Qt's bridge
# always on, and a client (pyatspi) registered for the program's focus, active descendant,
# selection, text and children-changed events; on each it reads the source's name and role, and
# the list's row count and the cells of its selected row (the first where none is). Each read is
# logged; a round whose client did not read the list is left out of the medians.
# Afterwards the floors of the same build in the same run: every file read once, and the
# in-process page benchmarks (sibylon_journal_page_bench) at 100,000 readings.
#
# Usage: bench/JournalOnDesktop.sh BUILD_DIR [ROUNDS]   (5 rounds each way when not given)
# Needs: xvfb, openbox, xdotool, wmctrl, x11-utils, at-spi2-core, python3-pyatspi; the build's
# extras (cmake --build BUILD_DIR --target sibylon sibylon_readings_folder sibylon_journal_page_bench
# sibylon_tab_switch_floor).
# Set JOURNAL_ON_DESKTOP_FLOORS=0 to leave out the in-process benchmarks.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
if [ -z "${SIBYLON_ON_SESSION_BUS:-}" ]; then
  exec env SIBYLON_ON_SESSION_BUS=1 dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
fi
build="$(cd "$1" && pwd)"
rounds="${2:-5}"
readings="${JOURNAL_ON_DESKTOP_READINGS:-100000}"  # fewer for a trial of the script
source "$here/../tests/desktop/Desktop.sh"
work="$(mktemp -d "${TMPDIR:-/tmp}/sibylon-journal-on-desktop-XXXXXX")"
client_pid=""
bus_pid=""
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2> /dev/null || true
  [ -n "$client_pid" ] && kill "$client_pid" 2> /dev/null || true
  [ -n "$bus_pid" ] && kill "$bus_pid" 2> /dev/null || true
  StopDesktop
  rm -rf "$work"
}
trap cleanup EXIT
StartDesktop "$work"
echo "load before: $(uptime)"

app="$work/app"
cp -a "$build/AppFolder" "$app"
rm -rf "$app/database" "$app/xfiles/journal-index.sqlite"
mkdir -p "$app/database"
"$build/bench/sibylon_readings_folder" write "$app/database" "$readings"
echo "$(ls "$app/database" | wc -l) files, $(du -sh "$app/database" | cut -f1) in $app/database"

/usr/libexec/at-spi-bus-launcher --launch-immediately > /dev/null 2>&1 & bus_pid=$!
sleep 1

# The client, as a screen reader. Each read: "<ms since the epoch> <pid> <event> <role> <name> |
# rows=<count> row=<row> cells=<the row's first cells>" (the list's part where it found the list).
/usr/bin/python3 - > "$work/client.log" 2>&1 << 'CLIENT' &
import pyatspi, sys, time

lists = {}        # the program's process -> its list of readings
last_looked = {}  # the program's process -> when its objects were last searched for the list

def find_list(node, depth):
    # The list of readings by its name. As a screen reader, it does not walk into the objects of a
    # long list (the Database page's 100,000 names) nor into the choices' pop-up lists.
    if node is None or depth > 16: return None
    try:
        role = node.getRole()
        if role == pyatspi.ROLE_TABLE:
            return node if node.name == "Readings" else None
        if role in (pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_LIST, pyatspi.ROLE_TREE): return None
        count = node.childCount
    except Exception:
        return None
    if count > 200: return None
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        found = find_list(child, depth + 1)
        if found is not None: return found
    return None

def read_list(table):
    cells = table.queryTable()
    rows = cells.nRows
    selected = cells.getSelectedRows()
    row = selected[0] if selected else 0
    names = []
    if rows > 0:
        for column in range(min(cells.nColumns, 3)):
            cell = cells.getAccessibleAt(row, column)
            names.append(cell.name if cell is not None else "")
    return "rows=%d row=%d cells=%r" % (rows, row, names)

def on_event(event):
    try:
        source = event.source
        # The application the event came from, as the event tells it (as a screen reader takes
        # it): asking the source for its application walks up its parents, a question each.
        application = event.host_application
        if application is None or application.name != "SIBYLON": return
        pid = application.get_process_id()
        role = source.getRoleName()
        name = source.name
    except Exception:
        return
    table = lists.get(pid)
    if role == "table" and name == "Readings":
        table = lists[pid] = source
    elif table is None and time.time() - last_looked.get(pid, 0) > 0.5:
        last_looked[pid] = time.time()
        table = find_list(application, 0)
        if table is not None: lists[pid] = table
    listed = ""
    if table is not None:
        try:
            listed = read_list(table)
        except Exception as error:
            lists.pop(pid, None)
            listed = "list gone (%s)" % type(error).__name__
    print(int(time.time() * 1000), pid, event.type, role, repr(name), "|", listed, flush=True)

pyatspi.Registry.registerEventListener(
    on_event, "focus:", "object:state-changed:focused", "object:active-descendant-changed",
    "object:selection-changed", "object:text-changed", "object:children-changed")
print("client started", flush=True)
pyatspi.Registry.start()
CLIENT
client_pid=$!
for _ in $(seq 100); do grep -q "client started" "$work/client.log" && break; sleep 0.1; done

now_ms() { date +%s%3N; }

# Starts the program with the timing lines on; MODE "bus" with the accessibility bridge on.
# Starts PROGRAM (with its arguments) with the timing lines on, its output in program.log; MODE
# "bus" with the accessibility bridge on.
Launch() {
  local mode="$1"; shift
  if [ "$mode" = bus ]; then
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_LOGGING_RULES="sibylon.timing.debug=true" \
      "$@" > "$work/program.log" 2>&1 &
  else
    env -u QT_LINUX_ACCESSIBILITY_ALWAYS_ON -u QT_ACCESSIBILITY \
      QT_LOGGING_RULES="sibylon.timing.debug=true" "$@" > "$work/program.log" 2>&1 &
  fi
  program_pid=$!
}

# Brings WINDOW forward and lets it settle (the window shown and, with the bus, the client's first
# questions answered); then window_x, window_y: its inside on the screen (below the frame's title).
Settle() {
  xdotool windowactivate --sync "$1" 2> /dev/null || true
  sleep 2
  window_x=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print $4}')
  window_y=$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ {print $4}')
}

# Starts the program in MODE ("bus" or "plain").
StartProgram() {
  # Every round starts from the same window state (page, filters, columns).
  cp "$work/state.ini" "$app/xfiles/sibylon.ini" 2> /dev/null || true
  Launch "$1" "$app/sibylon"
  window="$(MainWindowId)" || { echo "no main window" >&2; cat "$work/program.log" >&2; return 1; }
  Settle "$window"
}

StopProgram() {
  CloseMainWindow "$program_pid" || kill "$program_pid" 2> /dev/null || true
  wait "$program_pid" 2> /dev/null || true
  program_pid=""
}

# Sends an input (the arguments, for xdotool) and waits up to 60 s for the program's next timing
# line, which has to name ACTION; appends "<mode> <round> <action> <ms> <client reads meanwhile>
# <ms until the program's own work was done>" to the results.
Act() {
  local action="$1"; shift
  local before line="" sent
  before=$(awk '/sibylon.timing: /' "$work/program.log" | wc -l)
  sent=$(now_ms)
  xdotool "$@"
  for _ in $(seq 600); do
    line=$(awk -v n="$((before + 1))" '/sibylon.timing: / && ++seen == n' "$work/program.log")
    [ -n "$line" ] && break
    sleep 0.1
  done
  # What the client read meanwhile (and for a moment after: its questions about the result).
  sleep 1
  local reads
  reads=$(awk -v p="$program_pid" -v s="$sent" -v e="$(now_ms)" '$2 == p && $1 >= s && $1 <= e' \
            "$work/client.log" | wc -l)
  if [ -z "$line" ]; then
    echo "  $action: no timing line within 60 s" >&2
    return 0
  fi
  local got ms done
  got=$(awk '{print $2}' <<< "$line")
  ms=$(awk '{print $3}' <<< "$line")
  done=$(sed -n 's/.*work done after \([0-9.]*\) ms.*/\1/p' <<< "$line")
  if [ "$got" != "$action" ]; then
    echo "  expected $action, the program wrote: $line" >&2
    return 0
  fi
  echo "$mode $round $action $ms $reads ${done:--}" >> "$work/results"
  echo "  $line (client reads: $reads)"
}

# One round in MODE: the program started, the actions, the program closed.
Round() {
  mode="$1"
  local label="without the bus"
  [ "$mode" = bus ] && label="with the accessibility bus and the client"
  echo "round $round, $label (load $(cut -d' ' -f1-3 /proc/loadavg))"
  local reads_before
  reads_before=$(wc -l < "$work/client.log")
  StartProgram "$mode"
  Act journal-first-shown key ctrl+f
  for key in t o w BackSpace BackSpace BackSpace; do Act journal-rows-shown key "$key"; done
  Act journal-sorted mousemove $((window_x + PERSON_X)) $((window_y + HEADING_Y)) click 1
  Act journal-sorted mousemove $((window_x + SPREAD_X)) $((window_y + HEADING_Y)) click 1
  xdotool mousemove $((window_x + OTHER_TAB_X)) $((window_y + TAB_Y)) click 1
  sleep 1
  Act journal-shown-again mousemove $((window_x + JOURNAL_TAB_X)) $((window_y + TAB_Y)) click 1
  StopProgram
  local pid_reads lists
  pid_reads=$(tail -n +"$((reads_before + 1))" "$work/client.log" | wc -l)
  lists=$(tail -n +"$((reads_before + 1))" "$work/client.log" | grep -c "rows=" || true)
  echo "  the client: $pid_reads reads this round, $lists of them of the list;" \
       "last: $(tail -n +"$((reads_before + 1))" "$work/client.log" | grep "rows=" | tail -1 | cut -d'|' -f2)"
  echo "$mode $round $pid_reads $lists" >> "$work/client-rounds"
}

# Where to click inside the window (at its designed size, Qt's own style, taken from a picture of
# it): the tabs "Database" and "Journal", the list's headings "Person" and "Spread". A click that
# misses shows as "no timing line".
TAB_Y=32 OTHER_TAB_X=150 JOURNAL_TAB_X=220
HEADING_Y=203 PERSON_X=165 SPREAD_X=270

# The index made, and the window state every round starts from (the New Spread page).
echo "making the journal's index (a start, the Journal shown once)"
mode=plain round=0
StartProgram plain
Act journal-first-shown key ctrl+f
xdotool mousemove $((window_x + OTHER_TAB_X)) $((window_y + TAB_Y)) click 1
sleep 1
StopProgram
cp "$app/xfiles/sibylon.ini" "$work/state.ini"
ls -l "$app/xfiles/journal-index.sqlite"
: > "$work/results"
: > "$work/client-rounds"

for round in $(seq 1 "$rounds"); do
  if [ $((round % 2)) -eq 1 ]; then Round plain; Round bus; else Round bus; Round plain; fi
done

# The floor of the Journal shown again: a bare Qt window with the same controls on its two pages
# (sibylon_tab_switch_floor), its "Database" and "Journal" tabs clicked as the program's, 3 times a
# round, without the bus and with it and the client reading along (which takes the window for the
# program's: it has the program's name). With the bus, Qt tells the client of every control hidden
# and shown; this is what that costs without the program behind it.
FloorRound() {
  local with="$1" floor_window="" tabs
  mode="floor-$with"
  echo "round $round, the floor, ${with/plain/without the bus}"
  Launch "$with" "$build/bench/sibylon_tab_switch_floor" "tab switch floor" SIBYLON
  for _ in $(seq 200); do
    floor_window=$(xdotool search --onlyvisible --name '^tab switch floor$' 2> /dev/null | head -1 || true)
    [ -n "$floor_window" ] && grep -q '^tabs:' "$work/program.log" && break
    sleep 0.1
  done
  if [ -z "$floor_window" ]; then echo "  the floor's window did not show" >&2; kill "$program_pid"; return 0; fi
  Settle "$floor_window"
  read -r -a tabs <<< "$(grep '^tabs:' "$work/program.log" | cut -d' ' -f2-)"
  for _ in 1 2 3; do
    xdotool mousemove $((window_x + tabs[0])) $((window_y + tabs[1])) click 1
    sleep 0.5
    Act journal-shown-again mousemove $((window_x + tabs[2])) $((window_y + tabs[3])) click 1
  done
  kill "$program_pid" 2> /dev/null || true
  wait "$program_pid" 2> /dev/null || true
  program_pid=""
}
for round in $(seq 1 "$rounds"); do
  if [ $((round % 2)) -eq 1 ]; then FloorRound plain; FloorRound bus; else FloorRound bus; FloorRound plain; fi
done

median() { sort -n | awk '{v[NR]=$1} END {if (NR == 0) print "-"; else print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'; }
# Rounds with the bus whose client did not read the list are no measure.
awk '$1 == "bus" && $4 == 0 {print $2}' "$work/client-rounds" > "$work/unread"
if [ -s "$work/unread" ]; then echo "left out: rounds with the bus where the client did not read the list: $(paste -sd' ' "$work/unread")"; fi
echo
echo "medians of $rounds rounds each way, ms (load now: $(cut -d' ' -f1-3 /proc/loadavg)):"
echo "(in brackets: until the program's own work for it was done; the rest it served its event loop and painted)"
printf '%-22s %18s %18s %7s %s\n' action "no bus" "bus" ratio "client reads during the action (bus, median)"
# A row of the medians: LABEL, then the modes without the bus and with it, and the ACTION.
Row() {
  local label="$1" without="$2" with="$3" action="$4" skip
  skip=" $(paste -sd' ' "$work/unread") "
  [ "$with" = bus ] || skip=""  # (the floor's rounds are not in the client's list of rounds)
  plain=$(awk -v m="$without" -v a="$action" '$1 == m && $3 == a {print $4}' "$work/results" | median)
  bus=$(awk -v m="$with" -v a="$action" -v skip="$skip" \
          '$1 == m && $3 == a && index(skip, " " $2 " ") == 0 {print $4}' "$work/results" | median)
  plain_done=$(awk -v m="$without" -v a="$action" '$1 == m && $3 == a {print $6}' "$work/results" | median)
  bus_done=$(awk -v m="$with" -v a="$action" -v skip="$skip" \
          '$1 == m && $3 == a && index(skip, " " $2 " ") == 0 {print $6}' "$work/results" | median)
  reads=$(awk -v m="$with" -v a="$action" '$1 == m && $3 == a {print $5}' "$work/results" | median)
  ratio=$(awk -v p="$plain" -v b="$bus" 'BEGIN { if (p > 0 && b != "-") printf "%.2f", b / p; else print "-" }')
  printf '%-22s %18s %18s %7s %s\n' "$label" "$plain ($plain_done)" "$bus ($bus_done)" "$ratio" "$reads"
}
for action in journal-first-shown journal-rows-shown journal-sorted journal-shown-again; do
  Row "$action" plain bus "$action"
done
Row "floor: shown again" floor-plain floor-bus journal-shown-again
echo "(the floor: a bare Qt window with the same controls, its tabs clicked alike, $((rounds * 3)) times each way)"
echo "the events the client read on, by kind: $(awk '$2 ~ /^[0-9]+$/ {print $3}' "$work/client.log" | sort | uniq -c | sort -rn | awk '{printf "%s %s; ", $2, $1}')"
echo "what the client read (a sample):"
{ grep "rows=" "$work/client.log" || true; } | awk 'NR % 50 == 1' | head -8 | cut -c1-200

echo
echo "floors, same build, same run:"
for i in 1 2 3; do
  echo "  every file read once: $("$build/bench/sibylon_readings_folder" read "$app/database")"
done
if [ "${JOURNAL_ON_DESKTOP_FLOORS:-1}" != 0 ]; then
  echo "  the page in process (offscreen), 100,000 readings (load $(cut -d' ' -f1-3 /proc/loadavg)):"
  QT_QPA_PLATFORM=offscreen env -u QT_LINUX_ACCESSIBILITY_ALWAYS_ON -u QT_ACCESSIBILITY \
    TMPDIR="${TMPDIR:-/tmp}" "$build/bench/sibylon_journal_page_bench" \
    --benchmark_filter='BM_PageFirstShownFromIndex/100000|BM_PageShownAgain/100000|BM_PageKeystrokePainted/100000|BM_SearchItself/100000|BM_PageSortColumn/100000' \
    --benchmark_report_aggregates_only=true 2>&1 | grep -E "median|^BM_.*_median|Benchmark" || true
fi
echo "load after: $(uptime)"
