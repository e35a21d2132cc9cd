// SPDX-License-Identifier: MIT
#pragma once

// What a batch file's bytes are: UTF-8, as the program reads every text, or windows-1251
// (CP1251), which a Russian spreadsheet saves by default and `--encoding windows-1251`
// reads. A UTF-8 input is checked as it is read, so that a file in another encoding is
// refused with the place where it stops being UTF-8 instead of putting "������" into every
// name; a CP1251 input is turned into UTF-8 byte by byte.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ke::cli {

enum class TextEncoding { Utf8, Windows1251 };

// "utf-8" (also "utf8") or "windows-1251" (also "cp1251"), in any letter case.
std::optional<TextEncoding> TextEncodingNamed(std::string_view name);

// Appends the UTF-8 of the CP1251 byte `byte` (0x00 to 0x7F stand for themselves; 0x98,
// which CP1251 leaves unused, is U+FFFD). The table is Microsoft's code page 1251.
//   0xC0 -> "А" (U+0410),  0xB9 -> "№" (U+2116),  0x41 -> "A"
void AppendWindows1251(std::string& out, unsigned char byte);

// Checks UTF-8 a piece at a time: a sequence may be cut between two pieces. Where the
// text stops being UTF-8 is told by its line (from 1), the byte in that line (from 1)
// where the faulty sequence starts, and that byte.
class Utf8Checker {
 public:
  struct Fault {
    std::uint64_t line = 1;
    std::uint64_t byte = 1;
    unsigned char value = 0;  // the byte there, which starts no character of UTF-8
    bool atEnd = false;       // the text ends inside the character it starts
    std::size_t offset = 0;   // the place, in the piece that held it, of the byte found wrong
  };

  // Checks `piece`; the first fault, if there is one (later pieces are not to be fed).
  std::optional<Fault> Feed(std::string_view piece);
  // At the end of the input: a sequence left open is a fault too.
  std::optional<Fault> Finish() const;

 private:
  std::uint64_t line_ = 1, byte_ = 0;            // of the last byte fed
  std::uint64_t startLine_ = 1, startByte_ = 0;  // of the open sequence
  int pending_ = 0;                              // continuation bytes still expected
  unsigned char low_ = 0x80, high_ = 0xBF;       // the range of the next one
  unsigned char lead_ = 0;                       // the byte that opened it
};

// A problem of an input's text as a whole, before any row: UTF-16, or bytes that are no
// text at all (a NUL byte: a spreadsheet's .xlsx renamed, a picture, random bytes).
// Empty when `start` (the first bytes of the input) may be text.
std::string TextProblemOfStart(std::string_view start, const std::string& name);

// The message of a UTF-8 fault in the input `name`:
//   "'cases.csv' is not UTF-8: line 3, byte 7 (0xC0); a file a Russian spreadsheet saved
//    is windows-1251: read it with --encoding windows-1251"
std::string Utf8FaultMessage(const Utf8Checker::Fault& fault, const std::string& name);

}  // namespace ke::cli
