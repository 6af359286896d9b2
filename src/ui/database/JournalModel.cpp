#include "ui/database/JournalModel.h"

#include <QApplication>
#include <QStyle>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string_view>
#include <unordered_map>

#include "base/ByteKeySort.h"
#include "ui/widgets/MessageText.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {

std::string CaseFoldedKey(const QString& text) {
  // As QString::compare(Qt::CaseInsensitive) folds: each character by its simple case folding, a
  // pair of surrogates as the one character it makes. Each UTF-16 unit is written high byte
  // first, so that comparing the bytes (memcmp) compares the units.
  std::string key;
  key.reserve(static_cast<std::size_t>(text.size()) * 2);
  const auto put = [&](char32_t unit) {
    key.push_back(static_cast<char>((unit >> 8) & 0xFF));
    key.push_back(static_cast<char>(unit & 0xFF));
  };
  const QChar* units = text.constData();
  const qsizetype size = text.size();
  for (qsizetype i = 0; i < size; ++i) {
    const char16_t unit = units[i].unicode();
    if (QChar::isHighSurrogate(unit) && i + 1 < size && units[i + 1].isLowSurrogate()) {
      const char32_t folded =
          QChar::toCaseFolded(QChar::surrogateToUcs4(unit, units[i + 1].unicode()));
      put(QChar::highSurrogate(folded));
      put(QChar::lowSurrogate(folded));
      ++i;
    } else if (unit < 0x80) {
      put(unit >= 'A' && unit <= 'Z' ? unit + 32 : unit);
    } else {
      put(QChar::toCaseFolded(static_cast<char32_t>(unit)));
    }
  }
  return key;
}

namespace {

QString OutcomeText(Outcome outcome) {
  switch (outcome) {
    case Outcome::kCameTrue:
      return JournalModel::tr("Came true");
    case Outcome::kPartly:
      return JournalModel::tr("Partly");
    case Outcome::kDidNot:
      return JournalModel::tr("Did not");
    case Outcome::kOpen:
      break;
  }
  return JournalModel::tr("Open");
}

}  // namespace

JournalModel::JournalModel(QObject* parent) : QAbstractTableModel(parent) {}

void JournalModel::Show(JournalEntries entries, std::vector<std::string> titles,
                        const std::vector<std::size_t>& shown) {
  const bool same_entries =
      entries_ == entries && titles == titles_ && order_.size() == entries.size();
  let_through_.assign(entries.size(), 0);
  for (const std::size_t index : shown) let_through_[index] = 1;
  if (!same_entries) {
    appended_keys_.clear();
    appended_minutes_.clear();
    keys_column_ = -1;
    beginResetModel();
    entry_changed_ = false;
    entries_ = entries;
    titles_ = std::move(titles);
    // The entries are sorted once for a column (and again when they change); a filter picks its
    // rows from that order.
    SortEntries();
    shown_ = InOrder();
    endResetModel();
    return;
  }
  std::vector<std::size_t> rows = InOrder();
  // An entry read again is told even where the rows stay: its texts changed.
  if (rows == shown_ && !entry_changed_) return;
  entry_changed_ = false;
  MoveRows(std::move(rows));
}

void JournalModel::MoveRows(std::vector<std::size_t> rows) {
  // Only the rows let through changed: one change of the layout (one event for a screen reader,
  // not one per row), rows only (the columns' widths stay), and the persistent indexes (the
  // selection, the current row) moved to their entries' new rows or dropped with them.
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  const QModelIndexList before = persistentIndexList();
  QModelIndexList after;
  if (!before.isEmpty()) {
    std::vector<int> row_of(entries_->size(), -1);
    for (std::size_t row = 0; row < rows.size(); ++row) row_of[rows[row]] = static_cast<int>(row);
    after.reserve(before.size());
    for (const QModelIndex& index : before) {
      const std::size_t row = static_cast<std::size_t>(index.row());
      const int now = row < shown_.size() && shown_[row] < row_of.size() ? row_of[shown_[row]] : -1;
      after << (now < 0 ? QModelIndex() : createIndex(now, index.column()));
    }
  }
  shown_ = std::move(rows);
  if (!before.isEmpty()) changePersistentIndexList(before, after);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void JournalModel::Append(JournalEntries entries, std::vector<std::string> titles,
                          const std::vector<std::size_t>& shown) {
  const std::size_t before = order_.size();
  const bool nothing_yet = shown_.empty() && order_.empty();
  if (nothing_yet) {
    // No row to keep: the entries are taken as they are.
    entries_ = entries;
    titles_ = std::move(titles);
    let_through_.clear();
    entry_changed_ = false;
  } else if (!entries_ || !(*entries_ == entries) || titles != titles_ ||
             let_through_.size() != before || entries.size() < before || entry_changed_) {
    return Show(entries, std::move(titles), shown);
  }
  if (entries.size() == before) return;
  // The keys of the column sorted by, made once for each entry as it comes (the dates side by
  // side: a sort compares them without going to the entries).
  const bool keyed = sort_column_ != kDate;
  if (!keyed) {
    if (appended_minutes_.size() != before) {
      appended_minutes_.clear();
      for (std::size_t i = 0; i < before; ++i) appended_minutes_.push_back(entries[i].minute);
    }
    for (std::size_t i = before; i < entries.size(); ++i) {
      appended_minutes_.push_back(entries[i].minute);
    }
  } else {
    if (keys_column_ != sort_column_ || appended_keys_.size() != before) {
      appended_keys_.clear();
      for (std::size_t i = 0; i < before; ++i) appended_keys_.push_back(SortKey(entries[i]));
      keys_column_ = sort_column_;
    }
    for (std::size_t i = before; i < entries.size(); ++i) {
      appended_keys_.push_back(SortKey(entries[i]));
    }
  }
  const bool ascending = sort_order_ == Qt::AscendingOrder;
  const auto before_in_order = [&](std::size_t a, std::size_t b) {
    if (keyed) return Before(a, appended_keys_[a], b, appended_keys_[b]);
    // As Before orders by the date.
    const std::int64_t first = appended_minutes_[a], second = appended_minutes_[b];
    if (first != second) return ascending ? first < second : first > second;
    return a < b;
  };
  std::vector<std::size_t> added(entries.size() - before);
  for (std::size_t i = 0; i < added.size(); ++i) added[i] = before + i;
  std::sort(added.begin(), added.end(), before_in_order);
  std::vector<std::size_t> order;
  order.reserve(entries.size());
  std::merge(order_.begin(), order_.end(), added.begin(), added.end(), std::back_inserter(order),
             before_in_order);
  order_ = std::move(order);
  let_through_.resize(entries.size(), 0);
  for (auto index = std::lower_bound(shown.begin(), shown.end(), before); index != shown.end();
       ++index) {
    if (*index < let_through_.size()) let_through_[*index] = 1;
  }
  std::vector<std::size_t> new_rows;
  for (const std::size_t index : added) {
    if (let_through_[index]) new_rows.push_back(index);
  }
  if (new_rows.empty()) return;
  // The new rows at the end first, then each where the order wants it.
  const int first = static_cast<int>(shown_.size());
  beginInsertRows(QModelIndex(), first, first + static_cast<int>(new_rows.size()) - 1);
  shown_.insert(shown_.end(), new_rows.begin(), new_rows.end());
  endInsertRows();
  std::vector<std::size_t> rows = InOrder();
  if (rows != shown_) MoveRows(std::move(rows));
}

bool JournalModel::Rebind(JournalEntries entries) {
  if (!entries_ || entries.size() != entries_->size()) return false;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (&entries[i] != &(*entries_)[i]) return false;
  }
  entries_ = entries;
  appended_keys_.clear();
  appended_minutes_.clear();
  keys_column_ = -1;
  return true;
}

void JournalModel::EntriesChanged(const std::vector<std::size_t>& read_again) {
  if (!entries_ || order_.size() != entries_->size()) return;
  std::vector<char> again(order_.size(), 0);
  for (const std::size_t index : read_again) {
    if (index >= order_.size()) return EntriesChanged();
    again[index] = 1;
  }
  std::erase_if(order_, [&](std::size_t index) { return again[index] != 0; });
  // Each where it stands now among the others, in the order a whole sort gives (equal keys by
  // their places in the journal).
  for (const std::size_t index : read_again) {
    if (!again[index]) continue;  // named twice
    again[index] = 0;
    const std::string key = SortKey((*entries_)[index]);
    const auto place = std::partition_point(order_.begin(), order_.end(), [&](std::size_t other) {
      return Before(other, SortKey((*entries_)[other]), index, key);
    });
    order_.insert(place, index);
  }
  entry_changed_ = true;
}

void JournalModel::EntriesChanged(const JournalChanges& changes) {
  if (!entries_ || changes.everything) return EntriesChanged();
  // Only read again: nothing is renumbered.
  if (changes.removed.empty() && changes.added.empty()) return EntriesChanged(changes.read_again);
  const std::size_t now = entries_->size();
  const std::size_t before = now + changes.removed.size() - changes.added.size();
  if (order_.size() != before) return EntriesChanged();
  const std::vector<std::size_t> places = PlacesNow(changes, before);
  // The others keep their order, renumbered; those added and read again are put in below.
  std::vector<std::size_t> again;
  again.reserve(changes.added.size() + changes.read_again.size());
  std::merge(changes.added.begin(), changes.added.end(), changes.read_again.begin(),
             changes.read_again.end(), std::back_inserter(again));
  std::vector<char> moving(now, 0);
  for (const std::size_t index : again) {
    if (index >= now) return EntriesChanged();
    moving[index] = 1;
  }
  std::size_t kept = 0;
  for (const std::size_t index : order_) {
    const std::size_t place = places[index];
    if (place != kGone && !moving[place]) order_[kept++] = place;
  }
  order_.resize(kept);
  // The rows shown name the entries by their places now (none for those removed) until the next
  // Show moves them.
  for (std::size_t& index : shown_) index = index < before ? places[index] : kGone;
  let_through_.clear();
  for (const std::size_t index : again) {
    const std::string key = SortKey((*entries_)[index]);
    const auto place = std::partition_point(order_.begin(), order_.end(), [&](std::size_t other) {
      return Before(other, SortKey((*entries_)[other]), index, key);
    });
    order_.insert(place, index);
  }
  entry_changed_ = true;
}

const JournalEntry* JournalModel::EntryAt(int row) const {
  if (!entries_ || row < 0 || row >= static_cast<int>(shown_.size())) return nullptr;
  const std::size_t index = shown_[static_cast<std::size_t>(row)];
  return index < entries_->size() ? &(*entries_)[index] : nullptr;
}

int JournalModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int JournalModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QString JournalModel::CellText(const JournalEntry& entry, int column) const {
  switch (column) {
    case kDate:
      // Where the reading's own date cannot be read, the file's time stands in, marked.
      return entry.minute_from_file
                 ? QStringLiteral("(%1)").arg(ToQString(MinuteText(entry.minute)))
                 : ToQString(entry.date_text);
    case kPerson:
      return ToQString(entry.person);
    case kSpread:
      return ToQString(entry.spread);
    case kQuestion: {
      if (!entry.readable) return tr("unreadable: %1").arg(MessageText(entry.problem));
      // The whole question on its one row, its lines apart; the tool tip shows it as typed.
      QStringList lines = ToQString(entry.question).split(QLatin1Char('\n'));
      lines.removeAll(QString());
      return lines.join(QStringLiteral(" / "));
    }
    case kCards:
      return CardsText(entry, {}, tr(" (reversed)"));
    case kFavourite:
      return entry.favourite ? QStringLiteral("\u2605") : QString();
    case kOutcome:
      return OutcomeText(entry.outcome);
    case kTags: {
      QStringList tags;
      for (const std::string& tag : entry.tags.get()) tags << ToQString(tag);
      return tags.join(QStringLiteral(", "));
    }
    case kNotes:
      return entry.notes > 0 ? QString::number(entry.notes) : QString();
    case kPhotos:
      return entry.photos > 0 ? QString::number(entry.photos) : QString();
    case kFile:
      // A sync tool kept another version beside the file: the row says so until it is resolved.
      return entry.conflict_copies.empty() ? ToQString(entry.file)
                                           : tr("Conflict: %1").arg(ToQString(entry.file));
    default:
      return QString();
  }
}

QString JournalModel::AccessibleText(const JournalEntry& entry, int column) const {
  switch (column) {
    case kFavourite:
      return entry.favourite ? tr("Favourite") : QString();
    case kNotes:
      return entry.notes > 0 ? tr("Notes: %1").arg(entry.notes) : QString();
    case kPhotos:
      return entry.photos > 0 ? tr("Photos: %1").arg(entry.photos) : QString();
    default:
      return CellText(entry, column);
  }
}

std::string JournalModel::AddedKey(const JournalEntry& entry) const {
  // The counts high byte first, so that the bytes' order is the counts' order.
  const auto count = [](int value) {
    const auto bits = static_cast<std::uint32_t>(std::max(value, 0));
    return std::string{static_cast<char>(bits >> 24), static_cast<char>((bits >> 16) & 0xFF),
                       static_cast<char>((bits >> 8) & 0xFF), static_cast<char>(bits & 0xFF)};
  };
  switch (sort_column_) {
    case kFavourite:
      return std::string(1, entry.favourite ? '\1' : '\0');
    case kOutcome:
      return std::string(1, static_cast<char>(entry.outcome));
    case kTags:
      return CaseFoldedKey(CellText(entry, kTags));
    case kNotes:
      return count(entry.notes);
    case kPhotos:
      return count(entry.photos);
    default:
      return {};
  }
}

QString JournalModel::CardsText(const JournalEntry& entry, const std::vector<QString>& titles,
                                const QString& reversed) const {
  // `titles`: the card titles made into texts already (a sort makes them once), or none.
  QString text;
  for (const FallenCard& card : entry.cards) {
    if (&card != &entry.cards.front()) text += QStringLiteral(", ");
    const auto at = static_cast<std::size_t>(card.card);
    if (at < titles.size()) {
      text += titles[at];
    } else {
      text += at < titles_.size() ? ToQString(titles_[at]) : QString::number(card.card);
    }
    if (card.orientation == "reversed") text += reversed;
  }
  return text;
}

QVariant JournalModel::data(const QModelIndex& index, int role) const {
  const JournalEntry* entry = EntryAt(index.row());
  if (!entry) return {};
  // A reading in conflict is marked in the first column too: the file's column may be out of
  // sight or hidden.
  if (!entry->conflict_copies.empty() && (index.column() == kFile || index.column() == kDate)) {
    if (role == Qt::DecorationRole) {
      return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    }
    if (role == Qt::ToolTipRole) {
      QStringList copies;
      for (const std::string& copy : entry->conflict_copies) copies << ToQString(copy);
      return tr("Conflict: a sync tool kept other versions of this reading beside it:\n%1")
          .arg(copies.join(QLatin1Char('\n')));
    }
  }
  if (role == Qt::ToolTipRole && index.column() == kQuestion && entry->readable) {
    return ToQString(entry->question);
  }
  if (!entry->conflict_copies.empty() && index.column() == kDate &&
      role == Qt::AccessibleTextRole) {
    return tr("%1, Conflict").arg(CellText(*entry, kDate));
  }
  if (role == Qt::AccessibleTextRole || role == Qt::ToolTipRole) {
    return AccessibleText(*entry, index.column());
  }
  if (role == Qt::DisplayRole) return CellText(*entry, index.column());
  if (role == Qt::TextAlignmentRole &&
      (index.column() == kFavourite || index.column() == kNotes || index.column() == kPhotos)) {
    return QVariant::fromValue(Qt::AlignCenter);
  }
  return {};
}

QVariant JournalModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount) return {};
  static const char* const kHeadings[] = {
      QT_TR_NOOP("Date"),  QT_TR_NOOP("Person"),    QT_TR_NOOP("Spread"),  QT_TR_NOOP("Question"),
      QT_TR_NOOP("Cards"), QT_TR_NOOP("Favourite"), QT_TR_NOOP("Outcome"), QT_TR_NOOP("Tags"),
      QT_TR_NOOP("Notes"), QT_TR_NOOP("Photos"),    QT_TR_NOOP("File")};
  static_assert(std::size(kHeadings) == kColumnCount);
  // The favourites' column is headed by its star; its name is told to a screen reader and in the
  // tool tip.
  if (role == Qt::DisplayRole) {
    return section == kFavourite ? QStringLiteral("\u2605") : tr(kHeadings[section]);
  }
  if (role == Qt::ToolTipRole || role == Qt::AccessibleTextRole) return tr(kHeadings[section]);
  return {};
}

void JournalModel::sort(int column, Qt::SortOrder order) {
  beginResetModel();
  sort_column_ = column;
  sort_order_ = order;
  SortEntries();
  shown_ = InOrder();
  endResetModel();
}

std::string JournalModel::SortKey(const JournalEntry& entry) const {
  if (sort_column_ == kDate) return {};
  if (IsAddedColumn(sort_column_)) return AddedKey(entry);
  return CaseFoldedKey(sort_column_ == kCards ? CardsText(entry, {}, tr(" (reversed)"))
                                              : CellText(entry, sort_column_));
}

bool JournalModel::Before(std::size_t a, const std::string& key_a, std::size_t b,
                          const std::string& key_b) const {
  // As the stable sort of SortEntries orders them: by the column's key either way, equal keys in
  // the journal's order.
  const auto& entries = *entries_;
  if (sort_column_ == kDate) {
    const std::int64_t first = entries[a].minute, second = entries[b].minute;
    if (first != second) return sort_order_ == Qt::AscendingOrder ? first < second : first > second;
  } else if (key_a != key_b) {
    return sort_order_ == Qt::AscendingOrder ? key_a < key_b : key_a > key_b;
  }
  return a < b;
}

namespace {

// The folded key of a plain ASCII text, made straight from its bytes: the same as CaseFoldedKey
// of the text. Its lines, where `lines` says so, as the Question column shows them: the empty ones
// left out, the others joined by " / ". False for a text that is not plain ASCII.
bool AsciiFoldedKey(std::string_view text, std::string& key, bool lines = false) {
  key.clear();
  key.reserve(text.size() * 2);
  bool line_begins = true;
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
    if (c == '\n') {
      if (!lines) return false;
      line_begins = true;
      continue;
    }
    if (line_begins && !key.empty()) {
      for (const char joint : {' ', '/', ' '}) key.append({'\0', joint});
    }
    line_begins = false;
    key.push_back('\0');
    key.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c);
  }
  return true;
}

}  // namespace

void JournalModel::SortEntries() {
  order_.clear();
  if (!entries_) return;
  const auto& entries = *entries_;
  // Each cell's text made once and folded once: compared byte by byte, the folded keys come in
  // the order of QString::compare without regard to case.
  ByteKeySort keys;
  std::string key;
  if (sort_column_ == kDate) {
    for (const JournalEntry& entry : entries) {
      // Whichever pattern; the sign bit flipped and high byte first, so that the bytes' order is
      // the minutes' order.
      const auto minute = static_cast<std::uint64_t>(entry.minute) ^ (std::uint64_t{1} << 63);
      for (int shift = 56; shift >= 0; shift -= 8) {
        keys.Buffer().push_back(static_cast<char>((minute >> shift) & 0xFF));
      }
      keys.EndKey();
    }
  } else if (sort_column_ == kPerson || sort_column_ == kSpread) {
    // Many readings share a person or a spread, held once for all of them: each folded once.
    std::unordered_map<const char*, std::pair<std::size_t, std::size_t>> folded;
    for (const JournalEntry& entry : entries) {
      const SharedText& text = sort_column_ == kPerson ? entry.person : entry.spread;
      auto [place, added] = folded.try_emplace(text.data());
      if (added) {
        if (!AsciiFoldedKey(text.str(), key)) key = CaseFoldedKey(ToQString(text.str()));
        place->second = {keys.Buffer().size(), key.size()};
        keys.AddKey(key);
      } else {
        keys.AddKeyAt(place->second.first, place->second.second);
      }
    }
  } else if (sort_column_ == kCards) {
    // A card's folded title made once: a key is the keys of its cards' texts one after another.
    std::vector<std::string> titles;
    titles.reserve(titles_.size());
    for (const std::string& title : titles_) titles.push_back(CaseFoldedKey(ToQString(title)));
    const std::string comma = CaseFoldedKey(QStringLiteral(", "));
    const std::string reversed = CaseFoldedKey(tr(" (reversed)"));
    for (const JournalEntry& entry : entries) {
      std::string& buffer = keys.Buffer();
      for (const FallenCard& card : entry.cards) {
        if (&card != &entry.cards.front()) buffer += comma;
        const auto at = static_cast<std::size_t>(card.card);
        buffer += at < titles.size() ? titles[at] : CaseFoldedKey(QString::number(card.card));
        if (card.orientation == "reversed") buffer += reversed;
      }
      keys.EndKey();
    }
  } else if (IsAddedColumn(sort_column_)) {
    for (const JournalEntry& entry : entries) keys.AddKey(AddedKey(entry));
  } else {
    for (const JournalEntry& entry : entries) {
      const bool plain = sort_column_ == kQuestion ? entry.readable
                         : sort_column_ == kFile   ? entry.conflict_copies.empty()
                                                   : false;
      const std::string& text = sort_column_ == kQuestion ? entry.question : entry.file;
      if (!plain || !AsciiFoldedKey(text, key, sort_column_ == kQuestion)) {
        key = CaseFoldedKey(CellText(entry, sort_column_));
      }
      keys.AddKey(key);
    }
  }
  // Equal keys stay in the journal's order either way.
  order_ = keys.Order(sort_order_ == Qt::DescendingOrder, std::less<std::size_t>());
}

std::vector<std::size_t> JournalModel::InOrder() const {
  std::vector<std::size_t> rows;
  if (let_through_.size() != order_.size()) return rows;
  for (const std::size_t index : order_) {
    if (let_through_[index]) rows.push_back(index);
  }
  return rows;
}

}  // namespace sibylon
