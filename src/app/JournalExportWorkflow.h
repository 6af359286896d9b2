#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QStringList>
#include <string>
#include <vector>

#include "app/WindowPages.h"
#include "srml/StoredReading.h"

namespace sibylon {

class DeckWorkflow;
class ReadingWorkflow;

// The journal's export: the readings the journal lets through, rendered as the Reading page would
// show them and printed into one PDF, or written as data (CSV, JSON).
class JournalExportWorkflow : public QObject {
  Q_DECLARE_TR_FUNCTIONS(sibylon::MainWindow)

 public:
  JournalExportWorkflow(const AppFolder& app, const WindowPages& pages, ReadingSession& session,
                        DeckWorkflow* decks, ReadingWorkflow* reading, QObject* parent);

  // "Export PDF": the readings of the database files `files` in one PDF, with what the user added
  // to them and an outline of one bookmark per reading.
  void ExportPdf(const std::vector<std::string>& files);
  // "Export CSV" and "Export JSON": the readings of `files` as data.
  void ExportCsv(const std::vector<std::string>& files);
  void ExportJson(const std::vector<std::string>& files);

 private:
  // Reads the files one by one, each formatted once and written on into the target as it comes;
  // files that are no readings are left out and named afterwards.
  void ExportData(const std::vector<std::string>& files, bool json);
  // The document of the export, while it is printed.
  std::string DocumentPath() const;
  std::string DatabaseFolder() const { return app_.Path(kDatabaseFolder); }

  const AppFolder& app_;
  ReadingSession& session_;
  DeckWorkflow* decks_;
  ReadingWorkflow* reading_;
  QMainWindow* window_;
};

}  // namespace sibylon
