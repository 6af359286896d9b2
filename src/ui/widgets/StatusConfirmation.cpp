#include "ui/widgets/StatusConfirmation.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QStatusBar>
#include <QStringList>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <utility>

#include "ui/widgets/LinkTarget.h"

namespace sibylon {
namespace {

// The text of a confirmation, shortened in its middle (where a long path has the folders the
// reader needs least) to the width the bar leaves it: a long path never widens the window.
class ElidedText : public QWidget {
 public:
  explicit ElidedText(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("StatusConfirmationText"));
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  }

  void SetText(const QString& text) {
    text_ = text;
    setAccessibleName(text);
    setToolTip(text);
    updateGeometry();
    update();
  }
  const QString& Text() const { return text_; }

  QSize sizeHint() const override {
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text_), metrics.height()};
  }
  QSize minimumSizeHint() const override { return {0, QFontMetrics(font()).height()}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QString shown = fontMetrics().elidedText(text_, Qt::ElideMiddle, width());
    style()->drawItemText(&painter, rect(), Qt::AlignRight | Qt::AlignVCenter, palette(),
                          isEnabled(), shown, QPalette::WindowText);
  }

 private:
  QString text_;
};

// Asks the desktop's file manager to show `file` selected in its folder; false where no file
// manager on the session bus takes such a request. The request is sent, never waited for (the two
// questions to the bus itself are answered at once).
bool ShowSelected(const QString& file) {
  static const QString kService = QStringLiteral("org.freedesktop.FileManager1");
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected() || bus.interface() == nullptr) return false;
  // Running, or started by the bus on the request.
  if (!bus.interface()->isServiceRegistered(kService).value() &&
      !bus.interface()->activatableServiceNames().value().contains(kService)) {
    return false;
  }
  QDBusMessage call =
      QDBusMessage::createMethodCall(kService, QStringLiteral("/org/freedesktop/FileManager1"),
                                     kService, QStringLiteral("ShowItems"));
  call << QStringList{QUrl::fromLocalFile(file).toString()} << QString();
  return bus.send(call);
}

}  // namespace

StatusConfirmation::StatusConfirmation(QStatusBar* bar, QLabel* panel)
    : QWidget(bar), panel_(panel) {
  setObjectName(QStringLiteral("StatusConfirmation"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  text_ = new ElidedText(this);
  layout->addWidget(text_, 1);
  open_ = new QToolButton(this);
  open_->setObjectName(QStringLiteral("StatusOpenFolder"));
  open_->setAutoRaise(true);
  open_->setFocusPolicy(Qt::StrongFocus);
  // A folder before its caption: a button, though the bar has no room for a frame around it.
  open_->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
  open_->setIconSize(QSize(14, 14));
  open_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  open_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
  layout->addWidget(open_, 0);
  connect(open_, &QToolButton::clicked, this, &StatusConfirmation::OpenFolder);
  Retranslate();
  bar->addWidget(this, 1);
  hide();
  // A passing message of the bar is the next message: the confirmation has had its time.
  // The bar hides its text meanwhile and shows it again after; the text comes back in place of
  // the confirmation.
  connect(bar, &QStatusBar::messageChanged, this, [this](const QString& message) {
    // The bar has hidden the confirmation already, for a while: it stays hidden for good.
    if (!message.isEmpty() && std::exchange(confirming_, false)) {
      full_text_.clear();
      written_.clear();
      hide();
      restore_panel_ = true;
    } else if (message.isEmpty() && std::exchange(restore_panel_, false) && panel_ != nullptr) {
      panel_->show();
    }
  });
}

StatusConfirmation* StatusConfirmation::Of(const QWidget* any) {
  if (any == nullptr) return nullptr;
  auto* window = qobject_cast<QMainWindow*>(any->window());
  if (window == nullptr) return nullptr;
  return window->findChild<StatusConfirmation*>(QString(), Qt::FindChildrenRecursively);
}

void StatusConfirmation::Confirm(const QWidget* any, const QString& text, const QString& written) {
  if (StatusConfirmation* confirmation = Of(any)) confirmation->Confirm(text, written);
}

void StatusConfirmation::Say(const QWidget* any, const QString& text) {
  if (StatusConfirmation* confirmation = Of(any)) confirmation->Say(text);
}

void StatusConfirmation::Withdraw(const QWidget* any) {
  StatusConfirmation* confirmation = Of(any);
  if (confirmation != nullptr && confirmation->confirming_) confirmation->Say(QString());
}

void StatusConfirmation::Confirm(const QString& text, const QString& written) {
  full_text_ = text;
  written_ = written;
  // A passing message of the bar is older than this: it goes.
  if (auto* bar = qobject_cast<QStatusBar*>(parentWidget());
      bar && !bar->currentMessage().isEmpty())
    bar->clearMessage();
  restore_panel_ = false;
  confirming_ = true;
  static_cast<ElidedText*>(text_)->SetText(text);
  setAccessibleName(text);
  if (panel_ != nullptr) {
    panel_->clear();
    panel_->hide();
  }
  show();
}

void StatusConfirmation::Say(const QString& text) {
  restore_panel_ = false;
  confirming_ = false;
  full_text_.clear();
  written_.clear();
  hide();
  if (panel_ != nullptr) {
    panel_->setText(text);
    panel_->show();
  }
}

QString StatusConfirmation::Text() const { return confirming_ ? full_text_ : QString(); }

void StatusConfirmation::OpenFolder() {
  if (written_.isEmpty()) return;
  const QFileInfo written(written_);
  if (written.isFile() && ShowSelected(written.absoluteFilePath())) return;
  const QString folder = written.isDir() ? written.absoluteFilePath() : written.absolutePath();
  OpenOnDesktop(window(), QUrl::fromLocalFile(folder));
}

void StatusConfirmation::Retranslate() {
  open_->setText(tr("Open Folder"));
  open_->setAccessibleName(open_->text());
  open_->setToolTip(tr("Show the folder of this file"));
}

void StatusConfirmation::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) Retranslate();
}

}  // namespace sibylon
