#include "ui/widgets/DeferredPage.h"

#include <QVBoxLayout>
#include <utility>

#include "ui/widgets/Guard.h"

namespace sibylon {

void TakeFocusOrderPlace(QWidget* place, QWidget* page) {
  QWidget* window = place->window();
  const auto takes_focus = [](const QWidget* control) {
    // A control that hands its focus on is ordered by the control that takes it.
    return control->focusPolicy() != Qt::NoFocus && control->focusProxy() == nullptr;
  };
  const auto on_page = [page](const QWidget* control) {
    return control == page || page->isAncestorOf(control);
  };
  // The last control before `place` that takes focus.
  QWidget* before = place->previousInFocusChain();
  while (before != window && before != place && (!takes_focus(before) || on_page(before))) {
    before = before->previousInFocusChain();
  }
  if (before == window || before == place) return;
  QList<QWidget*> controls;
  for (QWidget* control = window->nextInFocusChain(); control != window;
       control = control->nextInFocusChain()) {
    if (on_page(control) && takes_focus(control)) controls << control;
  }
  for (QWidget* control : controls) {
    QWidget::setTabOrder(before, control);
    before = control;
  }
}

DeferredPage::DeferredPage(const QString& name, std::function<QWidget*()> build, QWidget* parent)
    : QWidget(parent), build_(std::move(build)) {
  setObjectName(name);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
}

QWidget* DeferredPage::Page() {
  if (page_ != nullptr || !build_) return page_;
  // Taken first: a page whose building asks for itself gets nothing rather than a second page.
  std::function<QWidget*()> build = std::exchange(build_, nullptr);
  try {
    page_ = build();
  } catch (...) {
    build_ = std::move(build);  // tried again when next asked for
    throw;
  }
  layout()->addWidget(page_);
  TakeFocusOrderPlace(this, page_);
  if (isVisible()) {
    // Shown at once in its place, before anything paints the empty tab.
    page_->show();
    layout()->activate();
  }
  emit PageBuilt(page_);
  return page_;
}

void DeferredPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Guarded(this, [this] { Page(); });
}

}  // namespace sibylon
