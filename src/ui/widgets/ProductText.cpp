/*
 * Translates a product text in the "ProductInfo" context and puts the version, read as Latin-1, in
 * place of every %1.
 */
#include "ui/widgets/ProductText.h"

#include <QCoreApplication>

#include "base/ProductInfo.h"

namespace sibylon {

QString ProductText(const char* text, const char* version) {
  return QCoreApplication::translate("ProductInfo", text)
      .replace(QLatin1String("%1"), QString::fromLatin1(version));
}

QString ProductText(const char* text) { return ProductText(text, kVersion); }

}  // namespace sibylon
