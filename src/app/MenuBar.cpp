// The main window's menu bar: the commands of the pages' buttons, with the desktop's shortcuts.

#include "app/MenuBar.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QUndoGroup>
#include <QUrl>
#include <map>
#include <string>

#include "app/ReadingWorkflow.h"
#include "app/SettingsWorkflow.h"
#include "app/WorkflowAction.h"
#include "ui/about/AboutPage.h"
#include "ui/database/DatabasePage.h"
#include "ui/database/JournalPage.h"
#include "ui/deck/NewSpreadPage.h"
#include "ui/decks/CardDecksPage.h"
#include "ui/htmlview/HtmlView.h"
#include "ui/reading/ReadingPage.h"
#include "ui/settings/PreferencesPage.h"
#include "ui/widgets/ButtonCommands.h"
#include "ui/widgets/Guard.h"
#include "ui/widgets/LinkTarget.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {
namespace {

// Adds a menu item with a fixed object name, which stays the same whatever language the text is
// translated into. An empty key list leaves the item without a shortcut.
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
  // Example: if the desktop's Save bindings already hold Ctrl+S, the list is returned unchanged.
  // On a desktop whose FullScreen list lacks F11, F11 is put in front. Qt shows the first key in
  // the menu, so the usual key is the one displayed.
  QList<QKeySequence> keys = QKeySequence::keyBindings(command);
  if (!keys.contains(usual)) keys.prepend(usual);
  return keys;
}

}  // namespace

// The app folder and the pages are held by reference, so both must outlive the menus. The window
// is taken from the pages.
WindowMenus::WindowMenus(const AppFolder& app, const WindowPages& pages, ReadingWorkflow* reading,
                         SettingsWorkflow* settings, QObject* parent)
    : QObject(parent),
      app_(app),
      pages_(pages),
      reading_(reading),
      settings_(settings),
      window_(pages.window) {}

// Build must run once, after the pages it asks for buttons have been built. Until it runs, Update
// does nothing.
void WindowMenus::Build() {
  QMenuBar* bar = window_->menuBar();
  QTabWidget* page_control = pages_.page_control;
  bar->setObjectName(QStringLiteral("MainMenu"));
  // Walks up from the button to the first ancestor that is a tab of the page control, and that
  // tab's visibility decides. A button on no page counts as available.
  button_commands_ = new ButtonCommands(
      [page_control](const QAbstractButton* button) {
        // A button on a page of the page control only while that page's tab is shown.
        for (const QWidget* up = button; up != nullptr; up = up->parentWidget()) {
          // indexOf gives -1 for a widget that is not a page, so the walk goes on to its parent.
          // It takes a non-const pointer, hence the cast.
          const int page = page_control->indexOf(const_cast<QWidget*>(up));
          if (page >= 0) return page_control->isTabVisible(page);
        }
        return true;
      },
      this);
  // The pages' buttons that commands stand for, as the pages offer them.
  std::map<std::string, QAbstractButton*> buttons;
  // insert keeps the first entry for a name, so if two pages offer the same name, the earlier page
  // in this list wins.
  for (const auto& offered :
       {pages_.new_spread->CommandButtons(), pages_.reading->CommandButtons(),
        pages_.database->CommandButtons(), pages_.card_decks->CommandButtons(),
        pages_.about->CommandButtons()}) {
    buttons.insert(offered.begin(), offered.end());
  }
  // The map is copied into the lambda. Every name asked for below must be one that a page offers.
  auto button = [buttons](const char* name) {
    const auto found = buttons.find(name);
    Q_ASSERT(found != buttons.end());
    return found->second;
  };
  // Adds the item and hands it to ButtonCommands together with the page button it stands for.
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
  auto for_deck_button = [this, page_control, &button](QMenu* menu, const char* name,
                                                       const QString& text,
                                                       const char* button_name) {
    QAction* action = Command(menu, name, text);
    // Connected before ButtonCommands gets the action. If the Card Decks tab is hidden, the
    // current page stays as it is.
    connect(action, &QAction::triggered, this, [page_control] {
      if (page_control->isTabVisible(kCardDecksPage)) {
        page_control->setCurrentIndex(kCardDecksPage);
      }
    });
    button_commands_->Add(action, button(button_name));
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
  // Lets the platform move Quit to where its desktop keeps it, such as the application menu on
  // macOS.
  quit->setMenuRole(QAction::QuitRole);
  // Closing the window, rather than quitting the application, sends the window its close event. So
  // Quit takes the same path as the title bar's close button.
  connect(quit, &QAction::triggered, window_, &QWidget::close);

  QMenu* edit = bar->addMenu(tr("&Edit"));
  edit->setObjectName(QStringLiteral("MenuEdit"));
  // The group's undo and redo actions follow whichever stack is active: their text names its next
  // step, and they are disabled when there is nothing to undo or redo.
  undo_group_ = new QUndoGroup(window_);
  QAction* undo = undo_ = undo_group_->createUndoAction(window_, tr("&Undo"));
  undo->setObjectName(QStringLiteral("ActionUndo"));
  undo->setShortcuts(Keys(QKeySequence::Undo, QKeySequence(Qt::CTRL | Qt::Key_Z)));
  edit->addAction(undo);
  QAction* redo = redo_ = undo_group_->createRedoAction(window_, tr("&Redo"));
  redo->setObjectName(QStringLiteral("ActionRedo"));
  // Where the desktop's Redo list lacks Ctrl+Shift+Z, it is put first; the desktop's own keys,
  // such as Ctrl+Y, are kept after it.
  redo->setShortcuts(Keys(QKeySequence::Redo, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
  edit->addAction(redo);
  edit->addSeparator();
  QAction* find = Command(edit, "ActionFindInJournal", tr("&Find in Journal"),
                          Keys(QKeySequence::Find, QKeySequence(Qt::CTRL | Qt::Key_F)));
  OnWorkflowAction(find, &QAction::triggered, this, &WindowMenus::FindInJournal, window_);

  QMenu* view = bar->addMenu(tr("&View"));
  view->setObjectName(QStringLiteral("MenuView"));
  full_screen_action_ = Command(view, "ActionFullScreen", tr("&Full Screen"),
                                Keys(QKeySequence::FullScreen, QKeySequence(Qt::Key_F11)));
  // Full screen can also be entered from the Reading page's own buttons, so Update sets the check
  // mark from the layout each time rather than trusting the last toggle.
  full_screen_action_->setCheckable(true);
  OnWorkflowAction(full_screen_action_, &QAction::triggered, this, &WindowMenus::ToggleFullScreen,
                   window_);
  view->addSeparator();
  HtmlView* reading_view = pages_.reading->View();
  QList<QKeySequence> zoom_in_keys =
      Keys(QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Plus));
  // Added after the desktop's keys, so Ctrl with the "=" key zooms in without Shift on keyboards
  // where "+" needs Shift.
  zoom_in_keys << QKeySequence(Qt::CTRL | Qt::Key_Equal);  // the key of "+" without Shift
  QAction* zoom_in = Command(view, "ActionZoomIn", tr("Zoom &In"), zoom_in_keys);
  OnUserAction(zoom_in, &QAction::triggered, reading_view, &HtmlView::ZoomIn);
  QAction* zoom_out = Command(view, "ActionZoomOut", tr("Zoom &Out"),
                              Keys(QKeySequence::ZoomOut, QKeySequence(Qt::CTRL | Qt::Key_Minus)));
  OnUserAction(zoom_out, &QAction::triggered, reading_view, &HtmlView::ZoomOut);
  QAction* zoom_reset =
      Command(view, "ActionZoomReset", tr("&Reset Zoom"), {QKeySequence(Qt::CTRL | Qt::Key_0)});
  // A zoom factor of 1.0 brings the reading back to its normal size.
  OnUserAction(zoom_reset, &QAction::triggered, reading_view,
               [reading_view] { reading_view->SetZoom(1.0); });
  // The button stands over the reading itself: the command is there while the reading is.
  QAction* fit = Command(view, "ActionFitReading", tr("Fi&t to Window"));
  // Clicks the button directly instead of going through ButtonCommands. Its enabled state
  // therefore comes from zoom_commands_ in Update.
  connect(fit, &QAction::triggered, button("ButtonFitReading"), &QAbstractButton::click);
  zoom_commands_ = {zoom_in, zoom_out, zoom_reset, fit};
  view->addSeparator();
  QMenu* theme = view->addMenu(tr("T&heme"));
  theme->setObjectName(QStringLiteral("MenuTheme"));
  // A QActionGroup is exclusive by default, so checking one theme clears the others.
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
  // The checks are read again from the Preferences page each time the menu opens, so a theme
  // chosen on that page shows here too.
  connect(theme, &QMenu::aboutToShow, this, [this, themes] {
    for (QAction* item : themes->actions()) {
      item->setChecked(item->data().toString() == pages_.preferences->ThemeChoice());
    }
  });
  // The chosen item's data carries its choice string, for example "dark", to the settings
  // workflow.
  OnWorkflowAction(
      themes, &QActionGroup::triggered, settings_,
      [this](QAction* item) { settings_->ChooseTheme(item->data().toString()); }, window_);

  QMenu* reading = bar->addMenu(tr("&Reading"));
  reading->setObjectName(QStringLiteral("MenuReading"));
  for_button(reading, "ActionShuffle", tr("&Shuffle"), "ButtonShuffle");
  for_button(reading, "ActionDeal", tr("&Deal"), "ButtonDeal");
  for_button(reading, "ActionShuffleAndDeal", tr("Shuffle &and Deal"), "Button2");
  for_button(reading, "ActionEnterCards", tr("&Enter Cards…"), "ButtonEnterCards");

  QMenu* help = help_ = bar->addMenu(tr("&Help"));
  help->setObjectName(QStringLiteral("MenuHelp"));
  QAction* guide = Command(help, "ActionUserGuide", tr("User &Guide"),
                           Keys(QKeySequence::HelpContents, QKeySequence(Qt::Key_F1)));
  OnWorkflowAction(guide, &QAction::triggered, this, &WindowMenus::OpenUserGuide, window_);
  QAction* about = for_button(help, "ActionAbout", tr("&About"), "ButtonAbout");
  about->setMenuRole(QAction::AboutRole);

  // Shortcuts work in the full-screen layout too, where the menu bar is hidden.
  window_->addActions(bar->actions());
  // Adding the menus' items to the window itself keeps their shortcuts active while the menu bar
  // is hidden.
  for (QMenu* menu : {file, edit, view, theme, reading, help}) window_->addActions(menu->actions());
  for (QMenu* menu : {file, edit, view, theme, reading, help}) {
    // Enabled states are refreshed as a menu opens and whenever the page changes, so both the
    // menus and the shortcuts follow the shown page.
    connect(menu, &QMenu::aboutToShow, this, &WindowMenus::Update);
  }
  connect(page_control, &QTabWidget::currentChanged, this, &WindowMenus::Update);
}

void WindowMenus::Update() {
  // Before Build there are no commands to update.
  if (button_commands_ == nullptr) return;
  button_commands_->Update();
  QTabWidget* page_control = pages_.page_control;
  // Example: with the Database page current, the zoom commands are disabled unless the window is
  // in the full-screen layout, where they count as shown whatever the current tab.
  const bool reading_shown = pages_.FullScreen() || (page_control->currentIndex() == kReadingPage &&
                                                     page_control->isTabVisible(kReadingPage));
  for (QAction* command : zoom_commands_) command->setEnabled(reading_shown);
  // Full screen can only be entered while the Reading page's tab is visible.
  full_screen_action_->setEnabled(page_control->isTabVisible(kReadingPage));
  full_screen_action_->setChecked(pages_.FullScreen());
}

void WindowMenus::FindInJournal() {
  // Leaves the full-screen layout first, so the Journal page is shown in the normal layout.
  if (pages_.FullScreen()) reading_->LeaveFullScreen();
  pages_.page_control->setCurrentIndex(kJournalPage);
  // BuiltJournal gives the Journal page, which is built on the first request.
  pages_.BuiltJournal()->FocusSearch();
}

void WindowMenus::ToggleFullScreen() {
  // As the Reading page's "Full Screen" and "Restore Window" buttons do.
  if (!pages_.FullScreen()) {
    // With the Reading tab hidden, the request does nothing.
    if (!pages_.page_control->isTabVisible(kReadingPage)) return;
    pages_.page_control->setCurrentIndex(kReadingPage);
    Guarded(window_, [this] { reading_->EnterFullScreen(); });
  } else {
    Guarded(window_, [this] { reading_->LeaveFullScreen(); });
  }
  // Brings the check mark up to date even when a shortcut did the toggle and no menu was opened.
  Update();
}

void WindowMenus::OpenUserGuide() {
  // The guide lies in the app folder and opens in the desktop's handler for local files.
  OpenOnDesktop(window_, QUrl::fromLocalFile(ToQString(app_.Path("guide/user-guide.html"))));
}

}  // namespace sibylon
