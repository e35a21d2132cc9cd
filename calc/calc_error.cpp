// SPDX-License-Identifier: MIT
#include "calc/calc_error.h"

namespace ke {

std::string IntegerConversionMessage(std::string_view refusedText) {
  std::string message = "'";
  // Appended by the view's length, so a NUL inside the refused text doesn't cut it short.
  message += refusedText;
  message += "' is not a valid integer value";
  return message;
}

std::string FloatConversionMessage(std::string_view refusedText) {
  std::string message = "'";
  message += refusedText;
  message += "' is not a valid floating point value";
  return message;
}

std::string ReportText(std::string_view message) {
  std::string text(message);
  // back() needs a non-empty string. Compared unsigned, a last byte 0xD0 is 208 > 46 and gains the
  // '.'; as a signed char it would be -48 and gain none.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) {
    text += '.';
  }
  return text;
}

}  // namespace ke
