#include "ui/widgets/LinkLabel.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QUrl>

#include "ui/widgets/LinkTarget.h"

namespace sibylon {
namespace {

// Green, maroon under the pointer; on a dark palette lighter shades of both, which stand out
// from its dark ground as the dark ones do from a light one.
bool DarkGround() { return QApplication::palette().color(QPalette::Window).lightness() < 128; }
QColor LinkColor() { return DarkGround() ? QColor(0x6c, 0xd4, 0x6c) : QColor(Qt::darkGreen); }
QColor HoverColor() { return DarkGround() ? QColor(0xff, 0x9a, 0x8a) : QColor(0x80, 0x00, 0x00); }

}  // namespace

LinkLabel::LinkLabel(const QString& text, const QUrl& address, QWidget* parent)
    : QLabel(text, parent) {
  QFont underlined = font();
  underlined.setUnderline(true);
  setFont(underlined);
  setCursor(Qt::PointingHandCursor);
  setToolTip(tr("Click to Visit WebSite"));
  SetColor(LinkColor());
  // A local file (the user guide) or a web or mail address; no other scheme leaves the program.
  connect(this, &LinkLabel::clicked, this, [this, address] {
    if (LinkTargetOf(address) != LinkTarget::kRefused) OpenOnDesktop(window(), address);
  });
  // Reached with Tab, opened with Enter or Space, as a button would be.
  setFocusPolicy(Qt::StrongFocus);
}

void LinkLabel::SetColor(const QColor& color) {
  if (palette().color(QPalette::WindowText) == color && testAttribute(Qt::WA_SetPalette)) return;
  QPalette colors = palette();
  colors.setColor(QPalette::WindowText, color);
  setPalette(colors);
}

void LinkLabel::enterEvent(QEnterEvent* event) {
  hovered_ = true;
  SetColor(HoverColor());
  QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event) {
  hovered_ = false;
  SetColor(LinkColor());
  QLabel::leaveEvent(event);
}

void LinkLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  // The program's theme changed: the shades of the new ground (a colour the same as before is
  // not set again, so that setting it raises no change of its own).
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) {
    SetColor(hovered_ ? HoverColor() : LinkColor());
  }
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      emit clicked();
      return;
    default:
      QLabel::keyPressEvent(event);
  }
}

void LinkLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  QStylePainter painter(this);
  QStyleOptionFocusRect focus;
  focus.initFrom(this);
  focus.rect = contentsRect();
  painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
  QLabel::mouseReleaseEvent(event);
}

}  // namespace sibylon
