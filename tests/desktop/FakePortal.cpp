// Not a test: a stand-in for the desktop's settings portal on a private session bus. It answers
// org.freedesktop.portal.Settings.Read for org.freedesktop.appearance color-scheme and, for each
// line "dark" or "light" on its standard input, changes the value and sends SettingChanged, as a
// desktop does when the user switches. Usage: fake_portal light|dark

#include <unistd.h>

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSocketNotifier>
#include <QTextStream>
#include <cstdio>

namespace {

constexpr char kPath[] = "/org/freedesktop/portal/desktop";
constexpr char kInterface[] = "org.freedesktop.portal.Settings";

uint Scheme(const QString& word) { return word == QLatin1String("dark") ? 1 : 2; }

class Settings : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

 public:
  Settings(QObject* parent, uint scheme) : QDBusAbstractAdaptor(parent), scheme_(scheme) {}

  void Set(uint scheme) {
    scheme_ = scheme;
    QDBusMessage changed =
        QDBusMessage::createSignal(QString::fromLatin1(kPath), QString::fromLatin1(kInterface),
                                   QStringLiteral("SettingChanged"));
    changed << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
            << QVariant::fromValue(QDBusVariant(scheme_));
    QDBusConnection::sessionBus().send(changed);
  }

 public slots:
  // The portal's answer is a variant that holds the value's variant.
  QDBusVariant Read(const QString& group, const QString& key) {
    if (group == QLatin1String("org.freedesktop.appearance") &&
        key == QLatin1String("color-scheme")) {
      return QDBusVariant(QVariant::fromValue(QDBusVariant(scheme_)));
    }
    return QDBusVariant(QVariant());
  }

 private:
  uint scheme_;
};

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  QObject portal;
  auto* settings = new Settings(&portal, Scheme(argc > 1 ? QString::fromLatin1(argv[1]) : ""));
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.registerObject(QString::fromLatin1(kPath), &portal) ||
      !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
    std::fprintf(stderr, "fake_portal: cannot register on the session bus\n");
    return 1;
  }
  std::printf("ready\n");
  std::fflush(stdout);
  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, [&] {
    char line[64];
    if (std::fgets(line, sizeof line, stdin) == nullptr) {
      QCoreApplication::quit();
      return;
    }
    settings->Set(Scheme(QString::fromLatin1(line).trimmed()));
  });
  return QCoreApplication::exec();
}

#include "FakePortal.moc"
