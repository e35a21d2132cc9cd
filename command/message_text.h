// SPDX-License-Identifier: MIT
#pragma once

// The message label's texts in each interface language, for the command line: the
// window translates the Russian texts through Qt's translation system, and a test keeps
// this table the same as that translation.

#include <array>
#include <string_view>

#include "command/compute_command.h"
#include "command/language.h"

namespace ke {

struct MessageText {
  std::string_view russian;  // as the Compute command shows it
  std::string_view english;
};

inline constexpr std::array<MessageText, 2> kMessageTexts = {{
    {kTooManyZonesMessage, "Number of Fresnel zones cannot exceed 10."},
    {kMissingInputMessage, "Not enough input data!"},
}};

// A text of the message label in `language`; a text that is none of the messages stays
// as it is.
//   (English, kMissingInputMessage) -> "Not enough input data!"
std::string_view MessageIn(Language language, std::string_view message);

}  // namespace ke
