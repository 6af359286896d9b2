#include "app/ContentStart.h"

#include <QCoreApplication>
#include <exception>

#include "settings/ShippedContent.h"
#include "ui/settings/ProgramState.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {

void StartContentLanguage(const AppFolder& app, const QString& language, QWidget* parent) {
  try {
    const ContentStart content = StartContent(app, ToBytes(language));
    if (content.language.empty() || ToQString(content.language) == language ||
        !ShipsContent(app, ToBytes(language))) {
      return;
    }
    ProgramState state(app);
    if (state.ContentOffered(language)) return;
    // Shown in the interface's language, so each translation names its own language.
    const auto answer = MessageBox::Ask(
        parent, QCoreApplication::translate(
                    "ContentStart",
                    "The spreads and card texts also come in English.\n\n"
                    "Add them beside yours? Nothing of yours is replaced or removed. The default "
                    "card titles and the names on the cards of the Celestine deck become "
                    "English."));
    if (answer == QMessageBox::Cancel) return;
    if (answer == QMessageBox::Yes) AddContent(app, ToBytes(language));
    state.SetContentOffered(language);
  } catch (const std::exception& error) {
    MessageBox::ShowError(parent, error);
  }
}

}  // namespace sibylon
