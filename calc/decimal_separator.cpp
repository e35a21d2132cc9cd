// SPDX-License-Identifier: MIT
#include "calc/decimal_separator.h"

#include <clocale>
#include <cstring>

namespace ke {

char ReadDecimalSeparator() {
  std::setlocale(LC_NUMERIC, "");
  const std::lconv* conventions = std::localeconv();
  char separator = '.';
  if (conventions != nullptr && conventions->decimal_point != nullptr) {
    const unsigned char first = static_cast<unsigned char>(conventions->decimal_point[0]);
    if (first != 0 && first < 0x80) separator = static_cast<char>(first);
  }
  // Everything else keeps reading and writing numbers in the C form.
  std::setlocale(LC_NUMERIC, "C");
  return separator;
}

}  // namespace ke
