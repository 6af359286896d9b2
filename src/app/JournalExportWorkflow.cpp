// The main window's part of the journal's export: the readings the journal lets through, rendered
// as the Reading page would show them, put into one document and printed once into one PDF.

#include <QApplication>
#include <QFile>
#include <QProgressDialog>
#include <QScopeGuard>
#include <cerrno>

#include "app/MainWindow.h"
#include "base/AppError.h"
#include "base/CodePage.h"
#include "base/FileBytes.h"
#include "database/JournalExport.h"
#include "database/ReadingPhotos.h"
#include "reading/AdditionsBlock.h"
#include "reading/JoinReadingPages.h"
#include "reading/PdfOutline.h"
#include "srml/SectionReader.h"
#include "ui/database/JournalPage.h"
#include "ui/htmlview/HtmlView.h"
#include "ui/widgets/FileDialog.h"
#include "ui/widgets/Guard.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {
namespace {

// The bar counts the readings rendered, then the document's loading in the view (in percent). The
// web engine says nothing while it prints, which is most of the time: the bar then shows that work
// goes on, and Cancel still stops it.
constexpr int kLoadSteps = 100;

}  // namespace

void MainWindow::ConnectJournalHandlers() {
  OnUserAction(journal_page_, &JournalPage::ReadingChosen, this, &MainWindow::LoadReading);
  OnUserAction(journal_page_, &JournalPage::ExportClicked, this, &MainWindow::ExportJournalPdf);
  OnUserAction(journal_page_, &JournalPage::ResolveConflictClicked, this,
               &MainWindow::ResolveReadingConflict);
  OnUserAction(journal_page_, &JournalPage::ExportCsvClicked, this, &MainWindow::ExportJournalCsv);
  OnUserAction(journal_page_, &JournalPage::ExportJsonClicked, this,
               &MainWindow::ExportJournalJson);
}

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
  const Lines date = SectionReader(reading.Document(), "DATETIME");
  const Lines spread = SectionReader(reading.Document(), "SPREAD");
  std::string heading = date.empty() ? std::string() : date[0];
  for (const std::string& part : {spread.empty() ? std::string() : spread[0], reading.Person()}) {
    if (part.empty()) continue;
    if (!heading.empty()) heading += " \xE2\x80\x94 ";  // an em dash
    heading += part;
  }
  return heading;
}

}  // namespace

std::vector<StoredReading> MainWindow::ReadForExport(const std::vector<std::string>& files,
                                                     QStringList& left_out) {
  std::vector<StoredReading> readings;
  readings.reserve(files.size());
  for (const std::string& file : files) {
    try {
      StoredReading reading = StoredReading::Read(DatabaseFolder() + file);
      // A file that is no reading spoils none of the others.
      if (SectionReader(reading.Document(), "CARDS").empty()) throw ListIndexOutOfBounds(0);
      readings.push_back(std::move(reading));
    } catch (const AppError&) {
      left_out << ToQString(file);
    }
  }
  return readings;
}

void MainWindow::ExportJournalCsv(const std::vector<std::string>& files) {
  ExportJournalData(files, false);
}

void MainWindow::ExportJournalJson(const std::vector<std::string>& files) {
  ExportJournalData(files, true);
}

void MainWindow::ExportJournalData(const std::vector<std::string>& files, bool json) {
  if (files.empty()) return;
  const QString extension = json ? QStringLiteral("json") : QStringLiteral("csv");
  const QString target = FileDialog::SaveFileName(
      this, json ? tr("Export JSON") : tr("Export CSV"),
      FileDialog::InDocuments(tr("Journal") + QLatin1Char('.') + extension),
      json ? tr("JSON files (*.json)") : tr("CSV files (*.csv)"), extension);
  if (target.isEmpty()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
  QStringList left_out;
  std::vector<StoredReading> readings = ReadForExport(files, left_out);
  std::vector<StoredReading> exported;
  for (StoredReading& reading : readings) {
    // A reading whose cards cannot be read is left out as a file that is no reading.
    try {
      if (json) {
        JournalJson({reading}, session_.Titles());
      } else {
        JournalCsv({reading}, session_.Titles());
      }
      exported.push_back(std::move(reading));
    } catch (const AppError&) {
      left_out << ToQString(reading.Path().substr(DatabaseFolder().size()));
    }
  }
  if (exported.empty()) throw AppError(ToBytes(tr("None of the readings could be read.")));
  SaveToFile(ToBytes(target), json ? JournalJson(exported, session_.Titles())
                                   : JournalCsv(exported, session_.Titles()));
  if (!left_out.isEmpty()) {
    constexpr int kNamed = 10;
    QString names = left_out.mid(0, kNamed).join(QStringLiteral(", "));
    if (left_out.size() > kNamed) names += QStringLiteral(", …");
    MessageBox::ShowError(
        this, tr("The file is written without these files, which are no readings: %1").arg(names));
  }
}

std::string MainWindow::JournalDocumentPath() const {
  return app_.Path(kXFilesFolder) + "journal-0001.html";
}

void MainWindow::ExportJournalPdf(const std::vector<std::string>& files) {
  if (files.empty()) return;
  const QString target = FileDialog::SaveFileName(
      this, tr("Export PDF"), FileDialog::InDocuments(tr("Journal") + ".pdf"),
      tr("PDF documents (*.pdf)"), QStringLiteral("pdf"));
  if (target.isEmpty()) return;

  const int count = static_cast<int>(files.size());
  QProgressDialog progress(tr("Preparing the readings…"), tr("Cancel"), 0, count + kLoadSteps,
                           this);
  progress.setObjectName(QStringLiteral("JournalExportProgress"));
  progress.setWindowTitle(tr("Export PDF"));
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(0);
  progress.setAutoReset(false);  // the bar goes on to the loading and the writing
  progress.setAutoClose(false);
  progress.setValue(0);

  // Every reading with the options, titles, texts and deck of this moment, as a load shows it,
  // followed by what the user added to it (notes, outcome, photos...).
  const std::string deck_folder = SelectedDeckFolder("/");
  const PageSettings settings = GatherPageSettings();
  const AdditionWords words = JournalAdditionWords();
  std::vector<JoinedReading> pages;
  std::vector<PdfBookmark> bookmarks;
  QStringList left_out;
  for (int i = 0; i < count; ++i) {
    if (progress.wasCanceled()) return;
    const std::string& file = files[static_cast<std::size_t>(i)];
    try {
      const StoredReading reading = StoredReading::Read(DatabaseFolder() + file);
      JoinedReading joined{
          session_.PageOf(reading, deck_folder, settings), Heading(reading),
          AdditionsBlock(reading.Additions(), words, PhotoFolder(DatabaseFolder(), file))};
      bookmarks.push_back({joined.heading, JoinedReadingAnchor(pages.size() + 1)});
      pages.push_back(std::move(joined));
    } catch (const AppError&) {
      left_out << ToQString(file);  // a file that is no reading spoils none of the others
    }
    progress.setValue(i + 1);
  }
  if (pages.empty()) throw AppError(ToBytes(tr("None of the readings could be read.")));

  // The contents' links give the PDF a destination per reading, which its outline leads to.
  const std::string document = JournalDocumentPath();
  WritePageFile(document, JoinReadingPages(pages, ToBytes(tr("Journal")), ToBytes(tr("Contents"))));
  const auto remove = qScopeGuard([&document] { QFile::remove(ToQString(document)); });
  HtmlView view;
  QObject::connect(&progress, &QProgressDialog::canceled, &view, &HtmlView::Abort);
  const auto loading =
      QObject::connect(&view, &QWebEngineView::loadProgress, &progress,
                       [&progress, count](int percent) { progress.setValue(count + percent); });
  progress.setLabelText(tr("Laying out the pages…"));
  view.Navigate(document);
  view.WaitUntilLoaded();
  QObject::disconnect(loading);
  if (progress.wasCanceled()) return;
  progress.setLabelText(tr("Writing the PDF…"));
  progress.setRange(0, 0);
  const QByteArray pdf = view.Pdf(HtmlView::LocalePageLayout());
  if (progress.wasCanceled()) return;
  if (pdf.isEmpty()) throw CannotCreateFile(ToBytes(target), EIO);
  SaveToFile(ToBytes(target),
             WithPdfOutline(std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())),
                            bookmarks));
  progress.close();
  if (!left_out.isEmpty()) {
    constexpr int kNamed = 10;
    QString names = left_out.mid(0, kNamed).join(QStringLiteral(", "));
    if (left_out.size() > kNamed) names += QStringLiteral(", …");
    MessageBox::ShowError(
        this, tr("The PDF is written without these files, which are no readings: %1").arg(names));
  }
}

}  // namespace sibylon
