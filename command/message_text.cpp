// SPDX-License-Identifier: MIT
#include "command/message_text.h"

namespace ke {

// Russian texts serve as the lookup keys, so Russian returns at once and English needs an exact
// match.
std::string_view MessageIn(Language language, std::string_view message) {
  if (language == Language::Russian) return message;
  for (const MessageText& row : kMessageTexts) {
    if (row.russian == message) return row.english;
  }
  return message;
}

}  // namespace ke
