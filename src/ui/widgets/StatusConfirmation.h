#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QStatusBar;
class QToolButton;

namespace sibylon {

// The status bar's word that something was written: what and where ("Exported 312 readings to
// /home/x/Journal.csv."), and "Open Folder", which shows the folder with the file selected where
// the desktop's file manager can, else the folder. It takes the place of the bar's text until the
// next message: another confirmation, a plain text (Say) or a passing message of the bar. Only a
// write that succeeded is confirmed.
class StatusConfirmation : public QWidget {
  Q_OBJECT

 public:
  // Placed in `bar` beside `panel`, the bar's text, and hidden until the first confirmation.
  StatusConfirmation(QStatusBar* bar, QLabel* panel);

  // The confirmation of the window that `any` is in; null where that window has none.
  static StatusConfirmation* Of(const QWidget* any);
  // `text`, and "Open Folder" for `written` (a file, or a folder written into), in the window
  // of `any`; nothing where that window has no confirmation.
  static void Confirm(const QWidget* any, const QString& text, const QString& written);
  // `text` in the bar's panel, the confirmation gone, in the window of `any`.
  static void Say(const QWidget* any, const QString& text);
  // The confirmation gone, if one is shown in the window of `any` (an error came after it).
  static void Withdraw(const QWidget* any);

  void Confirm(const QString& text, const QString& written);
  void Say(const QString& text);

  // What is confirmed, in full; empty when the confirmation has gone.
  QString Text() const;
  // The file or folder the confirmation is about.
  QString Written() const { return written_; }
  // "Open Folder": the folder of what was written, shown on the desktop.
  void OpenFolder();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Retranslate();

  QLabel* panel_;
  QWidget* text_;  // the text, shortened to its width
  QToolButton* open_;
  QString full_text_;
  QString written_;
  bool confirming_ = false;     // shown, or to be shown again after a passing message
  bool restore_panel_ = false;  // the text shows again once the bar's passing message is gone
};

}  // namespace sibylon
