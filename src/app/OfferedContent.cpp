// The content in the interface language: the spread and description set
// lists offer the language's shipped documents and the user's own, the other languages' stay on
// disk; the settings' spread index counts every spread in the folder.

#include "app/OfferedContent.h"

#include <algorithm>
#include <set>

#include "base/AppError.h"
#include "base/FolderListing.h"
#include "base/TextReplace.h"
#include "settings/ShippedContent.h"
#include "srml/CardDescriptionSet.h"
#include "srml/SpreadDefinition.h"
#include "ui/deck/NewSpreadPage.h"
#include "ui/settings/PreferencesPage.h"
#include "ui/widgets/LanguageInUse.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {
namespace {

// Looked up through OfferedContent::OfferedCopy like any other name, so the row it selects is
// whichever counterpart of it the offered list holds.
constexpr char kFirstSpread[] = "Past Present and Future";  // the English name

// The entry of `offered` that is the same shipped document as `name` in another language; empty
// when there is none.
std::string OfferedCopy(const AppFolder& app, std::string_view folder, const std::string& name,
                        const std::vector<std::string>& offered) {
  // Goes through `offered` in its own order and returns the first entry found among the
  // counterparts; with no counterparts the result is empty.
  const std::set<std::string> copies = ShippedCounterparts(app, folder, name);
  for (const std::string& entry : offered) {
    if (copies.count(entry)) return entry;
  }
  return {};
}

// Takes the names by value and returns the filtered copy in the same order; hidden names not among
// them change nothing.
std::vector<std::string> Without(std::vector<std::string> names,
                                 const std::set<std::string>& hidden) {
  std::erase_if(names, [&](const std::string& name) { return hidden.count(name) != 0; });
  return names;
}

}  // namespace

// Only the two page pointers are taken from `pages`; `app` is held by reference, so it must
// outlive this object.
OfferedContent::OfferedContent(const AppFolder& app, const WindowPages& pages, QObject* parent)
    : QObject(parent), app_(app), new_spread_(pages.new_spread), preferences_(pages.preferences) {}

// Each conflicted file has every ".srml" removed so it matches the list names; the set keeps each
// name once, however many copies a file has.
std::set<std::string> ConflictedEntries(const std::string& folder) {
  std::set<std::string> entries;
  for (const auto& [file, copies] : ListConflictCopies(folder, ".srml")) {
    entries.insert(RemoveAll(file, ".srml"));
  }
  return entries;
}

void OfferedContent::RefreshSpreadList() {
  const std::string folder = app_.Path(kSpreadsFolder);
  std::vector<std::string> names = SpreadNames(folder);
  // With spreads A, B, C and B hidden, the list shows A and C in folder order.
  const std::set<std::string> hidden = OtherLanguagesHidden(kSpreadsFolder);
  std::erase_if(names, [&](const std::string& name) { return hidden.count(name) != 0; });
  new_spread_->SetSpreads(names);
  // Conflicts are looked up in the whole folder, hidden spreads included.
  new_spread_->MarkConflicts(ConflictedEntries(folder));
}

void OfferedContent::FillDescriptionSetList() {
  const std::string folder = app_.Path(kDescriptionsFolder);
  std::vector<std::string> names = DescriptionSetNames(folder);
  const std::set<std::string> hidden = OtherLanguagesHidden(kDescriptionsFolder);
  // Same filtering as the spread list, over the description sets folder.
  std::erase_if(names, [&](const std::string& name) { return hidden.count(name) != 0; });
  preferences_->SetDescriptionSets(names);
  preferences_->MarkDescriptionSetConflicts(ConflictedEntries(folder));
}

std::set<std::string> OfferedContent::OtherLanguagesHidden(std::string_view folder) const {
  // With every language's content chosen nothing is hidden, so the lists show the folder's names
  // and SelectSpreadOfSettings finds each spread directly.
  if (preferences_->EveryLanguagesContent()) return {};
  return OtherLanguagesDocuments(app_, folder, ToBytes(InterfaceLanguage()));
}

void OfferedContent::SelectSpreadOfSettings(int index) {
  // The index is resolved against the unfiltered folder: with A, B, C and B hidden, index 1 still
  // names B, which the list does not show, so B's counterpart is sought.
  const std::vector<std::string> every = SpreadNames(app_.Path(kSpreadsFolder));
  // Out of range, including the -1 that SpreadIndexOfSettings gives for no choice, clears the
  // selection.
  if (index < 0 || static_cast<std::size_t>(index) >= every.size()) {
    new_spread_->SelectRow(-1);
    return;
  }
  const std::string& name = every[static_cast<std::size_t>(index)];
  if (new_spread_->SelectSpread(name)) return;
  const std::vector<std::string> offered = Without(every, OtherLanguagesHidden(kSpreadsFolder));
  // The named spread's counterpart is tried first, then that of kFirstSpread; if neither is
  // offered and selectable, the selection is cleared.
  for (const std::string& wanted : {name, std::string(kFirstSpread)}) {
    const std::string copy = OfferedCopy(app_, kSpreadsFolder, wanted, offered);
    if (!copy.empty() && new_spread_->SelectSpread(copy)) return;
  }
  new_spread_->SelectRow(-1);
}

int OfferedContent::SpreadIndexOfSettings() const {
  // The inverse of SelectSpreadOfSettings: B at folder position 1 gives 1 even while A is hidden.
  const std::optional<std::string> chosen = new_spread_->SelectedSpread();
  if (!chosen) return -1;
  std::vector<std::string> every;
  try {
    every = SpreadNames(app_.Path(kSpreadsFolder));
  } catch (const AppError&) {
    // The folder is gone or unreadable: the row the list shows, as it was read.
    return new_spread_->SelectedRow();
  }
  const auto at = std::find(every.begin(), every.end(), *chosen);
  // A chosen spread that is no longer in the folder gives -1.
  return at == every.end() ? -1 : static_cast<int>(at - every.begin());
}

void OfferedContent::SelectDescriptionSetOrCounterpart(const std::string& name) {
  const std::set<std::string> hidden = OtherLanguagesHidden(kDescriptionsFolder);
  // Only a hidden name is swapped; a name not hidden, or a hidden one with no offered counterpart,
  // is passed on unchanged.
  if (hidden.count(name)) {
    const std::string copy =
        OfferedCopy(app_, kDescriptionsFolder, name,
                    Without(DescriptionSetNames(app_.Path(kDescriptionsFolder)), hidden));
    if (!copy.empty()) {
      preferences_->SelectDescriptionSet(copy);
      return;
    }
  }
  preferences_->SelectDescriptionSet(name);
}

}  // namespace sibylon
