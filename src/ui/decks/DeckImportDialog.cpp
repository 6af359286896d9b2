/*
 * Drives the import of a deck from a folder of pictures, a zipped deck file, or a deck installed
 * for every program. ReadFolder starts a background read: ScanSource unpacks a file into a
 * temporary folder under the work folder, then scans it. Each read carries a generation number, so
 * ScanFinished drops the results of reads that were overtaken and deletes what they unpacked. An
 * accepted scan feeds ShowMapping, which maps pictures to cards for the chosen trump order and
 * refreshes the table, summary and buttons. Meanwhile a concurrent map reads one thumbnail per
 * distinct picture, and ThumbnailRead fills them in. Import waits until every thumbnail is back
 * (PreviewReady); ImportClicked then hands a DeckImportRequest to a DeckImportJob whose Finished
 * signal closes or reports.
 */
#include "ui/decks/DeckImportDialog.h"

#include <sys/stat.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>

#include "archive/SafeArchive.h"
#include "base/AppError.h"
#include "base/FolderListing.h"
#include "base/FolderTree.h"
#include "base/TempFileName.h"
#include "deckimport/DeckExport.h"
#include "deckimport/DeckFolders.h"
#include "deckimport/DeckPaths.h"
#include "ui/decks/DeckImportJob.h"
#include "ui/widgets/DeckPictures.h"
#include "ui/widgets/FileDialog.h"
#include "ui/widgets/Guard.h"
#include "ui/widgets/LanguageInUse.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/MessageText.h"
#include "ui/widgets/NamedControls.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {
namespace {

// Thumbnail height in pixels. Both the table's row height and the picture column's width are
// derived from it.
constexpr int kThumbnailHeight = 60;
// Column indexes of the preview table; kColumns, listed last, is their count.
enum Column { kNumber, kPicture, kTitle, kDeckName, kFile, kColumns };

// The name tables of a deck in the interface's language where it has one.
std::vector<std::string> NameLanguages() {
  // English alone when the interface is English. Otherwise the interface language comes first,
  // with English after it as the fallback.
  if (InterfaceLanguage() == QLatin1String("en")) return {"en"};
  return {ToBytes(InterfaceLanguage()), "en"};
}

// The picture formats this build decodes: JPEG through libjpeg, the rest as Qt's plugins can.
std::vector<std::string> DecodableExtensions() {
  // The JPEG extensions are listed by hand; Qt's formats are added in lower case after them.
  std::vector<std::string> extensions = {"jpg", "jpeg", "jpe"};
  for (const QByteArray& format : QImageReader::supportedImageFormats()) {
    extensions.push_back(format.toLower().toStdString());
  }
  return extensions;
}

// The folder a deck file's unpacked deck lies in: its top, or the one folder there that holds
// deck.toml (a deck packed with its folder around it).
std::string DeckRootOf(const std::string& unpacked) {
  struct stat info;
  // Looks in the top folder first. Only when it lacks deck.toml does the code look one level down,
  // and only when there is exactly one subfolder. Example: "x/" holding only "Tarot/deck.toml"
  // gives "x/Tarot/". If the listing fails, the top folder is kept.
  if (::stat((unpacked + "deck.toml").c_str(), &info) == 0) return unpacked;
  try {
    const std::vector<std::string> folders = ListSubfolders(unpacked);
    if (folders.size() == 1 && ::stat((unpacked + folders[0] + "/deck.toml").c_str(), &info) == 0) {
      return unpacked + folders[0] + "/";
    }
  } catch (const AppError&) {
  }
  return unpacked;
}

// Reads a folder, or unpacks a deck file and reads that, on a worker thread. Nothing is thrown.
DeckImportDialog::ScanOutcome ScanSource(int generation, const std::string& path,
                                         const ScanOptions& options,
                                         const std::shared_ptr<std::atomic<bool>>& cancel,
                                         const std::string& work_folder) {
  DeckImportDialog::ScanOutcome outcome;
  outcome.generation = generation;
  try {
    struct stat info;
    // A regular file is taken as a zipped deck. Anything else is passed on as a folder path.
    if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
      std::string temp = TempFileTemplate(work_folder + "deck-file");
      // mkdtemp fills in the template's trailing characters in place, so afterwards temp names the
      // created folder.
      if (::mkdtemp(temp.data()) == nullptr) throw CannotCreateFile(work_folder, errno);
      // Set before unpacking, so whoever gets the outcome can remove the folder even after a
      // failure or a cancel.
      outcome.unpacked = temp + "/";
      const UnpackedArchive unpacked =
          UnpackZip(path, outcome.unpacked, ArchiveLimits(), cancel.get());
      // A cancelled unpack returns no root and no error, which ScanFinished treats as nothing
      // read.
      if (unpacked.cancelled) return outcome;
      outcome.root = DeckRootOf(outcome.unpacked);
    } else {
      // The root must end in a slash, because picture paths are later joined to it by plain
      // concatenation. The path is not empty here, since ReadFolder returns early on an empty
      // field.
      outcome.root = path.back() == '/' ? path : path + "/";
    }
    outcome.scan = ScanDeckFolder(outcome.root, options, cancel.get());
  } catch (const std::exception& error) {
    outcome.error = MessageText(error);
  } catch (...) {
    outcome.error = DeckImportDialog::tr("The folder cannot be read.");
  }
  return outcome;
}

QString LayoutText(const DeckScan& scan) {
  const QString from = ToQString(scan.pictures_from);
  switch (scan.layout) {
    case DeckLayout::kOwn:
      return DeckImportDialog::tr("this program's own layout (normal/, reversed/, blank/)");
    case DeckLayout::kOpenDeck:
      return from.isEmpty()
                 ? DeckImportDialog::tr("open deck layout (deck.toml), pictures beside deck.toml")
                 : DeckImportDialog::tr("open deck layout (deck.toml), pictures from %1/")
                       .arg(from);
    case DeckLayout::kNumbered: {
      QString text = DeckImportDialog::tr("one folder numbered %1-%2 in the traditional order")
                         .arg(scan.first_number)
                         .arg(scan.first_number + 77);
      if (!from.isEmpty()) text += QStringLiteral(" (%1/)").arg(from);
      return text;
    }
    case DeckLayout::kNamed: {
      QString text = DeckImportDialog::tr("one folder named by card");
      if (!from.isEmpty()) text += QStringLiteral(" (%1/)").arg(from);
      return text;
    }
    case DeckLayout::kUnknown:
      break;
  }
  return DeckImportDialog::tr("no card pictures recognised");
}

QString CardList(const std::vector<int>& cards) {
  QStringList numbers;
  for (const int card : cards) numbers << QString::number(card);
  return numbers.join(QStringLiteral(", "));
}

// Cells can be selected but not edited; the table is only a preview.
QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

}  // namespace

DeckImportDialog::DeckImportDialog(std::string cards_folder, CardTitleList titles, QWidget* parent,
                                   std::string work_folder)
    : QDialog(parent),
      cards_(std::move(cards_folder)),
      titles_(std::move(titles)),
      work_folder_(std::move(work_folder)) {
  // Derives the default work folder from the cards folder: strip trailing slashes, keep everything
  // up to the last slash, and add "xfiles/". Example: "/app/cards/" becomes "/app/" and then
  // "/app/xfiles/". With no slash at all, rfind gives npos, npos + 1 wraps to 0, and the result is
  // just "xfiles/".
  if (work_folder_.empty()) {
    // cards/ and xfiles/ lie side by side in the AppFolder.
    std::string root = cards_;
    while (!root.empty() && root.back() == '/') root.pop_back();
    work_folder_ = root.substr(0, root.rfind('/') + 1) + "xfiles/";
  }
  setObjectName(QStringLiteral("DeckImportDialog"));
  setWindowTitle(tr("Import Deck"));
  resize(760, 600);
  auto* grid = new QGridLayout(this);

  auto* folder_label = NamedLabel("DeckImportFolderLabel", tr("Deck folder:"), this);
  folder_ = NamedEdit("DeckImportFolder", QString(), this);
  folder_->setAccessibleName(tr("Deck folder"));
  folder_->setPlaceholderText(
      tr("A folder of card pictures or a deck file: type it and press Enter, or choose it"));
  folder_label->setBuddy(folder_);
  browse_ = NamedButton("DeckImportBrowse", tr("Browse…"), this);
  grid->addWidget(folder_label, 0, 0);
  grid->addWidget(folder_, 0, 1);
  grid->addWidget(browse_, 0, 2);

  // The decks installed for every tarot program.
  auto* library_label = NamedLabel("DeckImportLibraryLabel", tr("Installed decks:"), this);
  library_ = NamedComboBox("DeckImportLibrary", this);
  library_->setAccessibleName(tr("Installed decks"));
  library_->setToolTip(tr("Decks installed for every tarot program on this computer"));
  library_->addItem(tr("Looking for installed decks…"));
  // Stays disabled, showing only this message, until the background listing reaches
  // LibraryListedNow.
  library_->setEnabled(false);
  library_label->setBuddy(library_);
  grid->addWidget(library_label, 1, 0);
  grid->addWidget(library_, 1, 1, 1, 2);

  auto* name_label = NamedLabel("DeckImportNameLabel", tr("Deck name:"), this);
  name_ = NamedEdit("DeckImportName", QString(), this);
  name_->setAccessibleName(tr("Deck name"));
  name_->setMaxLength(static_cast<int>(kMaxDeckNameLength));
  name_label->setBuddy(name_);
  grid->addWidget(name_label, 2, 0);
  grid->addWidget(name_, 2, 1, 1, 2);

  auto* order_label = NamedLabel("DeckImportTrumpOrderLabel", tr("Trump order:"), this);
  order_ = NamedComboBox("DeckImportTrumpOrder", this);
  order_->addItem(tr("Strength VIII, Justice XI"));
  order_->addItem(tr("Justice VIII, Strength XI"));
  order_->setAccessibleName(tr("Trump order"));
  order_->setToolTip(
      tr("How the deck numbers Strength and Justice; the program's card 8 is "
         "always Justice and card 11 Force."));
  order_label->setBuddy(order_);
  fill_ = NamedCheckBox("DeckImportFillBlank", tr("Fill missing cards with the blank card"), false,
                        this);
  auto* options = new QHBoxLayout;
  options->addWidget(order_);
  options->addSpacing(16);
  options->addWidget(fill_);
  options->addStretch(1);
  grid->addWidget(order_label, 3, 0);
  grid->addLayout(options, 3, 1, 1, 2);

  layout_ = NamedLabel("DeckImportLayout", QString(), this);
  layout_->setWordWrap(true);
  grid->addWidget(layout_, 4, 0, 1, 3);

  // One row for each card, fixed for the life of the dialog; ShowMapping and ThumbnailRead replace
  // cells but never rows.
  preview_ = new QTableWidget(kCardCount, kColumns, this);
  preview_->setObjectName(QStringLiteral("DeckImportPreview"));
  preview_->setAccessibleName(tr("Cards and their pictures"));
  preview_->setHorizontalHeaderLabels(
      {tr("No."), tr("Picture"), tr("Title"), tr("In the deck"), tr("Picture file")});
  preview_->verticalHeader()->hide();
  preview_->verticalHeader()->setDefaultSectionSize(kThumbnailHeight + 6);
  preview_->setIconSize(QSize(kThumbnailHeight, kThumbnailHeight));
  preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  preview_->setSelectionBehavior(QAbstractItemView::SelectRows);
  preview_->setWordWrap(true);
  preview_->setColumnWidth(kNumber, 36);
  preview_->setColumnWidth(kPicture, kThumbnailHeight + 16);
  preview_->setColumnWidth(kTitle, 170);
  preview_->setColumnWidth(kDeckName, 150);
  preview_->horizontalHeader()->setStretchLastSection(true);
  grid->addWidget(preview_, 5, 0, 1, 3);
  grid->setRowStretch(5, 1);

  summary_ = NamedLabel("DeckImportSummary", QString(), this);
  summary_->setWordWrap(true);
  summary_->setTextFormat(Qt::PlainText);
  grid->addWidget(summary_, 6, 0, 1, 3);

  auto* bottom = new QHBoxLayout;
  progress_ = new QProgressBar(this);
  progress_->setObjectName(QStringLiteral("DeckImportProgress"));
  progress_->setAccessibleName(tr("Import progress"));
  progress_->setVisible(false);
  bottom->addWidget(progress_, 1);
  bottom->addStretch(0);
  import_ = NamedButton("DeckImportStart", tr("Import"), this);
  cancel_ = NamedButton("DeckImportCancel", tr("Cancel"), this);
  // Enter in a field reads the folder, it does not start an import.
  for (QPushButton* button : {browse_, import_, cancel_}) button->setAutoDefault(false);
  bottom->addWidget(import_);
  bottom->addWidget(cancel_);
  grid->addLayout(bottom, 7, 0, 1, 3);

  for (int card = 0; card < kCardCount; ++card) {
    preview_->setItem(card, kNumber, Cell(QString::number(card)));
    QString title = card < static_cast<int>(titles_.size())
                        ? ToQString(titles_[static_cast<std::size_t>(card)])
                        : QString();
    if (card == 0 && title.trimmed().isEmpty()) title = tr("(blank card)");
    preview_->setItem(card, kTitle, Cell(title));
  }
  // Hidden until ShowMapping finds a card whose deck name differs from the program's title.
  preview_->setColumnHidden(kDeckName, true);

  OnUserAction(browse_, &QPushButton::clicked, this, &DeckImportDialog::BrowseClicked);
  OnUserAction(folder_, &QLineEdit::returnPressed, this, &DeckImportDialog::ReadFolder);
  OnUserAction(folder_, &QLineEdit::editingFinished, this, &DeckImportDialog::FolderEdited);
  OnUserAction(name_, &QLineEdit::textEdited, this, &DeckImportDialog::NameEdited);
  OnUserAction(order_, &QComboBox::currentIndexChanged, this, &DeckImportDialog::OrderChanged);
  OnUserAction(fill_, &QCheckBox::toggled, this, &DeckImportDialog::ShowSummary);
  OnUserAction(import_, &QPushButton::clicked, this, &DeckImportDialog::ImportClicked);
  OnUserAction(cancel_, &QPushButton::clicked, this, &DeckImportDialog::CancelClicked);
  OnUserAction(&reading_, &QFutureWatcherBase::resultReadyAt, this,
               &DeckImportDialog::ThumbnailRead);
  OnUserAction(&scan_watcher_, &QFutureWatcherBase::finished, this,
               &DeckImportDialog::ScanFinished);
  OnUserAction(&library_watcher_, &QFutureWatcherBase::finished, this,
               &DeckImportDialog::LibraryListedNow);
  OnUserAction(library_, &QComboBox::activated, this, &DeckImportDialog::LibraryChosen);
  ShowMapping();
  // Lists the installed decks on a worker thread. Any exception there becomes an empty list, which
  // LibraryListedNow shows as none installed.
  library_watcher_.setFuture(QtConcurrent::run([roots = DeckLibraryRoots()] {
    try {
      return ListLibraryDecks(roots);
    } catch (...) {
      return std::vector<LibraryDeck>();
    }
  }));
}

DeckImportDialog::~DeckImportDialog() {
  // The folder field loses the focus while the children go, and its "editing finished" must not
  // reach a dialog that is half destroyed.
  folder_->disconnect(this);
  // The import first (it reads the unpacked deck), then whatever reads pictures or folders; the
  // workers throw nothing, and should one, a destructor must not pass it on.
  job_.reset();
  // Raising the flag first lets a running scan stop early, so the waits below do not last a whole
  // scan.
  if (scan_cancel_) *scan_cancel_ = true;
  reading_.cancel();
  try {
    reading_.waitForFinished();
    scan_watcher_.waitForFinished();
    library_watcher_.waitForFinished();
    // A finished scan may hold an unpacked folder that ScanFinished never adopted, because it was
    // from an older generation or its slot never ran. That folder is removed here unless it is
    // unpacked_, which is removed below, so no folder is removed twice.
    if (scan_watcher_.future().resultCount() > 0) {
      const ScanOutcome last = scan_watcher_.result();
      if (!last.unpacked.empty() && last.unpacked != unpacked_) RemoveFolderTree(last.unpacked);
    }
  } catch (...) {
  }
  if (!unpacked_.empty()) RemoveFolderTree(unpacked_);
}

bool DeckImportDialog::PreviewReady() const {
  // Ready means a source was accepted and every distinct picture's thumbnail has come back,
  // readable or not.
  return !scanning_ && !source_.empty() && thumbnails_.size() >= thumbnails_wanted_;
}

bool DeckImportDialog::Importing() const { return job_ && job_->Running(); }

void DeckImportDialog::BrowseClicked() {
  const QString chosen = FileDialog::ExistingFolderOrFile(
      this, tr("Deck folder"), folder_->text().isEmpty() ? QDir::homePath() : folder_->text(),
      tr("Deck files (*%1 *.zip)").arg(QLatin1String(kDeckFileExtension)), browse_);
  if (chosen.isEmpty()) return;
  folder_->setText(chosen);
  ReadFolder();
}

void DeckImportDialog::OpenSource(const QString& path) {
  folder_->setText(path);
  ReadFolder();
}

void DeckImportDialog::FolderEdited() {
  // editingFinished also follows Enter, which has already read the folder. Comparing with
  // last_read_ stops the same path from being read twice.
  if (folder_->text() != last_read_) ReadFolder();
}

void DeckImportDialog::StopReading() {
  if (scan_cancel_) *scan_cancel_ = true;
  // Cancelling and waiting means no thumbnail of the old source can arrive after the caches below
  // are cleared.
  reading_.cancel();
  try {
    reading_.waitForFinished();
  } catch (...) {
  }
}

void DeckImportDialog::ReadFolder() {
  // While a job writes the deck, its source cannot change.
  if (Importing()) return;
  // Another folder starts from the usual trump order, unless it states its own.
  another_folder_ = folder_->text() != last_read_;
  last_read_ = folder_->text();
  StopReading();
  thumbnails_.clear();
  thumbnails_wanted_ = 0;
  source_.clear();
  shown_source_.clear();
  scan_ = DeckScan();
  // The deck file read before is no longer looked at.
  if (!unpacked_.empty()) RemoveFolderTree(std::exchange(unpacked_, std::string()));
  const QString typed = folder_->text().trimmed();
  // An empty field starts no read; ShowMapping then asks for a folder.
  scanning_ = !typed.isEmpty();
  if (typed.isEmpty()) {
    ShowMapping();
    return;
  }
  const std::string path = ToBytes(QDir::cleanPath(typed));
  // The installed deck shown is the one read, or none.
  if (QDir::cleanPath(library_->currentData().toString()) != QDir::cleanPath(typed)) {
    const QSignalBlocker quiet(library_);
    library_->setCurrentIndex(0);
  }
  ScanOptions options;
  options.languages = NameLanguages();
  options.target_height = kDeckPictureHeight;
  // Built once for the whole process, since it asks Qt for its image plugins.
  static const std::vector<std::string> extensions = DecodableExtensions();
  options.extensions = extensions;
  // Each read gets its own flag. The old flag was already raised by StopReading, so the earlier
  // worker stops while this one runs.
  scan_cancel_ = std::make_shared<std::atomic<bool>>(false);
  // The worker echoes this number back, and ScanFinished accepts only the newest.
  const int generation = ++scan_generation_;
  shown_source_ = path;
  ShowMapping();
  scan_watcher_.setFuture(
      QtConcurrent::run([generation, path, options, cancel = scan_cancel_, work = work_folder_] {
        return ScanSource(generation, path, options, cancel, work);
      }));
}

void DeckImportDialog::ScanFinished() {
  ScanOutcome outcome;
  try {
    // result rethrows what the worker threw; that counts as the current read failing.
    outcome = scan_watcher_.result();
  } catch (...) {
    outcome.generation = scan_generation_;
    outcome.error = tr("The folder cannot be read.");
  }
  // The outcome of a read that was overtaken: the newest read is still running, so the scanning
  // state stays.
  if (outcome.generation != scan_generation_) {
    // A folder read before another was typed: its deck file goes.
    if (!outcome.unpacked.empty()) RemoveFolderTree(outcome.unpacked);
    return;
  }
  scanning_ = false;
  unpacked_ = outcome.unpacked;
  deck_file_ = !outcome.unpacked.empty();
  // An empty root without an error is a cancelled unpack; both show as no source.
  if (!outcome.error.isEmpty() || outcome.root.empty()) {
    shown_source_.clear();
    ShowMapping();
    // The error is thrown only after the display has been reset, so the dialog already shows no
    // source when the exception leaves this slot.
    if (!outcome.error.isEmpty()) throw AppError(ToBytes(outcome.error));
    return;
  }
  scan_ = std::move(outcome.scan);
  source_ = outcome.root;
  // Set from the scan when the scan states an order, and reset to Strength VIII for a new folder.
  // Reading the same folder again with no stated order keeps the user's choice. The blocker keeps
  // OrderChanged from remapping, since ShowMapping runs below anyway.
  if (scan_.order || another_folder_) {
    const QSignalBlocker quiet(order_);
    order_->setCurrentIndex(scan_.order == TrumpOrder::kJusticeEight ? 1 : 0);
  }
  // Once the user has typed a name, no later source replaces it.
  if (!name_typed_) {
    std::string suggested = scan_.info.name;
    if (suggested.empty()) {
      const QFileInfo chosen(ToQString(shown_source_));
      // A deck file gives its name without the last suffix ("a.b.zip" gives "a.b"); a folder gives
      // its own name.
      suggested = ToBytes(deck_file_ ? chosen.completeBaseName() : chosen.fileName());
    }
    name_->setText(ToQString(CleanDeckName(suggested)));
  }

  // Every picture the mapping can take, whatever the trump order, is read once.
  QList<std::string> paths;
  // The set drops duplicates, so each file is read once and the number of results matches
  // thumbnails_wanted_. The card back is included.
  std::set<std::string> wanted;
  if (!scan_.back.empty()) wanted.insert(scan_.back);
  for (const FoundPicture& found : scan_.pictures) wanted.insert(found.path);
  for (const std::string& path : wanted) paths.append(path);
  thumbnails_wanted_ = wanted.size();
  ShowMapping();
  // Captures a copy of source_, so a later ReadFolder cannot change the folder under a running
  // worker.
  reading_.setFuture(QtConcurrent::mapped(paths, [source = source_](const std::string& path) {
    Thumbnail thumbnail;
    thumbnail.path = path;
    try {
      thumbnail.image =
          ReadCardPicture(ToQString(source + path), kThumbnailHeight, &thumbnail.error);
    } catch (...) {
      thumbnail.image = QImage();
      thumbnail.error = DeckImportDialog::tr("The picture cannot be read.");
    }
    return thumbnail;
  }));
}

void DeckImportDialog::LibraryListedNow() {
  std::vector<LibraryDeck> decks;
  try {
    decks = library_watcher_.result();
  } catch (...) {
  }
  library_listed_ = true;
  library_->clear();
  if (decks.empty()) {
    library_->addItem(tr("No decks are installed for every program"));
    library_->setEnabled(false);
    return;
  }
  library_->addItem(tr("Choose a deck (%1 installed)").arg(decks.size()));
  for (const LibraryDeck& deck : decks) {
    QString text = ToQString(deck.name);
    if (deck.name != deck.directory) text += QStringLiteral(" (%1)").arg(ToQString(deck.directory));
    if (!deck.problem.empty()) text += tr(" - its deck.toml cannot be read");
    library_->addItem(text, ToQString(deck.folder));
    library_->setItemData(library_->count() - 1, ToQString(deck.folder), Qt::ToolTipRole);
  }
  library_->setEnabled(!Importing());
}

void DeckImportDialog::LibraryChosen(int index) {
  const QString folder = library_->itemData(index).toString();
  if (folder.isEmpty() || Importing()) return;
  folder_->setText(QDir::cleanPath(folder));
  ReadFolder();
}

void DeckImportDialog::ThumbnailRead(int index) {
  const Thumbnail thumbnail = reading_.resultAt(index);
  // Kept by path, so a mapping rebuilt later, for example for the other trump order, finds
  // thumbnails already read.
  thumbnails_[thumbnail.path] = thumbnail;
  for (int card = 0; card < kCardCount; ++card) {
    // Several cards may share one picture; each row whose current picture is this file gets the
    // icon.
    if (mapping_.cards[static_cast<std::size_t>(card)].picture != thumbnail.path) continue;
    QTableWidgetItem* item = Cell(QString());
    if (!thumbnail.image.isNull()) item->setIcon(QIcon(QPixmap::fromImage(thumbnail.image)));
    preview_->setItem(card, kPicture, item);
    if (!thumbnail.error.isEmpty()) {
      QTableWidgetItem* file =
          Cell(tr("%1 - cannot be read: %2").arg(ToQString(thumbnail.path), thumbnail.error));
      file->setForeground(QColor(0xb0, 0x10, 0x10));
      preview_->setItem(card, kFile, file);
    }
  }
  // Once the last thumbnail is in, the summary drops "Reading the pictures" and Import may become
  // enabled.
  if (PreviewReady()) ShowSummary();
}

void DeckImportDialog::OrderChanged() { ShowMapping(); }

void DeckImportDialog::NameEdited() {
  // From here on ScanFinished leaves the name alone.
  name_typed_ = true;
  const QString clean = ToQString(RemoveDeckNameSymbols(ToBytes(name_->text())));
  if (clean != name_->text()) {
    // Assumes every removed symbol lay before the cursor. Example: typing "/" after "ab" puts the
    // cursor at 3; the clean text is "ab" and the cursor goes to 3 - 1 = 2.
    const int cursor = name_->cursorPosition() - (name_->text().size() - clean.size());
    name_->setText(clean);
    name_->setCursorPosition(std::max(0, cursor));
  }
  UpdateButtons();
}

TrumpOrder DeckImportDialog::ChosenOrder() const {
  // The second entry, index 1, is Justice VIII; every other index means Strength VIII.
  return order_->currentIndex() == 1 ? TrumpOrder::kJusticeEight : TrumpOrder::kStrengthEight;
}

void DeckImportDialog::ShowMapping() {
  // Every call rebuilds the mapping and every row; thumbnails already read are taken from
  // thumbnails_, not read again.
  mapping_ = MapDeck(scan_, ChosenOrder());
  order_->setEnabled(mapping_.order_matters);
  bool deck_names = false;
  for (int card = 0; card < kCardCount; ++card) {
    const CardSource& source = mapping_.cards[static_cast<std::size_t>(card)];
    QTableWidgetItem* picture = Cell(QString());
    QTableWidgetItem* file = nullptr;
    if (source.picture.empty()) {
      // A missing card back is not marked red, since a plain card is made in its place. Any other
      // card without a picture is.
      file = Cell(card == 0         ? tr("no card back: a plain card of the deck's size")
                  : source.excluded ? tr("no picture: the deck leaves this card out")
                                    : tr("no picture"));
      if (card > 0) file->setForeground(QColor(0xb0, 0x10, 0x10));
    } else {
      QString text = ToQString(source.picture);
      if (!source.reversed.empty()) {
        text += tr(" (reversed: %1)").arg(ToQString(source.reversed));
      }
      file = Cell(text);
      const auto read = thumbnails_.find(source.picture);
      // A picture not read yet shows its file name without an icon. One read without an image
      // shows the reason in red.
      if (read != thumbnails_.end() && !read->second.image.isNull()) {
        picture->setIcon(QIcon(QPixmap::fromImage(read->second.image)));
      } else if (read != thumbnails_.end()) {
        file =
            Cell(tr("%1 - cannot be read: %2").arg(ToQString(source.picture), read->second.error));
        file->setForeground(QColor(0xb0, 0x10, 0x10));
      }
    }
    preview_->setItem(card, kPicture, picture);
    preview_->setItem(card, kFile, file);
    // The deck's own name where it says something the program's title does not.
    const QString own = ToQString(source.deck_name);
    // Compared with the program's title already in the row, so the deck's own name appears only
    // when it says something else.
    const bool differs = !own.isEmpty() && own != preview_->item(card, kTitle)->text();
    preview_->setItem(card, kDeckName, Cell(differs ? own : QString()));
    deck_names = deck_names || differs;
  }
  preview_->setColumnHidden(kDeckName, !deck_names);
  // The line above the table says, in turn: a read is running, no source yet, or what layout was
  // found.
  if (scanning_) {
    layout_->setText(tr("Reading %1…").arg(ToQString(shown_source_)));
  } else if (source_.empty()) {
    layout_->setText(tr("Choose the folder that holds the card pictures."));
  } else {
    QString found = LayoutText(scan_);
    if (deck_file_) {
      found =
          tr("%1, in the deck file %2").arg(found, QFileInfo(ToQString(shown_source_)).fileName());
    }
    layout_->setText(tr("Found: %1.").arg(found));
  }
  ShowSummary();
}

std::vector<int> DeckImportDialog::MissingCards(bool unreadable_only) const {
  std::vector<int> cards;
  // Card 0, the back, is never counted. unreadable_only false lists cards with no picture at all;
  // true lists cards whose picture came back without an image. A picture not read yet counts as
  // neither.
  for (int card = 1; card < kCardCount; ++card) {
    const std::string& picture = mapping_.cards[static_cast<std::size_t>(card)].picture;
    const auto read = thumbnails_.find(picture);
    const bool unreadable = read != thumbnails_.end() && read->second.image.isNull();
    if (unreadable_only ? unreadable : picture.empty()) cards.push_back(card);
  }
  return cards;
}

void DeckImportDialog::ShowSummary() {
  QStringList parts;
  // A cut listing ends the summary there, and UpdateButtons keeps Import off.
  if (!source_.empty() && scan_.listing_cut) {
    parts << tr("The folder holds more than %1 files or %2 folders: nothing is imported from it. "
                "Choose the folder that holds the deck itself.")
                 .arg(kMaxListedFiles)
                 .arg(kMaxListedFolders);
  } else if (!source_.empty()) {
    const std::vector<int> missing = MissingCards(false);
    const std::vector<int> unreadable = MissingCards(true);
    // Counts cards with a picture file, readable or not. Unreadable ones are listed separately
    // below.
    const int pictured = 78 - static_cast<int>(missing.size());
    parts << tr("%1 of 78 cards have a picture.").arg(pictured);
    if (!missing.empty()) {
      parts << tr("No picture: %1.").arg(CardList(missing));
    }
    if (!unreadable.empty()) {
      parts << tr("Cannot be read: %1.", "cards").arg(CardList(unreadable));
    }
    if ((!missing.empty() || !unreadable.empty()) && !fill_->isChecked()) {
      parts << tr("Add the pictures, or choose to fill these cards with the blank card.");
    }
    if (!scan_.unused.empty()) {
      QStringList names;
      // Shows at most five unused names, then "...": seven unused files show five names and "...".
      for (std::size_t i = 0; i < scan_.unused.size() && i < 5; ++i) {
        names << ToQString(scan_.unused[i]);
      }
      if (scan_.unused.size() > 5) names << QStringLiteral("...");
      parts << tr("Not used: %1.").arg(names.join(QStringLiteral(", ")));
    }
    for (const ErrorMessage& problem : scan_.problems) {
      parts << tr("Cannot be read: %1.", "one file").arg(MessageText(problem));
    }
    std::vector<int> excluded;
    for (int card = 1; card < kCardCount; ++card) {
      if (mapping_.cards[static_cast<std::size_t>(card)].excluded) excluded.push_back(card);
    }
    if (!excluded.empty()) parts << tr("The deck leaves out: %1.").arg(CardList(excluded));
    if (!PreviewReady()) parts << tr("Reading the pictures...");
  }
  summary_->setText(parts.join(QLatin1Char(' ')));
  UpdateButtons();
}

void DeckImportDialog::UpdateButtons() {
  const bool importing = Importing();
  // Import needs at least one card picture that exists and can be read: fewer than 78 cards may be
  // missing or unreadable together.
  const bool has_cards = MissingCards(false).size() + MissingCards(true).size() < 78;
  import_->setEnabled(!importing && PreviewReady() && has_cards && !scan_.listing_cut &&
                      !CleanDeckName(ToBytes(name_->text())).empty());
  for (QWidget* input : std::initializer_list<QWidget*>{folder_, browse_, name_, fill_, preview_}) {
    input->setEnabled(!importing);
  }
  // Only an installed deck has item data, so item 1 has data only when the listing found decks.
  // The placeholder messages carry none.
  library_->setEnabled(!importing && library_listed_ && !library_->itemData(1).isNull());
  order_->setEnabled(!importing && mapping_.order_matters);
}

void DeckImportDialog::ImportClicked() {
  if (Importing() || !PreviewReady()) return;
  const std::string name = CleanDeckName(ToBytes(name_->text()));
  if (name.empty()) return;
  const std::vector<int> missing = MissingCards(false);
  const std::vector<int> unreadable = MissingCards(true);
  // With gaps and the fill box off, the import refuses with every such card listed in order.
  if ((!missing.empty() || !unreadable.empty()) && !fill_->isChecked()) {
    std::vector<int> cards = missing;
    cards.insert(cards.end(), unreadable.begin(), unreadable.end());
    std::sort(cards.begin(), cards.end());
    throw AppError(ToBytes(
        tr("Cards without a picture that can be read: %1. Add their pictures to the folder, or "
           "choose \"Fill missing cards with the blank card\".")
            .arg(CardList(cards))));
  }
  const std::optional<std::string> replaced = ExistingDeck(cards_, name);
  if (replaced && MessageBox::Ask(this, tr("A deck named \"%1\" exists already.\nReplace it with "
                                           "the imported deck?")
                                            .arg(ToQString(*replaced))) != QMessageBox::Yes) {
    // Answering anything but Yes leaves the dialog as it was, ready for another name.
    return;
  }

  DeckImportRequest request;
  request.source = source_;
  request.cards = cards_;
  request.name = name;
  request.replaced = replaced;
  request.mapping = mapping_;
  // A picture that cannot be read counts as missing: the blank card takes its place.
  for (const int card : unreadable) request.mapping.cards[static_cast<std::size_t>(card)] = {};
  const auto back = thumbnails_.find(request.mapping.cards[0].picture);
  // The same goes for the back: an unreadable back is dropped, and the plain card takes its place.
  if (back != thumbnails_.end() && back->second.image.isNull()) request.mapping.cards[0] = {};
  request.fill_missing = fill_->isChecked();
  request.info = scan_.info;
  if (request.info.name.empty()) request.info.name = name;
  // Records the path as typed or chosen: for a deck file, the file itself, not the unpacked
  // folder.
  request.info.source = shown_source_;
  // Numbers of the program's own layout come first; otherwise the chosen trump order decides.
  request.info.numbering =
      NumberingText(scan_.program_numbers                        ? DeckNumbering::kProgram
                    : ChosenOrder() == TrumpOrder::kJusticeEight ? DeckNumbering::kJusticeEight
                                                                 : DeckNumbering::kStrengthEight);
  request.card_names = PlaceCardNames(scan_, ChosenOrder());

  auto job = std::make_unique<DeckImportJob>(std::move(request));
  connect(job.get(), &DeckImportJob::Progress, this, [this](int done, int steps) {
    progress_->setMaximum(steps);
    progress_->setValue(done);
  });
  OnUserAction(job.get(), &DeckImportJob::Finished, this, &DeckImportDialog::ImportFinished);
  job->Start();
  // job_ is set only after Start, and from here Importing() turns true, so UpdateButtons disables
  // the inputs.
  job_ = std::move(job);
  imported_name_ = ToQString(name);
  progress_->setValue(0);
  progress_->setVisible(true);
  summary_->setText(tr("Writing the deck..."));
  UpdateButtons();
  // The focus goes to Cancel, since UpdateButtons has just disabled the inputs it might have been
  // on.
  cancel_->setFocus();
}

void DeckImportDialog::CancelClicked() {
  if (Importing()) {
    // Cancelling takes effect later: Finished then arrives with ok false, and ImportFinished shows
    // the cancel.
    job_->Cancel();
    summary_->setText(tr("Cancelling..."));
  } else {
    reject();
  }
}

void DeckImportDialog::reject() {
  if (Importing()) {
    // Escape or closing the window during an import cancels the job first. Finished then closes
    // the dialog.
    close_after_cancel_ = true;
    job_->Cancel();
    return;
  }
  QDialog::reject();
}

void DeckImportDialog::ImportFinished(bool ok, const QString& error) {
  // The job sent this signal: it goes once its call has returned.
  job_.release()->deleteLater();
  progress_->setVisible(false);
  ShowSummary();
  if (ok) {
    emit DeckImported(imported_name_);
    accept();
    return;
  }
  // After a close was asked for, the dialog closes whatever the job reported.
  if (close_after_cancel_) {
    QDialog::reject();
    return;
  }
  // Failing without error text means the job was cancelled.
  if (error.isEmpty()) {
    summary_->setText(tr("The import was cancelled; nothing was written."));
    return;
  }
  throw AppError(ToBytes(error));
}

}  // namespace sibylon
