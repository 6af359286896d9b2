#pragma once

#include <QString>

#include "base/AppFolder.h"

class QWidget;

namespace sibylon {

// The content of the data folders at a start, once the run's interface language is known and
// before the main window reads the folders (settings/ShippedContent): a fresh AppFolder gets the
// content in that language, a lay-out cut short is finished. When the content is in another
// language than the interface and the program ships the interface's, the user is asked once per
// language whether to add it beside their own (AddContent); "Cancel" asks again at the next start.
// Back in a language whose content the folder holds (laid out in it, or added), no question: the
// default title set and the deck pictures follow the language again (ReturnToContent).
// A failure is shown in the error box and the start goes on with the content as it is; the next
// start carries on from there.
void StartContentLanguage(const AppFolder& app, const QString& language, QWidget* parent = nullptr);

}  // namespace sibylon
