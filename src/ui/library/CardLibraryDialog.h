#pragma once

#include <QDateTime>
#include <QDialog>
#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "database/Journal.h"
#include "database/JournalStatistics.h"
#include "library/CardLore.h"
#include "library/LibraryCounts.h"
#include "library/PracticeSchedule.h"
#include "library/ReadingDays.h"

class QCalendarWidget;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace sibylon {

// What the library shows its cards with, asked each time it is shown: the program's state of
// that moment, never a copy.
struct LibrarySources {
  std::string app_root;                                         // the AppFolder, with its separator
  std::string language;                                         // the interface language's code
  std::function<std::vector<std::string>()> titles;             // the card titles of the title list
  std::function<std::vector<std::string>()> decks;              // the decks' names
  std::function<std::optional<std::string>()> deck;             // the deck chosen on Card Decks
  std::function<std::optional<std::string>()> description_set;  // the set chosen for readings
  // The program's journal of the database folder, brought up to the folder (the one the Journal
  // page shows): the library keeps no copy of its own. None: the library reads the folder itself.
  std::function<const Journal&()> journal;
  // Whether `journal` can be had at once; where not, the journal is being read on a thread of its
  // own (asking starts that), the library shows its progress meanwhile, and JournalChanged tells
  // when it is read. None: it always can.
  std::function<bool()> journal_ready;
  // The pattern the readings' dates are written with (Preferences); none: the first pattern.
  std::function<std::string()> date_pattern;
};

// "Card Library": every card with what the tradition says of it (its texts, keywords and
// correspondences), its pictures, the reader's own notes on it, and the reader's history with it
// from the stored readings; the daily card and its calendar; the way into practice.
class CardLibraryDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CardLibraryDialog(LibrarySources sources, QWidget* parent = nullptr);

  // Reads what changed in the database folder and the program's state, and shows it all again.
  void Refresh();
  // Shows the card `card` (1..78).
  void ShowCard(int card);
  int ShownCard() const { return card_; }

  const Journal& TheJournal() const { return *journal_; }
  const std::vector<CardLore>& Lore() const { return lore_; }
  const std::vector<std::string>& Titles() const { return titles_; }
  // A card's text in the description set chosen for readings, as HTML.
  QString DescriptionText(int card, bool reversed) const;
  // A card's picture from the chosen deck, at most `height` pixels high (null without one).
  QPixmap CardPixmap(int card, bool reversed, int height) const;
  // The journal brought up to the folder (the daily card asks it for today's).
  const Journal& RefreshedJournal();
  // The same while JournalChanged, which the refresh may call back, waits for it.
  void RefreshJournalQuietly();
  // The journal changed elsewhere (the Journal page followed the folder): if open, what the
  // library shows of the journal (the counts, the calendar, the progress, the shown card's
  // history) follows the entries that changed; titles, lore, decks and the list are left as they
  // are. A hidden library does nothing until it is shown again.
  void JournalChanged();

  // What a practice question's answer shows: the keywords and the text of the card that way up.
  QString PracticeAnswer(int card, bool reversed) const;
  // The learning progress under the list, read again from the practice file.
  void ShowProgress();

  // A line under the list (e.g. what the daily card did).
  void SetStatus(const QString& text);

  // The notes file and the practice file, in the notes folder.
  std::string NotesPath() const;
  std::string PracticePath() const;
  // The pattern the readings' dates are shown with, as Preferences sets it now.
  std::string DatePattern() const;

 signals:
  void ReadingChosen(const std::string& file);  // a reading of the history or the calendar
  void EditDescription(int card);               // "Edit..." of the card's texts
  void DailyCardClicked();
  void PracticeClicked();
  void ImportMeaningsClicked();  // "Import Meanings..."
  void ExportMeaningsClicked();  // "Export Meanings..."

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void BuildList(QWidget* parent);
  QWidget* BuildCardPage();
  QWidget* BuildHistoryPage();
  QWidget* BuildCalendarPage();
  void FillList();
  void Filter();
  void ShowPictures();
  void ShowTexts();
  QString SourcePassagesHtml() const;
  // The counts and the days brought up to the journal where it changed since they were counted
  // (they name entries by their places): by the entries that changed, not over all of them.
  void CountJournal();
  void ShowHistory();
  // A row of the history's list: the entry's day, spread, person and where the shown card fell.
  QTreeWidgetItem* HistoryRow(const JournalEntry& entry) const;
  // The history's list follows `changes` row by row; false where it is to be made anew.
  bool FollowHistoryRows(const JournalChanges& changes);
  void ShowCalendar();
  void ShowDay();
  void NoteEdited();
  void SaveNote();
  void OpenHistoryReading();
  void OpenDayReading();
  std::string DeckFolder(const std::string& deck) const;

  LibrarySources sources_;
  std::unique_ptr<Journal> own_journal_;  // without the program's journal
  // Shown while the program's journal is being read: no reading yet.
  std::unique_ptr<Journal> waiting_journal_;
  QProgressBar* journal_progress_ = nullptr;  // LibraryJournalProgress, meanwhile
  const Journal* journal_ = nullptr;
  const Journal* counted_journal_ = nullptr;
  std::uint64_t counted_version_ = 0;
  bool counted_ = false, refreshing_ = false;
  // Each card's counts and the days with readings, followed by the journal's changes.
  LibraryCounter counter_;
  std::set<std::string> daily_spreads_;
  // The calendar's marks to draw again: all of them, or the days the counts changed since.
  bool calendar_whole_ = true;
  int history_listed_ = 0;  // the card whose readings the history's list holds as counted (0: none)
  std::string history_pattern_;  // the date pattern its dates are written in
  std::set<std::int64_t> days_to_mark_;
  std::vector<std::string> titles_;
  std::vector<CardLore> lore_;
  Lines descriptions_;  // the description set chosen for readings, as read at the refresh
  std::vector<std::string> haystacks_;  // folded titles, keywords and deck names, by card
  // The list's thumbnails by picture file and its time of change: decoded once, not at each
  // showing.
  QHash<QString, QPair<QDateTime, QIcon>> thumbnails_;
  int card_ = 1;
  int note_card_ = 0;  // the card whose note the field holds
  bool note_dirty_ = false;

  QLineEdit* filter_ = nullptr;         // LibraryFilter
  QTreeWidget* cards_ = nullptr;        // LibraryCards
  QLabel* progress_ = nullptr;          // LibraryProgress
  QLabel* status_ = nullptr;            // LibraryStatus
  QTabWidget* pages_ = nullptr;         // LibraryPages
  QLabel* title_ = nullptr;             // LibraryCardTitle
  QLabel* upright_picture_ = nullptr;   // LibraryUprightPicture
  QLabel* reversed_picture_ = nullptr;  // LibraryReversedPicture
  QComboBox* deck_choice_ = nullptr;    // LibraryDeck
  QTextBrowser* texts_ = nullptr;       // LibraryCardTexts
  QPlainTextEdit* notes_ = nullptr;     // LibraryCardNotes
  QTimer* note_timer_ = nullptr;
  QTextBrowser* history_ = nullptr;          // LibraryHistorySummary
  QTreeWidget* history_readings_ = nullptr;  // LibraryHistoryReadings
  QCalendarWidget* calendar_ = nullptr;      // LibraryCalendar
  QLabel* streaks_ = nullptr;                // LibraryStreaks
  QListWidget* day_readings_ = nullptr;      // LibraryDayReadings
};

// Today as a day number (DayNumber) by the local clock.
std::int64_t Today();

}  // namespace sibylon
