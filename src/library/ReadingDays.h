#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "database/JournalEntry.h"

namespace sibylon {

// The shipped spread of one card a day, by its English title; each language names it in its
// languages/<code>/spread-names.txt ("Card of the Day=Карта дня").
inline constexpr char kDailySpread[] = "Card of the Day";

// The day of a journal entry (days from 1970-01-01, as DayNumber).
std::int64_t DayOf(const JournalEntry& entry);

// What a day of the calendar holds.
struct ReadingDay {
  std::vector<std::size_t> readings;  // entry indexes, readable entries only, in their order
  bool daily = false;                 // a daily card among them
};

// The days with readings, from the readable entries; `daily_spreads` are the names the daily
// card's spread has in every language.
std::map<std::int64_t, ReadingDay> ReadingDays(JournalEntries entries,
                                               const std::set<std::string>& daily_spreads);

// Runs of days in a row with a daily card: the one that reaches `today` (or ends yesterday, so a
// day not yet drawn breaks nothing until it is over) and the longest.
struct Streaks {
  int current = 0;
  int longest = 0;
};
Streaks DailyStreaks(const std::map<std::int64_t, ReadingDay>& days, std::int64_t today);

// The entry of today's daily card (the last such reading of `today`), or nothing.
std::optional<std::size_t> TodaysDailyCard(JournalEntries entries,
                                           const std::set<std::string>& daily_spreads,
                                           std::int64_t today);

// The names of the daily spread: the English one and every language's of `app_root`'s
// languages/<code>/spread-names.txt.
std::set<std::string> DailySpreadNames(const std::string& app_root);

// The daily spread's file for the language `language` ("en", "ru", ...): the spread of the
// language's name in the spreads folder, else the language's shipped one, else the English one in
// the spreads folder. Fails with "Cannot open file" for the last when none is there.
std::string DailySpreadFile(const std::string& app_root, const std::string& language);

// A name for a new Database entry from `wanted`: itself when the folder has no such entry, else
// with " (2)", " (3)", ... added, so a stored reading is never overwritten.
std::string FreeEntryName(const std::string& folder, const std::string& wanted);

}  // namespace sibylon
