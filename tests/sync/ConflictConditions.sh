#!/usr/bin/env bash
# When does Syncthing keep both versions of a file changed on two machines while they were apart
# (the loser renamed to <name>.sync-conflict-<date>-<time>-<device>.<ext>), and when does it keep
# one silently? Runs each case on two fresh instances (TwoSyncthings.sh) and prints what happened.
#
# Usage: ConflictConditions.sh [CASE...]     (no CASE: all; --list names them)
# Environment: SETTLE_SECONDS (60) how long to wait after the reunion for copies and sync;
#              KEEP_WORK=1 keeps the work folders (their path is printed) for a look at the logs.
#
# Every case: a seeds reading.srml and both sync it; they go apart (both processes stopped, one
# side pausing the other device, or both pausing the folder); a and b each append a note of their
# own (sizes and modification times as the case says); they come together again. Then it watches
# until both sides hold a conflict copy and are in sync, or until they are in sync with none (a
# final rescan of both shows that nothing unscanned is left), or SETTLE_SECONDS pass. Printed per
# case: which note the file holds on each side, the conflict copies and whose note they hold, the
# seconds from the reunion to the first copy on each side and to the end, and the version vectors.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/TwoSyncthings.sh"
SyncthingsSkipUnlessAvailable

settle_seconds="${SETTLE_SECONDS:-60}"
file=reading.srml
seed_text='[READING]
DATETIME=2026-03-01, 10-00
PERSON=Ann
QUESTION=What comes next?
COMMENT=------------------------
[CARDS]
1=0
2=13
3=21
'

Now() { date +%s.%N; }
Since() { awk -v a="$1" -v b="$(Now)" 'BEGIN { printf "%.1f", b - a }'; }

# Who wrote the file at PATH: "A" or "B" for one note, "A+B" for both, "seed" for neither.
Whose() {
  local path="$1" a=0 b=0
  [ -f "$path" ] || { echo "-"; return; }
  grep -q 'note from a' "$path" && a=1
  grep -q 'note from b' "$path" && b=1
  case "$a$b" in 11) echo "A+B" ;; 10) echo A ;; 01) echo B ;; *) echo seed ;; esac
}

# SIDE's version vector of the file, as "local=[...] global=[...]", device IDs shortened to a/b.
Versions() {
  local side="$1" json short_a short_b
  json="$(SyncthingsRest "$side" GET "/rest/db/file?folder=$SYNCTHING_FOLDER&file=$file" 2> /dev/null)" \
    || { echo "(no answer)"; return; }
  short_a="${syncthing_id[a]:0:7}" short_b="${syncthing_id[b]:0:7}"
  jq -r '"local=\(.local.version // [] | join(",")) global=\(.global.version // [] | join(","))"' \
    <<< "$json" | sed -E "s/$short_a:[0-9]*([0-9]{3})/a:..\1/g; s/$short_b:[0-9]*([0-9]{3})/b:..\1/g"
}

# The conflict copies on SIDE as "name-device(whose)" words; the device of a copy's name is a or b.
Copies() {
  local side="$1" name device out=""
  while IFS= read -r name; do
    [ -n "$name" ] || continue
    device="$(sed -E 's/.*\.sync-conflict-[0-9]{8}-[0-9]{6}-([A-Z0-9]{7}).*/\1/' <<< "$name")"
    if [ "$device" = "${syncthing_id[a]:0:7}" ]; then device=a
    elif [ "$device" = "${syncthing_id[b]:0:7}" ]; then device=b; fi
    out="$out copy-by-$device($(Whose "${syncthing_dir[$side]}/$name"))"
  done < <(NewCopies "$side")
  echo "${out:- none}"
}

# The conflict copies on SIDE other than the file of the case itself.
NewCopies() { SyncthingsConflicts "$1" | grep -vxF "$file" || true; }

# Writes SIDE's version: the seed plus a note of SIDE's own, through a new file renamed over the
# old one as the program saves. LENGTH: "same" keeps a's and b's versions of one length, "longer"
# makes b's longer, "in-place" writes a's note into the seed's COMMENT line, over the same bytes
# (the file keeps its size). MTIME: seconds since the epoch.
WriteNote() {
  local side="$1" length="$2" mtime="$3" path="${syncthing_dir[$1]}/$file" text
  text="note from $side"
  if [ "$length" = in-place ] && [ "$side" = a ]; then
    printf '%s' "${seed_text/COMMENT=-----------/COMMENT=note from a}" > "$path.new"
  else
    [ "$side" = b ] && [ "$length" = longer ] && text="$text, who adds a longer comment"
    printf '%s[NOTE]\nID=1\nTEXT=%s\n' "$seed_text" "$text" > "$path.new"
  fi
  mv "$path.new" "$path"
  touch -d "@$mtime" "$path"
}

ListCases() {
  cat << 'EOF'
stopped-B-newer         both stopped; b's note longer and newer
stopped-same-size       both stopped; same size, b newer
stopped-equal-mtime     both stopped; same size and the same modification time on both
stopped-a-first         both stopped; a started 10 s before b
stopped-quiet           as stopped-B-newer with no watcher, no periodic rescans and a dial every
                        2 s: only the scan at the start sees the changes
stopped-old-mtime       both stopped; a writes its note over the seed's bytes, keeping the size
                        and the seed's modification time
killed-after-arrival    b is killed as soon as the seed has arrived; both stopped; then as
                        stopped-B-newer
index-lost              both stopped; b's index (its database in its home) is deleted
created-apart           both stopped before any seed: each creates the file with its own note
deleted-apart           both stopped; a deletes the file, b adds its note
copy-edited-apart       as stopped-B-newer, but the file is itself a conflict copy
paused-and-stopped      a pauses b, both are stopped and started again, still paused; later a
                        resumes b
paused-device           both running, a pauses b; watcher on: each change scanned while apart
paused-unscanned        both running, a pauses b; no watcher, no rescan before the reunion
paused-rescanned        both running, a pauses b; no watcher, both rescan before the reunion
paused-folder           both pause the folder, edit, resume
connected-unscanned     never apart, no watcher: both change, only a rescans
max-conflicts-0         both stopped, maxConflicts=0
ignore-perms            both stopped; b also makes the file mode 600; ignorePerms=true
perms-only              both stopped; a adds a note, b only makes the file mode 600
same-note               both stopped; both write the same bytes (different times)
stale-writer            never apart: b's program keeps the seed in memory, a's note arrives, then b
                        writes the seed plus its own note over it
EOF
}

# RunCase NAME APART LENGTH MTIMES [SETTING...]
#   APART: how they are apart: stop | stop-a-first | pause-and-stop | pause-device | pause-folder |
#          connected (not apart; no watcher, a rescans) | stale (not apart; see stale-writer)
#   LENGTH: see WriteNote
#   MTIMES: b-newer | equal | a-keeps-seed (a's note keeps the seed's modification time)
RunCase() {
  local name="$1" apart="$2" length="$3" mtimes="$4"
  shift 4
  local settings=("$@") work base now mtime_a mtime_b
  file=reading.srml
  [ "$name" = copy-edited-apart ] && file=reading.sync-conflict-20260101-101010-ABCDEFG.srml
  work="$(mktemp -d "${TMPDIR:-/tmp}/conflict-$name.XXXX")"
  if ! SyncthingsCreate "$work" "$work/a" "$work/b" "${settings[@]}" || ! SyncthingsStart \
    || ! SyncthingsWaitConnected 30; then
    echo "$name: could not start the two instances (work: $work)"
    SyncthingsStop
    return 1
  fi
  now="$(date +%s)"
  base=$((now - 300))
  if [ "$name" != created-apart ]; then
    printf '%s' "$seed_text" > "${syncthing_dir[a]}/$file"
    touch -d "@$base" "${syncthing_dir[a]}/$file"
    SyncthingsRescan a
    if ! SyncthingsWaitFile b "$file" 30 "${syncthing_dir[a]}/$file"; then
      echo "$name: the seed did not arrive (work: $work)"
      SyncthingsStop
      return 1
    fi
    if [ "$name" = killed-after-arrival ]; then
      # Before b has written the arrival to its index (it does so in batches, every 2 s).
      SyncthingsKill b
    elif ! SyncthingsWaitInSync 30; then
      echo "$name: the seed did not sync (work: $work)"
      SyncthingsStop
      return 1
    fi
  fi
  case "$mtimes" in
    b-newer) mtime_a=$((base + 100)) mtime_b=$((base + 200)) ;;
    equal) mtime_a=$((base + 100)) mtime_b=$((base + 100)) ;;
    a-keeps-seed) mtime_a=$base mtime_b=$((base + 200)) ;;
  esac

  # Apart, both change the file.
  case "$apart" in
    stop | stop-a-first) SyncthingsStop ;;
    pause-and-stop) SyncthingsPauseDevice a && SyncthingsWaitDisconnected 30 && SyncthingsStop ;;
    pause-device) SyncthingsPauseDevice a && SyncthingsWaitDisconnected 30 ;;
    pause-folder) SyncthingsPauseFolder a && SyncthingsPauseFolder b ;;
  esac
  if [ "$apart" = stale ]; then
    # b's program read the seed before a's note arrived and writes from what it read.
    WriteNote a "$length" "$mtime_a"
    SyncthingsRescan a
    SyncthingsWaitFile b "$file" 30 "${syncthing_dir[a]}/$file" > /dev/null
    WriteNote b "$length" "$mtime_b"
  else
    WriteNote a "$length" "$mtime_a"
    WriteNote b "$length" "$mtime_b"
  fi
  case "$name" in
    index-lost) rm -rf "${syncthing_home[b]}"/index-*.db ;;
    deleted-apart) rm "${syncthing_dir[a]}/$file" ;;
    ignore-perms) chmod 600 "${syncthing_dir[b]}/$file" ;;
    perms-only)
      printf '%s' "$seed_text" > "${syncthing_dir[b]}/$file"
      touch -d "@$base" "${syncthing_dir[b]}/$file"
      chmod 600 "${syncthing_dir[b]}/$file"
      ;;
    same-note) cp "${syncthing_dir[a]}/$file" "${syncthing_dir[b]}/$file" && touch -d "@$mtime_b" "${syncthing_dir[b]}/$file" ;;
  esac
  case "$name" in
    paused-device) sleep 3 ;; # the watcher's delay (1 s) and its scan
    paused-rescanned) SyncthingsRescan a && SyncthingsRescan b ;;
  esac
  # Stopped instances cannot say; they scan the change when they start.
  local before_a="(stopped)" before_b="(stopped)"
  if [ "${apart#stop}" = "$apart" ] && [ "$apart" != pause-and-stop ]; then
    before_a="$(Versions a)" before_b="$(Versions b)"
  fi

  # Together again.
  local start
  start="$(Now)"
  case "$apart" in
    stop | pause-and-stop) SyncthingsStart ;;
    stop-a-first) SyncthingsStart a && sleep 10 && SyncthingsStart b ;;
    pause-device) SyncthingsResumeDevice a ;;
    pause-folder) SyncthingsResumeFolder a && SyncthingsResumeFolder b ;;
    connected) SyncthingsRescan a ;;
  esac

  if [ "$apart" = pause-and-stop ]; then
    Watch "$name" "$start" 20 "$before_a" "$before_b"
    # Still paused: together again only when a resumes b.
    start="$(Now)"
    SyncthingsResumeDevice a
    Watch "  then resumed" "$start" "$settle_seconds" "$(Versions a)" "$(Versions b)"
  else
    Watch "$name" "$start" "$settle_seconds" "$before_a" "$before_b"
  fi
  SyncthingsStop
  if [ "${KEEP_WORK:-}" = 1 ]; then echo "                     work: $work"; else rm -rf "$work"; fi
}

# Watch TITLE START SECONDS VERSIONS_A VERSIONS_B: watches the two sides from START for at most
# SECONDS and prints what happened.
Watch() {
  local title="$1" start="$2" seconds="$3" before_a="$4" before_b="$5"
  local deadline t_a="" t_b="" t_end="" t_connected="" outcome="timeout" rescanned=""
  deadline=$(($(date +%s) + seconds))
  while [ "$(date +%s)" -lt "$deadline" ]; do
    [ -z "$t_connected" ] && _SyncthingsConnected a && _SyncthingsConnected b \
      && t_connected="$(Since "$start")"
    [ -z "$t_a" ] && NewCopies a | grep -q . && t_a="$(Since "$start")"
    [ -z "$t_b" ] && NewCopies b | grep -q . && t_b="$(Since "$start")"
    if _SyncthingsInSync; then
      if [ -n "$t_a" ] && [ -n "$t_b" ]; then
        t_end="$(Since "$start")" outcome="copies"
        break
      fi
      if [ -z "$rescanned" ]; then
        # Nothing pending: a rescan shows whether a change is still unseen.
        SyncthingsRescan a && SyncthingsRescan b
        rescanned="$(Since "$start")"
        sleep 1
        continue
      fi
      t_end="$(Since "$start")" outcome="no copy"
      break
    fi
    sleep 0.1
  done
  printf '%-20s %-8s file a=%-4s b=%-4s copies a:%s | b:%s\n' "$title" "$outcome" \
    "$(Whose "${syncthing_dir[a]}/$file")" "$(Whose "${syncthing_dir[b]}/$file")" \
    "$(Copies a)" "$(Copies b)"
  printf '%-20s          connected after %ss, copy on a after %ss, on b after %ss, ended after %ss' \
    "" "${t_connected:--}" "${t_a:--}" "${t_b:--}" "${t_end:--}"
  printf ' (rescan at %ss)\n' "${rescanned:--}"
  printf '%-20s          versions at the reunion: a %s; b %s\n' "" "$before_a" "$before_b"
  printf '%-20s          versions at the end:     a %s; b %s\n' "" "$(Versions a)" "$(Versions b)"
}

# How long a file written on a takes to arrive on b: told by a rescan, found by the watcher with
# a delay of 1 s and with the default 10 s; a new file and a changed one. Five times each.
Delivery() {
  local delay work kind i start times
  for delay in rescan 1 10; do
    work="$(mktemp -d "${TMPDIR:-/tmp}/delivery.XXXX")"
    if [ "$delay" = rescan ]; then
      SyncthingsCreate "$work" "$work/a" "$work/b" fsWatcherEnabled=false
    else
      SyncthingsCreate "$work" "$work/a" "$work/b" fsWatcherDelayS="$delay"
    fi
    SyncthingsStart && SyncthingsWaitConnected 30 || { echo "delivery: no start"; return 1; }
    for kind in new changed; do
      times=""
      for i in 1 2 3 4 5; do
        [ "$kind" = new ] && WriteNote a same "$(date +%s)" && mv "${syncthing_dir[a]}/$file" \
          "${syncthing_dir[a]}/new-$i.srml"
        [ "$kind" = changed ] && printf 'change %s\n' "$i" >> "${syncthing_dir[a]}/new-1.srml"
        local name="new-$i.srml"
        [ "$kind" = changed ] && name=new-1.srml
        start="$(Now)"
        [ "$delay" = rescan ] && SyncthingsRescan a
        SyncthingsWaitFile b "$name" 60 "${syncthing_dir[a]}/$name" || break
        times="$times $(Since "$start")"
        SyncthingsWaitInSync 30 || break
      done
      printf 'delivery %-28s %s s\n' "$kind, $([ "$delay" = rescan ] && echo "after a rescan" \
        || echo "watcher delay ${delay} s"):" "$times"
    done
    SyncthingsStop
    rm -rf "$work"
  done
}

Case() {
  case "$1" in
    stopped-B-newer) RunCase "$1" stop longer b-newer ;;
    stopped-same-size) RunCase "$1" stop same b-newer ;;
    stopped-equal-mtime) RunCase "$1" stop same equal ;;
    stopped-a-first) RunCase "$1" stop-a-first longer b-newer ;;
    stopped-quiet)
      RunCase "$1" stop longer b-newer fsWatcherEnabled=false rescanIntervalS=0 reconnectionIntervalS=2
      ;;
    stopped-old-mtime) RunCase "$1" stop in-place a-keeps-seed ;;
    killed-after-arrival | index-lost | created-apart | deleted-apart | copy-edited-apart)
      RunCase "$1" stop longer b-newer ;;
    paused-and-stopped) RunCase "$1" pause-and-stop longer b-newer ;;
    paused-device) RunCase "$1" pause-device longer b-newer ;;
    paused-unscanned) RunCase "$1" pause-device longer b-newer fsWatcherEnabled=false ;;
    paused-rescanned) RunCase "$1" pause-device longer b-newer fsWatcherEnabled=false ;;
    paused-folder) RunCase "$1" pause-folder longer b-newer ;;
    connected-unscanned) RunCase "$1" connected longer b-newer fsWatcherEnabled=false ;;
    max-conflicts-0) RunCase "$1" stop longer b-newer maxConflicts=0 ;;
    ignore-perms) RunCase "$1" stop longer b-newer ignorePerms=true ;;
    perms-only) RunCase "$1" stop longer b-newer ;;
    same-note) RunCase "$1" stop same b-newer ;;
    stale-writer) RunCase "$1" stale longer b-newer ;;
    *) echo "no case '$1' (--list names them)" >&2; return 2 ;;
  esac
}

if [ "${1:-}" = --list ]; then
  ListCases
  echo "delivery                how long a new and a changed file take from a to b"
  exit 0
fi
cases=("$@")
if [ ${#cases[@]} -eq 0 ]; then
  mapfile -t cases < <(ListCases | awk '/^[a-z]/ {print $1}')
  cases+=(delivery)
fi
echo "syncthing $(syncthing --version | awk '{print $2}'); a case ends when both sides hold a" \
  "conflict copy and are in sync, or are in sync with none, or after ${settle_seconds}s"
for name in "${cases[@]}"; do
  if [ "$name" = delivery ]; then Delivery; else Case "$name"; fi
done
