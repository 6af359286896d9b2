#!/usr/bin/env bash
# On a real desktop (a virtual X display with a window manager), a start-up that fails shows its
# error box in front: the splash steps aside, the box is the top window and has the focus, and
# after OK the main window opens.
# Usage: StartupErrorAboveSplash.sh APP_FOLDER [SCREENSHOT.png]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/Desktop.sh"
source="$1"; shot="${2:-}"
work="$(mktemp -d)"
cleanup() {
  [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null || true
  StopDesktop
  rm -rf "$work"
}
trap cleanup EXIT
# On failure, what the program printed and which windows the desktop had, to tell a slow start
# from a wrong one.
fail() {
  echo "FAIL: $*"
  kill -0 "$app_pid" 2>/dev/null && echo "(the program is running)" || echo "(the program has ended)"
  sed 's/^/program: /' "$work/log" | head -40
  for id in $(stacking 2>/dev/null || true); do
    echo "window $id: $(xprop -id "$id" WM_NAME 2>/dev/null) $(WindowSize "$id")"
  done
  exit 1
}

cp -a "$source" "$work/app"
rm -f "$work/app/xfiles/sibylon.dll"   # the settings file is missing: a start-up step fails

StartDesktop "$work"
"$work/app/sibylon" > "$work/log" 2>&1 & app_pid=$!

# A window may be gone between listing and asking (the splash closes): it then has no size and is
# not viewable, instead of ending the script.
size_of() { WindowSize "$1"; }
viewable() { { xwininfo -id "$1" 2>/dev/null || true; } | grep -q "IsViewable"; }
# Client windows from bottom to top.
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'; }

# The box comes after the splash and the steps before the failing one; a loaded machine (the
# suite runs two tests at once) may take a while to get there.
box=""
for _ in $(seq 600); do
  for id in $(stacking 2>/dev/null || true); do
    case "$(xprop -id "$id" WM_NAME 2>/dev/null)" in *'"SIBYLON"'*) ;; *) continue ;; esac
    size="$(size_of "$id")"
    if viewable "$id" && [ "$size" != "503x275" ] && ! IsMainWindowSize "$size"; then box="$id"; fi
  done
  [ -n "$box" ] && break
  sleep 0.1
done
[ -n "$box" ] || fail "no error box appeared"

# What is still wrong with the desktop, empty once the box is in front and focused. The window
# manager stacks and focuses a new window a moment after it maps (longer in a sanitizer build), so
# this is asked until it holds or five seconds have passed.
fault() {
  local id focus
  for id in $(stacking 2>/dev/null || true); do
    if [ "$(size_of "$id")" = "503x275" ] && viewable "$id"; then echo "the splash is still shown"; return; fi
  done
  [ "$(( $(stacking 2>/dev/null | awk '{print $NF}') ))" = "$((box))" ] \
    || { echo "the error box is not the top window"; return; }
  focus="$(xdotool getwindowfocus 2>/dev/null || true)"
  [ -n "$focus" ] && { [ "$((focus))" = "$((box))" ] \
    || xwininfo -id "$focus" -children 2>/dev/null | grep -qi "$(printf '0x%x' "$((box))")"; } \
    || echo "the error box has no focus"
}
for _ in $(seq 50); do
  wrong="$(fault)"
  [ -z "$wrong" ] && break
  sleep 0.1
done
[ -z "$wrong" ] || fail "$wrong"
[ -n "$shot" ] && import -window root "$shot"

xdotool key Return
MainWindowId > /dev/null || fail "the main window did not open after OK"
CloseMainWindow "$app_pid" || fail "the program did not end when its window was closed"
app_pid=""
echo "1 passed, 0 failed"
