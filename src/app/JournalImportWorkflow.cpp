/*
 * Reads a user's CSV table on a worker thread, shows it in a preview dialog, and writes the rows
 * the user accepts as .srml readings in the database folder, on a second worker with progress.
 * Open's future watcher brings the read result back to the window's thread. There the import
 * context and the names already taken in the folder are gathered and bound into a compose function
 * that the dialog calls to turn rows into readings. The dialog's accepted signal hands its
 * readings to Store. ImportContextOf takes copies of titles and spreads up front, so the workers
 * read no state the window can change. At most one preview is tracked: a new Open closes the one
 * before.
 */
#include "app/JournalImportWorkflow.h"

#include <sys/stat.h>

#include <QFileInfo>
#include <QFutureWatcher>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <variant>

#include "base/AppError.h"
#include "base/FileBytes.h"
#include "base/TextLines.h"
#include "database/CsvReader.h"
#include "database/ReadingsDatabase.h"
#include "deck/CardCatalogue.h"
#include "srml/DateTimeFormat.h"
#include "srml/SpreadDefinition.h"
#include "ui/database/JournalImportDialog.h"
#include "ui/database/ReadingEdits.h"
#include "ui/widgets/FileDialog.h"
#include "ui/widgets/Guard.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/MessageText.h"
#include "ui/widgets/TextCodec.h"
#include "ui/widgets/WorkerProgress.h"

namespace sibylon {
namespace {

// A name in `folder` that no file (or link) takes: `name`, else with " (2)", " (3)"... added.
std::string FreeFileName(const std::string& folder, const std::string& name) {
  // Tries "name.srml" and then "name (2).srml", "name (3).srml"... until lstat finds nothing at
  // that path; lstat also sees a dangling link. Example: with Tarot.srml and Tarot (2).srml
  // present, "Tarot" gives "Tarot (3).srml". `folder` must end with its separator, as it is joined
  // directly.
  std::string file = name + ".srml";
  struct stat state {};
  for (int n = 2; ::lstat((folder + file).c_str(), &state) == 0; ++n) {
    file = name + " (" + std::to_string(n) + ").srml";
  }
  return file;
}

// What the worker stored, and what stopped it.
struct StoreRun {
  // Names in the folder, appended only after their batch was saved.
  std::vector<std::string> files;
  // Set at most once, because the first AppError ends the worker's loop.
  std::optional<ErrorMessage> failure;
};

}  // namespace

ImportContext ImportContextOf(std::vector<std::string> titles,
                              const std::map<std::string, TitleSet>& shipped_titles,
                              const std::string& spreads_folder, std::string date_pattern,
                              std::string file_name_template, const std::tm& now) {
  ImportContext context;
  context.titles = std::move(titles);
  // One list per card, each with one title per shipped language in the map's language order. A
  // language with fewer titles fills only those cards, and titles past kCardCount are dropped.
  context.more_titles.resize(kCardCount);
  for (const auto& [language, texts] : shipped_titles) {
    const CardTitleList other = ComposeCardTitleList(texts);
    for (std::size_t card = 0; card < other.size() && card < context.more_titles.size(); ++card) {
      context.more_titles[card].push_back(other[card]);
    }
  }
  // The spreads as they are now, read once: the rows are checked on a worker thread.
  auto spreads = std::make_shared<std::map<std::string, Lines>>();
  // Caps what one spread file can load into memory.
  constexpr std::uint64_t kMaxSpreadBytes = 1024 * 1024;
  for (const std::string& name : SpreadNames(spreads_folder)) {
    try {
      (*spreads)[name] =
          SplitLines(ReadFileBytesAtMost(spreads_folder + name + ".srml", kMaxSpreadBytes));
    } catch (const AppError&) {
      // a spread that cannot be read is one the program does not have
    }
  }
  // The lambda holds the shared map, so it stays alive in every copy of the context, including the
  // worker's. Each lookup returns a copy of the lines, or nullopt for an unknown name.
  context.spread = [spreads](const std::string& name) -> std::optional<Lines> {
    const auto found = spreads->find(name);
    if (found == spreads->end()) return std::nullopt;
    return found->second;
  };
  context.date_pattern = std::move(date_pattern);
  context.file_name_template = std::move(file_name_template);
  // Formatted once here, so every row of one import sees the same time text.
  context.now = FormatDateTime("yyyy-mm-dd hh:nn:ss", now);
  return context;
}

JournalImportWorkflow::JournalImportWorkflow(QWidget* window, ReadingEdits* edits,
                                             std::function<ImportContext()> context)
    : QObject(window), window_(window), edits_(edits), context_(std::move(context)) {}

void JournalImportWorkflow::Start() {
  const QString path =
      FileDialog::OpenFileName(window_, FileKind::kImportReadings, tr("Import Readings"),
                               tr("CSV tables (*.csv *.tsv *.txt);;All files (*)"));
  // An empty path means the file dialog was cancelled.
  if (!path.isEmpty()) Open(path);
}

void JournalImportWorkflow::Open(const QString& path) {
  // The file may be anything of any size: it is read and checked off the window's thread.
  using Read = std::variant<CsvTable, ErrorMessage>;
  // The watcher is owned by this object and released with deleteLater once its result is taken.
  auto* watcher = new QFutureWatcher<Read>(this);
  connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, path] {
    watcher->deleteLater();
    Guarded(window_, [&] {
      Read read = watcher->result();
      if (auto* error = std::get_if<ErrorMessage>(&read)) throw AppError(*error);
      // The context and the taken names are gathered when the read ends, so the preview sees the
      // folder as it is at that moment.
      ImportContext context = context_();
      const std::vector<std::string> entries = DatabaseEntries(edits_->Folder());
      const std::set<std::string> taken(entries.begin(), entries.end());
      // The compose function owns copies of the context and the taken names, so the dialog can
      // call it again with other columns or a different first row.
      auto compose = [context = std::move(context), taken](
                         const std::vector<std::vector<std::string>>& records, std::size_t first,
                         const std::vector<ImportField>& columns) {
        return ImportReadings(records, first, columns, context, taken);
      };
      // dialog_ is a QPointer: it becomes null once a preview closed with WA_DeleteOnClose is
      // deleted, so only a live preview is closed here.
      if (dialog_) dialog_->close();
      auto* dialog =
          new JournalImportDialog(QFileInfo(path).fileName(), std::move(std::get<CsvTable>(read)),
                                  std::move(compose), window_);
      dialog->setAttribute(Qt::WA_DeleteOnClose);
      dialog_ = dialog;
      connect(dialog, &QDialog::accepted, this,
              [this, dialog] { Guarded(window_, [&] { Store(dialog->Accepted()); }); });
      dialog->open();
    });
  });
  // The path is converted on the window's thread; the worker only ever returns a value, with the
  // read's AppError turned into its message.
  watcher->setFuture(QtConcurrent::run([file = ToBytes(path)]() -> Read {
    try {
      // The extra 3 bytes leave room for a UTF-8 byte-order mark, so a table of exactly
      // kMaxCsvBytes that carries one still reads.
      return ReadCsv(ReadFileBytesAtMost(file, kMaxCsvBytes + 3));  // a byte-order mark more
    } catch (const AppError& error) {
      return error.Message();
    }
  }));
}

void JournalImportWorkflow::Store(std::vector<ImportedReading> readings) {
  // With nothing accepted there is no progress and no undo step.
  if (readings.empty()) return;
  auto run = std::make_shared<StoreRun>();
  const std::string folder = edits_->Folder();
  const int total = static_cast<int>(readings.size());
  RunWithProgress(
      window_, "JournalImportProgress", tr("Import Readings"), tr("Storing the readings…"), total,
      [run, folder, readings = std::move(readings)](WorkerSteps& steps) {
        // Files are written in batches, each with one flush of the file system; a name taken
        // since the preview (a sync) is passed over for the next free one, never replaced.
        constexpr std::size_t kBatch = 64;
        std::vector<std::pair<std::string, std::string>> batch;
        std::vector<std::string> names;
        // steps.done and run->files grow only after SaveFilesTogether returns. If it throws, the
        // names of that batch are never recorded.
        const auto flush = [&] {
          SaveFilesTogether(batch);
          run->files.insert(run->files.end(), names.begin(), names.end());
          steps.done += static_cast<int>(batch.size());
          batch.clear();
          names.clear();
        };
        try {
          // Names chosen in this run whose batch is not yet on disk, so lstat cannot see them.
          // Example: two readings named "Tarot" in an empty folder: the first claims Tarot.srml;
          // for the second, FreeFileName gives Tarot.srml again, so n=2 asks for "Tarot (2)" and
          // gets Tarot (2).srml.
          std::set<std::string> claimed;
          for (const ImportedReading& reading : readings) {
            // Cancelling stops between readings, and the gathered batch is then not flushed, so
            // only files already saved remain.
            if (steps.canceled) break;
            std::string file = FreeFileName(folder, reading.name);
            for (int n = 2; claimed.count(file) != 0; ++n) {
              file = FreeFileName(folder, reading.name + " (" + std::to_string(n) + ")");
            }
            claimed.insert(file);
            batch.emplace_back(folder + file, JoinLines(reading.document));
            names.push_back(file);
            if (batch.size() == kBatch) flush();
          }
          if (!steps.canceled && !batch.empty()) flush();
        } catch (const AppError& error) {
          run->failure = error.Message();
        }
      },
      [this, run](bool) {
        // What was written is one step to undo, also where the run was cancelled or stopped.
        const int stored = static_cast<int>(run->files.size());
        // Receives only the files actually saved, even when cancelled or stopped, so undo removes
        // exactly those.
        edits_->Imported(run->files, tr("Import Readings (%1)").arg(stored));
        emit Imported(run->files);
        // Thrown after the undo step and the signal, so the files already written stay recorded.
        if (run->failure) throw AppError(*run->failure);
      });
}

}  // namespace sibylon
