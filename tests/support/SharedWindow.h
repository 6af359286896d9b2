#pragma once

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QList>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QString>
#include <QTabWidget>
#include <QtTest>
#include <functional>
#include <memory>
#include <utility>

#include "app/MainWindow.h"
#include "support/Controls.h"
#include "support/TestAppFolder.h"

namespace sibylon::test {

// The program's window, built once for the tests of a test program that can share it: the start
// (pages, web engine, the start-up sequence) is most of what a window test takes. The window
// starts on an AppFolder of its own, laid out from `fixture` and then changed by `prepare`, when
// first asked for.
//
// Reset() (a test program's init()) gives the next test the window as the start left it, as far as
// the controls go: every dialog it opened closed, full screen left, every check box, radio button,
// text field, combo box, spin box, list choice and page as they were after the start, and the
// window in front and active with the focus where the start left it. Not reset: the working
// state (the latest shuffle and its count, the held reading) and the AppFolder's files. So a test
// that needs nothing dealt or held, writes into the data folders that the window watches
// (database, spreads, descriptions, cards), or is about the start itself builds a window of its
// own on a fresh AppFolder, and says so.
class SharedWindow {
 public:
  explicit SharedWindow(QString fixture = QStringLiteral("basic"),
                        std::function<void(const TestAppFolder&)> prepare = {})
      : fixture_(std::move(fixture)), prepare_(std::move(prepare)) {}
  SharedWindow(const SharedWindow&) = delete;
  SharedWindow& operator=(const SharedWindow&) = delete;

  bool Built() const { return window_ != nullptr; }
  MainWindow& Window() {
    if (!window_) Build();
    return *window_;
  }
  const TestAppFolder& App() {
    Window();
    return *app_;
  }

  // Before each test: what the last one changed in the controls, back as the start left it.
  void Reset() {
    if (!window_) return;
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QDialog*>(top);
      if (dialog && dialog->isVisible()) dialog->reject();
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (Find<QPushButton>(*window_, "ButtonNSV")->isVisible()) Click(*window_, "ButtonNSV");
    QTRY_VERIFY(!window_->isFullScreen());
    for (const Text& text : texts_) {
      if (text.edit && text.edit->text() != text.value) text.edit->setText(text.value);
    }
    for (const Text& memo : memos_) {
      if (memo.memo && memo.memo->toPlainText() != memo.value) memo.memo->setPlainText(memo.value);
    }
    for (const Choice& choice : choices_) {
      if (!choice.combo) continue;
      const int index = choice.combo->findText(choice.value);
      if (index >= 0 && choice.combo->currentIndex() != index) choice.combo->setCurrentIndex(index);
      if (choice.combo->isEditable() && choice.combo->currentText() != choice.value) {
        choice.combo->setEditText(choice.value);
      }
    }
    for (const Number& number : numbers_) {
      if (number.box && number.box->value() != number.value) number.box->setValue(number.value);
    }
    // The lists' choices before the check boxes: a spread chosen adapts the deck's choice.
    for (const Selection& selection : selections_) {
      if (!selection.list || Items(selection.list->selectedItems()) == selection.items) continue;
      const auto found = selection.list->findItems(selection.items.value(0), Qt::MatchExactly);
      if (selection.items.size() == 1 && !found.isEmpty()) {
        selection.list->setCurrentItem(found.first());
      } else if (selection.items.isEmpty()) {
        selection.list->clearSelection();
      }
    }
    // The checked ones last: a check box or radio button may turn others on or off. A click, as a
    // user's, where the button takes one (a handler may listen to clicks only).
    for (int pass = 0; pass < 2; ++pass) {
      for (const Check& check : checks_) {
        if (!check.button || check.button->isChecked() == check.on) continue;
        if (check.button->isEnabled()) check.button->click();
        if (check.button->isChecked() != check.on) check.button->setChecked(check.on);
      }
    }
    for (const Page& page : pages_) {
      if (page.tabs && page.tabs->currentIndex() != page.index)
        page.tabs->setCurrentIndex(page.index);
    }
    // In front and active again, as after the start: a test may have shown a window of its own.
    window_->raise();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    // The focus where the start left it: a control with the focus takes some changes as the user's.
    if (focus_) {
      focus_->setFocus();
    } else if (QWidget* focused = window_->focusWidget()) {
      focused->clearFocus();
    }
  }

  // After the last test (cleanupTestCase): the window closed as a user closes it, then the folder.
  void Release() {
    if (window_) window_->close();
    window_.reset();
    app_.reset();
  }

 private:
  struct Text {
    QPointer<QLineEdit> edit;
    QPointer<QPlainTextEdit> memo;
    QString value;
  };
  struct Choice {
    QPointer<QComboBox> combo;
    QString value;
  };
  struct Number {
    QPointer<QSpinBox> box;
    int value = 0;
  };
  struct Selection {
    QPointer<QListWidget> list;
    QStringList items;
  };
  struct Check {
    QPointer<QAbstractButton> button;
    bool on = false;
  };
  struct Page {
    QPointer<QTabWidget> tabs;
    int index = 0;
  };

  void Build() {
    app_ = std::make_unique<TestAppFolder>(fixture_);
    if (prepare_) prepare_(*app_);
    window_ = std::make_unique<MainWindow>(app_->App());
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get())) qFatal("the shared window is not shown");
    BuildDeferredPages(*window_);
    focus_ = window_->focusWidget();
    for (QLineEdit* edit : window_->findChildren<QLineEdit*>()) {
      // Combo boxes' own fields are the combo boxes' part; read-only fields show, never take.
      if (qobject_cast<QComboBox*>(edit->parentWidget()) || edit->isReadOnly()) continue;
      if (qobject_cast<QAbstractSpinBox*>(edit->parentWidget())) continue;
      texts_.push_back({edit, nullptr, edit->text()});
    }
    for (QPlainTextEdit* memo : window_->findChildren<QPlainTextEdit*>()) {
      if (!memo->isReadOnly()) memos_.push_back({nullptr, memo, memo->toPlainText()});
    }
    for (QComboBox* combo : window_->findChildren<QComboBox*>()) {
      choices_.push_back({combo, combo->currentText()});
    }
    for (QSpinBox* box : window_->findChildren<QSpinBox*>())
      numbers_.push_back({box, box->value()});
    for (QListWidget* list : window_->findChildren<QListWidget*>()) {
      selections_.push_back({list, Items(list->selectedItems())});
    }
    for (QAbstractButton* button : window_->findChildren<QAbstractButton*>()) {
      if (button->isCheckable()) checks_.push_back({button, button->isChecked()});
    }
    for (QTabWidget* tabs : window_->findChildren<QTabWidget*>()) {
      pages_.push_back({tabs, tabs->currentIndex()});
    }
  }

  static QStringList Items(const QList<QListWidgetItem*>& items) {
    QStringList texts;
    for (const QListWidgetItem* item : items) texts << item->text();
    return texts;
  }

  QString fixture_;
  std::function<void(const TestAppFolder&)> prepare_;
  std::unique_ptr<TestAppFolder> app_;
  std::unique_ptr<MainWindow> window_;
  QPointer<QWidget> focus_;
  QList<Text> texts_;
  QList<Text> memos_;
  QList<Choice> choices_;
  QList<Number> numbers_;
  QList<Selection> selections_;
  QList<Check> checks_;
  QList<Page> pages_;
};

}  // namespace sibylon::test
