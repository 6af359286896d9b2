#!/bin/sh
# Lays out a user's AppFolder from an installation, or brings it up to date with a newer one.
# Usage: lay-out-appfolder [--if-needed] PROGRAM DATA APPFOLDER
#   PROGRAM      the installed executable
#   DATA         the installed data: the six data folders, languages/, guide/ and LICENSE
#   APPFOLDER    the user's folder: the executable, its data folders, the guide
#   --if-needed  only if the folder is not laid out for this program already (the launcher's case)
# What belongs to the program is replaced: the executable, the guide, the license, the content in
# every language (languages/) and the pictures of the decks it ships. Of everything else only what
# is missing is copied: the user's readings, spreads, description sets, titles, settings and own
# decks are never overwritten. An AppFolder whose content is in another language than English (as
# the program recorded in xfiles/content-language.txt) gets that language's spreads, description
# sets, title set, settings and deck pictures in place of the English ones.
#
# A lay-out can be cut short (the start killed, the machine off, the disk full) and two starts can
# come at once, so it is all or nothing file by file and it can be repeated:
# - it runs under a lock (flock on xfiles/lay-out.lock): a second lay-out waits for the first;
# - every file is copied to a temporary name beside its place and renamed into it, so a file is
#   either whole or not there; the temporaries of a lay-out cut short are removed by the next;
# - the manifest xfiles/lay-out.manifest lists what the installation lays out and says "complete"
#   in its last line only once all of it is in place. Until then the folder counts as incomplete,
#   and the next start lays it out again, which brings what is missing.
set -eu
if_needed=false
if [ "${1:-}" = "--if-needed" ]; then if_needed=true; shift; fi
program="$1"; data="$2"; app="$3"
manifest="$app/xfiles/lay-out.manifest"
suffix=".lay-out-tmp"

# Whether the folder is laid out whole for this program.
laid_out() {
  cmp -s "$program" "$app/sibylon" && [ "$(tail -n 1 "$manifest" 2> /dev/null)" = "complete" ]
}

# Copies a file to its place whole or not at all: beside it under a temporary name, then renamed.
place() {
  [ -d "${2%/*}" ] || mkdir -p "${2%/*}"
  temporary="${2%/*}/.${2##*/}$suffix"
  cp -p "$1" "$temporary"
  mv -f "$temporary" "$2"
}

mkdir -p "$app/xfiles"
exec 9> "$app/xfiles/lay-out.lock"
flock 9
if $if_needed && laid_out; then exit 0; fi

# What a lay-out cut short left: temporaries, and a guide or languages on their way in.
find "$app" -name "*$suffix" -exec rm -rf {} + 2> /dev/null || true
rm -rf "$app/.guide.sibylon-tmp" "$app/.languages.sibylon-tmp"

# From here until its last line the manifest says the folder is incomplete.
list="$manifest$suffix"
{
  echo "incomplete"
  for folder in spreads descriptions database cards titles xfiles languages guide; do
    if [ -d "$data/$folder" ]; then (cd "$data" && find "$folder" -type f ! -name .gitkeep); fi
  done
  if [ -f "$data/LICENSE" ]; then echo LICENSE; fi
  echo sibylon
} > "$list"
mv -f "$list" "$manifest"

content=""
if [ -f "$app/xfiles/content-language.txt" ]; then
  code="$(head -n 1 "$app/xfiles/content-language.txt" | tr -d '\r')"
  case "$code" in
    [a-z][a-z]) [ -d "$data/languages/$code" ] && content="$data/languages/$code" ;;
  esac
fi

for folder in spreads descriptions database cards titles xfiles; do
  mkdir -p "$app/$folder"
  from="$data/$folder"
  case "$folder" in
    spreads | descriptions | titles | xfiles) [ -n "$content" ] && from="$content/$folder" ;;
  esac
  [ -d "$from" ] || continue
  depth=""
  [ "$folder" = cards ] && depth="-maxdepth 1"  # the decks come below
  # shellcheck disable=SC2086
  (cd "$from" && find . $depth -type f ! -name .gitkeep) | while IFS= read -r file; do
    [ -e "$app/$folder/$file" ] && continue
    place "$from/$file" "$app/$folder/$file"
  done
done

# The shipped decks: their pictures are the program's, in the content's language. A deck the user
# imported under the same name (it carries a deck-info.txt of its own) is the user's and stays as
# it is.
for deck in "$data"/cards/*/; do
  [ -d "$deck" ] || continue
  name="$(basename "$deck")"
  if [ -f "$app/cards/$name/deck-info.txt" ] && ! cmp -s "$deck/deck-info.txt" "$app/cards/$name/deck-info.txt"; then
    continue
  fi
  # A picture the content's language draws its own way comes from that language.
  own=""
  [ -n "$content" ] && [ -d "$content/cards/$name" ] && own="$content/cards/$name"
  (cd "$deck" && find . -type f ! -name .gitkeep) | while IFS= read -r file; do
    from="$deck/$file"
    [ -n "$own" ] && [ -f "$own/$file" ] && from="$own/$file"
    if [ ! -e "$app/cards/$name/$file" ] || ! cmp -s "$from" "$app/cards/$name/$file"; then
      place "$from" "$app/cards/$name/$file"
    fi
  done
done

# The guide and the content in every language, replaced whole: both are the program's. The
# English content is the data folders as shipped: the program tells a shipped file from the
# user's by it. Each is copied aside and renamed in; a lay-out cut short in between leaves the
# manifest incomplete, so the next start brings the folder again.
for folder in guide languages; do
  [ -d "$data/$folder" ] || continue
  rm -rf "$app/.$folder.sibylon-tmp"
  cp -R "$data/$folder" "$app/.$folder.sibylon-tmp"
  if [ "$folder" = languages ]; then
    mkdir -p "$app/.$folder.sibylon-tmp/en"
    for shipped in spreads descriptions cards titles xfiles; do
      [ -d "$data/$shipped" ] && cp -R "$data/$shipped" "$app/.$folder.sibylon-tmp/en/$shipped"
    done
    find "$app/.$folder.sibylon-tmp/en" -name .gitkeep -exec rm -f {} +
  fi
  rm -rf "$app/$folder"
  mv "$app/.$folder.sibylon-tmp" "$app/$folder"
done
if [ -f "$data/LICENSE" ]; then place "$data/LICENSE" "$app/LICENSE"; fi

# The executable last, by rename: a running instance keeps its own, a failed copy leaves the old.
cp -f "$program" "$app/.sibylon$suffix"
chmod 755 "$app/.sibylon$suffix"
mv -f "$app/.sibylon$suffix" "$app/sibylon"

# All in place.
{ sed '1d' "$manifest"; echo "complete"; } > "$list"
mv -f "$list" "$manifest"
