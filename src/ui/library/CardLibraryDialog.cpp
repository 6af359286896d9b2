/*
 * A dialog that browses the cards. On the left is a search list of cards grouped with thumbnails.
 * On the right are four tabs: the card's pictures, lore and stored texts; the user's notes on the
 * card; the card's history in the journal; and a calendar of reading days. Refresh runs each time
 * the program shows the dialog. It reads titles, lore, texts and the journal again, then redraws.
 * JournalChanged redraws only what the journal feeds, and CountJournal updates the counts from the
 * journal's version, so the history list and calendar are patched where possible instead of
 * rebuilt. A note is saved after a pause in typing, when the card changes and when the dialog
 * hides.
 */
#include "ui/library/CardLibraryDialog.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QShowEvent>
#include <QStringList>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextCharFormat>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <ctime>
#include <iterator>
#include <string_view>
#include <utility>

#include "base/AppError.h"
#include "base/FoldText.h"
#include "deck/CardCatalogue.h"
#include "deckimport/DeckNames.h"
#include "library/CardNotes.h"
#include "library/EsotericaMeanings.h"
#include "srml/CardDescriptionSet.h"
#include "srml/DateTimeFormat.h"
#include "srml/SectionReader.h"
#include "ui/widgets/CardGroupName.h"
#include "ui/widgets/ChanceText.h"
#include "ui/widgets/DeckPictures.h"
#include "ui/widgets/Guard.h"
#include "ui/widgets/LanguageInUse.h"
#include "ui/widgets/MessageText.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {
namespace {

// Height in pixels of each thumbnail in the list. The list's icon size is set to 20 wide by this
// height.
constexpr int kThumbHeight = 30;
// Holds the reading's minute as a number, so FollowHistoryRows can binary-search the rows by time
// without parsing the date text shown in the row.
constexpr int kMinuteRole = Qt::UserRole + 1;  // a history row's minute stamp
constexpr int kPictureHeight = 150;
// Day numbers count from this date: day 0 is 1 January 1970 and day -1 is 31 December 1969.
// DateOfDay and ShowDay convert between the two in opposite directions.
const QDate kDayZero(1970, 1, 1);

QDate DateOfDay(std::int64_t day) { return kDayZero.addDays(day); }

QString Html(const std::string& bytes) { return ToQString(bytes).toHtmlEscaped(); }

// A picture of a deck scaled down while it is decoded, so the list's 78 are quick.
QPixmap Thumbnail(const QString& path) {
  // The reader decodes the picture directly at the smaller size. For example, a 400×700 picture
  // gives width 400*30/700 = 17 and height 30. std::max keeps a very narrow picture from getting
  // width 0. When the size cannot be read, the picture is decoded at full size.
  QImageReader reader(path);
  const QSize size = reader.size();
  if (size.isValid() && size.height() > 0) {
    reader.setScaledSize(
        QSize(std::max(1, size.width() * kThumbHeight / size.height()), kThumbHeight));
  }
  const QImage image = reader.read();
  // A picture that fails to decode gives a null pixmap, so the item gets an empty icon.
  return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

// Any word other than "reversed" or "blank", including an empty one, is shown as upright.
QString OrientationText(const std::string& word) {
  if (word == "reversed") return CardLibraryDialog::tr("reversed");
  if (word == "blank") return CardLibraryDialog::tr("blank");
  return CardLibraryDialog::tr("upright");
}

// Dates and figures as the interface language writes them.
QLocale InterfaceLocale() { return QLocale(InterfaceLanguage()); }

// A reading's time (minutes in the calendar) in the date pattern the readings are written with.
QString DayText(std::int64_t minute, const std::string& pattern) {
  // Division that rounds toward minus infinity, so times before day zero land on the right day.
  // For minute -1: day = -((1+1439)/1440) = -1 and in_day = -1+1440 = 1439, which is 23:59 on 31
  // December 1969. Plain division would give day 0 and a negative in_day.
  const std::int64_t day = minute >= 0 ? minute / 1440 : -((-minute + 1439) / 1440);
  const std::int64_t in_day = minute - day * 1440;
  const QDate date = DateOfDay(day);
  // Only the date and time fields are filled; every other field of the tm stays zero.
  std::tm local{};
  local.tm_year = date.year() - 1900;
  local.tm_mon = date.month() - 1;
  local.tm_mday = date.day();
  local.tm_hour = static_cast<int>(in_day / 60);
  local.tm_min = static_cast<int>(in_day % 60);
  return ToQString(FormatDateTime(pattern, local));
}

}  // namespace

// Today's local date as a day number, counted the same way as the days in the counts. The
// calendar's streaks and the practice due count use it. localtime_r is the POSIX re-entrant form.
std::int64_t Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return DayNumber(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

CardLibraryDialog::CardLibraryDialog(LibrarySources sources, QWidget* parent)
    : QDialog(parent), sources_(std::move(sources)) {
  // Without a shared journal, the dialog reads its own journal from the database folder. With a
  // shared one, journal_ stays null until the first refresh points it somewhere; ShowDay checks
  // for that.
  if (!sources_.journal) {
    own_journal_ = std::make_unique<Journal>(sources_.app_root + "database/");
    journal_ = own_journal_.get();
  }
  setObjectName(QStringLiteral("CardLibrary"));
  setWindowTitle(tr("Card Library"));
  setAccessibleName(tr("Card Library"));
  resize(789, 558);
  auto* layout = new QHBoxLayout(this);
  auto* left = new QWidget(this);
  left->setFixedWidth(250);
  BuildList(left);
  layout->addWidget(left);

  // The tab order is Card, Notes, History, Calendar.
  pages_ = new QTabWidget(this);
  pages_->setObjectName(QStringLiteral("LibraryPages"));
  pages_->addTab(BuildCardPage(), tr("Card"));
  auto* notes_page = new QWidget;
  auto* notes_layout = new QVBoxLayout(notes_page);
  auto* notes_label = new QLabel(tr("Your own notes on this card, kept as you type:"), notes_page);
  notes_label->setWordWrap(true);
  notes_ = new QPlainTextEdit(notes_page);
  notes_->setObjectName(QStringLiteral("LibraryCardNotes"));
  notes_->setAccessibleName(tr("Card notes"));
  notes_->setTabChangesFocus(true);
  notes_label->setBuddy(notes_);
  notes_layout->addWidget(notes_label);
  notes_layout->addWidget(notes_);
  pages_->addTab(notes_page, tr("Notes"));
  pages_->addTab(BuildHistoryPage(), tr("History"));
  pages_->addTab(BuildCalendarPage(), tr("Calendar"));
  layout->addWidget(pages_, 1);

  // Each key restarts this 700 ms single-shot timer, so a note is written only after 700 ms
  // without typing. SaveNote stops it when it saves for another reason.
  note_timer_ = new QTimer(this);
  note_timer_->setSingleShot(true);
  note_timer_->setInterval(700);
  connect(notes_, &QPlainTextEdit::textChanged, this, &CardLibraryDialog::NoteEdited);
  connect(note_timer_, &QTimer::timeout, this, [this] { Guarded(this, [this] { SaveNote(); }); });
  // Enter belongs to the lists (it opens a reading) and the fields: no button of the library
  // takes it as the dialog's default.
  for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
}

// Builds the left column: the search field, the card tree, the practice progress, the journal busy
// bar, the status line and the buttons.
void CardLibraryDialog::BuildList(QWidget* parent) {
  auto* layout = new QVBoxLayout(parent);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* filter_label = new QLabel(tr("&Find a card:"), parent);
  filter_ = new QLineEdit(parent);
  filter_->setObjectName(QStringLiteral("LibraryFilter"));
  filter_->setAccessibleName(tr("Find a card"));
  filter_->setClearButtonEnabled(true);
  filter_label->setBuddy(filter_);
  // Top-level items are group headers. Their children are cards, with the card number in
  // Qt::UserRole. Headers carry no number, so reading it gives 0.
  cards_ = new QTreeWidget(parent);
  cards_->setObjectName(QStringLiteral("LibraryCards"));
  cards_->setAccessibleName(tr("Cards"));
  cards_->setHeaderHidden(true);
  // Hidden, but what a screen reader says for the column.
  cards_->setHeaderLabels({tr("Card")});
  cards_->setIconSize(QSize(20, kThumbHeight));
  progress_ = new QLabel(parent);
  progress_->setObjectName(QStringLiteral("LibraryProgress"));
  progress_->setWordWrap(true);
  status_ = new QLabel(parent);
  status_->setObjectName(QStringLiteral("LibraryStatus"));
  status_->setWordWrap(true);
  auto* buttons = new QHBoxLayout;
  auto* daily = new QPushButton(tr("Daily Card"), parent);
  daily->setObjectName(QStringLiteral("ButtonDailyCard"));
  daily->setAccessibleName(tr("Daily Card"));
  auto* practice = new QPushButton(tr("Practice"), parent);
  practice->setObjectName(QStringLiteral("ButtonPractice"));
  practice->setAccessibleName(tr("Practice"));
  buttons->addWidget(daily);
  buttons->addWidget(practice);
  auto* meanings = new QVBoxLayout;  // one a row: their captions are long in some languages
  auto* import_meanings = new QPushButton(tr("Import Meanings…"), parent);
  import_meanings->setObjectName(QStringLiteral("ButtonImportMeanings"));
  import_meanings->setAccessibleName(tr("Import Meanings"));
  auto* export_meanings = new QPushButton(tr("Export Meanings…"), parent);
  export_meanings->setObjectName(QStringLiteral("ButtonExportMeanings"));
  export_meanings->setAccessibleName(tr("Export Meanings"));
  meanings->addWidget(import_meanings);
  meanings->addWidget(export_meanings);
  layout->addWidget(filter_label);
  layout->addWidget(filter_);
  layout->addWidget(cards_, 1);
  layout->addWidget(progress_);
  journal_progress_ = new QProgressBar(parent);
  journal_progress_->setObjectName(QStringLiteral("LibraryJournalProgress"));
  journal_progress_->setAccessibleName(tr("Reading the journal..."));
  journal_progress_->setToolTip(tr("Reading the journal..."));
  // A range of 0 to 0 makes the bar a busy indicator with no percentage. RefreshJournalQuietly
  // shows it while the shared journal is still being read, and RefreshedJournal hides it.
  journal_progress_->setRange(0, 0);
  journal_progress_->hide();
  layout->addWidget(journal_progress_);
  layout->addWidget(status_);
  layout->addLayout(buttons);
  layout->addLayout(meanings);

  // Every keystroke filters again over the precomputed haystacks; no file is read.
  connect(filter_, &QLineEdit::textChanged, this, &CardLibraryDialog::Filter);
  // The signal also fires for group headers and for a cleared list. Those give no item or card 0,
  // and nothing is shown for them.
  connect(cards_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (!item) return;
    const int card = item->data(0, Qt::UserRole).toInt();
    if (card > 0) Guarded(this, [&] { ShowCard(card); });
  });
  connect(daily, &QPushButton::clicked, this, &CardLibraryDialog::DailyCardClicked);
  connect(practice, &QPushButton::clicked, this, &CardLibraryDialog::PracticeClicked);
  connect(import_meanings, &QPushButton::clicked, this, &CardLibraryDialog::ImportMeaningsClicked);
  connect(export_meanings, &QPushButton::clicked, this, &CardLibraryDialog::ExportMeaningsClicked);
}

// Builds the Card tab: the upright and reversed pictures over a deck choice, then the title, the
// texts and the Edit button.
QWidget* CardLibraryDialog::BuildCardPage() {
  auto* page = new QWidget;
  auto* layout = new QHBoxLayout(page);
  auto* pictures = new QVBoxLayout;
  upright_picture_ = new QLabel(page);
  upright_picture_->setObjectName(QStringLiteral("LibraryUprightPicture"));
  upright_picture_->setAccessibleName(tr("Upright"));
  reversed_picture_ = new QLabel(page);
  reversed_picture_->setObjectName(QStringLiteral("LibraryReversedPicture"));
  reversed_picture_->setAccessibleName(tr("Reversed"));
  // Both labels have a fixed size of 100×150; ShowPictures scales each pixmap to fit it, keeping
  // the aspect ratio.
  for (QLabel* picture : {upright_picture_, reversed_picture_}) {
    picture->setFixedSize(100, kPictureHeight);
    picture->setAlignment(Qt::AlignCenter);
  }
  auto* deck_label = new QLabel(tr("&Deck:"), page);
  deck_choice_ = new QComboBox(page);
  deck_choice_->setObjectName(QStringLiteral("LibraryDeck"));
  deck_choice_->setAccessibleName(tr("Deck"));
  deck_choice_->setFixedWidth(100);
  deck_label->setBuddy(deck_choice_);
  pictures->addWidget(upright_picture_);
  pictures->addWidget(reversed_picture_);
  pictures->addWidget(deck_label);
  pictures->addWidget(deck_choice_);
  pictures->addStretch(1);
  auto* text_side = new QVBoxLayout;
  title_ = new QLabel(page);
  title_->setObjectName(QStringLiteral("LibraryCardTitle"));
  QFont big = title_->font();
  big.setPointSize(big.pointSize() + 4);
  big.setBold(true);
  title_->setFont(big);
  title_->setWordWrap(true);
  texts_ = new QTextBrowser(page);
  texts_->setObjectName(QStringLiteral("LibraryCardTexts"));
  texts_->setAccessibleName(tr("Card texts"));
  // Clicking a link inside the card texts does not navigate the browser away from them.
  texts_->setOpenLinks(false);
  texts_->setTabChangesFocus(true);
  auto* edit = new QPushButton(tr("Edit…"), page);
  edit->setObjectName(QStringLiteral("ButtonEditDescription"));
  edit->setAccessibleName(tr("Edit the card's texts"));
  text_side->addWidget(title_);
  text_side->addWidget(texts_, 1);
  text_side->addWidget(edit, 0, Qt::AlignLeft);
  layout->addLayout(pictures);
  layout->addLayout(text_side, 1);
  // Choosing another deck only redraws the pictures; the deck's own card names in the texts follow
  // on the next ShowTexts.
  connect(deck_choice_, &QComboBox::activated, this,
          [this] { Guarded(this, [this] { ShowPictures(); }); });
  // The card is read when the button is clicked, so it is always the card shown at that moment.
  connect(edit, &QPushButton::clicked, this, [this] { emit EditDescription(card_); });
  return page;
}

// Builds the History tab: a summary browser above the list of the card's readings. Activating a
// row asks the program to open that reading's file.
QWidget* CardLibraryDialog::BuildHistoryPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("LibraryCardHistory"));
  page->setAccessibleName(tr("Card history"));
  auto* layout = new QVBoxLayout(page);
  history_ = new QTextBrowser(page);
  history_->setObjectName(QStringLiteral("LibraryHistorySummary"));
  history_->setAccessibleName(tr("Card history"));
  history_->setTabChangesFocus(true);
  history_readings_ = new QTreeWidget(page);
  history_readings_->setObjectName(QStringLiteral("LibraryHistoryReadings"));
  history_readings_->setAccessibleName(tr("Readings with this card"));
  history_readings_->setRootIsDecorated(false);
  // These four columns match, in order, the four texts that HistoryRow makes.
  history_readings_->setHeaderLabels({tr("Date"), tr("Spread"), tr("Person"), tr("As it fell")});
  history_readings_->header()->setStretchLastSection(true);
  layout->addWidget(history_, 1);
  layout->addWidget(history_readings_, 1);
  connect(history_readings_, &QTreeWidget::itemActivated, this,
          [this] { Guarded(this, [this] { OpenHistoryReading(); }); });
  return page;
}

// Builds the Calendar tab: the calendar, the streaks line and the readings of the selected day.
QWidget* CardLibraryDialog::BuildCalendarPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  calendar_ = new QCalendarWidget(page);
  calendar_->setObjectName(QStringLiteral("LibraryCalendar"));
  calendar_->setAccessibleName(tr("Calendar of readings"));
  calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  // Month and day names follow the interface language, like the other dates and figures here.
  calendar_->setLocale(InterfaceLocale());
  // The days are a table inside the calendar that takes the focus: a screen reader reads its name.
  for (auto* days : calendar_->findChildren<QAbstractItemView*>()) {
    days->setAccessibleName(tr("Calendar of readings"));
  }
  streaks_ = new QLabel(page);
  streaks_->setObjectName(QStringLiteral("LibraryStreaks"));
  streaks_->setWordWrap(true);
  day_readings_ = new QListWidget(page);
  day_readings_->setObjectName(QStringLiteral("LibraryDayReadings"));
  day_readings_->setAccessibleName(tr("Readings of the day"));
  layout->addWidget(calendar_);
  layout->addWidget(streaks_);
  layout->addWidget(day_readings_, 1);
  connect(calendar_, &QCalendarWidget::selectionChanged, this,
          [this] { Guarded(this, [this] { ShowDay(); }); });
  // Activating a date opens the first reading listed for that day, if the day has any.
  connect(calendar_, &QCalendarWidget::activated, this, [this] {
    if (day_readings_->count() > 0) {
      day_readings_->setCurrentRow(0);
      Guarded(this, [this] { OpenDayReading(); });
    }
  });
  connect(day_readings_, &QListWidget::itemActivated, this,
          [this] { Guarded(this, [this] { OpenDayReading(); }); });
  return page;
}

// The notes and the practice progress both live in the notes folder under the program's root.
std::string CardLibraryDialog::NotesPath() const {
  return sources_.app_root + std::string(kNotesFolder) + kCardNotesFile;
}

std::string CardLibraryDialog::PracticePath() const {
  return sources_.app_root + std::string(kNotesFolder) + kPracticeFile;
}

// Without a pattern provider, the first of the known date-time patterns is used.
std::string CardLibraryDialog::DatePattern() const {
  return sources_.date_pattern ? sources_.date_pattern() : std::string(kDateTimePatterns[0]);
}

std::string CardLibraryDialog::DeckFolder(const std::string& deck) const {
  return sources_.app_root + "cards/" + deck + "/";
}

// Only a show the program asks for refreshes; a spontaneous show from the window system does not,
// for example when a minimised window is restored. Refresh reads files.
void CardLibraryDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) Guarded(this, [this] { Refresh(); });
}

// The note is saved before the base class handles the hide, so pending typing is written even when
// the dialog closes before the timer fires.
void CardLibraryDialog::hideEvent(QHideEvent* event) {
  Guarded(this, [this] { SaveNote(); });
  QDialog::hideEvent(event);
}

// With a shared journal, asks the provider for it and repoints journal_, since the provider hands
// back a reference each time. With its own journal, reads it again in place; journal_ already
// points at it.
const Journal& CardLibraryDialog::RefreshedJournal() {
  if (sources_.journal) {
    journal_ = &sources_.journal();
    journal_progress_->hide();
  } else {
    own_journal_->Refresh();
  }
  return *journal_;
}

void CardLibraryDialog::RefreshJournalQuietly() {
  // What the library shows: a journal being read is not waited for (the daily card, which must
  // know today's readings, waits for it through RefreshedJournal).
  if (sources_.journal && sources_.journal_ready && !sources_.journal_ready()) {
    // No reading shown until JournalChanged tells it is read.
    if (!waiting_journal_) waiting_journal_ = std::make_unique<Journal>(std::string());
    journal_ = waiting_journal_.get();
    journal_progress_->show();
    return;
  }
  // The flag is raised while the journal refreshes, so a JournalChanged raised from inside that
  // refresh returns at once instead of re-entering. It is lowered on an exception too, before the
  // exception goes on.
  refreshing_ = true;
  try {
    RefreshedJournal();
  } catch (...) {
    refreshing_ = false;
    throw;
  }
  refreshing_ = false;
}

// Does nothing while hidden, because the next show refreshes everything. Otherwise it redraws only
// what depends on the journal: counts, calendar, progress and history. The list and the card texts
// stay as they are.
void CardLibraryDialog::JournalChanged() {
  if (refreshing_ || !isVisible()) return;
  RefreshJournalQuietly();
  CountJournal();
  ShowCalendar();
  ShowProgress();
  ShowHistory();
}

// Three cases. If this is the same journal at the same version, nothing happens. If it is the same
// journal at a newer version, the counter follows only the changes since the counted version. If
// it is another journal, or counted_ was cleared, the counter counts everything again with the
// current daily spreads.
void CardLibraryDialog::CountJournal() {
  if (counted_ && journal_ == counted_journal_ && journal_->Version() == counted_version_) return;
  JournalChanges changes;
  if (counted_ && journal_ == counted_journal_) {
    changes = journal_->ChangesSince(counted_version_);
    counter_.Follow(journal_->Entries(), changes);
  } else {
    counter_.Count(journal_->Entries(), daily_spreads_);
  }
  counted_ = true;
  counted_journal_ = journal_;
  counted_version_ = journal_->Version();
  // Setting history_listed_ to 0 makes ShowHistory rebuild the list of readings. That happens
  // after a full count, or when the listed card was touched and FollowHistoryRows could not patch
  // its rows. Because of the short-circuit, FollowHistoryRows runs only in that second case.
  if (counter_.CountedAnew() || (history_listed_ > 0 && counter_.CardTouched(history_listed_) &&
                                 !FollowHistoryRows(changes))) {
    history_listed_ = 0;
  }
  // After a full count the whole calendar is redrawn. Otherwise the touched days accumulate here
  // until ShowCalendar redraws just them and clears the set.
  if (counter_.CountedAnew()) {
    calendar_whole_ = true;
    days_to_mark_.clear();
  } else if (!calendar_whole_) {
    days_to_mark_.insert(counter_.DaysTouched().begin(), counter_.DaysTouched().end());
  }
}

// The order matters. Titles and lore come before FillList, whose haystacks use them; texts come
// before ShowCard; the journal comes before CountJournal. A change in the set of daily spreads
// forces a full count, because Count takes them as input.
void CardLibraryDialog::Refresh() {
  titles_ = sources_.titles();
  // The titles are padded or cut to kCardCount, so any card from 1 to kCardCount-1 can be indexed
  // whatever the provider returned. Missing titles are empty.
  titles_.resize(kCardCount);
  const std::string lore_path =
      sources_.language == "en"
          ? sources_.app_root + "descriptions/" + kCardLoreFile
          : sources_.app_root + "languages/" + sources_.language + "/" + kCardLoreFile;
  // Lore is looked for in the interface language first, then in the English descriptions, and
  // finally left empty for every card.
  try {
    lore_ = ReadCardLore(lore_path);
  } catch (const AppError&) {
    try {
      lore_ = ReadCardLore(sources_.app_root + "descriptions/" + kCardLoreFile);
    } catch (const AppError&) {
      lore_.assign(kCardCount, CardLore{});  // the cards without lore, the rest as it is
    }
  }
  descriptions_.clear();
  // With no description set chosen, descriptions_ stays empty and the texts show only their
  // headings.
  if (const auto set = sources_.description_set()) {
    try {
      descriptions_ = ReadLinesFile(sources_.app_root + "descriptions/" + *set + ".srml");
    } catch (const AppError&) {
      // a set that cannot be read shows no texts, as a reading would
    }
  }
  // The journal shared with the Journal page follows the folder there too: what this asks of it
  // may come back here as JournalChanged, which waits for this.
  RefreshJournalQuietly();
  std::set<std::string> daily_spreads = DailySpreadNames(sources_.app_root);
  if (daily_spreads != daily_spreads_) {
    daily_spreads_ = std::move(daily_spreads);
    counted_ = false;
  }
  CountJournal();
  // Refresh always redraws the whole calendar and rebuilds the history list, whatever CountJournal
  // kept, since ShowCalendar and ShowCard follow.
  calendar_whole_ = true;
  history_listed_ = 0;

  deck_choice_->clear();
  for (const std::string& deck : sources_.decks()) deck_choice_->addItem(ToQString(deck));
  if (const auto deck = sources_.deck()) deck_choice_->setCurrentText(ToQString(*deck));
  FillList();
  ShowCalendar();
  ShowProgress();
  ShowCard(card_);
}

void CardLibraryDialog::FillList() {
  // Signals are blocked so that clearing and refilling the tree does not call ShowCard for each
  // item that becomes current.
  const QSignalBlocker block(cards_);
  cards_->clear();
  std::map<std::string, CardNames> deck_names;
  const auto deck = sources_.deck();
  if (deck) deck_names = ReadDeckCardNames(DeckFolder(*deck));
  const CardNames own = CardNamesFor(deck_names, {sources_.language});
  haystacks_.assign(kCardCount, std::string());
  QTreeWidgetItem* group_item = nullptr;
  CardGroup group = CardGroup::kBlank;
  // Card 0 is never listed. A header starts wherever the group changes from one card number to the
  // next, so a group split by another would get two headers.
  for (int card = 1; card < kCardCount; ++card) {
    const auto at = static_cast<std::size_t>(card);
    if (GroupOf(card) != group) {
      group = GroupOf(card);
      group_item = new QTreeWidgetItem(cards_, {GroupName(group)});
      group_item->setFlags(Qt::ItemIsEnabled);
      group_item->setExpanded(true);
    }
    auto* item = new QTreeWidgetItem(group_item, {ToQString(titles_[at])});
    item->setData(0, Qt::UserRole, card);
    // Thumbnails are cached by path and checked against the file's modification time. A picture
    // replaced on disk is decoded again; unchanged ones are reused from one refresh to the next.
    if (deck) {
      const QString path =
          ToQString(CardPicturePath(DeckFolder(*deck), "normal", CardNumberText(card)));
      const QDateTime changed = QFileInfo(path).lastModified();
      auto known = thumbnails_.find(path);
      if (known == thumbnails_.end() || known->first != changed) {
        known = thumbnails_.insert(path, {changed, QIcon(Thumbnail(path))});
      }
      item->setIcon(0, known->second);
    }
    // The haystack joins the title, the deck's own name for the card, and both sets of keywords,
    // folded the way the needle is. A needle from the single-line field holds no newline, so a
    // match never spans two fields.
    haystacks_[at] = FoldForSearch(titles_[at] + "\n" + own[at] + "\n" + lore_[at].keywords + "\n" +
                                   lore_[at].reversed_keywords);
  }
  // The current search is applied again to the new items.
  Filter();
}

// An empty needle shows every card. A group header is hidden when none of its cards is shown; for
// example, a search matching only trumps leaves the trump group alone.
void CardLibraryDialog::Filter() {
  const std::string needle = FoldForSearch(ToBytes(filter_->text().trimmed()));
  for (int g = 0; g < cards_->topLevelItemCount(); ++g) {
    QTreeWidgetItem* group = cards_->topLevelItem(g);
    bool any = false;
    for (int i = 0; i < group->childCount(); ++i) {
      QTreeWidgetItem* item = group->child(i);
      const auto card = static_cast<std::size_t>(item->data(0, Qt::UserRole).toInt());
      const bool shown = needle.empty() || haystacks_[card].find(needle) != std::string::npos;
      item->setHidden(!shown);
      any = any || shown;
    }
    group->setHidden(!any);
  }
}

void CardLibraryDialog::ShowCard(int card) {
  // Out-of-range numbers throw; callers run through Guarded.
  if (card < 1 || card >= kCardCount) throw ListIndexOutOfBounds(card);
  // The previous card's pending note is written before note_card_ moves on, so typing is neither
  // lost nor saved to the new card.
  SaveNote();
  // A new card always rebuilds the list of readings.
  if (card != card_) history_listed_ = 0;
  card_ = card;
  // The list follows, without asking to show the card again.
  for (int g = 0; g < cards_->topLevelItemCount(); ++g) {
    QTreeWidgetItem* group = cards_->topLevelItem(g);
    for (int i = 0; i < group->childCount(); ++i) {
      if (group->child(i)->data(0, Qt::UserRole).toInt() == card &&
          cards_->currentItem() != group->child(i)) {
        // Signals are blocked so that moving the list's selection does not call ShowCard again.
        const QSignalBlocker block(cards_);
        cards_->setCurrentItem(group->child(i));
        cards_->scrollToItem(group->child(i));
      }
    }
  }
  if (titles_.size() < kCardCount) return;  // not refreshed yet
  title_->setText(ToQString(titles_[static_cast<std::size_t>(card)]));
  ShowPictures();
  ShowTexts();
  {
    const QSignalBlocker block(notes_);
    // The notes file is read on each card change; it stays the single store of notes. Signals are
    // blocked so that loading the text does not mark it edited or start the save timer.
    notes_->setPlainText(ToQString(ReadCardNotes(NotesPath())[static_cast<std::size_t>(card)]));
    note_card_ = card;
    note_dirty_ = false;
  }
  ShowHistory();
}

// Returns a null pixmap when no deck is chosen or the picture cannot be read; ShowPictures then
// writes "(no picture)".
QPixmap CardLibraryDialog::CardPixmap(int card, bool reversed, int height) const {
  const QString deck = deck_choice_->currentText();
  if (deck.isEmpty()) return {};
  QString error;
  const QImage image = ReadCardPicture(
      ToQString(CardPicturePath(DeckFolder(ToBytes(deck)), reversed ? "reversed" : "normal",
                                CardNumberText(card))),
      height, &error);
  return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

void CardLibraryDialog::ShowPictures() {
  for (const bool reversed : {false, true}) {
    QLabel* label = reversed ? reversed_picture_ : upright_picture_;
    const QPixmap pixmap = CardPixmap(card_, reversed, kPictureHeight);
    if (pixmap.isNull()) {
      label->setText(tr("(no picture)"));
    } else {
      label->setPixmap(pixmap.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
  }
}

// Joins the lines of the section for this card and side, with a newline after each. The markup is
// kept unescaped so the browser renders it.
QString CardLibraryDialog::DescriptionText(int card, bool reversed) const {
  // The stored texts are markup by design, as a reading page shows them.
  std::string text;
  for (const std::string& line : SectionReader(
           descriptions_,
           DescriptionSectionName(CardNumberText(card), reversed ? "reversed" : "normal"))) {
    text += line + "\n";
  }
  return ToQString(text);
}

// Cards outside the lore's range get the text alone. Otherwise the side's keywords, escaped and in
// bold, come before the unescaped text.
QString CardLibraryDialog::PracticeAnswer(int card, bool reversed) const {
  if (card < 1 || card >= static_cast<int>(lore_.size())) return DescriptionText(card, reversed);
  const CardLore& lore = lore_[static_cast<std::size_t>(card)];
  const std::string& keywords = reversed ? lore.reversed_keywords : lore.keywords;
  QString html;
  if (!keywords.empty()) html += QStringLiteral("<p><b>%1</b></p>").arg(Html(keywords));
  return html + DescriptionText(card, reversed);
}

// Builds the Card tab's HTML in this order: the deck's own name when it differs from the title,
// the lore table, the credit for the texts, the upright and reversed texts, and the source
// passages.
void CardLibraryDialog::ShowTexts() {
  const auto at = static_cast<std::size_t>(card_);
  const CardLore& lore = lore_[at];
  QString html;
  std::map<std::string, CardNames> deck_names;
  if (!deck_choice_->currentText().isEmpty()) {
    deck_names = ReadDeckCardNames(DeckFolder(ToBytes(deck_choice_->currentText())));
  }
  // The name the chosen deck gives the card in the interface language. It is shown only when set
  // and different from the title.
  const std::string own = CardNamesFor(deck_names, {sources_.language})[at];
  if (!own.empty() && own != titles_[at]) {
    html +=
        QStringLiteral("<p><i>%1</i> %2</p>").arg(tr("In this deck:").toHtmlEscaped(), Html(own));
  }
  // An empty value gives no row, so a card without astrology has no "Astrology:" line.
  const auto row = [&html](const QString& caption, const std::string& value) {
    if (!value.empty()) {
      html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                  .arg(caption.toHtmlEscaped(), Html(value));
    }
  };
  html += QStringLiteral("<table cellspacing='2'>");
  row(tr("Keywords:"), lore.keywords);
  row(tr("Reversed:"), lore.reversed_keywords);
  row(tr("Element:"), lore.element);
  row(tr("Astrology:"), lore.astrology);
  row(tr("Number:"), lore.number);
  row(tr("Hebrew letter:"), lore.hebrew);
  html += QStringLiteral("</table>");
  const MeaningsSource source = DescriptionSetSource(descriptions_);
  // The credit line appears only when the description set names its source. A missing licence is
  // written as "not stated".
  if (!source.name.empty()) {
    html += QStringLiteral("<p><i>%1</i></p>")
                .arg(tr("Texts from \"%1\", licence: %2.")
                         .arg(ToQString(source.name),
                              source.license.empty() ? tr("not stated") : ToQString(source.license))
                         .toHtmlEscaped());
  }
  html += QStringLiteral("<h4>%1</h4>%2")
              .arg(tr("Upright").toHtmlEscaped(), DescriptionText(card_, false));
  html += QStringLiteral("<h4>%1</h4>%2")
              .arg(tr("Reversed").toHtmlEscaped(), DescriptionText(card_, true));
  html += SourcePassagesHtml();
  texts_->setHtml(html);
}

// What the source of imported meanings says of the card besides its two texts: its story, its
// questions, its advice by area (in the registry's order), as plain text.
QString CardLibraryDialog::SourcePassagesHtml() const {
  // Returns an empty string when there is nothing from the source, so no heading is written.
  const CardPassages passages = DescriptionSetPassages(descriptions_, card_);
  const auto has = [&passages](std::string_view key) {
    return std::any_of(passages.begin(), passages.end(),
                       [key](const CardPassage& passage) { return passage.key == key; });
  };
  // The general text is one of the two texts unless the card has both of its own.
  const bool text_shown =
      (has("light") || has("x_upright")) && (has("shadow") || has("x_reversed"));
  // The captions fix the order of the output, whatever the order of the passages. A key not listed
  // here is never shown.
  const std::pair<std::string_view, QString> captions[] = {
      {"text", tr("Text")},
      {"theme", tr("Theme")},
      {"story", tr("Story")},
      {"personality", tr("Personality")},
      {"approach", tr("Approach")},
      {"affirmation", tr("Affirmation")},
      {"questions", tr("Questions")},
      {"advice.relationships", tr("Relationships")},
      {"advice.work", tr("Work")},
      {"advice.spirituality", tr("Spirituality")},
      {"advice.personal_growth", tr("Personal growth")},
      {"advice.fortune_telling", tr("Fortune telling")},
      {"advice.timing", tr("Timing")},
  };
  // The text is escaped first, then each newline becomes a line break, so markup in the text shows
  // as plain text.
  const auto paragraphs = [](const std::string& text) {
    return Html(text).replace(QLatin1Char('\n'), QStringLiteral("<br />"));
  };
  QString body;
  bool advice_started = false;
  for (const auto& [key, caption] : captions) {
    if (key == "text" && !text_shown) continue;
    QStringList items;
    for (const CardPassage& passage : passages) {
      if (passage.key == key) items << paragraphs(passage.text);
    }
    if (items.isEmpty()) continue;
    // The "Advice" heading is written once, before the first advice area that has any text.
    if (key.substr(0, 7) == "advice." && !advice_started) {
      advice_started = true;
      body += QStringLiteral("<p><b>%1</b></p>").arg(tr("Advice").toHtmlEscaped());
    }
    // One passage goes inline after its caption; several with the same key become a bulleted list.
    if (items.size() == 1) {
      body += QStringLiteral("<p><i>%1</i> %2</p>").arg(caption.toHtmlEscaped(), items.first());
    } else {
      body += QStringLiteral("<p><i>%1</i></p><ul><li>%2</li></ul>")
                  .arg(caption.toHtmlEscaped(), items.join(QStringLiteral("</li><li>")));
    }
  }
  if (body.isEmpty()) return body;
  return QStringLiteral("<h4><a name='source'></a>%1</h4>")
             .arg(tr("From the source").toHtmlEscaped()) +
         body;
}

// The summary is redrawn on every call. The list of readings is rebuilt only when the card or the
// date pattern changed, or when something reset history_listed_. Before anything has been counted,
// the list is just cleared.
void CardLibraryDialog::ShowHistory() {
  const auto at = static_cast<std::size_t>(card_);
  if (!counted_) {
    history_readings_->clear();
    history_listed_ = 0;
    return;
  }
  CountJournal();
  const LibraryCounts& counts = counter_.Counts();
  const CardDetail& detail = counts.card_detail[at];
  const JournalEntries entries = journal_->Entries();
  QString html;
  // detail.readings holds indexes into the journal's entries, one for each reading the card fell
  // in.
  if (detail.readings.empty()) {
    html = QStringLiteral("<p>%1</p>")
               .arg(tr("This card has not fallen in any stored reading yet.").toHtmlEscaped());
  } else {
    html += QStringLiteral("<p>%1</p>")
                .arg(tr("Fell in %1 of %2 stored readings (upright: %3, reversed: %4). By chance "
                        "alone: about %5.")
                         .arg(detail.readings.size())
                         .arg(counts.readings)
                         .arg(counts.upright[at])
                         .arg(counts.reversed[at])
                         .arg(InterfaceLocale().toString(counts.expected[at], 'f', 1))
                         .toHtmlEscaped());
    // A one-sided binomial test, Holm-adjusted over the cards.
    const double p = counts.more_p[at];
    // Below kBeyondDoubt the card counts as more frequent than chance; at or above it, as not.
    const QString value = PValueText(p);
    html += QStringLiteral("<p>%1</p>")
                .arg((p < kBeyondDoubt ? tr("More often than chance, beyond doubt (%1 over all the "
                                            "cards).")
                                       : tr("Not more often than chance can explain (%1 over all "
                                            "the cards)."))
                         .arg(value)
                         .toHtmlEscaped());
    html += QStringLiteral("<p>%1</p>")
                .arg(tr("First: %1. Last: %2.")
                         .arg(DayText(*detail.first, DatePattern()),
                              DayText(*detail.last, DatePattern()))
                         .toHtmlEscaped());
    html += QStringLiteral("<p><b>%1</b></p><ul>").arg(tr("Where it fell:").toHtmlEscaped());
    // At most the first five places and, below, the first five companions are listed, in the order
    // the counter gives them.
    for (std::size_t i = 0; i < detail.places.size() && i < 5; ++i) {
      const FallenPlace& place = detail.places[i];
      // A spread stored without its positions' meanings names the position alone.
      const QString where = place.meaning.empty() ? tr("%1, position %2: %3")
                                                        .arg(ToQString(place.spread))
                                                        .arg(place.position)
                                                        .arg(place.count)
                                                  : tr("%1, position %2 (%3): %4")
                                                        .arg(ToQString(place.spread))
                                                        .arg(place.position)
                                                        .arg(ToQString(place.meaning))
                                                        .arg(place.count);
      html += QStringLiteral("<li>%1</li>").arg(where.toHtmlEscaped());
    }
    html += QStringLiteral("</ul>");
    if (!detail.companions.empty()) {
      html += QStringLiteral("<p><b>%1</b></p><ul>").arg(tr("Fell most beside:").toHtmlEscaped());
      for (std::size_t i = 0; i < detail.companions.size() && i < 5; ++i) {
        const CardCompanion& companion = detail.companions[i];
        html += QStringLiteral("<li>%1</li>")
                    .arg(tr("%1: %2")
                             .arg(ToQString(titles_[static_cast<std::size_t>(companion.card)]))
                             .arg(companion.count)
                             .toHtmlEscaped());
      }
      html += QStringLiteral("</ul>");
    }
  }
  history_->setHtml(html);
  // The list of the card's readings stays as it is where none of them changed (the places kept
  // move with the entries; the list names files).
  // (Its dates are written anew where Preferences' date format changed meanwhile.)
  const std::string pattern = DatePattern();
  // The list is kept as it is when it already shows this card in this date pattern.
  if (history_listed_ == card_ && history_pattern_ == pattern) return;
  history_readings_->clear();
  history_listed_ = card_;
  history_pattern_ = pattern;
  // Latest first by minute. The stable sort keeps the entries' order within the same minute, which
  // is why FollowHistoryRows rebuilds rather than guesses where a tied entry goes.
  std::vector<std::size_t> latest_first = detail.readings;
  std::stable_sort(
      latest_first.begin(), latest_first.end(),
      [&entries](std::size_t a, std::size_t b) { return entries[a].minute > entries[b].minute; });
  QList<QTreeWidgetItem*> rows;
  rows.reserve(static_cast<qsizetype>(latest_first.size()));
  for (const std::size_t index : latest_first) rows << HistoryRow(entries[index]);
  history_readings_->addTopLevelItems(rows);
  if (history_readings_->topLevelItemCount() > 0) {
    history_readings_->setCurrentItem(history_readings_->topLevelItem(0));
  }
}

// The last column names every position, counted from 1, where the shown card lies. For example,
// twice gives "upright in position 2, reversed in position 5". The row keeps the file name for
// opening and the minute for ordering.
QTreeWidgetItem* CardLibraryDialog::HistoryRow(const JournalEntry& entry) const {
  QStringList fell;
  for (std::size_t position = 0; position < entry.cards.size(); ++position) {
    if (entry.cards[position].card == card_) {
      fell << tr("%1 in position %2")
                  .arg(OrientationText(entry.cards[position].orientation))
                  .arg(position + 1);
    }
  }
  auto* item = new QTreeWidgetItem({DayText(entry.minute, DatePattern()), ToQString(entry.spread),
                                    ToQString(entry.person), fell.join(QStringLiteral(", "))});
  item->setData(0, Qt::UserRole, ToQString(entry.file));
  item->setData(0, kMinuteRole, QVariant::fromValue<qlonglong>(entry.minute));
  return item;
}

// Patches the list of readings in place after a change to the journal. It returns false, so that
// the caller rebuilds, when the change is total, when the list is of another card, or when an
// incoming reading has the same minute as a row.
bool CardLibraryDialog::FollowHistoryRows(const JournalChanges& changes) {
  if (changes.everything || history_listed_ != card_) return false;
  // An unreadable entry counts as not holding the card.
  const auto fell = [this](const JournalEntry& entry) {
    return entry.readable && std::any_of(entry.cards.begin(), entry.cards.end(),
                                         [this](const FallenCard& f) { return f.card == card_; });
  };
  // The rows of the readings removed or read again go; those read again come back as they are.
  QSet<QString> gone;
  // The old versions of removed and re-read entries are matched to rows by file name.
  for (const auto* were : {&changes.removed_were, &changes.read_again_were}) {
    for (const auto& entry : *were) {
      if (fell(*entry)) gone.insert(ToQString(entry->file));
    }
  }
  if (!gone.isEmpty()) {
    // Rows are removed from the bottom up, so the indexes still to be visited stay valid.
    for (int row = history_readings_->topLevelItemCount(); row-- > 0;) {
      if (gone.contains(history_readings_->topLevelItem(row)->data(0, Qt::UserRole).toString())) {
        delete history_readings_->takeTopLevelItem(row);
      }
    }
  }
  // The latest first, as the list is made: a reading of the same minute as a row (whose order
  // is the list's order of the entries) makes the list anew.
  const JournalEntries entries = journal_->Entries();
  std::vector<std::size_t> coming;
  // std::merge needs both index lists sorted, and yields the coming entries in index order.
  std::merge(changes.added.begin(), changes.added.end(), changes.read_again.begin(),
             changes.read_again.end(), std::back_inserter(coming));
  for (const std::size_t index : coming) {
    const JournalEntry& entry = entries[index];
    if (!fell(entry)) continue;
    int low = 0, high = history_readings_->topLevelItemCount();
    // The rows are in falling minutes. For rows 900, 600, 300 and an entry at 700, the search ends
    // at low = 1 and the row goes between 900 and 600. An entry at 600 finds the equal row at 1,
    // and the function returns false.
    while (low < high) {  // the first row not later than the entry
      const int middle = (low + high) / 2;
      if (history_readings_->topLevelItem(middle)->data(0, kMinuteRole).toLongLong() >
          entry.minute) {
        low = middle + 1;
      } else {
        high = middle;
      }
    }
    if (low < history_readings_->topLevelItemCount() &&
        history_readings_->topLevelItem(low)->data(0, kMinuteRole).toLongLong() == entry.minute) {
      return false;
    }
    history_readings_->insertTopLevelItem(low, HistoryRow(entry));
  }
  // If the removals left no current row, the first row becomes current.
  if (!history_readings_->currentItem() && history_readings_->topLevelItemCount() > 0) {
    history_readings_->setCurrentItem(history_readings_->topLevelItem(0));
  }
  return true;
}

// Reading days are bold. Days with a daily card are also shaded, with dark text that stays
// readable in a dark theme.
void CardLibraryDialog::ShowCalendar() {
  QTextCharFormat reading;
  reading.setFontWeight(QFont::Bold);
  QTextCharFormat daily = reading;
  daily.setBackground(QColor(255, 226, 150));
  // Dark on the light shade in a dark theme too, where the calendar's text is light.
  daily.setForeground(QColor(32, 32, 32));
  const std::map<std::int64_t, ReadingDay>& days = counter_.Counts().days;
  if (calendar_whole_) {
    // A null date clears every date's format, so days that lost all their readings lose their
    // marks before the others are set.
    calendar_->setDateTextFormat(QDate(), QTextCharFormat());
    for (const auto& [day, marks] : days) {
      calendar_->setDateTextFormat(DateOfDay(day), marks.daily ? daily : reading);
    }
  } else {
    // Only the days whose readings changed.
    for (const std::int64_t day : days_to_mark_) {
      const auto found = days.find(day);
      // A touched day with no readings left goes back to the default format.
      calendar_->setDateTextFormat(DateOfDay(day), found == days.end()
                                                       ? QTextCharFormat()
                                                       : (found->second.daily ? daily : reading));
    }
  }
  calendar_whole_ = false;
  days_to_mark_.clear();
  // Streaks are measured from the marked days up to today.
  const Streaks streaks = DailyStreaks(days, Today());
  streaks_->setText(tr("Daily cards in a row: %1 now, %2 at most. Bold days have readings, "
                       "shaded ones a daily card.")
                        .arg(streaks.current)
                        .arg(streaks.longest));
  // The list for the selected day may have changed too.
  ShowDay();
}

void CardLibraryDialog::ShowDay() {
  day_readings_->clear();
  // journal_ is null before the first refresh when the journal is shared.
  if (!journal_) return;
  CountJournal();
  const std::map<std::int64_t, ReadingDay>& days = counter_.Counts().days;
  // The selected date becomes a day number by counting days from day zero, the inverse of
  // DateOfDay.
  const auto found = days.find(kDayZero.daysTo(calendar_->selectedDate()));
  if (found == days.end()) return;
  const JournalEntries entries = journal_->Entries();
  // Each reading of the day is listed by its entry's name, with its file kept for opening.
  for (const std::size_t index : found->second.readings) {
    const JournalEntry& entry = entries[index];
    auto* item = new QListWidgetItem(ToQString(entry.Name()), day_readings_);
    item->setData(Qt::UserRole, ToQString(entry.file));
  }
}

// An unreadable progress file is reported in the progress line, and the rest of the library still
// works.
void CardLibraryDialog::ShowProgress() {
  PracticeProgress progress;
  try {
    progress = ReadPracticeProgress(PracticePath());
  } catch (const AppError& error) {
    // A file a sync brought that is no progress (a link to a device, a FIFO): said where the
    // progress stands; the library itself opens all the same.
    progress_->setText(tr("The practice progress cannot be read: %1").arg(MessageText(error)));
    return;
  }
  // Each card counts twice, upright and reversed; with 78 cards the total is 156.
  progress_->setText(tr("Learned: %1 of %2. Due today: %3.")
                         .arg(progress.Learned(PracticeCards::kAll, PracticeSides::kBoth))
                         .arg(2 * (kCardCount - 1))
                         .arg(progress.Due(PracticeCards::kAll, PracticeSides::kBoth, Today())));
}

void CardLibraryDialog::SetStatus(const QString& text) { status_->setText(text); }

void CardLibraryDialog::NoteEdited() {
  note_dirty_ = true;
  note_timer_->start();
}

// Stopping the timer first keeps a pending save from running again. Nothing is written when the
// text is unchanged or no card has been loaded.
void CardLibraryDialog::SaveNote() {
  note_timer_->stop();
  if (!note_dirty_ || note_card_ <= 0) return;
  // Marked saved first: a failing save tells its error once, not on every later key.
  note_dirty_ = false;
  // The text goes to note_card_, the card it was loaded for, not necessarily card_.
  SaveCardNote(NotesPath(), note_card_, ToBytes(notes_->toPlainText()));
}

// Opens the current row, which activation has just made current.
void CardLibraryDialog::OpenHistoryReading() {
  if (QTreeWidgetItem* item = history_readings_->currentItem()) {
    emit ReadingChosen(ToBytes(item->data(0, Qt::UserRole).toString()));
  }
}

void CardLibraryDialog::OpenDayReading() {
  if (QListWidgetItem* item = day_readings_->currentItem()) {
    emit ReadingChosen(ToBytes(item->data(Qt::UserRole).toString()));
  }
}

}  // namespace sibylon
