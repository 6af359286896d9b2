#include "ui/settings/InterfaceLanguage.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <string_view>
#include <vector>

#include "reading/DeckViewPage.h"
#include "reading/PageWords.h"
#include "ui/widgets/LanguageInUse.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {
namespace {

// One control's place in a language's layout.
struct LayoutChange {
  const char* control;
  int left = -1;   // new left edge, or -1
  int width = -1;  // new width, or -1
  bool hide = false;
};

struct LanguageLayout {
  const char* code;
  std::vector<LayoutChange> changes;
};

// The bar of a reading where "Save to Database" is one short word and "Print" and "Full Screen"
// are longer: the buttons between them move left, evenly apart.
const LayoutChange kShortSaveBar[] = {
    {"Button4", -1, 90},           {"Button5", 418, 80},   {"ButtonSavePdf", 503, 80},
    {"ButtonExportPage", 588, 80}, {"ButtonFSV", 690, 83}, {"ButtonNSV", 659, 115},
};

// The layouts of the languages whose captions need room the English window does not give.
const std::vector<LanguageLayout>& Layouts() {
  static const std::vector<LanguageLayout> kLayouts = [] {
    std::vector<LanguageLayout> layouts = {
        {"ru",
         {
             // Only the combined button deals, at the left edge of its group.
             {"ButtonShuffle", -1, -1, true},
             {"ButtonDeal", -1, -1, true},
             {"Button2", 11},
             {"Button1", -1, 180},
             {"Label49", 6},
             {"EditBlankCard", 159},
             {"Label15", 219},
             {"Label16", 223},
             {"Label17", 212},
             {"Label2", 16},
             {"Label12", 216},
         }},
        {"de", {}},
        {"fr", {}},
        // "Pantalla completa" is the longest: the buttons before it move further left.
        {"es",
         {{"Button4", -1, 80},
          {"Button5", 408, 80},
          {"ButtonSavePdf", 493, 80},
          {"ButtonExportPage", 578, 80}}},
    };
    for (LanguageLayout& layout : layouts) {
      if (layout.code == std::string_view("es")) continue;
      layout.changes.insert(layout.changes.end(), std::begin(kShortSaveBar),
                            std::end(kShortSaveBar));
    }
    return layouts;
  }();
  return kLayouts;
}

QString Known(const QString& code) {
  return InterfaceLanguages().contains(code) ? code : QString();
}

// A button too narrow for its caption grows to it, keeping its right edge (the bar of a reading
// is laid out by hand); the name of a reading keeps clear of its label.
void MakeRoomForCaptions(QWidget* window) {
  for (QPushButton* button : window->findChildren<QPushButton*>()) {
    const int need = button->sizeHint().width();
    if (button->text().isEmpty() || button->width() >= need) continue;
    const int right = button->geometry().right();
    button->setFixedWidth(need);
    button->move(right + 1 - need, button->y());
  }
  auto* label = window->findChild<QLabel*>(QStringLiteral("Label49"));
  auto* name = window->findChild<QLineEdit*>(QStringLiteral("Edit2"));
  if (label && name) {
    label->resize(label->sizeHint().width(), label->height());
    const int left = label->geometry().right() + 1 + 6;
    if (name->x() < left)
      name->setGeometry(left, name->y(), name->geometry().right() + 1 - left, name->height());
  }
}

// The layout, nested or not, that places `control`.
QLayout* HoldingLayout(QLayout* layout, QWidget* control) {
  if (layout == nullptr) return nullptr;
  if (layout->indexOf(control) >= 0) return layout;
  for (int item = 0; item < layout->count(); ++item) {
    if (QLayout* held = HoldingLayout(layout->itemAt(item)->layout(), control)) return held;
  }
  return nullptr;
}

// A new left edge. A control in a row of a box layout keeps to the left of its row instead; one
// in a grid stays where its column puts it, next to its field.
void MoveLeftEdge(QWidget* control, int left) {
  QLayout* layout = HoldingLayout(control->parentWidget()->layout(), control);
  if (layout == nullptr) {
    control->move(left, control->y());
  } else if (qobject_cast<QBoxLayout*>(layout)) {
    layout->setAlignment(control, Qt::AlignLeft);
  }
}

}  // namespace

QString ResolveInterfaceLanguage(const QString& choice, const QString& built,
                                 const QLocale& desktop) {
  if (choice == QLatin1String(kDesktopLanguage)) {
    for (const QString& name : desktop.uiLanguages()) {
      const QString code = Known(name.section(QLatin1Char('-'), 0, 0).toLower());
      if (!code.isEmpty()) return code;
    }
    return QStringLiteral("en");
  }
  if (!Known(choice).isEmpty()) return choice;
  const QString as_built = Known(built.toLower());
  return as_built.isEmpty() ? QStringLiteral("en") : as_built;
}

PageWords InterfacePageWords() {
  const PageWords& english = EnglishPageWords();
  auto word = [](const std::string& text) {
    return ToBytes(QCoreApplication::translate("PageWords", text.c_str()));
  };
  return {word(english.spread),   word(english.reading), word(english.card), word(english.back),
          word(english.question), word(english.date),    word(english.name)};
}

DeckViewHeadings InterfaceDeckViewHeadings() {
  const DeckViewHeadings& english = EnglishDeckViewHeadings();
  auto heading = [](const std::string& text) {
    return ToBytes(QCoreApplication::translate("DeckViewPage", text.c_str()));
  };
  return {heading(english.trumps), heading(english.fire), heading(english.water),
          heading(english.air), heading(english.earth)};
}

void ApplyInterfaceLayout(QWidget* window) {
  for (const LanguageLayout& layout : Layouts()) {
    if (InterfaceLanguage() != QLatin1String(layout.code)) continue;
    for (const LayoutChange& change : layout.changes) {
      QWidget* control = window->findChild<QWidget*>(QString::fromLatin1(change.control));
      if (control == nullptr) continue;
      if (change.hide) control->hide();
      if (change.left >= 0) MoveLeftEdge(control, change.left);
      if (change.width >= 0) control->setFixedWidth(change.width);
    }
    MakeRoomForCaptions(window);
  }
}

}  // namespace sibylon
