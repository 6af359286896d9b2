/*
 * Imports a deck in two stages on Qt's thread pool. Start sends every card that has a picture to
 * WriteCard in parallel. CardsDone, on the job's own thread, checks the results and runs
 * FinishDeck once, and FinishDone installs the folder and records where the deck came from. The
 * lambdas capture the cancel flag through its shared_ptr, so the workers read it without touching
 * the job's members. Every cancel or failure goes through Stop, which removes the temporary
 * folder. Progress counts one step per card task plus one for finishing.
 */
#include "ui/decks/DeckImportJob.h"

#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>
#include <cerrno>
#include <map>

#include "base/AppError.h"
#include "base/AppFolder.h"
#include "base/FileBytes.h"
#include "base/FolderTree.h"
#include "deck/CardCatalogue.h"
#include "deckimport/DeckExport.h"
#include "deckimport/DeckFolders.h"
#include "ui/widgets/DeckPictures.h"
#include "ui/widgets/JpegImage.h"
#include "ui/widgets/MessageText.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {
namespace {

using CardResult = DeckImportJob::CardResult;

// One card's work. Card 0 is the card back that becomes the blank card. Both paths are full paths,
// and `reversed` is empty when the deck has no reversed picture for the card.
struct CardTask {
  int card = 0;
  QString picture;
  QString reversed;
};

std::string PicturePath(const std::string& folder, const char* orientation, int card) {
  return CardPicturePath(folder, orientation, CardNumberText(card));
}

// An empty encoding is reported as a failed write of the shown path, with EIO.
QByteArray Encoded(const QImage& image, const std::string& shown) {
  const QByteArray bytes = EncodeJpeg(image, kDeckPictureQuality);
  if (bytes.isEmpty()) throw CannotCreateFile(shown, EIO);
  return bytes;
}

void WriteBytes(const std::string& path, const QByteArray& bytes, const std::string& shown) {
  WriteNewFile(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
               shown);
}

// A picture as it is when it can stay so, else encoded.
void WritePicture(const CardPicture& picture, const std::string& path, const std::string& shown) {
  // LoadCardPicture's JPEG bytes are written unchanged when it kept them; otherwise the decoded
  // image is encoded again.
  WriteBytes(path, picture.jpeg.isEmpty() ? Encoded(picture.image, shown) : picture.jpeg, shown);
}

// One card, on a worker thread: its upright picture and its reversed one (the deck's own, else
// the upright one turned by 180 degrees), or the blank card from the card back. Nothing is
// thrown: a picture that cannot be read or written says so in the result.
CardResult WriteCard(const CardTask& task, const std::string& folder, const std::string& shown,
                     const std::atomic<bool>& cancelled) {
  CardResult result;
  result.card = task.card;
  // A task picked up after a cancel writes nothing, and its invalid size marks the card as
  // unwritten.
  if (cancelled) return result;
  try {
    const CardPicture upright = LoadCardPicture(task.picture, kDeckPictureHeight, true);
    // An unreadable upright picture is not a write error: the size stays invalid, so FinishDeck
    // later fills the card or fails on it.
    if (upright.image.isNull()) {
      result.error = upright.error;
      return result;
    }
    // The card back is written only as the blank card and never gets a reversed picture.
    if (task.card == 0) {
      WritePicture(upright, PicturePath(folder, "blank", 0), shown);
    } else {
      WritePicture(upright, PicturePath(folder, "normal", task.card), shown);
      CardPicture reversed;
      if (!task.reversed.isEmpty())
        reversed = LoadCardPicture(task.reversed, kDeckPictureHeight, true);
      // This covers both a missing and an unreadable reversed picture; mirroring on both axes is
      // the 180-degree turn.
      if (reversed.image.isNull()) {
        reversed = CardPicture();
        reversed.image = upright.image.mirrored(true, true);
      }
      WritePicture(reversed, PicturePath(folder, "reversed", task.card), shown);
    }
    // The size is set only after every write has succeeded, so a valid size means the card's files
    // exist.
    result.size = upright.image.size();
  } catch (const std::exception& error) {
    // Any exception becomes write_error, and CardsDone fails the whole import on the first one it
    // meets.
    result.write_error = MessageText(error);
  } catch (...) {
    result.write_error = DeckImportJob::tr("The card %1 could not be written.").arg(task.card);
  }
  return result;
}

// The size most cards have: a plain blank card takes it.
QSize DeckSize(const QList<CardResult>& results) {
  // Card 0 and unread cards are not counted.
  std::map<std::pair<int, int>, int> counts;
  for (const CardResult& result : results) {
    if (result.card > 0 && result.size.isValid()) {
      ++counts[{result.size.width(), result.size.height()}];
    }
  }
  // This size is used only when no card has one. With 50 cards at 300x500 and 28 at 320x500 the
  // result is 300x500. On a tie, the strict > keeps the pair that comes first in the map's
  // ascending order.
  std::pair<int, int> size = {360, kDeckPictureHeight};
  int most = 0;
  for (const auto& [candidate, count] : counts) {
    if (count > most) {
      most = count;
      size = candidate;
    }
  }
  return QSize(size.first, size.second);
}

// The last step, on a worker thread: the blank card (unless the card back gave it), the cards
// without a picture filled with it, and the deck-info file. An error text, or nothing.
QString FinishDeck(const QList<CardResult>& results, const std::string& folder,
                   const DeckImportRequest& request, const std::atomic<bool>& cancelled) {
  // The empty text is not taken as success: FinishDone checks the same flag first and reports a
  // cancel.
  if (cancelled) return {};
  const std::string shown = request.cards + request.name;
  try {
    const std::string blank_path = PicturePath(folder, "blank", 0);
    QByteArray blank;
    bool have_blank = false;
    // `written` marks which card numbers got pictures. result.card lies in 0..kCardCount-1,
    // because Start makes tasks only in that range.
    std::vector<bool> written(kCardCount, false);
    for (const CardResult& result : results) {
      if (!result.size.isValid()) continue;
      written[static_cast<std::size_t>(result.card)] = true;
      if (result.card == 0) have_blank = true;
    }
    // The card back's own bytes are reused, so the filled cards match it exactly.
    if (have_blank) {
      const std::string bytes = ReadFileBytes(blank_path);
      blank = QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
    } else {
      blank = Encoded(PlainCard(DeckSize(results)), shown);
      WriteBytes(blank_path, blank, shown);
    }
    QByteArray turned_blank;
    // The loop starts at 1 because card 0 is the blank itself. Without fill_missing, the first
    // missing card number becomes the error, and Fail removes the folder.
    for (int card = 1; card < kCardCount; ++card) {
      if (written[static_cast<std::size_t>(card)]) continue;
      if (!request.fill_missing) {
        return DeckImportJob::tr("Card %1 has no picture that can be read.").arg(card);
      }
      // The turned blank is encoded once, and only if some card is missing.
      if (turned_blank.isEmpty()) {
        turned_blank = Encoded(DecodeJpeg(blank).mirrored(true, true), shown);
      }
      WriteBytes(PicturePath(folder, "normal", card), blank, shown);
      WriteBytes(PicturePath(folder, "reversed", card), turned_blank, shown);
    }
    DeckInfo info = request.info;
    info.source.clear();  // the user's, kept beside the settings (RecordDeckSource)
    info.license_files = CopyLicenseFiles(request.source, request.mapping.license_files, folder);
    WriteNewFile(folder + kDeckInfoFile, DeckInfoText(info), shown);
    const std::string names = CardNamesText(request.card_names);
    // The card-names file is written only when there is text for it.
    if (!names.empty()) WriteNewFile(folder + kCardNamesFile, names, shown);
    // The pictures reach the disk before the deck's name does (InstallDeck).
    SyncFileSystem(folder);
  } catch (const std::exception& error) {
    return MessageText(error);
  } catch (...) {
    return DeckImportJob::tr("The deck could not be written.");
  }
  return {};
}

}  // namespace

DeckImportJob::DeckImportJob(DeckImportRequest request, QObject* parent)
    : QObject(parent), request_(std::move(request)) {
  // progressValueChanged counts finished map items, and the total sent with it is steps_.
  connect(&cards_, &QFutureWatcherBase::progressValueChanged, this,
          [this](int done) { emit Progress(done, steps_); });
  connect(&cards_, &QFutureWatcherBase::finished, this, &DeckImportJob::CardsDone);
  connect(&finish_, &QFutureWatcherBase::finished, this, &DeckImportJob::FinishDone);
}

DeckImportJob::~DeckImportJob() {
  // A job that never started, or already finished, has nothing to wait for or remove.
  if (!running_) return;
  *cancelled_ = true;
  cards_.cancel();
  // The workers throw nothing; should one all the same, a destructor must not pass it on.
  try {
    // Both watchers are waited for. The cancel does not stop a FinishDeck that is already running,
    // but FinishDeck checks the flag when it starts.
    cards_.waitForFinished();
    finish_.waitForFinished();
  } catch (...) {
  }
  Stop();
}

void DeckImportJob::Start() {
  // If MakeImportFolder throws, running_ stays false and nothing is started.
  folder_ = MakeImportFolder(request_.cards, request_.name);
  running_ = true;
  *cancelled_ = false;
  QList<CardTask> tasks;
  for (int card = 0; card < kCardCount; ++card) {
    const CardSource& source = request_.mapping.cards[static_cast<std::size_t>(card)];
    // Cards with no picture get no task; FinishDeck fills them or rejects the deck.
    if (source.picture.empty()) continue;
    tasks.append(
        {card, ToQString(request_.source + source.picture),
         source.reversed.empty() ? QString() : ToQString(request_.source + source.reversed)});
  }
  // For example, 10 tasks give 11 steps. The map reports 0..10, CardsDone sends 10 again, and
  // FinishDone sends 11.
  steps_ = static_cast<int>(tasks.size()) + 1;
  emit Progress(0, steps_);
  // The lambda holds copies of the folder and the shown name, and shares the flag, so the workers
  // read none of the job's members.
  cards_.setFuture(QtConcurrent::mapped(
      tasks, [folder = folder_, shown = request_.cards + request_.name, cancelled = cancelled_](
                 const CardTask& task) { return WriteCard(task, folder, shown, *cancelled); }));
}

void DeckImportJob::Cancel() {
  if (!running_) return;
  *cancelled_ = true;
  cards_.cancel();
}

void DeckImportJob::CardsDone() {
  // A finished signal that arrives after Stop or Fail is ignored.
  if (!running_) return;
  // The empty error tells the listener this was a cancel, not a failure.
  if (*cancelled_) {
    Stop();
    emit Finished(false, QString());
    return;
  }
  QList<CardResult> results;
  try {
    // results() can rethrow an exception that a worker threw.
    results = cards_.future().results();
  } catch (...) {
    return Fail(DeckImportJob::tr("The deck could not be written."));
  }
  for (const CardResult& result : results) {
    // Only write_error fails the import here; a card that merely could not be read is left for
    // FinishDeck.
    if (!result.write_error.isEmpty()) return Fail(result.write_error);
  }
  emit Progress(steps_ - 1, steps_);
  finish_.setFuture(
      QtConcurrent::run([results, folder = folder_, request = request_, cancelled = cancelled_] {
        return FinishDeck(results, folder, request, *cancelled);
      }));
}

void DeckImportJob::FinishDone() {
  if (!running_) return;
  if (*cancelled_) {
    Stop();
    emit Finished(false, QString());
    return;
  }
  QString error;
  try {
    error = finish_.result();
  } catch (...) {
    error = DeckImportJob::tr("The deck could not be written.");
  }
  // A failure here, or in InstallDeck just below, goes through Fail, which removes the temporary
  // folder.
  if (!error.isEmpty()) return Fail(error);
  try {
    InstallDeck(folder_, request_.cards, request_.name, request_.replaced);
  } catch (const std::exception& failure) {
    return Fail(MessageText(failure));
  }
  try {
    // cards/ and xfiles/ lie side by side in the AppFolder.
    const std::string root = request_.cards.substr(0, request_.cards.size() - 1);
    RecordDeckSource(
        root.substr(0, root.rfind('/') + 1) + std::string(kXFilesFolder) + kDeckSourcesFile,
        request_.name, request_.info.source);
  } catch (const std::exception&) {
    // Where the deck came from is only shown; the deck is in place all the same.
  }
  // running_ is cleared directly rather than through Stop, which would remove folder_.
  running_ = false;
  emit Progress(steps_, steps_);
  emit Finished(true, QString());
}

void DeckImportJob::Fail(const QString& error) {
  Stop();
  emit Finished(false, error);
}

void DeckImportJob::Stop() {
  running_ = false;
  RemoveFolderTree(folder_);
}

}  // namespace sibylon
