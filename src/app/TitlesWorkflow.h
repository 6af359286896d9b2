#pragma once

#include <QObject>

#include "app/WindowPages.h"

namespace sibylon {

// The card titles: the chosen title set loaded into the Card Titles Editor's fields, the titles of
// readings and the deck view composed from the fields, the fields saved as the custom set.
class TitlesWorkflow : public QObject {
 public:
  TitlesWorkflow(const AppFolder& app, const WindowPages& pages, ReadingSession& session,
                 QObject* parent);

  // The chosen set (custom or default) into the editor's fields.
  void LoadChosenSet();
  // The card titles composed from the fields: readings and the descriptions editor use them.
  void ComposeTitles();
  // Another set chosen in the editor: loaded and composed.
  void ChooseSet();
  // "Save Current Set as Custom".
  void SaveCustomSet();

 private:
  const AppFolder& app_;
  ReadingSession& session_;
  TitlesEditorPage* titles_editor_;
  DescriptionsEditorPage* descriptions_editor_;
};

}  // namespace sibylon
