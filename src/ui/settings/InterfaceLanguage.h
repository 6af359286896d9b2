#pragma once

#include <QString>

class QLocale;
class QWidget;

namespace sibylon {

struct DeckViewHeadings;
struct PageWords;

// The user's choices besides a language's code: the build's language (the default) and the
// desktop's.
inline constexpr char kAsBuiltLanguage[] = "";
inline constexpr char kDesktopLanguage[] = "desktop";

// The language a run speaks for the user's `choice`: the build's language `built` for "as built"
// or a choice it does not know, the first of the desktop's languages that the program speaks for
// "desktop" (English if none), else the chosen one.
QString ResolveInterfaceLanguage(const QString& choice, const QString& built,
                                 const QLocale& desktop);

// The words that label the reading page, and the headings of the deck view, in the language in
// use.
PageWords InterfacePageWords();
DeckViewHeadings InterfaceDeckViewHeadings();

// The layout that goes with the language in use, from a table by language: longer captions move
// or widen a few controls, and the Russian interface deals with the combined button only. The
// window's captions are its controls' own (tr) texts; nothing is replaced here.
void ApplyInterfaceLayout(QWidget* window);

}  // namespace sibylon
