// SPDX-License-Identifier: MIT
#pragma once

// JSON strings from arbitrary bytes. Field texts are UTF-8 as typed, but a batch file can
// hold any bytes, and JSON text must be valid UTF-8: every byte sequence that is not
// well-formed UTF-8 becomes U+FFFD, one for each maximal ill-formed part, as Unicode's
// "substitution of maximal subparts" prescribes.

#include <string>
#include <string_view>

namespace ke::cli {

// Appends `text` as a JSON string, quotes included: '"' and '\' escaped, the control
// characters U+0000 to U+001F as \b \f \n \r \t or \u00XX, everything else as UTF-8.
//   a"b\c -> "a\"b\\c",  "\x01" -> "\u0001",  "\xff" -> "\uFFFD" written as its UTF-8 bytes
void AppendJsonString(std::string& out, std::string_view text);

// Appends a field's text as a JSON number with the same value: the blanks around it
// dropped, ',' read as '.', a missing integer part written as 0 and leading zeros
// dropped; false (nothing appended) when the text is no decimal number.
//   "   2.094" -> 2.094,  "1,5" -> 1.5,  "3.3E-5" -> 3.3E-5,  "-.5" -> -0.5,  "INF", "" -> false
bool AppendJsonNumber(std::string& out, std::string_view text);

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0 when it does
// not start with one (then one maximal ill-formed part is skipped: see IllFormedLength).
std::size_t WellFormedLength(std::string_view text);

// The length (at least 1) of the maximal ill-formed part at the start of `text`: the
// longest start of a well-formed sequence that stops short, or one byte.
std::size_t IllFormedLength(std::string_view text);

// True when all of `text` is well-formed UTF-8.
bool IsWellFormedUtf8(std::string_view text);

}  // namespace ke::cli
