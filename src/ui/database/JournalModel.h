#pragma once

#include <QAbstractTableModel>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "database/Journal.h"
#include "database/JournalEntry.h"

namespace sibylon {

// `text` folded as QString::compare(Qt::CaseInsensitive) folds it, as bytes: two keys compared
// byte by byte come in that order.
std::string CaseFoldedKey(const QString& text);

// The rows of the journal's list: the entries that the search and the filters let through, in
// the order of the column last sorted by.
class JournalModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // What the reader added stands between the cards and the file, which stays the last column.
  enum Column {
    kDate,
    kPerson,
    kSpread,
    kQuestion,
    kCards,
    kFavourite,  // a star where the reader marked the reading favourite
    kOutcome,
    kTags,
    kNotes,   // how many notes
    kPhotos,  // how many photos
    kFile,
    kColumnCount
  };

  explicit JournalModel(QObject* parent = nullptr);

  // The entries (owned by the journal, alive while shown), the card titles for the Cards column,
  // and the indexes of the entries shown. Where only the rows let through differ from the last
  // Show (a search, a filter), the rows are told as one change of the layout: the selection and
  // the current row follow their entries, and views keep their columns.
  void Show(JournalEntries entries, std::vector<std::string> titles,
            const std::vector<std::size_t>& shown);
  void Show(const std::vector<JournalEntry>* entries, std::vector<std::string> titles,
            const std::vector<std::size_t>& shown) {
    Show(JournalEntries(*entries), std::move(titles), shown);
  }
  // The entries `entries` (the same vector as shown last, or the first shown) grew at their end
  // while they are read: the new ones let through (by `shown`, every entry let through, in order)
  // are told as rows inserted at the end, then put where the column sorted by wants them (one
  // change of the layout). The rows there before keep their order.
  void Append(JournalEntries entries, std::vector<std::string> titles,
              const std::vector<std::size_t>& shown);
  // The entries shown are now seen through `entries`, which holds the same ones at the same places
  // (the journal that took over the entries read): nothing is sorted or told again. False where
  // they are not the same (nothing changed then).
  bool Rebind(JournalEntries entries);
  // The entries were read again (added, changed or gone): the next Show sorts them anew.
  void EntriesChanged() { order_.clear(); }
  // The entries `read_again` were read again in their places (the others as they were): the next
  // Show puts them where the column sorted by wants them, without sorting the others again.
  void EntriesChanged(const std::vector<std::size_t>& read_again);
  // The entries changed as `changes` tell (against the entries of the last Show): the others keep
  // their order and their rows, those added and read again are put where the column sorted by
  // wants them, and the next Show tells the rows as one change of the layout.
  void EntriesChanged(const JournalChanges& changes);
  // The entry of a row.
  const JournalEntry* EntryAt(int row) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  void sort(int column, Qt::SortOrder order) override;

 private:
  QString CellText(const JournalEntry& entry, int column) const;
  // What a screen reader says of a cell: the cell's text, or what a mark means.
  QString AccessibleText(const JournalEntry& entry, int column) const;
  // The key of a column of what the reader added: the outcome, the marks and the counts by their
  // value, the tags by their text.
  std::string AddedKey(const JournalEntry& entry) const;
  static bool IsAddedColumn(int column) { return column >= kFavourite && column <= kPhotos; }
  QString CardsText(const JournalEntry& entry, const std::vector<QString>& titles,
                    const QString& reversed) const;
  void SortEntries();
  // The rows become `rows` (the same number): one change of the layout, the persistent indexes
  // following their entries.
  void MoveRows(std::vector<std::size_t> rows);
  std::vector<std::size_t> InOrder() const;
  // The key an entry is sorted by in the column sorted by (none for the date).
  std::string SortKey(const JournalEntry& entry) const;
  // Whether entry `a` comes before entry `b` in the order of the column sorted by.
  bool Before(std::size_t a, const std::string& key_a, std::size_t b,
              const std::string& key_b) const;

  std::optional<JournalEntries> entries_;
  std::vector<std::string> titles_;
  std::vector<std::size_t> order_;  // every entry, in the order of the column sorted by
  std::vector<char> let_through_;   // by entry: whether the filters let it through
  std::vector<std::size_t> shown_;  // the entries let through, in that order
  bool entry_changed_ = false;      // an entry was read again since the last Show
  // The sort keys of the entries appended so far (Append), for the column `keys_column_`.
  std::vector<std::string> appended_keys_;
  std::vector<std::int64_t> appended_minutes_;  // the same for the date, by entry
  int keys_column_ = -1;
  int sort_column_ = kDate;
  Qt::SortOrder sort_order_ = Qt::DescendingOrder;
};

}  // namespace sibylon
