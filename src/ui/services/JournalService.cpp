#include "ui/services/JournalService.h"

#include <utility>

#include "srml/StoredReading.h"

namespace sibylon {

JournalService::JournalService(std::string folder, QObject* parent)
    : QObject(parent), journal_(std::move(folder)) {}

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
  // The page that shows the journal takes the file itself (it may be reading the folder now).
  if (page_up_to_date_) return;
  if (InUse().TakeWrittenFile(file, written.Bytes())) emit Changed();
}

}  // namespace sibylon
