#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "srml/StoredReading.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QStringListModel;

namespace sibylon {

class ReadingEdits;
struct PhotoPicture;

// What the user keeps with a stored reading: notes with their dates (the first is the reading as
// it was read, later ones how it unfolded), the outcome, how it landed, the mood, tags, the
// favourite mark, photos of the laid cards, extra cards, the deck used, and the person and the
// question corrected. The same pane stands on the Journal page (for the selected row) and on the
// Reading page (for the reading shown). Every change is written into the reading's own file at
// once, as one undoable step (ReadingEdits).
class JournalPane : public QWidget {
  Q_OBJECT

 public:
  // Where the pane takes what it offers from, asked when it is needed.
  struct Offers {
    std::function<std::vector<std::string>()> titles;  // the card titles in use
    std::function<std::vector<std::string>()> decks;   // the decks installed
    std::function<std::vector<std::string>()> moods;   // moods used before
    std::function<std::vector<std::string>()> tags;    // tags used before
  };

  JournalPane(ReadingEdits* edits, Offers offers, QWidget* parent = nullptr);

  // Shows the reading stored as `file` in the database folder, read now. An empty name, or a file
  // that is no reading, shows nothing to edit.
  void ShowFile(const std::string& file);
  // A reading not stored yet: nothing can be kept with it until it is.
  void ShowUnstored(const std::string& deck);
  // The file shown, empty for none.
  const std::string& File() const { return file_; }
  const StoredReading& Reading() const { return reading_; }

  // Writes what was typed into a field and not yet written (the field still has the focus).
  void CommitTyping();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Fill();
  void SetEditable(bool editable);
  void Report(const EditResult& result);
  void Edit(const SectionChange& change, const QString& text, const QString& caption = QString());
  void ChangedOnDisk(const std::string& file);
  // The file `file` was written as `written` (by this pane or another): shown as written.
  void TakeWritten(const std::string& file, const StoredReading& written);

  void AddNoteClick();
  void EditNoteClick();
  void RemoveNoteClick();
  void CancelEditClick();
  void AddPhotoClick();
  void RemovePhotoClick();
  void OpenPhoto(const QString& name);
  // Puts a photo's thumbnail (or that it cannot be shown) into its item.
  void ShowThumbnail(QListWidgetItem* item, const PhotoPicture& thumbnail);
  // Draws the thumbnails of `names` (photos of the reading shown) on a worker thread.
  void LoadThumbnails(std::vector<std::string> names);
  // Lists the photo `name`, copied in on a worker thread, in the reading stored as `file`.
  void PhotoCopied(const std::string& file, const std::string& name);
  void AddCardClick();
  void RemoveCardClick();
  void CommitPerson();
  void CommitQuestion();
  void CommitMood();
  void CommitTags();
  void CommitDeck();
  void UpdateButtons();

  ReadingEdits* edits_;
  Offers offers_;
  std::string file_;
  StoredReading reading_;
  std::string editing_note_;  // the id of the note in the field while it is edited

  QLabel* hint_ = nullptr;  // JournalPaneHint
  QWidget* form_ = nullptr;
  QScrollArea* scroll_ = nullptr;          // JournalPaneScroll
  bool unstored_ = false;                  // a reading not stored yet
  QComboBox* deck_ = nullptr;              // JournalDeck
  QLineEdit* person_ = nullptr;            // JournalReadingPerson
  QPlainTextEdit* question_ = nullptr;     // JournalReadingQuestion
  QComboBox* outcome_ = nullptr;           // JournalOutcome
  QComboBox* rating_ = nullptr;            // JournalRating
  QLineEdit* mood_ = nullptr;              // JournalMood
  QLineEdit* tags_ = nullptr;              // JournalTags
  QCheckBox* favourite_ = nullptr;         // JournalFavourite
  QListWidget* notes_ = nullptr;           // JournalNotes
  QPushButton* edit_note_ = nullptr;       // JournalEditNote
  QPushButton* remove_note_ = nullptr;     // JournalRemoveNote
  QPlainTextEdit* new_note_ = nullptr;     // JournalNewNote
  QPushButton* add_note_ = nullptr;        // JournalAddNote
  QPushButton* cancel_edit_ = nullptr;     // JournalCancelEdit
  QListWidget* photos_ = nullptr;          // JournalPhotos
  QPushButton* add_photo_ = nullptr;       // JournalAddPhoto
  QPushButton* remove_photo_ = nullptr;    // JournalRemovePhoto
  QProgressBar* copy_progress_ = nullptr;  // JournalPhotoProgress, while a photo is copied in
  bool copying_ = false;
  int thumbnails_generation_ = 0;
  QListWidget* extra_cards_ = nullptr;  // JournalExtraCards
  QPushButton* add_card_ = nullptr;     // JournalAddCard
  QPushButton* remove_card_ = nullptr;  // JournalRemoveCard
  QLabel* notice_ = nullptr;            // JournalNotice
  QStringListModel* mood_words_ = nullptr;
  QStringListModel* tag_words_ = nullptr;
};

}  // namespace sibylon
