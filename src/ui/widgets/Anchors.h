#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace sibylon {

// The window's page control at the window's designed size: every page is laid out for it.
inline constexpr QSize kDesignPageControlSize(789, 539);

// How far each edge of a control follows the window as it grows beyond its designed size: 0 keeps
// the edge where it was designed, 1 moves it as far as the window grew, 0.5 half as far. A control
// anchored left and top has {0, 0, 0, 0}; one that grows with the window {0, 0, 1, 1}; one kept at
// the right edge {1, 0, 1, 0}.
struct Anchor {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

// Places the controls of a page that was laid out by hand. Each control keeps its designed
// geometry while the window has its designed size; as the window grows, its edges follow by their
// anchors. The growth is the page control's beyond kDesignPageControlSize (nothing while the page
// is in no page control): every page grows with it one to one.
class Anchors : public QObject {
 public:
  // Watches `page`, whose controls (at any depth) are anchored with Set.
  explicit Anchors(QWidget* page);

  // `control`'s geometry when the page is first placed is its designed one.
  void Set(QWidget* control, Anchor anchor);

  // Places every control for the window as it is now.
  void Place();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Anchored {
    QWidget* control;
    QRect design;
    Anchor anchor;
  };
  QSize Growth() const;

  QWidget* page_;
  std::vector<Anchored> anchored_;
};

}  // namespace sibylon
