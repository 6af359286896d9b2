// The journal's export: the readings the journal lets through, rendered
// as the Reading page would show them, put into one document and printed once into one PDF.

#include "app/JournalExportWorkflow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QTimer>
#include <cerrno>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "app/DeckWorkflow.h"
#include "app/MainWindow.h"
#include "app/ReadingWorkflow.h"
#include "base/AppError.h"
#include "base/CodePage.h"
#include "base/FileBytes.h"
#include "database/JournalExport.h"
#include "database/ReadingPhotos.h"
#include "reading/AdditionsBlock.h"
#include "reading/JoinReadingPages.h"
#include "reading/PdfOutline.h"
#include "srml/ReadingSections.h"
#include "ui/database/JournalPage.h"
#include "ui/htmlview/HtmlView.h"
#include "ui/settings/PreferencesPage.h"
#include "ui/widgets/FileDialog.h"
#include "ui/widgets/Guard.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/StatusConfirmation.h"
#include "ui/widgets/TextCodec.h"
#include "ui/widgets/WorkerProgress.h"

namespace sibylon {
namespace {

// The bar counts the readings rendered, then the document's loading in the view (in percent). The
// web engine says nothing while it prints, which is most of the time: the bar then shows that work
// goes on, and Cancel still stops it.
constexpr int kLoadSteps = 100;

}  // namespace

JournalExportWorkflow::JournalExportWorkflow(const AppFolder& app, const WindowPages& pages,
                                             ReadingSession& session, DeckWorkflow* decks,
                                             ReadingWorkflow* reading, QObject* parent)
    : QObject(parent),
      app_(app),
      session_(session),
      decks_(decks),
      reading_(reading),
      window_(pages.window) {}

namespace {

// The words of what the user added, in the interface's language, for the printed journal.
AdditionWords JournalAdditionWords() {
  AdditionWords words;
  words.deck = ToBytes(QCoreApplication::translate("JournalExport", "Deck"));
  words.outcome = ToBytes(QCoreApplication::translate("JournalExport", "Outcome"));
  words.rating = ToBytes(QCoreApplication::translate("JournalExport", "How it landed"));
  words.mood = ToBytes(QCoreApplication::translate("JournalExport", "Mood"));
  words.tags = ToBytes(QCoreApplication::translate("JournalExport", "Tags"));
  words.favourite = ToBytes(QCoreApplication::translate("JournalExport", "Favourite"));
  words.notes = ToBytes(QCoreApplication::translate("JournalExport", "Notes"));
  words.photos = ToBytes(QCoreApplication::translate("JournalExport", "Photos"));
  words.outcomes = {ToBytes(QCoreApplication::translate("JournalExport", "Open")),
                    ToBytes(QCoreApplication::translate("JournalExport", "Came true")),
                    ToBytes(QCoreApplication::translate("JournalExport", "Partly")),
                    ToBytes(QCoreApplication::translate("JournalExport", "Did not"))};
  return words;
}

// A reading's line in the contents and its bookmark: its date, spread and person.
std::string Heading(const StoredReading& reading) {
  std::string heading(reading.FirstLineOf(DealtSection::kDateTime));
  for (const std::string& part :
       {std::string(reading.FirstLineOf(DealtSection::kSpread)), reading.Person()}) {
    if (part.empty()) continue;
    if (!heading.empty()) heading += " \xE2\x80\x94 ";  // an em dash
    heading += part;
  }
  return heading;
}

}  // namespace

void JournalExportWorkflow::ExportCsv(const std::vector<std::string>& files) {
  ExportData(files, false);
}

void JournalExportWorkflow::ExportJson(const std::vector<std::string>& files) {
  ExportData(files, true);
}

void JournalExportWorkflow::ExportData(const std::vector<std::string>& files, bool json) {
  if (files.empty()) return;
  const QString extension = json ? QStringLiteral("json") : QStringLiteral("csv");
  const QString target = FileDialog::SaveFileName(
      window_, FileKind::kJournalTable, json ? tr("Export JSON") : tr("Export CSV"),
      tr("Journal") + QLatin1Char('.') + extension,
      json ? tr("JSON files (*.json)") : tr("CSV files (*.csv)"), extension);
  if (target.isEmpty()) return;
  // On a worker thread, a run of files at a time, with the window's progress dialog: the document
  // goes to a temporary file beside the target as it is made, and the target is replaced only once
  // it is whole. A failure midway, or Cancel, leaves it as it was, with no temporary file.
  struct DataRun {
    std::unique_ptr<JournalExportFile> out;
    QStringList left_out;
    std::optional<ErrorMessage> failure;
  };
  auto run = std::make_shared<DataRun>();
  RunWithProgress(
      window_, "JournalExportDataProgress", json ? tr("Export JSON") : tr("Export CSV"),
      tr("Writing the readings…"), static_cast<int>(files.size()),
      [run, files, json, target = ToBytes(target), folder = DatabaseFolder(),
       titles = session_.Titles()](WorkerSteps& steps) {
        try {
          run->out = std::make_unique<JournalExportFile>(
              target, json ? JournalExportFormat::kJson : JournalExportFormat::kCsv, titles);
          // A file that is no reading, or a reading whose cards cannot be read, spoils none of
          // the others. A failure to write ends the export (thrown). The bar follows each run of
          // files written, and Cancel begins no further run.
          const auto written = [&steps](std::size_t done) { steps.done = static_cast<int>(done); };
          for (const std::string& file :
               run->out->AddFiles(folder, files, written, &steps.canceled)) {
            run->left_out << ToQString(file);
          }
          if (steps.canceled) {
            run->out.reset();  // never committed: the temporary file goes, the target stays
          } else if (run->out->Count() > 0) {
            run->out->Commit();
          }
        } catch (const AppError& error) {
          run->failure = error.Message();
          run->out.reset();
        }
      },
      [this, run, target](bool canceled) {
        if (run->failure) throw AppError(*run->failure);
        if (canceled) return;
        if (!run->out || run->out->Count() == 0) {
          throw AppError(ToBytes(tr("None of the readings could be read.")));
        }
        if (!run->left_out.isEmpty()) {
          constexpr int kNamed = 10;
          QString names = run->left_out.mid(0, kNamed).join(QStringLiteral(", "));
          if (run->left_out.size() > kNamed) names += QStringLiteral(", …");
          MessageBox::ShowError(
              window_,
              tr("The file is written without these files, which are no readings: %1").arg(names));
        }
        // After the box: what is written stands, with or without the files left out.
        StatusConfirmation::Confirm(
            window_,
            tr("Exported %n readings to %1.", nullptr, static_cast<int>(run->out->Count()))
                .arg(target),
            target);
      });
}

std::string JournalExportWorkflow::DocumentPath() const {
  return app_.Path(kXFilesFolder) + "journal-0001.html";
}

namespace {

// One export of the journal as a PDF, from the click to the file written. It goes on through the
// event loop, a few readings a turn, then the view's load and print: the window-modal dialog keeps
// the user's input off the window meanwhile, and the run works only on what it took at the start.
struct JournalPdfRun {
  std::vector<std::string> files;
  QString target;
  std::string deck_folder;
  PageSettings settings;
  AdditionWords words;
  std::vector<JoinedReading> pages;
  std::vector<PdfBookmark> bookmarks;
  QStringList left_out;
  std::size_t next = 0;  // the next file to prepare
  std::string document;  // the joined page, while it is written
  QPointer<QProgressDialog> progress;
  QProgressBar* bar = nullptr;  // the dialog's; set directly, so that no event loop runs
  QPointer<HtmlView> view;
  bool ended = false;

  bool Canceled() const { return !progress || progress->wasCanceled(); }
  // Ends the run, whatever became of it: the dialog, the view and the document go.
  void End() {
    if (std::exchange(ended, true)) return;
    if (!document.empty()) QFile::remove(ToQString(document));
    if (view) view->deleteLater();
    if (progress) {
      progress->hide();
      progress->deleteLater();
    }
  }
};

// Readings are prepared for this long before the window's events have their turn.
constexpr int kPrepareSliceMs = 40;

}  // namespace

void JournalExportWorkflow::ExportPdf(const std::vector<std::string>& files) {
  if (files.empty()) return;
  const QString target = FileDialog::SaveFileName(
      window_, FileKind::kJournalPdf, tr("Export PDF"), tr("Journal") + ".pdf",
      tr("PDF documents (*.pdf)"), QStringLiteral("pdf"));
  if (target.isEmpty()) return;

  auto run = std::make_shared<JournalPdfRun>();
  run->files = files;
  run->target = target;
  // Every reading with the options, titles, texts and deck of this moment, as a load shows it,
  // followed by what the user added to it (notes, outcome, photos...).
  run->deck_folder = decks_->SelectedDeckFolder("/");
  run->settings = reading_->GatherPageSettings();
  run->words = JournalAdditionWords();

  const int count = static_cast<int>(files.size());
  auto* progress = new QProgressDialog(window_);
  run->progress = progress;
  run->bar = new QProgressBar(progress);
  progress->setBar(run->bar);
  progress->setObjectName(QStringLiteral("JournalExportProgress"));
  progress->setWindowTitle(tr("Export PDF"));
  progress->setLabelText(tr("Preparing the readings…"));
  progress->setCancelButtonText(tr("Cancel"));
  progress->setWindowModality(Qt::WindowModal);
  progress->setAutoReset(false);  // the bar goes on to the loading and the writing
  progress->setAutoClose(false);
  progress->setRange(0, count + kLoadSteps);
  run->bar->setValue(0);
  progress->show();

  // Each step runs from the event loop; a failure ends the run in the error box.
  const auto fail = [run] { run->End(); };
  const auto print = [this, run, fail] {
    // The contents' links give the PDF a destination per reading, which its outline leads to.
    run->document = DocumentPath();
    WritePageFile(run->document,
                  JoinReadingPages(run->pages, ToBytes(tr("Journal")), ToBytes(tr("Contents"))));
    run->pages.clear();
    // The view goes with the dialog: whatever the engine answers later finds neither.
    auto* view = new HtmlView(run->progress.data());
    view->hide();
    run->view = view;
    const int readings = static_cast<int>(run->files.size());
    QObject::connect(run->progress.data(), &QProgressDialog::canceled, view, &HtmlView::Abort);
    QObject::connect(view, &QWebEngineView::loadProgress, run->progress.data(),
                     [run, readings](int percent) { run->bar->setValue(readings + percent); });
    QObject::connect(view, &QWebEngineView::loadFinished, run->progress.data(), [this, run] {
      run->progress->setLabelText(tr("Writing the PDF…"));
      run->progress->setRange(0, 0);
    });
    run->progress->setLabelText(tr("Laying out the pages…"));
    view->Navigate(run->document);
    view->PrintPdf(HtmlView::LocalePageLayout(), {}, [this, run, fail](const QByteArray& pdf) {
      if (run->Canceled()) return run->End();
      if (!Guarded(window_, [&] {
            if (pdf.isEmpty()) throw CannotCreateFile(ToBytes(run->target), EIO);
            SaveToFile(ToBytes(run->target),
                       WithPdfOutline(
                           std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())),
                           run->bookmarks));
          })) {
        return fail();
      }
      run->End();
      if (!run->left_out.isEmpty()) {
        constexpr int kNamed = 10;
        QString names = run->left_out.mid(0, kNamed).join(QStringLiteral(", "));
        if (run->left_out.size() > kNamed) names += QStringLiteral(", …");
        MessageBox::ShowError(
            window_,
            tr("The PDF is written without these files, which are no readings: %1").arg(names));
      }
      StatusConfirmation::Confirm(
          window_,
          tr("Exported %n readings to %1.", nullptr, static_cast<int>(run->bookmarks.size()))
              .arg(run->target),
          run->target);
    });
  };
  // The steps hold their function through the posted call only: once the dialog is gone, it goes.
  auto prepare = std::make_shared<std::function<void()>>();
  *prepare = [this, run, print, fail, again = std::weak_ptr(prepare)] {
    if (run->Canceled()) return run->End();
    QElapsedTimer slice;
    slice.start();
    while (run->next < run->files.size() && slice.elapsed() < kPrepareSliceMs) {
      const std::string& file = run->files[run->next++];
      try {
        const StoredReading reading = StoredReading::Read(DatabaseFolder() + file);
        JoinedReading joined{
            session_.PageOf(reading, run->deck_folder, run->settings), Heading(reading),
            AdditionsBlock(reading.Additions(), run->words, PhotoFolder(DatabaseFolder(), file))};
        run->bookmarks.push_back({joined.heading, JoinedReadingAnchor(run->pages.size() + 1)});
        run->pages.push_back(std::move(joined));
      } catch (const AppError&) {
        run->left_out << ToQString(file);  // a file that is no reading spoils none of the others
      }
    }
    run->bar->setValue(static_cast<int>(run->next));
    if (run->next < run->files.size()) {
      if (const auto step = again.lock()) {
        QTimer::singleShot(0, run->progress.data(), [step] { (*step)(); });
      }
      return;
    }
    if (!Guarded(window_, [&] {
          if (run->pages.empty()) {
            throw AppError(ToBytes(tr("None of the readings could be read.")));
          }
          print();
        })) {
      fail();
    }
  };
  QTimer::singleShot(0, progress, [prepare] { (*prepare)(); });
}

}  // namespace sibylon
