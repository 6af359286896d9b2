#pragma once

#include <QWidget>
#include <functional>

namespace sibylon {

// The controls of `page`, made after the rest of the window, take the place of `place` in the
// window's Tab order, as if they had been made when `place` was (a page's controls come after the
// page's own tab and before the pages that follow it, not at the end).
void TakeFocusOrderPlace(QWidget* place, QWidget* page);

// A page of a tab widget that is built when it is first shown, or first asked for. Until then the
// tab holds this light widget under the page's object name; the page is then put in it, filling it
// edge to edge, so the tab looks and behaves as if it held the page itself.
class DeferredPage : public QWidget {
  Q_OBJECT

 public:
  // `build` makes the page (with no parent); it runs once.
  DeferredPage(const QString& name, std::function<QWidget*()> build, QWidget* parent = nullptr);

  // The page, built now if it was not yet.
  QWidget* Page();
  bool Built() const { return page_ != nullptr; }

 signals:
  // The page was built and put in place.
  void PageBuilt(QWidget* page);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::function<QWidget*()> build_;
  QWidget* page_ = nullptr;
};

}  // namespace sibylon
