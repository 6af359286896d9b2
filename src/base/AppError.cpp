/*
 * Builds the program's user messages from an English format, its arguments and possibly an errno
 * value, composing the English text with FillIn. AppError carries such an ErrorMessage and hands
 * its text to std::runtime_error, and MessageOf recovers the message from any exception.
 */
#include "base/AppError.h"

#include <cstring>

namespace sibylon {

ErrorMessage::ErrorMessage(std::string text) : text_(std::move(text)) {}

ErrorMessage::ErrorMessage(const char* format, std::vector<std::string> arguments)
    : format_(format), arguments_(std::move(arguments)), text_(FillIn(format_, arguments_)) {}

ErrorMessage::ErrorMessage(const char* format, std::vector<std::string> arguments, int error_number)
    : format_(format),
      arguments_(std::move(arguments)),
      has_reason_(true),
      error_number_(error_number) {
  // The system text fills the placeholder after the arguments: for CannotOpenFile, %1 is the path
  // and %2 the strerror text.
  std::vector<std::string> filled = arguments_;
  filled.push_back(std::strerror(error_number_));
  text_ = FillIn(format_, filled);
}

std::string FillIn(const std::string& format, const std::vector<std::string>& arguments) {
  std::string text;
  text.reserve(format.size());
  for (std::size_t i = 0; i < format.size(); ++i) {
    // Only one digit is read, so "%10" is %1 followed by "0"; a "%" at the end is copied as it is.
    if (format[i] == '%' && i + 1 < format.size() && format[i + 1] >= '1' && format[i + 1] <= '9') {
      const auto number = static_cast<std::size_t>(format[i + 1] - '1');
      // A placeholder numbered past the arguments is copied unchanged; otherwise ++i skips its
      // digit.
      if (number < arguments.size()) {
        text += arguments[number];
        ++i;
        continue;
      }
    }
    text += format[i];
  }
  return text;
}

// The base is built first, so message.Text() is read before message is moved into message_.
AppError::AppError(ErrorMessage message)
    : std::runtime_error(message.Text()), message_(std::move(message)) {}

ErrorMessage MessageOf(const std::exception& error) {
  // Any other exception becomes a text shown as it is, with no format or arguments.
  if (const auto* own = dynamic_cast<const AppError*>(&error)) return own->Message();
  return ErrorMessage(error.what());
}

AppError CannotOpenFile(const std::string& path, int error_number) {
  return AppError(USER_TEXT("AppError", "Cannot open file \"%1\". %2"), {path}, error_number);
}

AppError CannotCreateFile(const std::string& path, int error_number) {
  return AppError(USER_TEXT("AppError", "Cannot create file \"%1\". %2"), {path}, error_number);
}

AppError ListIndexOutOfBounds(long long index) {
  return AppError(USER_TEXT("AppError", "List index out of bounds (%1)"), {std::to_string(index)});
}

AppError NotAValidInteger(const std::string& text) {
  return AppError(USER_TEXT("AppError", "'%1' is not a valid integer value"), {text});
}

std::string ErrorBoxText(const std::string& message) {
  // The comparison is on unsigned bytes, so a message ending in a non-ASCII UTF-8 character also
  // gets a full stop, while one ending in a space or ")" does not.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

}  // namespace sibylon
