#include "ui/htmlview/HtmlView.h"

#include <QChildEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMimeDatabase>
#include <QPaintEngine>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <memory>

#include "base/AppError.h"
#include "base/FileBytes.h"
#include "ui/widgets/FileDialog.h"
#include "ui/widgets/Guard.h"
#include "ui/widgets/LinkTarget.h"
#include "ui/widgets/StatusConfirmation.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {
namespace {

bool IsLocal(const QUrl& url) { return LinkTargetOf(url) == LinkTarget::kView; }

// Refuses every request that would leave the machine: pictures, style sheets or frames that a
// stored text names by web address simply do not load.
class LocalOnlyInterceptor : public QWebEngineUrlRequestInterceptor {
 public:
  using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
  void interceptRequest(QWebEngineUrlRequestInfo& info) override {
    if (!IsLocal(info.requestUrl())) info.block(true);
  }
};

// A clicked web or mail link goes to the system's handler; the view itself only moves between
// local pages and anchors inside them; any other address goes nowhere.
class LocalPage : public QWebEnginePage {
 public:
  using QWebEnginePage::QWebEnginePage;

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool main_frame) override {
    const LinkTarget target = LinkTargetOf(url);
    if (target == LinkTarget::kView) return true;
    if (target == LinkTarget::kSystemHandler && type == NavigationTypeLinkClicked && main_frame) {
      // After the navigation callback has returned: the desktop's answer may be a message box.
      QMetaObject::invokeMethod(
          this, [this, url] { OpenOnDesktop(QWebEngineView::forPage(this), url); },
          Qt::QueuedConnection);
    }
    return false;
  }
};

constexpr char kPageHost[] = "local";

// The scheme has to be known before the web engine starts up, and the engine starts with the
// application object; registering while this file's statics are built is early enough for every
// program that shows an HtmlView (the program and its tests alike).
const bool kPageSchemeRegistered = [] {
  QWebEngineUrlScheme scheme(kPageScheme);
  scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
  // Local like file: pages on it may show local pictures, and nothing from the web reaches it.
  scheme.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed);
  QWebEngineUrlScheme::registerScheme(scheme);
  return true;
}();

QString MimeTypeOf(const QString& path) {
  // The program writes its previews as .srml; they hold XHTML.
  if (path.endsWith(QLatin1String(".srml"), Qt::CaseInsensitive)) {
    return QStringLiteral("text/html");
  }
  static const QMimeDatabase types;
  return types.mimeTypeForFile(path, QMimeDatabase::MatchExtension).name();
}

// Serves the files behind the view's own scheme: the page itself and what it names relative to
// its folder. The web engine reads the file while it shows it, whatever its size.
class PageSchemeHandler : public QWebEngineUrlSchemeHandler {
 public:
  using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
  void requestStarted(QWebEngineUrlRequestJob* job) override {
    const QString path = job->requestUrl().path(QUrl::FullyDecoded);
    auto* file = new QFile(path);
    if (!QFileInfo(path).isFile() || !file->open(QIODevice::ReadOnly)) {
      delete file;
      job->fail(QWebEngineUrlRequestJob::UrlNotFound);
      return;
    }
    // The engine reads the file until the job ends; the file must outlive it.
    QObject::connect(job, &QObject::destroyed, file, &QObject::deleteLater);
    job->reply(MimeTypeOf(path).toUtf8(), file);
  }
};

bool dark_pages = false;
bool inline_images = false;
QWebEngineProfile* shared_profile = nullptr;

QWebEngineScript DarkStyleScript();

// Made with the first page a view shows: the web engine starts with it (some 100 ms), which a
// window whose first frame shows no page leaves for after that frame.
QWebEngineProfile* SharedProfile() {
  static QWebEngineProfile* profile = [] {
    auto* shared = new QWebEngineProfile();  // off the record: nothing is kept on disk
    shared->setUrlRequestInterceptor(new LocalOnlyInterceptor(shared));
    shared->installUrlSchemeHandler(kPageScheme, new PageSchemeHandler(shared));
    QWebEngineSettings* settings = shared->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    // What was asked for before the engine started.
    if (inline_images) settings->setAttribute(QWebEngineSettings::AutoLoadImages, true);
    if (dark_pages) shared->scripts()->insert(DarkStyleScript());
    shared_profile = shared;
    return shared;
  }();
  return profile;
}

// The preview shows each page as a picture (that is all a preview can show): at this resolution
// it is sharp on a screen and made at once. The web engine's own printing draws at the printer's
// resolution, which for a high-resolution printer is a picture of some 10,000 x 14,000 pixels a
// page and took longer than a user waits.
constexpr int kPreviewResolution = 120;
// Paper takes the same pictures; text at this resolution reads as printed text.
constexpr int kPaperResolution = 300;

// Printed, a card table or a card's block that a sheet's end would cut goes whole onto the next
// sheet, and a card table too large for the sheet is made small enough for it. The rules apply to
// print only, so the page on screen and its file stay as they are; the script runs in a world of
// the program's own, beside the page, whose own scripts stay off. %1 and %2 are the printable
// width and height of a sheet in the page's pixels.
constexpr char kPrintLayoutScript[] = R"(
(function (width, height) {
  var style = document.getElementById('sibylon-print-layout');
  if (!style) {
    style = document.createElement('style');
    style.id = 'sibylon-print-layout';
    style.media = 'print';
    style.textContent = '[id=B] { zoom: var(--sibylon-print-zoom, 1); break-inside: avoid; }' +
                        ' .border { break-inside: avoid; }';
    (document.head || document.documentElement).appendChild(style);
  }
  var tables = document.querySelectorAll('[id=B]');
  for (var i = 0; i < tables.length; ++i) {
    var table = tables[i], right = 0;
    for (var card = table.firstElementChild; card; card = card.nextElementSibling) {
      right = Math.max(right, card.offsetLeft + card.offsetWidth);
    }
    // Below the heading of its reading where it fits there at half a sheet or more, else on a
    // sheet of its own.
    var reading = table.closest('.b') || document.body;
    var above = table.getBoundingClientRect().top - reading.getBoundingClientRect().top;
    var room = height - 40 - above >= (height - 40) / 2 ? height - 40 - above : height - 40;
    var zoom = Math.min(1, (width - 40) / Math.max(right, 1),
                        room / Math.max(table.offsetHeight, 1));
    table.style.setProperty('--sibylon-print-zoom', String(zoom));
  }
  return tables.length;
})(%1, %2)
)";

// How long a page may take to load before printing goes on with what there is.
constexpr int kLoadTimeoutMs = 60000;

// The zoom steps of a browser.
constexpr std::array<double, 17> kZoomSteps = {0.25, 0.33, 0.5,  0.67, 0.75, 0.8, 0.9, 1.0, 1.1,
                                               1.25, 1.5,  1.75, 2.0,  2.5,  3.0, 4.0, 5.0};

// The right and bottom edges of the page's card table, cards included, in the page's pixels from
// the page's top left; without a table the page's width and no bottom. Runs in the program's own
// script world.
constexpr char kCardTableExtentScript[] = R"(
(function () {
  var table = document.querySelector('[id=B]');
  if (!table) {
    return [document.documentElement.scrollWidth, 0];
  }
  var box = table.getBoundingClientRect();
  var right = box.left + box.width, bottom = box.top + box.height;
  for (var card = table.firstElementChild; card; card = card.nextElementSibling) {
    var c = card.getBoundingClientRect();
    right = Math.max(right, c.left + c.width);
    bottom = Math.max(bottom, c.top + c.height);
  }
  return [right + window.scrollX, bottom + window.scrollY];
})()
)";

// The dark screen style: the program's page styles with dark colours. It is added to the page's
// head after the page's own style, in the program's own script world; rules of the same weight
// come later and win, colours that a stored text gives in its markup stay. Print keeps the page's.
constexpr char kDarkStyleScript[] = R"(
(function (dark) {
  var style = document.getElementById('sibylon-dark');
  if (!dark) {
    if (style) style.remove();
    return;
  }
  if (!style) {
    style = document.createElement('style');
    style.id = 'sibylon-dark';
    style.media = 'screen';
    style.textContent =
      ':root { color-scheme: dark; }' +
      ' html, body, .b { background-color: #232326; color: #dcdcdc; }' +
      ' .cp0, .cp, .cc { color: #ececec; }' +
      ' .com1 { color: #a8a8e6; } .cn { color: #9fd05a; } .tn { color: #a9a9f5; }' +
      ' .style5 { color: #ff8080; } .cpos { color: #ff6f8f; }' +
      ' .des, .deckview, .que { background-color: #2c2c31; }' +
      ' .des1, .des0 { background-color: #37373c; }' +
      ' .ic { border-color: #9a9a9a; } .border { border-color: #8a8a8a; } hr { color: #8a8a8a; }' +
      ' #C { background-color: #2c2c31; }' +
      ' a { color: #8ab4f8; } a .v { color: #b0b0b0; }' +
      ' a:hover, a:hover .v { color: #9fd05a; }';
    (document.head || document.documentElement).appendChild(style);
  }
})(%1)
)";

QList<HtmlView*>& LiveViews() {
  static QList<HtmlView*> views;
  return views;
}

QWebEngineScript DarkStyleScript() {
  QWebEngineScript script;
  script.setName(QStringLiteral("sibylon-dark"));
  script.setInjectionPoint(QWebEngineScript::DocumentReady);
  script.setWorldId(QWebEngineScript::ApplicationWorld);
  script.setRunsOnSubFrames(false);
  script.setSourceCode(QString::fromLatin1(kDarkStyleScript).arg(QStringLiteral("true")));
  return script;
}

bool IsPageExtension(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  return suffix == QLatin1String("html") || suffix == QLatin1String("htm") ||
         suffix == QLatin1String("xhtml");
}

}  // namespace

struct HtmlView::PrintJob {
  QPageLayout layout;
  QPageRanges ranges;
  PdfDone done;
  int number = 0;
};

HtmlView::HtmlView(QWidget* parent) : QWebEngineView(parent) {
  LiveViews().append(this);
  setContextMenuPolicy(Qt::NoContextMenu);
  // A file dropped on a page goes to the window, which opens what it can; the view shows only the
  // program's own pages.
  setAcceptDrops(false);
  connect(this, &QWebEngineView::loadStarted, this, [this] { loading_ = true; });
  load_timeout_ = new QTimer(this);
  load_timeout_->setSingleShot(true);
  load_timeout_->setInterval(kLoadTimeoutMs);
  connect(load_timeout_, &QTimer::timeout, this, &HtmlView::StartPrint);
  connect(this, &QWebEngineView::loadFinished, this, [this] {
    loading_ = false;
    if (load_wait_) load_wait_->quit();
    if (job_ && load_timeout_->isActive()) {
      load_timeout_->stop();
      StartPrint();
    }
    // The engine may take the zoom of the address it shows: the view's zoom stays.
    if (!qFuzzyCompare(zoomFactor(), zoom_)) setZoomFactor(zoom_);
  });
}

QWebEnginePage* HtmlView::Page() {
  if (page_made_) return page();
  page_made_ = true;
  setPage(new LocalPage(SharedProfile(), this));
  // The page's ground before it has drawn, so that a dark window does not flash white.
  if (dark_pages) page()->setBackgroundColor(BlankColor());
  if (!qFuzzyCompare(zoom_, 1.0)) setZoomFactor(zoom_);
  return page();
}

void HtmlView::showEvent(QShowEvent* event) {
  Page();
  QWebEngineView::showEvent(event);
}

QColor HtmlView::BlankColor() { return dark_pages ? QColor(0x23, 0x23, 0x26) : QColor(Qt::white); }

void HtmlView::SetZoom(double zoom) {
  zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
  if (qFuzzyCompare(zoom, zoom_) && (!page_made_ || qFuzzyCompare(zoomFactor(), zoom))) return;
  zoom_ = zoom;
  if (page_made_) setZoomFactor(zoom);
  emit ZoomChanged(zoom);
}

void HtmlView::ZoomIn() {
  const auto next = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), zoom_ + 0.001);
  if (next != kZoomSteps.end()) SetZoom(*next);
}

void HtmlView::ZoomOut() {
  auto below = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), zoom_ - 0.001);
  if (below != kZoomSteps.begin()) SetZoom(*--below);
}

void HtmlView::FitCardTable() {
  WaitUntilLoaded();
  // The page answers later, or (with nothing) while it is destroyed with the view: the view is
  // used only while it is whole, asked of the list of live views (no cast of a view half gone).
  HtmlView* const self = this;
  QPointer<QObject> guard(this);
  Page()->runJavaScript(QString::fromLatin1(kCardTableExtentScript),
                        QWebEngineScript::ApplicationWorld, [self, guard](const QVariant& result) {
                          const QVariantList extent = result.toList();
                          if (extent.size() != 2) return;
                          if (guard.isNull() || !LiveViews().contains(self)) return;
                          // The page's pixels do not change with the zoom: the table's extent at
                          // zoom 1.
                          const double right = extent[0].toDouble();
                          const double bottom = extent[1].toDouble();
                          // Room for a scroll bar and a small margin.
                          const double room_x = self->width() - 24;
                          const double room_y = self->height() - 16;
                          if (right <= 0 || room_x <= 0 || room_y <= 0) return;
                          double fit = room_x / right;
                          if (bottom > 0) fit = std::min(fit, room_y / bottom);
                          // Whole percents, as the zoom is shown; no larger than twice the
                          // pictures' size.
                          self->SetZoom(std::floor(std::min(fit, 2.0) * 100) / 100);
                          self->page()->runJavaScript(QStringLiteral("window.scrollTo(0, 0)"),
                                                      QWebEngineScript::ApplicationWorld);
                        });
}

void HtmlView::childEvent(QChildEvent* event) {
  // The engine draws the page in a widget of its own, made when the page first shows: Ctrl+wheel
  // reaches that one.
  if (event->type() == QEvent::ChildAdded && event->child()->isWidgetType()) {
    event->child()->installEventFilter(this);
  }
  QWebEngineView::childEvent(event);
}

bool HtmlView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel) {
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (wheel->modifiers() & Qt::ControlModifier) {
      wheel_delta_ += wheel->angleDelta().y();
      // A notch of a wheel is 120; a touchpad sends smaller steps that add up.
      while (wheel_delta_ >= 120) {
        wheel_delta_ -= 120;
        ZoomIn();
      }
      while (wheel_delta_ <= -120) {
        wheel_delta_ += 120;
        ZoomOut();
      }
      return true;
    }
  }
  return QWebEngineView::eventFilter(watched, event);
}

HtmlView::~HtmlView() { LiveViews().removeAll(this); }

void HtmlView::SetDarkPages(bool dark) {
  if (dark == dark_pages) return;
  dark_pages = dark;
  // An engine not started yet takes the style when it starts, a view without a page its ground
  // when it makes one.
  if (shared_profile == nullptr) return;
  QWebEngineScriptCollection& scripts = *shared_profile->scripts();
  for (const QWebEngineScript& script : scripts.find(QStringLiteral("sibylon-dark"))) {
    scripts.remove(script);
  }
  if (dark) scripts.insert(DarkStyleScript());
  const QString now = QString::fromLatin1(kDarkStyleScript)
                          .arg(dark ? QStringLiteral("true") : QStringLiteral("false"));
  for (HtmlView* view : LiveViews()) {
    if (!view->page_made_) continue;
    // The page's ground before it has drawn, so that a dark window does not flash white.
    view->page()->setBackgroundColor(BlankColor());
    view->page()->runJavaScript(now, QWebEngineScript::ApplicationWorld);
  }
}

void HtmlView::EnableInlineImages() {
  inline_images = true;
  if (shared_profile != nullptr) {
    shared_profile->settings()->setAttribute(QWebEngineSettings::AutoLoadImages, true);
  }
}

QUrl HtmlView::PageUrl(const std::string& path) {
  const QString file = ToQString(path);
  QUrl url = QUrl::fromLocalFile(file);
  if (IsPageExtension(file)) return url;
  // A file address with another extension would be shown as text: the view's own scheme serves
  // it as a page, and the pictures it names relative to its folder through the same scheme.
  url.setScheme(QString::fromLatin1(kPageScheme));
  url.setHost(QString::fromLatin1(kPageHost));
  return url;
}

void HtmlView::Navigate(const std::string& path) {
  FinishPrint({});  // a print is of the page shown when it started
  shown_file_ = path;
  aborted_ = false;
  loading_ = true;  // from now on: the load starts a moment later
  QUrl url = PageUrl(path);
  if (to_top_) {
    // The engine takes a load of the address it shows for a reload, and a reload keeps the
    // scrolled place: a page of its own is a new address (the file ignores the query).
    to_top_ = false;
    url.setQuery(QStringLiteral("page=%1").arg(++new_pages_));
  }
  Page()->load(url);
}

void HtmlView::WaitUntilLoaded() {
  if (!loading_ || aborted_) return;
  QEventLoop wait;
  load_wait_ = waiting_ = &wait;
  QTimer::singleShot(kLoadTimeoutMs, &wait, &QEventLoop::quit);
  wait.exec();
  load_wait_ = waiting_ = nullptr;
}

void HtmlView::PreparePrint(const QPageLayout& layout) {
  // The printable part of a sheet in the page's pixels (96 to the inch).
  const QRectF sheet = layout.paintRect(QPageLayout::Point);
  const QString script = QString::fromLatin1(kPrintLayoutScript)
                             .arg(sheet.width() * 96 / 72, 0, 'f', 1)
                             .arg(sheet.height() * 96 / 72, 0, 'f', 1);
  // The answer may come after an abort has ended the wait: it goes to a place that outlives this.
  struct Answer {
    bool done = false;
    QEventLoop* wait = nullptr;
  };
  auto answer = std::make_shared<Answer>();
  Page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, [answer](const QVariant&) {
    answer->done = true;
    if (answer->wait) answer->wait->quit();
  });
  if (!answer->done && !aborted_) {
    QEventLoop wait;
    answer->wait = waiting_ = &wait;
    wait.exec();
    answer->wait = waiting_ = nullptr;
  }
}

void HtmlView::PrintPdf(const QPageLayout& layout, const QPageRanges& ranges, PdfDone done) {
  FinishPrint({});
  job_ = std::make_unique<PrintJob>(PrintJob{layout, ranges, std::move(done), ++jobs_});
  if (aborted_) {
    FinishPrint({});
  } else if (loading_) {
    load_timeout_->start();  // the page's loadFinished goes on, or the timeout
  } else {
    QTimer::singleShot(0, this, [this, number = jobs_] {
      if (job_ && job_->number == number) StartPrint();
    });
  }
}

void HtmlView::StartPrint() {
  if (!job_ || aborted_) return;
  load_timeout_->stop();
  const QRectF sheet = job_->layout.paintRect(QPageLayout::Point);
  const QString script = QString::fromLatin1(kPrintLayoutScript)
                             .arg(sheet.width() * 96 / 72, 0, 'f', 1)
                             .arg(sheet.height() * 96 / 72, 0, 'f', 1);
  // The engine's answers come later, perhaps after the view is gone or the print gave way.
  const QPointer<HtmlView> self(this);
  const int number = job_->number;
  const auto current = [self, number] {
    return self && self->job_ && self->job_->number == number && !self->aborted_;
  };
  Page()->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                        [self, current](const QVariant&) {
                          if (!current()) return;
                          self->printToPdf(
                              [self, current](const QByteArray& pdf) {
                                if (current()) self->FinishPrint(pdf);
                              },
                              self->job_->layout, self->job_->ranges);
                        });
}

void HtmlView::FinishPrint(QByteArray pdf) {
  if (!job_) return;
  load_timeout_->stop();
  PdfDone done = std::move(job_->done);
  job_.reset();
  if (aborted_) pdf.clear();
  // Whoever waits hears of it from the event loop, never inside a call of its own.
  QTimer::singleShot(0, this, [done = std::move(done), pdf = std::move(pdf)] {
    if (done) done(pdf);
  });
}

void HtmlView::SavePdf(const std::string& path, const QPageLayout& layout,
                       const QPageRanges& ranges, std::function<void(bool written)> finished) {
  PrintPdf(layout, ranges, [this, path, finished = std::move(finished)](const QByteArray& pdf) {
    bool written = false;
    Guarded(window(), [&] {
      if (aborted_) return;
      if (pdf.isEmpty()) throw CannotCreateFile(path, EIO);
      SaveToFile(path, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
      written = true;
    });
    if (finished) finished(written);
  });
}

void HtmlView::Abort() {
  aborted_ = true;
  if (page_made_) triggerPageAction(QWebEnginePage::Stop);
  if (waiting_) waiting_->quit();
  FinishPrint({});
}

QPageLayout HtmlView::LocalePageLayout() {
  const bool us = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
  return QPageLayout(QPageSize(us ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

void HtmlView::PrintPreview() {
  auto* printer = new QPrinter(QPrinter::HighResolution);
  auto* dialog = new QPrintPreviewDialog(printer, window());
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QObject::destroyed, [printer] { delete printer; });
  connect(dialog, &QPrintPreviewDialog::paintRequested, this,
          [this, dialog](QPrinter* target) { Guarded(dialog, [&] { PaintForPreview(target); }); });
  dialog->open();
}

void HtmlView::PaintForPreview(QPrinter* target) {
  // The preview records what is painted through a paint engine of its own, of the picture type.
  const bool preview =
      target->paintEngine() != nullptr && target->paintEngine()->type() == QPaintEngine::Picture;
  if (!preview && target->outputFormat() == QPrinter::PdfFormat &&
      !target->outputFileName().isEmpty()) {
    // "Print to File": the engine's own PDF, with the page setup chosen, keeps the text.
    const QString file = target->outputFileName();
    SavePdf(ToBytes(file), target->pageLayout(), target->pageRanges(), [this, file](bool written) {
      if (written)
        StatusConfirmation::Confirm(this, tr("Saved the reading as %1.").arg(file), file);
    });
    return;
  }
  WaitUntilLoaded();
  PreparePrint(target->pageLayout());
  target->setResolution(preview ? kPreviewResolution : kPaperResolution);
  QEventLoop wait;
  connect(this, &QWebEngineView::printFinished, &wait, &QEventLoop::quit);
  Page();
  print(target);
  wait.exec();
}

void HtmlView::SaveAs() {
  if (shown_file_.empty()) return;
  const QString target =
      FileDialog::SaveFileName(window(), FileKind::kReadingHtml, tr("Save HTML"),
                               QFileInfo(ToQString(shown_file_)).completeBaseName() + ".html",
                               tr("Web pages (*.html *.htm);;All files (*)"));
  if (target.isEmpty()) return;
  SaveToFile(ToBytes(target), ReadFileBytes(shown_file_));
  StatusConfirmation::Confirm(this, tr("Saved the page as %1.").arg(target), target);
}

}  // namespace sibylon
