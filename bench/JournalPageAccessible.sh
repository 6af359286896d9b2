#!/usr/bin/env bash
# The Journal page's benchmarks at 100,000 readings on a virtual desktop (Xvfb + openbox), once
# without the accessibility bus and once with it on (a session bus of its own, at-spi-bus-launcher,
# Qt's bridge always on) and a client (pyatspi, as a screen reader) reading the list all the
# while: its row count and the cells of its first rows, over and over. Prints both runs' figures.
# Usage: bench/JournalPageAccessible.sh BUILD_DIR [BENCHMARK_FILTER]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
if [ -z "${SIBYLON_ON_SESSION_BUS:-}" ]; then
  exec env SIBYLON_ON_SESSION_BUS=1 dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
fi
build="$(cd "$1" && pwd)"
filter="${2:-BM_PageKeystrokePainted/100000|BM_PageFirstShown/100000}"
source "$here/../tests/desktop/Desktop.sh"
work="$(mktemp -d)"
client_pid=""
bus_pid=""
cleanup() {
  [ -n "$client_pid" ] && kill "$client_pid" 2> /dev/null || true
  [ -n "$bus_pid" ] && kill "$bus_pid" 2> /dev/null || true
  StopDesktop
  rm -rf "$work"
}
trap cleanup EXIT
StartDesktop "$work"
bench="$build/bench/sibylon_journal_page_bench"

echo "== without the accessibility bus"
env -u QT_LINUX_ACCESSIBILITY_ALWAYS_ON -u QT_ACCESSIBILITY "$bench" \
  --benchmark_filter="$filter" --benchmark_report_aggregates_only=true

echo "== with the accessibility bus on and a client reading the list"
/usr/libexec/at-spi-bus-launcher --launch-immediately > /dev/null 2>&1 & bus_pid=$!
sleep 1
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
/usr/bin/python3 - > "$work/client.log" 2>&1 << 'CLIENT' &
import pyatspi, time
print("client started", flush=True)
def find_list(node, depth):
    # The list of readings by its name, past the choices' pop-up lists.
    if node is None or depth > 14: return None
    try:
        role = node.getRole()
        if role == pyatspi.ROLE_TABLE:
            return node if node.name == "Readings" else None
        if role == pyatspi.ROLE_COMBO_BOX: return None
        count = node.childCount
    except Exception:
        return None
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue  # one child that cannot be asked does not hide its siblings
        found = find_list(child, depth + 1)
        if found is not None: return found
    return None
desktop = pyatspi.Registry.getDesktop(0)
reads = 0
seen = set()
while True:
    try:
        for app in desktop:
            if app is not None and app.name not in seen:
                seen.add(app.name)
                print("application:", app.name, flush=True)
            if app is None or "journal_page_bench" not in (app.name or ""): continue
            # Asked anew each round, as a screen reader that follows the events would know: the
            # page of an earlier benchmark is gone.
            app.clearCache()
            table = find_list(app, 0)
            if table is None:
                continue
            cells = table.queryTable()
            rows = cells.nRows
            for row in range(min(rows, 20)):
                for column in range(cells.nColumns):
                    try:
                        cell = cells.getAccessibleAt(row, column)
                        if cell is not None: cell.name
                    except Exception:
                        pass  # the rows changed meanwhile
            reads += 1
            if reads % 5 == 1: print("list read", reads, "times; rows now", rows, flush=True)
    except Exception as error:
        print("error:", error, flush=True)
    time.sleep(0.005)
CLIENT
client_pid=$!
sleep 2
"$bench" --benchmark_filter="$filter" --benchmark_report_aggregates_only=true
echo "== the client:"
grep -c "list read" "$work/client.log" || true
head -60 "$work/client.log"
tail -3 "$work/client.log"
