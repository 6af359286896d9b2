#pragma once

#include <QString>
#include <string_view>
#include <vector>

class QWidget;

namespace sibylon {

// The steps of a start, timed: each Mark ends the step it names, which began at the mark before
// it. Kept only where asked for: by a benchmark (Record), or in a run with the logging category
// "sibylon.timing" on, which also writes each step as "start <step> <ms> ms (at <ms> ms)", the
// second figure counted from Record. Otherwise a Mark costs one test.
class StartTimes {
 public:
  struct Taken {
    QString step;
    double ms = 0;     // since the mark before
    double at_ms = 0;  // since Record
  };

  // Marks are kept from now on; the clock starts here.
  static void Record();
  static bool On();
  static void Mark(std::string_view step);
  // Marks "window exposed" when `window` is first exposed, and "first frame" once the event that
  // painted it is done with.
  static void MarkFirstFrame(QWidget* window);
  // The marks kept so far; they are kept no longer.
  static std::vector<Taken> Take();
};

}  // namespace sibylon
