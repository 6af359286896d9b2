/*
 * Drives a session's readings: Deal and Load both go through Show, which renders with PageOf,
 * writes the page file and only then replaces the held reading, its deck folder and the copy of
 * the page kept in shown_page_. SaveHeld and FileChanged work against that held state. A save to
 * the reading's own file first compares the file's bytes with those read. An outside change
 * rewrites the page only when the rendered lines differ from shown_page_.
 */
#include "reading/ReadingSession.h"

#include <optional>
#include <utility>

#include "base/AppError.h"
#include "base/CodePage.h"
#include "base/FileBytes.h"
#include "srml/SectionWriter.h"

namespace sibylon {

ReadingSession::ReadingSession(std::string page_path) : page_path_(std::move(page_path)) {}

void ReadingSession::Shuffle(const DeckOptions& options, std::uint32_t seed) {
  // Both members are reset before the call, so if ShuffleCards throws, the session holds an empty
  // shuffle marked as drawn from the whole deck rather than the previous one.
  shuffle_ = {};
  shuffled_from_ = DealtFrom::kWholeDeck;
  shuffle_ = ShuffleCards(options, seed);
  shuffled_from_ = DealtFromOptions(options);
}

void ReadingSession::Deal(DealInputs inputs, std::string deck_folder, const PageSettings& page) {
  Show(StoredReading(ComposeSavedReading(inputs)), std::move(deck_folder), page);
}

void ReadingSession::Load(const std::string& path, std::string deck_folder,
                          const PageSettings& page) {
  Show(StoredReading::Read(path), std::move(deck_folder), page);
}

Lines ReadingSession::PageOf(const StoredReading& reading, const std::string& deck_folder,
                             const PageSettings& page) const {
  const Lines shown = reading.ShownDocument();
  RenderInputs inputs;
  inputs.reading = &shown;
  inputs.titles = &titles_;
  inputs.deck_folder = deck_folder;
  inputs.options = page.options;
  inputs.words = page.words;
  inputs.descriptions = page.descriptions;
  inputs.extra_cards = &reading.Additions().extra_cards;
  inputs.extra_cards_word = page.extra_cards_word;
  return RenderReading(inputs).page;
}

void ReadingSession::Show(StoredReading reading, std::string deck_folder,
                          const PageSettings& page) {
  Lines shown = PageOf(reading, deck_folder, page);
  WritePageFile(page_path_, shown);
  held_ = std::move(reading);
  deck_folder_ = std::move(deck_folder);
  shown_page_ = std::move(shown);
}

bool ReadingSession::SaveHeld(const std::string& path, const PageSettings& page) {
  if (held_.IsStored() && path == held_.Path()) {
    std::optional<std::string> now;
    try {
      now = ReadFileBytes(path);
    } catch (const AppError&) {
      // Gone: stored again below.
    }
    // A file that could not be read leaves `now` empty and is simply written; only readable,
    // differing bytes hand over to FileChanged, which holds and shows the file's reading instead.
    if (now && *now != held_.Bytes()) {
      FileChanged(StoredReading::Read(path), page);
      return false;
    }
  }
  // SaveAs runs on a copy, so held_ changes only if storing succeeds.
  StoredReading stored = held_;
  stored.SaveAs(path);
  held_ = std::move(stored);
  return true;
}

bool ReadingSession::FileChanged(const StoredReading& now, const PageSettings& page) {
  if (!held_.IsStored() || now.Path() != held_.Path()) return false;
  // Only what the page shows counts: a note or a tag leaves the page as it is.
  Lines shown = PageOf(now, deck_folder_, page);
  // An unchanged page is not rewritten, but the newer reading is still held, so later saves
  // compare against its bytes.
  if (shown == shown_page_) {
    held_ = now;
    return false;
  }
  WritePageFile(page_path_, shown);
  held_ = now;
  shown_page_ = std::move(shown);
  return true;
}

}  // namespace sibylon
