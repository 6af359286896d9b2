#pragma once

#include <QElapsedTimer>
#include <QVariantMap>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "database/Journal.h"
#include "database/JournalSearch.h"
#include "database/JournalStatistics.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSplitter;
class QTableView;
class QTableWidget;
class QTabWidget;
class QTimer;

namespace sibylon {

class StoredReading;

class JournalModel;
class JournalCharts;
class JournalPane;
class JournalService;
class ReadingEdits;

// The "Journal" page: every stored reading as a row, found by a search over its texts and card
// titles and by filters, and the statistics of the rows let through. It follows the database
// folder each time it is shown; the files stay the only truth.
class JournalPage : public QWidget {
  Q_OBJECT

 public:
  // `folder` is the database folder; `titles` gives the card titles of the title list now,
  // `decks` the decks installed; `edits` makes every change to a stored reading.
  JournalPage(std::string folder, std::function<std::vector<std::string>()> titles,
              ReadingEdits* edits, std::function<std::vector<std::string>()> decks,
              QWidget* parent = nullptr);
  // The same, showing the program's journal `journal`, which others read too (without one, the
  // page keeps a journal of its own).
  JournalPage(std::string folder, JournalService* journal,
              std::function<std::vector<std::string>()> titles, ReadingEdits* edits,
              std::function<std::vector<std::string>()> decks, QWidget* parent = nullptr);
  ~JournalPage() override;

  // Keeps what was read of each reading in the index file `path` between runs (before the page
  // is first shown).
  void UseIndex(const std::string& path) { journal_.UseIndex(path); }
  // Reads what changed in the folder and shows the list and the statistics again.
  void Refresh();
  // The journal brought up to the folder, for others who show the readings (the card library):
  // one journal in the program. The list follows too once it was made.
  const Journal& UpToDateJournal();

  // The moods and the tags of the readings read so far, the most used first.
  std::vector<std::string> Moods() const;
  std::vector<std::string> Tags() const;
  // The pane of the selected row.
  JournalPane* Pane() const { return pane_; }
  // The file of the selected row, empty for none.
  std::string SelectedFile() const;
  // Selects the row of `file`, where the list shows it.
  void SelectFile(const std::string& file);

  // A search over at least `entries` readings runs on a thread of its own: typing goes on while
  // it runs, a newer search replaces it, and its rows are shown only if nothing replaced it.
  static constexpr std::size_t kSearchInBackgroundFrom = 20000;
  void SearchInBackgroundFrom(std::size_t entries) { background_from_ = entries; }
  // Whether a search runs on its own thread whose rows are not shown yet.
  bool Searching() const { return search_run_ != nullptr; }

  // The first reading of a folder of at least `files` files runs on a thread of its own: the page
  // shows how far it got and fills in when it is done; the window goes on meanwhile.
  static constexpr std::size_t kReadInBackgroundFrom = 1000;
  void ReadInBackgroundFrom(std::size_t files) { read_background_from_ = files; }
  // Whether the folder is being read on that thread (the list shows what was read so far).
  bool Reading() const;
  // Whether the list was made (the choices are filled).
  bool ListMade() const { return applied_; }

  // "Delete": the selected reading to the desktop's trash; no other row is selected after it.
  void DeleteClick();

  // The search and the filters as the user left them, for the window to keep between runs: a
  // control's object name, then its value (a choice's text, empty for "any"). ApplyFilters sets
  // them back where the choices offer them; FiltersFilled says whether the choices are filled.
  QVariantMap Filters() const;
  void ApplyFilters(const QVariantMap& filters);
  bool FiltersFilled() const;
  // The list's columns with their sort order, and the splitter between the list and the pane
  // (JournalSplitter), as the window keeps them between runs.
  QByteArray ColumnsState() const;
  void RestoreColumnsState(const QByteArray& state);
  QByteArray SplitterState() const;
  void RestoreSplitterState(const QByteArray& state);
  // Edit > Find in Journal: the search field focused, its text selected.
  void FocusSearch();

 signals:
  // A row was chosen with a double click or Enter: the reading stored as `file`.
  void ReadingChosen(const std::string& file);
  // "Export PDF", "Export CSV" and "Export JSON": the files of the readings the search and the
  // filters let through, in the order of the list.
  void ExportClicked(const std::vector<std::string>& files);
  void ExportCsvClicked(const std::vector<std::string>& files);
  void ExportJsonClicked(const std::vector<std::string>& files);
  // "Export Markdown…": the same files, each as a note in a folder.
  void ExportMarkdownClicked(const std::vector<std::string>& files);
  // "Import…": readings from a table of another program or of the export.
  void ImportClicked();
  // "Resolve Conflict…" (button or context menu) on a row a sync tool kept in two versions.
  void ResolveConflictClicked(const std::string& file);
  // The journal's entries changed (read from the folder, or a reading written).
  void JournalChanged();
  // The list was made for the first time (after the folder was read).
  void FirstListMade();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct BackgroundSearch;
  // What a query let through, kept for the next keys typed.
  struct Found {
    JournalQuery query;
    std::string folded;  // its text, folded for the search
    std::shared_ptr<const std::vector<std::size_t>> rows;
  };

  // At most this many entries changed (or a sixteenth of them, where that is more) are taken
  // one by one; more sort and filter every entry.
  static constexpr std::size_t kFewChanged = 256;

  // The folder's first reading started on its own thread (the journal's, JournalService), and
  // shown as it goes: the entries read so far as rows, the progress.
  void StartFirstRead();
  void ShowReading();
  // How far the reading got, on the bar: at once, then at most every kProgressEveryMs (the last
  // state told is shown once the interval is over).
  void ShowProgress(std::size_t done, std::size_t total);
  void MoveProgress(std::size_t done, std::size_t total);
  static constexpr int kProgressEveryMs = 50;
  // The entries read since the rows were last made, taken into the list (the filters and the
  // sort apply to them as they come).
  void TakeReadRows();
  // Entries were read: taken at once where the list took none for kRowsEveryMs, else once that
  // time is over.
  void RowsArrived();
  static constexpr qint64 kRowsEveryMs = 100;
  // The rows of the entries read so far made again for the query now.
  void FilterRead();
  // The reading's end taken in (on the window's thread): the list goes on with the journal's
  // entries, the same ones.
  void FinishFirstRead(bool changed);
  // The entries the list shows: those read so far while the folder is read, else the journal's.
  JournalEntries ShownEntries() const;
  // The list made again after the journal was brought up to the folder (`changed`): the current
  // reading and the scrolled place kept.
  void ShowRefreshed(bool changed, bool searched, const std::string& current_file, int scrolled);
  // The person, spread and tag choices counted from every entry, and shown.
  void FillFilterChoices();
  // The same from the entries `changes` tell of only.
  void FilterChoicesChanged(const JournalChanges& changes);
  void CountChoices(const JournalEntry& entry, int step);
  void ShowChoices();
  // What changed in the journal since the rows were made, taken into the list; where the query
  // stays, only the entries added and read again are matched again. `searched`: a search was
  // stopped on the way.
  void TakeChanges(bool searched, bool titles_changed);
  JournalQuery CurrentQuery() const;
  // The rows shown again after the entries `read_again` (in order) were read again in their
  // places, the query unchanged: only they are matched again.
  void Refilter(const std::vector<std::size_t>& read_again);
  // The rows the search and the filters let through shown; on a thread of its own where the
  // journal is large and `background` allows it.
  void Apply() { Filter(true); }
  void Filter(bool background);
  // The search running on its own thread stopped, and any rows it found left unshown; whether
  // one was running (its rows are still to be shown).
  bool StopSearch();
  void Remember(const Found& found);
  // Forgets what the queries found: the entries changed.
  void ForgetFound() { found_.clear(); }
  void ShowFiltered(std::vector<std::size_t> shown, const std::vector<std::string>& titles);
  void Clear();
  void ChooseRow(int row);
  std::vector<std::string> ShownReadings() const;
  void ShowSummary(const JournalSummary& stats);
  void ShowStatistics(const std::vector<std::string>& titles);
  void FileEdited(const std::string& file, const StoredReading& written);
  void UpdateUndo();
  void UpdateRowButtons();
  bool SelectedInConflict() const;
  void ShowRowMenu(const QPoint& at);
  // The header's menu: a check for each column, shown or hidden.
  void ShowColumnsMenu(const QPoint& at);
  // The columns as a list shows them first: the star beside the date, the file hidden (its name
  // is the reading's, seldom needed; the question has its room).
  void ArrangeColumns();
  // A state kept before the list had the reader's columns: its columns where they were, the new
  // ones where ArrangeColumns puts them.
  void RestoreOlderColumnsState(const QByteArray& state);
  // Whether the search or a filter leaves readings out.
  bool FilterOn() const;
  // "Showing N of M readings" beside the search, and the readings in conflict above the list.
  void ShowCounts();
  void GoToFirstConflict();

  std::string folder_;                           // the database folder, which the journal reads
  std::unique_ptr<JournalService> own_journal_;  // where no journal was given
  JournalService* journal_service_;
  Journal& journal_;           // the service's
  bool applied_ = false;       // the list was made at least once
  bool journal_read_ = false;  // the journal was brought up to the folder at least once
  // The list shows the first reading on its thread, while it runs: nothing else touches
  // `journal_` then (the service's ReadSoFar is read instead).
  bool showing_read_ = false;
  std::size_t rows_taken_ = 0;               // of the entries read so far
  QElapsedTimer rows_taken_at_;              // when the list last took rows of them
  QTimer* rows_timer_ = nullptr;             // runs while rows that came wait to be taken
  std::vector<std::string> read_titles_;     // the titles the rows are made with meanwhile
  std::vector<std::string> read_haystacks_;  // of the entries read so far, as a search needs them
  std::size_t read_haystacks_made_ = 0;
  bool refresh_again_ = false;  // a refresh was asked for while it ran
  std::size_t read_background_from_ = kReadInBackgroundFrom;
  QProgressBar* progress_ = nullptr;  // JournalProgress, while the folder is read
  QTimer* progress_timer_ = nullptr;  // runs while the bar waits before it moves again
  bool progress_waiting_ = false;     // a state told meanwhile is still to be shown
  std::size_t progress_done_ = 0, progress_total_ = 0;
  std::function<std::vector<std::string>()> titles_;
  std::vector<std::string> filter_titles_;  // the titles the card choice was filled with
  // What the person, spread, tag and card choices were filled with last.
  std::array<std::vector<std::string>, 4> filled_;
  JournalModel* model_ = nullptr;
  QLineEdit* search_ = nullptr;         // JournalSearch
  QComboBox* person_ = nullptr;         // JournalPerson
  QComboBox* spread_ = nullptr;         // JournalSpread
  QComboBox* card_ = nullptr;           // JournalCard
  QComboBox* orientation_ = nullptr;    // JournalOrientation
  QCheckBox* dates_ = nullptr;          // JournalDates
  QDateEdit* from_ = nullptr;           // JournalFrom
  QDateEdit* to_ = nullptr;             // JournalTo
  QTabWidget* views_ = nullptr;         // JournalViews
  QTableView* list_ = nullptr;          // JournalList
  QSplitter* splitter_ = nullptr;       // JournalSplitter
  QLabel* summary_ = nullptr;           // JournalSummary
  JournalCharts* charts_ = nullptr;     // JournalCharts
  QTableWidget* statistics_ = nullptr;  // JournalStatisticsTable
  QPushButton* export_ = nullptr;       // JournalExportPdf
  QPushButton* export_csv_ = nullptr;   // JournalExportCsv
  QPushButton* export_json_ = nullptr;  // JournalExportJson

  // JournalExportMarkdown and JournalImport.
  QPushButton* export_markdown_ = nullptr;
  QPushButton* import_ = nullptr;
  QComboBox* tag_ = nullptr;               // JournalTag
  QComboBox* outcome_ = nullptr;           // JournalOutcomeFilter
  QCheckBox* favourites_ = nullptr;        // JournalFavourites
  QCheckBox* with_photos_ = nullptr;       // JournalWithPhotos
  QPushButton* delete_ = nullptr;          // JournalDelete
  QPushButton* undo_ = nullptr;            // JournalUndo
  QPushButton* resolve_ = nullptr;         // JournalResolveConflict, shown on a row in conflict
  QLabel* showing_ = nullptr;              // JournalShowing, while a filter is on
  QWidget* conflicts_ = nullptr;           // JournalConflicts, while a reading is in conflict
  QLabel* conflicts_text_ = nullptr;       // JournalConflictsText
  QPushButton* first_conflict_ = nullptr;  // JournalFirstConflict
  JournalPane* pane_ = nullptr;            // JournalPane
  QWidget* statistics_page_ = nullptr;     // JournalStatistics
  std::vector<std::size_t> shown_;         // the entries the filters let through
  bool statistics_stale_ = true;
  bool summary_stale_ = false;
  ReadingEdits* edits_ = nullptr;
  std::unique_ptr<BackgroundSearch> search_run_;
  std::uint64_t generation_ = 0;  // counts the filters asked for; a search shows its rows if last
  std::size_t background_from_ = kSearchInBackgroundFrom;
  std::vector<Found> found_;                // the latest first
  std::optional<JournalQuery> last_query_;  // the query of the rows shown
  std::uint64_t seen_version_ = 0;          // the journal's version the rows were made of
  // How many readable entries name each person, spread and tag: the choices offered.
  std::array<std::unordered_map<std::string, std::size_t>, 3> counted_;
  std::vector<std::string> found_titles_;
};

}  // namespace sibylon
