#!/usr/bin/env bash
# The Debian package, built with the README's command from this checkout and checked without
# installing it: its fields, that it holds the whole installation for every user and nothing
# outside /usr, that no path of the build leaked into it, that its menu entry and metadata
# validate, and lintian: no error, and every warning explained in docs/installing.md.
# The install-start-purge cycle is tests/install/DebCycle.sh (root, a clean system).
# Usage: DebTest.sh [DIR]           builds into DIR (kept), by default a temporary folder
#        DebTest.sh --deb FILE      checks a package built already
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
id="org.example.sibylon.Sibylon"
deb=""
if [ "${1:-}" = "--deb" ]; then deb="$(realpath "$2")"; shift 2; fi
if [ -n "${1:-}" ]; then
  work="$1"; mkdir -p "$work"
else
  work="$(mktemp -d)"; trap 'rm -rf "$work"' EXIT
fi
work="$(cd "$work" && pwd)"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
version="$(sed -n 's/^project(Sibylon VERSION \([0-9.]*\) .*/\1/p' "$root/CMakeLists.txt")"
arch="$(dpkg-architecture -q DEB_HOST_ARCH)"

if [ -z "$deb" ]; then
  started=$(date +%s)
  bash "$root/scripts/package-deb.sh" --out "$work/out" > "$work/package.log" 2>&1 ||
    { tail -n 40 "$work/package.log"; echo "FAIL: package-deb.sh"; exit 1; }
  echo "package-deb.sh: $(($(date +%s) - started)) s"
  deb="$(sed -n 's/^The package: //p' "$work/package.log")"
  [ "$deb" = "$work/out/sibylon_${version}_${arch}.deb" ] || fail "the package is \"$deb\""
fi
[ -f "$deb" ] || { echo "FAIL: no package"; exit 1; }

# Fields: the name, the program's version, the libraries it links (from shlibs) and what Qt loads
# at run time (named in debian/control).
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = sibylon ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), the program is $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
depends="$(field Depends)"
for wanted in libc6 libqt6core6 libqt6webenginewidgets6 libqt6svg6 libarchive13 libqpdf libsqlite3 \
              libgumbo libicu qt6-qpa-plugins libqt6webenginecore6-bin qt6-image-formats-plugins \
              qt6-translations-l10n; do
  grep -Eq "(^|, )$wanted" <<< "$depends" || fail "Depends lacks $wanted: $depends"
done
if grep -q '\${' <<< "$depends"; then fail "Depends holds an unset substitution: $depends"; fi

# Contents: "mode<TAB>path" per entry, the path as installed (names may hold spaces).
dpkg-deb -c "$deb" |
  sed -E 's/^([^ ]+) +[^ ]+ +[^ ]+ +[^ ]+ +[^ ]+ +\.(.*)$/\1\t\2/; s/ -> .*$//; s/\/$//' |
  awk -F '\t' '$2 != ""' > "$work/contents"
cut -f 2 "$work/contents" | sort > "$work/paths"
mode_of() { awk -F '\t' -v p="$1" '$2 == p { print $1 }' "$work/contents"; }
while read -r path mode; do
  grep -qxF "$path" "$work/paths" || { fail "missing: $path"; continue; }
  [ "$(mode_of "$path")" = "$mode" ] || fail "$path is $(mode_of "$path"), not $mode"
done <<EOF
/usr/bin/sibylon -rwxr-xr-x
/usr/lib/sibylon/sibylon -rwxr-xr-x
/usr/lib/sibylon/lay-out-appfolder.sh -rwxr-xr-x
/usr/lib/sibylon/installation -rw-r--r--
/usr/share/sibylon/LICENSE lrwxrwxrwx
/usr/share/sibylon/xfiles/sibylon.dll -rw-r--r--
/usr/share/applications/$id.desktop -rw-r--r--
/usr/share/metainfo/$id.metainfo.xml -rw-r--r--
/usr/share/mime/packages/$id.xml -rw-r--r--
/usr/share/icons/hicolor/scalable/apps/$id.svg -rw-r--r--
/usr/share/icons/hicolor/16x16/apps/$id.png -rw-r--r--
/usr/share/icons/hicolor/256x256/apps/$id.png -rw-r--r--
/usr/share/doc/sibylon/copyright -rw-r--r--
/usr/share/doc/sibylon/changelog.gz -rw-r--r--
/usr/share/man/man1/sibylon.1.gz -rw-r--r--
EOF
outside="$(grep -v '^/usr\(/\|$\)' "$work/paths" || true)"
[ -z "$outside" ] || fail "files outside /usr: $outside"
if grep -q '^/usr/local' "$work/paths"; then fail "files below /usr/local"; fi
# Every file the checkout ships in data/ (English and every language) and its guide, and no other.
{
  (cd "$root/data" && find spreads descriptions titles cards xfiles languages -type f ! -name .gitkeep) |
    sed 's|^|/usr/share/sibylon/|'
  (cd "$root/docs" && ls user-guide.html ./*.png) | sed 's|^\(\./\)\{0,1\}|/usr/share/sibylon/guide/|'
} | sort > "$work/shipped"
grep '^-' "$work/contents" | cut -f 2 |
  grep -E '^/usr/share/sibylon/(spreads|descriptions|titles|cards|xfiles|languages|guide)/' |
  sort > "$work/packed"
diff "$work/shipped" "$work/packed" > "$work/data.diff" ||
  fail "the data differ from the checkout's (< only there, > only in the package): $(head -n 20 "$work/data.diff")"

# The installed files name their installed places, never the build's.
mkdir -p "$work/tree"
dpkg-deb -x "$deb" "$work/tree"
leaks="$(grep -rIl -e "$work" -e "debian/sibylon" -e "obj-$(dpkg-architecture -q DEB_HOST_GNU_TYPE)" "$work/tree" || true)"
[ -z "$leaks" ] || fail "paths of the build in: $leaks"
launcher="$work/tree/usr/bin/sibylon"
for line in "program='/usr/lib/sibylon/sibylon'" "data='/usr/share/sibylon'" "app=''"; do
  grep -qxF "$line" "$launcher" || fail "the launcher lacks the line $line"
done
grep -qx "mode=system" "$work/tree/usr/lib/sibylon/installation" || fail "not an installation for every user"
grep -qx "Exec=/usr/bin/sibylon %f" "$work/tree/usr/share/applications/$id.desktop" ||
  fail "the menu entry does not run /usr/bin/sibylon"
[ "$(readlink "$work/tree/usr/share/sibylon/LICENSE")" = "../common-licenses/GPL-3" ] ||
  fail "LICENSE links to \"$(readlink "$work/tree/usr/share/sibylon/LICENSE")\""
desktop-file-validate "$work/tree/usr/share/applications/$id.desktop" || fail "the menu entry does not validate"
appstreamcli validate --no-net "$work/tree/usr/share/metainfo/$id.metainfo.xml" > "$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log"; fail "the metadata do not validate"; }

# lintian: no error; every warning's tag is explained in docs/installing.md.
# (lintian exits with 2 for what --fail-on names, with 1 when it cannot check.)
status=0
lintian --no-cfg --fail-on error --display-level '>=warning' "$deb" > "$work/lintian.log" ||
  status=$?
cat "$work/lintian.log"
case "$status" in
  0) ;;
  2) fail "lintian reports errors" ;;
  *) fail "lintian did not run (exit $status)" ;;
esac
if [ "$status" -eq 0 ] && grep -q '^E: ' "$work/lintian.log"; then fail "lintian reports errors"; fi
for tag in $(sed -n 's/^W: sibylon[^:]*: \([a-z0-9+.-]*\).*/\1/p' "$work/lintian.log" | sort -u); do
  grep -q -- "\`$tag\`" "$root/docs/installing.md" ||
    fail "lintian's warning $tag is not explained in docs/installing.md"
done

if [ "$failures" -gt 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "The package $deb is whole; lintian: $(grep -c '^E: ' "$work/lintian.log" || true) errors," \
     "$(grep -c '^W: ' "$work/lintian.log" || true) warnings"
