// SPDX-License-Identifier: MIT
#pragma once

// The number texts: the two parses that turn field texts into numbers, the two forms in
// which results are shown, and the read-back of the fixed form. Texts are the bytes of a
// field exactly as typed (UTF-8); a byte that is not ASCII is simply one the parse refuses.

#include <cstdint>
#include <string>
#include <string_view>

namespace ke {

// The integer parse: optional leading spaces, then "[+-]digits" or "$hexdigits" (at most
// eight significant hex digits, read as a 32-bit pattern) up to the end of the text; the
// decimal value must fit a signed 32-bit integer.
// Throws CalcError(IntegerConversionMessage(text)) for any other text.
std::int32_t ParseIntegerText(std::string_view text);

// The decimal parse with the user's decimal separator: optional leading spaces, an
// optional sign, digits with an optional separator and more digits (at least one digit
// or the separator), an optional exponent ('E'/'e', optional sign, digits taken while the
// exponent read so far is below 500), optional trailing spaces, the end of the text.
// The digits are accumulated as one integer in extended precision and scaled by a power
// of ten; all floating-point exceptions are masked inside and no flag is left set.
// Throws CalcError(FloatConversionMessage(text)) for a refused text, including one whose
// value lies beyond the extended range.
long double ParseDecimalText(std::string_view text, char decimalSeparator);

// The general text: 15 significant digits, trailing zeros dropped, scientific form
// ("1.39698386257374E-7") when the decimal exponent E > 15 or E < -3.
// Zero and denormal values give "0".
std::string FormatGeneral(long double value, char decimalSeparator);

// The fixed text: `decimals` decimals after a '.', right-aligned in `width` characters,
// rounding half away from zero on the 18-digit expansion; the exponential form
// (" 1.5E+0037") for magnitudes from about 1.33e36. The calculation uses width 8,
// decimals 3.
std::string FormatFixed(long double value, int width, int decimals);

inline constexpr int kFixedWidth = 8;
inline constexpr int kFixedDecimals = 3;

struct FixedReadResult {
  long double value = 0.0L;
  int errorPosition = 0;  // 0: the whole text was read; else 1-based position of the first byte not read
};

// The read-back: leading spaces, optional sign, digits, optional '.' and digits, optional
// exponent with at least one digit, then the end of the text. Never fails; every text
// FormatFixed writes reads back completely. Flags are masked as in the decimal parse.
FixedReadResult ReadFixedText(std::string_view text);

}  // namespace ke
