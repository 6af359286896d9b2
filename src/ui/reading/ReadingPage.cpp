/*
 * Builds the reading page: a fixed-height bar of absolutely placed buttons over a splitter that
 * holds the HTML view and, once SetNotesPane is given one, a notes pane. "Fit to Window" and
 * "Notes" are children of the panel that float over the view's top-right corner. The event filter
 * on the view and on the bar re-places them, and the full-screen buttons, whenever sizes change.
 * Some bar buttons act on the view directly, while the others are re-emitted as signals for the
 * window. The panel can be lent elsewhere in full screen, and TakeBackPanel puts it back into this
 * page's layout.
 */
#include "ui/reading/ReadingPage.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/FileBytes.h"
#include "database/ReadingFileName.h"
#include "reading/SelfContainedPage.h"
#include "ui/htmlview/HtmlView.h"
#include "ui/widgets/FileDialog.h"
#include "ui/widgets/Guard.h"
#include "ui/widgets/NamedControls.h"
#include "ui/widgets/StatusConfirmation.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {

ReadingPage::ReadingPage(std::string pictures_folder, QWidget* parent)
    : QWidget(parent), pictures_folder_(std::move(pictures_folder)) {
  setObjectName(QStringLiteral("TabSheet3"));
  panel_ = NamedPage("Panel2");
  auto* page_layout = new QVBoxLayout(this);
  // No margins, so the panel fills the page.
  page_layout->setContentsMargins(0, 0, 0, 0);
  page_layout->addWidget(panel_);

  bar_ = NamedPage("Panel1");
  // The bar's children are placed with setGeometry rather than a layout, so the bar needs a fixed
  // height to hold them.
  bar_->setFixedHeight(35);
  QLabel* label = NamedLabel("Label49", tr("Name of the Spread:"), bar_);
  label->setGeometry(6, 10, 116, 16);
  file_name_ = NamedEdit("Edit2", QString(), bar_);
  // The name field gave up some of its width to the two buttons that take a reading away.
  file_name_->setGeometry(124, 6, 193, 23);
  label->setBuddy(file_name_);
  save_html_ = NamedButton("Button6", tr("Save HTML"), bar_);
  save_html_->setGeometry(323, 5, 80, 25);
  save_html_->hide();
  // This takes the spot that the hidden "Save HTML" button would use.
  save_to_database_ = NamedButton("Button4", tr("Save to Database"), bar_);
  save_to_database_->setGeometry(323, 5, 110, 25);
  return_new_spread_ = NamedButton("ButtonReturnNS", tr("New Spread"), bar_);
  return_new_spread_->setGeometry(560, 5, 90, 25);
  return_new_spread_->hide();
  print_ = NamedButton("Button5", tr("Print"), bar_);
  print_->setGeometry(439, 5, 75, 25);
  save_pdf_ = NamedButton("ButtonSavePdf", tr("Save as PDF"), bar_);
  save_pdf_->setGeometry(520, 5, 80, 25);
  save_pdf_->setToolTip(tr("Save the reading as a PDF document"));
  export_page_ = NamedButton("ButtonExportPage", tr("Export Page"), bar_);
  export_page_->setGeometry(606, 5, 78, 25);
  export_page_->setToolTip(tr("Save the reading as one web page with its pictures inside"));
  full_screen_ = NamedButton("ButtonFSV", tr("Full Screen"), bar_);
  full_screen_->setGeometry(690, 5, 83, 25);
  restore_window_ = NamedButton("ButtonNSV", tr("Restore Window"), bar_);
  QFont bold = restore_window_->font();
  bold.setBold(true);
  restore_window_->setFont(bold);
  // Only this y is kept in full screen; PlaceFullScreenButtons recomputes x from the bar's width.
  restore_window_->setGeometry(659, 5, 115, 25);
  restore_window_->hide();
  // The bar is watched for resizes so the full-screen buttons can follow its right edge.
  bar_->installEventFilter(this);

  view_and_notes_ = new QSplitter(Qt::Horizontal, panel_);
  view_and_notes_->setObjectName(QStringLiteral("ReadingSplitter"));
  // Neither the view nor the notes can be dragged down to nothing.
  view_and_notes_->setChildrenCollapsible(false);
  view_ = new HtmlView(view_and_notes_);
  view_->setObjectName(QStringLiteral("CppWebBrowser1"));
  NameAfter(view_, {this});
  view_and_notes_->addWidget(view_);
  // Over the view's top right corner, so that no control of the bar moves for it.
  fit_reading_ = NamedButton("ButtonFitReading", tr("Fit to Window"), panel_);
  fit_reading_->setToolTip(tr("Zoom the reading so that the whole card table is in view"));
  // Tab can reach the button, but a click does not move focus away from the view.
  fit_reading_->setFocusPolicy(Qt::TabFocus);
  fit_reading_->setCursor(Qt::ArrowCursor);
  auto* panel_layout = new QVBoxLayout(panel_);
  panel_layout->setContentsMargins(0, 0, 0, 0);
  panel_layout->setSpacing(0);
  panel_layout->addWidget(bar_);
  panel_layout->addWidget(view_and_notes_, 1);
  // Over the view's top right corner, where the page has no text of its own; it neither moves nor
  // narrows anything while the pane is closed.
  notes_button_ = new QToolButton(panel_);
  notes_button_->setObjectName(QStringLiteral("ReadingNotes"));
  notes_button_->setText(tr("&Notes"));
  notes_button_->setAccessibleName(tr("Notes"));
  notes_button_->setToolTip(tr("Notes, outcome, tags and photos of this reading"));
  notes_button_->setCheckable(true);
  notes_button_->setFocusPolicy(Qt::StrongFocus);
  notes_button_->setAutoRaise(false);
  // Hidden until SetNotesPane gives the page a pane to open.
  notes_button_->hide();
  // The view is watched so the floating buttons follow its moves and resizes.
  view_->installEventFilter(this);

  OnUserAction(file_name_, &QLineEdit::textChanged, this, &ReadingPage::Edit2Change);
  OnUserAction(print_, &QPushButton::clicked, this, [this] { view_->PrintPreview(); });
  OnUserAction(save_html_, &QPushButton::clicked, this, [this] { view_->SaveAs(); });
  OnUserAction(save_pdf_, &QPushButton::clicked, this, &ReadingPage::SavePdfClick);
  OnUserAction(export_page_, &QPushButton::clicked, this, &ReadingPage::ExportPageClick);
  OnUserAction(fit_reading_, &QPushButton::clicked, this, &ReadingPage::FitReadingClick);
  // The view's zoom changes are passed on as this page's own signal.
  connect(view_, &HtmlView::ZoomChanged, this, &ReadingPage::ZoomChanged);
  connect(save_to_database_, &QPushButton::clicked, this, &ReadingPage::SaveToDatabaseClicked);
  connect(full_screen_, &QPushButton::clicked, this, &ReadingPage::FullScreenClicked);
  connect(restore_window_, &QPushButton::clicked, this, &ReadingPage::RestoreWindowClicked);
  connect(return_new_spread_, &QPushButton::clicked, this, &ReadingPage::ReturnNewSpreadClicked);
}

std::string ReadingPage::FileName() const { return ToBytes(file_name_->text()); }

void ReadingPage::SetFileName(const QString& name) { file_name_->setText(name); }

void ReadingPage::FocusFileName() { file_name_->setFocus(); }

void ReadingPage::Edit2Change() {
  const QString clean = ToQString(RemoveRestrictedSymbols(ToBytes(file_name_->text())));
  if (clean != file_name_->text()) {
    // The cursor moves left by the number of characters removed: typing one restricted character
    // with the cursor at 5 in a 6-character text leaves 5 characters and the cursor at 4.
    const int cursor = file_name_->cursorPosition() - (file_name_->text().size() - clean.size());
    file_name_->setText(clean);
    file_name_->setCursorPosition(std::max(0, cursor));
  }
  // An empty name disables saving to the database.
  save_to_database_->setEnabled(!file_name_->text().isEmpty());
}

void ReadingPage::ShowPage(const std::string& path) { view_->Navigate(path); }

void ReadingPage::SetNotesPane(QWidget* pane) {
  notes_ = pane;
  // The splitter takes the pane as its second widget, after the view at index 0.
  pane->setParent(view_and_notes_);
  view_and_notes_->addWidget(pane);
  // When the window is resized the view takes the extra width and the notes keep theirs.
  view_and_notes_->setStretchFactor(0, 1);
  view_and_notes_->setStretchFactor(1, 0);
  pane->hide();
  notes_button_->show();
  notes_button_->raise();
  PlaceFitButton();
  PlaceNotesButton();
  connect(notes_button_, &QToolButton::toggled, this, &ReadingPage::ShowNotes);
}

void ReadingPage::ShowNotes(bool shown) {
  if (!notes_) return;
  {
    // The blocker keeps setChecked from emitting toggled and calling this method again.
    const QSignalBlocker quiet(notes_button_);
    notes_button_->setChecked(shown);
  }
  notes_->setVisible(shown);
  // The splitter has to take the pane's new visibility into account before its sizes are set.
  view_and_notes_->refresh();
  if (shown) {
    const int total = view_and_notes_->width();
    // The pane gets up to 300 pixels but never more than half: 900 wide gives 600 and 300, and 500
    // wide gives 250 and 250.
    const int pane = std::min(300, total / 2);
    view_and_notes_->setSizes({total - pane, pane});
  }
  // Opening or closing the pane changes the view's width, so the corner buttons are placed again.
  PlaceFitButton();
  PlaceNotesButton();
}

bool ReadingPage::NotesShown() const { return notes_ && notes_->isVisible(); }

void ReadingPage::PlaceNotesButton() {
  // Left of the Fit to Window button, on the same line.
  const QSize size = notes_button_->sizeHint();
  // The button is placed 6 pixels left of Fit to Window, with the same top.
  notes_button_->setGeometry(fit_reading_->x() - 6 - size.width(), fit_reading_->y(), size.width(),
                             size.height());
  notes_button_->raise();
}

void ReadingPage::ShowNewPage(const std::string& path) {
  view_->OpenNextAtTop();
  view_->Navigate(path);
}

void ReadingPage::FitReadingClick() {
  // Nothing is shown yet, so there is nothing to fit.
  if (view_->ShownFile().empty()) return;
  view_->FitCardTable();
}

void ReadingPage::PlaceFitButton() {
  // The button is sized to its text first, so that its width is right when it is placed.
  fit_reading_->adjustSize();
  const int scroll_bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  // The view sits in the splitter beside the notes; the button is the panel's.
  const QPoint corner = view_->mapTo(panel_, QPoint(view_->width(), 0));
  // For a right edge at 800, a 16-pixel scroll bar and a 90-pixel button, x is 800−16−6−90 = 688,
  // and the button sits 6 pixels below the top.
  fit_reading_->move(corner.x() - scroll_bar - 6 - fit_reading_->width(), corner.y() + 6);
  fit_reading_->raise();
}

QString ReadingPage::SuggestedFile(const QString& extension) const {
  const QString name = file_name_->text().trimmed();
  // An empty name gives "Reading.pdf", and "Morning" gives "Morning.pdf".
  return (name.isEmpty() ? tr("Reading", "file name") : name) + extension;
}

void ReadingPage::SavePdfClick() {
  if (view_->ShownFile().empty()) return;
  const QString target = FileDialog::SaveFileName(
      window(), FileKind::kReadingPdf, tr("Save as PDF", "file dialog"),
      SuggestedFile(QStringLiteral(".pdf")), tr("PDF documents (*.pdf)"), QStringLiteral("pdf"));
  // An empty target means the user cancelled the file dialog.
  if (target.isEmpty()) return;
  // The engine prints while events go on: the bar waits until the file is written.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  bar_->setEnabled(false);
  // The callback restores the bar and the cursor whether or not the file was written; only a
  // written file gets a confirmation.
  view_->SavePdf(ToBytes(target), HtmlView::LocalePageLayout(), {}, [this, target](bool written) {
    bar_->setEnabled(true);
    QApplication::restoreOverrideCursor();
    if (written) {
      StatusConfirmation::Confirm(this, tr("Saved the reading as %1.").arg(target), target);
    }
  });
}

void ReadingPage::ExportPageClick() {
  const std::string shown = view_->ShownFile();
  if (shown.empty()) return;
  const QString target =
      FileDialog::SaveFileName(window(), FileKind::kReadingHtml, tr("Export Page", "file dialog"),
                               SuggestedFile(QStringLiteral(".html")),
                               tr("Web pages (*.html *.htm)"), QStringLiteral("html"));
  if (target.isEmpty()) return;
  // This is the shown page's own folder with a trailing slash, against which the page's relative
  // picture paths are resolved.
  const std::string folder = ToBytes(QFileInfo(ToQString(shown)).absolutePath()) + "/";
  SaveToFile(ToBytes(target), SelfContainedPage(ReadFileBytes(shown), folder, pictures_folder_));
  StatusConfirmation::Confirm(this, tr("Saved the reading as %1.").arg(target), target);
}

void ReadingPage::ShowFullScreenButtons(bool full_screen) {
  // Exactly one of Full Screen and Restore Window is visible at a time.
  full_screen_->setVisible(!full_screen);
  restore_window_->setVisible(full_screen);
  return_new_spread_->setVisible(full_screen);
  // The bar may already be wide when this is called, so the buttons are placed now rather than
  // waiting for a resize.
  if (full_screen) PlaceFullScreenButtons();
}

void ReadingPage::TakeBackPanel() {
  // Adding the panel back to this page's layout makes it the page's child again; it is shown in
  // case it was hidden while lent.
  layout()->addWidget(panel_);
  panel_->show();
}

void ReadingPage::PlaceFullScreenButtons() {
  const int width = bar_->width();
  // On a 1280-wide bar, Restore Window (115) goes to x 1163 and New Spread (90) to 1280−90−115−10
  // = 1065, leaving an 8-pixel gap.
  restore_window_->move(width - restore_window_->width() - 2, restore_window_->y());
  return_new_spread_->move(width - return_new_spread_->width() - restore_window_->width() - 10,
                           return_new_spread_->y());
}

bool ReadingPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move ||
                           event->type() == QEvent::Show)) {
    PlaceFitButton();
    PlaceNotesButton();
  }
  // The bar widens when the window goes full screen; the buttons keep to its right edge.
  if (watched == bar_ && event->type() == QEvent::Resize && !restore_window_->isHidden()) {
    PlaceFullScreenButtons();
  }
  // Events are only observed here and are always passed on to the base class.
  return QWidget::eventFilter(watched, event);
}

std::map<std::string, QAbstractButton*> ReadingPage::CommandButtons() const {
  // Only these seven buttons back menu commands; Save HTML and New Spread have none.
  return {{"Button4", save_to_database_},     {"Button5", print_},
          {"ButtonSavePdf", save_pdf_},       {"ButtonExportPage", export_page_},
          {"ButtonFitReading", fit_reading_}, {"ButtonFSV", full_screen_},
          {"ButtonNSV", restore_window_}};
}

QByteArray ReadingPage::SplitterState() const { return view_and_notes_->saveState(); }

void ReadingPage::RestoreSplitterState(const QByteArray& state) {
  view_and_notes_->restoreState(state);
}

}  // namespace sibylon
