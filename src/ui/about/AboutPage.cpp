/*
 * Builds the About page as one vertical column: the product name in large bold type, an empty
 * version label, the rights holder, a link that opens the local user guide, the rights notice, a
 * fixed-size component list and an "About" button whose click is passed on as AboutBoxRequested.
 * The constructor leaves the version label and the list empty. FillVersionTexts later finds them
 * by the object names the constructor gave them and fills them. CommandButtons hands out the
 * "About" button so a menu command can stand for it.
 */
#include "ui/about/AboutPage.h"

#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "base/ProductInfo.h"
#include "ui/widgets/Guard.h"
#include "ui/widgets/LinkLabel.h"
#include "ui/widgets/NamedControls.h"
#include "ui/widgets/ProductText.h"

namespace sibylon {

AboutPage::AboutPage(const QString& guide, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TabSheet5"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 18, 24, 18);
  layout->setSpacing(6);

  QLabel* title = NamedLabel("Label58", QString::fromLatin1(kProductName), this);
  QFont big = title->font();
  big.setBold(true);
  big.setPixelSize(21);
  title->setFont(big);
  layout->addWidget(title);

  QLabel* version = NamedLabel("LabelAssemblyVersion", QString(), this);
  QFont bold = version->font();
  bold.setBold(true);
  version->setFont(bold);
  layout->addWidget(version);

  layout->addWidget(NamedLabel("Label14", QString::fromLatin1(kRightsHolder), this));
  auto* link = new LinkLabel(tr("Sibylon User Guide"), QUrl::fromLocalFile(guide), this);
  link->setObjectName(QStringLiteral("Label53"));
  layout->addWidget(link, 0, Qt::AlignLeft);
  layout->addWidget(NamedLabel("Label46", ProductText(kRightsNotice), this));
  layout->addSpacing(8);
  QLabel* components_label = NamedLabel("Label48", tr("Components:"), this);
  layout->addWidget(components_label);

  QListWidget* components = NamedList("ListBox7", this);
  NameAfter(components, {components_label});
  // The height of 7 * 16 + 6 = 118 pixels holds seven 16-pixel rows plus 6 pixels. That 16 matches
  // the row height that FillVersionTexts sets on each item.
  components->setFixedSize(260, 7 * 16 + 6);
  components->setSelectionMode(QAbstractItemView::NoSelection);
  components->setFocusPolicy(Qt::NoFocus);
  // Lines of 16 pixels through the items' size, not a style sheet: a widget with a style sheet
  // keeps the palette it was first drawn with, and stayed white in the dark theme.
  components->setUniformItemSizes(true);
  layout->addWidget(components);

  // The button is also kept in about_ so that CommandButtons can return it after construction.
  QPushButton* about = about_ = NamedButton("ButtonAbout", tr("About"), this);
  about->setFixedWidth(90);
  connect(about, &QPushButton::clicked, this, &AboutPage::AboutBoxRequested);
  layout->addWidget(about);
  layout->addSpacing(8);
  // The language in use, named in itself: each translation says "Language: <its own name>".
  layout->addWidget(NamedLabel("Label64", tr("Language: english"), this));
  layout->addStretch(1);
}

void AboutPage::FillVersionTexts() {
  // Relies on the object names "LabelAssemblyVersion" and "ListBox7" given in the constructor, so
  // those names must stay in step with these lookups.
  findChild<QLabel*>(QStringLiteral("LabelAssemblyVersion"))
      ->setText(ProductText(kAssemblyVersion));
  auto* components = findChild<QListWidget*>(QStringLiteral("ListBox7"));
  // Clearing first means a second call replaces the rows instead of adding a second set after
  // them.
  components->clear();
  components->addItems({ProductText(kProgramVersion), tr("Library %1").arg(QLatin1String("8.7.26")),
                        tr("Card Descriptions Editor %1").arg(QLatin1String("8.8.17")),
                        tr("Card Titles Editor %1").arg(QLatin1String("8.7.20")),
                        tr("Card Spreads Editor %1").arg(QLatin1String("8.8.20")),
                        tr("Database %1").arg(QLatin1String("8.8.18")),
                        QStringLiteral("SRML 1.0")});
  const QFontMetrics metrics(components->font());
  // Each row's size hint is its text width plus 8 pixels, at a fixed height of 16. For example, a
  // text 100 pixels wide gets a 108×16 hint.
  for (int row = 0; row < components->count(); ++row) {
    QListWidgetItem* item = components->item(row);
    item->setSizeHint(QSize(metrics.horizontalAdvance(item->text()) + 8, 16));
  }
}

std::map<std::string, QAbstractButton*> AboutPage::CommandButtons() const {
  // Only "ButtonAbout" is offered; the page's other controls have no menu command.
  return {{"ButtonAbout", about_}};
}

}  // namespace sibylon
