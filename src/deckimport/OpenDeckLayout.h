#pragma once

#include <string>
#include <vector>

#include "deckimport/DeckScan.h"

namespace sibylon {

// The open deck layout, versions 1.0 and 2.0: `deck.toml` beside image roots (`h<height>/`,
// `scalable/`) holding `major_arcana/00` .. `21` and `minor_arcana/<suit>/<rank>`, card backs in
// `card_backs/` (at the top or in an image root), name files in `names/<language>.toml`.
//
// Each card's picture is chosen as the layout says: an explicit `image` path first; else among
// the raster roots the smallest at least `target_height` high, else the nearest below, a root
// without the card passing to the next best; in a folder the first of png, webp, avif, jpeg/jpg
// that can be decoded, stems compared without regard to case; vector pictures (`scalable/`) last.
// Pictures beside deck.toml (`major_arcana/` at the top) and, for a folder without deck.toml, in
// any other folder one level down, are read too, after the raster roots.
//
// Returns false when the listing is no open deck (no deck.toml, no major_arcana/ or
// minor_arcana/ folder); else fills `scan`.
bool RecogniseOpenDeck(const std::vector<std::string>& files, const ReadDeckText& read,
                       const ScanOptions& options, DeckScan& scan);

}  // namespace sibylon
