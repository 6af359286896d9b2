#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "base/UserText.h"

namespace sibylon {

// A message for the user, kept as its parts so that the interface can show it in its language:
// an English format with the placeholders %1 to %9 (marked with USER_TEXT, context "AppError"),
// the texts that fill them in, and maybe an errno value whose system text (the reason) fills in
// the placeholder after the arguments. Text() is the message composed in English with the system's
// text.
class ErrorMessage {
 public:
  ErrorMessage() = default;
  // A text composed elsewhere (already in the interface's language): shown as it is.
  explicit ErrorMessage(std::string text);
  ErrorMessage(const char* format, std::vector<std::string> arguments);
  ErrorMessage(const char* format, std::vector<std::string> arguments, int error_number);

  // The English format, or nullptr for a text shown as it is.
  const char* Format() const { return format_; }
  const std::vector<std::string>& Arguments() const { return arguments_; }
  bool HasReason() const { return has_reason_; }
  int ErrorNumber() const { return error_number_; }
  const std::string& Text() const { return text_; }

 private:
  const char* format_ = nullptr;
  std::vector<std::string> arguments_;
  bool has_reason_ = false;
  int error_number_ = 0;
  std::string text_;
};

// `format` with each %1 to %9 replaced by the argument of that number, in one pass: an argument
// that holds a placeholder itself stays as it is. A placeholder without its argument stays.
std::string FillIn(const std::string& format, const std::vector<std::string>& arguments);

// The one error type of the program. Its message is what the user reads in the error box, so
// every failing step of a user action reports exactly its own message.
class AppError : public std::runtime_error {
 public:
  explicit AppError(ErrorMessage message);
  explicit AppError(const std::string& text) : AppError(ErrorMessage(text)) {}
  AppError(const char* format, std::vector<std::string> arguments)
      : AppError(ErrorMessage(format, std::move(arguments))) {}
  AppError(const char* format, std::vector<std::string> arguments, int error_number)
      : AppError(ErrorMessage(format, std::move(arguments), error_number)) {}

  const ErrorMessage& Message() const { return message_; }

 private:
  ErrorMessage message_;
};

// The message of any error: an AppError's own, the text of any other.
ErrorMessage MessageOf(const std::exception& error);

// The four messages that reach the user. `error_number` is an errno value; its system text
// becomes the reason.
AppError CannotOpenFile(const std::string& path, int error_number);
AppError CannotCreateFile(const std::string& path, int error_number);
AppError ListIndexOutOfBounds(long long index);
AppError NotAValidInteger(const std::string& text);

// The text of the standard error box: a full stop is appended when the message's last character
// sorts after "." (letters and digits do; ")" and "." do not).
std::string ErrorBoxText(const std::string& message);

}  // namespace sibylon
