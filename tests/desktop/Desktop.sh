# A desktop of its own for a test: a virtual X display with a window manager, so that frames,
# focus, stacking and full screen behave as on a user's desktop. Sourced by the desktop tests.
#   StartDesktop WORK   starts both (WORK: a folder of the test's own) and exports what a Qt
#                       program needs to run on them
#   StopDesktop         ends both

StartDesktop() {
  local work="$1"
  exec 3<> "$work/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp > /dev/null 2>&1 & desktop_x_pid=$!
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -1 "$work/display")"
  # The window manager is ready once it keeps the list of windows (what wmctrl asks for); under a
  # loaded machine that can take seconds, and an openbox that ended early is started again.
  openbox > "$work/openbox.log" 2>&1 & desktop_wm_pid=$!
  local ready=""
  for _ in $(seq 300); do
    if wmctrl -l > /dev/null 2>&1; then ready=yes; break; fi
    if ! kill -0 "$desktop_wm_pid" 2> /dev/null; then
      openbox >> "$work/openbox.log" 2>&1 & desktop_wm_pid=$!
    fi
    sleep 0.1
  done
  if [ -z "$ready" ]; then
    echo "the window manager did not start on $DISPLAY:" >&2
    cat "$work/openbox.log" >&2
    return 1
  fi
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  export QT_QPA_PLATFORM=xcb QTWEBENGINE_DISABLE_SANDBOX=1
  export QTWEBENGINE_CHROMIUM_FLAGS="--no-sandbox --disable-gpu --disable-dev-shm-usage"
}

StopDesktop() {
  [ -n "${desktop_wm_pid:-}" ] && kill "$desktop_wm_pid" 2> /dev/null || true
  [ -n "${desktop_x_pid:-}" ] && kill "$desktop_x_pid" 2> /dev/null || true
  desktop_wm_pid=""; desktop_x_pid=""
}

# Runs COMMAND... every tenth of a second until it succeeds, for up to SECONDS; its last status.
WaitFor() {
  local tries=$(($1 * 10)); shift
  for _ in $(seq "$tries"); do "$@" && return 0; sleep 0.1; done
  "$@"
}

# The width x height of window ID; nothing when it is gone or not named (xwininfo would wait for
# a click on a window).
WindowSize() {
  [ -n "$1" ] || return 0
  { xwininfo -id "$1" 2> /dev/null || true; } | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {if (w) print w "x" h}'
}

# Whether a size WxH is the main window's: at least its designed 789 x 558 (the page control and the
# status bar), plus the menu bar above them; dialogs and boxes are smaller.
IsMainWindowSize() {
  local w="${1%x*}" h="${1#*x}"
  [ -n "$1" ] && [ "$w" -ge 789 ] && [ "$h" -gt 558 ]
}

# The program's main window (caption SIBYLON), once it is shown; waits up to 20 s.
MainWindowId() {
  local id
  for _ in $(seq 200); do
    for id in $(xdotool search --onlyvisible --name '^SIBYLON$' 2> /dev/null || true); do
      IsMainWindowSize "$(WindowSize "$id")" && { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  return 1
}

# Closes the program's main window as a user does (the window manager's close) and waits up to 15 s
# for process PID to end; 0 when it ended. The window is looked up again before each close: while
# the window starts, the toolkit may replace its first native window by another (when the first web
# view in it needs a different surface), and a close sent to the replaced one reaches nothing.
CloseMainWindow() {
  local pid="$1" id
  for _ in $(seq 5); do
    id="$(MainWindowId)" || return 1
    wmctrl -i -c "$id" || true
    for _ in $(seq 30); do kill -0 "$pid" 2> /dev/null || return 0; sleep 0.1; done
  done
  ! kill -0 "$pid" 2> /dev/null
}
