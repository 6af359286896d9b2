#pragma once

#include <QColor>
#include <QPageLayout>
#include <QPageRanges>
#include <QWebEngineView>
#include <functional>
#include <memory>
#include <string>

class QEventLoop;
class QPrinter;
class QTimer;

namespace sibylon {

// The program's one HTML view. It shows pages that the program wrote itself as local files, with
// the local pictures they name; it runs no script and loads nothing from the network, a web or
// mail link opens in the system's handler and a link of any other scheme goes nowhere.
// A view makes its page (and the first page starts the web engine) when it is first shown or
// given a page to show; until then it is a plain widget.
class HtmlView : public QWebEngineView {
  Q_OBJECT

 public:
  explicit HtmlView(QWidget* parent = nullptr);
  ~HtmlView() override;

  // Shows the local file `path`. A file whose extension is not that of a web page (the previews
  // are written as .srml) is shown as a page all the same.
  void Navigate(const std::string& path);

  // The file shown last, as Navigate was given it.
  const std::string& ShownFile() const { return shown_file_; }

  // Zoom as a browser zooms: Ctrl+wheel steps through kZoomSteps; the zoom stays from page to
  // page. ZoomChanged tells every change.
  double Zoom() const { return zoom_; }
  void SetZoom(double zoom);
  void ZoomIn();
  void ZoomOut();
  // Zooms so that the page's card table (or, without one, the page's width) is wholly in view.
  void FitCardTable();
  // The next page shown opens at its top, wherever the page before it was scrolled.
  void OpenNextAtTop() { to_top_ = true; }
  static constexpr double kMinZoom = 0.25;
  static constexpr double kMaxZoom = 5.0;

  // The view's print preview of the shown page; printing is done from there. The preview shows
  // pictures of the pages at a screen's resolution; printed to a PDF file the page keeps its text
  // (the web engine's own PDF), printed on paper it is a picture of each page at 300 dpi.
  void PrintPreview();

  // What a print gives: the shown page as the web engine prints it into a PDF (its text stays
  // text, its pictures go in once each); empty when it was aborted or could not be printed.
  using PdfDone = std::function<void(const QByteArray& pdf)>;
  // Prints the shown page into a PDF once it has loaded, and then calls `done` with it. The print
  // goes on through the event loop: `done` runs from there, never inside this call, and not at all
  // once the view is gone. A print started while another is under way takes its place (the earlier
  // one gets an empty PDF), as does a page shown meanwhile.
  void PrintPdf(const QPageLayout& layout, const QPageRanges& ranges, PdfDone done);
  // Prints the PDF of the shown page and writes it to `path`, replacing it atomically; a failure
  // ("Cannot create file") goes to the error box. `finished` runs afterwards in every case:
  // written (true), failed or aborted (false).
  void SavePdf(const std::string& path, const QPageLayout& layout, const QPageRanges& ranges,
               std::function<void(bool written)> finished);
  // Whether a print is under way.
  bool Printing() const { return job_ != nullptr; }
  // Stops loading or printing at once: a print under way gives an empty PDF.
  void Abort();

  // The pages of the user's locale: Letter where it measures in US units, A4 elsewhere, with
  // margins of 15 mm.
  static QPageLayout LocalePageLayout();

  // Asks the user for a file name and saves the shown page there.
  void SaveAs();

  // Lets every view show the pictures that its pages name.
  static void EnableInlineImages();

  // Dark pages: every view shows its pages (and those it shows later) with a dark screen style of
  // the program's own beside the page's; the files, printing and colours that stored texts give
  // themselves stay as they are.
  static void SetDarkPages(bool dark);

  // The address under which the view shows the local file `path`: its file address for a web
  // page, an address of the view's own scheme for any other extension.
  static QUrl PageUrl(const std::string& path);

  // What a view shows before its page has drawn: white, or the dark pages' ground.
  static QColor BlankColor();

 signals:
  void ZoomChanged(double zoom);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void childEvent(QChildEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  struct PrintJob;
  // The view's page, made now if it was not yet: never the engine's default page.
  QWebEnginePage* Page();
  // The steps of a print: lay the page out for the sheets, then have the engine print it.
  void StartPrint();
  void FinishPrint(QByteArray pdf);
  // The print preview's waits (it asks for its pages from inside its own signal): until the page
  // has loaded, and until the page is laid out for sheets of `layout` (print rules only; the
  // screen stays as it is).
  void WaitUntilLoaded();
  void PreparePrint(const QPageLayout& layout);
  // Paints the shown page for the preview or the printer of the print preview.
  void PaintForPreview(QPrinter* target);

  bool page_made_ = false;
  std::string shown_file_;
  double zoom_ = 1.0;
  int wheel_delta_ = 0;
  bool to_top_ = false;
  int new_pages_ = 0;  // pages opened at their top so far
  bool loading_ = false;
  bool aborted_ = false;
  QEventLoop* waiting_ = nullptr;    // the loop that waits for the engine, while one does
  QEventLoop* load_wait_ = nullptr;  // the loop that waits for the page to load, while one does
  std::unique_ptr<PrintJob> job_;    // the print under way, if one is
  int jobs_ = 0;                     // prints started so far: an answer names the one it is for
  QTimer* load_timeout_ = nullptr;   // a print waits this long for its page at most
};

}  // namespace sibylon
