#!/usr/bin/env bash
# The Debian package's whole life on a machine, as root: apt installs it with its dependencies, a
# new user starts `sibylon` from a terminal (no display: Qt's offscreen platform, until a timeout
# ends it), which lays out that user's folder and writes nothing below /usr; apt purges it, which
# removes every file of the package and keeps the user's folder byte for byte. The test user is
# removed at the end, its folder checked first (docs/installing.md).
# Usage: DebCycle.sh DEB [ROOT]    ROOT: a Debian 12 system made by debootstrap to run it in (a
#                                   clean one); without it, on this machine
set -euo pipefail
deb="$(realpath "$1")"
if [ -n "${2:-}" ]; then
  target="$(realpath "$2")"
  cp "$deb" "$target/tmp/"
  cp "${BASH_SOURCE[0]}" "$target/tmp/DebCycle.sh"
  mount -t proc proc "$target/proc"
  mount -t tmpfs shm "$target/dev/shm"
  trap 'umount "$target/dev/shm"; umount "$target/proc"' EXIT
  cp /etc/resolv.conf "$target/etc/resolv.conf"
  chroot "$target" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    bash /tmp/DebCycle.sh "/tmp/$(basename "$deb")"
  exit
fi

user=sibylon-cycle-test
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# Says OK when the command succeeds, fails with BAD otherwise.
says() { local ok="$1" bad="$2"; shift 2; if "$@"; then echo "$ok"; else fail "$bad"; fi; }
step() { echo; echo "== $*"; }
export DEBIAN_FRONTEND=noninteractive
if id "$user" > /dev/null 2>&1; then echo "the user $user exists already" >&2; exit 2; fi
if dpkg -s sibylon > /dev/null 2>&1; then echo "sibylon is installed already" >&2; exit 2; fi
# However it ends, the machine is left without the package and the test user.
cleanup() {
  if dpkg -s sibylon > /dev/null 2>&1; then apt-get purge -y -q sibylon > /dev/null 2>&1 || true; fi
  if id "$user" > /dev/null 2>&1; then userdel --remove "$user" > /dev/null 2>&1 || true; fi
}
trap cleanup EXIT

step "apt install $deb"
apt-get update -q > /dev/null
before="$(dpkg-query -W -f='${Package}\n' | wc -l)"
apt-get install -y -q --no-install-recommends "$deb" > /tmp/apt-install.log 2>&1 ||
  { tail -n 30 /tmp/apt-install.log; echo "FAIL: apt install"; exit 1; }
grep -E '^[0-9]+ upgraded' /tmp/apt-install.log
echo "packages installed: $(($(dpkg-query -W -f='${Package}\n' | wc -l) - before))"
dpkg-query -W -f='${Package} ${Version} ${Status}\n' sibylon
command -v sibylon
id="org.example.sibylon.Sibylon"
for path in /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml \
            /usr/share/icons/hicolor/48x48/apps/$id.png /usr/share/mime/packages/$id.xml; do
  says "present: $path" "missing: $path" [ -f "$path" ]
done
# The kinds of file, read in by the trigger of shared-mime-info (a dependency of Qt).
for type in application/x-sibylon-reading application/x-sibylon-spread \
            application/vnd.arcana-land.tarotdeck+zip; do
  says "MIME type known: $type" "the MIME database does not know $type" [ -f "/usr/share/mime/$type.xml" ]
done

# The menu entry as the program of those kinds, by the trigger of desktop-file-utils where the
# machine has it (a desktop does).
cache=/usr/share/applications/mimeinfo.cache
if command -v update-desktop-database > /dev/null; then
  for type in application/x-sibylon-reading application/x-sibylon-spread \
              application/vnd.arcana-land.tarotdeck+zip; do
    says "$type opens with $id.desktop" "$cache does not name $id.desktop for $type" \
      grep -q "^$type=.*$id.desktop" "$cache"
  done
else
  echo "no desktop-file-utils here: no $cache to check"
fi

step "the first start of a new user, from a terminal"
useradd --create-home --shell /bin/bash "$user"
home="$(getent passwd "$user" | cut -d: -f6)"
marker="$(mktemp)"
sleep 1
as_user() {
  runuser -u "$user" -- env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
    QTWEBENGINE_DISABLE_SANDBOX=1 \
    QTWEBENGINE_CHROMIUM_FLAGS="--no-sandbox --disable-gpu --disable-dev-shm-usage" "$@"
}
app="$home/.local/share/sibylon"
as_user timeout 40 sibylon > /tmp/sibylon-start.log 2>&1 &
first=$!
for _ in $(seq 60); do
  [ "$(tail -n 1 "$app/xfiles/lay-out.manifest" 2> /dev/null)" = complete ] && break
  sleep 0.5
done
sleep 10
# A second start with a file hands it to the running program and ends: the first got as far as
# listening for it, past the lay-out and the program's own start.
spread="$(find "$app/spreads" -name '*.srml' | head -n 1)"
second=0
as_user timeout 20 sibylon "$spread" > /tmp/sibylon-second.log 2>&1 || second=$?
echo "a second start with $(basename "$spread") handed it over and ended: exit $second"
[ "$second" -eq 0 ] || { fail "the second start did not hand over (exit $second)"; cat /tmp/sibylon-second.log; }
status=0
wait "$first" || status=$?
# 124: still running after 40 s, ended by the timeout, as wanted.
echo "the first start ran until the timeout ended it: exit $status"
[ "$status" -eq 124 ] || { fail "sibylon ended by itself (exit $status)"; tail -n 20 /tmp/sibylon-start.log; }
ls "$app"
says "$app/sibylon is the installed program" "$app/sibylon is not the installed program" \
  cmp -s /usr/lib/sibylon/sibylon "$app/sibylon"
[ "$(tail -n 1 "$app/xfiles/lay-out.manifest" 2> /dev/null)" = complete ] ||
  fail "the lay-out of $app is not complete"
[ "$(stat -c %U "$app/xfiles")" = "$user" ] || fail "$app/xfiles does not belong to $user"
echo "files in $app: $(find "$app" -type f | wc -l)"
written="$(find /usr -newer "$marker" \( -type f -o -type l \) 2> /dev/null || true)"
says "nothing written below /usr" "written below /usr: $written" [ -z "$written" ]
says "dpkg --verify sibylon: every file as installed" "files of the package changed" dpkg --verify sibylon

step "apt purge sibylon"
# The user's own readings: a file of theirs, and the checksums of the whole folder.
printf 'a reading of mine\r\n' > "$app/database/mine.srml"
chown "$user:" "$app/database/mine.srml"
(cd "$app" && find . -type f -print0 | sort -z | xargs -0 sha256sum) > /tmp/user-before
dpkg-query -L sibylon > /tmp/sibylon-files
apt-get purge -y -q sibylon > /tmp/apt-purge.log 2>&1 || { cat /tmp/apt-purge.log; fail "apt purge"; }
grep -E '^(The following packages will be REMOVED|[0-9]+ upgraded)' -A 1 /tmp/apt-purge.log
state="$(dpkg-query -W -f='${Status}' sibylon 2> /dev/null || true)"
case "$state" in "" | *not-installed) ;; *) fail "sibylon is still \"$state\"" ;; esac
left="$(while read -r path; do
          case "$path" in /usr/lib/sibylon* | /usr/share/sibylon* | /usr/share/doc/sibylon*) ;;
                          *) [ -d "$path" ] && continue ;; esac
          if [ -e "$path" ] || [ -L "$path" ]; then echo "$path"; fi
        done < /tmp/sibylon-files)"
says "no file of the package is left ($(wc -l < /tmp/sibylon-files) paths checked)" \
  "left after the purge: $left" [ -z "$left" ]
for type in application/x-sibylon-reading application/x-sibylon-spread; do
  if [ -e "/usr/share/mime/$type.xml" ]; then fail "the MIME database still knows $type"; fi
done
if [ -f "$cache" ] && grep -q "$id.desktop" "$cache"; then fail "$cache still names $id.desktop"; fi
(cd "$app" && find . -type f -print0 | sort -z | xargs -0 sha256sum) > /tmp/user-after
says "the user's folder is kept byte for byte: $(wc -l < /tmp/user-after) files" \
  "the user's folder changed: $(diff /tmp/user-before /tmp/user-after | head)" \
  cmp -s /tmp/user-before /tmp/user-after
userdel --remove "$user" 2> /dev/null || userdel "$user"
rm -rf "$home" "$marker"

if [ "$failures" -gt 0 ]; then echo "$failures failure(s)"; exit 1; fi
echo "install, start, purge: as wanted"
