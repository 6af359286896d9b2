#include "ui/services/ReadingsList.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string_view>
#include <unordered_set>

#include "base/SyncToolNames.h"

namespace sibylon {

namespace {

// More changes than this at once (Remove All, a restore, a sync of a whole folder) make the list
// anew: the rows are set in one go rather than moved one by one.
constexpr std::size_t kRowByRow = 256;

bool Before(const std::string& a, const std::string& b) {
  const std::string_view entry_a = UsualEntryName(a), entry_b = UsualEntryName(b);
  if (entry_a.find(".srml") == std::string_view::npos &&
      entry_b.find(".srml") == std::string_view::npos) {
    return ListedBefore(entry_a, a, entry_b, b);
  }
  return ListedBefore(EntryName(a), a, EntryName(b), b);
}

}  // namespace

ReadingsList::ReadingsList(std::string folder, QObject* parent)
    : QObject(parent), folder_(std::move(folder)) {}

int ReadingsList::RowOf(const std::string& file) const {
  // In the listing's order: found by halves.
  const auto at = std::lower_bound(files_.begin(), files_.end(), file, Before);
  return at != files_.end() && *at == file ? static_cast<int>(at - files_.begin()) : -1;
}

std::set<std::string> ReadingsList::MarksOf(const ConflictCopies& conflicts) const {
  std::set<std::string> marked;
  for (const auto& [file, copies] : conflicts) marked.insert(EntryName(file));
  return marked;
}

void ReadingsList::Load() {
  ConflictCopies conflicts;
  files_ = DatabaseFiles(folder_, &conflicts);
  listed_ = true;
  marked_ = MarksOf(conflicts);
  ReadingsListChange change;
  change.whole = true;
  emit Changed(change);
}

void ReadingsList::Relist() {
  ConflictCopies conflicts;
  std::vector<std::string> files = DatabaseFiles(folder_, &conflicts);
  listed_ = true;
  Become(std::move(files), conflicts);
}

void ReadingsList::Become(std::vector<std::string> files, const ConflictCopies& conflicts) {
  ReadingsListChange change;
  std::set<std::string> marked = MarksOf(conflicts);
  // Both in the listing's order: one walk through the two, names compared for equality first (most
  // are the same). Were the rows in another order, a row would go and come again: the rows still
  // end as `files`.
  std::vector<std::pair<int, std::string>> removed;
  std::size_t before = 0, now = 0;
  while (before < files_.size() || now < files.size()) {
    if (before < files_.size() && now < files.size() && files_[before] == files[now]) {
      ++before;
      ++now;
    } else if (now == files.size() ||
               (before < files_.size() && Before(files_[before], files[now]))) {
      removed.emplace_back(static_cast<int>(before), files_[before]);
      ++before;
    } else {
      change.added.emplace_back(static_cast<int>(now), files[now]);
      ++now;
    }
    if (removed.size() + change.added.size() > kRowByRow) {
      change.whole = true;
      break;
    }
  }
  if (change.whole) {
    removed.clear();
    change.added.clear();
  }
  change.removed.assign(std::make_move_iterator(removed.rbegin()),
                        std::make_move_iterator(removed.rend()));
  if (change.removed.size() == 1 && change.added.size() == 1) {
    change.renamed.emplace_back(change.removed.front().second, change.added.front().second);
  }
  if (!change.whole) {
    // Rows whose mark changed, and rows come with a mark.
    std::set<std::string> flipped;
    std::set_symmetric_difference(marked.begin(), marked.end(), marked_.begin(), marked_.end(),
                                  std::inserter(flipped, flipped.end()));
    if (!flipped.empty()) {
      for (std::size_t row = 0; row < files.size(); ++row) {
        const std::string entry = EntryName(files[row]);
        if (flipped.contains(entry)) {
          change.marks.emplace_back(static_cast<int>(row), marked.contains(entry));
        }
      }
    }
    if (!marked.empty()) {
      for (const auto& [row, file] : change.added) {
        if (marked.contains(EntryName(file))) change.marks.emplace_back(row, true);
      }
    }
  }
  files_ = std::move(files);
  marked_ = std::move(marked);
  if (!change.Empty()) emit Changed(change);
}

void ReadingsList::Written(const std::string& file) { Came({file}); }

void ReadingsList::Gone(const std::vector<std::string>& files) {
  ReadingsListChange change;
  std::vector<int> rows;
  if (files.size() > kRowByRow) {
    // Many (Remove All): one pass through the list.
    const std::unordered_set<std::string_view> gone(files.begin(), files.end());
    for (std::size_t row = 0; row < files_.size(); ++row) {
      if (gone.contains(files_[row])) rows.push_back(static_cast<int>(row));
    }
  } else {
    for (const std::string& file : files) {
      const int row = RowOf(file);
      if (row >= 0) rows.push_back(row);
    }
  }
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  if (rows.empty()) return;
  if (rows.size() > kRowByRow) {
    change.whole = true;
    std::vector<std::string> left;
    left.reserve(files_.size() - rows.size());
    std::size_t next = 0;
    for (std::size_t row = 0; row < files_.size(); ++row) {
      if (next < rows.size() && static_cast<std::size_t>(rows[next]) == row) {
        ++next;
        continue;
      }
      left.push_back(std::move(files_[row]));
    }
    files_ = std::move(left);
  } else {
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
      change.removed.emplace_back(*row, files_[static_cast<std::size_t>(*row)]);
      files_.erase(files_.begin() + *row);
    }
  }
  emit Changed(change);
}

void ReadingsList::Came(const std::vector<std::string>& files) {
  // Names the listing would take only, each once, and not already there.
  std::vector<std::string> coming;
  std::unordered_set<std::string_view> listed;
  const bool many = files.size() > kRowByRow;
  if (many) listed.insert(files_.begin(), files_.end());
  for (const std::string& file : files) {
    if (!IsListedName(file) || file.find('/') != std::string::npos) continue;
    if (ConflictCopyOriginal(file)) continue;
    if (many ? listed.contains(file) : RowOf(file) >= 0) continue;
    coming.push_back(file);
  }
  listed.clear();
  // Most often in the list's order already (an Undo puts back what went from the list).
  if (!std::is_sorted(coming.begin(), coming.end(), Before)) {
    std::sort(coming.begin(), coming.end(), Before);
  }
  coming.erase(std::unique(coming.begin(), coming.end()), coming.end());
  if (coming.empty()) return;
  ReadingsListChange change;
  if (coming.size() > kRowByRow) {
    change.whole = true;
    std::vector<std::string> merged;
    merged.reserve(files_.size() + coming.size());
    std::merge(std::make_move_iterator(files_.begin()), std::make_move_iterator(files_.end()),
               std::make_move_iterator(coming.begin()), std::make_move_iterator(coming.end()),
               std::back_inserter(merged), Before);
    files_ = std::move(merged);
  } else {
    // From the top down, each at its place in the list as it is by then.
    for (std::string& file : coming) {
      const auto at = std::lower_bound(files_.begin(), files_.end(), file, Before);
      const int row = static_cast<int>(at - files_.begin());
      if (marked_.contains(EntryName(file))) change.marks.emplace_back(row, true);
      change.added.emplace_back(row, file);
      files_.insert(at, std::move(file));
    }
  }
  emit Changed(change);
}

}  // namespace sibylon
