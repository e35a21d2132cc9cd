// SPDX-License-Identifier: MIT
#include "cli/json_text.h"

#include <cstdint>

namespace ke::cli {
namespace {

// Writes text into JSON as numbers or strings, whatever bytes come in. For UTF-8, RuleOf gives the
// rule of a lead byte and FittingBytes measures how far the text follows it; WellFormedLength and
// IllFormedLength turn that into the step by which the loops advance. The number writer stands
// apart: it rearranges digits without converting them to a binary value, so no precision is lost.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

std::uint8_t Byte(std::string_view text, std::size_t i) { return static_cast<std::uint8_t>(text[i]); }

// The well-formed sequences (Unicode Table 3-7): the lead byte fixes the length and the
// range of the second byte; every further byte is 80..BF.
struct LeadRule {
  std::size_t length;
  std::uint8_t secondLow, secondHigh;
};

LeadRule RuleOf(std::uint8_t lead) {
  if (lead <= 0x7F) return {1, 0, 0};
  if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF};
  if (lead == 0xE0) return {3, 0xA0, 0xBF};  // no overlong forms
  // Has to be tested before the range E1..EF, which includes ED and would let surrogates through.
  if (lead == 0xED) return {3, 0x80, 0x9F};  // no surrogates
  if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF};
  if (lead == 0xF0) return {4, 0x90, 0xBF};  // no overlong forms
  if (lead == 0xF4) return {4, 0x80, 0x8F};  // nothing above U+10FFFF
  if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF};
  return {0, 0, 0};  // 80..C1, F5..FF never start a sequence
}

// How many bytes of the sequence at the start of `text` fit its lead byte's rule.
std::size_t FittingBytes(std::string_view text, const LeadRule& rule) {
  if (rule.length == 0) return 0;
  std::size_t n = 1;
  for (; n < rule.length && n < text.size(); ++n) {
    const std::uint8_t b = Byte(text, n);
    // Only the second byte has a range of its own: E0 80 stops after one byte, E0 A0 goes on.
    const std::uint8_t low = n == 1 ? rule.secondLow : std::uint8_t{0x80};
    const std::uint8_t high = n == 1 ? rule.secondHigh : std::uint8_t{0xBF};
    if (b < low || b > high) break;
  }
  return n;
}

}  // namespace

std::size_t WellFormedLength(std::string_view text) {
  if (text.empty()) return 0;
  const LeadRule rule = RuleOf(Byte(text, 0));
  return FittingBytes(text, rule) == rule.length ? rule.length : 0;
}

// Meant for a place where WellFormedLength gave 0. The result is at least 1 for text that is not
// empty, so a loop that skips by it moves on. E2 82 41 gives 2: the cut sequence is skipped as one
// unit and the 'A' survives.
std::size_t IllFormedLength(std::string_view text) {
  if (text.empty()) return 0;
  const std::size_t fitting = FittingBytes(text, RuleOf(Byte(text, 0)));
  return fitting == 0 ? 1 : fitting;
}

bool IsWellFormedUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = WellFormedLength(text.substr(i));
    if (n == 0) return false;
    i += n;
  }
  return true;
}

// False means the text is no plain decimal number, and `out` is then unchanged, since every
// refusal comes before the first append. " +007,50e3 " appends 7.50E3.
bool AppendJsonNumber(std::string& out, std::string_view text) {
  auto digits = [&](std::size_t& i) {
    const std::size_t from = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return text.substr(from, i - from);
  };
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);

  // Step 1: sign, integer part, fraction, exponent.
  std::size_t i = 0;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  std::string_view whole = digits(i), fraction;
  if (i < text.size() && (text[i] == '.' || text[i] == ',')) fraction = digits(++i);
  // One side of the separator is enough: "5." becomes 5 and ",5" becomes 0.5, but "." alone is
  // refused.
  if (whole.empty() && fraction.empty()) return false;
  std::string_view exponentSign, exponent;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) exponentSign = text.substr(i++, 1);
    exponent = digits(i);
    if (exponent.empty()) return false;
  }
  // Anything left over refuses the whole text, such as "1 000" or "12abc".
  if (i != text.size()) return false;

  // Step 2: the JSON form.
  while (whole.size() > 1 && whole.front() == '0') whole.remove_prefix(1);
  if (negative) out += '-';
  out += whole.empty() ? "0" : whole;
  if (!fraction.empty()) (out += '.') += fraction;
  if (!exponent.empty()) ((out += 'E') += exponentSign) += exponent;
  return true;
}

void AppendJsonString(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += '"';
  for (std::size_t i = 0; i < text.size();) {
    const std::uint8_t c = Byte(text, i);
    if (c < 0x80) {
      switch (c) {
        case '"':
          out += "\\\"";
          break;
        case '\\':
          out += "\\\\";
          break;
        case '\b':
          out += "\\b";
          break;
        case '\f':
          out += "\\f";
          break;
        case '\n':
          out += "\\n";
          break;
        case '\r':
          out += "\\r";
          break;
        case '\t':
          out += "\\t";
          break;
        default:
          if (c < 0x20) {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
          } else {
            out += static_cast<char>(c);
          }
      }
      ++i;
      continue;
    }
    const std::string_view rest = text.substr(i);
    if (const std::size_t n = WellFormedLength(rest); n != 0) {
      out += rest.substr(0, n);
      i += n;
    } else {
      // One U+FFFD stands for the whole broken piece, so the output stays valid UTF-8 even when
      // the input is not.
      out += kReplacement;
      i += IllFormedLength(rest);
    }
  }
  out += '"';
}

}  // namespace ke::cli
