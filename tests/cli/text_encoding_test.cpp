// SPDX-License-Identifier: MIT
// The text of a batch: the CP1251 table recomputed by the C library's iconv, the UTF-8
// check against the JSON writer's own (another implementation) and cut at every place
// between two pieces, and the input file that checks, converts and answers whether a
// whole line has arrived.
#include "cli/text_encoding.h"

#include <iconv.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <istream>
#include <optional>
#include <string>

#include "cli/input_file.h"
#include "cli/json_text.h"

namespace ke::cli {
namespace {

// Byte 0 is left out, so the loop compares the 255 values from 1 to 255.
TEST(Windows1251, EveryByteAsIconvReadsIt) {
  iconv_t convert = iconv_open("UTF-8", "CP1251");
  // iconv_open reports failure as the value -1 cast to iconv_t, not as a null pointer.
  ASSERT_NE(convert, reinterpret_cast<iconv_t>(-1)) << "the C library has no CP1251";
  for (int byte = 1; byte < 256; ++byte) {
    char in[1] = {static_cast<char>(byte)};
    char out[8] = {};
    char* from = in;
    char* to = out;
    // iconv advances both pointers and lowers both counts as it converts, so they are set up
    // afresh for each byte. What it wrote is sizeof out - room bytes long: if room drops from 8 to
    // 6, the character took two.
    std::size_t left = 1, room = sizeof out;
    const bool known = iconv(convert, &from, &left, &to, &room) != static_cast<std::size_t>(-1);
    std::string ours;
    AppendWindows1251(ours, static_cast<unsigned char>(byte));
    if (known) {
      EXPECT_EQ(ours, std::string(out, sizeof out - room)) << "byte " << byte;
    } else {
      // EF BF BD is U+FFFD, the replacement character, in UTF-8.
      EXPECT_EQ(ours, "\xEF\xBF\xBD") << "byte " << byte << ", which CP1251 leaves unused";
    }
  }
  iconv_close(convert);
}

TEST(Utf8Checker, FaultsWithTheirPlace) {
  const struct {
    const char* row;
    std::string text;
    std::optional<std::uint64_t> line, byte;  // none: UTF-8
    unsigned char value;
    bool atEnd;
  } rows[] = {
      {"ASCII", "f,r\n1,2\n", std::nullopt, std::nullopt, 0, false},
      {"Cyrillic, a euro, an emoji", "Иванов\n€ 😀\n", std::nullopt, std::nullopt, 0, false},
      {"CP1251 letters", "name\n\xC8\xE2\xE0\n", 2, 1, 0xC8, false},
      {"a lone continuation byte", "ab\x80", 1, 3, 0x80, false},
      {"an overlong slash", "x\xC0\xAF", 1, 2, 0xC0, false},
      {"an overlong three-byte form", "\xE0\x80\x80", 1, 1, 0xE0, false},
      {"a surrogate", "a\nb\xED\xA0\x80", 2, 2, 0xED, false},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", 1, 1, 0xF4, false},
      {"F5 never leads", "\xF5", 1, 1, 0xF5, false},
      {"cut short by a line end", "\xD0\n", 1, 1, 0xD0, false},
      {"the text ends inside a character", "ok\n\xE2\x82", 2, 1, 0xE2, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.row);
    // The same fault wherever the text is cut into two pieces.
    for (std::size_t cut = 0; cut <= row.text.size(); ++cut) {
      // A checker carries its line, its place and any half-read character from one Feed to the
      // next, so each cut needs a new one.
      Utf8Checker checker;
      std::optional<Utf8Checker::Fault> fault = checker.Feed(std::string_view(row.text).substr(0, cut));
      if (!fault) fault = checker.Feed(std::string_view(row.text).substr(cut));
      // Only Finish can tell that a character was left incomplete, since until then its remaining
      // bytes could still come in another piece.
      if (!fault) fault = checker.Finish();
      ASSERT_EQ(fault.has_value(), row.line.has_value()) << "cut at " << cut;
      EXPECT_EQ(fault.has_value(), !IsWellFormedUtf8(row.text));
      // Valid rows stop here. For the others the assertion above has shown that both the fault and
      // the expected place exist.
      if (!fault) continue;
      EXPECT_EQ(fault->line, *row.line);
      EXPECT_EQ(fault->byte, *row.byte);
      EXPECT_EQ(fault->value, row.value);
      EXPECT_EQ(fault->atEnd, row.atEnd);
    }
  }
  Utf8Checker checker;
  // C8 is a valid first byte of a two-byte character, so Feed finds nothing wrong and the fault
  // appears only at Finish. Finish is called twice below and must give the fault both times.
  const auto fault = checker.Feed("f\n\xC8");
  ASSERT_TRUE(!fault && checker.Finish());
  EXPECT_EQ(Utf8FaultMessage(*checker.Finish(), "'a.csv'"),
            "'a.csv' is not UTF-8: line 2, byte 1 (0xC8, where the text ends inside a character); a file a Russian "
            "spreadsheet saved is windows-1251: read it with --encoding windows-1251");
}

TEST(TextProblemOfStart, WhatTheBytesAre) {
  // Rows with NUL bytes pass their length, because a std::string built from a plain literal would
  // stop at the first NUL. Some literals are split after a hex escape, which would otherwise take
  // the following f as another hex digit. The rows without a byte order mark show the distinction:
  // a NUL in every second place means UTF-16, while scattered NULs mean the file isn't text.
  const struct {
    std::string start;
    std::string problem;
  } rows[] = {
      {"f,r,z0\n", ""},
      {"\xEF\xBB\xBF"
       "f\n",
       ""},
      {std::string("\xFF\xFE"
                   "f\0\n\0",
                   6),
       "UTF-16 is not supported, save as UTF-8"},
      {std::string("\xFE\xFF\0f\0\n", 6), "UTF-16 is not supported, save as UTF-8"},
      {std::string("f\0,\0h\0\n\0", 8), "UTF-16 is not supported, save as UTF-8"},
      {std::string("\0f\0,\0h\0\n", 8), "UTF-16 is not supported, save as UTF-8"},
      {std::string("PK\x03\x04\x14\0\x06\0", 8),
       "'x' is not a text file (it holds NUL bytes): a batch is a CSV text file"},
      {std::string("f,r\n1,\0\n", 8), "'x' is not a text file (it holds NUL bytes): a batch is a CSV text file"},
  };
  for (const auto& row : rows) EXPECT_EQ(TextProblemOfStart(row.start, "'x'"), row.problem) << row.start;
}

// A pipe as standard input, for the duration of a test.
class PipedInput {
 public:
  // The original standard input is duplicated before dup2 replaces descriptor 0, so that the
  // destructor can put it back. From then on, whatever reads standard input gets the bytes given
  // to Write.
  PipedInput() {
    EXPECT_EQ(pipe(fds_), 0);
    saved_ = dup(STDIN_FILENO);
    dup2(fds_[0], STDIN_FILENO);
  }
  ~PipedInput() {
    dup2(saved_, STDIN_FILENO);
    // After End the write descriptor is -1, and close merely returns an error for it.
    for (int fd : {saved_, fds_[0], fds_[1]}) close(fd);
  }
  // Nothing reads the pipe while this runs, so the bytes have to fit in the pipe's buffer; a
  // larger write would block the test.
  void Write(std::string_view bytes) {
    EXPECT_EQ(write(fds_[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  // A reader sees the end of a pipe only once its write end is closed. Setting the descriptor to
  // -1 keeps the destructor from closing a number that may have been reused.
  void End() {
    close(fds_[1]);
    fds_[1] = -1;
  }

 private:
  int fds_[2] = {-1, -1};
  int saved_ = -1;
};

// Stream buffer iterators keep spaces and line ends, which the >> operator would skip. Reading
// goes on to the end of the input, so a pipe needs End called first.
std::string ReadAll(InputFile& file) {
  std::istream in(&file);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The pipe is declared before the file and so outlives it. The steps alternate between writing and
// asking, because LineReady has to answer from what has arrived so far.
TEST(InputFileText, AWholeLineIsReadyAPartOfOneIsNot) {
  PipedInput pipe;
  InputFile file;
  ASSERT_EQ(file.Open("-"), "");
  EXPECT_FALSE(file.LineReady()) << "nothing has arrived";
  pipe.Write("f,r\n1,");
  EXPECT_TRUE(file.LineReady()) << "the header line is whole";
  std::istream in(&file);
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  EXPECT_EQ(line, "f,r");
  // The header is consumed, leaving only "1,", which has no line end yet.
  EXPECT_FALSE(file.LineReady()) << "half of a row";
  pipe.Write("2\n");
  EXPECT_TRUE(file.LineReady());
  ASSERT_TRUE(std::getline(in, line));
  EXPECT_EQ(line, "1,2");
  pipe.End();
  EXPECT_TRUE(file.LineReady()) << "the end can be read without waiting";
}

TEST(InputFileText, AFaultEndsTheInputAtTheLineBeforeIt) {
  PipedInput pipe;
  InputFile file;
  ASSERT_EQ(file.Open("-"), "");
  pipe.Write("variant\n1\n2\xC0\n3\n");
  pipe.End();
  EXPECT_EQ(ReadAll(file), "variant\n1\n");
  EXPECT_EQ(file.TextProblem(),
            "standard input is not UTF-8: line 3, byte 2 (0xC0); a file a Russian spreadsheet "
            "saved is windows-1251: read it with --encoding windows-1251");
}

TEST(InputFileText, AFileIsCheckedWholeWhenOpenedAndCp1251IsReadAsUtf8) {
  const std::string path = testing::TempDir() + "knife-edge-text-encoding.csv";
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // it is opened below. The long second line puts the bad byte more than 100000 bytes in, beyond
  // what a look at the start of the file would find.
  std::ofstream(path, std::ios::binary) << "name,variant\n" << std::string(100000, 'a') << ",1\n\xC8\xE2,2\n";
  InputFile utf8;
  // Open itself succeeds on badly encoded text; the fault is reported through TextProblem.
  ASSERT_EQ(utf8.Open(path), "");
  EXPECT_EQ(utf8.TextProblem(), "'" + path +
                                    "' is not UTF-8: line 3, byte 1 (0xC8); a file a Russian spreadsheet "
                                    "saved is windows-1251: read it with --encoding windows-1251")
      << "known before the first row is read";
  // The same bytes are acceptable under this encoding: C8 and E2 are the letters И and в, and each
  // comes out as two bytes of UTF-8.
  InputFile cp1251;
  ASSERT_EQ(cp1251.Open(path, TextEncoding::Windows1251), "");
  EXPECT_EQ(cp1251.TextProblem(), "");
  std::string expected = "name,variant\n";
  expected.append(100000, 'a');
  expected.append(",1\nИв,2\n");
  EXPECT_EQ(ReadAll(cp1251), expected);
  std::remove(path.c_str());
}

}  // namespace
}  // namespace ke::cli
