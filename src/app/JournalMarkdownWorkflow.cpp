/*
 * Writes one Markdown note per stored reading into a folder the user picks, on a worker thread
 * with a progress dialog. ExportTo binds the database folder, the card titles and the translated
 * section words by value when it is called, so the worker touches nothing that belongs to the
 * window. A MarkdownRun shared between the worker and the finishing callback collects the written
 * and unchanged counts, the files that are no readings, and the error that stopped the run. The
 * callback emits Exported first, then reports the error, then the left-out files, and finally
 * confirms the notes in the folder.
 */
#include "app/JournalMarkdownWorkflow.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>
#include <utility>

#include "base/AppError.h"
#include "base/FileBytes.h"
#include "database/JournalMarkdown.h"
#include "srml/SectionReader.h"
#include "srml/StoredReading.h"
#include "ui/widgets/FileDialog.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/StatusConfirmation.h"
#include "ui/widgets/TextCodec.h"
#include "ui/widgets/WorkerProgress.h"

namespace sibylon {
namespace {

// What the worker wrote, left out, and what stopped it.
struct MarkdownRun {
  int written = 0;
  int unchanged = 0;
  QStringList left_out;
  std::optional<ErrorMessage> failure;
};

// Called while the worker is set up, so the words are translated on the window's thread.
// Orientations: 0 upright, 1 reversed, 2 blank.
MarkdownWords Words() {
  MarkdownWords words;
  words.question = ToBytes(QCoreApplication::translate("JournalMarkdown", "Question"));
  words.cards = ToBytes(QCoreApplication::translate("JournalMarkdown", "Cards"));
  words.extra_cards = ToBytes(QCoreApplication::translate("JournalMarkdown", "Extra cards"));
  words.notes = ToBytes(QCoreApplication::translate("JournalMarkdown", "Notes"));
  words.orientations[0] = ToBytes(QCoreApplication::translate("JournalMarkdown", "upright"));
  words.orientations[1] = ToBytes(QCoreApplication::translate("JournalMarkdown", "reversed"));
  words.orientations[2] = ToBytes(QCoreApplication::translate("JournalMarkdown", "blank"));
  return words;
}

}  // namespace

JournalMarkdownWorkflow::JournalMarkdownWorkflow(QWidget* window, std::string folder,
                                                 std::function<std::vector<std::string>()> titles)
    : QObject(window), window_(window), folder_(std::move(folder)), titles_(std::move(titles)) {}

void JournalMarkdownWorkflow::Export(const std::vector<std::string>& files) {
  // An empty selection returns before any folder is asked for.
  if (files.empty()) return;
  const QString target =
      FileDialog::ExistingFolder(window_, FileKind::kMarkdownFolder, tr("Export Markdown"));
  if (!target.isEmpty()) ExportTo(files, target);
}

void JournalMarkdownWorkflow::ExportTo(const std::vector<std::string>& files,
                                       const QString& target) {
  if (files.empty()) return;
  auto run = std::make_shared<MarkdownRun>();
  std::string into = ToBytes(target);
  // Ensures the separator, so into + file name is a path inside the target.
  if (!into.ends_with('/')) into += '/';
  RunWithProgress(
      window_, "JournalMarkdownProgress", tr("Export Markdown"), tr("Writing the notes…"),
      static_cast<int>(files.size()),
      [run, files, folder = folder_, into, titles = titles_(),
       words = Words()](WorkerSteps& steps) {
        try {
          for (const std::string& file : files) {
            if (steps.canceled) break;
            // Counted before the outcome, so left-out and unchanged files advance the progress
            // too, and it reaches the total.
            ++steps.done;
            std::string note;
            try {
              const StoredReading reading = StoredReading::Read(folder + file);
              note = ReadingMarkdown(reading, titles, words);
            } catch (const AppError&) {
              run->left_out << ToQString(file);  // a file that is no reading spoils no other
              continue;
            }
            const std::string path = into + MarkdownFileName(file);
            // A note as it is stays untouched: a sync tool or a vault sees no change.
            try {
              // Only a file equal byte for byte to the note counts as unchanged. The cap keeps a
              // large stray file from being read whole.
              if (ReadFileBytesAtMost(path, note.size()) == note) {
                ++run->unchanged;
                continue;
              }
            } catch (const AppError&) {
              // not there yet, larger, or no regular file: written anew
            }
            SaveToFile(path, note);
            ++run->written;
          }
        } catch (const AppError& error) {
          // A failed SaveToFile ends the loop, so the files after it get no note.
          run->failure = error.Message();
        }
      },
      [this, run, target](bool) {
        emit Exported(run->written, run->unchanged);
        // Exported is emitted first, so the counts are reported even when a failure follows; the
        // left-out list and the confirmation are then skipped.
        if (run->failure) throw AppError(*run->failure);
        if (!run->left_out.isEmpty()) {
          // Example: with 13 files left out, the first 10 names are listed, followed by ", …".
          constexpr int kNamed = 10;
          QString names = run->left_out.mid(0, kNamed).join(QStringLiteral(", "));
          if (run->left_out.size() > kNamed) names += QStringLiteral(", …");
          MessageBox::ShowError(
              window_, tr("The notes are written without these files, which are no readings: %1")
                           .arg(names));
        }
        // The notes as they now are in the folder, whether written anew or already so.
        const int notes = run->written + run->unchanged;
        // A run where every note was already up to date still confirms, since the folder holds
        // them all.
        if (notes > 0) {
          StatusConfirmation::Confirm(window_,
                                      tr("Exported %n readings as notes to %1.", nullptr, notes)
                                          .arg(QDir::toNativeSeparators(target)),
                                      target);
        }
      });
}

}  // namespace sibylon
