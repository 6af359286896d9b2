#pragma once

#include <QCoreApplication>
#include <QObject>

#include "app/WindowPages.h"

namespace sibylon {

class DeckWorkflow;
class OfferedContent;
class ReadingWorkflow;
class TitlesWorkflow;

// Dealing: the spread chosen and its preview, the shuffle and the deal, from the click to the
// composed reading; the cards of a reading laid with the user's own deck.
class DealWorkflow : public QObject {
  Q_DECLARE_TR_FUNCTIONS(sibylon::MainWindow)

 public:
  DealWorkflow(const AppFolder& app, const WindowPages& pages, ReadingSession& session,
               TitlesWorkflow* titles, DeckWorkflow* decks, ReadingWorkflow* reading,
               OfferedContent* content, QObject* parent);

  // "Shuffle": a new shuffle, counted.
  void Shuffle();
  // "XA ->Shuffle" (SYS): a shuffle that is not counted.
  void ShuffleUncounted();
  // "Deal": the reading of the latest shuffle.
  void Deal();
  // "Shuffle and Deal"; a shuffle that fails deals nothing.
  void ShuffleAndDeal();
  // "Enter Cards": the cards of a reading laid with the user's own deck, dealt as a shuffle's.
  void EnterCards();
  // A spread chosen: its preview, the deal buttons, the deck choice.
  void SpreadChosen();
  // The preview of the chosen spread.
  void ShowSpreadPreview();
  // The deck options fitted to the chosen spread's number of cards.
  void AdjustDeckChoice();
  // The spread editor saved or deleted a spread: the list is read again and a spread stays chosen,
  // the one just saved, else the one chosen before, else the one that took its place.
  void SpreadsEdited();

 private:
  void RunShuffleCards();
  // The deal's steps after the shuffle's: `cards` (the latest shuffle's, or those the user laid)
  // composed into the held reading and shown.
  void DealCards(const ShuffleResult& cards, DealtFrom from);

  const AppFolder& app_;
  const WindowPages& pages_;
  ReadingSession& session_;
  TitlesWorkflow* titles_;
  DeckWorkflow* decks_;
  ReadingWorkflow* reading_;
  OfferedContent* content_;
  NewSpreadPage* new_spread_;
  PreferencesPage* preferences_;
  CardDecksPage* card_decks_;
  TitlesEditorPage* titles_editor_;
  SpreadEditorPage* spread_editor_;
};

}  // namespace sibylon
