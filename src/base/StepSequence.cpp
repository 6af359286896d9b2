/*
 * Runs the steps in order, skipping any without a function; a std::exception ends the run,
 * reported with the step's index.
 */
#include "base/StepSequence.h"

#include <exception>

namespace sibylon {

std::optional<StepFailure> RunSteps(const std::vector<Step>& steps) {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    try {
      if (steps[i].run) steps[i].run();
    } catch (const std::exception& error) {
      return StepFailure{i, steps[i].name, MessageOf(error)};
    }
  }
  return std::nullopt;
}

}  // namespace sibylon
