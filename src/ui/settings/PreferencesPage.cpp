/*
 * Builds the Preferences tab and moves its values between the controls and the program's settings.
 * The constructor builds four sub-pages (cards, appearance, save options, window and language)
 * whose Build methods create and keep the controls as members, then wires the signals. Getters
 * gather DeckOptions, PageOptions and SettingsValues from those controls. Settings lines come back
 * through ApplyFlag, ApplyText and ApplyIndex, and the first two use the same FlagLines and
 * TextLines tables that GatherSettings writes from, so a line is read and written by one entry.
 * The user's own choices of language, theme, every-language content and conflict resolution leave
 * as signals.
 */
#include "ui/settings/PreferencesPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "base/AppError.h"
#include "database/ReadingFileName.h"
#include "srml/DateTimeFormat.h"
#include "ui/settings/InterfaceLanguage.h"
#include "ui/widgets/ConflictMarks.h"
#include "ui/widgets/LanguageInUse.h"
#include "ui/widgets/ListSelection.h"
#include "ui/widgets/NamedControls.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {
namespace {

// Gives `widget` a vertical layout with 10-pixel margins and 6-pixel spacing, and returns it so
// the caller can fill the column. The group boxes of the cards, appearance and window sub-pages
// and the codepage box all use it.
QVBoxLayout* Column(QWidget* widget) {
  auto* layout = new QVBoxLayout(widget);
  layout->setContentsMargins(10, 10, 10, 10);
  layout->setSpacing(6);
  return layout;
}

// One row of the "Extended" group: the label, the edit field and its "Enable" box.
void AddLabelRow(QGridLayout* grid, int row, QLineEdit* edit, QCheckBox* enable) {
  // Label in column 0, the edit at a fixed 160 pixels in column 1, and its box in column 2.
  // BuildAppearance passes rows 0 to 2 and stretches row 3 below them.
  grid->addWidget(EditLabel(edit), row, 0);
  edit->setFixedWidth(160);
  grid->addWidget(edit, row, 1);
  grid->addWidget(enable, row, 2);
  // Three boxes say "Enable"; each is told by the row it enables.
  NameAfter(enable, {EditLabel(edit), enable});
}

}  // namespace

// Object names matter beyond this file: ApplyInterfaceLayout finds controls by name, and its
// Russian table names "Button1" and "EditBlankCard", which here are the window reset button and
// the blank-card count. Renaming a control drops it from those layouts.
PreferencesPage::PreferencesPage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TabSheet1"));
  sub_pages_ = NamedTabs("PageControl3", this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(sub_pages_);
  sub_pages_->addTab(BuildCardsOptions(), tr("Cards Options", "sub-page"));
  sub_pages_->addTab(BuildAppearance(), tr("Appearance", "sub-page"));
  sub_pages_->addTab(BuildSaveOptions(), tr("Save Options", "sub-page"));
  sub_pages_->addTab(BuildWindowsSettings(), tr("Windows Settings", "sub-page"));
  // Opens on Windows Settings (index 3). A stored kPreferencesPageLine passed to ApplyIndex can
  // move it to another sub-page later.
  sub_pages_->setCurrentIndex(3);

  // The connections come after the Build calls because the members they name are null until those
  // calls create the controls.
  connect(file_name_template_, &QLineEdit::textChanged, this,
          &PreferencesPage::FileNameSettingsChanged);
  connect(date_format_, &QComboBox::currentIndexChanged, this,
          &PreferencesPage::FileNameSettingsChanged);
  connect(restore_default_name_, &QPushButton::clicked, this,
          &PreferencesPage::RestoreDefaultNameClicked);
  // `activated` is emitted only for the user's pick, not for setCurrentIndex, so
  // SetInterfaceLanguageChoice sends no signal.
  connect(reset_window_, &QPushButton::clicked, this, &PreferencesPage::ResetWindowClicked);
  // Only the user's choice, not one the program sets.
  connect(interface_language_, &QComboBox::activated, this,
          [this] { emit InterfaceLanguageChosen(InterfaceLanguageChoice()); });
  // `clicked` is not emitted by setChecked, so SetEveryLanguagesContent reports nothing back
  // either.
  connect(every_language_, &QCheckBox::clicked, this,
          [this](bool on) { emit EveryLanguagesContentChosen(on); });
  // As with the language, only the user's pick is emitted; SetThemeChoice stays silent.
  connect(theme_, &QComboBox::activated, this, [this] { emit ThemeChosen(ThemeChoice()); });
}

// Copies the card-type choice straight from the controls. The blank count goes over as the edit's
// text in bytes, unchecked, so it may be empty or not a number.
DeckOptions PreferencesPage::GatherDeckOptions() const {
  DeckOptions options;
  options.major_only = major_only_->isChecked();
  options.minor_only = minor_only_->isChecked();
  options.all_cards = all_cards_->isChecked();
  options.reversed = reversed_cards_->isChecked();
  options.blanks = blank_cards_->isChecked();
  options.blank_count = ToBytes(blank_count_->text());
  options.repeat = repeat_cards_->isChecked();
  return options;
}

// Two group boxes side by side with equal stretch: the card types on the left, the list of
// description sets on the right.
QWidget* PreferencesPage::BuildCardsOptions() {
  QWidget* page = NamedPage("TabSheet12");
  auto* layout = new QHBoxLayout(page);
  layout->setContentsMargins(8, 8, 8, 8);

  QGroupBox* types = NamedGroupBox("GroupBox2", tr("Card Types"), page);
  QVBoxLayout* column = Column(types);
  major_only_ =
      NamedRadioButton("RadioButton1", tr(" - Use only 22 Major Arcans (Trumps)"), false, types);
  minor_only_ = NamedRadioButton("RadioButton2", tr(" - Use only 56 Minor Arcans"), false, types);
  // "All 78 Cards" starts checked. AdjustDeckChoice and SetDeckPart may change this later.
  all_cards_ = NamedRadioButton("RadioButton3", tr(" - Use All 78 Cards"), true, types);
  reversed_cards_ =
      NamedCheckBox("CheckBoxReversedCards", tr(" - Use Reversed Cards"), false, types);
  blank_cards_ = NamedCheckBox("CheckBox1", tr(" - Use Additional Blank Cards:"), false, types);
  // The count starts at "1" and sits beside its box in a row that stretches after it.
  blank_count_ = NamedEdit("EditBlankCard", QStringLiteral("1"), types);
  blank_count_->setFixedWidth(37);
  NameAfter(blank_count_, {blank_cards_});
  repeat_cards_ = NamedCheckBox("CheckBox5", tr("Repeat Cards (default is OFF)"), false, types);
  for (QWidget* option : {static_cast<QWidget*>(major_only_), static_cast<QWidget*>(minor_only_),
                          static_cast<QWidget*>(all_cards_)}) {
    column->addWidget(option);
  }
  column->addSpacing(8);
  column->addWidget(reversed_cards_);
  auto* blanks = new QHBoxLayout;
  blanks->addWidget(blank_cards_);
  blanks->addWidget(blank_count_);
  blanks->addStretch(1);
  column->addLayout(blanks);
  column->addWidget(repeat_cards_);
  column->addStretch(1);
  layout->addWidget(types, 1);

  QGroupBox* sets = NamedGroupBox("GroupBox18", tr("Card Descriptions Type:"), page);
  description_sets_ = NamedList("LBCDE", sets);
  NameAfter(description_sets_, {sets});
  // Marks list entries that have a conflict copy. Its ResolveClicked name is turned into bytes and
  // sent on as ResolveConflictClicked.
  conflicts_ = new ConflictMarks(
      description_sets_, "ResolveDescriptionSetConflict",
      tr("Conflict: a sync tool kept another version of this description set beside it."));
  connect(conflicts_, &ConflictMarks::ResolveClicked, this,
          [this](const QString& name) { emit ResolveConflictClicked(ToBytes(name)); });
  Column(sets)->addWidget(description_sets_);
  layout->addWidget(sets, 1);
  return page;
}

// A column of eight check boxes beside an "Extended" grid of three caption fields, each with its
// own Enable box.
QWidget* PreferencesPage::BuildAppearance() {
  QWidget* page = NamedPage("TabSheet13");
  auto* layout = new QHBoxLayout(page);
  layout->setContentsMargins(8, 8, 8, 8);

  QGroupBox* general = NamedGroupBox("GroupBox12", tr("General"), page);
  QVBoxLayout* column = Column(general);
  add_name_ = NamedCheckBox("CheckBox11", tr("Add Name to Spread"), false, general);
  // Only the date and, below, the reading texts start checked.
  add_date_ = NamedCheckBox("CheckBox3", tr("Add Date and Time to Spread"), true, general);
  add_question_ = NamedCheckBox("CheckBox12", tr("Add Question to Spread"), false, general);
  show_numbers_ =
      NamedCheckBox("CheckBox9", tr("Show Card Positions Numbers above cards"), false, general);
  show_titles_ = NamedCheckBox("CheckBox8", tr("Show Card Titles under cards"), false, general);
  show_frames_ = NamedCheckBox("CheckBox13", tr("Show Frames around Cards"), false, general);
  show_meanings_ = NamedCheckBox("CheckBox10", tr("Show Meanings"), false, general);
  show_reading_ = NamedCheckBox("CheckBox4", tr("Show Reading (Texts)"), true, general);
  for (QCheckBox* box : {add_name_, add_date_, add_question_, show_numbers_, show_titles_,
                         show_frames_, show_meanings_, show_reading_}) {
    column->addWidget(box);
  }
  column->addStretch(1);
  layout->addWidget(general, 1);

  QGroupBox* extended = NamedGroupBox("GroupBox16", tr("Extended"), page);
  auto* grid = new QGridLayout(extended);
  grid->setContentsMargins(10, 10, 10, 10);
  // The three captions start as "blank", "Normal" and "Reversed", and all three Enable boxes start
  // checked.
  blank_label_ =
      LabeledEdit("LabeledEditBlank", tr("Blank Card Text:"), QStringLiteral("blank"), extended);
  blank_label_on_ = NamedCheckBox("CheckBoxLEBlank", tr("Enable"), true, extended);
  normal_label_ =
      LabeledEdit("LabeledEditNormal", tr("Normal Card Text:"), QStringLiteral("Normal"), extended);
  normal_label_on_ = NamedCheckBox("CheckBoxLENormal", tr("Enable"), true, extended);
  reversed_label_ = LabeledEdit("LabeledEditReversed", tr("Reversed Card Text:"),
                                QStringLiteral("Reversed"), extended);
  reversed_label_on_ = NamedCheckBox("CheckBoxLEReversed", tr("Enable"), true, extended);
  AddLabelRow(grid, 0, blank_label_, blank_label_on_);
  AddLabelRow(grid, 1, normal_label_, normal_label_on_);
  AddLabelRow(grid, 2, reversed_label_, reversed_label_on_);
  grid->setRowStretch(3, 1);
  layout->addWidget(extended, 1);
  return page;
}

// One grid. Column 0 alternates label and field rows (template, date format, preview, restricted
// symbols), then the restore button on row 8 and a stretched row 9.
QWidget* PreferencesPage::BuildSaveOptions() {
  QWidget* page = NamedPage("TabSheet14");
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(8, 8, 8, 8);
  QGroupBox* group = NamedGroupBox("GroupBox11", tr("Save Options"), page);
  auto* grid = new QGridLayout(group);
  grid->setContentsMargins(10, 12, 10, 10);
  grid->setHorizontalSpacing(12);

  file_name_template_ = LabeledEdit("LabeledEdit3", tr("Default File Name:"),
                                    QString::fromLatin1(kDefaultFileNameTemplate), group);
  grid->addWidget(EditLabel(file_name_template_), 0, 0);
  grid->addWidget(file_name_template_, 1, 0);
  auto* legend = new QVBoxLayout;
  legend->addWidget(NamedLabel("Label50", tr("#N - Name"), group));
  legend->addWidget(NamedLabel("Label51", tr("#S - Spread"), group));
  legend->addWidget(NamedLabel("Label52", tr("#D - Date, Time"), group));
  // The #N/#S/#D legend spans rows 0 to 2 of column 1, beside the template field and the format
  // label.
  grid->addLayout(legend, 0, 1, 3, 1);

  QLabel* format_label = NamedLabel("Label60", tr("Date and Time Format Template:"), group);
  grid->addWidget(format_label, 2, 0);
  date_format_ = NamedComboBox("CBDTF", group);
  format_label->setBuddy(date_format_);
  NameAfter(date_format_, {format_label});
  // The combo holds kDateTimePatterns in order. DatePattern returns the current text, but
  // GatherSettings and ApplyIndex store and restore the index, so a stored index means the pattern
  // at that place in the array.
  for (const char* pattern : kDateTimePatterns) date_format_->addItem(QString::fromLatin1(pattern));
  date_format_->setCurrentIndex(0);
  grid->addWidget(date_format_, 3, 0);

  // Starts empty and is filled only through SetFileNamePreview.
  file_name_preview_ = LabeledEdit("LabeledEdit4", tr("Preview:"), QString(), group);
  grid->addWidget(EditLabel(file_name_preview_), 4, 0);
  grid->addWidget(file_name_preview_, 5, 0, 1, 2);

  // Shown disabled. It is built from data() and size() so the text's length comes from
  // kRestrictedSymbols itself, not from a terminating null.
  QLineEdit* restricted =
      LabeledEdit("LabeledEdit5", tr("Restricted symbols:"),
                  QString::fromLatin1(kRestrictedSymbols.data(), kRestrictedSymbols.size()), group);
  restricted->setEnabled(false);
  grid->addWidget(EditLabel(restricted), 6, 0);
  grid->addWidget(restricted, 7, 0);

  restore_default_name_ = NamedButton("Button12", tr("Restore Default"), group);
  grid->addWidget(restore_default_name_, 8, 0, Qt::AlignLeft);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(9, 1);
  layout->addWidget(group);
  return page;
}

// Window options, the interface language, the every-language box and the theme share the left
// column. The codepage box is on the right.
QWidget* PreferencesPage::BuildWindowsSettings() {
  QWidget* page = NamedPage("TabSheet15");
  auto* layout = new QHBoxLayout(page);
  layout->setContentsMargins(8, 8, 8, 8);

  QGroupBox* window = NamedGroupBox("GroupBox15", tr("Window settings"), page);
  QVBoxLayout* column = Column(window);
  always_full_screen_ =
      NamedCheckBox("CheckBox6", tr("Always Full Screen Mode for Reading Table"), false, window);
  remember_position_ =
      NamedCheckBox("CheckBox7", tr("Remember position of the window"), false, window);
  reset_window_ = NamedButton("Button1", tr("Reset to Default"), window);
  column->addWidget(always_full_screen_);
  column->addWidget(remember_position_);
  column->addWidget(reset_window_, 0, Qt::AlignLeft);
  // Below the window's options, in the room they leave: the language of the interface.
  column->addSpacing(16);
  QLabel* language_label = NamedLabel("LabelInterfaceLanguage", tr("Interface language:"), window);
  column->addWidget(language_label);
  interface_language_ = NamedComboBox("ComboInterfaceLanguage", window);
  interface_language_->setAccessibleName(tr("Interface language"));
  language_label->setBuddy(interface_language_);
  // Item data, not captions, is what InterfaceLanguageChoice returns and ResolveInterfaceLanguage
  // reads. kAsBuiltLanguage comes first, so index 0 is the fallback that
  // SetInterfaceLanguageChoice uses.
  interface_language_->addItem(tr("As built"), QString::fromLatin1(kAsBuiltLanguage));
  interface_language_->addItem(tr("Desktop language"), QString::fromLatin1(kDesktopLanguage));
  for (const QString& code : InterfaceLanguages()) {
    interface_language_->addItem(LanguageOwnName(code), code);
  }
  column->addWidget(interface_language_, 0, Qt::AlignLeft);
  QLabel* language_note = NamedLabel("LabelInterfaceLanguageNote",
                                     tr("A change applies when the program starts again."), window);
  language_note->setWordWrap(true);
  column->addWidget(language_note);
  // Applies at once, unlike the language above: set apart from its note.
  column->addSpacing(6);
  every_language_ =
      NamedCheckBox("CheckBoxEveryLanguage",
                    tr("Offer the spreads and card texts of every language"), false, window);
  column->addWidget(every_language_);
  // The look of the program: the desktop's light or dark, or one of them always.
  column->addSpacing(10);
  QLabel* theme_label = NamedLabel("LabelTheme", tr("Theme:"), window);
  column->addWidget(theme_label);
  theme_ = NamedComboBox("ComboTheme", window);
  theme_->setAccessibleName(tr("Theme"));
  theme_label->setBuddy(theme_);
  // ThemeChoice returns this data ("desktop", "light" or "dark"), and SetThemeChoice falls back to
  // index 0, "desktop".
  theme_->addItem(tr("Desktop"), QStringLiteral("desktop"));
  theme_->addItem(tr("Light"), QStringLiteral("light"));
  theme_->addItem(tr("Dark"), QStringLiteral("dark"));
  column->addWidget(theme_, 0, Qt::AlignLeft);
  column->addStretch(1);
  layout->addWidget(window, 1);

  QGroupBox* codepage = NamedGroupBox("GroupBox17", tr("Codepage Settings"), page);
  QVBoxLayout* right = Column(codepage);
  // CodePage returns the current caption, but settings keep the index through ApplyIndex and
  // GatherSettings. Reordering these six items changes what a stored index selects.
  code_page_ = NamedComboBox("CBCodePage", codepage);
  code_page_->setEditable(false);  // only its own items
  code_page_->addItems({QStringLiteral("iso-8859-1"), QStringLiteral("UTF-8"),
                        QStringLiteral("windows-1251"), QStringLiteral("koi8-r"),
                        QStringLiteral("iso-8859-2"), QStringLiteral("windows-1250")});
  code_page_->setCurrentIndex(0);
  NameAfter(code_page_, {codepage});
  right->addWidget(code_page_);
  QLabel* note_label = NamedLabel("Label61", tr("NOTE:"), codepage);
  right->addWidget(note_label);
  auto* note = new QPlainTextEdit(codepage);
  note->setObjectName(QStringLiteral("Memo12"));
  note_label->setBuddy(note);
  note->setReadOnly(true);
  note->setPlainText(
      tr("Use UTF-8 as Default CodePage for english Language.\n"
         "Use iso-8859-1 if UTF-8 does not work correctly.\n"
         "Use windows-1250 if iso-8859-1 does not work too.\n"
         "Use windows-1251 as Default CodePage for Russian Language.\n"
         "Use koi8-r if windows-1251 does not work correctly.\n"
         "\n"
         "At this time Program works with two languages (Russian and english),\n"
         "and if You work with program under other language\n"
         "and the fonts and images do not appear correctly, \n"
         "contact us and we'll try to help You."));
  right->addWidget(note, 1);
  layout->addWidget(codepage, 1);
  return page;
}

}  // namespace sibylon

namespace sibylon {

PageOptions PreferencesPage::GatherPageOptions() const {
  PageOptions options;
  options.name = add_name_->isChecked();
  options.date = add_date_->isChecked();
  options.question = add_question_->isChecked();
  options.numbers = show_numbers_->isChecked();
  options.titles = show_titles_->isChecked();
  options.frames = show_frames_->isChecked();
  options.meanings = show_meanings_->isChecked();
  options.reading = show_reading_->isChecked();
  options.blank_on = blank_label_on_->isChecked();
  options.blank_text = ToBytes(blank_label_->text());
  options.normal_on = normal_label_on_->isChecked();
  options.normal_text = ToBytes(normal_label_->text());
  options.reversed_on = reversed_label_on_->isChecked();
  options.reversed_text = ToBytes(reversed_label_->text());
  // The code page goes over as the selected caption's bytes. It is empty when ApplyIndex cleared
  // the selection.
  options.code_page = CodePage();
  return options;
}

std::string PreferencesPage::FileNameTemplate() const {
  return ToBytes(file_name_template_->text());
}

std::string PreferencesPage::DatePattern() const { return ToBytes(date_format_->currentText()); }

void PreferencesPage::SetFileNamePreview(const std::string& name) {
  file_name_preview_->setText(ToQString(name));
}

QString PreferencesPage::FileNamePreview() const { return file_name_preview_->text(); }

// Uses kRestoredFileNameTemplate, not kDefaultFileNameTemplate, which the field was built with.
// Both edits go through the signals that call FileNameSettingsChanged.
void PreferencesPage::RestoreDefaultFileName() {
  date_format_->setCurrentIndex(0);
  file_name_template_->setText(QString::fromLatin1(kRestoredFileNameTemplate));
}

std::string PreferencesPage::CodePage() const { return ToBytes(code_page_->currentText()); }

bool PreferencesPage::ShowFrames() const { return show_frames_->isChecked(); }

bool PreferencesPage::AlwaysFullScreen() const { return always_full_screen_->isChecked(); }

void PreferencesPage::ForgetPosition() { remember_position_->setChecked(false); }

QString PreferencesPage::InterfaceLanguageChoice() const {
  return interface_language_->currentData().toString();
}

// findData gives -1 for a choice that is not listed. max turns that into 0, so an unknown code
// such as "xx" shows "As built".
void PreferencesPage::SetInterfaceLanguageChoice(const QString& choice) {
  interface_language_->setCurrentIndex(std::max(0, interface_language_->findData(choice)));
}

bool PreferencesPage::EveryLanguagesContent() const { return every_language_->isChecked(); }

void PreferencesPage::SetEveryLanguagesContent(bool on) { every_language_->setChecked(on); }

QString PreferencesPage::ThemeChoice() const { return theme_->currentData().toString(); }

// An unknown theme shows the first item, "Desktop".
void PreferencesPage::SetThemeChoice(const QString& choice) {
  theme_->setCurrentIndex(std::max(0, theme_->findData(choice)));
}

// Rebuilding the list drops its selection. Until SelectDescriptionSet runs again,
// SelectedDescriptionSet is empty and GatherSettings throws.
void PreferencesPage::SetDescriptionSets(const std::vector<std::string>& names) {
  description_sets_->clear();
  for (const std::string& name : names) description_sets_->addItem(ToQString(name));
}

void PreferencesPage::MarkDescriptionSetConflicts(const std::set<std::string>& names) {
  std::set<QString> marked;
  for (const std::string& name : names) marked.insert(ToQString(name));
  conflicts_->Mark(marked);
}

bool PreferencesPage::IsMarkedConflict(const std::string& name) const {
  return conflicts_->IsMarked(ToQString(name));
}

// The first selected item's text, or nothing when no row is selected.
std::optional<std::string> PreferencesPage::SelectedDescriptionSet() const {
  const auto sets = description_sets_->selectedItems();
  if (sets.isEmpty()) return std::nullopt;
  return ToBytes(sets.first()->text());
}

// A deck of more than 22 cards disables "Major only". If that was the choice, all cards is checked
// instead: with count 30 and "Major only" on, "All cards" becomes checked. A count of 22 or fewer
// re-enables it and checks it unless one of the others was chosen.
void PreferencesPage::AdjustDeckChoice(int count) {
  const bool other_chosen = minor_only_->isChecked() || all_cards_->isChecked();
  if (count > 22) {
    if (!other_chosen) all_cards_->setChecked(true);
    major_only_->setEnabled(false);
  } else {
    major_only_->setEnabled(true);
    if (!other_chosen) major_only_->setChecked(true);
  }
}

// The settings lines of the page's check boxes and edit fields, each with its control and its
// value in SettingsValues: read and written by the one table.
std::vector<PreferencesPage::FlagLine> PreferencesPage::FlagLines() const {
  // Each entry ties a settings line to its check box and its SettingsValues member. ApplyFlag
  // looks lines up here, and GatherSettings writes every member from it, so a line added here
  // takes part in both.
  return {
      {kBlankCardsLine, blank_cards_, &SettingsValues::blank_cards},
      {kAddDateLine, add_date_, &SettingsValues::add_date},
      {kRepeatLine, repeat_cards_, &SettingsValues::repeat},
      {kReversedLine, reversed_cards_, &SettingsValues::reversed},
      {kBlankLabelOnLine, blank_label_on_, &SettingsValues::blank_label_on},
      {kNormalLabelOnLine, normal_label_on_, &SettingsValues::normal_label_on},
      {kReversedLabelOnLine, reversed_label_on_, &SettingsValues::reversed_label_on},
      {kFullScreenLine, always_full_screen_, &SettingsValues::full_screen},
      {kRememberPositionLine, remember_position_, &SettingsValues::remember_position},
      {kShowTitlesLine, show_titles_, &SettingsValues::show_titles},
      {kShowNumbersLine, show_numbers_, &SettingsValues::show_numbers},
      {kShowMeaningsLine, show_meanings_, &SettingsValues::show_meanings},
      {kAddNameLine, add_name_, &SettingsValues::add_name},
      {kAddQuestionLine, add_question_, &SettingsValues::add_question},
      {kShowFramesLine, show_frames_, &SettingsValues::show_frames},
      {kShowReadingLine, show_reading_, &SettingsValues::show_reading},
  };
}

std::vector<PreferencesPage::TextLine> PreferencesPage::TextLines() const {
  return {
      {kFileNameTemplateLine, file_name_template_, &SettingsValues::file_name_template},
      {kBlankLabelLine, blank_label_, &SettingsValues::blank_label},
      {kNormalLabelLine, normal_label_, &SettingsValues::normal_label},
      {kReversedLabelLine, reversed_label_, &SettingsValues::reversed_label},
      {kBlankCountLine, blank_count_, &SettingsValues::blank_count},
  };
}

// Checks the box of the first entry for `line`. False means the line is not a flag line, so the
// caller can try ApplyText or ApplyIndex.
bool PreferencesPage::ApplyFlag(SettingsLine line, bool on) {
  for (const FlagLine& flag : FlagLines()) {
    if (flag.line == line) {
      flag.box->setChecked(on);
      return true;
    }
  }
  return false;
}

bool PreferencesPage::ApplyText(SettingsLine line, const std::string& text) {
  for (const TextLine& field : TextLines()) {
    if (field.line == line) {
      field.edit->setText(ToQString(text));
      return true;
    }
  }
  return false;
}

// An index outside the combo clears its selection (-1) rather than keeping the old one. A sub-page
// index outside the tabs is ignored, but the line still counts as handled.
bool PreferencesPage::ApplyIndex(SettingsLine line, int index) {
  if (line == kCodePageLine || line == kDateFormatLine) {
    QComboBox* box = line == kCodePageLine ? code_page_ : date_format_;
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
    return true;
  }
  if (line == kPreferencesPageLine) {
    if (index >= 0 && index < sub_pages_->count()) sub_pages_->setCurrentIndex(index);
    return true;
  }
  return false;
}

// The set is found without regard to case, so a stored "Classic" selects an entry listed as
// "classic".
void PreferencesPage::SelectDescriptionSet(const std::string& name) {
  SelectWithoutCase(description_sets_, ToQString(name));
}

// "22" selects the major arcana, "56" the minor, and any other text all cards. These match the
// values GatherSettings writes back ("22", "56", "78").
void PreferencesPage::SetDeckPart(const std::string& choice) {
  (choice == "22" ? major_only_ : choice == "56" ? minor_only_ : all_cards_)->setChecked(true);
}

// Throws before writing anything when no description set is selected, so `v` keeps its earlier
// values. Combos are stored by index, not by caption.
void PreferencesPage::GatherSettings(SettingsValues& v) const {
  const auto set = SelectedDescriptionSet();
  if (!set) throw ListIndexOutOfBounds(-1);
  v.description_set = *set;
  v.deck_part = major_only_->isChecked() ? "22" : minor_only_->isChecked() ? "56" : "78";
  // Writes through the pointer to member of each table entry, so each flag goes into the
  // SettingsValues field its line names.
  for (const FlagLine& flag : FlagLines()) v.*flag.value = flag.box->isChecked();
  for (const TextLine& field : TextLines()) v.*field.value = ToBytes(field.edit->text());
  v.code_page = code_page_->currentIndex();
  v.date_format = date_format_->currentIndex();
  v.preferences_page = sub_pages_->currentIndex();
}

}  // namespace sibylon
