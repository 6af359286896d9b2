/*
 * Helpers over the window's controls that the workflows share: the deferred Journal page built on
 * demand, tab visibility with the menu commands kept in step, placing and raising the window, its
 * smallest size, and the sources the SRML selectors read at this moment.
 */
#include "app/WindowPages.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTabWidget>

#include "ui/deck/NewSpreadPage.h"
#include "ui/settings/PreferencesPage.h"
#include "ui/widgets/Anchors.h"
#include "ui/widgets/DeferredPage.h"

namespace sibylon {

JournalPage* WindowPages::BuiltJournal() const {
  // Called only so the deferred tab builds its page; the pointer returned is the `journal` field.
  journal_tab->Page();
  return journal;
}

bool WindowPages::FullScreen() const { return !full_screen_frame->isHidden(); }

void WindowPages::ShowTab(WindowPage page, bool shown) const {
  // The tab bar's keys and wheel step over disabled tabs only, so a hidden tab is disabled too.
  page_control->setTabVisible(page, shown);
  page_control->setTabEnabled(page, shown);
  // The commands' enabled state is recomputed with the tab's new state.
  update_commands();
}

void WindowPages::CenterOnDesktop() const {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect desktop = screen->availableGeometry();
    window->move(desktop.center() - QPoint(window->width() / 2, window->height() / 2));
  }
}

void WindowPages::BringToFront() const {
  // Only the minimised flag is cleared, so a window that was maximised comes back maximised.
  if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  window->show();
  window->raise();
  window->activateWindow();
}

QSize WindowPages::DesignSize() const {
  return QSize(kDesignPageControlSize.width(),
               kDesignPageControlSize.height() + 19 + window->menuBar()->sizeHint().height());
}

SectionSources CurrentSources(const AppFolder& app, const WindowPages& pages,
                              const ReadingSession& session) {
  SectionSources sources;
  sources.app_folder = app.Root();
  sources.selected_spread = pages.new_spread->SelectedSpread();
  sources.selected_description_set = pages.preferences->SelectedDescriptionSet();
  // A pointer into `session`, so the sources are valid only while the session lives.
  sources.held_reading = &session.HeldReading();
  return sources;
}

}  // namespace sibylon
