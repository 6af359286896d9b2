#pragma once

#include <QObject>
#include <set>
#include <string>
#include <string_view>

#include "app/WindowPages.h"

namespace sibylon {

// The list names (file names without ".srml") of the files of `folder` that a sync tool keeps
// another version of.
std::set<std::string> ConflictedEntries(const std::string& folder);

// The content in the interface language: the spread and description set lists offer the
// language's shipped documents and the user's own, the other languages' stay on disk; the
// settings' spread index counts every spread in the folder.
class OfferedContent : public QObject {
 public:
  OfferedContent(const AppFolder& app, const WindowPages& pages, QObject* parent);

  // The spreads and description sets of other languages that the lists leave out (none while the
  // user chose to see every language's); names without ".srml".
  std::set<std::string> OtherLanguagesHidden(std::string_view folder) const;
  // The spread list and the description set list read again from their folders.
  void RefreshSpreadList();
  void FillDescriptionSetList();
  // The spread list's entry that the settings' spread index selects. The index counts every spread
  // in spreads/ (SpreadNames), offered or not, so it means the same whatever the interface
  // language; a spread the list leaves out is stood for by its counterpart in the language, else
  // the language's "Past Present and Future".
  void SelectSpreadOfSettings(int index);
  // The index the settings keep for the chosen spread (-1 for none), counted as above.
  int SpreadIndexOfSettings() const;
  // Selects the description set `name`, or its counterpart in the language when the list leaves
  // it out.
  void SelectDescriptionSetOrCounterpart(const std::string& name);

 private:
  const AppFolder& app_;
  NewSpreadPage* new_spread_;
  PreferencesPage* preferences_;
};

}  // namespace sibylon
