#!/usr/bin/env bash
# The real program on a desktop with a window manager and a session bus whose settings portal is a
# stand-in: the window resizes and maximises, keeps its state across a restart, takes its
# shortcuts, follows the desktop from light to dark while it runs, and opens a reading that
# another start hands over.
# Usage: WindowOnDesktop.sh APPFOLDER FAKE_PORTAL STORED_READING
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/Desktop.sh"
source="$1"; fake_portal="$2"; stored_reading="$3"
work="$(mktemp -d)"
app_pid=""; portal_pid=""; bus_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2> /dev/null || true
  [ -n "$portal_pid" ] && kill "$portal_pid" 2> /dev/null || true
  [ -n "$bus_pid" ] && kill "$bus_pid" 2> /dev/null || true
  exec 4>&- 2> /dev/null || true
  StopDesktop
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check() { local what="$1"; shift; "$@" || fail "$what"; }

StartDesktop "$work"
# A session bus of the test's own, with the portal's stand-in on it (light at first).
dbus-daemon --session --fork --nopidfile --print-address=5 --print-pid=6 \
  5> "$work/bus-address" 6> "$work/bus-pid"
bus_pid="$(head -1 "$work/bus-pid")"
export DBUS_SESSION_BUS_ADDRESS="$(head -1 "$work/bus-address")"
mkfifo "$work/portal-in"
"$fake_portal" light < "$work/portal-in" > "$work/portal.log" 2>&1 & portal_pid=$!
exec 4> "$work/portal-in"
for _ in $(seq 50); do grep -q ready "$work/portal.log" && break; sleep 0.1; done
check "the portal's stand-in did not start" grep -q ready "$work/portal.log"

cp -a "$source" "$work/app"
app="$work/app"
ini="$app/xfiles/sibylon.ini"
rm -f "$ini"  # a first start: no window state yet

start() {
  "$app/sibylon" > "$work/app.log" 2>&1 & app_pid=$!
  window="$(MainWindowId)" || { fail "no main window"; cat "$work/app.log"; exit 1; }
  sleep 1
}
# Keys typed into the main window, as the user types them (the window in front, focused).
keys() {
  xdotool windowactivate --sync "$window" 2> /dev/null || true
  sleep 0.3
  xdotool key "$@"
}
# Ends the program as the user does, with its shortcut; waits until it has gone.
quit() {
  keys ctrl+q
  for _ in $(seq 100); do kill -0 "$app_pid" 2> /dev/null || break; sleep 0.1; done
  check "Ctrl+Q did not end the program" bash -c "! kill -0 $app_pid 2> /dev/null"
  app_pid=""
}
# The mean lightness (0..1) of the middle of the window as the screen shows it.
lightness() {
  import -window "$window" -gravity center -crop 60%x60%+0+0 +repage "$work/shot.png" 2> /dev/null
  convert "$work/shot.png" -colorspace Gray -format '%[fx:mean]' info:
}
darker_than() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }

# --- Resize and maximise -----------------------------------------------------------------------
start
size="$(WindowSize "$window")"
check "the window does not open at its designed width ($size)" [ "${size%x*}" = 789 ]
sized() { [ "$(WindowSize "$window")" = "$1" ]; }
not_sized() { ! sized "$1"; }
wide() { size="$(WindowSize "$window")"; [ -n "$size" ] && [ "${size%x*}" -ge 1000 ]; }
# Through the window manager, as a user's drag of the frame is.
wmctrl -i -r "$window" -e 0,-1,-1,950,700
WaitFor 10 sized 950x700 || true
check "the window does not resize ($(WindowSize "$window"))" [ "$(WindowSize "$window")" = "950x700" ]
wmctrl -i -r "$window" -e 0,-1,-1,300,200
WaitFor 10 not_sized 950x700 || true
size="$(WindowSize "$window")"
check "the window gets smaller than designed ($size)" IsMainWindowSize "$size"
wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
WaitFor 10 wide || true
size="$(WindowSize "$window")"
check "the window does not maximise ($size)" [ "${size%x*}" -ge 1000 ]

# --- The desktop turns dark while the program runs ---------------------------------------------
light="$(lightness)"
dark_enough="$(awk -v l="$light" 'BEGIN { print l * 0.6 }')"
echo dark >&4
# The window repaints page by page; on a loaded machine a picture may catch it half repainted, so
# this waits for the whole change (up to 9 s), not for the first darker picture.
dark=""
turns_dark() {
  for _ in $(seq 30); do
    sleep 0.3
    dark="$(lightness)"
    darker_than "$dark" "$dark_enough" && return 0
  done
  return 1
}
turns_dark || fail "the window does not follow the desktop to dark ($light -> $dark)"

# --- F11: full screen and back ----------------------------------------------------------------
# Only once a reading exists: Shuffle and Deal from the menu (Alt+R, A).
# The deal writes the reading's page anew.
rm -f "$app/xfiles/newSpread-0001.html"
keys alt+r
sleep 0.4  # the menu opens (nothing outside the program shows when)
xdotool key a
WaitFor 20 test -s "$app/xfiles/newSpread-0001.html" || true
# A change of the window's frame gives it a new native window.
full_screen() {
  full="$(xdotool search --onlyvisible --name '^SIBYLON$' | tail -1)"
  [ "$(WindowSize "$full")" = "1024x768" ]
}
keys F11
WaitFor 15 full_screen || true
check "F11 does not show the reading full screen ($(WindowSize "$full"))" \
  [ "$(WindowSize "$full")" = "1024x768" ]
window="$full"
windowed() {
  local id
  id="$(MainWindowId)" || return 1
  window="$id"
  size="$(WindowSize "$window")"
  [ "$size" != 1024x768 ] && [ "${size%x*}" -ge 1000 ]
}
keys F11
WaitFor 15 windowed || true
size="$(WindowSize "$window")"
check "F11 does not return to the window ($size)" \
  bash -c "[ '$size' != 1024x768 ] && [ ${size%x*} -ge 1000 ]"
# Back maximised as the window manager sees it, not only at the maximised size.
maximised() { xprop -id "$window" _NET_WM_STATE 2> /dev/null | grep -q MAXIMIZED_VERT; }
for _ in $(seq 50); do maximised && break; sleep 0.1; done
check "F11 does not return to a maximised window" maximised

# --- A reading handed over by another start ----------------------------------------------------
reading="$work/An old reading.srml"
sed 's/^2008-06-05, 14-07/2001-02-03, 04-05/' "$stored_reading" > "$reading"
before="$(ls "$app/database" | sort)"
if ! timeout 20 "$app/sibylon" "$reading"; then fail "the second start did not end at once with 0"; fi
for _ in $(seq 50); do grep -q '2001-02-03, 04-05' "$app/xfiles/newSpread-0001.html" && break; sleep 0.1; done
check "the running program does not show the reading handed over" \
  grep -q '2001-02-03, 04-05' "$app/xfiles/newSpread-0001.html"
check "the reading handed over went into the database" [ "$(ls "$app/database" | sort)" = "$before" ]
check "a second program runs" [ "$(pgrep -c -f "^$app/sibylon")" = 1 ]

# --- Restart: the state is remembered ----------------------------------------------------------
quit
check "the maximised state is not kept" grep -q '^Maximized=true' "$ini"
check "the theme's choice is not the desktop's" bash -c "! grep -q '^Theme=dark' '$ini'"
start
size="$(WindowSize "$window")"
check "the window does not open maximised again ($size)" [ "${size%x*}" -ge 1000 ]
turns_dark || fail "the window does not open dark again on a dark desktop ($dark)"
quit

# A size remembered on a larger screen is fitted to this one.
sed -i 's/^Maximized=.*/Maximized=false/; s/^Size=.*/Size=@Size(3000 2000)/' "$ini"
start
size="$(WindowSize "$window")"
check "a remembered size larger than the screen is not fitted ($size)" \
  bash -c "[ ${size%x*} -le 1024 ] && [ ${size#*x} -le 768 ]"
quit

[ "$failures" -eq 0 ] && echo "window on desktop: all passed"
exit "$failures"
