#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need. Runs apt only when
# something is missing, so a prepared machine is not slowed down. With --ci it adds what only the
# tree's checks and the fuzzers use (clang-format, clang with libFuzzer): .ci/run,
# scripts/check-tree.sh and scripts/fuzz.sh; the README's test command does without them. With
# --deb it adds the tools that build and check the Debian package (scripts/package-deb.sh).
# Recommended packages are left out: everything used is named here (docs/building.md).
set -euo pipefail

packages=(
  cmake g++ make pkgconf
  qt6-base-dev qt6-webengine-dev libqt6webenginewidgets6 libqt6webenginecore6-bin libgl-dev
  qt6-charts-dev qt6-svg-dev
  # the window's hidden texture child (QQuickWidget), there from the start so that the web views
  # arriving after the first frame never make the window anew
  qt6-declarative-dev
  # the interface languages: lupdate and lrelease with their CMake functions (qt_add_translations),
  # and Qt's own translations (qtbase_<lang>.qm) for the standard buttons and dialogs
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  qt6-image-formats-plugins libqt6svg6 libtomlplusplus-dev libarchive-dev zlib1g-dev libqpdf-dev
  libjpeg-dev libgtest-dev libgmock-dev libbenchmark-dev
  # code pages of generated pages and the folding of search texts; reading HTML as browsers do
  libicu-dev libgumbo-dev
  # the checksums of backups (SHA-256)
  libssl-dev
  # the journal's index in xfiles/ (what was read of each reading, kept between runs)
  libsqlite3-dev
  fonts-dejavu-core fonts-liberation xvfb xauth imagemagick openbox wmctrl xdotool x11-utils
  # tests only: a session bus of the desktop tests' own (the settings portal's stand-in)
  dbus-daemon
  # tests only: the menu entry and the metadata are validated as the desktop would, and the kinds
  # of file it opens are read into a MIME database
  desktop-file-utils appstream shared-mime-info
  # tests only: the PDFs the program writes are read back with Poppler's pdftotext and pdfimages
  poppler-utils
  # the system's messages (the reason in an error box) in each interface language; the suite
  # runs under LANG=ru_RU.UTF-8 too
  locales
  # tests only: two Syncthing instances keep data folders in sync (tests/sync), driven over their
  # REST interface with curl and jq
  syncthing curl jq
)
# CI only (--ci): the formatting check (scripts/check-tree.sh); the fuzz targets are built with
# clang and its libFuzzer (scripts/fuzz.sh).
ci_packages=(clang-format clang libclang-rt-14-dev)
# The Debian package (--deb): dpkg-buildpackage and dh with its CMake build, and lintian, which
# checks the package (scripts/package-deb.sh, tests/install/DebTest.sh).
deb_packages=(dpkg-dev debhelper lintian)
for option in "$@"; do
  case "$option" in
    --ci) packages+=("${ci_packages[@]}") ;;
    --deb) packages+=("${deb_packages[@]}") ;;
    *) echo "usage: $0 [--ci] [--deb]" >&2; exit 2 ;;
  esac
done
# The locales of the interface languages (Debian lists them in /etc/locale.gen).
locales=(ru_RU.UTF-8 de_DE.UTF-8 fr_FR.UTF-8 es_ES.UTF-8)

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

generate_locales() {
  local wanted=()
  for name in "${locales[@]}"; do
    locale -a 2>/dev/null | grep -qix "$(echo "${name}" | sed 's/UTF-8/utf8/')" || wanted+=("$name")
  done
  [ ${#wanted[@]} -eq 0 ] && return 0
  echo "Generating locales: ${wanted[*]}"
  for name in "${wanted[@]}"; do
    "${as_root[@]}" sed -i "s/^# *\(${name} UTF-8\)/\1/" /etc/locale.gen
    grep -q "^${name} UTF-8" /etc/locale.gen || echo "${name} UTF-8" | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
  done
  "${as_root[@]}" locale-gen
}

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -q
  # Unpacked without a sync of every file before it takes its place (dpkg's --force-unsafe-io, as
  # Debian's own container images do): a fresh machine otherwise waits for the disk thousands of
  # times.
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends \
    -o Dpkg::Options::=--force-unsafe-io "${missing[@]}"
fi
generate_locales
