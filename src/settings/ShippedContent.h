#pragma once

#include <set>
#include <string>
#include <string_view>

#include "base/AppFolder.h"

namespace sibylon {

// The content the program ships, in every language it speaks: languages/<code>/ beside the data
// folders holds that language's spreads, description sets (Custom.srml among them), default title
// set (titles/default.txt), first settings (xfiles/sibylon.dll) and the pictures of the shipped
// decks (cards/<deck>/); languages/en/ holds the English content as the data folders are first laid
// out. The folder is the program's: the lay-out of the AppFolder replaces it whole on every update.
// The user's data folders are never taken from it wholesale: a file of the language goes where the
// user has nothing (the same name free), or in place of a file that is still, byte for byte, the
// one the program shipped in the earlier language.
inline constexpr std::string_view kLanguagesFolder = "languages/";

// The record of which language's content the AppFolder holds: the language's code on its first
// line. While a lay-out is under way two more lines say how ("replace <code>" or "add <code>", the
// earlier language) and which spread the settings are to select (its name; empty for none), so
// that the next start finishes a lay-out that a kill or a power cut stopped half way.
inline constexpr std::string_view kContentLanguageFile = "xfiles/content-language.txt";

// Whether the AppFolder holds the content of `language` (a two-letter code) in languages/.
bool ShipsContent(const AppFolder& app, std::string_view language);

// What the start found: the language of the content in the data folders (empty when the AppFolder
// has no settings file to tell), and whether that content was laid out by this start.
struct ContentStart {
  std::string language;
  bool laid_out = false;
};

// Runs at every start, before anything reads the data folders, with the interface language of the
// run:
// - a lay-out that did not finish is finished;
// - a fresh AppFolder (no record yet, and the settings file as the program shipped it in English,
//   which is how an installation's lay-out leaves it until the program's first start) gets the
//   content in `language` where the program ships it: that language's spreads and description sets
//   take the place of the English ones still as shipped, its default title set, first settings and
//   deck pictures replace the English ones still as shipped; anything else (a file of the user's,
//   an edited one) stays. The settings then select the language's counterpart of the spread the
//   English settings select.
// - an AppFolder used before without a record is recorded with the language of its default title
//   set (English when none matches), and the spread its settings select keeps selected in the
//   spread list's present order (SortWithoutCase; before, a name that was not all ASCII sorted by
//   its bytes after the ASCII letters).
// Fails with the file's error; what was done stays done and the next start goes on from there.
ContentStart StartContent(const AppFolder& app, std::string_view language);

// Adds the content of `language` to an AppFolder that holds another language's: its spreads and
// description sets go beside the user's where their names are free (nothing is replaced or
// removed, Custom.srml stays the user's); its default title set and deck pictures replace those
// still as shipped in the earlier language, since both are the program's own; its first settings
// replace the settings file only while that is still as shipped, else the settings keep the spread
// they select. The record then names `language`. Nothing happens when the AppFolder holds the
// language's content already or the language is not shipped. Fails as StartContent.
void AddContent(const AppFolder& app, std::string_view language);

// Back to a language whose content was added (or laid out) before: its spreads and description
// sets are in the folder already and stay as the user left them (one the user removed is not
// brought back); the default title set, the deck pictures and the settings follow as AddContent
// has them, and the record names `language`. Fails as StartContent.
void ReturnToContent(const AppFolder& app, std::string_view language);

// Which spreads and description sets the lists offer in an interface language. Every language's
// shipped documents are known by their English name: languages/<code>/spread-names.txt and
// description-names.txt hold "<English name>=<name>" lines. `folder` is kSpreadsFolder or
// kDescriptionsFolder; names are without ".srml".
//
// The documents of the data folder that the lists leave out in `language`: a shipped document of
// another language whose counterpart in `language` is in the folder too (or, while it is not, the
// counterpart in the language the content was laid out in). A user's own document, Custom.srml and
// anything of a language without a counterpart stay offered; nothing is removed from the disk.
std::set<std::string> OtherLanguagesDocuments(const AppFolder& app, std::string_view folder,
                                              std::string_view language);

// The counterpart in `language` of the shipped document `name` (of any language); empty when
// `name` is no shipped document or `language` has none of it.
std::string ShippedCounterpart(const AppFolder& app, std::string_view folder,
                               const std::string& name, std::string_view language);

// The names of the shipped document `name` in every language, `name` among them; empty when
// `name` is no shipped document. Reads the languages' names files once.
std::set<std::string> ShippedCounterparts(const AppFolder& app, std::string_view folder,
                                          const std::string& name);

}  // namespace sibylon
