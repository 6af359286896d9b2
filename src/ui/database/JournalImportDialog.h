#pragma once

#include <QDialog>
#include <QFutureWatcher>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database/CsvReader.h"
#include "database/JournalImport.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace sibylon {

// The preview of a table to import into the journal (`JournalImportDialog`): the table's rows
// with a choice above each column of what it holds (guessed from its heading), and for each row
// the name it will be stored under or its problems (an unknown card, a date that cannot be read).
// The rows are made into readings on a thread of their own whenever the choices change; nothing is
// written here: Import (`JournalImportOk`) only says which readings the user confirmed.
class JournalImportDialog : public QDialog {
  Q_OBJECT

 public:
  // Makes the readings of the records from `first` on, with `columns`; runs on a worker thread.
  using Compose = std::function<std::vector<ImportedReading>(
      const std::vector<std::vector<std::string>>& records, std::size_t first,
      const std::vector<ImportField>& columns)>;

  // At most this many rows are shown; all of them are imported.
  static constexpr int kShownRows = 500;

  JournalImportDialog(const QString& file_name, CsvTable table, Compose compose,
                      QWidget* parent = nullptr);
  ~JournalImportDialog() override;

  // The readings to store, once Import was pressed: those of the rows without problems.
  std::vector<ImportedReading> Accepted() const;
  // Whether the rows are being made into readings (the preview is not complete yet).
  bool Checking() const;
  // The field chosen for each column.
  std::vector<ImportField> Columns() const;

 signals:
  // The rows were made into readings with the choices of now, and the preview shows them.
  void Checked();

 private:
  void Recheck();
  void ShowReadings();

  std::shared_ptr<const CsvTable> table_;
  Compose compose_;
  std::vector<ImportedReading> readings_;
  int run_ = 0;  // the number of the latest check; an older one's result is dropped
  QFutureWatcher<std::vector<ImportedReading>>* watcher_ = nullptr;
  QCheckBox* header_ = nullptr;
  QTableWidget* preview_ = nullptr;
  std::vector<QComboBox*> choices_;
  QLabel* summary_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
  QPushButton* ok_ = nullptr;
};

// The name of a field as the dialog offers it, in the interface's language.
QString ImportFieldName(ImportField field);

}  // namespace sibylon
