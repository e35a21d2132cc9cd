// SPDX-License-Identifier: MIT
#pragma once

// The input of a batch: a file named on the command line, or standard input ("-"), read
// through a file descriptor of its own. A read that fails (a directory, a closed
// descriptor, a device that refuses) does not throw: the buffer ends its input there and
// keeps the reason, so the rows read before it are still reported and the command can
// say what went wrong.

#include <cstdint>
#include <optional>
#include <streambuf>
#include <string>
#include <vector>

namespace ke::cli {

class InputFile : public std::streambuf {
 public:
  InputFile() = default;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile() override;

  // Opens `path`, or standard input for "-"; empty when it could be opened, else the
  // system's reason ("No such file or directory"). A directory cannot be opened.
  std::string Open(const std::string& path);

  // How messages name it: "'cases.csv'" or "standard input".
  const std::string& Name() const { return name_; }
  // The size of a regular file; none for a pipe or a terminal.
  std::optional<std::uint64_t> Size() const { return size_; }
  // A pipe, a terminal or a socket: its rows may come slowly, so each is answered at once.
  bool Interactive() const { return interactive_; }
  // The reason a read failed, empty while none has.
  const std::string& ReadError() const { return readError_; }

 protected:
  int_type underflow() override;
  // 1 when a read would not wait (there are bytes, or the end), else 0.
  std::streamsize showmanyc() override;

 private:
  int fd_ = -1;
  bool owned_ = false;
  std::string name_;
  std::optional<std::uint64_t> size_;
  bool interactive_ = false;
  std::string readError_;
  std::vector<char> buffer_;
};

}  // namespace ke::cli
