// The captions in the interface language of the run (SIBYLON_TEST_LANGUAGE; ctest runs the program
// once per language): the texts that the languages spell out, that every caption comes from the
// language's translation, and that every caption, heading and shipped list entry fits its control
// on every page.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTableWidget>
#include <QWebEngineView>
#include <QtTest>
#include <algorithm>
#include <array>
#include <map>
#include <memory>

#include "app/MainWindow.h"
#include "base/ProductInfo.h"
#include "reading/PageWords.h"
#include "settings/ShippedContent.h"
#include "support/Controls.h"
#include "support/Pages.h"
#include "support/TestAppFolder.h"
#include "support/TestLanguage.h"
#include "ui/decks/DeckImportDialog.h"
#include "ui/settings/InterfaceLanguage.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/NamedControls.h"

using namespace sibylon;
using test::Click;
using test::Find;

namespace {

// The caption as shown: a page's tab text, an edit field's label.
QString ShownCaption(QWidget* control) {
  if (QTabWidget* tabs = test::TabsOf(control)) return tabs->tabText(tabs->indexOf(control));
  if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
  if (auto* group = qobject_cast<QGroupBox*>(control)) return group->title();
  if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
  if (auto* edit = qobject_cast<QLineEdit*>(control)) return EditLabel(edit)->text();
  return QStringLiteral("<no caption>");
}

int Metric(const QWidget* widget, QStyle::PixelMetric metric) {
  return widget->style()->pixelMetric(metric, nullptr, widget);
}

// The width of a caption as it is drawn: a mnemonic's "&" is not drawn, "&&" is one "&".
int Advance(const QWidget* widget, QString text) {
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
  text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return widget->fontMetrics().horizontalAdvance(text);
}

// Fields that hold what the user typed or what a reading is called; those scroll.
bool HoldsUserText(const QWidget* edit) {
  static const QStringList names = {"LabeledEdit1", "Edit2", "LabeledEdit4"};
  return names.contains(edit->objectName());
}

class ClipFinder {
 public:
  explicit ClipFinder(QString where) : where_(std::move(where)) {}

  void Check(QWidget* control) {
    if (auto* button = qobject_cast<QPushButton*>(control)) {
      // As a push button measures itself, without the style's minimum width.
      Need(control, button->text(),
           Advance(button, button->text()) + Metric(button, QStyle::PM_ButtonMargin) +
               2 * Metric(button, QStyle::PM_DefaultFrameWidth),
           button->width());
    } else if (qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control)) {
      auto* button = static_cast<QAbstractButton*>(control);
      Need(control, button->text(), button->sizeHint().width(), button->width());
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
      CheckLabel(label);
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
      Need(control, group->title(), group->minimumSizeHint().width(), group->width());
    } else if (auto* bar = qobject_cast<QTabBar*>(control)) {
      for (int tab = 0; tab < bar->count(); ++tab) {
        if (!bar->isTabVisible(tab)) continue;
        const QRect shown = bar->tabRect(tab).intersected(bar->rect());
        // As a tab measures itself: text, picture with its gap, the style's space.
        const int picture = bar->tabIcon(tab).isNull() ? 0 : bar->iconSize().width() + 4;
        Need(control, bar->tabText(tab),
             Advance(bar, bar->tabText(tab)) + picture + Metric(bar, QStyle::PM_TabBarTabHSpace),
             shown.width());
      }
    } else if (auto* grid = qobject_cast<QTableWidget*>(control)) {
      CheckGrid(grid);
    } else if (auto* list = qobject_cast<QListWidget*>(control)) {
      const int room =
          list->viewport()->width() - 2 * (Metric(list, QStyle::PM_FocusFrameHMargin) + 1);
      for (int row = 0; row < list->count(); ++row) {
        Need(control, list->item(row)->text(), Advance(list, list->item(row)->text()), room);
      }
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
      CheckComboBox(combo);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
      if (HoldsUserText(edit) || qobject_cast<QComboBox*>(edit->parentWidget())) return;
      Need(control, edit->text(),
           Advance(edit, edit->text()) + 2 * 2 + 2 * Metric(edit, QStyle::PM_DefaultFrameWidth),
           edit->width());
    }
  }

  const QStringList& Faults() const { return faults_; }

 private:
  void Need(QWidget* control, const QString& text, int need, int room) {
    if (text.isEmpty() || need <= room) return;
    faults_ << QStringLiteral("%1: %2 \"%3\" needs %4 px, has %5")
                   .arg(where_, control->objectName(), text)
                   .arg(need)
                   .arg(room);
  }

  void CheckLabel(QLabel* label) {
    if (label->text().isEmpty()) return;
    if (label->wordWrap()) {
      if (label->heightForWidth(label->width()) > label->height()) {
        faults_ << QStringLiteral("%1: %2 \"%3\" needs %4 px high, has %5")
                       .arg(where_, label->objectName(), label->text())
                       .arg(label->heightForWidth(label->width()))
                       .arg(label->height());
      }
      return;
    }
    Need(label, label->text(), label->sizeHint().width(), label->width());
    // A label in front of its field keeps clear of it.
    QWidget* buddy = label->buddy();
    if (buddy && buddy->isVisible() && buddy->parentWidget() == label->parentWidget() &&
        buddy->x() > label->x() && buddy->geometry().top() < label->geometry().bottom()) {
      const int text_end =
          label->x() + label->contentsRect().left() + Advance(label, label->text());
      Need(label, label->text(), text_end + 4, buddy->x());
    }
  }

  void CheckGrid(QTableWidget* grid) {
    const int cell_margin = 2 * (Metric(grid, QStyle::PM_FocusFrameHMargin) + 1);
    for (int column = 0; column < grid->columnCount(); ++column) {
      if (grid->isColumnHidden(column)) continue;  // nothing of it shows
      const int width = grid->horizontalHeader()->sectionSize(column);
      if (QTableWidgetItem* heading = grid->horizontalHeaderItem(column)) {
        Need(grid, heading->text(),
             Advance(grid->horizontalHeader(), heading->text()) +
                 2 * Metric(grid->horizontalHeader(), QStyle::PM_HeaderMargin),
             width);
      }
      for (int row = 0; row < grid->rowCount(); ++row) {
        QTableWidgetItem* cell = grid->item(row, column);
        // A cell cut short on purpose shows its whole text as its tip.
        if (cell && cell->toolTip() != cell->text()) {
          Need(grid, cell->text(), Advance(grid, cell->text()) + cell_margin, width);
        }
      }
    }
  }

  void CheckComboBox(QComboBox* combo) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    const int room =
        combo->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
            .width();
    // An edit field keeps a margin of 2 pixels each side of its text.
    const int margin = combo->isEditable() ? 2 * 2 : 0;
    // Each entry of the drop-down list shows in the box once chosen.
    QStringList shown = {combo->currentText()};
    for (int item = 0; item < combo->count(); ++item) shown << combo->itemText(item);
    for (const QString& text : shown) Need(combo, text, Advance(combo, text) + margin, room);
  }

  QString where_;
  QStringList faults_;
};

QStringList ClippedCaptions(QWidget& window, QWidget* page) {
  ClipFinder finder(test::PagePath(page));
  for (QWidget* control : window.findChildren<QWidget*>()) {
    if (control->isVisible()) finder.Check(control);
  }
  return finder.Faults();
}

bool InsideWebView(QWidget* control) {
  for (QWidget* outer = control; outer; outer = outer->parentWidget()) {
    if (qobject_cast<QWebEngineView*>(outer)) return true;
  }
  return false;
}

// The program's texts that the user reads on the controls of `root` that are on screen: captions,
// group titles, tab texts, column headings, tool tips, the hints in empty fields and a dialog's
// title. Lists, boxes and fields hold what the user made or chose, and stay out.
QStringList ShownTexts(QWidget* root) {
  QStringList texts;
  QList<QWidget*> controls = root->findChildren<QWidget*>();
  controls.prepend(root);
  for (QWidget* control : controls) {
    if (!control->isVisible() || InsideWebView(control)) continue;
    if (auto* button = qobject_cast<QAbstractButton*>(control)) texts << button->text();
    if (auto* group = qobject_cast<QGroupBox*>(control)) texts << group->title();
    if (auto* label = qobject_cast<QLabel*>(control)) texts << label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(control)) texts << edit->placeholderText();
    if (auto* bar = qobject_cast<QTabBar*>(control)) {
      for (int tab = 0; tab < bar->count(); ++tab) {
        if (bar->isTabVisible(tab)) texts << bar->tabText(tab);
      }
    }
    if (auto* table = qobject_cast<QTableView*>(control); table && table->model()) {
      for (int column = 0; column < table->model()->columnCount(); ++column) {
        if (!table->isColumnHidden(column)) {
          texts << table->model()->headerData(column, Qt::Horizontal).toString();
        }
      }
    }
    if (control->isWindow()) texts << control->windowTitle();
    texts << control->toolTip();
  }
  return texts;
}

// The shown texts of `root` that are not texts of the language's translation: a caption left in
// English, or one that is no translatable text at all. Texts without a letter (numbers, "#N")
// and the product's names are no texts to translate.
QStringList NotFromTheTranslation(QWidget* root, const QString& where,
                                  const QList<QRegularExpression>& translated) {
  static const QStringList kNames = {QString::fromLatin1(kProductName),
                                     QString::fromLatin1(kWindowCaption),
                                     QString::fromLatin1(kRightsHolder)};
  static const QRegularExpression kLetter(QStringLiteral("\\p{L}"));
  QStringList faults;
  for (const QString& text : ShownTexts(root)) {
    if (!text.contains(kLetter) || kNames.contains(text)) continue;
    const bool known =
        std::any_of(translated.begin(), translated.end(),
                    [&](const QRegularExpression& t) { return t.match(text).hasMatch(); });
    if (!known) faults << QStringLiteral("%1: \"%2\" is not from the translation").arg(where, text);
  }
  return faults;
}

// The entries of the lists and boxes of `root` that are on screen: the spreads, description sets,
// decks and choices offered.
QStringList ListedTexts(QWidget* root) {
  QStringList texts;
  for (QWidget* control : root->findChildren<QWidget*>()) {
    if (!control->isVisible() || InsideWebView(control)) continue;
    if (auto* list = qobject_cast<QListWidget*>(control)) {
      for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
    }
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
      for (int row = 0; row < combo->count(); ++row) texts << combo->itemText(row);
    }
  }
  return texts;
}

// The texts that stay English on purpose, by language: the four sub-pages of Preferences in
// Russian (as the design has them), and words that the language writes as English does. In every
// language: the sun god's name among the card titles, and Custom, the user's own description set,
// which the Card Descriptions Editor saves under that name whatever the language.
const std::map<QString, QStringList> kStaysEnglish = {
    {"ru", {"Cards Options", "Appearance", "Save Options", "Windows Settings"}},
    {"de", {"Journal", "Person", "Name", "#N - Name", "Page", "Wind", "OK"}},
    {"fr", {"Journal", "Date", "Question", "Air", "Prince", "OK", "Notes", "Photos"}},
    {"es", {"General"}},
};
const QStringList kStaysEnglishEverywhere = {"Custom", "Ra"};

// The English texts among `texts`: the program's texts as written in the sources, and the names of
// the English spreads and description sets; what stays English on purpose aside.
QStringList EnglishTexts(const QStringList& texts, const QString& language, const QString& where) {
  QList<QRegularExpression> english;
  for (const QRegularExpression& source : test::TranslatedTexts(QStringLiteral("en"))) {
    // A source that is nothing but placeholders and signs says nothing about a text's language.
    // (The pattern without its anchors, escapes and placeholders: the source's own letters.)
    QString pattern = source.pattern();
    pattern.remove(QRegularExpression(QStringLiteral("\\\\.|\\.\\*")));
    if (pattern.contains(QRegularExpression(QStringLiteral("\\p{L}")))) english << source;
  }
  QStringList names;
  for (const char* folder : {"spreads", "descriptions"}) {
    for (const QString& file : QDir(QStringLiteral(SIBYLON_DATA "/") + QLatin1String(folder))
                                   .entryList({QStringLiteral("*.srml")}, QDir::Files)) {
      names << file.chopped(5);
    }
  }
  QStringList allowed = kStaysEnglishEverywhere;
  if (kStaysEnglish.count(language)) allowed << kStaysEnglish.at(language);
  static const QRegularExpression kLetter(QStringLiteral("\\p{L}"));
  QStringList faults;
  for (const QString& text : texts) {
    if (!text.contains(kLetter) || allowed.contains(text)) continue;
    const bool is_english = names.contains(text) || std::any_of(english.begin(), english.end(),
                                                                [&](const QRegularExpression& e) {
                                                                  return e.match(text).hasMatch();
                                                                });
    if (is_english) faults << QStringLiteral("%1: \"%2\" is English").arg(where, text);
  }
  return faults;
}

// What a language's interface spells out where the tests name it: the About page's language line
// and the words of the reading page.
struct LanguageTexts {
  const char* code;
  const char* language_line;
  PageWords words;
  const char* trumps;  // the deck view's first heading
  // What the Card Titles Editor offers for the first trump and the fourth suit's name (in the form
  // the language's titles compose it).
  std::array<const char*, 2> magician;
  const char* coins;
};

const LanguageTexts kLanguageTexts[] = {
    {"en",
     "Language: english",
     {"Spread", "Reading", "Card", "back", "Question", "Date", "Name"},
     "Trumps",
     {"The Magician", "The Mage"},
     "Coins"},
    {"ru",
     "Язык: Русский",
     {"Расклад", "Чтение расклада", "Карта", "назад", "Вопрос", "Дата", "Имя"},
     "Старшие Арканы",
     {"Маг", "Чародей"},
     "Монет"},
    {"de",
     "Sprache: Deutsch",
     {"Legesystem", "Deutung", "Karte", "zurück", "Frage", "Datum", "Name"},
     "Große Arkana",
     {"Der Magier", "Der Magus"},
     "Münzen"},
    {"fr",
     "Langue : français",
     {"Tirage", "Lecture", "Carte", "retour", "Question", "Date", "Nom"},
     "Arcanes majeurs",
     {"Le Magicien", "Le Mage"},
     "de Deniers"},
    {"es",
     "Idioma: español",
     {"Tirada", "Lectura", "Carta", "volver", "Pregunta", "Fecha", "Nombre"},
     "Arcanos mayores",
     {"El Mago", "El Hechicero"},
     "Oros"},
};

}  // namespace

class CaptionsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    MessageBox::SetTestMode(true);
    language_ = test::UseTestLanguage();
    qInfo("interface language: %s", qPrintable(language_));
    // The shipped data (the lists show what an installation shows), each deck saying who made it.
    app_ = std::make_unique<test::TestAppFolder>(QStringLiteral(SIBYLON_DATA));
    for (const QString& deck :
         QDir(app_->Path("cards")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      app_->Write("cards/" + deck + "/deck-info.txt", ("name=" + deck +
                                                       "\r\nauthor=A. Painter\r\nlicense=CC0\r\n"
                                                       "source=/home/me/decks/moon\r\n")
                                                          .toUtf8());
    }
    window_ = std::make_unique<MainWindow>(app_->App());
    window_->show();
    window_->BuildDeferredPages();  // the captions of every page are read
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QVERIFY(!window_->StartupFailure().has_value());
  }
  void cleanupTestCase() { window_.reset(); }
  void cleanup() { QCOMPARE(MessageBox::TakeShownErrors(), QStringList()); }

  // The captions the languages spell out, English and Russian.
  void TheSpecifiedCaptions() {
    if (language_ != QLatin1String("en") && language_ != QLatin1String("ru")) {
      QSKIP("English and Russian captions are spelled out; the others come from their files");
    }
    const bool russian = language_ == QLatin1String("ru");
    const char* rows[][3] = {
        {"TabSheet2", "New Spread", "Новый расклад"},
        {"TabSheet3", "Reading", "Расклад"},
        {"TabSheet4", "Database", "База данных"},
        {"TabSheet9", "Card Decks", "Колоды"},
        {"TabSheet1", "Preferences", "Настройки"},
        {"TabSheet10", "Editors", "Редакторы"},
        {"TabSheet5", "About Program", "О программе"},
        {"TabSheet7", "Card Titles Editor", "Редактор названий карт"},
        {"TabSheet8", "Card Descriptions Editor", "Редактор значений карт"},
        {"TabSheet11", "Card Spreads Editor", "Редактор раскладов"},
        // These keep their English captions.
        {"TabSheet6", "SYS", "SYS"},
        {"TabSheet12", "Cards Options", "Cards Options"},
        {"TabSheet13", "Appearance", "Appearance"},
        {"TabSheet14", "Save Options", "Save Options"},
        {"TabSheet15", "Windows Settings", "Windows Settings"},
        {"Button2", "Shuffle and Deal", "Тасовать и Разложить карты"},
        {"ButtonShuffle", "Shuffle", "Тасовать колоду"},
        {"ButtonDeal", "Deal", "Разложить карты"},
        {"Button8", "Load", "Загрузить"},
        {"Button9", "Delete", "Удалить"},
        {"Button11", "Remove All", "Удалить всё"},
        {"ButtonResolveConflict", "Resolve Conflict…", "Разрешить конфликт…"},
        {"ButtonBackUp", "Back Up…", "Резервная копия…"},
        {"ButtonRestore", "Restore…", "Восстановить…"},
        {"Button12", "Restore Default", "Сбросить"},
        {"Button1", "Reset to Default", "Вернуть стандартные значения"},
        {"Button10", "Save", "Сохранить"},
        {"ButtonImportDeck", "Import Deck…", "Импорт колоды…"},
        {"ButtonRemoveDeck", "Remove Deck", "Удалить колоду"},
        {"Button4", "Save to Database", "Сохранить"},
        {"Button6", "Save HTML", "Сохр. HTML"},
        {"Button5", "Print", "Печать"},
        {"ButtonSavePdf", "Save as PDF", "В PDF"},
        {"ButtonExportPage", "Export Page", "Экспорт"},
        {"ButtonEnterCards", "Enter Cards…", "Ввести карты…"},
        {"JournalExportPdf", "Export PDF…", "Экспорт в PDF…"},
        {"ButtonFSV", "Full Screen", "Во весь экран"},
        {"ButtonNSV", "Restore Window", "Вернуться в окно"},
        {"ButtonReturnNS", "New Spread", "Новый расклад"},
        {"BSaveCSpread", "Save", "Сохранить"},
        {"BDeleteCSpread", "Delete", "Удалить"},
        {"BLoadCSpread", "Load", "Загрузить"},
        {"BAddCards", "Set Number of Cards", "Число карт"},
        {"BNewCSpread", "New", "Новый"},
        {"Button3", "Save Current Set as Custom", "Сохранить названия"},
        {"Label49", "Name of the Spread:", "Название расклада:"},
        {"Label15", "Fire", "Огонь"},
        {"Label16", "Water", "Вода"},
        {"Label17", "Air", "Воздух"},
        {"Label2", "Ace (1)", "Туз"},
        {"Label12", "Use special divider", "Добавить разделитель"},
        {"Label1", "Put a Question Before the Cards:", "Ваш Вопрос картам ТАРО:"},
        {"LabeledEdit1", "Enter Your Name:", "Имя:"},
        {"Label64", "Language: english", "Язык: Русский"},
        {"CheckBoxLEBlank", "Enable", "Включить"},
        {"CheckBoxLENormal", "Enable", "Включить"},
        {"CheckBoxLEReversed", "Enable", "Включить"},
        {"Label50", "#N - Name", "#N - Имя"},
        {"Label51", "#S - Spread", "#S - Расклад"},
        {"Label52", "#D - Date, Time", "#D - Дата"},
        {"StaticText1",
         "Note: to use these card's descriptions - You should select \"Custom Card "
         "Descriptions\" option in the Program Options Page.",
         "* - чтобы значения карт сохранённые вами отображались в раскладах, выберите "
         "соответствующую опцию на странице настроек"},
    };
    QStringList wrong;
    for (const auto& row : rows) {
      QWidget* widget = window_->findChild<QWidget*>(QString::fromLatin1(row[0]));
      QVERIFY2(widget, row[0]);
      const QString expected = QString::fromUtf8(russian ? row[2] : row[1]);
      if (ShownCaption(widget) != expected) {
        wrong
            << QStringLiteral("%1: \"%2\", not \"%3\"").arg(row[0], ShownCaption(widget), expected);
      }
    }
    for (const QString& fault : wrong) qWarning("%s", qPrintable(fault));
    QVERIFY2(wrong.isEmpty(), "captions (listed above)");
  }

  void TheGridHeadingsAndTheShuffleButtons() {
    const bool russian = language_ == QLatin1String("ru");
    auto* grid = Find<QTableWidget>(*window_, "sg");
    if (language_ == QLatin1String("en") || russian) {
      QCOMPARE(grid->horizontalHeaderItem(0)->text(), russian ? QString::fromUtf8("№") : "#");
      QCOMPARE(grid->horizontalHeaderItem(1)->text(),
               russian ? QString::fromUtf8("Значение карты в раскладе")
                       : "Meaning of the card in the Spread");
    }
    // In Russian only the combined button deals.
    QCOMPARE(Find<QPushButton>(*window_, "ButtonShuffle")->isVisible(), !russian);
    QCOMPARE(Find<QPushButton>(*window_, "ButtonDeal")->isVisible(), !russian);
    auto* shuffle_and_deal = Find<QPushButton>(*window_, "Button2");
    QVERIFY(shuffle_and_deal->isVisible());
    // ... and it stands at the left edge of its group, under the name field.
    if (russian) QCOMPARE(shuffle_and_deal->x(), Find<QLineEdit>(*window_, "LabeledEdit1")->x());
    // The bar of a reading keeps its controls in the order of the window, apart (the label's text
    // keeps clear of its field, NoCaptionIsClipped): the buttons that take a reading away between
    // "Print" and "Full Screen".
    auto* label = Find<QLabel>(*window_, "Label49");
    auto* name = Find<QLineEdit>(*window_, "Edit2");
    auto* save = Find<QPushButton>(*window_, "Button4");
    auto* print = Find<QPushButton>(*window_, "Button5");
    auto* save_pdf = Find<QPushButton>(*window_, "ButtonSavePdf");
    auto* export_page = Find<QPushButton>(*window_, "ButtonExportPage");
    auto* full_screen = Find<QPushButton>(*window_, "ButtonFSV");
    QVERIFY(label->x() < name->x());
    const QWidget* bar[] = {name, save, print, save_pdf, export_page, full_screen};
    QString placed;
    for (const QWidget* control : bar) {
      placed += QStringLiteral(" %1 %2-%3")
                    .arg(control->objectName())
                    .arg(control->x())
                    .arg(control->geometry().right());
    }
    for (std::size_t i = 1; i < std::size(bar); ++i) {
      // A gap the eye sees between neighbours.
      QVERIFY2(bar[i - 1]->geometry().right() + 4 < bar[i]->x(), qPrintable(placed));
    }
    QCOMPARE(full_screen->geometry().right(), 772);
  }

  // The About page names the language in use in itself; the reading page's words and the deck
  // view's headings are the language's.
  void TheLanguageLineAndThePageWords() {
    const auto texts = std::find_if(std::begin(kLanguageTexts), std::end(kLanguageTexts),
                                    [&](const LanguageTexts& t) { return language_ == t.code; });
    QVERIFY(texts != std::end(kLanguageTexts));
    QCOMPARE(Find<QLabel>(*window_, "Label64")->text(), QString::fromUtf8(texts->language_line));
    const PageWords words = InterfacePageWords();
    using Word = std::string PageWords::*;
    const Word fields[] = {&PageWords::spread, &PageWords::reading,  &PageWords::card,
                           &PageWords::back,   &PageWords::question, &PageWords::date,
                           &PageWords::name};
    for (auto field : fields) QCOMPARE(words.*field, texts->words.*field);
    // The deck view of the Card Decks page, as written at start-up.
    const QString deck_view = QString::fromUtf8(app_->Read(QStringLiteral("cards/preview.srml")));
    QVERIFY(deck_view.contains(
        QStringLiteral("<span class=\"tn\">%1</span>").arg(QString::fromUtf8(texts->trumps))));
  }

  // The titles the Card Titles Editor offers are the language's.
  void TheTitleAlternatives() {
    const auto texts = std::find_if(std::begin(kLanguageTexts), std::end(kLanguageTexts),
                                    [&](const LanguageTexts& t) { return language_ == t.code; });
    QVERIFY(texts != std::end(kLanguageTexts));
    QCOMPARE(test::Items(Find<QComboBox>(*window_, "t1")),
             QStringList(
                 {QString::fromUtf8(texts->magician[0]), QString::fromUtf8(texts->magician[1])}));
    QCOMPARE(Find<QComboBox>(*window_, "EditCoins")->itemText(0), QString::fromUtf8(texts->coins));
  }

  // The dialog of "Enter Cards" with every control it can show.
  void TheEnterCardsDialogFits() {
    auto* reversed = Find<QCheckBox>(*window_, "CheckBoxReversedCards");
    reversed->setChecked(true);
    Click(*window_, "ButtonEnterCards");
    auto* dialog = window_->findChild<QDialog*>("EnterCardsDialog");
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    ClipFinder finder(QStringLiteral("Enter Cards"));
    for (QWidget* control : dialog->findChildren<QWidget*>()) {
      if (control->isVisible()) finder.Check(control);
    }
    QStringList faults = finder.Faults();
    faults << NotFromTheTranslation(dialog, QStringLiteral("Enter Cards"),
                                    test::TranslatedTexts(language_));
    dialog->reject();
    reversed->setChecked(false);
    for (const QString& fault : faults) qWarning("%s", qPrintable(fault));
    QVERIFY2(faults.isEmpty(), "clipped or untranslated texts (listed above)");
  }

  // The texts of the Card Decks page that are made as they are needed: what a deck says about
  // itself, and why the last deck stays.
  void TheCardDecksPagesTexts() {
    test::ShowPage(Find<QWidget>(*window_, "TabSheet9"));
    const QString info = Find<QLabel>(*window_, "LabelDeckInfo")->text();
    if (language_ == QLatin1String("en")) {
      QCOMPARE(info, QStringLiteral("Author: A. Painter\nLicense: CC0\nFrom: moon"));
    } else if (language_ == QLatin1String("ru")) {
      QCOMPARE(info, QString::fromUtf8("Автор: A. Painter\nЛицензия: CC0\nИз: moon"));
    }
    QCOMPARE(info.split(QLatin1Char('\n')).size(), 3);
    auto* remove = Find<QPushButton>(*window_, "ButtonRemoveDeck");
    if (!remove->isEnabled() && language_ == QLatin1String("en")) {
      QCOMPARE(remove->toolTip(),
               QStringLiteral("The last deck cannot be removed: readings need a deck."));
    } else if (!remove->isEnabled() && language_ == QLatin1String("ru")) {
      QCOMPARE(remove->toolTip(),
               QString::fromUtf8("Последнюю колоду нельзя удалить: для раскладов нужна колода."));
    }
  }

  // Every page (the lists show what an installation shows), the Reading page in the window and
  // full screen included, and the import dialog: every text fits and comes from the translation.
  void NoCaptionIsClippedOrLeftOut() {
    // (below: NoEnglishTextIsLeft, the same walk over a folder that holds two languages)
    const QList<QRegularExpression> translated = test::TranslatedTexts(language_);
    Click(*window_, "Button2");
    QTRY_VERIFY(
        window_->findChild<QTabWidget*>("PageControl1")->isTabVisible(MainWindow::kReading));

    QStringList faults;
    const QList<QWidget*> pages = test::ReachablePages(*window_);
    QVERIFY(pages.size() >= 12);
    for (QWidget* page : pages) {
      test::ShowPage(page);
      faults << ClippedCaptions(*window_, page);
      faults << NotFromTheTranslation(window_.get(), test::PagePath(page), translated);
    }
    QWidget* reading = Find<QWidget>(*window_, "TabSheet3");
    test::ShowPage(reading);
    Click(*window_, "ButtonFSV");
    QTRY_VERIFY(Find<QPushButton>(*window_, "ButtonNSV")->isVisible());
    QApplication::processEvents();
    ClipFinder full_screen(QStringLiteral("full screen"));
    for (QWidget* control : Find<QWidget>(*window_, "Panel1")->findChildren<QWidget*>()) {
      if (control->isVisible()) full_screen.Check(control);
    }
    faults << full_screen.Faults();
    faults << NotFromTheTranslation(Find<QWidget>(*window_, "Panel1"),
                                    QStringLiteral("full screen"), translated);
    Click(*window_, "ButtonNSV");

    // The import dialog of the Card Decks page, with the shipped titles in its list.
    test::ShowPage(Find<QWidget>(*window_, "TabSheet9"));
    Click(*window_, "ButtonImportDeck");
    auto* dialog = window_->findChild<DeckImportDialog*>();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    ClipFinder in_dialog(QStringLiteral("Import Deck"));
    for (QWidget* control : dialog->findChildren<QWidget*>()) {
      if (control->isVisible()) in_dialog.Check(control);
    }
    faults << in_dialog.Faults();
    faults << NotFromTheTranslation(dialog, QStringLiteral("Import Deck"), translated);
    dialog->close();

    faults.removeDuplicates();
    for (const QString& fault : faults) qWarning("%s", qPrintable(fault));
    QVERIFY2(faults.isEmpty(), "clipped or untranslated texts (listed above)");
  }

  // A folder whose English content the user added the language's to (the "Yes" of the offer):
  // every page, full screen and the dialogs, captions and list entries alike, show no English
  // text but those that stay English on purpose; the English spreads and texts are left out.
  void NoEnglishTextIsLeft() {
    if (language_ == QLatin1String("en")) QSKIP("English is the language of the sources");
    test::TestAppFolder folder(QStringLiteral(SIBYLON_DATA));
    // The English content as shipped, which tells the program's files from the user's.
    for (const QString data : {"spreads", "descriptions", "titles", "xfiles"}) {
      QDirIterator files(folder.Path(data), QDir::Files);
      while (files.hasNext()) {
        const QString path = files.next();
        folder.Write("languages/en/" + data + "/" + files.fileName(),
                     folder.Read(data + "/" + files.fileName()));
      }
    }
    StartContent(folder.App(), "en");
    AddContent(folder.App(), language_.toStdString());
    MainWindow window(folder.App());
    window.show();
    window.BuildDeferredPages();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!window.StartupFailure().has_value());
    Click(window, "Button2");
    QTRY_VERIFY(window.findChild<QTabWidget*>("PageControl1")->isTabVisible(MainWindow::kReading));

    QStringList faults;
    for (QWidget* page : test::ReachablePages(window)) {
      test::ShowPage(page);
      faults << EnglishTexts(ShownTexts(&window) + ListedTexts(&window), language_,
                             test::PagePath(page));
    }
    test::ShowPage(Find<QWidget>(window, "TabSheet3"));
    Click(window, "ButtonFSV");
    QTRY_VERIFY(Find<QPushButton>(window, "ButtonNSV")->isVisible());
    QWidget* panel = Find<QWidget>(window, "Panel1");
    faults << EnglishTexts(ShownTexts(panel) + ListedTexts(panel), language_,
                           QStringLiteral("full screen"));
    Click(window, "ButtonNSV");
    test::ShowPage(Find<QWidget>(window, "TabSheet2"));
    Click(window, "ButtonEnterCards");
    auto* enter_cards = window.findChild<QDialog*>("EnterCardsDialog");
    QVERIFY(enter_cards);
    QVERIFY(QTest::qWaitForWindowExposed(enter_cards));
    faults << EnglishTexts(ShownTexts(enter_cards) + ListedTexts(enter_cards), language_,
                           QStringLiteral("Enter Cards"));
    enter_cards->reject();
    test::ShowPage(Find<QWidget>(window, "TabSheet9"));
    Click(window, "ButtonImportDeck");
    auto* import = window.findChild<DeckImportDialog*>();
    QVERIFY(import);
    QVERIFY(QTest::qWaitForWindowExposed(import));
    faults << EnglishTexts(ShownTexts(import) + ListedTexts(import), language_,
                           QStringLiteral("Import Deck"));
    import->close();

    faults.removeDuplicates();
    for (const QString& fault : faults) qWarning("%s", qPrintable(fault));
    QVERIFY2(faults.isEmpty(), "English texts left (listed above)");
    // The language's own spreads are the ones offered.
    const auto* spreads = Find<QListWidget>(window, "ListBox3");
    QCOMPARE(spreads->count(), 12);
  }

 private:
  QString language_;
  std::unique_ptr<test::TestAppFolder> app_;
  std::unique_ptr<MainWindow> window_;
};

QTEST_MAIN(CaptionsTest)
#include "CaptionsTest.moc"
