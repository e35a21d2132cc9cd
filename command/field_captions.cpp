// SPDX-License-Identifier: MIT
#include "command/field_captions.h"

namespace ke {

// Joins a caption's two lines with a space, adding none after an empty first line or one already
// ending in a space.
std::string OneLineCaption(const FieldCaption& caption) {
  std::string line(caption.firstLine);
  if (caption.secondLine.empty()) return line;
  if (!line.empty() && line.back() != ' ') line += ' ';
  line += caption.secondLine;
  return line;
}

}  // namespace ke
