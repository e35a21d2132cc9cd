// SPDX-License-Identifier: MIT
#include "cli/sweep.h"

#include <algorithm>

#include "cli/case_output.h"

namespace ke::cli {
namespace {

// Turns a sweep's text into exact decimal values and hands out the cases they make. ParseSweep
// splits the text, ReadDecimal makes each number an integer with a count of decimals, Scaled
// brings the three to one scale, and ShortestText writes every value back, so no binary floating
// point takes part. A refusal comes back as a message with no sweep beside it. SweepCases then
// counts through the combinations, reading its running case number as one digit per sweep.
__extension__ typedef __int128 Wide;  // wide enough for start + k·step of 18-digit decimals

constexpr int kMaxDecimals = 30;
// 2^100 is about 1.27 × 10^30, so 1 can be brought to 30 decimals but 2 cannot.
constexpr Wide kMaxScaled = Wide{1} << 100;  // far inside the range of Wide for start + k·step

// A decimal number as digits times 10^-decimals.
struct Decimal {
  Wide digits = 0;
  int decimals = 0;
};

// How a number was read: a decimal, or why not.
enum class Reading { Number, NotANumber, OutOfRange };

// "-12.5" -> {-125, 1}, "1e3" -> {1000, 0}, "2,5E-1" -> {25, 2}, "1e-20" -> {1, 20};
// NotANumber for anything that is no decimal number, OutOfRange for one of more than 30
// decimals or of more digits than the wide integer holds.
std::optional<Decimal> ReadDecimal(std::string_view text, Reading& reading) {
  reading = Reading::NotANumber;
  std::size_t i = 0;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  Decimal number;
  bool anyDigit = false, separator = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      // Tested before the multiplication, so the digits never overflow; leading zeros leave the
      // value at 0 and cost nothing here.
      if (number.digits > kMaxScaled / 10) {
        reading = Reading::OutOfRange;
        return std::nullopt;
      }
      number.digits = number.digits * 10 + (c - '0');
      anyDigit = true;
      if (separator) ++number.decimals;
    } else if ((c == '.' || c == ',') && !separator) {
      // Either sign marks decimals and none groups thousands: "1,000" is 1. A second one ends the
      // loop and is then refused, as it is no exponent.
      separator = true;
    } else {
      break;
    }
  }
  // Refuses "", "-" and "."; ".5" and "5." pass.
  if (!anyDigit) return std::nullopt;
  if (i < text.size()) {
    if (text[i] != 'e' && text[i] != 'E') return std::nullopt;
    ++i;
    const bool down = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    // One or two exponent digits are required: "1e05" is read, "1e" and "1e005" are not numbers.
    if (i == text.size() || text.size() - i > 2) return std::nullopt;
    int exponent = 0;
    for (; i < text.size(); ++i) {
      if (text[i] < '0' || text[i] > '9') return std::nullopt;
      exponent = exponent * 10 + (text[i] - '0');
    }
    // A negative count of decimals is worked off by multiplying: "2.5e3" has 1 - 3 = -2 decimals,
    // so 25 becomes 2500 with 0 decimals.
    number.decimals += down ? exponent : -exponent;
    for (; number.decimals < 0; ++number.decimals) {
      if (number.digits > kMaxScaled / 10) {
        reading = Reading::OutOfRange;
        return std::nullopt;
      }
      number.digits *= 10;
    }
  }
  // Checked after the exponent has been applied, and by the count alone: "0e-31" is out of range
  // although its value is 0.
  if (number.decimals > kMaxDecimals) {
    reading = Reading::OutOfRange;
    return std::nullopt;
  }
  if (negative) number.digits = -number.digits;
  reading = Reading::Number;
  return number;
}

// The number on the scale of `decimals`; none when it would pass kMaxScaled.
std::optional<Wide> Scaled(const Decimal& number, int decimals) {
  Wide digits = number.digits;
  // `decimals` must not be below the number's own count, as the loop only scales up; ParseSweep
  // passes the largest of the three.
  for (int d = number.decimals; d < decimals; ++d) {
    // The digits carry their sign here, so both ends are tested.
    if (digits > kMaxScaled / 10 || digits < -kMaxScaled / 10) return std::nullopt;
    digits *= 10;
  }
  return digits;
}

// std::to_string has no overload for __int128. The value must not be negative; ParseSweep passes a
// count of at least 1.
std::string WideText(Wide value) {
  std::string text;
  do {
    text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
    value /= 10;
  } while (value > 0);
  return text;
}

// The shortest text of digits × 10^-decimals: no trailing zeros after the separator, and
// no separator when nothing follows it.
//   (-125, 2, '.') -> "-1.25",  (300, 2, ',') -> "3",  (5, 1, ',') -> "0,5",  (0, 1) -> "0"
std::string ShortestText(Wide digits, int decimals, char separator) {
  const bool negative = digits < 0;
  Wide magnitude = negative ? -digits : digits;
  std::string text;
  do {
    text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
    magnitude /= 10;
  } while (magnitude > 0);
  // Zeros in front leave at least one digit before the separator: 5 with 3 decimals becomes
  // "0005", then "0.005".
  if (text.size() <= static_cast<std::size_t>(decimals))
    text.insert(0, static_cast<std::size_t>(decimals + 1) - text.size(), '0');
  // Zeros are stripped only behind a separator, which also stops the loop; 300 with 0 decimals
  // stays "300".
  if (decimals > 0) {
    text.insert(text.end() - decimals, separator);
    while (text.back() == '0') text.pop_back();
    if (text.back() == separator) text.pop_back();
  }
  if (negative && text != "0") text.insert(text.begin(), '-');
  return text;
}

SweepParse Refused(std::string_view text, const std::string& why) {
  return {std::nullopt, "--sweep " + std::string(text) + ": " + why, why};
}

}  // namespace

SweepParse ParseSweep(std::string_view text, char separator) {
  // Step 1: NAME=START:STOP:STEP.
  const std::size_t equals = text.find('=');
  const std::size_t colon1 = text.find(':');
  const std::size_t colon2 = colon1 == std::string_view::npos ? colon1 : text.find(':', colon1 + 1);
  // Exactly two colons must follow the first '='; "h=1:2" and "h=1:2:3:4" are both refused.
  if (equals == std::string_view::npos || colon2 == std::string_view::npos || colon1 < equals ||
      text.find(':', colon2 + 1) != std::string_view::npos) {
    return {std::nullopt, "--sweep takes NAME=START:STOP:STEP, not '" + std::string(text) + "'",
            "takes NAME=START:STOP:STEP"};
  }
  const std::string_view name = text.substr(0, equals);
  Sweep sweep;
  bool named = false;
  for (std::size_t i = 0; i < kInputCount; ++i) {
    if (name == FieldKey(kInputFields[i])) {
      sweep.input = i;
      named = true;
    }
  }
  if (!named) return Refused(text, "the inputs are f, r, z0, h and nf");
  const std::string_view parts[3] = {text.substr(equals + 1, colon1 - equals - 1),
                                     text.substr(colon1 + 1, colon2 - colon1 - 1), text.substr(colon2 + 1)};
  constexpr const char* kPartNames[3] = {"START", "STOP", "STEP"};
  Decimal numbers[3];
  for (int i = 0; i < 3; ++i) {
    Reading reading = Reading::Number;
    const std::optional<Decimal> number = ReadDecimal(parts[i], reading);
    if (reading == Reading::NotANumber) {
      return Refused(text, std::string(kPartNames[i]) + " '" + std::string(parts[i]) + "' is not a decimal number");
    }
    if (!number) {
      return Refused(text, std::string(kPartNames[i]) + " '" + std::string(parts[i]) + "' has more than " +
                               std::to_string(kMaxDecimals) + " decimals or too many digits");
    }
    numbers[i] = *number;
  }
  const Decimal& start = numbers[0];
  const Decimal& stop = numbers[1];
  const Decimal& step = numbers[2];

  // Step 2: all three on one scale; the count of values.
  const int decimals = std::max({start.decimals, stop.decimals, step.decimals});
  // For 0:1:0.25 the common scale is 2 decimals, giving 0, 100 and 25.
  const std::optional<Wide> scaledFrom = Scaled(start, decimals), scaledTo = Scaled(stop, decimals),
                            scaledBy = Scaled(step, decimals);
  if (!scaledFrom || !scaledTo || !scaledBy) {
    return Refused(text, "START, STOP and STEP together need more digits than a sweep holds (" +
                             std::to_string(kMaxDecimals) + " decimals at most)");
  }
  const Wide from = *scaledFrom, to = *scaledTo, by = *scaledBy;
  if (by == 0) return Refused(text, "the step is 0");
  // The quotient alone would miss a wrong direction when the step is longer than the way: for
  // 0:1:-5 it truncates to 0, so the signs are compared too. With START equal to STOP, any step
  // but 0 gives one value.
  if ((to - from) / by < 0 || (to != from && (to > from) != (by > 0))) {
    return Refused(text, "the step leads away from STOP");
  }
  // The division truncates, so STOP is a value only when a step lands on it: 0:1:0.3 gives 10 / 3
  // + 1 = 4 values, ending at 0.9.
  const Wide count = (to - from) / by + 1;
  // Must come before the reserve below, which would otherwise ask for memory for any count.
  if (count > static_cast<Wide>(kMaxSweepCases)) {
    return Refused(text, "the sweep would give " + WideText(count) + " values; at most 10⁷");
  }

  // Step 3: the k-th value is start + k·step, each computed once.
  sweep.values.reserve(static_cast<std::size_t>(count));
  for (Wide k = 0; k < count; ++k) sweep.values.push_back(ShortestText(from + k * by, decimals, separator));
  return {std::move(sweep), {}, {}};
}

SweepCases::SweepCases(CaseInputs base, std::vector<Sweep> sweeps)
    : base_(std::move(base)), sweeps_(std::move(sweeps)) {
  // With no sweeps the count stays 1 and the base runs once; a sweep without values makes it 0, so
  // Next stops before it divides by that size.
  for (const Sweep& sweep : sweeps_) count_ *= sweep.values.size();
}

bool SweepCases::Next(BatchCase& batchCase) {
  if (done_ == count_) return false;
  CaseInputs inputs = base_;
  // The last sweep varies fastest.
  std::uint64_t rest = done_;
  // With sweeps of 2 and 3 values, done_ = 4 gives index 4 % 3 = 1 in the last and 4 / 3 = 1 in
  // the first. If two sweeps name the same input, the earlier one is written last and wins.
  for (std::size_t i = sweeps_.size(); i-- > 0;) {
    const std::vector<std::string>& values = sweeps_[i].values;
    inputs.texts[sweeps_[i].input] = values[static_cast<std::size_t>(rest % values.size())];
    rest /= values.size();
  }
  ++done_;
  // done_ has already been raised, so the first case gets 1.
  batchCase.line = static_cast<std::size_t>(done_);
  batchCase.inputs = std::move(inputs);
  // The caller may pass the same object again, so what an earlier case left in it is cleared.
  batchCase.problem.clear();
  batchCase.problemCode = {};
  batchCase.passThrough.clear();
  return true;
}

}  // namespace ke::cli
