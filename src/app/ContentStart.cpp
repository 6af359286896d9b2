#include "app/ContentStart.h"

#include <QCoreApplication>
#include <exception>

#include "settings/ShippedContent.h"
#include "ui/settings/ProgramState.h"
#include "ui/settings/Theme.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {

void StartContentLanguage(const AppFolder& app, const QString& language, QWidget* parent) {
  try {
    const ContentStart content = StartContent(app, ToBytes(language));
    if (content.language.empty()) return;
    ProgramState state(app);
    if (ToQString(content.language) == language) {
      // Kept so that a return to the language after another needs no question.
      state.KeepContentAdded(language);
      return;
    }
    if (!ShipsContent(app, ToBytes(language))) return;
    if (state.ContentAdded(language)) {
      // Its spreads and texts are in the folder: its titles and pictures follow the language.
      ReturnToContent(app, ToBytes(language));
      return;
    }
    if (state.ContentOffered(language)) return;
    // The question comes before the main window, which applies the theme: it is applied here
    // first, so that a dark program does not ask in a light box.
    {
      const DesktopColorScheme desktop;
      ApplyTheme(ThemeIsDark(state.ThemeChoice(), desktop.PrefersDark()));
    }
    // Shown in the interface's language, so each translation names its own language.
    const auto answer = MessageBox::Ask(
        parent, QCoreApplication::translate(
                    "ContentStart",
                    "The spreads and card texts also come in English.\n\n"
                    "Add them beside yours? Nothing of yours is replaced or removed. The default "
                    "card titles and the names on the cards of the Celestine deck become "
                    "English."));
    if (answer == QMessageBox::Cancel) return;
    if (answer == QMessageBox::Yes) {
      AddContent(app, ToBytes(language));
      state.KeepContentAdded(language);
    }
    state.SetContentOffered(language);
  } catch (const std::exception& error) {
    MessageBox::ShowError(parent, error);
  }
}

}  // namespace sibylon
