#include "ui/services/JournalService.h"

#include <exception>
#include <utility>

#include "srml/StoredReading.h"

namespace sibylon {

JournalService::JournalService(std::string folder, QObject* parent)
    : QObject(parent), journal_(folder), readings_(std::move(folder)) {}

Journal& JournalService::InUse() {
  if (!index_path_.empty()) journal_.UseIndex(std::exchange(index_path_, std::string()));
  return journal_;
}

const Journal& JournalService::UpToDate() {
  if (page_up_to_date_) return page_up_to_date_();
  if (InUse().Refresh()) emit Changed();
  return journal_;
}

Journal& JournalService::ShownBy(QObject* page, std::function<const Journal&()> up_to_date) {
  page_up_to_date_ = std::move(up_to_date);
  connect(page, &QObject::destroyed, this, [this] { page_up_to_date_ = nullptr; });
  return InUse();
}

void JournalService::TakeWritten(const std::string& file, const StoredReading& written) {
  // The page that shows the journal takes the file itself (it may be reading the folder now); a
  // journal not read yet has no entry to change (and its index is left alone).
  if (page_up_to_date_ || !index_path_.empty()) return;
  bool taken = false;
  try {
    taken = journal_.TakeWrittenFile(file, written.Bytes());
  } catch (const std::exception&) {
    // Nobody shows the journal: its next refresh reads the file instead.
  }
  if (taken) emit Changed();
}

}  // namespace sibylon
