/*
 * Formats a p-value with the interface language's decimal separator: 0.0004 gives "p < 0.001",
 * 0.0042 gives "p = 0.004", and 0.042 gives "p = 0.04".
 */
#include "ui/widgets/ChanceText.h"

#include <QCoreApplication>
#include <QLocale>

#include "ui/widgets/LanguageInUse.h"

namespace sibylon {

QString PValueText(double p) {
  const QLocale numbers(InterfaceLanguage());  // 0,012 in German
  return p < 0.001 ? QCoreApplication::translate("ChanceText", "p < %1")
                         .arg(numbers.toString(0.001, 'f', 3))
                   : QCoreApplication::translate("ChanceText", "p = %1")
                         .arg(numbers.toString(p, 'f', p < 0.01 ? 3 : 2));
}

}  // namespace sibylon
