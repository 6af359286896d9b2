/*
 * Groups journal entries by calendar day and finds the daily-spread readings used for streaks and
 * for today's card. Day numbers come from DayOf. The daily spread is known by kDailySpread and by
 * each language's name for it in languages/<code>/spread-names.txt. DailySpreadNames collects
 * those names, and DailySpreadFile uses them to find the spread file to deal from.
 */
#include "library/ReadingDays.h"

#include <sys/stat.h>

#include <cerrno>

#include "base/AppError.h"
#include "base/FolderListing.h"
#include "database/ReadingsDatabase.h"

namespace sibylon {
namespace {

constexpr std::int64_t kMinutesADay = 24 * 60;

bool Exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

// The language's name of the daily spread, or nothing.
std::optional<std::string> LocalDailyName(const std::string& names_file) {
  if (!Exists(names_file)) return std::nullopt;
  const std::string prefix = std::string(kDailySpread) + "=";
  for (const std::string& line : ReadLinesFile(names_file)) {
    // The first line that starts with the daily spread's key and "=" and has text after it gives
    // the name.
    if (line.compare(0, prefix.size(), prefix) == 0 && line.size() > prefix.size()) {
      return line.substr(prefix.size());
    }
  }
  return std::nullopt;
}

}  // namespace

std::int64_t DayOf(const JournalEntry& entry) {
  // Floor division: the minutes before 1970 belong to the day they fall in.
  return entry.minute >= 0 ? entry.minute / kMinutesADay
                           : -((-entry.minute + kMinutesADay - 1) / kMinutesADay);
}

std::map<std::int64_t, ReadingDay> ReadingDays(JournalEntries entries,
                                               const std::set<std::string>& daily_spreads) {
  std::map<std::int64_t, ReadingDay> days;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const JournalEntry& entry = entries[i];
    if (!entry.readable) continue;
    ReadingDay& day = days[DayOf(entry)];
    // Indexes are pushed in rising order, so each day's list is sorted, as LibraryCounter's
    // lower_bound lookups require.
    day.readings.push_back(i);
    if (daily_spreads.contains(entry.spread)) day.daily = true;
  }
  return days;
}

Streaks DailyStreaks(const std::map<std::int64_t, ReadingDay>& days, std::int64_t today) {
  Streaks streaks;
  int run = 0;
  std::optional<std::int64_t> previous;
  for (const auto& [day, marks] : days) {
    if (!marks.daily || day > today) continue;
    // Daily days 5, 6, 7 and 9 with today 9 give runs 1, 2, 3, then 1: longest 3, current 1.
    run = previous && *previous == day - 1 ? run + 1 : 1;
    previous = day;
    streaks.longest = std::max(streaks.longest, run);
  }
  // The current streak counts only while its last day is today or yesterday; after a missed day,
  // current keeps its default.
  if (previous && *previous >= today - 1) streaks.current = run;
  return streaks;
}

std::optional<std::size_t> TodaysDailyCard(JournalEntries entries,
                                           const std::set<std::string>& daily_spreads,
                                           std::int64_t today) {
  std::optional<std::size_t> found;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const JournalEntry& entry = entries[i];
    if (!entry.readable || entry.cards.empty() || !daily_spreads.contains(entry.spread)) continue;
    if (DayOf(entry) != today) continue;
    // With `<=`, the latest minute wins, and of entries in the same minute the later index wins.
    if (!found || entries[*found].minute <= entry.minute) found = i;
  }
  return found;
}

std::set<std::string> DailySpreadNames(const std::string& app_root) {
  std::set<std::string> names = {kDailySpread};
  const std::string languages = app_root + "languages/";
  if (!Exists(languages)) return names;
  for (const std::string& code : ListSubfolders(languages)) {
    if (auto name = LocalDailyName(languages + code + "/spread-names.txt")) {
      names.insert(std::move(*name));
    }
  }
  return names;
}

std::string DailySpreadFile(const std::string& app_root, const std::string& language) {
  const std::string language_folder = app_root + "languages/" + language + "/";
  // The local name is looked up in the user's spreads folder first, then in the language's own;
  // English, or a language without a name, falls back to the English file.
  if (language != "en") {
    if (const auto name = LocalDailyName(language_folder + "spread-names.txt")) {
      const std::string own = app_root + "spreads/" + *name + ".srml";
      if (Exists(own)) return own;
      const std::string shipped = language_folder + "spreads/" + *name + ".srml";
      if (Exists(shipped)) return shipped;
    }
  }
  const std::string english = app_root + "spreads/" + kDailySpread + ".srml";
  if (!Exists(english)) throw CannotOpenFile(english, ENOENT);
  return english;
}

std::string FreeEntryName(const std::string& folder, const std::string& wanted) {
  std::string name = wanted;
  // If "Morning" is taken, this tries "Morning (2)", then "Morning (3)", until ReadingFile names
  // no existing file.
  for (int n = 2; Exists(ReadingFile(folder, name)); ++n) {
    name = wanted + " (" + std::to_string(n) + ")";
  }
  return name;
}

}  // namespace sibylon
