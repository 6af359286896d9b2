#include "ui/widgets/Anchors.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace sibylon {

Anchors::Anchors(QWidget* page) : QObject(page), page_(page) { page->installEventFilter(this); }

void Anchors::Set(QWidget* control, Anchor anchor) {
  anchored_.push_back({control, QRect(), anchor});
}

QSize Anchors::Growth() const {
  for (const QWidget* up = page_; up != nullptr; up = up->parentWidget()) {
    if (up->objectName() == QLatin1String("PageControl1")) {
      // A hidden page control keeps the size it had; the pages then are not shown either.
      return QSize(std::max(0, up->width() - kDesignPageControlSize.width()),
                   std::max(0, up->height() - kDesignPageControlSize.height()));
    }
  }
  return QSize(0, 0);
}

void Anchors::Place() {
  const QSize growth = Growth();
  auto by = [](double share, int grown) { return static_cast<int>(std::lround(share * grown)); };
  for (Anchored& a : anchored_) {
    // Taken when the page is first placed: after the interface language has fitted its captions.
    if (!a.design.isValid()) a.design = a.control->geometry();
    const int left = a.design.left() + by(a.anchor.left, growth.width());
    const int top = a.design.top() + by(a.anchor.top, growth.height());
    const int right = a.design.right() + by(a.anchor.right, growth.width());
    const int bottom = a.design.bottom() + by(a.anchor.bottom, growth.height());
    a.control->setGeometry(QRect(QPoint(left, top), QPoint(right, bottom)));
  }
}

bool Anchors::eventFilter(QObject* watched, QEvent* event) {
  if (watched == page_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
    Place();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace sibylon
