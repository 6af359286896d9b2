#pragma once

#include <QWidget>
#include <map>
#include <string>

class QAbstractButton;
class QPushButton;

namespace sibylon {

// The "About Program" page: product name, version, notices, the web link, the component list and
// the button that opens the About box.
class AboutPage : public QWidget {
  Q_OBJECT

 public:
  // The buttons that menu commands stand for, by object name: a command clicks its button and is
  // enabled while the button could be clicked.
  std::map<std::string, QAbstractButton*> CommandButtons() const;

  // `guide` is the user guide's file, which the link opens.
  explicit AboutPage(const QString& guide, QWidget* parent = nullptr);

  // Start-up: fills the version texts.
  void FillVersionTexts();

 signals:
  // "About" was pressed: the window shows the About box.
  void AboutBoxRequested();

 private:
  QPushButton* about_ = nullptr;  // ButtonAbout
};

}  // namespace sibylon
