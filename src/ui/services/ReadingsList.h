#pragma once

#include <QObject>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "database/ReadingsDatabase.h"

namespace sibylon {

// What changed in the list of the folder's readings, by name. Applied in this order: `removed`
// (rows of the list before, from the bottom up), then `added` (rows of the list after, from the
// top down), then the marks (rows of the list after). A rename is a file removed and another
// added; `renamed` names the pairs where one file went and one came in the same change.
struct ReadingsListChange {
  std::vector<std::pair<int, std::string>> removed;          // row, file
  std::vector<std::pair<int, std::string>> added;            // row, file
  std::vector<std::pair<std::string, std::string>> renamed;  // from, to
  std::vector<std::pair<int, bool>> marks;                   // row, marked as a conflict now
  // Too much changed for row by row: the whole list anew (ReadingsList::Files).
  bool whole = false;

  bool Empty() const { return removed.empty() && added.empty() && marks.empty() && !whole; }
};

// The reading files of the database folder in the Database list's order, their entries
// (EntryName) and the entries a sync tool kept another version of (their conflict copies are no
// files of the list). The folder is listed once per change of the folder (Relist); the program's
// own writes, deletions and restorations are told by name (Written, Gone, Came), so that the
// listing after them finds them in place and says nothing of them.
class ReadingsList : public QObject {
  Q_OBJECT

 public:
  // `folder`: the database folder, with its trailing separator.
  explicit ReadingsList(std::string folder, QObject* parent = nullptr);

  const std::string& Folder() const { return folder_; }
  const std::vector<std::string>& Files() const { return files_; }
  // Whether the folder was listed (Load or Relist): Files is what the folder held then, with
  // what the program told since.
  bool Listed() const { return listed_; }
  // The entries marked as having a conflict copy.
  const std::set<std::string>& MarkedEntries() const { return marked_; }
  // The row of `file` (found by halves in the listing's order), or -1.
  int RowOf(const std::string& file) const;

  // Lists the folder anew, all of it (start-up): Changed with `whole`.
  void Load();
  // The folder changed behind the program: one listing, and Changed with the files that came,
  // went or were marked (nothing where the program itself made every change already).
  void Relist();
  // The program wrote `file` of the folder (a save, the daily card, a resolved conflict): its row,
  // where it has none yet.
  void Written(const std::string& file);
  // The program moved `files` away (the trash) or brought them back: their rows go or come.
  void Gone(const std::vector<std::string>& files);
  void Came(const std::vector<std::string>& files);

 signals:
  void Changed(const sibylon::ReadingsListChange& change);

 private:
  // Makes the list `files` (in the listing's order) with the marks of `conflicts`, and tells what
  // changed.
  void Become(std::vector<std::string> files, const ConflictCopies& conflicts);
  std::set<std::string> MarksOf(const ConflictCopies& conflicts) const;

  std::string folder_;
  std::vector<std::string> files_;
  std::set<std::string> marked_;
  bool listed_ = false;
};

}  // namespace sibylon
