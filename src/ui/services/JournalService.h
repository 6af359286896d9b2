#pragma once

#include <QObject>
#include <functional>
#include <string>

#include "database/Journal.h"
#include "ui/services/ReadingsList.h"

namespace sibylon {

class StoredReading;

// The journal of the database folder: its entries and its index file, one for the whole program.
// The Journal page shows it and the card library reads it; neither needs the other for it. While
// a page shows the journal, that page brings it up to the folder (it reads on threads of its own
// and keeps its list in step); before, the service does so itself.
class JournalService : public QObject {
  Q_OBJECT

 public:
  // `folder` is the database folder.
  explicit JournalService(std::string folder, QObject* parent = nullptr);

  // Keeps what was read of each reading in the index file `path` between runs, from the journal's
  // first use on (a start that never reads the journal leaves the file alone).
  void UseIndex(const std::string& path) { index_path_ = path; }

  // The journal brought up to the folder, for those who show the readings.
  const Journal& UpToDate();

  // The journal itself, for the page that shows it: it alone changes it from then on, through
  // `up_to_date` (what UpToDate does while the page is there).
  Journal& ShownBy(QObject* page, std::function<const Journal&()> up_to_date);

  // The list of the folder's reading files that the Database page shows.
  ReadingsList& Readings() { return readings_; }

  // The program wrote the reading `file` as `written`: its entry is made from that, without
  // reading the file again (the page that shows the journal takes it itself).
  void TakeWritten(const std::string& file, const StoredReading& written);

 signals:
  // The journal's entries changed (read from the folder, or a reading written).
  void Changed();

 private:
  // The journal, with its index from its first use on.
  Journal& InUse();

  Journal journal_;
  ReadingsList readings_;
  std::string index_path_;                           // until the journal is first used
  std::function<const Journal&()> page_up_to_date_;  // while a page shows the journal
};

}  // namespace sibylon
