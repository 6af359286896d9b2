#pragma once

#include <QWidget>
#include <map>
#include <string>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QToolButton;

namespace sibylon {

class HtmlView;

// The "Reading" page: the command bar over the view of the reading. In the full-screen layout the
// panel that holds both (Panel2) is lent to the main window; TakeBackPanel returns it here.
class ReadingPage : public QWidget {
  Q_OBJECT

 public:
  // `pictures_folder`: the decks' folder (with its trailing separator), the only place whose
  // pictures an exported page takes in.
  explicit ReadingPage(std::string pictures_folder, QWidget* parent = nullptr);

  QWidget* Panel() const { return panel_; }  // Panel2
  // The buttons that menu commands stand for, by object name: a command clicks its button and is
  // enabled while the button could be clicked.
  std::map<std::string, QAbstractButton*> CommandButtons() const;
  // The state of the splitter between the reading and its notes (ReadingSplitter), kept between
  // runs by the window.
  QByteArray SplitterState() const;
  void RestoreSplitterState(const QByteArray& state);
  void TakeBackPanel();
  // The bar's buttons of the full-screen layout ("Restore Window", "New Spread") or of the
  // windowed one ("Full Screen").
  void ShowFullScreenButtons(bool full_screen);

  // The reading's file name (Edit2), as bytes.
  std::string FileName() const;
  void SetFileName(const QString& name);
  void FocusFileName();
  // Edit2Change: restricted symbols are taken out as they are typed; "Save to Database" is
  // enabled while there is a name.
  void Edit2Change();

  // Shows the page file `path` in the view.
  void ShowPage(const std::string& path);
  // Shows a reading just dealt, entered or loaded: at its top.
  void ShowNewPage(const std::string& path);

  // The view's zoom: "Fit to Window" (ButtonFitReading) makes the whole card table visible;
  // Ctrl+wheel and the zoom commands step as a browser does.
  HtmlView* View() const { return view_; }
  void FitReadingClick();

  // The pane of what the user keeps with the reading shown, beside the view. It stays hidden,
  // and the view as it is, until the "Notes" button over the view's corner opens it.
  void SetNotesPane(QWidget* pane);
  void ShowNotes(bool shown);
  bool NotesShown() const;

  // "Save as PDF": the shown reading as the web engine prints it, to a file the user picks.
  void SavePdfClick();
  // "Export Page": the shown reading as one page with its deck's pictures inside that runs and
  // fetches nothing (SelfContainedPage), to a file the user picks; the page the program shows
  // stays as it is.
  void ExportPageClick();

 signals:
  void SaveToDatabaseClicked();   // Button4
  void FullScreenClicked();       // ButtonFSV
  void RestoreWindowClicked();    // ButtonNSV
  void ReturnNewSpreadClicked();  // ButtonReturnNS
  void ZoomChanged(double zoom);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Keeps "Fit to Window" in the top right corner of the view, clear of its scroll bar.
  void PlaceFitButton();
  // Places "Restore Window" at the bar's right edge and "New Spread" directly to its left.
  void PlaceFullScreenButtons();
  // Keeps "Notes" in the top right corner of the view, clear of its scroll bar.
  void PlaceNotesButton();
  // The name suggested for a file made of the shown reading: its name with `extension` (the
  // dialog opens in the folder last used for that kind of file).
  QString SuggestedFile(const QString& extension) const;

  QLineEdit* file_name_ = nullptr;            // Edit2
  QPushButton* save_html_ = nullptr;          // Button6, never shown
  QPushButton* save_to_database_ = nullptr;   // Button4
  QPushButton* return_new_spread_ = nullptr;  // ButtonReturnNS
  QPushButton* print_ = nullptr;              // Button5
  QPushButton* save_pdf_ = nullptr;           // ButtonSavePdf
  QPushButton* export_page_ = nullptr;        // ButtonExportPage
  QPushButton* full_screen_ = nullptr;        // ButtonFSV
  QPushButton* restore_window_ = nullptr;     // ButtonNSV
  QPushButton* fit_reading_ = nullptr;        // ButtonFitReading, over the view's corner
  HtmlView* view_ = nullptr;                  // CppWebBrowser1
  QWidget* panel_ = nullptr;                  // Panel2
  QWidget* bar_ = nullptr;                    // Panel1
  QSplitter* view_and_notes_ = nullptr;       // ReadingSplitter
  QWidget* notes_ = nullptr;                  // the notes pane
  QToolButton* notes_button_ = nullptr;       // ReadingNotes
  std::string pictures_folder_;
};

}  // namespace sibylon
