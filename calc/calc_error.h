// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace ke {

// The messages of the errors that end an event handler (before the report's '.').
inline constexpr std::string_view kInvalidOperationMessage = "Invalid floating point operation";
inline constexpr std::string_view kDivisionByZeroMessage = "Floating point division by zero";
inline constexpr std::string_view kOverflowMessage = "Floating point overflow";

// The one error type of the calculation: a conversion error, a floating-point error of a
// statement or the overflow of a Real6 store. It carries the message shown to the user.
// what() stops at the first NUL byte; message() holds the whole text, NULs of a refused
// text included.
class CalcError : public std::runtime_error {
 public:
  explicit CalcError(std::string_view message) : std::runtime_error(std::string(message)), message_(message) {}

  const std::string& message() const noexcept { return message_; }

 private:
  std::string message_;
};

// "'<text>' is not a valid integer value", the text exactly as typed.
std::string IntegerConversionMessage(std::string_view refusedText);
// "'<text>' is not a valid floating point value", the text exactly as typed.
std::string FloatConversionMessage(std::string_view refusedText);

// The text the error report shows: the message, with '.' appended when it is not empty
// and its last character (as an unsigned byte) sorts after '.'.
//   "Floating point overflow" -> "Floating point overflow."
//   "f(x)" -> "f(x)",  "done." -> "done."
std::string ReportText(std::string_view message);

}  // namespace ke
