// SPDX-License-Identifier: MIT
#pragma once

// Where the command's results go: standard output ("-"), or a file named with --output
// or --series, written through the program's one saver (replacing_file.h): into a
// temporary file beside it, renamed over the chosen name only once everything was
// written and flushed (Commit), so a run that fails leaves the old file as it was. A
// name that is not a regular file (a folder, a device, a FIFO, a socket, a dangling link
// or a loop of links) and a write-protected file are refused at Open.
//
// A write that fails is not retried: the buffer keeps the system's reason and fails
// every later write, so the stream it serves turns bad at the first failed write and the
// command can stop there.

#include <streambuf>
#include <string>
#include <vector>

#include "cli/replacing_file.h"

namespace ke::cli {

class OutputFile : public std::streambuf {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile() override;  // without Commit, a temporary file is removed

  // Opens `path`, or standard output for "-"; empty when it could be opened, else why not
  // (the system's reason, or the refusal's text).
  std::string Open(const std::string& path);

  // How messages name it: "'answers.csv'" or "standard output".
  const std::string& Name() const { return name_; }
  // The reason a write failed, empty while none has.
  const std::string& WriteError() const { return writeError_; }

  // Writes what is buffered and puts the file in place; false (with WriteError) when a
  // write, the file's flush or closing, or the rename failed.
  bool Commit();

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  bool WriteBuffer();
  void Fail(const std::string& reason);

  bool standardOutput_ = false;
  ReplacingFile file_;
  std::string name_;
  std::string writeError_;
  std::vector<char> buffer_;
};

}  // namespace ke::cli
