// The main window's menu bar: the commands of the pages' buttons, with the desktop's shortcuts.

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QUndoGroup>
#include <QUrl>

#include "app/MainWindow.h"
#include "ui/database/JournalPage.h"
#include "ui/htmlview/HtmlView.h"
#include "ui/reading/ReadingPage.h"
#include "ui/settings/PreferencesPage.h"
#include "ui/widgets/ButtonCommands.h"
#include "ui/widgets/Guard.h"
#include "ui/widgets/LinkTarget.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {
namespace {

QAction* Command(QMenu* menu, const char* name, const QString& text,
                 const QList<QKeySequence>& keys = {}) {
  QAction* action = menu->addAction(text);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcuts(keys);
  return action;
}

// The desktop's keys for a standard command, with the key the users expect first where
// the desktop's list lacks it (a plain X11 desktop has no F11 for full screen).
QList<QKeySequence> Keys(QKeySequence::StandardKey command, const QKeySequence& usual) {
  QList<QKeySequence> keys = QKeySequence::keyBindings(command);
  if (!keys.contains(usual)) keys.prepend(usual);
  return keys;
}

}  // namespace

void MainWindow::BuildMenuBar() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu"));
  button_commands_ = new ButtonCommands(
      [this](const QAbstractButton* button) {
        // A button on a page of the page control only while that page's tab is shown.
        for (const QWidget* up = button; up != nullptr; up = up->parentWidget()) {
          const int page = page_control_->indexOf(const_cast<QWidget*>(up));
          if (page >= 0) return page_control_->isTabVisible(page);
        }
        return true;
      },
      this);
  auto button = [this](const char* name) {
    auto* found = findChild<QAbstractButton*>(QString::fromLatin1(name));
    Q_ASSERT(found);
    return found;
  };
  auto for_button = [this, &button](QMenu* menu, const char* name, const QString& text,
                                    const char* button_name, const QList<QKeySequence>& keys = {}) {
    QAction* action = Command(menu, name, text, keys);
    button_commands_->Add(action, button(button_name));
    return action;
  };

  QMenu* file = bar->addMenu(tr("&File"));
  file->setObjectName(QStringLiteral("MenuFile"));
  for_button(file, "ActionSaveToDatabase", tr("&Save to Database"), "Button4",
             Keys(QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S)));
  for_button(file, "ActionSavePdf", tr("Save as P&DF…"), "ButtonSavePdf");
  for_button(file, "ActionExportPage", tr("&Export Page…"), "ButtonExportPage");
  file->addSeparator();
  // The deck commands act on the deck chosen on the Card Decks page: they show it first.
  auto for_deck_button = [this](QMenu* menu, const char* name, const QString& text,
                                const char* button_name) {
    QAction* action = Command(menu, name, text);
    connect(action, &QAction::triggered, this, [this] {
      if (page_control_->isTabVisible(kCardDecks)) page_control_->setCurrentIndex(kCardDecks);
    });
    button_commands_->Add(action, findChild<QAbstractButton*>(QString::fromLatin1(button_name)));
    return action;
  };
  for_deck_button(file, "ActionImportDeck", tr("&Import Deck…"), "ButtonImportDeck");
  for_deck_button(file, "ActionExportDeck", tr("Export De&ck…"), "ButtonExportDeck");
  file->addSeparator();
  for_button(file, "ActionPrint", tr("&Print…"), "Button5",
             Keys(QKeySequence::Print, QKeySequence(Qt::CTRL | Qt::Key_P)));
  // Backing up and restoring the user's data come here, between printing and quitting.
  file->addSeparator()->setObjectName(QStringLiteral("MenuFileBackupPlace"));
  for_button(file, "ActionBackUp", tr("&Back Up…"), "ButtonBackUp");
  for_button(file, "ActionRestore", tr("&Restore…"), "ButtonRestore");
  file->addSeparator();
  QAction* quit = Command(file, "ActionQuit", tr("&Quit"),
                          Keys(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
  quit->setMenuRole(QAction::QuitRole);
  connect(quit, &QAction::triggered, this, &QWidget::close);

  QMenu* edit = bar->addMenu(tr("&Edit"));
  edit->setObjectName(QStringLiteral("MenuEdit"));
  undo_group_ = new QUndoGroup(this);
  QAction* undo = undo_group_->createUndoAction(this, tr("&Undo"));
  undo->setObjectName(QStringLiteral("ActionUndo"));
  undo->setShortcuts(Keys(QKeySequence::Undo, QKeySequence(Qt::CTRL | Qt::Key_Z)));
  edit->addAction(undo);
  QAction* redo = undo_group_->createRedoAction(this, tr("&Redo"));
  redo->setObjectName(QStringLiteral("ActionRedo"));
  redo->setShortcuts(Keys(QKeySequence::Redo, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
  edit->addAction(redo);
  edit->addSeparator();
  QAction* find = Command(edit, "ActionFindInJournal", tr("&Find in Journal"),
                          Keys(QKeySequence::Find, QKeySequence(Qt::CTRL | Qt::Key_F)));
  OnUserAction(find, &QAction::triggered, this, &MainWindow::FindInJournal);

  QMenu* view = bar->addMenu(tr("&View"));
  view->setObjectName(QStringLiteral("MenuView"));
  full_screen_action_ = Command(view, "ActionFullScreen", tr("&Full Screen"),
                                Keys(QKeySequence::FullScreen, QKeySequence(Qt::Key_F11)));
  full_screen_action_->setCheckable(true);
  OnUserAction(full_screen_action_, &QAction::triggered, this, &MainWindow::ToggleFullScreen);
  view->addSeparator();
  HtmlView* reading_view = reading_page_->View();
  QList<QKeySequence> zoom_in_keys =
      Keys(QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Plus));
  zoom_in_keys << QKeySequence(Qt::CTRL | Qt::Key_Equal);  // the key of "+" without Shift
  QAction* zoom_in = Command(view, "ActionZoomIn", tr("Zoom &In"), zoom_in_keys);
  OnUserAction(zoom_in, &QAction::triggered, reading_view, &HtmlView::ZoomIn);
  QAction* zoom_out = Command(view, "ActionZoomOut", tr("Zoom &Out"),
                              Keys(QKeySequence::ZoomOut, QKeySequence(Qt::CTRL | Qt::Key_Minus)));
  OnUserAction(zoom_out, &QAction::triggered, reading_view, &HtmlView::ZoomOut);
  QAction* zoom_reset =
      Command(view, "ActionZoomReset", tr("&Reset Zoom"), {QKeySequence(Qt::CTRL | Qt::Key_0)});
  OnUserAction(zoom_reset, &QAction::triggered, reading_view,
               [reading_view] { reading_view->SetZoom(1.0); });
  // The button stands over the reading itself: the command is there while the reading is.
  QAction* fit = Command(view, "ActionFitReading", tr("Fi&t to Window"));
  connect(fit, &QAction::triggered, button("ButtonFitReading"), &QAbstractButton::click);
  zoom_commands_ = {zoom_in, zoom_out, zoom_reset, fit};
  view->addSeparator();
  QMenu* theme = view->addMenu(tr("T&heme"));
  theme->setObjectName(QStringLiteral("MenuTheme"));
  auto* themes = new QActionGroup(theme);
  const std::pair<const char*, QString> theme_items[] = {
      {"desktop", tr("&Desktop")}, {"light", tr("&Light")}, {"dark", tr("D&ark")}};
  for (const auto& [choice, text] : theme_items) {
    QAction* item = theme->addAction(text);
    item->setObjectName(QStringLiteral("ActionTheme_%1").arg(QString::fromLatin1(choice)));
    item->setCheckable(true);
    item->setData(QString::fromLatin1(choice));
    themes->addAction(item);
  }
  connect(theme, &QMenu::aboutToShow, this, [this, themes] {
    for (QAction* item : themes->actions()) {
      item->setChecked(item->data().toString() == preferences_->ThemeChoice());
    }
  });
  OnUserAction(themes, &QActionGroup::triggered, this,
               [this](QAction* item) { ChooseTheme(item->data().toString()); });

  QMenu* reading = bar->addMenu(tr("&Reading"));
  reading->setObjectName(QStringLiteral("MenuReading"));
  for_button(reading, "ActionShuffle", tr("&Shuffle"), "ButtonShuffle");
  for_button(reading, "ActionDeal", tr("&Deal"), "ButtonDeal");
  for_button(reading, "ActionShuffleAndDeal", tr("Shuffle &and Deal"), "Button2");
  for_button(reading, "ActionEnterCards", tr("&Enter Cards…"), "ButtonEnterCards");

  QMenu* help = bar->addMenu(tr("&Help"));
  help->setObjectName(QStringLiteral("MenuHelp"));
  QAction* guide = Command(help, "ActionUserGuide", tr("User &Guide"),
                           Keys(QKeySequence::HelpContents, QKeySequence(Qt::Key_F1)));
  OnUserAction(guide, &QAction::triggered, this, &MainWindow::OpenUserGuide);
  QAction* about = for_button(help, "ActionAbout", tr("&About"), "ButtonAbout");
  about->setMenuRole(QAction::AboutRole);

  // Shortcuts work in the full-screen layout too, where the menu bar is hidden.
  addActions(bar->actions());
  for (QMenu* menu : bar->findChildren<QMenu*>()) addActions(menu->actions());
  for (QMenu* menu : bar->findChildren<QMenu*>()) {
    connect(menu, &QMenu::aboutToShow, this, &MainWindow::UpdateCommands);
  }
  connect(page_control_, &QTabWidget::currentChanged, this, &MainWindow::UpdateCommands);
}

void MainWindow::UpdateCommands() {
  if (button_commands_ == nullptr) return;
  button_commands_->Update();
  const bool reading_shown =
      !full_screen_frame_->isHidden() ||
      (page_control_->currentIndex() == kReading && page_control_->isTabVisible(kReading));
  for (QAction* command : zoom_commands_) command->setEnabled(reading_shown);
  full_screen_action_->setEnabled(page_control_->isTabVisible(kReading));
  full_screen_action_->setChecked(!full_screen_frame_->isHidden());
}

void MainWindow::FindInJournal() {
  if (!full_screen_frame_->isHidden()) ButtonNSVClick();
  page_control_->setCurrentIndex(kJournal);
  if (auto* search = BuiltJournalPage()->findChild<QLineEdit*>(QStringLiteral("JournalSearch"))) {
    search->setFocus(Qt::ShortcutFocusReason);
    search->selectAll();
  }
}

void MainWindow::ToggleFullScreen() {
  if (full_screen_frame_->isHidden()) {
    if (!page_control_->isTabVisible(kReading)) return;
    page_control_->setCurrentIndex(kReading);
    findChild<QAbstractButton*>(QStringLiteral("ButtonFSV"))->click();
  } else {
    findChild<QAbstractButton*>(QStringLiteral("ButtonNSV"))->click();
  }
  UpdateCommands();
}

void MainWindow::OpenUserGuide() {
  OpenOnDesktop(this, QUrl::fromLocalFile(ToQString(app_.Path("guide/user-guide.html"))));
}

}  // namespace sibylon
