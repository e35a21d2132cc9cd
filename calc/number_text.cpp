// SPDX-License-Identifier: MIT
#include "calc/number_text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

#include "calc/calc_error.h"
#include "calc/extended_bits.h"
#include "calc/power10.h"
#include "calc/x87.h"

namespace ke {
namespace {

constexpr char kBlank = ' ';

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
int DigitValue(char c) { return c - '0'; }

// The value of a hexadecimal digit, or -1 for any other byte.
int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::size_t SkipBlanks(std::string_view text, std::size_t i) {
  while (i < text.size() && text[i] == kBlank) ++i;
  return i;
}

std::size_t SkipDigits(std::string_view text, std::size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

// ---------------------------------------------------------------------------------------
// The x87 extended format.

enum class Kind { kZero, kNormal, kInfinity, kNotANumber };

struct Extended {
  Kind kind;
  bool negative;
  int exponent;  // of two, for kNormal: the magnitude lies in [2^exponent, 2^(exponent+1))
};

// Zero, denormals and pseudo-denormals (exponent field 0) all count as zero: every one of
// them lies below 2^-16382, far below anything a Real6 holds. An unnormal (exponent field
// not 0, leading bit clear) is not a valid operand of the x87 and counts as not-a-number.
Extended Classify(long double value) {
  const ExtendedBits bits = BitsOf(value);
  const std::uint64_t significand = bits.significand;
  const bool negative = bits.Negative();
  const int field = static_cast<int>(bits.ExponentField());
  if (field == 0) return {Kind::kZero, negative, 0};
  if (field == static_cast<int>(kExtendedExponentMask)) {
    const bool infinity = significand == kExtendedLeadingBit;
    return {infinity ? Kind::kInfinity : Kind::kNotANumber, negative, 0};
  }
  if ((significand & kExtendedLeadingBit) == 0) return {Kind::kNotANumber, negative, 0};
  return {Kind::kNormal, negative, field - kExtendedBias};
}

bool IsFinite(long double value) {
  const Kind kind = Classify(value).kind;
  return kind == Kind::kZero || kind == Kind::kNormal;
}

// ⌊b × 19728 / 65536⌋, an estimate of ⌊b × log10 2⌋ (19728 / 65536 = 0.30102539...,
// log10 2 = 0.30102999...). The shift of a negative number rounds towards minus
// infinity, so b = -1 gives -1, not 0.
int DecimalExponentEstimate(int b) { return (b * 19728) >> 16; }
static_assert((-1 * 19728) >> 16 == -1 && (3 * 19728) >> 16 == 0 && (4 * 19728) >> 16 == 1);

// Clears the x87 exception flags once `value` has been computed: the operand orders the
// clear after the arithmetic that produced it, so no flag of that arithmetic survives.
void ClearFlagsAfter(long double value) noexcept { asm volatile("fnclex" : : "f"(value) : "memory"); }

// ---------------------------------------------------------------------------------------
// The value of a decimal text, shared by the decimal parse and the read-back.
//
// Step 1: every mantissa digit, before and after the separator, is taken into one integer
//         in extended precision, value × 10 + digit, each operation rounded to nearest
//         even: "2" "094" → 2094 (exact up to 2^64, rounded beyond; more than 4932
//         significant digits give +inf).
// Step 2: p = exponent − digits after the separator, and the integer is scaled once:
//         multiplied by 10^p for p > 0, divided by 10^-p for p < 0 (the power built
//         first, then one rounded operation): 2094, p = -3 → 2094 / 1000 = 2.094 rounded.
//         A power beyond the extended range is +inf, so a huge p gives +inf and a huge
//         negative p gives 0.
// Step 3: a '-' sign negates the result.
// Exceptions stay masked; the caller clears the flags (overflow, underflow, inexact).
struct DecimalDigits {
  bool negative = false;
  std::string_view integerDigits;
  std::string_view fractionDigits;
  std::int64_t exponent = 0;  // |exponent| is bounded by the scanner that fills it
};

// Scans leading blanks, one optional sign, integer digits, and optionally `separator`
// followed by fraction digits, into `digits`; returns the position after them.
//   "  -12.5e3" -> negative, "12", "5", separator seen, returns 7 (at 'e')
std::size_t ScanMantissa(std::string_view text, char separator, DecimalDigits& digits, bool& separatorSeen) {
  std::size_t i = SkipBlanks(text, 0);
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    digits.negative = text[i] == '-';
    ++i;
  }
  const std::size_t integerStart = i;
  i = SkipDigits(text, i);
  digits.integerDigits = text.substr(integerStart, i - integerStart);
  separatorSeen = false;
  if (i < text.size() && text[i] == separator) {
    separatorSeen = true;
    const std::size_t fractionStart = ++i;
    i = SkipDigits(text, i);
    digits.fractionDigits = text.substr(fractionStart, i - fractionStart);
  }
  return i;
}

// What the parses do with an exponent's digit once the exponent read so far has reached
// their limit.
enum class PastTheLimit { Stop, Saturate };

struct ExponentScan {
  std::size_t end;  // the position after the scan
  bool digit;       // whether it read a digit
};

// Scans an exponent's optional sign and its digits from `i` (just past the 'E' or 'e')
// into `digits`. A digit is added while the exponent read so far is below `limit`; after
// that the scan stops before the next digit (PastTheLimit::Stop), or reads the digits to
// their end leaving the value as it is (PastTheLimit::Saturate).
//   "e-12x", limit 500 -> exponent -12, end at 'x';  "e5000", limit 500, Stop -> 500, end
//   at the last '0';  "e+", any -> 0, no digit
ExponentScan ScanExponent(std::string_view text, std::size_t i, std::int64_t limit, PastTheLimit past,
                          DecimalDigits& digits) {
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  const std::size_t first = i;
  std::int64_t exponent = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    if (exponent < limit) {
      exponent = exponent * 10 + DigitValue(text[i]);
    } else if (past == PastTheLimit::Stop) {
      break;
    }
  }
  digits.exponent = negative ? -exponent : exponent;
  return {i, i != first};
}

long double DecimalValue(const DecimalDigits& digits) {
  long double value = 0.0L;
  for (const char c : digits.integerDigits) value = value * 10.0L + DigitValue(c);
  for (const char c : digits.fractionDigits) value = value * 10.0L + DigitValue(c);

  // fractionDigits.size() is at most the text's length, far below 2^62.
  const std::int64_t p = digits.exponent - static_cast<std::int64_t>(digits.fractionDigits.size());
  if (p > 0) {
    value = value * PowerOfTen(p);
  } else if (p < 0) {
    value = value / PowerOfTen(-p);
  }
  return digits.negative ? -value : value;
}

// v × 10^n (n > 0) or v / 10^-n (n < 0) with one power of ten. A power beyond the extended
// range (n > 4932, only for magnitudes below about 1e-4914, far outside the Real6 range)
// is applied in two halves instead, so the product stays finite.
long double ScaleByPowerOfTen(long double v, int n) {
  if (n > kMaxFinitePowerOfTen) {
    const int half = n / 2;
    return v * PowerOfTen(half) * PowerOfTen(n - half);
  }
  if (n > 0) return v * PowerOfTen(n);
  if (n < 0) return v / PowerOfTen(-static_cast<std::int64_t>(n));
  return v;
}

std::string NonFiniteText(const Extended& x) {
  if (x.kind == Kind::kNotANumber) return "NAN";
  return x.negative ? "-INF" : "INF";
}

void PadLeft(std::string& text, int width) {
  if (width > 0 && text.size() < static_cast<std::size_t>(width)) {
    text.insert(0, static_cast<std::size_t>(width) - text.size(), kBlank);
  }
}

constexpr std::uint64_t kTenTo15 = 1'000'000'000'000'000ULL;
constexpr std::uint64_t kTenTo17 = 100'000'000'000'000'000ULL;
constexpr std::uint64_t kTenTo18 = 1'000'000'000'000'000'000ULL;
constexpr long double kTenTo17Extended = 1e17L;  // exact: 2^17 × 5^17, 5^17 < 2^64
constexpr long double kTenTo18Extended = 1e18L;  // exact: 2^18 × 5^18
static_assert(static_cast<std::uint64_t>(kTenTo17Extended) == kTenTo17);
static_assert(static_cast<std::uint64_t>(kTenTo18Extended) == kTenTo18);

// Writes the 18 decimal digits of n < 10^18, leading zeros included, as values 0..9.
void EighteenDigits(std::uint64_t n, std::uint8_t* out) {
  for (int i = 17; i >= 0; --i) {
    out[i] = static_cast<std::uint8_t>(n % 10);
    n /= 10;
  }
}

[[noreturn]] void RefuseInteger(std::string_view text) { throw CalcError(IntegerConversionMessage(text)); }

// The decimal parse leaves no x87 flag set, also when it refuses a text.
[[noreturn]] void RefuseDecimal(std::string_view text) {
  x87::ClearFlags();
  throw CalcError(FloatConversionMessage(text));
}

}  // namespace

// ---------------------------------------------------------------------------------------

std::int32_t ParseIntegerText(std::string_view text) {
  constexpr int kMaxHexDigits = 8;                                // 32 bits
  constexpr std::uint64_t kMaxNegativeMagnitude = 2147483648ULL;  // 2^31
  constexpr std::uint64_t kMaxPositive = 2147483647ULL;           // 2^31 - 1

  std::size_t i = SkipBlanks(text, 0);
  if (i == text.size()) RefuseInteger(text);  // empty, or blanks only

  if (text[i] == '$') {
    // "$" hex digits: leading zeros do not count towards the eight; the digits are the
    // 32-bit pattern, so "$FFFFFFFF" → -1 and "$80000000" → -2147483648.
    ++i;
    const std::size_t first = i;
    while (i < text.size() && text[i] == '0') ++i;
    std::uint32_t pattern = 0;
    int significant = 0;
    for (; i < text.size(); ++i) {
      const int digit = HexDigitValue(text[i]);
      if (digit < 0) RefuseInteger(text);
      if (++significant > kMaxHexDigits) RefuseInteger(text);
      pattern = (pattern << 4) | static_cast<std::uint32_t>(digit);
    }
    if (i == first) RefuseInteger(text);  // "$" alone
    return static_cast<std::int32_t>(pattern);
  }

  bool negative = false;
  if (text[i] == '+' || text[i] == '-') {
    negative = text[i] == '-';
    ++i;
  }
  const std::size_t first = i;
  std::uint64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    if (!IsDigit(text[i])) RefuseInteger(text);  // also a trailing blank
    // Saturates just above 2^31: the range test below refuses it either way.
    if (magnitude <= kMaxNegativeMagnitude)
      magnitude = magnitude * 10 + static_cast<std::uint64_t>(DigitValue(text[i]));
  }
  if (i == first) RefuseInteger(text);  // a lone sign
  if (magnitude > (negative ? kMaxNegativeMagnitude : kMaxPositive)) RefuseInteger(text);
  // -2^31 comes out of the unsigned negation as the pattern 0x80000000.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(negative ? 0 - magnitude : magnitude));
}

long double ParseDecimalText(std::string_view text, char decimalSeparator) {
  // The exponent's digits are taken only while the exponent read so far is below 500, so
  // |exponent| <= 499 × 10 + 9 = 4999.
  constexpr int kExponentDigitLimit = 500;

  DecimalDigits digits;
  // Steps 1 and 2: leading blanks, one optional sign, digits, then optionally the separator
  // and more digits; at least a digit or the separator: "5", ".5", "5." and "." are
  // mantissas, "" and "e5" are not.
  bool separator = false;
  std::size_t i = ScanMantissa(text, decimalSeparator, digits, separator);
  if (digits.integerDigits.empty() && !separator) RefuseDecimal(text);
  // Step 3: optional exponent; its digits may be missing ("1e" → 1). A digit left over
  // once the exponent reached 500 ("1e5000") is refused by step 4.
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e'))
    i = ScanExponent(text, i + 1, kExponentDigitLimit, PastTheLimit::Stop, digits).end;
  // Step 4: trailing blanks, then the end of the text.
  i = SkipBlanks(text, i);
  if (i != text.size()) RefuseDecimal(text);

  // Step 5: the value. Beyond the extended range ("1e4999", also 0 × inf = NaN for
  // "0e4999") the text is refused; below it the value has become 0.
  const long double value = DecimalValue(digits);
  ClearFlagsAfter(value);
  if (!IsFinite(value)) RefuseDecimal(text);
  return value;
}

// FormatGeneral: 15 significant digits.
//   Step 1: zero and denormals → "0".
//   Step 2: 18 digits d1..d18 of round(|v| × 10^(18 − E)) with E = ⌊b × 19728/65536⌋ + 1,
//           so that |v| = 0.d1d2…d18 × 10^E:
//           42.857142857159… (b = 5, E = 2) → 428571428571595458
//   Step 3: 15 digits, rounded up when d16 >= 5: 428571428571595|4 → 428571428571595,
//           trailing zeros dropped: 300000000000000 → 3.
//   Step 4: layout: "42.8571428571595", "0.000999999999999446", "1.39698386257374E-7".
std::string FormatGeneral(long double value, char decimalSeparator) {
  const Extended x = Classify(value);
  if (x.kind == Kind::kZero) return "0";
  if (x.kind != Kind::kNormal) return NonFiniteText(x);

  // Step 2. 10^(18 − E) scales |v| into [10^17, 10^19): the estimate E is never too large
  // and at most one too small, so one division by 10 brings it below 10^18.
  int E = DecimalExponentEstimate(x.exponent) + 1;
  const long double magnitude = x.negative ? -value : value;
  // Round to an integer, nearest with ties to even (the control word's rounding).
  long double scaled = x87::RoundToInteger(ScaleByPowerOfTen(magnitude, 18 - E));
  if (scaled >= kTenTo18Extended) {
    // The integer can lie between 2^63 and 10^19 here, so it is divided before it is
    // converted: one rounded division, then rounding to an integer again.
    scaled = x87::RoundToInteger(scaled / 10.0L);
    ++E;
  }
  std::uint64_t digits18 = static_cast<std::uint64_t>(scaled);  // < 10^18
  // The estimate is one too large only for b <= -681 (magnitudes below about 1e-205,
  // outside the Real6 range); then d1 is 0 and the digits are shifted up by one place.
  if (digits18 < kTenTo17) {
    digits18 *= 10;
    --E;
  }

  // Step 3: d1..d15, plus one when d16 >= 5; a carry out of d1 leaves "1" and E + 1.
  std::uint64_t fifteen = digits18 / 1000;
  if ((digits18 / 100) % 10 >= 5) {
    ++fifteen;
    if (fifteen == kTenTo15) {
      fifteen = 1;
      ++E;
    }
  }
  char digitText[16];
  int count = 0;
  for (std::uint64_t n = fifteen; n != 0; n /= 10) digitText[count++] = static_cast<char>('0' + n % 10);
  std::reverse(digitText, digitText + count);
  while (count > 1 && digitText[count - 1] == '0') --count;  // trailing zeros dropped
  const std::string_view digits(digitText, static_cast<std::size_t>(count));

  // Step 4: the layout.
  std::string text;
  text.reserve(24);
  if (x.negative) text += '-';
  if (E > 15 || E < -3) {
    // 0.139698386257374 × 10^-6 → "1.39698386257374E-7"; 0.1 × 10^16 → "1E15"
    text += digits[0];
    if (digits.size() > 1) {
      text += decimalSeparator;
      text += digits.substr(1);
    }
    text += 'E';
    text += std::to_string(E - 1);
  } else if (E >= 1) {
    // 0.3 × 10^3 → "300"; 0.428571428571595 × 10^2 → "42.8571428571595"
    const std::size_t integerDigits = static_cast<std::size_t>(E);
    if (digits.size() <= integerDigits) {
      text += digits;
      text.append(integerDigits - digits.size(), '0');
    } else {
      text += digits.substr(0, integerDigits);
      text += decimalSeparator;
      text += digits.substr(integerDigits);
    }
  } else {
    // 0.999999999999446 × 10^-3 → "0.000999999999999446"
    text += '0';
    text += decimalSeparator;
    text.append(static_cast<std::size_t>(-E), '0');
    text += digits;
  }
  return text;
}

// FormatFixed: W characters, D decimals, half away from zero on the 18-digit expansion.
//   Step 1: the sign from the sign bit, digits from the magnitude.
//   Step 2: normalise: 123456.789 → v = 12.3456789, k = 4 (one division by 10^4).
//   Step 3: k > 35 → the exponential form (step 7).
//   Step 4: 18 digits of round(v × 10^17), ties to even, with a carry digit for v >= 10:
//           12.3456789 → 1 | 234567890000000000.
//   Step 5: N = k + 1 + D digits, the (N+1)-th deciding the round-up (half away from
//           zero): 0.0625, N = 4 → 0062|5 → 0063. Digits past the 18th are zeros.
//   Step 6: '-' from the sign bit, k + 1 integer digits (k + 2 with the carry digit),
//           '.' and D decimals, right-aligned in W: "   0.063", "123456.789".
//   Step 7: exponential form, M = W − 8 digits clamped into 2..18: " 1.5E+0037".
// A negative D counts as 0. Infinities and NaNs, which no Real6 holds, give "INF",
// "-INF" and "NAN", right-aligned.
std::string FormatFixed(long double value, int width, int decimals) {
  constexpr int kMaxFixedExponent = 35;  // k above this takes the exponential form
  constexpr int kExponentialMinDigits = 2;
  constexpr int kExponentialMaxDigits = 18;
  constexpr int kExponentialFrame = 8;  // sign, '.', 'E', exponent sign, four digits

  const Extended x = Classify(value);
  if (x.kind == Kind::kInfinity || x.kind == Kind::kNotANumber) {
    std::string text = NonFiniteText(x);
    PadLeft(text, width);
    return text;
  }
  const std::int64_t D = std::max(decimals, 0);

  // Step 2. The magnitude is in [10, 1.19e4932); each division by 10^j with
  // j = ⌊b × 19728/65536⌋ <= b × log10 2 leaves v >= 1, and the loop ends when b <= 3,
  // so v < 16.
  long double v = 0.0L;
  if (x.kind == Kind::kNormal) v = x.negative ? -value : value;
  int k = 0;
  if (!(v < 10.0L)) {
    for (int j = DecimalExponentEstimate(Classify(v).exponent); j > 0;
         j = DecimalExponentEstimate(Classify(v).exponent)) {
      v = v / PowerOfTen(j);
      k += j;
    }
  }

  // Step 3.
  const bool exponential = k > kMaxFixedExponent;

  // Step 4: digit[0] is the carry digit, digit[1..18] are d1..d18.
  std::array<std::uint8_t, 19> digit{};
  {
    // Round to an integer, nearest with ties to even; v < 16 keeps it below 1.6e18 < 2^63.
    std::uint64_t n = static_cast<std::uint64_t>(x87::RoundToInteger(v * kTenTo17Extended));
    if (n >= kTenTo18) {
      n -= kTenTo18;
      digit[0] = 1;
    }
    EighteenDigits(n, digit.data() + 1);
  }

  // Step 5: N digits, rounded half away from zero on the expansion: the digit after the
  // last one shown decides. In the fixed form the N digits are d1..dN and a set carry
  // digit stands in front of them. In the exponential form the M digits are counted from
  // the carry digit when it is 1 (1 | 27… with M = 2 shows "1.3", not "1.2"), else from d1.
  // A carry never passes the carry digit: with the carry digit set, v < 16 makes d1 <= 5.
  const int exponentialDigits = std::clamp(width - kExponentialFrame, kExponentialMinDigits, kExponentialMaxDigits);
  const std::int64_t N = exponential ? exponentialDigits : k + 1 + D;
  const std::int64_t lastShown = exponential && digit[0] == 1 ? N - 1 : N;  // index into digit[]
  if (lastShown <= 17 && digit[static_cast<std::size_t>(lastShown) + 1] >= 5) {
    for (std::size_t i = static_cast<std::size_t>(lastShown);; --i) {
      if (++digit[i] <= 9 || i == 0) break;
      digit[i] = 0;
    }
  }
  const auto digitAt = [&digit](std::int64_t i) -> char {
    return static_cast<char>('0' + (i <= 18 ? digit[static_cast<std::size_t>(i)] : 0));
  };

  std::string text;
  if (exponential) {
    // Step 7: the carry digit, when 1 (also from the rounding), becomes the first of the
    // M digits and k rises by one.
    //   1.5e37: k = 37, 0 | 15… → " 1.5E+0037";  1.276e38: k = 37, 1 | 27… → " 1.3E+0038"
    std::int64_t first = 1;
    if (digit[0] == 1) {
      first = 0;
      ++k;
    }
    text.reserve(static_cast<std::size_t>(N) + kExponentialFrame);
    text += x.negative ? '-' : kBlank;
    text += digitAt(first);
    text += '.';
    for (std::int64_t i = first + 1; i < first + N; ++i) text += digitAt(i);
    text += 'E';
    text += k < 0 ? '-' : '+';
    const int magnitudeK = k < 0 ? -k : k;  // at most 4933
    text += static_cast<char>('0' + magnitudeK / 1000 % 10);
    text += static_cast<char>('0' + magnitudeK / 100 % 10);
    text += static_cast<char>('0' + magnitudeK / 10 % 10);
    text += static_cast<char>('0' + magnitudeK % 10);
  } else {
    // Step 6: "-" (also for all-zero digits), [carry] d1..d(k+1), ".", d(k+2)..d(N).
    //   -0.0004 → "-0.000";  9.9996 → 1|0.000 → "10.000"
    text.reserve(static_cast<std::size_t>(N) + 3);
    if (x.negative) text += '-';
    if (digit[0] == 1) text += '1';
    for (std::int64_t i = 1; i <= k + 1; ++i) text += digitAt(i);
    if (D > 0) {
      text += '.';
      for (std::int64_t i = k + 2; i <= N; ++i) text += digitAt(i);
    }
  }
  PadLeft(text, width);
  return text;
}

// ReadFixedText: the scanner reads as far as the text can continue as a number; the
// error position is that of the first byte it did not read, the text's length + 1 when
// the text ended before the number was complete:
//   "   2.094" → 0;  "" → 1;  "2.094 " → 6;  "1e" → 3;  "-" → 2;  "1.2.3" → 4.
// A text with an error position reads as 0. The value is that of the decimal parse; an
// exponent of more than nine digits saturates (its power is beyond the range anyway).
FixedReadResult ReadFixedText(std::string_view text) {
  constexpr std::int64_t kExponentSaturation = 1'000'000'000;  // 10^9, |p| stays far below 2^62
  const auto stopAt = [](std::size_t i) {
    // i < text.size() + 1 <= the largest size of a string_view; positions beyond INT_MAX
    // (texts of more than 2 GB) are reported as INT_MAX.
    constexpr std::size_t kMax = static_cast<std::size_t>(std::numeric_limits<int>::max());
    return FixedReadResult{0.0L, static_cast<int>(std::min(i + 1, kMax))};
  };

  DecimalDigits digits;
  bool point = false;
  std::size_t i = ScanMantissa(text, '.', digits, point);
  if (digits.integerDigits.empty() && digits.fractionDigits.empty()) return stopAt(i);
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    const ExponentScan exponent = ScanExponent(text, i + 1, kExponentSaturation, PastTheLimit::Saturate, digits);
    if (!exponent.digit) return stopAt(exponent.end);  // the exponent needs a digit
    i = exponent.end;
  }
  if (i != text.size()) return stopAt(i);

  const long double value = DecimalValue(digits);
  ClearFlagsAfter(value);
  return {value, 0};
}

}  // namespace ke
