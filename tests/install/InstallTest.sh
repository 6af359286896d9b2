#!/usr/bin/env bash
# The desktop installation from a clean HOME: install for the user, validate the menu entry and the
# metadata, start the program from the menu entry's Exec line on a desktop (window, icon, one
# instance), update over it, uninstall with and without --purge; then the same for an installation
# for every user, whose launcher lays out the user's own folder on the first start.
# Usage: InstallTest.sh BUILD_DIR
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../desktop/Desktop.sh"
build="$1"
source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
id="org.example.sibylon.Sibylon"
uninstall="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../scripts" && pwd)/uninstall.sh"
work="$(mktemp -d)"
cleanup() {
  [ -n "${app_pid:-}" ] && kill "$app_pid" 2> /dev/null || true
  StopDesktop
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check() { local what="$1"; shift; "$@" || fail "$what"; }
# Whether the user's files are as they were; when not, says which changed.
same_user_files() { diff "$work/before" "$work/after" | sed -n 's/^[<>] [0-9a-f]*  /  /p' | sort -u | grep . && return 1 || return 0; }

export HOME="$work/home"
mkdir -p "$HOME"
unset XDG_DATA_HOME XDG_CONFIG_HOME SIBYLON_INSTALL_MODE
StartDesktop "$work"

# The command of a menu entry: its Exec line without field codes, unquoted.
exec_of() {
  local line
  line="$(sed -n 's/^Exec=//p' "$1" | sed 's/ %[fFuUdDnNickvm]//g; s/%%/%/g')"
  eval "printf '%s\n' $line"
}

# Starts the menu entry's command, waits for the main window; checks its icon and the class the
# menu entry names. Leaves app_pid and main set.
start_from_menu() {
  local desktop="$1"
  "$(exec_of "$desktop")" > "$work/app.log" 2>&1 & app_pid=$!
  main="$(MainWindowId)" || { fail "no main window after starting from the menu entry"; return; }
  check "the window carries no icon" eval 'xprop -id "$main" _NET_WM_ICON | grep "Icon (48 x 48)" > /dev/null'
  local class
  class="$(sed -n 's/^StartupWMClass=//p' "$desktop")"
  check "the window's class is not $class" eval 'xprop -id "$main" WM_CLASS | grep -q "\"$class\""'
}

# A second start hands over to the running one and ends; one main window stays.
second_start_hands_over() {
  local desktop="$1" second
  "$(exec_of "$desktop")" > /dev/null 2>&1 & second=$!
  for _ in $(seq 100); do kill -0 "$second" 2> /dev/null || break; sleep 0.1; done
  if kill -0 "$second" 2> /dev/null; then
    fail "a second start did not end"; kill "$second"
  fi
  check "two main windows" [ "$(xdotool search --onlyvisible --name '^SIBYLON$' | wc -l)" -le 2 ]
}

close_program() {
  if ! CloseMainWindow "$app_pid"; then fail "the program did not end when closed"; kill "$app_pid"; fi
  wait "$app_pid" 2> /dev/null || true
  app_pid=""
}

# Checksums of the user's files in an AppFolder: all but what belongs to the program.
user_files() {
  (cd "$1" && find . -type f ! -path ./sibylon ! -path './guide/*' ! -path ./LICENSE \
     ! -path './languages/*' ! -path './cards/Celestine/*' ! -path './cards/preview.srml' \
     ! -path './xfiles/*.html' ! -path './xfiles/tmp0.srml' ! -path './xfiles/lay-out.*' \
     ! -path './xfiles/sibylon.ini' ! -path './xfiles/journal-index.*' -print0 |
     sort -z | xargs -0 sha256sum)
}

# The content in every language laid out as shipped: languages/<code>/ as in data/languages, and
# languages/en/ the English data folders.
content_as_shipped() {
  local app="$1" folder
  diff -r -x en "$source_dir/data/languages" "$app/languages" || return 1
  for folder in spreads descriptions cards titles xfiles; do
    diff -r -x .gitkeep "$source_dir/data/$folder" "$app/languages/en/$folder" || return 1
  done
}

make_user_files() {
  local app="$1"
  printf 'a reading of my own\r\n' > "$app/database/Mine.srml"
  printf '\r\n' >> "$app/spreads/Horseshoe.srml"
  mkdir -p "$app/cards/My Deck/normal"
  printf 'not a picture' > "$app/cards/My Deck/normal/1.jpg"
}

# --- For the current user ---------------------------------------------------------------------
local_prefix="$HOME/.local"
app="$local_prefix/share/sibylon"
desktop="$local_prefix/share/applications/$id.desktop"
cmake --install "$build" --prefix "$local_prefix" > "$work/install.log" 2>&1 \
  || { cat "$work/install.log"; fail "cmake --install for the user failed"; exit 1; }
for file in "$desktop" "$local_prefix/share/metainfo/$id.metainfo.xml" \
            "$local_prefix/share/icons/hicolor/scalable/apps/$id.svg" \
            "$local_prefix/share/mime/packages/$id.xml" \
            "$local_prefix/share/icons/hicolor/16x16/apps/$id.png" \
            "$local_prefix/share/icons/hicolor/256x256/apps/$id.png" \
            "$app/sibylon" "$app/LICENSE" "$app/guide/user-guide.html" \
            "$app/spreads/Celtic Cross.srml" "$app/xfiles/sibylon.dll" \
            "$app/cards/Celestine/normal/1.jpg"; do
  check "not installed: ${file#"$HOME"/}" [ -f "$file" ]
done
check "$app/database is missing" [ -d "$app/database" ]
check "the content in every language is not laid out as shipped" content_as_shipped "$app"
check "the menu entry does not validate" desktop-file-validate "$desktop"
check "the metadata do not validate" appstreamcli validate --no-net \
  "$local_prefix/share/metainfo/$id.metainfo.xml"
# The desktop knows the kinds of file the entry opens (update-mime-database ran over them).
check "the reading's type is not in the MIME database" \
  [ -f "$local_prefix/share/mime/application/x-sibylon-reading.xml" ]
check "the deck file's type is not in the MIME database" \
  grep -q 'tarotdeck' "$local_prefix/share/mime/globs2"
check "the spread's type is not in the MIME database" \
  [ -f "$local_prefix/share/mime/application/x-sibylon-spread.xml" ]
for type in application/x-sibylon-reading application/x-sibylon-spread; do
  check "the menu entry does not open $type" grep -q "^MimeType=.*$type;" "$desktop"
done
# Readings and spreads share the extension: the desktop tells them by their content, as does a
# deck file under another name by its first entry.
type_of() {
  XDG_DATA_HOME="$local_prefix/share" gio info -a standard::content-type "$1" |
    sed -n 's/^ *standard::content-type: //p'
}
if command -v gio > /dev/null; then
  mkdir -p "$work/kinds"
  cp "$app/spreads/Celtic Cross.srml" "$work/kinds/spread.srml"
  cp "$source_dir/tests/golden/saved-reading/three-positions/reading.srml" "$work/kinds/reading.srml"
  tail -n +2 "$work/kinds/spread.srml" > "$work/kinds/spread without header.srml"
  tail -n +2 "$work/kinds/reading.srml" > "$work/kinds/reading without header.srml"
  for file in spread reading "spread without header" "reading without header"; do
    kind="${file%% *}"
    check "$file.srml is not taken for a $kind ($(type_of "$work/kinds/$file.srml"))" \
      [ "$(type_of "$work/kinds/$file.srml")" = "application/x-sibylon-$kind" ]
  done
else
  echo "no gio here: the kinds of file are not told by content"
fi

start_from_menu "$desktop"
second_start_hands_over "$desktop"
close_program

# A deck the user imported under the name of the shipped one is the user's.
cp -a "$app/cards/Celestine" "$work/Celestine"
mkdir -p "$app/cards/Mine/normal" && printf 'name=Mine\r\n' > "$app/cards/Mine/deck-info.txt"
printf 'my own card' > "$app/cards/Mine/normal/1.jpg"
mv "$app/cards/Celestine" "$app/cards/.Celestine.old" && mv "$app/cards/Mine" "$app/cards/Celestine"
cmake --install "$build" --prefix "$local_prefix" > "$work/install.log" 2>&1 || fail "the update failed"
check "the update overwrote an imported deck of the shipped deck's name" \
  [ "$(cat "$app/cards/Celestine/normal/1.jpg")" = "my own card" ]
rm -rf "$app/cards/Celestine" "$app/cards/.Celestine.old" && mv "$work/Celestine" "$app/cards/Celestine"

# An update: the program, its guide and its deck's pictures are replaced; the user's files stay.
make_user_files "$app"
printf 'changed' > "$app/cards/Celestine/normal/1.jpg"
rm "$app/guide/user-guide.html"
# The translations of an older version: a changed file and one the new version no longer ships.
printf 'older\r\n' > "$app/languages/ru/titles/default.txt"
printf 'older\r\n' > "$app/languages/ru/spreads/Gone.srml"
printf 'an older program' > "$app/sibylon"
user_files "$app" > "$work/before"
cmake --install "$build" --prefix "$local_prefix" > "$work/install.log" 2>&1 || fail "the update failed"
user_files "$app" > "$work/after"
check "the update changed the user's files" same_user_files
check "the update did not replace the program" cmp -s "$app/sibylon" "$local_prefix/lib/sibylon/sibylon"
check "the update did not bring back the guide" [ -f "$app/guide/user-guide.html" ]
check "the update did not bring the content in every language as shipped" content_as_shipped "$app"
check "the update did not replace a shipped picture" \
  cmp -s "$app/cards/Celestine/normal/1.jpg" "$local_prefix/lib/sibylon/data/cards/Celestine/normal/1.jpg"
start_from_menu "$desktop"
close_program

# A folder whose content is German (as the program records it): what the update lays out where
# something is missing is German, the deck's pictures are the German ones, nothing English comes.
german="$work/german"
mkdir -p "$german/xfiles" && printf 'de\r\n' > "$german/xfiles/content-language.txt"
sh "$local_prefix/lib/sibylon/lay-out-appfolder.sh" "$local_prefix/lib/sibylon/sibylon" \
  "$local_prefix/lib/sibylon/data" "$german"
rm "$german/spreads/Tageskarte.srml"
printf 'changed' > "$german/cards/Celestine/normal/1.jpg"
sh "$local_prefix/lib/sibylon/lay-out-appfolder.sh" "$local_prefix/lib/sibylon/sibylon" \
  "$local_prefix/lib/sibylon/data" "$german"
for folder in spreads descriptions titles cards/Celestine; do
  check "a German folder did not get the German $folder" \
    diff -r "$source_dir/data/languages/de/$folder" "$german/$folder"
done
check "a German folder did not get the German settings" \
  cmp -s "$source_dir/data/languages/de/xfiles/sibylon.dll" "$german/xfiles/sibylon.dll"
check "a German folder's content is not laid out as shipped" content_as_shipped "$german"

bash "$uninstall" > /dev/null
for file in "$desktop" "$local_prefix/share/metainfo/$id.metainfo.xml" \
            "$local_prefix/share/icons/hicolor/48x48/apps/$id.png" "$local_prefix/bin/sibylon" \
            "$local_prefix/lib/sibylon" "$app/sibylon" "$app/languages"; do
  check "left after uninstalling: ${file#"$HOME"/}" [ ! -e "$file" ]
done
user_files "$app" > "$work/after"
check "uninstalling changed the user's files" same_user_files
cmake --install "$build" --prefix "$local_prefix" > "$work/install.log" 2>&1 || fail "installing again failed"
bash "$uninstall" --purge > /dev/null
check "the data are left after --purge" [ ! -e "$app" ]

# --- For every user -----------------------------------------------------------------------------
system_prefix="$work/usr"
desktop="$system_prefix/share/applications/$id.desktop"
cmake --install "$build" --prefix "$system_prefix" > "$work/install.log" 2>&1 \
  || { cat "$work/install.log"; fail "cmake --install for every user failed"; exit 1; }
check "no pristine copy in share/sibylon" [ -f "$system_prefix/share/sibylon/spreads/Celtic Cross.srml" ]
check "the installation laid out a user's folder" [ ! -e "$HOME/.local/share/sibylon" ]
check "the menu entry does not validate" desktop-file-validate "$desktop"
touch "$work/installed"
app="$HOME/.local/share/sibylon"
start_from_menu "$desktop"
close_program
check "the first start did not lay out $app" [ -f "$app/spreads/Celtic Cross.srml" ]
check "the first start did not lay out the content in every language" content_as_shipped "$app"
check "the user's program is not the installed one" cmp -s "$app/sibylon" "$system_prefix/lib/sibylon/sibylon"
check "the program wrote below the prefix" [ -z "$(find "$system_prefix" -newer "$work/installed")" ]
make_user_files "$app"
printf 'an older program' > "$app/sibylon"
user_files "$app" > "$work/before"
start_from_menu "$desktop"
close_program
user_files "$app" > "$work/after"
check "the launcher changed the user's files" same_user_files
check "the launcher did not update the program" cmp -s "$app/sibylon" "$system_prefix/lib/sibylon/sibylon"
bash "$uninstall" --prefix "$system_prefix" > /dev/null
check "the pristine copy is left after uninstalling" [ ! -e "$system_prefix/share/sibylon" ]
check "uninstalling for every user removed a user's data" [ -f "$app/database/Mine.srml" ]

if [ "$failures" -gt 0 ]; then echo "$failures failed"; exit 1; fi
echo "passed"
