// The main window's part of the card titles: the title sets of the Card Titles Editor and the
// titles every reading and deck view uses.

#include "app/TitlesWorkflow.h"

#include "deck/CardTitles.h"
#include "ui/editors/DescriptionsEditorPage.h"
#include "ui/editors/TitlesEditorPage.h"

namespace sibylon {

TitlesWorkflow::TitlesWorkflow(const AppFolder& app, const WindowPages& pages,
                               ReadingSession& session, QObject* parent)
    : QObject(parent),
      app_(app),
      session_(session),
      titles_editor_(pages.titles_editor),
      descriptions_editor_(pages.descriptions_editor) {}

void TitlesWorkflow::LoadChosenSet() {
  const char* file = titles_editor_->CustomChosen() ? "custom.txt" : "default.txt";
  TitleSet texts = titles_editor_->Texts();
  try {
    LoadTitleSet(app_.Path(kTitlesFolder) + file, texts);
  } catch (...) {
    titles_editor_->SetTexts(texts);  // the fields read before the missing line stay assigned
    throw;
  }
  titles_editor_->SetTexts(texts);
}

void TitlesWorkflow::ComposeTitles() {
  session_.SetTitles(ComposeCardTitleList(titles_editor_->Texts()));
  descriptions_editor_->SetCardTitles(session_.Titles());
}

void TitlesWorkflow::ChooseSet() {
  LoadChosenSet();
  ComposeTitles();
}

void TitlesWorkflow::SaveCustomSet() {
  SaveTitleSet(app_.Path(kTitlesFolder) + "custom.txt", titles_editor_->Texts());
}

}  // namespace sibylon
