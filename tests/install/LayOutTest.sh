#!/usr/bin/env bash
# The first start of an installed program lays out the user's AppFolder (packaging/launcher.sh.in
# and lay-out-appfolder.sh). A start killed during the lay-out is finished by the next start, and
# two first starts at once both start the program, from a folder laid out whole.
# Usage: LayOutTest.sh SOURCE_DIR
set -euo pipefail
source_dir="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# An installation for every user, as cmake --install makes it, with a program that only notes
# that it started: the shipped data, the guide and the license.
lib="$work/usr/lib/sibylon"
data="$work/usr/share/sibylon"
mkdir -p "$lib" "$data/guide" "$work/usr/bin"
for folder in spreads descriptions database cards titles xfiles languages; do
  if [ -d "$source_dir/data/$folder" ]; then cp -R "$source_dir/data/$folder" "$data/"; fi
done
find "$data" -name .gitkeep -delete
printf '<html>guide</html>\n' > "$data/guide/user-guide.html"
cp "$source_dir/LICENSE" "$data/LICENSE"
printf '#!/bin/sh\necho started >> "${0%%/*}/started"\n' > "$lib/sibylon"
chmod 755 "$lib/sibylon"
cp "$source_dir/packaging/lay-out-appfolder.sh" "$lib/"
chmod 755 "$lib/lay-out-appfolder.sh"
sed -e "s|@SIBYLON_PROGRAM@|$lib/sibylon|" -e "s|@SIBYLON_DATA@|$data|" \
    -e "s|@SIBYLON_USER_APPFOLDER@||" -e "s|@SIBYLON_LAY_OUT@|$lib/lay-out-appfolder.sh|" \
    "$source_dir/packaging/launcher.sh.in" > "$work/usr/bin/sibylon"
chmod 755 "$work/usr/bin/sibylon"
launcher="$work/usr/bin/sibylon"

# Whether the AppFolder `app` holds the whole installation, byte for byte, and nothing half-made.
# The installation's files are summed once (SHA-256) and each folder is checked against the sums
# in one run, not one comparing program per file (some nine hundred files, a few dozen folders).
sums="$work/installation.sha256"
complete() {
  local app="$1" file
  [ -s "$sums" ] || (cd "$data" && find . -type f -print0 | xargs -0 sha256sum) > "$sums"
  if ! (cd "$app" && sha256sum --check --quiet --strict "$sums" > "$work/check.out" 2>&1); then
    while IFS= read -r file; do echo "not laid out whole: $file"; done < "$work/check.out"
    return 1
  fi
  cmp -s "$lib/sibylon" "$app/sibylon" || { echo "the program is not laid out"; return 1; }
  [ "$(tail -n 1 "$app/xfiles/lay-out.manifest")" = complete ] || { echo "no complete manifest"; return 1; }
  [ -z "$(find "$app" -name '*.lay-out-tmp' -o -name '.*.sibylon-tmp')" ] ||
    { echo "temporary files left"; return 1; }
}

# One full first start, timed: the kills below fall across it.
export XDG_DATA_HOME="$work/home-0"
start_ns=$(date +%s%N)
"$launcher" || fail "a first start failed"
took_ms=$(( ($(date +%s%N) - start_ns) / 1000000 ))
complete "$XDG_DATA_HOME/sibylon" || fail "a first start left the folder incomplete"
echo "a first start took $took_ms ms"

# A first start killed at six points of its lay-out; the next start finishes it.
for round in $(seq 1 6); do
  export XDG_DATA_HOME="$work/home-kill-$round"
  setsid "$launcher" > /dev/null 2>&1 &
  first=$!
  sleep "$(awk -v ms="$took_ms" -v k="$round" 'BEGIN { printf "%.3f", ms * k / 7000 }')"
  kill -KILL -- "-$first" 2> /dev/null || true
  wait "$first" 2> /dev/null || true
  "$launcher" || fail "round $round: the start after a killed one failed"
  complete "$XDG_DATA_HOME/sibylon" || fail "round $round: a killed lay-out was not finished"
done

# Two first starts at once, twenty times: both start the program, the folder is whole.
for round in $(seq 1 20); do
  export XDG_DATA_HOME="$work/home-two-$round"
  "$launcher" & one=$!
  "$launcher" & two=$!
  wait "$one" || fail "round $round: the first of two starts failed"
  wait "$two" || fail "round $round: the second of two starts failed"
  complete "$XDG_DATA_HOME/sibylon" || fail "round $round: two starts left the folder incomplete"
  [ "$(wc -l < "$XDG_DATA_HOME/sibylon/started")" -eq 2 ] ||
    fail "round $round: the program did not start twice"
done

# A first start killed while it copies a large file (its copy has just appeared): no file of the
# folder may be left half-copied.
head -c $((64 << 20)) /dev/zero > "$data/descriptions/Large.srml"
rm -f "$sums"  # the installation changed: summed again at the next check
export XDG_DATA_HOME="$work/home-kill-large"
setsid "$launcher" > /dev/null 2>&1 &
first=$!
large="$XDG_DATA_HOME/sibylon/descriptions"
for _ in $(seq 20000); do
  [ -n "$(find "$large" -name '*Large.srml*' 2> /dev/null)" ] && break
done
kill -KILL -- "-$first" 2> /dev/null || true
wait "$first" 2> /dev/null || true
"$launcher" || fail "the start after one killed in a copy failed"
complete "$XDG_DATA_HOME/sibylon" || fail "a lay-out killed in a copy left a file half-copied"

if [ "$failures" -gt 0 ]; then echo "$failures failed"; exit 1; fi
echo "passed"
