#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <string>

#include "app/WindowPages.h"
#include "settings/SettingsFile.h"

namespace sibylon {

class DealWorkflow;
class DeckWorkflow;
class DesktopColorScheme;
class OfferedContent;
class TitlesWorkflow;

// The settings: the settings file applied to the pages at start-up (each line goes to the page
// that holds it) and gathered from them at close; the window's remembered placement; the theme,
// the interface language and the choice of every language's content, kept in the program's state
// file.
class SettingsWorkflow : public QObject, private SettingsTarget {
 public:
  SettingsWorkflow(const AppFolder& app, const WindowPages& pages, TitlesWorkflow* titles,
                   DeckWorkflow* decks, OfferedContent* content, DealWorkflow* deal,
                   QObject* parent);

  void ReadSettings();
  // Gathers every value first: a value that cannot be gathered fails before anything is written.
  void WriteSettings();
  // "Reset to Default": the window centred, no position remembered.
  void ResetWindowPlacement();

  // The theme of the state file applied, and from now on the desktop's light or dark followed.
  void StartTheme();
  // The theme the user chose ("desktop", "light", "dark"), in Preferences or the menu: applied at
  // once and kept in the program's state file.
  void ChooseTheme(const QString& choice);
  // The interface language and the choice of every language's content, as the state file keeps
  // them, shown in Preferences.
  void ShowStateChoices();
  // The interface language chosen in Preferences, kept for the next start.
  void ChooseInterfaceLanguage(const QString& choice);
  // The user's choice to see every language's spreads and description sets: kept, and the lists
  // read again with the chosen spread and set kept (or their counterparts, when left out).
  void ShowEveryLanguagesContent(bool on);

 private:
  // SettingsTarget
  void SetFlag(SettingsLine line, bool on) override;
  void SelectByName(SettingsLine line, const std::string& name) override;
  void SetDeckPart(const std::string& choice) override;
  void SetText(SettingsLine line, const std::string& text) override;
  void SetIndex(SettingsLine line, int index) override;
  void PlaceWindow(bool remembered, int left, int top) override;

  std::string SettingsPath() const;
  void MoveOntoScreen(QPoint top_left);

  const AppFolder& app_;
  const WindowPages& pages_;
  TitlesWorkflow* titles_;
  DeckWorkflow* decks_;
  OfferedContent* content_;
  DealWorkflow* deal_;
  QMainWindow* window_;
  NewSpreadPage* new_spread_;
  PreferencesPage* preferences_;
  CardDecksPage* card_decks_;
  TitlesEditorPage* titles_editor_;
  SpreadEditorPage* spread_editor_;
  QTabWidget* editor_pages_;
  DesktopColorScheme* desktop_scheme_ = nullptr;  // the desktop's light or dark
};

}  // namespace sibylon
