#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <exception>

namespace sibylon {

// The program's two kinds of message box: the standard error box and the "What to do?" question.
// Tests switch on the test mode, in which no box is shown: error texts are recorded, and a
// question takes the answer set beforehand.
class MessageBox {
 public:
  // Caption "SIBYLON", error icon, one OK button; the full-stop rule is applied to `message`.
  static void ShowError(QWidget* parent, const QString& message);
  // The error's message in the interface's language (MessageText).
  static void ShowError(QWidget* parent, const std::exception& error);
  // What the box shows for `error`: its message in the interface's language, full stop and all.
  static QString ErrorText(const std::exception& error);

  // Caption "What to do?" (in the interface's language), question icon, Yes, No and Cancel.
  static QMessageBox::StandardButton Ask(QWidget* parent, const QString& text);
  // The same question with two buttons named for what they do: `act` ("Replace My Data") answers
  // Yes and is the default, `keep` ("Keep What I Have") answers No, as do Escape and closing.
  static QMessageBox::StandardButton Ask(QWidget* parent, const QString& text, const QString& act,
                                         const QString& keep);

  static void SetTestMode(bool on);
  static void SetNextAnswer(QMessageBox::StandardButton answer);
  // The error texts shown since the last call, as the user would have read them.
  static QStringList TakeShownErrors();
  // The question texts asked since the last call.
  static QStringList TakeAskedQuestions();
  // The buttons of the questions asked since the last call, one entry a question: their captions
  // joined by "|" ("Yes|No|Cancel", "Replace My Data|Keep What I Have").
  static QStringList TakeAskedButtons();
};

}  // namespace sibylon
