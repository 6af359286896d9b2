#pragma once

#include <QCoreApplication>
#include <QObject>

#include "app/WindowPages.h"

class QAction;
class QMenu;

namespace sibylon {

class CardLibraryDialog;
class DatabaseWorkflow;
class OfferedContent;

// The card library: its window and its way in (a button in the corner of the tab row and the
// window's commands), the daily card, practice, the meanings files, and the way from a card to its
// texts in the descriptions editor.
class LibraryWorkflow : public QObject {
  Q_DECLARE_TR_FUNCTIONS(sibylon::MainWindow)

 public:
  LibraryWorkflow(const AppFolder& app, const WindowPages& pages, ReadingSession& session,
                  DatabaseWorkflow* database, OfferedContent* content, QObject* parent);

  // The library's way in: its commands, its "Cards" menu before `help`, its button beside the
  // tabs.
  void BuildWayIn(QMenu* help);
  // The library's window, built when first asked for.
  CardLibraryDialog* Dialog();
  // Whether the library's window is built and shown.
  bool Shown() const;
  // "Card Library": the library shown and brought to the front.
  void Open();
  // "Daily Card": today's card, drawn and stored once a day.
  void DrawDailyCard();
  // "Practice": the learning dialog over the library's cards.
  void Practise();
  // "Import Meanings...": a meanings file as a new description set.
  void ImportMeanings();
  // "Export Meanings...": the chosen description set as a meanings file.
  void ExportMeanings();
  // The descriptions editor at `card`.
  void EditCardDescription(int card);

 private:
  const AppFolder& app_;
  const WindowPages& pages_;
  ReadingSession& session_;
  DatabaseWorkflow* database_;
  OfferedContent* content_;
  QMainWindow* window_;
  NewSpreadPage* new_spread_;
  CardDecksPage* card_decks_;
  PreferencesPage* preferences_;
  CardLibraryDialog* library_ = nullptr;
  QAction* library_action_ = nullptr;
  QAction* daily_card_action_ = nullptr;
};

}  // namespace sibylon
