#pragma once

#include <QDialog>
#include <QFutureWatcher>
#include <QImage>
#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "deck/CardTitles.h"
#include "deckimport/DeckLibrary.h"
#include "deckimport/DeckMapping.h"
#include "deckimport/DeckScan.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace sibylon {

class DeckImportJob;

// "Import Deck": a folder of card pictures in any layout the import recognises, or a deck file
// (`.tarotdeck`), becomes a deck of the program. The decks installed for every program (the shared
// deck library) are offered too. The dialog shows, before anything is written, which picture each
// card gets, and writes the deck with a progress bar that Cancel stops. The folder is listed and
// a deck file unpacked on the thread pool, and the pictures read there as thumbnails, so the
// window never waits for them.
class DeckImportDialog : public QDialog {
  Q_OBJECT

 public:
  // `work_folder` (with its trailing separator) takes the unpacked deck files for as long as the
  // dialog lives; by default the `xfiles` folder beside `cards_folder`.
  DeckImportDialog(std::string cards_folder, CardTitleList titles, QWidget* parent = nullptr,
                   std::string work_folder = {});
  ~DeckImportDialog() override;

  // Reads the deck at `path` (a folder of pictures, or a deck file) as if the user had chosen it.
  void OpenSource(const QString& path);

  // Whether the folder has been read and every picture of the preview too.
  bool PreviewReady() const;
  bool Importing() const;
  // Whether the decks of the shared library have been listed.
  bool LibraryListed() const { return library_listed_; }

  // What the reading of a folder or deck file gives, on a worker thread.
  struct ScanOutcome {
    int generation = 0;
    DeckScan scan;
    std::string root;      // the folder read, with its trailing separator
    std::string unpacked;  // the folder a deck file was unpacked into; removed with the dialog
    QString error;
  };

  // A thumbnail read on a worker thread.
  struct Thumbnail {
    std::string path;  // relative to the chosen folder
    QImage image;
    QString error;  // why the picture cannot be read
  };

 signals:
  // The deck is in place under this folder name.
  void DeckImported(const QString& name);

 protected:
  // Escape, the window's close button and Cancel stop a running import first; the dialog closes
  // once its folder is gone.
  void reject() override;

 private:
  void BrowseClicked();
  void ReadFolder();
  void ScanFinished();
  void LibraryListedNow();
  void LibraryChosen(int index);
  // Cancels what reads the folder and its pictures, and waits for the pictures.
  void StopReading();
  // Leaving the field reads a folder typed there that has not been read yet.
  void FolderEdited();
  void OrderChanged();
  void NameEdited();
  void ImportClicked();
  void CancelClicked();
  void ThumbnailRead(int index);
  void ImportFinished(bool ok, const QString& error);
  void ShowMapping();
  void ShowSummary();
  void UpdateButtons();
  // Cards whose picture is missing or cannot be read, in card order.
  std::vector<int> MissingCards(bool unreadable_only) const;
  TrumpOrder ChosenOrder() const;

  std::string cards_;
  CardTitleList titles_;
  std::string work_folder_;
  std::string source_;        // the folder read, with its trailing separator
  std::string shown_source_;  // the folder or deck file the user chose
  std::string unpacked_;      // the current deck file's unpacked folder
  bool deck_file_ = false;    // the source is a deck file
  QString last_read_;         // the folder field's text when it was last read
  bool scanning_ = false;
  bool another_folder_ = false;
  int scan_generation_ = 0;
  std::shared_ptr<std::atomic<bool>> scan_cancel_;
  QFutureWatcher<ScanOutcome> scan_watcher_;
  QFutureWatcher<std::vector<LibraryDeck>> library_watcher_;
  bool library_listed_ = false;
  DeckScan scan_;
  DeckMapping mapping_;
  std::map<std::string, Thumbnail> thumbnails_;  // by relative path, as they arrive
  std::size_t thumbnails_wanted_ = 0;
  bool name_typed_ = false;  // the user's own name is kept when another folder is read
  bool close_after_cancel_ = false;
  QString imported_name_;
  QFutureWatcher<Thumbnail> reading_;
  std::unique_ptr<DeckImportJob> job_;

  QLineEdit* folder_ = nullptr;
  QPushButton* browse_ = nullptr;
  QComboBox* library_ = nullptr;
  QLineEdit* name_ = nullptr;
  QComboBox* order_ = nullptr;
  QCheckBox* fill_ = nullptr;
  QLabel* layout_ = nullptr;
  QTableWidget* preview_ = nullptr;
  QLabel* summary_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QPushButton* import_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace sibylon
