/*
 * Works out whether the program should look dark and switches its whole look to match.
 * DesktopColorScheme asks the freedesktop settings portal on the session D-Bus once, with a short
 * blocking call, then follows the portal's SettingChanged signal and emits Changed only when the
 * answer flips. ThemeIsDark combines the user's choice with that answer. ApplyTheme switches
 * between a dark palette on Fusion and the desktop's own style and palette, which Look() stores on
 * its first call, so that call must come before any change to the look. Look().dark also records
 * which look is applied, for DarkThemeApplied.
 */
#include "ui/settings/Theme.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include "ui/htmlview/HtmlView.h"

namespace sibylon {
namespace {

// The portal's bus name, object path and settings interface; the group and key below are the two
// arguments of Read and also the pair that SettingChanged is filtered by.
constexpr char kPortalService[] = "org.freedesktop.portal.Desktop";
constexpr char kPortalPath[] = "/org/freedesktop/portal/desktop";
constexpr char kPortalSettings[] = "org.freedesktop.portal.Settings";
constexpr char kAppearance[] = "org.freedesktop.appearance";
constexpr char kColorScheme[] = "color-scheme";
// The portal answers at once where it runs; a desktop without it must not hold up the start.
constexpr int kPortalTimeoutMs = 300;

// The portal's value, which older portals wrap in one more variant.
bool IsDarkScheme(QVariant value) {
  // Only a value whose own type is QDBusVariant is unwrapped, however deep the nesting, so a plain
  // number passes straight through.
  while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>()) {
    value = qvariant_cast<QDBusVariant>(value).variant();
  }
  // Only 1 counts as dark: 0, 2 and a value that cannot convert (toUInt gives 0) all mean light.
  return value.toUInt() == 1;
}

// Light, Midlight, Mid and Dark are derived from the window colour, so the bevels the style draws
// keep their contrast; lighter(150), for example, gives a colour half again as bright.
QPalette DarkPalette() {
  QPalette dark;
  const QColor window(0x2d, 0x2d, 0x30), base(0x1f, 0x1f, 0x22), text(0xe6, 0xe6, 0xe6);
  const QColor disabled(0x80, 0x80, 0x80), highlight(0x3d, 0x7a, 0xd6);
  dark.setColor(QPalette::Window, window);
  dark.setColor(QPalette::WindowText, text);
  dark.setColor(QPalette::Base, base);
  dark.setColor(QPalette::AlternateBase, window);
  dark.setColor(QPalette::ToolTipBase, window);
  dark.setColor(QPalette::ToolTipText, text);
  dark.setColor(QPalette::PlaceholderText, disabled);
  dark.setColor(QPalette::Text, text);
  dark.setColor(QPalette::Button, window);
  dark.setColor(QPalette::ButtonText, text);
  dark.setColor(QPalette::BrightText, Qt::red);
  dark.setColor(QPalette::Light, window.lighter(150));
  dark.setColor(QPalette::Midlight, window.lighter(125));
  dark.setColor(QPalette::Mid, window.darker(120));
  dark.setColor(QPalette::Dark, window.darker(160));
  dark.setColor(QPalette::Shadow, Qt::black);
  dark.setColor(QPalette::Highlight, highlight);
  dark.setColor(QPalette::HighlightedText, Qt::white);
  dark.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
  dark.setColor(QPalette::LinkVisited, QColor(0xc5, 0x8a, 0xf9));
  // Disabled text turns grey in these roles, and a disabled field takes the window colour, so
  // disabled controls stand apart from enabled ones.
  for (const auto role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText}) {
    dark.setColor(QPalette::Disabled, role, disabled);
  }
  dark.setColor(QPalette::Disabled, QPalette::Base, window);
  return dark;
}

// The desktop's style name and palette as found before any theme was applied, with the look
// applied now.
struct DesktopLook {
  QString style;
  QPalette palette;
  bool dark = false;
};

DesktopLook& Look() {
  // Initialised once, on the first call: whatever style and palette the application has then is
  // what the light look restores later.
  static DesktopLook look = [] {
    DesktopLook desktop;
    desktop.style = QApplication::style()->name();
    desktop.palette = QApplication::palette();
    return desktop;
  }();
  return look;
}

}  // namespace

DesktopColorScheme::DesktopColorScheme(QObject* parent) : QObject(parent) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  // Without a session bus, dark_ stays false, no signal is connected and Changed is never emitted.
  if (!bus.isConnected()) return;
  QDBusMessage read = QDBusMessage::createMethodCall(
      QString::fromLatin1(kPortalService), QString::fromLatin1(kPortalPath),
      QString::fromLatin1(kPortalSettings), QStringLiteral("Read"));
  read << QString::fromLatin1(kAppearance) << QString::fromLatin1(kColorScheme);
  // Waits at most kPortalTimeoutMs; an error reply, a timeout or an empty answer leaves dark_
  // false.
  const QDBusMessage answer = bus.call(read, QDBus::Block, kPortalTimeoutMs);
  if (answer.type() == QDBusMessage::ReplyMessage && !answer.arguments().isEmpty()) {
    dark_ = IsDarkScheme(answer.arguments().first());
  }
  // An empty service name accepts the signal from any sender on that path and interface; the
  // string-based SLOT needs SettingChanged declared as a slot with exactly these argument types.
  bus.connect(QString(), QString::fromLatin1(kPortalPath), QString::fromLatin1(kPortalSettings),
              QStringLiteral("SettingChanged"), this,
              SLOT(SettingChanged(QString, QString, QDBusVariant)));
}

void DesktopColorScheme::SettingChanged(const QString& group, const QString& key,
                                        const QDBusVariant& value) {
  // Every other portal setting is ignored.
  if (group != QLatin1String(kAppearance) || key != QLatin1String(kColorScheme)) return;
  const bool dark = IsDarkScheme(value.variant());
  // A repeated value emits nothing, so listeners restyle only on a real change.
  if (dark == dark_) return;
  dark_ = dark;
  emit Changed(dark);
}

// Any other choice, an empty one included, follows the desktop.
bool ThemeIsDark(const QString& choice, bool desktop_dark) {
  if (choice == QLatin1String("dark")) return true;
  if (choice == QLatin1String("light")) return false;
  return desktop_dark;
}

void ApplyTheme(bool dark) {
  DesktopLook& look = Look();  // the desktop's own, taken before the first change
  // look.dark starts false, so a first ApplyTheme(false) changes nothing and leaves the desktop's
  // look untouched.
  if (dark == look.dark) return;
  look.dark = dark;
  if (dark) {
    // Fusion is set only when another style is in use, because setStyle replaces the style of
    // every widget.
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
      QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }
    QApplication::setPalette(DarkPalette());
  } else {
    // The desktop's style is recreated by the name stored in Look and compared without regard to
    // case.
    if (QApplication::style()->name().compare(look.style, Qt::CaseInsensitive) != 0) {
      QApplication::setStyle(QStyleFactory::create(look.style));
    }
    QApplication::setPalette(look.palette);
  }
  // The HTML views are told only after the application's palette has changed.
  HtmlView::SetDarkPages(dark);
}

bool DarkThemeApplied() { return Look().dark; }

}  // namespace sibylon
