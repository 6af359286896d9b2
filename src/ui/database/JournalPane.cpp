/*
 * Keeps a journal beside a stored reading file: notes, outcome, rating, mood, tags, favourite,
 * photos and extra cards, plus corrections to the reading's deck, person and question. ShowFile or
 * ShowUnstored chooses what is shown; each resets reading_ and calls Fill, which redraws every
 * control from reading_ and decides whether the form can be changed. Each user change builds a
 * SectionChange on reading_ and passes it through Edit to ReadingEdits::Change, whose result
 * Report turns into a notice before Fill redraws. FileChanged and FilesChanged from ReadingEdits
 * bring in writes made elsewhere while keeping a half-typed new note. Thumbnails and large photo
 * copies run on worker threads, tied back to the pane by a generation counter or by the file they
 * started for.
 */
#include "ui/database/JournalPane.h"

#include <sys/stat.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPromise>
#include <QPushButton>
#include <QScrollArea>
#include <QStringListModel>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

#include "base/AppError.h"
#include "base/FileBytes.h"
#include "database/ReadingPhotos.h"
#include "deck/CardCatalogue.h"
#include "deck/CardEntry.h"
#include "srml/ReadingAdditions.h"
#include "srml/ReadingSections.h"
#include "ui/database/PhotoImage.h"
#include "ui/database/PhotoView.h"
#include "ui/database/ReadingEdits.h"
#include "ui/widgets/EnterCardsDialog.h"
#include "ui/widgets/FileDialog.h"
#include "ui/widgets/Guard.h"
#include "ui/widgets/MessageText.h"
#include "ui/widgets/NamedControls.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {
namespace {

// Side in pixels of a photo thumbnail: the icon size of the photo list, part of its fixed height
// (72 + 34 = 106), and the size asked of LoadSmallPhoto and LoadPhoto.
constexpr int kThumbnail = 72;

// Add Photo copies a file this small at once; a larger one on a worker thread with its progress.
constexpr qint64 kCopyAtOnceBytes = 4 * 1024 * 1024;

// A photo copied on a worker thread: its name in the reading's photo folder, or why it failed.
struct PhotoCopy {
  std::string name;
  // Empty on success; otherwise the finished handler in AddPhotoClick throws it as an AppError and
  // name is not used.
  QString error;
};

// Completes the tag after the last comma, keeping the tags before it.
class TagCompleter : public QCompleter {
 public:
  // The completer is a child of the line edit, so edit_ stays valid as long as the completer
  // exists; matching ignores case, so "lo" offers "Love".
  TagCompleter(QAbstractItemModel* model, QLineEdit* edit) : QCompleter(model, edit), edit_(edit) {
    setCaseSensitivity(Qt::CaseInsensitive);
  }
  // Only the text after the last comma, trimmed, is matched: for "love, wo" the lookup is "wo".
  // With no comma, section(-1) gives the whole text.
  QStringList splitPath(const QString& path) const override {
    return {path.section(QLatin1Char(','), -1).trimmed()};
  }
  // Rebuilds the whole line: the text up to and including the last comma, one space, then the
  // chosen tag. For "love, wo" choosing "work" gives "love, work"; with no comma the tag replaces
  // the text.
  QString pathFromIndex(const QModelIndex& index) const override {
    const QString text = edit_->text();
    const int comma = text.lastIndexOf(QLatin1Char(','));
    const QString before = comma < 0 ? QString() : text.left(comma + 1) + QLatin1Char(' ');
    return before + QCompleter::pathFromIndex(index);
  }

 private:
  QLineEdit* edit_;
};

// Converts each item with ToQString, keeping order; used for the completer word lists and the deck
// choices.
QStringList ToStringList(const std::vector<std::string>& items) {
  QStringList list;
  for (const std::string& item : items) list << ToQString(item);
  return list;
}

// Local time to the second; Fill shows only its first 16 characters, dropping the seconds.
QString NowStamp() {
  return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The accessible name drops the '&' mnemonic markers, so a screen reader does not read them out.
QPushButton* Button(const char* name, const QString& caption, QWidget* parent) {
  QPushButton* button = NamedButton(name, caption, parent);
  button->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
  return button;
}

}  // namespace

// Builds the form top to bottom inside a scroll area, connects every control to its handler, and
// starts disabled until a reading is shown. The pane listens to edits_ and reads its Folder
// throughout.
JournalPane::JournalPane(ReadingEdits* edits, Offers offers, QWidget* parent)
    : QWidget(parent), edits_(edits), offers_(std::move(offers)) {
  setObjectName(QStringLiteral("JournalPane"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  hint_ = NamedLabel("JournalPaneHint", tr("Choose a stored reading to keep notes with it."), this);
  hint_->setWordWrap(true);
  hint_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  outer->addWidget(hint_);

  // Kept so SetEditable can hide the whole form and leave only the hint.
  auto* scroll = scroll_ = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("JournalPaneScroll"));
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setFocusPolicy(Qt::NoFocus);  // Tab goes to the controls, and the view follows them
  form_ = new QWidget(scroll);
  scroll->setWidget(form_);
  outer->addWidget(scroll, 1);
  auto* layout = new QVBoxLayout(form_);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(4);

  // The notes first, what became of the reading next, the reading's own facts last.
  QFormLayout* fields = nullptr;
  // Starts a new form section at the end of layout and points fields at it; labelled rows go into
  // the section made last, so the order of calls decides each field's group.
  auto new_fields = [&] {
    fields = new QFormLayout;
    fields->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    fields->setVerticalSpacing(3);
    fields->setHorizontalSpacing(6);  // a label keeps clear of its field
    layout->addLayout(fields);
  };
  // Gives a field its label, its buddy and its accessible name: "&Outcome:" becomes the name
  // "Outcome", and the label's mnemonic moves the focus to the field.
  auto labelled = [&](const char* name, const QString& caption, QWidget* field) {
    // A field gives up width before its label does.
    field->setMinimumWidth(60);
    if (auto* box = qobject_cast<QComboBox*>(field)) {
      box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
      box->setMinimumContentsLength(6);
      // A screen reader on Linux reads a combo box's current text as its name: its label is
      // also its description, as on the journal's filters.
      box->setToolTip(QString(caption).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    }
    QLabel* label = NamedLabel(name, caption, form_);
    label->setBuddy(field);
    field->setAccessibleName(QString(caption).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    fields->addRow(label, field);
  };
  layout->addWidget(NamedLabel("JournalNotesLabel", tr("Notes:"), form_));
  notes_ = NamedList("JournalNotes", form_);
  notes_->setAccessibleName(tr("Notes"));
  notes_->setWordWrap(true);
  notes_->setAlternatingRowColors(true);
  notes_->setMinimumHeight(120);
  // Grows with its notes, but never below 120 pixels.
  notes_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  layout->addWidget(notes_);
  auto* note_buttons = new QHBoxLayout;
  edit_note_ = Button("JournalEditNote", tr("Edit Note"), form_);
  remove_note_ = Button("JournalRemoveNote", tr("Remove Note"), form_);
  note_buttons->addWidget(edit_note_);
  note_buttons->addWidget(remove_note_);
  layout->addLayout(note_buttons);
  QLabel* new_note_label = NamedLabel("JournalNewNoteLabel", tr("Ne&w note:"), form_);
  layout->addWidget(new_note_label);
  new_note_ = new QPlainTextEdit(form_);
  new_note_->setObjectName(QStringLiteral("JournalNewNote"));
  new_note_->setAccessibleName(tr("New note"));
  // Tab leaves the field instead of typing a tab; Ctrl+Enter is caught in eventFilter to add the
  // note.
  new_note_->setTabChangesFocus(true);
  new_note_->setFixedHeight(60);
  new_note_->setPlaceholderText(tr("What you read in it, or how it unfolded (Ctrl+Enter adds)"));
  new_note_label->setBuddy(new_note_);
  layout->addWidget(new_note_);
  auto* add_buttons = new QHBoxLayout;
  add_note_ = Button("JournalAddNote", tr("Add Note"), form_);
  cancel_edit_ = Button("JournalCancelEdit", tr("Cancel"), form_);
  // Shown only while an existing note is being edited; Fill and EditNoteClick switch it.
  cancel_edit_->hide();
  add_buttons->addWidget(add_note_);
  add_buttons->addWidget(cancel_edit_);
  add_buttons->addStretch(1);
  layout->addLayout(add_buttons);

  new_fields();
  outcome_ = NamedComboBox("JournalOutcome", form_);
  // Row order is the mapping to Outcome: the activated handler casts the row index to Outcome and
  // Fill casts it back, so the rows must stay in the enum's order.
  outcome_->addItems({tr("Open"), tr("Came true"), tr("Partly"), tr("Did not")});
  labelled("JournalOutcomeLabel", tr("Outcome:"), outcome_);
  rating_ = NamedComboBox("JournalRating", form_);
  // Row 0 is "Not rated" and rows 1 to 5 carry their star count, so the row index is the rating
  // passed to SetRating and read back in Fill.
  rating_->addItem(tr("Not rated"));
  for (int stars = 1; stars <= 5; ++stars) rating_->addItem(QString::number(stars));
  labelled("JournalRatingLabel", tr("How it landed:"), rating_);
  mood_ = NamedEdit("JournalMood", QString(), form_);
  // Owned by the pane and refilled from offers_.moods on each Fill.
  mood_words_ = new QStringListModel(this);
  auto* mood_completer = new QCompleter(mood_words_, mood_);
  mood_completer->setCaseSensitivity(Qt::CaseInsensitive);
  mood_->setCompleter(mood_completer);
  labelled("JournalMoodLabel", tr("Mood:"), mood_);
  tags_ = NamedEdit("JournalTags", QString(), form_);
  tags_->setPlaceholderText(tr("comma-separated"));
  tag_words_ = new QStringListModel(this);
  // The tag completer works on the tag after the last comma, not on the whole line.
  tags_->setCompleter(new TagCompleter(tag_words_, tags_));
  labelled("JournalTagsLabel", tr("Tags:"), tags_);
  favourite_ = NamedCheckBox("JournalFavourite", tr("Favourite"), false, form_);
  favourite_->setAccessibleName(tr("Favourite"));
  // A row with an empty label, so the check box lines up with the fields.
  fields->addRow(QString(), favourite_);

  layout->addWidget(NamedLabel("JournalPhotosLabel", tr("Photos:"), form_));
  photos_ = NamedList("JournalPhotos", form_);
  photos_->setAccessibleName(tr("Photos"));
  photos_->setViewMode(QListView::IconMode);
  photos_->setIconSize(QSize(kThumbnail, kThumbnail));
  photos_->setMovement(QListView::Static);
  photos_->setResizeMode(QListView::Adjust);
  photos_->setWrapping(true);
  photos_->setFixedHeight(kThumbnail + 34);
  layout->addWidget(photos_);
  auto* photo_buttons = new QHBoxLayout;
  add_photo_ = Button("JournalAddPhoto", tr("Add Photo…"), form_);
  remove_photo_ = Button("JournalRemovePhoto", tr("Remove Photo"), form_);
  photo_buttons->addWidget(add_photo_);
  photo_buttons->addWidget(remove_photo_);
  copy_progress_ = new QProgressBar(form_);
  copy_progress_->setObjectName(QStringLiteral("JournalPhotoProgress"));
  copy_progress_->setAccessibleName(tr("Copying the photo"));
  // 0 to 100, the same range the copy's promise reports in.
  copy_progress_->setRange(0, 100);
  copy_progress_->hide();
  layout->addLayout(photo_buttons);
  // A row of its own under the buttons: beside them it would widen the pane.
  layout->addWidget(copy_progress_);

  layout->addWidget(NamedLabel("JournalExtraCardsLabel", tr("Extra cards:"), form_));
  extra_cards_ = NamedList("JournalExtraCards", form_);
  extra_cards_->setAccessibleName(tr("Extra cards"));
  extra_cards_->setFixedHeight(54);
  layout->addWidget(extra_cards_);
  auto* card_buttons = new QHBoxLayout;
  add_card_ = Button("JournalAddCard", tr("Add Card…"), form_);
  remove_card_ = Button("JournalRemoveCard", tr("Remove Card"), form_);
  card_buttons->addWidget(add_card_);
  card_buttons->addWidget(remove_card_);
  layout->addLayout(card_buttons);

  new_fields();
  deck_ = NamedComboBox("JournalDeck", form_);
  // Typing a deck not offered is allowed; NoInsert keeps typed text out of the list, which Fill
  // rebuilds from offers_.decks.
  deck_->setEditable(true);
  deck_->setInsertPolicy(QComboBox::NoInsert);
  labelled("JournalDeckLabel", tr("Deck:"), deck_);
  person_ = NamedEdit("JournalReadingPerson", QString(), form_);
  labelled("JournalReadingPersonLabel", tr("Person:"), person_);
  question_ = new QPlainTextEdit(form_);
  question_->setObjectName(QStringLiteral("JournalReadingQuestion"));
  question_->setTabChangesFocus(true);
  question_->setFixedHeight(44);
  labelled("JournalReadingQuestionLabel", tr("Question:"), question_);
  // Shows Report's messages; ShowFile clears it when another file is shown.
  notice_ = NamedLabel("JournalNotice", QString(), form_);
  notice_->setWordWrap(true);
  layout->addWidget(notice_);
  layout->addStretch(1);

  // Ctrl+Z is the window's Edit > Undo, on the same stack of changes to the stored readings; a
  // text field keeps it for its own typing while it has the focus.

  OnUserAction(add_note_, &QPushButton::clicked, this, &JournalPane::AddNoteClick);
  OnUserAction(edit_note_, &QPushButton::clicked, this, &JournalPane::EditNoteClick);
  OnUserAction(remove_note_, &QPushButton::clicked, this, &JournalPane::RemoveNoteClick);
  OnUserAction(cancel_edit_, &QPushButton::clicked, this, &JournalPane::CancelEditClick);
  OnUserAction(add_photo_, &QPushButton::clicked, this, &JournalPane::AddPhotoClick);
  OnUserAction(remove_photo_, &QPushButton::clicked, this, &JournalPane::RemovePhotoClick);
  OnUserAction(add_card_, &QPushButton::clicked, this, &JournalPane::AddCardClick);
  OnUserAction(remove_card_, &QPushButton::clicked, this, &JournalPane::RemoveCardClick);
  // Either a click or an activation opens the viewer on the photo's file name, held in UserRole.
  OnUserAction(photos_, &QListWidget::itemClicked, this,
               [this](QListWidgetItem* item) { OpenPhoto(item->data(Qt::UserRole).toString()); });
  OnUserAction(photos_, &QListWidget::itemActivated, this,
               [this](QListWidgetItem* item) { OpenPhoto(item->data(Qt::UserRole).toString()); });
  // activated fires only on a user's choice, not on Fill's setCurrentIndex, so a refill never
  // writes an edit back.
  OnUserAction(outcome_, &QComboBox::activated, this, [this](int index) {
    Edit(reading_.SetOutcome(static_cast<Outcome>(index)), tr("Set Outcome"), tr("Outcome"));
  });
  OnUserAction(rating_, &QComboBox::activated, this, [this](int index) {
    Edit(reading_.SetRating(index), tr("Set How It Landed"), tr("How it landed"));
  });
  OnUserAction(favourite_, &QCheckBox::clicked, this, [this](bool on) {
    Edit(reading_.SetFavourite(on), on ? tr("Mark as Favourite") : tr("Unmark Favourite"),
         tr("Favourite"));
  });
  // editingFinished fires on Return or on losing focus; each Commit handler clears the modified
  // flag first.
  OnUserAction(person_, &QLineEdit::editingFinished, this, &JournalPane::CommitPerson);
  OnUserAction(mood_, &QLineEdit::editingFinished, this, &JournalPane::CommitMood);
  OnUserAction(tags_, &QLineEdit::editingFinished, this, &JournalPane::CommitTags);
  // The deck is committed both when its text is finished and when an entry is chosen; Edit skips
  // the second when the section would not change.
  OnUserAction(deck_->lineEdit(), &QLineEdit::editingFinished, this, &JournalPane::CommitDeck);
  OnUserAction(deck_, &QComboBox::activated, this, [this] { CommitDeck(); });
  // The buttons that act on a selection follow the lists' selections.
  for (QListWidget* list : {notes_, photos_, extra_cards_}) {
    connect(list, &QListWidget::itemSelectionChanged, this, &JournalPane::UpdateButtons);
  }
  // A plain text edit has no editingFinished, so eventFilter commits the question on focus out;
  // for the new note it catches Ctrl+Enter.
  question_->installEventFilter(this);
  new_note_->installEventFilter(this);
  // The wheel scrolls the pane; it changes a choice only where the user has gone into it.
  for (QComboBox* box : {deck_, outcome_, rating_}) {
    // With StrongFocus the wheel does not give a combo box the focus; eventFilter then sends the
    // wheel on while the box is unfocused.
    box->setFocusPolicy(Qt::StrongFocus);
    box->installEventFilter(this);
  }
  // FileChanged carries the content as written, which TakeWritten shows when it is this pane's
  // file.
  connect(edits_, &ReadingEdits::FileChanged, this,
          [this](const std::string& file, const StoredReading& written) {
            Guarded(this, [&] { TakeWritten(file, written); });
          });
  // FilesChanged names no file, so the shown file is checked against the disk.
  connect(edits_, &ReadingEdits::FilesChanged, this,
          [this] { Guarded(this, [&] { ChangedOnDisk(file_); }); });

  // Nothing is shown yet: the hint alone.
  SetEditable(false);
}

// Moving to another file first commits pending typing to the old reading while reading_ still
// holds it, then drops note editing, the typed note and the notice; showing the same file again
// keeps them. A read that fails leaves an empty reading, which Fill shows as no longer in the
// database.
void JournalPane::ShowFile(const std::string& file) {
  // A stored file never keeps the scroll area visible on its own; only ShowUnstored sets this.
  unstored_ = false;
  if (file != file_) {
    CommitTyping();
    editing_note_.clear();
    new_note_->clear();
    notice_->clear();
  }
  file_ = file;
  reading_ = StoredReading();
  if (!file.empty()) {
    try {
      reading_ = StoredReading::Read(edits_->Folder() + file);
    } catch (const AppError&) {
      reading_ = StoredReading();  // gone: nothing to keep with it
    }
  }
  Fill();
}

// A reading not saved yet: the empty reading keeps the form disabled, but unstored_ keeps the
// scroll area visible so its deck shows. The hint and the deck text are set after Fill, which
// would otherwise overwrite them; the deck is set with signals blocked so nothing is committed.
void JournalPane::ShowUnstored(const std::string& deck) {
  CommitTyping();
  file_.clear();
  reading_ = StoredReading();
  editing_note_.clear();
  unstored_ = true;
  Fill();
  hint_->setText(
      tr("Save the reading to the database to keep notes, an outcome and photos "
         "with it."));
  const QSignalBlocker quiet(deck_);
  deck_->setEditText(ToQString(deck));
}

// Rereads only when the file's bytes differ from reading_; the same bytes with a non-empty reading
// return early. A read error, as for a removed file, falls through, and ShowFile then shows the
// reading as gone.
void JournalPane::ChangedOnDisk(const std::string& file) {
  if (file_.empty() || file != file_) return;
  try {
    if (ReadFileBytesAtMost(edits_->Folder() + file, kMaxReadingFileBytes) == reading_.Bytes() &&
        !reading_.Empty()) {
      return;
    }
  } catch (const AppError&) {
    // Gone: shown as such below.
  }
  // The new note being typed stays; everything else shows the file as it is now.
  const QString typing = new_note_->toPlainText();
  ShowFile(file_);
  if (new_note_->toPlainText() != typing) new_note_->setPlainText(typing);
}

// The written content is taken as it is, without reading the file again.
void JournalPane::TakeWritten(const std::string& file, const StoredReading& written) {
  if (file_.empty() || file != file_) return;
  if (!reading_.Empty() && written.Bytes() == reading_.Bytes()) return;  // this pane's own edit
  // The new note being typed stays; everything else shows the file as it was written.
  const QString typing = new_note_->toPlainText();
  reading_ = written;
  Fill();
  if (new_note_->toPlainText() != typing) new_note_->setPlainText(typing);
}

// A disabled form still shows its values but takes no input.
void JournalPane::SetEditable(bool editable) {
  form_->setEnabled(editable);
  hint_->setVisible(!editable);
  // Nothing to keep: the hint alone, but a reading not stored yet still shows its deck.
  scroll_->setVisible(editable || unstored_);
}

// Redraws every control from reading_. The hint chosen matters only when the form cannot be
// changed: no file chosen, the file could not be read, or it has no cards. Modified flags are
// cleared after each field is set, so CommitTyping sees only what is typed later.
void JournalPane::Fill() {
  // A reading is one with cards; a file that is no reading gets nothing added.
  const bool editable = !reading_.Empty() &&
                        !SectionIfAny(reading_.Document(), kCardsSection).value_or(Lines{}).empty();
  hint_->setText(file_.empty()      ? tr("Choose a stored reading to keep notes with it.")
                 : reading_.Empty() ? tr("The reading is no longer in the database.")
                                    : tr("This file is no reading: nothing can be kept with it."));
  SetEditable(editable);
  const ReadingAdditions& added = reading_.Additions();

  {
    // Signals blocked so clearing and refilling the deck list does not fire activated and commit a
    // deck.
    const QSignalBlocker quiet(deck_);
    deck_->clear();
    if (offers_.decks) deck_->addItems(ToStringList(offers_.decks()));
    deck_->setEditText(ToQString(added.deck));
  }
  // Person and question come from the reading itself and are blanked when it cannot be changed;
  // the additions are shown as they are.
  person_->setText(editable ? ToQString(reading_.Person()) : QString());
  person_->setModified(false);
  question_->setPlainText(editable ? ToQString(reading_.Question()) : QString());
  question_->document()->setModified(false);
  outcome_->setCurrentIndex(static_cast<int>(added.outcome));
  rating_->setCurrentIndex(added.rating);
  mood_->setText(ToQString(added.mood));
  mood_->setModified(false);
  tags_->setText(ToQString(JoinTags(added.tags)));
  tags_->setModified(false);
  favourite_->setChecked(added.favourite);
  // The word lists are refreshed on each fill, only where the pane was given those offers.
  if (offers_.moods) mood_words_->setStringList(ToStringList(offers_.moods()));
  if (offers_.tags) tag_words_->setStringList(ToStringList(offers_.tags()));

  notes_->clear();
  for (const ReadingNote& note : added.notes) {
    // Newest last; the time to the minute, as a reader notes it.
    auto* item = new QListWidgetItem(
        QStringLiteral("%1\n%2").arg(ToQString(note.time.substr(0, 16)), ToQString(note.text)),
        notes_);
    // The note's id, which EditNoteClick and RemoveNoteClick read back.
    item->setData(Qt::UserRole, ToQString(note.id));
  }
  // Keeps the newest note in view.
  if (notes_->count() > 0) notes_->scrollToBottom();

  photos_->clear();
  // A small photo is drawn at once; the others on a worker thread, each put in when it is drawn.
  std::vector<std::string> later;
  for (const std::string& photo : added.photos) {
    const QString name = ToQString(photo);
    auto* item = new QListWidgetItem(name, photos_);
    item->setData(Qt::UserRole, name);
    item->setToolTip(name);
    // A photo LoadSmallPhoto returns at once gets its thumbnail now; any other is queued for the
    // worker.
    if (const auto thumbnail = LoadSmallPhoto(edits_->Folder(), file_, photo, kThumbnail)) {
      ShowThumbnail(item, *thumbnail);
    } else {
      later.push_back(photo);
    }
  }
  // Called even with nothing queued, so the generation moves on and thumbnails still being drawn
  // for an earlier fill are dropped.
  LoadThumbnails(std::move(later));

  extra_cards_->clear();
  const std::vector<std::string> titles =
      offers_.titles ? offers_.titles() : std::vector<std::string>();
  for (const ExtraCard& card : added.extra_cards) {
    // card.card indexes the offered titles; out of range, or with no titles offered, the number
    // shows: card 5 with 3 titles shows "5".
    const auto at = static_cast<std::size_t>(card.card);
    QString text = at < titles.size() ? ToQString(titles[at]) : QString::number(card.card);
    if (card.orientation == "reversed") text += tr(" (reversed)");
    // With a label the line reads "label: title (reversed)".
    if (!card.label.empty()) text = ToQString(card.label) + QStringLiteral(": ") + text;
    auto* item = new QListWidgetItem(text, extra_cards_);
    item->setData(Qt::UserRole, ToQString(card.id));
  }
  if (!editing_note_.empty() &&
      std::none_of(added.notes.begin(), added.notes.end(),
                   [this](const ReadingNote& note) { return note.id == editing_note_; })) {
    editing_note_.clear();  // removed meanwhile: what is typed is kept as a new note
  }
  // The add button's caption and name follow whether a note is being edited.
  add_note_->setText(editing_note_.empty() ? tr("Add Note") : tr("Save Note"));
  add_note_->setAccessibleName(add_note_->text());
  cancel_edit_->setVisible(!editing_note_.empty());
  UpdateButtons();
}

// A picture that cannot be drawn still gets its icon set, and its tooltip says it cannot be shown.
void JournalPane::ShowThumbnail(QListWidgetItem* item, const PhotoPicture& thumbnail) {
  const QString name = item->data(Qt::UserRole).toString();
  item->setIcon(QIcon(QPixmap::fromImage(thumbnail.image)));
  item->setToolTip(thumbnail.image.isNull() ? tr("%1 (cannot be shown)").arg(name) : name);
}

// Each call bumps the generation, and a result whose generation no longer matches is dropped. The
// names are stored on the watcher in the order given to mapped, whose result index matches its
// input, so index "at" finds its name; every item with that name gets the picture. The worker gets
// the folder and file by value and never touches the pane.
void JournalPane::LoadThumbnails(std::vector<std::string> names) {
  // A later fill, or another reading, makes what is still drawn for this one useless.
  const int generation = ++thumbnails_generation_;
  if (names.empty()) return;
  auto* watcher = new QFutureWatcher<PhotoPicture>(this);
  connect(watcher, &QFutureWatcherBase::resultReadyAt, this, [this, watcher, generation](int at) {
    if (generation != thumbnails_generation_) return;
    const QString name = watcher->property("names").toStringList().value(at);
    for (int row = 0; row < photos_->count(); ++row) {
      QListWidgetItem* item = photos_->item(row);
      if (item->data(Qt::UserRole).toString() == name) ShowThumbnail(item, watcher->resultAt(at));
    }
  });
  // The watcher deletes itself once every thumbnail is done.
  connect(watcher, &QFutureWatcherBase::finished, watcher, &QObject::deleteLater);
  QStringList listed;
  for (const std::string& name : names) listed << ToQString(name);
  watcher->setProperty("names", listed);
  watcher->setFuture(QtConcurrent::mapped(
      std::move(names), [folder = edits_->Folder(), file = file_](const std::string& name) {
        return LoadPhoto(folder, file, name, kThumbnail);
      }));
}

// A list keeps a current item after it is deselected, so the item must also be selected for its
// buttons to be on. Add Photo stays off while a copy runs.
void JournalPane::UpdateButtons() {
  edit_note_->setEnabled(notes_->currentItem() && notes_->currentItem()->isSelected());
  remove_note_->setEnabled(edit_note_->isEnabled());
  remove_photo_->setEnabled(photos_->currentItem() && photos_->currentItem()->isSelected());
  add_photo_->setEnabled(!copying_);
  remove_card_->setEnabled(extra_cards_->currentItem() &&
                           extra_cards_->currentItem()->isSelected());
}

// A conflict's message wins; with none, the notice says whether the reading had changed elsewhere,
// or is cleared so an old message does not linger.
void JournalPane::Report(const EditResult& result) {
  switch (result.conflict) {
    case EditConflict::kBothKept:
      notice_->setText(tr("This was changed elsewhere at the same time: both versions are kept."));
      return;
    case EditConflict::kTheirsKept:
      notice_->setText(tr("This was changed elsewhere meanwhile, so it is kept."));
      return;
    case EditConflict::kTheirsNoted:
      notice_->setText(
          tr("This was also set elsewhere at the same time: yours is set, the other value is "
             "kept in a note."));
      return;
    case EditConflict::kNone:
      break;
  }
  notice_->setText(result.changed_elsewhere
                       ? tr("The reading had been changed elsewhere meanwhile; both changes are "
                            "kept.")
                       : QString());
}

// Nothing is written for an empty or unsaved reading, or for a change that leaves the section as
// it was; otherwise the change goes to ReadingEdits, its result is reported, and Fill redraws.
void JournalPane::Edit(const SectionChange& change, const QString& text, const QString& caption) {
  if (reading_.Empty() || !reading_.IsStored()) return;
  if (change.before == change.after) return;
  Report(edits_->Change(reading_, change, text, caption));
  Fill();
}

// Commits only fields whose modified flag is set, so values put in by Fill cause no writes.
// ShowFile and ShowUnstored call it before switching, so typing lands in the reading it was typed
// for.
void JournalPane::CommitTyping() {
  if (reading_.Empty() || !reading_.IsStored()) return;
  Guarded(this, [this] {
    if (person_->isModified()) CommitPerson();
    if (question_->document()->isModified()) CommitQuestion();
    if (mood_->isModified()) CommitMood();
    if (tags_->isModified()) CommitTags();
  });
}

// The flag is cleared first so a later editingFinished does not commit again. The trimmed text is
// compared with the stored person; when they differ, the untrimmed text is sent.
void JournalPane::CommitPerson() {
  person_->setModified(false);
  if (ToBytes(person_->text().trimmed()) == reading_.Person()) return;
  Edit(reading_.CorrectPerson(ToBytes(person_->text())), tr("Correct Person"), tr("Person"));
}

void JournalPane::CommitQuestion() {
  question_->document()->setModified(false);
  // Compared exactly, without trimming.
  if (ToBytes(question_->toPlainText()) == reading_.Question()) return;
  Edit(reading_.CorrectQuestion(ToBytes(question_->toPlainText())), tr("Correct Question"),
       tr("Question"));
}

void JournalPane::CommitMood() {
  mood_->setModified(false);
  Edit(reading_.SetMood(ToBytes(mood_->text())), tr("Set Mood"), tr("Mood"));
}

void JournalPane::CommitTags() {
  tags_->setModified(false);
  // SplitTags turns the comma-separated line into the tag list; an unchanged list is skipped in
  // Edit.
  Edit(reading_.SetTags(SplitTags(ToBytes(tags_->text()))), tr("Set Tags"));
}

void JournalPane::CommitDeck() {
  // For an editable combo box currentText is the typed text, so a deck not in the list can be set.
  Edit(reading_.SetDeck(ToBytes(deck_->currentText())), tr("Set Deck"), tr("Deck"));
}

// Whitespace alone adds nothing. With no note being edited a new note is stamped with NowStamp;
// otherwise EditNote replaces that note's text. The mode is read before editing_note_ is cleared,
// and the field is cleared before Edit so Fill shows the add mode again.
void JournalPane::AddNoteClick() {
  const QString text = new_note_->toPlainText();
  if (text.trimmed().isEmpty()) return;
  SectionChange change = editing_note_.empty()
                             ? reading_.AddNote(ToBytes(text), ToBytes(NowStamp()))
                             : reading_.EditNote(editing_note_, ToBytes(text));
  const bool adding = editing_note_.empty();
  editing_note_.clear();
  new_note_->clear();
  Edit(change, adding ? tr("Add Note") : tr("Edit Note"));
  // The focus goes back for the next note.
  new_note_->setFocus();
}

// Puts the chosen note's text into the new note field, replacing anything typed there, and
// switches the add button to saving it.
void JournalPane::EditNoteClick() {
  const QListWidgetItem* item = notes_->currentItem();
  if (!item) return;
  editing_note_ = ToBytes(item->data(Qt::UserRole).toString());
  for (const ReadingNote& note : reading_.Additions().notes) {
    if (note.id == editing_note_) new_note_->setPlainText(ToQString(note.text));
  }
  add_note_->setText(tr("Save Note"));
  add_note_->setAccessibleName(add_note_->text());
  cancel_edit_->show();
  new_note_->setFocus();
}

// Fill restores the add button's caption and hides Cancel.
void JournalPane::CancelEditClick() {
  editing_note_.clear();
  new_note_->clear();
  Fill();
}

void JournalPane::RemoveNoteClick() {
  const QListWidgetItem* item = notes_->currentItem();
  if (!item) return;
  const std::string id = ToBytes(item->data(Qt::UserRole).toString());
  // Cancelling first drops the text of the note being removed, so it is not saved as a new note.
  if (id == editing_note_) CancelEditClick();
  Edit(reading_.RemoveNote(id), tr("Remove Note"));
}

// Checks the file before anything is copied, and throws AppError when it is too large or no
// picture. A regular file is measured against kMaxPhotoBytes and then its first 64 KiB go to
// LooksLikePicture; anything else goes to ReadFileStart only for its error.
void JournalPane::AddPhotoClick() {
  if (reading_.Empty() || !reading_.IsStored() || copying_) return;
  const QString source = FileDialog::OpenFileName(
      window(), FileKind::kPhotos, tr("Add Photo"),
      tr("Pictures (*.jpg *.jpeg *.png *.webp *.gif *.bmp *.tif *.tiff *.heic);;All files (*)"));
  if (source.isEmpty()) return;
  const std::string path = ToBytes(source);
  // Told at once, before anything is copied: a file that is no picture, or is larger than any
  // photo, is not taken. Only the file's start is read, and only from a regular file.
  std::string start;
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
    if (static_cast<std::uint64_t>(info.st_size) > kMaxPhotoBytes) {
      throw PhotoTooLarge(path, static_cast<std::uint64_t>(info.st_size));
    }
    start = ReadFileStart(path, 64 * 1024);
  } else {
    ReadFileStart(path, 0);  // says why it cannot be read
  }
  if (!LooksLikePicture(start)) {
    throw AppError(ToBytes(
        tr("\"%1\" is no picture that can be shown, so it is not added as a photo.").arg(source)));
  }
  // A small file is copied at once; a large one on a worker thread, its progress shown.
  if (info.st_size <= kCopyAtOnceBytes) {
    Report(edits_->AddPhoto(reading_, source));
    Fill();
    return;
  }
  // copying_ keeps a second copy from starting: AddPhotoClick returns early and UpdateButtons
  // keeps the button off until the copy is finished.
  copying_ = true;
  add_photo_->setEnabled(false);
  copy_progress_->setValue(0);
  copy_progress_->show();
  // Copied by value, so the photo goes into the reading it was started for even if another is
  // shown meanwhile.
  const std::string folder = edits_->Folder();
  const std::string file = file_;
  auto* watcher = new QFutureWatcher<PhotoCopy>(this);
  connect(watcher, &QFutureWatcherBase::progressValueChanged, copy_progress_,
          &QProgressBar::setValue);
  // The copying state is reset before the result is looked at, so a failed copy still turns the
  // button back on; a success is listed by PhotoCopied for the file it started with.
  OnUserAction(watcher, &QFutureWatcherBase::finished, this, [this, watcher, file] {
    watcher->deleteLater();
    copying_ = false;
    copy_progress_->hide();
    UpdateButtons();
    const PhotoCopy copy = watcher->result();
    if (!copy.error.isEmpty()) throw AppError(ToBytes(copy.error));
    PhotoCopied(file, copy.name);
  });
  // Progress is a percentage: 3 MiB done of 12 MiB gives 25; a size of zero counts as 100. Any
  // exception becomes the error text, so the worker always adds exactly one result.
  watcher->setFuture(QtConcurrent::run([folder, file, path](QPromise<PhotoCopy>& promise) {
    promise.setProgressRange(0, 100);
    PhotoCopy copy;
    try {
      copy.name =
          CopyPhotoIn(folder, file, path, [&promise](std::uint64_t done, std::uint64_t size) {
            promise.setProgressValue(size == 0 ? 100 : static_cast<int>(done * 100 / size));
          });
    } catch (const std::exception& error) {
      copy.error = MessageText(error);
    }
    promise.addResult(copy);
  }));
}

// When the copy's reading is still shown, it is listed through reading_ and reported; otherwise
// that file is read fresh and the photo is listed there without a notice or refill.
void JournalPane::PhotoCopied(const std::string& file, const std::string& name) {
  // Listed in the reading it was added to, which may no longer be the one shown.
  if (file == file_ && !reading_.Empty()) {
    Report(edits_->AddCopiedPhoto(reading_, name));
    Fill();
    return;
  }
  StoredReading reading = StoredReading::Read(edits_->Folder() + file);
  edits_->AddCopiedPhoto(reading, name);
}

void JournalPane::RemovePhotoClick() {
  const QListWidgetItem* item = photos_->currentItem();
  if (!item) return;
  // The photo is found by the file name held in UserRole.
  Report(edits_->RemovePhoto(reading_, ToBytes(item->data(Qt::UserRole).toString())));
  Fill();
}

// open returns at once; the view deletes itself when closed.
void JournalPane::OpenPhoto(const QString& name) {
  auto* view = new PhotoView(edits_->Folder(), file_, ToBytes(name), window());
  view->setAttribute(Qt::WA_DeleteOnClose);
  view->open();
}

// Builds a one-place spread for EnterCardsDialog: cards 1 to kCardCount - 1, one blank, reversals
// and repeats allowed, titles from the offers or CardTitleList. The file is captured so a deal
// made after another reading is shown adds nothing.
void JournalPane::AddCardClick() {
  if (reading_.Empty() || !reading_.IsStored()) return;
  CardEntrySpread spread;
  spread.name = ToBytes(tr("Extra card"));
  spread.meanings = {""};
  spread.places = {std::nullopt};
  // Any card of the deck may stand beside the reading, either way up, a blank one too.
  for (int card = 1; card < kCardCount; ++card) spread.deck.cards.push_back(card);
  spread.deck.blanks = 1;
  spread.deck.reversed = true;
  spread.deck.repeat = true;
  spread.titles = offers_.titles ? offers_.titles() : CardTitleList(kCardCount);
  spread.labelled = true;
  const std::string file = file_;
  auto* dialog = new EnterCardsDialog(std::move(spread), {}, window());
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // The dialog's deal is the card added, with the label typed.
  dialog->SetDeal([this, dialog, file](const ShuffleResult& laid) {
    if (file != file_ || laid.fortune.empty()) return;
    ExtraCard card;
    card.card = std::stoi(laid.fortune.front());
    card.orientation = laid.mirrors.front();
    card.label = ToBytes(dialog->Label());
    Edit(reading_.AddExtraCard(card), tr("Add Card"));
  });
  dialog->open();
}

void JournalPane::RemoveCardClick() {
  const QListWidgetItem* item = extra_cards_->currentItem();
  if (!item) return;
  // The card is found by the id held in UserRole.
  Edit(reading_.RemoveExtraCard(ToBytes(item->data(Qt::UserRole).toString())), tr("Remove Card"));
}

// A wheel on an unfocused combo box is consumed before the box sees it. The question commits when
// it loses focus, and the event still goes on. Return or Enter with Ctrl adds the note and is
// consumed, so no line break is typed; without Ctrl it types one.
bool JournalPane::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel && qobject_cast<QComboBox*>(watched) &&
      !static_cast<QWidget*>(watched)->hasFocus()) {
    event->ignore();  // on to the scroll area
    return true;
  }
  if (watched == question_ && event->type() == QEvent::FocusOut) {
    Guarded(this, [this] {
      if (question_->document()->isModified()) CommitQuestion();
    });
  }
  if (watched == new_note_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        (key->modifiers() & Qt::ControlModifier)) {
      Guarded(this, [this] { AddNoteClick(); });
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace sibylon
