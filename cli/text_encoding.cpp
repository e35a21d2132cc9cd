// SPDX-License-Identifier: MIT
#include "cli/text_encoding.h"

#include <array>
#include <cstdio>

namespace ke::cli {
namespace {

// Code page 1251, bytes 0x80 to 0xBF (Microsoft's table; 0x98 is unused). 0xC0 to 0xFF
// are А to я, U+0410 to U+044F, in order.
constexpr std::array<char16_t, 64> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 0x88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 0x98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // 0xA0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // 0xA8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // 0xB8
};

void AppendUtf8(std::string& out, char16_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

std::optional<TextEncoding> TextEncodingNamed(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  if (lower == "utf-8" || lower == "utf8") return TextEncoding::Utf8;
  if (lower == "windows-1251" || lower == "cp1251") return TextEncoding::Windows1251;
  return std::nullopt;
}

void AppendWindows1251(std::string& out, unsigned char byte) {
  if (byte < 0x80) {
    out += static_cast<char>(byte);
  } else if (byte < 0xC0) {
    AppendUtf8(out, kHighHalf[byte - 0x80]);
  } else {
    AppendUtf8(out, static_cast<char16_t>(0x0410 + (byte - 0xC0)));
  }
}

// Step 1: a lead byte opens a sequence of 1 to 4 bytes and sets the range of the next;
//         C0, C1 and F5 to FF never lead (overlong or beyond U+10FFFF), E0 and F0 take a
//         next byte that is not overlong, ED none of the surrogates, F4 none past U+10FFFF.
// Step 2: each continuation byte lies in its range, then in 80 to BF.
std::optional<Utf8Checker::Fault> Utf8Checker::Feed(std::string_view piece) {
  for (std::size_t i = 0; i < piece.size(); ++i) {
    const auto c = static_cast<unsigned char>(piece[i]);
    ++byte_;
    if (pending_ > 0) {
      if (c < low_ || c > high_) return Fault{startLine_, startByte_, lead_, false, i};
      --pending_;
      low_ = 0x80;
      high_ = 0xBF;
      continue;
    }
    startLine_ = line_;
    startByte_ = byte_;
    lead_ = c;
    if (c < 0x80) {
      if (c == '\n') {
        ++line_;
        byte_ = 0;
      }
      continue;
    }
    if (c >= 0xC2 && c <= 0xDF) {
      pending_ = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
      pending_ = 2;
      if (c == 0xE0) low_ = 0xA0;
      if (c == 0xED) high_ = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      pending_ = 3;
      if (c == 0xF0) low_ = 0x90;
      if (c == 0xF4) high_ = 0x8F;
    } else {
      return Fault{line_, byte_, c, false, i};
    }
  }
  return std::nullopt;
}

std::optional<Utf8Checker::Fault> Utf8Checker::Finish() const {
  if (pending_ == 0) return std::nullopt;
  return Fault{startLine_, startByte_, lead_, true, 0};
}

std::string TextProblemOfStart(std::string_view start, const std::string& name) {
  const std::string_view firstLine = start.substr(0, start.find('\n'));
  if (start.starts_with("\xFF\xFE") || start.starts_with("\xFE\xFF")) return "UTF-16 is not supported, save as UTF-8";
  if (start.find('\0') == std::string_view::npos) return {};
  // UTF-16 without its mark: every other byte of a Latin text is NUL.
  std::size_t oddNuls = 0, evenNuls = 0;
  for (std::size_t i = 0; i < firstLine.size(); ++i) (i % 2 == 0 ? evenNuls : oddNuls) += firstLine[i] == '\0';
  const std::size_t half = firstLine.size() / 2;
  if (half > 0 && (oddNuls * 4 >= half * 3 || evenNuls * 4 >= half * 3))
    return "UTF-16 is not supported, save as UTF-8";
  return name + " is not a text file (it holds NUL bytes): a batch is a CSV text file";
}

std::string Utf8FaultMessage(const Utf8Checker::Fault& fault, const std::string& name) {
  std::string message =
      name + " is not UTF-8: line " + std::to_string(fault.line) + ", byte " + std::to_string(fault.byte);
  char hex[8];
  std::snprintf(hex, sizeof hex, "0x%02X", fault.value);
  message += std::string(" (") + hex + (fault.atEnd ? ", where the text ends inside a character)" : ")");
  return message + "; a file a Russian spreadsheet saved is windows-1251: read it with --encoding windows-1251";
}

}  // namespace ke::cli
