// SPDX-License-Identifier: MIT
#pragma once

namespace ke {

// The first character of the decimal symbol of the user's regional settings
// (LC_NUMERIC, as set from the environment), or '.' when it cannot be read or is not a
// single ASCII character.
char ReadDecimalSeparator();

}  // namespace ke
