/*
 * Sorts links by scheme into those viewed inside the program, those handed to the desktop and the
 * rest, which are refused. OpenOnDesktop hands a link over and reports when nothing opens it.
 */
#include "ui/widgets/LinkTarget.h"

#include <QCoreApplication>
#include <QDesktopServices>

#include "ui/widgets/MessageBox.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {

// The scheme must match exactly: "ftp", or an empty scheme, is refused.
LinkTarget LinkTargetOf(const QUrl& url) {
  const QString scheme = url.scheme();  // QUrl keeps schemes in lower case
  for (const char* local : {"file", "data", "about", "blob", "qrc", kPageScheme}) {
    if (scheme == QLatin1String(local)) return LinkTarget::kView;
  }
  for (const char* outside : {"http", "https", "mailto"}) {
    if (scheme == QLatin1String(outside)) return LinkTarget::kSystemHandler;
  }
  return LinkTarget::kRefused;
}

void OpenOnDesktop(QWidget* parent, const QUrl& url) {
  if (QDesktopServices::openUrl(url)) return;
  // A local file is named by its path in the error.
  const QString shown = url.isLocalFile() ? url.toLocalFile() : url.toDisplayString();
  MessageBox::ShowError(
      parent, QCoreApplication::translate("LinkTarget", "No program on this desktop opens \"%1\".")
                  .arg(shown));
}

}  // namespace sibylon
