#pragma once

#include <QDBusVariant>
#include <QObject>
#include <QString>

namespace sibylon {

// The desktop's choice between light and dark, as the freedesktop settings portal tells it
// (org.freedesktop.appearance color-scheme: 1 prefers dark, 2 prefers light, 0 no preference),
// followed live through the portal's SettingChanged signal. Without a portal the desktop is light.
class DesktopColorScheme : public QObject {
  Q_OBJECT

 public:
  explicit DesktopColorScheme(QObject* parent = nullptr);

  bool PrefersDark() const { return dark_; }

 signals:
  void Changed(bool dark);

 private slots:
  void SettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

 private:
  bool dark_ = false;
};

// "dark" when the choice is "dark", or "desktop" with a desktop that prefers dark.
bool ThemeIsDark(const QString& choice, bool desktop_dark);

// Applies the light or dark look to the whole program: a dark palette on the Fusion style, or the
// desktop's own style and palette; the pages of the HTML views and the charts follow.
void ApplyTheme(bool dark);
bool DarkThemeApplied();

}  // namespace sibylon
