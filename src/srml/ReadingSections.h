#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/TextLines.h"

namespace sibylon {

// The names of a stored reading's sections: every reader and writer of a reading takes them from
// here. A saved reading is, top to bottom:
//
//   [SRML VERSION="1.0" CONTENT-TYPE="SAVEDSPREAD"]
//   [SPREAD] [PERSON] [DATETIME] [QUESTION] [CARDS]   as the deal wrote them
//   [DESCRIPTION] [MEANINGS] [POSITIONS]              copied from the spread
//   [FORTUNE] [MIRRORS]                               the cards dealt and their orientations
//   [COMMENTS]                                        copied from the spread
//   what the user added after the deal (ReadingAdditions.h lists them)
//   [/SRML]
//
// A spread definition holds SPREAD, DESCRIPTION, CARDS, MEANINGS, POSITIONS and COMMENTS under
// the same names.

// The sections a deal writes, in the order it writes them.
enum class DealtSection : std::uint8_t {
  kSpread,
  kPerson,
  kDateTime,
  kQuestion,
  kCards,
  kDescription,
  kMeanings,
  kPositions,
  kFortune,
  kMirrors,
  kComments,
};
inline constexpr std::size_t kDealtSectionCount = 11;

inline constexpr std::string_view kSavedReadingHeader =
    "[SRML VERSION=\"1.0\" CONTENT-TYPE=\"SAVEDSPREAD\"]";
inline constexpr std::string_view kSpreadSection = "SPREAD";
inline constexpr std::string_view kPersonSection = "PERSON";
inline constexpr std::string_view kDateTimeSection = "DATETIME";
inline constexpr std::string_view kQuestionSection = "QUESTION";
inline constexpr std::string_view kCardsSection = "CARDS";
inline constexpr std::string_view kDescriptionSection = "DESCRIPTION";
inline constexpr std::string_view kMeaningsSection = "MEANINGS";
inline constexpr std::string_view kPositionsSection = "POSITIONS";
inline constexpr std::string_view kFortuneSection = "FORTUNE";
inline constexpr std::string_view kMirrorsSection = "MIRRORS";
inline constexpr std::string_view kCommentsSection = "COMMENTS";

inline constexpr std::array<std::string_view, kDealtSectionCount> kDealtSectionNames = {
    kSpreadSection,  kPersonSection,      kDateTimeSection, kQuestionSection,
    kCardsSection,   kDescriptionSection, kMeaningsSection, kPositionsSection,
    kFortuneSection, kMirrorsSection,     kCommentsSection};

constexpr std::string_view NameOf(DealtSection section) {
  return kDealtSectionNames[static_cast<std::size_t>(section)];
}

// The sections a user adds after the deal (ReadingAdditions).
inline constexpr std::string_view kDeckSection = "DECK";
inline constexpr std::string_view kDealtFromSection = "DEALT FROM";
inline constexpr std::string_view kOutcomeSection = "OUTCOME";
inline constexpr std::string_view kRatingSection = "RATING";
inline constexpr std::string_view kMoodSection = "MOOD";
inline constexpr std::string_view kTagsSection = "TAGS";
inline constexpr std::string_view kFavouriteSection = "FAVOURITE";
inline constexpr std::string_view kPhotosSection = "PHOTOS";
inline constexpr std::string_view kPersonCorrectionSection = "CORRECTION OF=\"PERSON\"";
inline constexpr std::string_view kQuestionCorrectionSection = "CORRECTION OF=\"QUESTION\"";
// A note's and an extra card's section: the prefix, the id, a closing quote (NoteSection,
// ExtraCardSection).
inline constexpr std::string_view kNoteSectionPrefix = "NOTE ID=\"";
inline constexpr std::string_view kExtraCardSectionPrefix = "EXTRA ID=\"";

// Where each dealt section lies among a reading's lines, found in one pass over them. Each is
// found as SectionReader finds one section: tags are whole lines compared byte for byte, the last
// start tag and the last end tag win, and a missing tag or a start tag at or after the end tag
// gives no lines. The places are indexes, so they stay good for the same lines held elsewhere
// (the lines as strings, or views of them).
class DealtSections {
 public:
  DealtSections() = default;
  explicit DealtSections(std::span<const std::string_view> lines);
  explicit DealtSections(const Lines& lines);

  // The lines of `section` among `lines`, the lines these places were found in.
  template <typename Line>
  std::span<const Line> Of(std::span<const Line> lines, DealtSection section) const {
    const Place place = places_[static_cast<std::size_t>(section)];
    if (place.first + place.count > lines.size()) return {};
    return lines.subspan(place.first, place.count);
  }
  std::span<const std::string> Of(const Lines& lines, DealtSection section) const {
    return Of(std::span<const std::string>(lines), section);
  }
  // The section's first line, or nothing.
  template <typename Line>
  std::string_view FirstLine(std::span<const Line> lines, DealtSection section) const {
    const std::span<const Line> found = Of(lines, section);
    return found.empty() ? std::string_view() : std::string_view(found[0]);
  }
  std::string_view FirstLine(const Lines& lines, DealtSection section) const {
    return FirstLine(std::span<const std::string>(lines), section);
  }

 private:
  template <typename Line>
  void Find(std::span<const Line> lines);

  struct Place {
    std::size_t first = 0;
    std::size_t count = 0;
  };
  std::array<Place, kDealtSectionCount> places_{};
};

// The section's lines as a copy.
inline Lines CopyOf(std::span<const std::string> lines) {
  return Lines(lines.begin(), lines.end());
}

}  // namespace sibylon
