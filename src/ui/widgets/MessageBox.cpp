#include "ui/widgets/MessageBox.h"

#include <QApplication>
#include <QPushButton>

#include "base/AppError.h"
#include "ui/widgets/MessageText.h"
#include "ui/widgets/StatusConfirmation.h"

namespace sibylon {
namespace {

bool test_mode = false;
QMessageBox::StandardButton next_answer = QMessageBox::Cancel;
QStringList shown_errors;
QStringList asked_questions;
QStringList asked_buttons;

// A window that stays on top of the others (the splash while the program starts) would cover the
// box and keep the user waiting for nothing: it steps aside. Modal windows are left alone.
void UncoverBox() {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->isVisible() && !top->isModal() &&
        top->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
      top->hide();
    }
  }
}

// The full-stop rule on the message's last character, as the core's ErrorBoxText has it.
QString BoxText(const QString& message) {
  if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
  return message;
}

}  // namespace

QString MessageBox::ErrorText(const std::exception& error) { return BoxText(MessageText(error)); }

void MessageBox::ShowError(QWidget* parent, const std::exception& error) {
  ShowError(parent, MessageText(error));
}

void MessageBox::ShowError(QWidget* parent, const QString& message) {
  const QString text = BoxText(message);
  // The error is the next message: a confirmation shown before it says nothing of this failure.
  StatusConfirmation::Withdraw(parent);
  if (test_mode) {
    shown_errors << text;
    return;
  }
  UncoverBox();
  QMessageBox box(QMessageBox::Critical, QStringLiteral("SIBYLON"), text, QMessageBox::Ok, parent);
  box.exec();
}

QMessageBox::StandardButton MessageBox::Ask(QWidget* parent, const QString& text) {
  if (test_mode) {
    asked_questions << text;
    asked_buttons << QStringLiteral("Yes|No|Cancel");
    const auto answer = next_answer;
    next_answer = QMessageBox::Cancel;
    return answer;
  }
  QMessageBox box(QMessageBox::Question, QCoreApplication::translate("MessageBox", "What to do?"),
                  text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
  box.setDefaultButton(QMessageBox::Yes);
  UncoverBox();
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

QMessageBox::StandardButton MessageBox::Ask(QWidget* parent, const QString& text,
                                            const QString& act, const QString& keep) {
  if (test_mode) {
    asked_questions << text;
    asked_buttons << act + QLatin1Char('|') + keep;
    const auto answer = next_answer;
    next_answer = QMessageBox::Cancel;
    return answer == QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::No;
  }
  QMessageBox box(QMessageBox::Question, QCoreApplication::translate("MessageBox", "What to do?"),
                  text, QMessageBox::NoButton, parent);
  QPushButton* act_button = box.addButton(act, QMessageBox::AcceptRole);
  QPushButton* keep_button = box.addButton(keep, QMessageBox::RejectRole);
  act_button->setAccessibleName(act);
  keep_button->setAccessibleName(keep);
  box.setDefaultButton(act_button);
  box.setEscapeButton(keep_button);
  UncoverBox();
  box.exec();
  return box.clickedButton() == act_button ? QMessageBox::Yes : QMessageBox::No;
}

void MessageBox::SetTestMode(bool on) { test_mode = on; }

void MessageBox::SetNextAnswer(QMessageBox::StandardButton answer) { next_answer = answer; }

QStringList MessageBox::TakeShownErrors() { return std::exchange(shown_errors, {}); }

QStringList MessageBox::TakeAskedQuestions() { return std::exchange(asked_questions, {}); }

QStringList MessageBox::TakeAskedButtons() { return std::exchange(asked_buttons, {}); }

}  // namespace sibylon
