#!/usr/bin/env bash
# A start on a busy machine beside a large journal never ends the program: both cores taken by two
# busy loops, a database of many readings and no journal index, the window reopening on the
# Journal (which reads the folder while the window is first shown). The program is started STARTS
# times; each start must still run after SECONDS seconds (it is then ended by the test), never end
# by itself (a crash, an abort).
# Usage: BusyStartBesideLargeJournal.sh APP_FOLDER [STARTS] [READINGS] [SECONDS]
# (10 starts beside 30,000 readings, 6 seconds each, when not given). The platform is the one of
# the environment (the tests run offscreen).
set -euo pipefail
source="$1"
starts="${2:-10}"
readings="${3:-30000}"
seconds="${4:-6}"
work="$(mktemp -d "${TMPDIR:-/tmp}/sibylon-busy-start-XXXXXX")"
busy=()
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill -KILL "$app_pid" 2> /dev/null || true
  for pid in "${busy[@]}"; do kill "$pid" 2> /dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

app="$work/app"
cp -a "$source" "$app"
rm -rf "$app/database"
mkdir -p "$app/database"
# Readings as a deal writes them, of a few people and spreads (written by the shell itself: one
# process for all of them).
people=(Anna Boris Celia Dmitri Eva Farid)
spreads=("One Card:1" "Three Cards:3" "Celtic Cross:10")
for ((i = 0; i < readings; ++i)); do
  person="${people[i % 6]}"
  spread="${spreads[i % 3]%:*}"
  cards="${spreads[i % 3]#*:}"
  day=$((1 + i % 28)); month=$((1 + i / 28 % 12)); year=$((2000 + i / 336 % 25))
  date="$(printf '%04d-%02d-%02d, %02d-%02d' "$year" "$month" "$day" $((i % 24)) $((i % 60)))"
  {
    printf '[SRML VERSION="1.0" CONTENT-TYPE="SAVEDSPREAD"]\r\n[SPREAD]\r\n%s\r\n[/SPREAD]\r\n' "$spread"
    printf '[PERSON]\r\n%s\r\n[/PERSON]\r\n[DATETIME]\r\n%s\r\n[/DATETIME]\r\n' "$person" "$date"
    printf '[QUESTION]\r\nQuestion %d<br />\r\n[/QUESTION]\r\n[CARDS]\r\n%d\r\n[/CARDS]\r\n' "$i" "$cards"
    printf '[DESCRIPTION]\r\n%s\r\n[/DESCRIPTION]\r\n[MEANINGS]\r\n' "$spread"
    for ((c = 1; c <= cards; ++c)); do printf 'Position %d\r\n' "$c"; done
    printf '[/MEANINGS]\r\n[POSITIONS]\r\n'
    for ((c = 0; c < cards; ++c)); do printf '%d,5\r\n' $((5 + 40 * c)); done
    printf '[/POSITIONS]\r\n[FORTUNE]\r\n'
    for ((c = 0; c < cards; ++c)); do printf '%d\r\n' $((1 + (i + 7 * c) % 77)); done
    printf '[/FORTUNE]\r\n[MIRRORS]\r\n'
    for ((c = 0; c < cards; ++c)); do printf '%d\r\n' $(((i + c) % 2)); done
    printf '[/MIRRORS]\r\n[COMMENT]\r\n\r\n[/COMMENT]\r\n[/SRML]\r\n'
  } > "$app/database/$person, $spread, $date $i.srml"
done
echo "$(ls "$app/database" | wc -l) readings in the database"

# Both cores taken.
for _ in 1 2; do
  bash -c 'while :; do :; done' & busy+=($!)
done

ended=0
for ((start = 1; start <= starts; ++start)); do
  # No journal index, and the Journal the page last shown.
  rm -f "$app/xfiles/journal-index.sqlite"
  printf '[Window]\nPage=3\n' > "$app/xfiles/sibylon.ini"
  "$app/sibylon" > "$work/log" 2>&1 & app_pid=$!
  for ((tenth = 0; tenth < seconds * 10; ++tenth)); do
    kill -0 "$app_pid" 2> /dev/null || break
    sleep 0.1
  done
  if kill -0 "$app_pid" 2> /dev/null; then
    kill -KILL "$app_pid"
    wait "$app_pid" 2> /dev/null || true
    echo "start $start: running after ${seconds} s"
  else
    status=0
    wait "$app_pid" || status=$?
    ended=$((ended + 1))
    echo "start $start: the program ended by itself with status $status"
    sed 's/^/program: /' "$work/log" | tail -20
  fi
  app_pid=""
done
echo "$ended of $starts starts ended by themselves"
[ "$ended" -eq 0 ]
