#!/usr/bin/env bash
# A start on a busy machine beside a large journal never ends the program: both cores taken by two
# busy loops, a database of many readings and no journal index, the window reopening on the
# Journal (which reads the folder while the window is first shown). The program is started STARTS
# times; each start must still run a second after the journal was read (its index written), or
# after SECONDS seconds, when the test ends it; it must never end by itself (a crash, an abort).
# Usage: BusyStartBesideLargeJournal.sh APP_FOLDER [STARTS] [READINGS] [SECONDS]
# (10 starts beside 30,000 readings, at most 20 seconds each, when not given). The platform is the
# one of the environment (the tests run offscreen).
set -euo pipefail
source="$1"
starts="${2:-10}"
readings="${3:-30000}"
seconds="${4:-20}"
work="$(mktemp -d "${TMPDIR:-/tmp}/sibylon-busy-start-XXXXXX")"
busy=()
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill -KILL "$app_pid" 2> /dev/null || true
  for pid in "${busy[@]}"; do { kill "$pid" && wait "$pid"; } 2> /dev/null || true; done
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
# process for all of them, one printf a file).
people=(Anna Boris Celia Dmitri Eva Farid)
names=("One Card" "Three Cards" "Celtic Cross")
counts=(1 3 10)
cards=()  # the sections after DESCRIPTION of each spread, the cards drawn
for s in 0 1 2; do
  n=${counts[s]}
  text="[MEANINGS]\r\n"
  for ((c = 1; c <= n; ++c)); do text+="Position $c\r\n"; done
  text+="[/MEANINGS]\r\n[POSITIONS]\r\n"
  for ((c = 0; c < n; ++c)); do text+="$((5 + 40 * c)),5\r\n"; done
  text+="[/POSITIONS]\r\n[FORTUNE]\r\n"
  for ((c = 0; c < n; ++c)); do text+="$((1 + (s * 11 + 7 * c) % 77))\r\n"; done
  text+="[/FORTUNE]\r\n[MIRRORS]\r\n"
  for ((c = 0; c < n; ++c)); do text+="$(((s + c) % 2))\r\n"; done
  cards+=("$text[/MIRRORS]\r\n[COMMENT]\r\n\r\n[/COMMENT]\r\n[/SRML]\r\n")
done
format='[SRML VERSION="1.0" CONTENT-TYPE="SAVEDSPREAD"]\r\n[SPREAD]\r\n%s\r\n[/SPREAD]\r\n'
format+='[PERSON]\r\n%s\r\n[/PERSON]\r\n[DATETIME]\r\n%04d-%02d-%02d, %02d-%02d\r\n[/DATETIME]\r\n'
format+='[QUESTION]\r\nQuestion %d<br />\r\n[/QUESTION]\r\n[CARDS]\r\n%d\r\n[/CARDS]\r\n'
format+='[DESCRIPTION]\r\n%s\r\n[/DESCRIPTION]\r\n%b'
cd "$app/database"
for ((i = 0; i < readings; ++i)); do
  p=$((i % 6)); s=$((i % 3))
  day=$((1 + i % 28)); month=$((1 + i / 28 % 12)); year=$((2000 + i / 336 % 25))
  printf "$format" "${names[s]}" "${people[p]}" "$year" "$month" "$day" $((i % 24)) $((i % 60)) \
    "$i" "${counts[s]}" "${names[s]}" "${cards[s]}" > "${people[p]}, ${names[s]}, $i.srml"
done
cd - > /dev/null
echo "$(ls "$app/database" | wc -l) readings in the database"

# Both cores taken.
for _ in 1 2; do
  bash -c 'while :; do :; done' & busy+=($!)
done

# The bytes of the journal's index (its database and its write-ahead log).
IndexBytes() {
  cat "$app/xfiles/journal-index.sqlite" "$app/xfiles/journal-index.sqlite-wal" 2> /dev/null | wc -c
}

ended=0
for ((start = 1; start <= starts; ++start)); do
  # No journal index, and the Journal the page last shown.
  rm -f "$app/xfiles/journal-index.sqlite"*
  printf '[Window]\nPage=3\n' > "$app/xfiles/sibylon.ini"
  "$app/sibylon" > "$work/log" 2>&1 & app_pid=$!
  # Until the journal was read (its index written: some bytes a reading) and a second after, at
  # most SECONDS.
  read_at=""
  for ((tenth = 0; tenth < seconds * 10; ++tenth)); do
    kill -0 "$app_pid" 2> /dev/null || break
    if [ -z "$read_at" ] && [ "$(IndexBytes)" -gt $((readings * 100)) ]; then
      read_at=$tenth
    fi
    [ -n "$read_at" ] && [ $((tenth - read_at)) -ge 10 ] && break
    sleep 0.1
  done
  if kill -0 "$app_pid" 2> /dev/null; then
    kill -KILL "$app_pid"
    wait "$app_pid" 2> /dev/null || true
    if [ -n "$read_at" ]; then
      echo "start $start: the journal read after $((read_at / 10)).$((read_at % 10)) s, running"
    else
      echo "start $start: running after $seconds s (the journal not read yet)"
    fi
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
