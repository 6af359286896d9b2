#pragma once

#include <QString>
#include <exception>

namespace sibylon {

class ErrorMessage;

// The system's text for the errno value `error_number`, in the interface's language where the
// system has it in that language, else in the desktop's.
QString SystemErrorText(int error_number);

// A message as the user reads it, in the interface's language: its format translated (context
// "AppError"), its arguments filled in, the reason in the system's words. A text made elsewhere
// is shown as it is.
QString MessageText(const ErrorMessage& message);
QString MessageText(const std::exception& error);

}  // namespace sibylon
