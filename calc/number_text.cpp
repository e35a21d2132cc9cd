// SPDX-License-Identifier: MIT
// Placeholder bodies so that everything links while the number texts are written.
#include "number_text.h"

#include "calc_error.h"

namespace ke {

std::int32_t ParseIntegerText(std::string_view text) { throw CalcError(IntegerConversionMessage(text)); }
long double ParseDecimalText(std::string_view text, char) { throw CalcError(FloatConversionMessage(text)); }
std::string FormatGeneral(long double, char) { return "0"; }
std::string FormatFixed(long double, int, int) { return "   0.000"; }
FixedReadResult ReadFixedText(std::string_view) { return {}; }

}  // namespace ke
