#pragma once

#include <QDialog>
#include <QPixmap>
#include <functional>
#include <optional>
#include <string>

#include "library/PracticeSchedule.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTextBrowser;

namespace sibylon {

// What the practice shows: a card's title, its picture, and the answer (keywords and text).
struct PracticeContent {
  std::function<QString(int card)> title;
  std::function<QPixmap(int card, bool reversed)> picture;
  std::function<QString(int card, bool reversed)> answer;
};

// "Practice": a card is shown (its picture or its name), upright or reversed, and the reader says
// to themselves what it means; "Reveal" shows the keywords and the text, and the reader grades
// their answer. The questions come back by the Leitner schedule; the progress is kept in the
// user's practice file after every answer.
class PracticeDialog : public QDialog {
  Q_OBJECT

 public:
  PracticeDialog(std::string progress_path, PracticeContent content, QWidget* parent = nullptr);

  std::optional<PracticeQuestion> Asked() const { return asked_; }

 signals:
  void ProgressChanged();

 private:
  void Ask();
  void Reveal();
  void Answer(PracticeGrade grade);
  PracticeCards Cards() const;
  PracticeSides Sides() const;

  std::string progress_path_;
  PracticeContent content_;
  PracticeProgress progress_;
  std::optional<PracticeQuestion> asked_;

  QComboBox* cards_ = nullptr;      // LibraryPracticeCards
  QComboBox* sides_ = nullptr;      // LibraryPracticeSides
  QComboBox* show_ = nullptr;       // LibraryPracticeShow
  QLabel* picture_ = nullptr;       // LibraryPracticePicture
  QLabel* question_ = nullptr;      // LibraryPracticeQuestion
  QTextBrowser* answer_ = nullptr;  // LibraryPracticeAnswer
  QLabel* counts_ = nullptr;        // LibraryPracticeProgress
  QPushButton* reveal_ = nullptr;   // ButtonReveal
  QWidget* grades_ = nullptr;       // the four grade buttons
};

}  // namespace sibylon
