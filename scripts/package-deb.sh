#!/usr/bin/env bash
# Builds the Debian package of Sibylon from this checkout: sibylon_<version>_<arch>.deb, for every
# user of a Debian 12 machine (docs/installing.md). Sets up what building needs first.
# Usage: package-deb.sh [--out DIR]     the package goes to DIR, by default build-deb/
#
# The build runs on a copy of the checkout's files (the tracked ones and the new ones not
# ignored), so it leaves the checkout as it was and packs nothing a local build left in it.
# DEB_BUILD_OPTIONS is "parallel=<cores> nocheck" unless set. ccache is used where it is
# installed: it is handed to CMake from here, the package's own rules know nothing of it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/build-deb"
while [ $# -gt 0 ]; do
  case "$1" in
    --out) out="$2"; shift 2 ;;
    --out=*) out="${1#--out=}"; shift ;;
    *) echo "usage: package-deb.sh [--out DIR]" >&2; exit 2 ;;
  esac
done
bash "$root/scripts/install-deps.sh" --deb

# The package's version is the program's: a changelog left behind at a release is an error.
version="$(sed -n 's/^project(Sibylon VERSION \([0-9.]*\) .*/\1/p' "$root/CMakeLists.txt")"
changelog_version="$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)"
if [ -z "$version" ] || [ "$version" != "$changelog_version" ]; then
  echo "package-deb.sh: debian/changelog is at ${changelog_version}, the program at ${version:-?}:" \
       "add an entry at the top of debian/changelog (dch -v ${version:-VERSION}, in devscripts)" >&2
  exit 1
fi
arch="$(dpkg-architecture -q DEB_HOST_ARCH)"

mkdir -p "$out"
out="$(cd "$out" && pwd)"
source_copy="$out/sibylon-$version"
rm -rf "$source_copy"
mkdir -p "$source_copy"
if git -C "$root" rev-parse --is-inside-work-tree > /dev/null 2>&1; then
  (cd "$root" && git ls-files -z --cached --others --exclude-standard |
     tar --null --files-from=- --ignore-failed-read -cf - 2> /dev/null) | tar -xf - -C "$source_copy"
else
  (cd "$root" && tar --exclude=./build --exclude='./build-*' --exclude=./.git -cf - .) |
    tar -xf - -C "$source_copy"
fi
rm -f "$out/sibylon_${version}_${arch}.deb" "$out"/sibylon-dbgsym_"${version}"_*.deb

if [ -z "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ] && command -v ccache > /dev/null; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=$(nproc) nocheck}"
started=$(date +%s)
(cd "$source_copy" && nice dpkg-buildpackage --build=binary --no-sign)
echo "Built in $(($(date +%s) - started)) s"
rm -rf "$source_copy"

deb="$out/sibylon_${version}_${arch}.deb"
[ -f "$deb" ] || { echo "package-deb.sh: no $deb" >&2; exit 1; }
echo "The package: $deb"
echo "Install it with: sudo apt install $deb"
