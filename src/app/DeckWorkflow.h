#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <map>
#include <string>

#include "app/WindowPages.h"
#include "deck/CardTitles.h"

namespace sibylon {

class DeckImportDialog;
class TitlesWorkflow;

// The decks: the deck list and the view of the selected deck, importing a deck, exporting one,
// removing one, what a deck says about itself, and the deck that stands in for one removed by hand.
class DeckWorkflow : public QObject {
  Q_DECLARE_TR_FUNCTIONS(sibylon::MainWindow)

 public:
  DeckWorkflow(const AppFolder& app, const WindowPages& pages, ReadingSession& session,
               TitlesWorkflow* titles, QObject* parent);

  // The deck list read again from the cards folder.
  void FillList();
  // Writes and shows the view of the selected deck, with what its deck-info file says.
  void ShowSelectedDeck();
  // "Import Deck...": the import dialog, open.
  void ImportDeck();
  DeckImportDialog* OpenImportDialog();
  // "Export Deck...": the selected deck as a deck file.
  void ExportDeck();
  // "Remove Deck", after a question; never the last deck.
  void RemoveDeck();
  // An import has put the deck `name` in place: the list is read again, the deck selected and
  // viewed.
  void ShowImportedDeck(const QString& name);
  // The deck the settings named at start-up.
  void RememberDeck(const std::string& name) { remembered_deck_ = name; }
  // A deck the settings remember, or one selected, whose folder has gone (removed by hand) never
  // stops a start or a deal: the list is read again and the first deck there is taken, which the
  // status bar says once. Nothing happens while there is no deck at all.
  // Returns whether it took another deck.
  bool EnsureDeckSelected();
  // The default titles of every language the program ships: English from titles/default.txt, the
  // others from languages/<tag>/titles/default.txt.
  std::map<std::string, TitleSet> ShippedTitles() const;
  // The deck folder of the selected deck, after `cards` + `separator`.
  std::string SelectedDeckFolder(const char* separator) const;

 private:
  // What the deck-info file of `deck` says, under the deck list.
  void ShowDeckInfo(const std::string& deck);

  const AppFolder& app_;
  ReadingSession& session_;
  TitlesWorkflow* titles_;
  QMainWindow* window_;
  CardDecksPage* card_decks_;
  PreferencesPage* preferences_;
  std::string remembered_deck_;      // the deck the settings named at start-up
  bool deck_fallback_said_ = false;  // the status bar has said once that a deck was gone
};

}  // namespace sibylon
