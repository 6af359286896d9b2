// The settings file: applying it to the controls at start-up, gathering the controls into it at
// close, and the reset of the window placement; the choices kept in the program's state file.

#include "app/SettingsWorkflow.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

#include "app/DealWorkflow.h"
#include "app/DeckWorkflow.h"
#include "app/OfferedContent.h"
#include "app/TitlesWorkflow.h"
#include "base/AppError.h"
#include "settings/SettingsFile.h"
#include "ui/deck/NewSpreadPage.h"
#include "ui/decks/CardDecksPage.h"
#include "ui/editors/SpreadEditorPage.h"
#include "ui/editors/TitlesEditorPage.h"
#include "ui/settings/PreferencesPage.h"
#include "ui/settings/ProgramState.h"
#include "ui/settings/Theme.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {

// Page pointers are copied out of `pages` here, while `app` and `pages` are held by reference and
// must outlive this object.
SettingsWorkflow::SettingsWorkflow(const AppFolder& app, const WindowPages& pages,
                                   TitlesWorkflow* titles, DeckWorkflow* decks,
                                   OfferedContent* content, DealWorkflow* deal, QObject* parent)
    : QObject(parent),
      app_(app),
      pages_(pages),
      titles_(titles),
      decks_(decks),
      content_(content),
      deal_(deal),
      window_(pages.window),
      new_spread_(pages.new_spread),
      preferences_(pages.preferences),
      card_decks_(pages.card_decks),
      titles_editor_(pages.titles_editor),
      spread_editor_(pages.spread_editor),
      editor_pages_(pages.editor_pages) {}

// The settings file's lines go to the pages that hold them, each as it is read.
void SettingsWorkflow::SetFlag(SettingsLine line, bool on) {
  // The flag is the inverse of CustomChosen, matching WriteSettings, which stores default_titles
  // as !CustomChosen().
  if (line == kDefaultTitlesLine) {
    // A changed choice loads its set at once; a failing load stops the reading here.
    if (titles_editor_->ChooseSet(on)) {
      titles_->LoadChosenSet();
      titles_->ComposeTitles();
    }
    return;
  }
  if (line == kRememberNameLine) {
    new_spread_->SetRememberName(on);
    return;
  }
  // Every flag other than the titles and remember-name lines is handled by Preferences.
  preferences_->ApplyFlag(line, on);
}

void SettingsWorkflow::SelectByName(SettingsLine line, const std::string& name) {
  if (line == kDeckLine) {
    decks_->RememberDeck(name);
    card_decks_->SelectDeck(name);
  } else {
    // Any named line other than the deck is taken as the description set, which may land on its
    // counterpart in the interface language.
    content_->SelectDescriptionSetOrCounterpart(name);
  }
}

void SettingsWorkflow::SetDeckPart(const std::string& choice) { preferences_->SetDeckPart(choice); }

void SettingsWorkflow::SetText(SettingsLine line, const std::string& text) {
  if (line == kNameLine) {
    new_spread_->SetPerson(text);
  } else {
    preferences_->ApplyText(line, text);
  }
}

void SettingsWorkflow::SetIndex(SettingsLine line, int index) {
  if (line == kSpreadIndexLine) {
    // The index counts every spread in the folder, not the list rows, so it goes through
    // SelectSpreadOfSettings.
    content_->SelectSpreadOfSettings(index);
  } else if (line == kEditorsPageLine) {
    // An index outside the editor tabs leaves the current tab as it is.
    if (index >= 0 && index < editor_pages_->count()) editor_pages_->setCurrentIndex(index);
  } else {
    preferences_->ApplyIndex(line, index);
  }
}

void SettingsWorkflow::PlaceWindow(bool remembered, int left, int top) {
  if (remembered) {
    MoveOntoScreen(QPoint(left, top));
  } else {
    pages_.CenterOnDesktop();
  }
}

std::string SettingsWorkflow::SettingsPath() const {
  return app_.Path(kXFilesFolder) + "sibylon.dll";
}

// ApplySettings calls back into the SettingsTarget overrides above for each line it reads.
void SettingsWorkflow::ReadSettings() { ApplySettings(ReadLinesFile(SettingsPath()), *this); }

void SettingsWorkflow::WriteSettings() {
  SettingsValues v;
  v.default_titles = !titles_editor_->CustomChosen();
  preferences_->GatherSettings(v);
  const auto deck = card_decks_->SelectedDeck();
  // No deck selected throws here, before the file is touched.
  if (!deck) throw ListIndexOutOfBounds(-1);
  v.deck = *deck;
  v.remember_name = new_spread_->RememberName();
  v.name = new_spread_->Person();
  // Counted over the whole spreads folder, so the stored value means the same whichever languages'
  // content is shown.
  v.spread_index = content_->SpreadIndexOfSettings();
  v.left = window_->pos().x();
  v.top = window_->pos().y();
  v.editors_page = editor_pages_->currentIndex();
  WriteLinesFile(SettingsPath(), SettingsLines(v));
}

void SettingsWorkflow::ResetWindowPlacement() {
  preferences_->ForgetPosition();
  pages_.CenterOnDesktop();
}

void SettingsWorkflow::MoveOntoScreen(QPoint top_left) {
  // A position remembered on a screen that is gone would put the window out of reach.
  const QRect title_bar(top_left, QSize(window_->width(), 30));
  for (QScreen* screen : QGuiApplication::screens()) {
    // Kept only if some screen's available area shows at least 100 pixels of the strip's width: a
    // 1000-pixel window at x=-900 on a screen starting at 0 shows 100 and stays.
    if (screen->availableGeometry().intersected(title_bar).width() >= 100) {
      window_->move(top_left);
      return;
    }
  }
  // No screen shows enough of it, so the window is centred instead.
  pages_.CenterOnDesktop();
}

void SettingsWorkflow::StartTheme() {
  // Parented to the window; ChooseTheme reads it, so StartTheme has to run before any theme
  // choice.
  desktop_scheme_ = new DesktopColorScheme(window_);
  preferences_->SetThemeChoice(ProgramState(app_).ThemeChoice());
  ApplyTheme(ThemeIsDark(preferences_->ThemeChoice(), desktop_scheme_->PrefersDark()));
  // Each later change of the desktop's scheme applies the theme again with the choice Preferences
  // holds at that moment.
  connect(desktop_scheme_, &DesktopColorScheme::Changed, this,
          [this](bool dark) { ApplyTheme(ThemeIsDark(preferences_->ThemeChoice(), dark)); });
}

void SettingsWorkflow::ChooseTheme(const QString& choice) {
  preferences_->SetThemeChoice(choice);
  // The choice is read back from Preferences, and that value is what the state file keeps.
  ApplyTheme(ThemeIsDark(preferences_->ThemeChoice(), desktop_scheme_->PrefersDark()));
  ProgramState(app_).SetThemeChoice(preferences_->ThemeChoice());
}

void SettingsWorkflow::ShowStateChoices() {
  preferences_->SetInterfaceLanguageChoice(ProgramState(app_).InterfaceLanguageChoice());
  preferences_->SetEveryLanguagesContent(ProgramState(app_).EveryLanguagesContent());
}

void SettingsWorkflow::ChooseInterfaceLanguage(const QString& choice) {
  ProgramState(app_).SetInterfaceLanguageChoice(choice);
}

void SettingsWorkflow::ShowEveryLanguagesContent(bool on) {
  try {
    // The state file is written first: if that fails, the checkbox goes back, the error is passed
    // on and nothing below runs.
    ProgramState(app_).SetEveryLanguagesContent(on);
  } catch (const AppError&) {
    preferences_->SetEveryLanguagesContent(!on);  // not kept: the lists stay as they are
    throw;
  }
  preferences_->SetEveryLanguagesContent(on);
  // Both selections are taken before the lists are read again, so they can be selected again
  // after; the index counts the whole folder and keeps its meaning across the change.
  const int spread = content_->SpreadIndexOfSettings();
  const std::optional<std::string> set = preferences_->SelectedDescriptionSet();
  content_->RefreshSpreadList();
  content_->SelectSpreadOfSettings(spread);
  if (new_spread_->SelectedSpread()) {
    deal_->SpreadChosen();  // as a click on the spread would: its preview, the deal buttons, the
                            // deck
  } else {
    // With no spread selected, only the deal buttons are updated.
    new_spread_->UpdateDealButtons();
  }
  content_->FillDescriptionSetList();
  if (set) content_->SelectDescriptionSetOrCounterpart(*set);
  spread_editor_->ReadSpreadFiles();
}

}  // namespace sibylon
