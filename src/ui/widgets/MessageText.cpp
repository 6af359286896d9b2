#include "ui/widgets/MessageText.h"

#include <locale.h>
#include <string.h>

#include <QCoreApplication>
#include <QLocale>

#include "base/AppError.h"
#include "ui/widgets/LanguageInUse.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {
namespace {

// The C library's messages in `language`: the desktop's own locale where it speaks it, else the
// language's usual one, where the system has it.
locale_t MessagesLocale(const QString& language) {
  QStringList names;
  if (language == QLatin1String("en")) {
    names << QStringLiteral("C.UTF-8") << QStringLiteral("C");
  } else {
    const QLocale desktop = QLocale::system();
    if (desktop.name().section(QLatin1Char('_'), 0, 0) == language) names << desktop.name();
    names << QLocale(language).name();
  }
  for (const QString& name : names) {
    const QByteArray full = (name.contains(QLatin1Char('.')) || name == QLatin1String("C"))
                                ? name.toLatin1()
                                : (name + QStringLiteral(".UTF-8")).toLatin1();
    if (locale_t locale = newlocale(LC_MESSAGES_MASK, full.constData(), nullptr)) return locale;
  }
  return nullptr;
}

}  // namespace

QString SystemErrorText(int error_number) {
  // Errors are rare: the locale is made for each (and so on any thread).
  const locale_t locale = MessagesLocale(InterfaceLanguage());
  if (locale == nullptr) return QString::fromLocal8Bit(strerror(error_number));
  const QString text = QString::fromLocal8Bit(strerror_l(error_number, locale));
  freelocale(locale);
  return text;
}

QString MessageText(const ErrorMessage& message) {
  if (message.Format() == nullptr) return ToQString(message.Text());
  std::vector<std::string> arguments = message.Arguments();
  if (message.HasReason()) arguments.push_back(ToBytes(SystemErrorText(message.ErrorNumber())));
  const QString format = QCoreApplication::translate("AppError", message.Format());
  // Filled in as the core fills in its English text (one pass: a placeholder in an argument stays).
  return ToQString(FillIn(ToBytes(format), arguments));
}

QString MessageText(const std::exception& error) { return MessageText(MessageOf(error)); }

}  // namespace sibylon
