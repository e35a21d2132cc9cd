// SPDX-License-Identifier: MIT
#pragma once

// The input of a batch: a file named on the command line, or standard input ("-"), read
// through a file descriptor of its own. A read that fails (a directory, a closed
// descriptor, a device that refuses) does not throw: the buffer ends its input there and
// keeps the reason, so the rows read before it are still reported and the command can
// say what went wrong.
//
// The bytes are checked as text in the encoding asked for (text_encoding.h): a UTF-8
// input that stops being UTF-8, UTF-16 and bytes that are no text (NUL bytes) end the
// input at the line before the fault, with the reason in TextProblem; a regular file is
// checked whole when it is opened, so that it is refused before a row is read. A CP1251
// input reaches the reader as UTF-8.

#include <cstdint>
#include <optional>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/text_encoding.h"

namespace ke::cli {

class InputFile : public std::streambuf {
 public:
  InputFile() = default;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile() override;

  // Opens `path`, or standard input for "-"; empty when it could be opened, else the
  // system's reason ("No such file or directory"). A directory cannot be opened.
  std::string Open(const std::string& path, TextEncoding encoding = TextEncoding::Utf8);

  // How messages name it: "'cases.csv'" or "standard input".
  const std::string& Name() const { return name_; }
  // The size of a regular file; none for a pipe or a terminal.
  std::optional<std::uint64_t> Size() const { return size_; }
  // A pipe, a terminal or a socket: its rows may come slowly, so each is answered at once.
  bool Interactive() const { return interactive_; }
  // The reason a read failed, empty while none has.
  const std::string& ReadError() const { return readError_; }
  // Why the bytes are not a text the program reads, with the place; empty while they are.
  const std::string& TextProblem() const { return textProblem_; }

  // Whether a whole line (up to its LF), or the end of the input, can be read without
  // waiting: a row is answered as soon as it is complete, whatever follows it.
  bool LineReady();

 protected:
  int_type underflow() override;
  // 1 when a read would not wait (there are bytes, or the end), else 0.
  std::streamsize showmanyc() override;

 private:
  // Reads once more, keeping what was not taken yet; false at the end or a failure.
  bool Fill();
  // Checks and converts `raw` onto the end of the buffer.
  void Take(std::string_view raw);
  // Checks a regular file whole, before its first row.
  void CheckWholeFile();

  int fd_ = -1;
  bool owned_ = false;
  std::string name_;
  std::optional<std::uint64_t> size_;
  bool interactive_ = false;
  bool ended_ = false;  // the end of the input was read, or the text stopped there
  std::string readError_;
  std::string textProblem_;
  TextEncoding encoding_ = TextEncoding::Utf8;
  Utf8Checker checker_;
  bool first_ = true;  // no byte has been taken yet
  std::vector<char> raw_;
  std::string buffer_;  // the text, as the reader gets it
};

}  // namespace ke::cli
