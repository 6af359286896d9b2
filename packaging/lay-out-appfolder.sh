#!/bin/sh
# Lays out a user's AppFolder from an installation, or brings it up to date with a newer one.
# Usage: lay-out-appfolder PROGRAM DATA APPFOLDER
#   PROGRAM    the installed executable
#   DATA       the installed data: the six data folders, languages/, guide/ and LICENSE
#   APPFOLDER  the user's folder: the executable, its data folders, the guide
# What belongs to the program is replaced: the executable, the guide, the license, the content in
# every language (languages/) and the pictures of the decks it ships. Of everything else only what
# is missing is copied: the user's readings, spreads, description sets, titles, settings and own
# decks are never overwritten. An AppFolder whose content is in another language than English (as
# the program recorded in xfiles/content-language.txt) gets that language's spreads, description
# sets, title set, settings and deck pictures in place of the English ones.
set -eu
program="$1"; data="$2"; app="$3"

content=""
if [ -f "$app/xfiles/content-language.txt" ]; then
  code="$(head -n 1 "$app/xfiles/content-language.txt" | tr -d '\r')"
  case "$code" in
    [a-z][a-z]) [ -d "$data/languages/$code" ] && content="$data/languages/$code" ;;
  esac
fi

mkdir -p "$app"
for folder in spreads descriptions database cards titles xfiles; do
  mkdir -p "$app/$folder"
  from="$data/$folder"
  case "$folder" in
    spreads | descriptions | titles | xfiles) [ -n "$content" ] && from="$content/$folder" ;;
  esac
  [ -d "$from" ] || continue
  (cd "$from" && find . -type f ! -name .gitkeep) | while IFS= read -r file; do
    [ -e "$app/$folder/$file" ] && continue
    mkdir -p "$(dirname "$app/$folder/$file")"
    cp -p "$from/$file" "$app/$folder/$file"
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
  [ -n "$content" ] && [ -d "$content/cards/$name" ] && deck="$content/cards/$name/"
  cp -R -f "$deck." "$app/cards/$name/"
done

# The guide and the content in every language, replaced whole: both are the program's. The
# English content is the data folders as shipped: the program tells a shipped file from the
# user's by it.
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
[ -f "$data/LICENSE" ] && cp -f "$data/LICENSE" "$app/LICENSE"

# The executable last, by rename: a running instance keeps its own, a failed copy leaves the old.
cp -f "$program" "$app/.sibylon.sibylon-tmp"
chmod 755 "$app/.sibylon.sibylon-tmp"
mv -f "$app/.sibylon.sibylon-tmp" "$app/sibylon"
