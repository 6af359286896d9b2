#include "ui/database/ReadingEdits.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLayout>
#include <QMainWindow>
#include <QProgressBar>
#include <QStatusBar>
#include <QUndoCommand>
#include <QUndoStack>
#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>
#include <utility>

#include "base/AppError.h"
#include "database/ReadingPhotos.h"
#include "database/ReadingsDatabase.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/TextCodec.h"
#include "ui/widgets/Trash.h"

namespace sibylon {

namespace {

// A bar in the window's status bar showing how far a run over many readings got (moving them to
// the trash or back). The run stays on the window's thread and the bar is painted at once on each
// step, without running the event loop: nothing else reaches the window while the run goes on.
class ReadingsProgress {
 public:
  ReadingsProgress(QWidget* host, const QString& label, std::size_t total) {
    if (total < kFewest || !host) return;
    auto* window = qobject_cast<QMainWindow*>(host->window());
    if (!window || !window->isVisible() || window->statusBar()->isHidden()) return;
    status_ = window->statusBar();
    bar_ = new QProgressBar(status_);
    bar_->setObjectName(QStringLiteral("ReadingsProgress"));
    bar_->setAccessibleName(label);
    bar_->setRange(0, static_cast<int>(total));
    bar_->setValue(0);
    bar_->setFormat(label + QStringLiteral(" %p%"));
    status_->addPermanentWidget(bar_, 1);
    bar_->show();
    if (QLayout* layout = status_->layout()) layout->activate();
    bar_->repaint();
    since_.start();
    every_ = std::max(32, static_cast<int>(total / 200));  // the bar moves by half a percent
  }
  ~ReadingsProgress() { Done(); }
  ReadingsProgress(const ReadingsProgress&) = delete;
  ReadingsProgress& operator=(const ReadingsProgress&) = delete;

  void Step() {
    // Painted by half a percent, at most every 40 ms: a run of small files is not slowed by it.
    if (bar_ && ++done_ % every_ == 0 && since_.elapsed() >= 40) {
      bar_->setValue(done_);
      bar_->repaint();
      since_.restart();
    }
  }
  void Done() {
    if (!bar_) return;
    status_->removeWidget(bar_);
    delete std::exchange(bar_, nullptr);
  }

 private:
  static constexpr std::size_t kFewest = 100;  // fewer go by too fast to be worth a bar
  QStatusBar* status_ = nullptr;
  QProgressBar* bar_ = nullptr;
  int done_ = 0;
  int every_ = 32;
  QElapsedTimer since_;  // the latest paint
};

}  // namespace

// A change already made once: the first redo (by the push) does nothing. Its later undos and redos
// run their work here and keep a failure for ReadingEdits to report; a command that failed leaves
// the stack, since its state is no longer known.
class EditCommand : public QUndoCommand {
 public:
  EditCommand(ReadingEdits* edits, const QString& text) : edits_(edits) { setText(text); }

  void undo() override { Run(false); }
  void redo() override {
    if (std::exchange(first_, false)) return;
    Run(true);
  }

 protected:
  virtual void Do(bool forward) = 0;
  ReadingEdits* Edits() const { return edits_; }
  std::string Path(const std::string& file) const { return edits_->Folder() + file; }

 private:
  void Run(bool forward) {
    try {
      Do(forward);
    } catch (const std::exception& error) {
      edits_->failure_ = MessageOf(error);
      setObsolete(true);
    }
  }

  ReadingEdits* edits_;
  bool first_ = true;
};

namespace {

std::string FileOf(const StoredReading& reading, const std::string& folder) {
  const std::string& path = reading.Path();
  return path.rfind(folder, 0) == 0 ? path.substr(folder.size()) : path;
}

// One section of a reading, changed and changed back.
class SectionCommand : public EditCommand {
 public:
  SectionCommand(ReadingEdits* edits, const QString& text, std::string file, SectionChange change,
                 QString caption)
      : EditCommand(edits, text),
        file_(std::move(file)),
        change_(std::move(change)),
        caption_(std::move(caption)) {}

 protected:
  void Do(bool forward) override {
    StoredReading reading = StoredReading::Read(Path(file_));
    reading.Apply(forward ? change_ : Reversed(change_), ToBytes(caption_));
    emit Edits()->FileChanged(file_, reading);
  }

 private:
  std::string file_;
  SectionChange change_;
  QString caption_;
};

// A photo listed with a reading, or taken off it; a photo taken off goes to the trash.
class PhotoCommand : public EditCommand {
 public:
  // `photo`: the photo's file in the reading's photo folder; `trashed`: where it went, if it did.
  PhotoCommand(ReadingEdits* edits, const QString& text, std::string file, SectionChange change,
               bool adding, QString photo, std::optional<TrashedFile> trashed)
      : EditCommand(edits, text),
        file_(std::move(file)),
        change_(std::move(change)),
        adding_(adding),
        photo_(std::move(photo)),
        trashed_(std::move(trashed)) {}

 protected:
  void Do(bool forward) override {
    StoredReading reading = StoredReading::Read(Path(file_));
    const bool listed = forward == adding_;
    if (listed) {
      if (trashed_) RestoreFromTrash(*std::exchange(trashed_, std::nullopt));
      reading.Apply(adding_ ? change_ : Reversed(change_));
    } else {
      reading.Apply(adding_ ? Reversed(change_) : change_);
      trashed_ = MoveToTrash(photo_);
    }
    emit Edits()->FileChanged(file_, reading);
  }

 private:
  std::string file_;
  SectionChange change_;
  bool adding_;
  QString photo_;
  std::optional<TrashedFile> trashed_;
};

// Readings moved to the trash with their photos, and put back.
class DeleteCommand : public EditCommand {
 public:
  struct Trashed {
    std::string file;  // its name in the folder
    TrashedFile reading;
    std::optional<TrashedFile> photos;
  };

  DeleteCommand(ReadingEdits* edits, const QString& text, std::vector<Trashed> trashed)
      : EditCommand(edits, text), trashed_(std::move(trashed)) {}

 protected:
  void Do(bool forward) override {
    std::optional<ErrorMessage> failure;
    ReadingsProgress progress(
        qobject_cast<QWidget*>(Edits()->parent()),
        forward ? ReadingEdits::tr("Moving the readings to the trash...")
                : ReadingEdits::tr("Bringing the readings back from the trash..."),
        trashed_.size());
    std::optional<TrashBatch> trash;
    if (forward) trash.emplace();
    std::vector<std::string> moved;
    for (Trashed& trashed : trashed_) {
      progress.Step();
      try {
        if (forward) {
          const auto reading = trash->Move(trashed.reading.original);
          if (!reading) throw CannotOpenFile(ToBytes(trashed.reading.original), EACCES);
          trashed.reading = *reading;
          moved.push_back(trashed.file);
          if (trashed.photos) trashed.photos = trash->Move(trashed.photos->original);
        } else {
          RestoreFromTrash(trashed.reading);
          moved.push_back(trashed.file);
          if (trashed.photos) RestoreFromTrash(*trashed.photos);
        }
      } catch (const AppError& error) {
        // The others are still put back or away.
        if (!failure) failure = error.Message();
      }
    }
    progress.Done();
    // The lists take the names of the readings moved, once for all of them.
    if (forward) {
      emit Edits()->FilesMoved(moved, {});
    } else {
      emit Edits()->FilesMoved({}, moved);
    }
    emit Edits()->FilesChanged();
    if (failure) throw AppError(*failure);
  }

 private:
  std::vector<Trashed> trashed_;
};

// Readings an import stored: to the trash on Undo, back on Redo.
class ImportCommand : public EditCommand {
 public:
  ImportCommand(ReadingEdits* edits, const QString& text, const std::vector<std::string>& files)
      : EditCommand(edits, text), files_(files) {
    for (const std::string& file : files) trashed_.push_back({ToQString(Path(file)), QString()});
  }

 protected:
  void Do(bool forward) override {
    std::optional<ErrorMessage> failure;
    ReadingsProgress progress(qobject_cast<QWidget*>(Edits()->parent()),
                              forward
                                  ? ReadingEdits::tr("Bringing the readings back from the trash...")
                                  : ReadingEdits::tr("Moving the readings to the trash..."),
                              trashed_.size());
    std::optional<TrashBatch> trash;
    if (!forward) trash.emplace();
    std::vector<std::string> moved;
    for (std::size_t i = 0; i < trashed_.size(); ++i) {
      TrashedFile& trashed = trashed_[i];
      progress.Step();
      try {
        if (forward) {
          if (!trashed.in_trash.isEmpty()) RestoreFromTrash(trashed);
          trashed.in_trash.clear();
          moved.push_back(files_[i]);
        } else if (QFileInfo::exists(trashed.original)) {
          const auto gone = trash->Move(trashed.original);
          if (!gone) throw CannotOpenFile(ToBytes(trashed.original), EACCES);
          trashed = *gone;
          moved.push_back(files_[i]);
        }
      } catch (const AppError& error) {
        // The others are still put away or back.
        if (!failure) failure = error.Message();
      }
    }
    progress.Done();
    if (forward) {
      emit Edits()->FilesMoved({}, moved);
    } else {
      emit Edits()->FilesMoved(moved, {});
    }
    emit Edits()->FilesChanged();
    if (failure) throw AppError(*failure);
  }

 private:
  std::vector<std::string> files_;
  std::vector<TrashedFile> trashed_;
};

}  // namespace

ReadingEdits::ReadingEdits(std::string folder, QObject* parent)
    : QObject(parent), folder_(std::move(folder)), stack_(new QUndoStack(this)) {}

ReadingEdits::~ReadingEdits() = default;

void ReadingEdits::Push(EditCommand* command) { stack_->push(command); }

EditResult ReadingEdits::Change(StoredReading& reading, const SectionChange& change,
                                const QString& text, const QString& caption) {
  const EditResult result = reading.Apply(change, ToBytes(caption));
  const std::string file = FileOf(reading, folder_);
  Push(new SectionCommand(this, text, file, change, caption));
  emit FileChanged(file, reading);
  return result;
}

EditResult ReadingEdits::AddPhoto(StoredReading& reading, const QString& source) {
  return AddCopiedPhoto(reading, CopyPhotoIn(folder_, FileOf(reading, folder_), ToBytes(source)));
}

EditResult ReadingEdits::AddCopiedPhoto(StoredReading& reading, const std::string& name) {
  const std::string file = FileOf(reading, folder_);
  const std::string photo = PhotoFolder(folder_, file) + name;
  const SectionChange change = reading.AddPhoto(name);
  EditResult result;
  try {
    result = reading.Apply(change);
  } catch (...) {
    QFile::remove(ToQString(photo));  // not listed, so not kept
    throw;
  }
  Push(new PhotoCommand(this, tr("Add Photo"), file, change, true, ToQString(photo), {}));
  emit FileChanged(file, reading);
  return result;
}

EditResult ReadingEdits::RemovePhoto(StoredReading& reading, const std::string& name) {
  const std::string file = FileOf(reading, folder_);
  const QString photo = ToQString(PhotoFolder(folder_, file) + name);
  const SectionChange change = reading.RemovePhoto(name);
  const EditResult result = reading.Apply(change);
  Push(new PhotoCommand(this, tr("Remove Photo"), file, change, false, photo, MoveToTrash(photo)));
  emit FileChanged(file, reading);
  return result;
}

std::vector<std::string> ReadingEdits::Delete(const std::vector<std::string>& files,
                                              QWidget* parent) {
  std::vector<DeleteCommand::Trashed> trashed;
  std::vector<std::string> gone, left;
  ReadingsProgress progress(parent, tr("Moving the readings to the trash..."), files.size());
  // The trash is found once for all of them.
  TrashBatch trash;
  for (const std::string& file : files) {
    progress.Step();
    const QString path = ToQString(folder_ + file);
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) continue;
    if (auto reading = trash.Move(path)) {
      QString photos = ToQString(PhotoFolder(folder_, file));
      photos.chop(1);  // the folder itself, not its trailing separator
      std::optional<TrashedFile> trashed_photos;
      if (QFileInfo::exists(photos)) trashed_photos = trash.Move(photos);
      trashed.push_back({file, *reading, trashed_photos});
      gone.push_back(file);
    } else {
      left.push_back(file);
    }
  }
  progress.Done();
  if (!left.empty()) {
    QString names;
    for (std::size_t i = 0; i < left.size() && i < 10; ++i) {
      names += (i > 0 ? QStringLiteral(", ") : QString()) + ToQString(EntryName(left[i]));
    }
    if (left.size() > 10) names += QStringLiteral(", …");
    const auto answer =
        MessageBox::Ask(parent, tr("The desktop has no trash for these readings: %1.\n"
                                   "Delete them for good? This cannot be undone.")
                                    .arg(names));
    if (answer == QMessageBox::Yes) {
      for (const std::string& file : left) {
        DeleteReadingFile(folder_, file);
        gone.push_back(file);
      }
    }
  }
  if (!trashed.empty()) {
    const QString text = trashed.size() == 1
                             ? tr("Delete “%1”").arg(ToQString(EntryName(gone.front())))
                             : tr("Delete Readings (%1)").arg(trashed.size());
    Push(new DeleteCommand(this, text, std::move(trashed)));
  }
  if (!gone.empty()) {
    emit FilesMoved(gone, {});
    emit FilesChanged();
  }
  return gone;
}

void ReadingEdits::Imported(const std::vector<std::string>& files, const QString& text) {
  if (files.empty()) return;
  Push(new ImportCommand(this, text, files));
  emit FilesMoved({}, files);
  emit FilesChanged();
}

void ReadingEdits::Undo() {
  failure_.reset();
  stack_->undo();
  if (failure_) throw AppError(*std::exchange(failure_, std::nullopt));
}

void ReadingEdits::ThrowFailure() {
  if (failure_) throw AppError(*std::exchange(failure_, std::nullopt));
}

void ReadingEdits::Redo() {
  failure_.reset();
  stack_->redo();
  if (failure_) throw AppError(*std::exchange(failure_, std::nullopt));
}

}  // namespace sibylon
