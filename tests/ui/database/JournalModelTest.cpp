// The Journal's list grows while the folder is read (JournalModel::Append): the rows appended in
// batches stand where one Show of every entry puts them, by the date either way, equal dates in
// the journal's order.

#include <QtTest>
#include <vector>

#include "database/JournalEntry.h"
#include "ui/database/JournalModel.h"

using namespace sibylon;

namespace {

QStringList Rows(const JournalModel& model) {
  QStringList files;
  for (int row = 0; row < model.rowCount(); ++row) {
    files << QString::fromStdString(model.EntryAt(row)->file);
  }
  return files;
}

std::vector<std::size_t> Every(std::size_t count) {
  std::vector<std::size_t> all(count);
  for (std::size_t i = 0; i < count; ++i) all[i] = i;
  return all;
}

}  // namespace

class JournalModelTest : public QObject {
  Q_OBJECT

 private slots:
  void RowsAppendedInBatchesStandAsOneShowPutsThem_data() {
    QTest::addColumn<int>("order");
    QTest::addColumn<QList<int>>("batches");
    for (const Qt::SortOrder order : {Qt::DescendingOrder, Qt::AscendingOrder}) {
      const char* way = order == Qt::DescendingOrder ? "newest first" : "oldest first";
      QTest::addRow("%s, one batch", way) << int(order) << QList<int>{9};
      QTest::addRow("%s, batches of one", way)
          << int(order) << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1};
      QTest::addRow("%s, batches that grow", way) << int(order) << QList<int>{2, 3, 4};
    }
  }
  void RowsAppendedInBatchesStandAsOneShowPutsThem() {
    QFETCH(int, order);
    QFETCH(QList<int>, batches);
    // Dates out of order, some of them equal (r1, r4 and r8; r2 and r6).
    const std::int64_t minutes[] = {500, 300, 900, 500, 100, 900, 700, 500, 200};
    std::vector<JournalEntry> entries(std::size(minutes));
    for (std::size_t i = 0; i < entries.size(); ++i) {
      entries[i].file = "r" + std::to_string(i + 1) + ".srml";
      entries[i].minute = minutes[i];
    }
    JournalModel whole;
    whole.sort(JournalModel::kDate, Qt::SortOrder(order));
    whole.Show(&entries, {}, Every(entries.size()));

    JournalModel grown;
    grown.sort(JournalModel::kDate, Qt::SortOrder(order));
    std::vector<JournalEntry*> read;
    for (const int batch : batches) {
      for (int i = 0; i < batch; ++i) read.push_back(&entries[read.size()]);
      grown.Append(JournalEntries(read), {}, Every(read.size()));
    }
    QCOMPARE(Rows(grown), Rows(whole));
    QCOMPARE(Rows(grown).size(), int(entries.size()));
  }
};

QTEST_MAIN(JournalModelTest)
#include "JournalModelTest.moc"
