// SPDX-License-Identifier: MIT
#pragma once

// Where the command's results go: standard output ("-"), or a file named with --output
// or --series. A regular file is written as the window saves one: into a temporary file
// beside it, renamed over the chosen name only once everything was written (Commit), so
// a run that fails leaves the old file as it was. A path that is not a regular file (a
// device, a pipe) is written directly.
//
// A write that fails is not retried: the buffer keeps the system's reason and fails
// every later write, so the stream it serves turns bad at the first failed write and the
// command can stop there.

#include <streambuf>
#include <string>
#include <vector>

namespace ke::cli {

class OutputFile : public std::streambuf {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile() override;  // without Commit, a temporary file is removed

  // Opens `path`, or standard output for "-"; empty when it could be opened, else the
  // system's reason.
  std::string Open(const std::string& path);

  // How messages name it: "'answers.csv'" or "standard output".
  const std::string& Name() const { return name_; }
  // The reason a write failed, empty while none has.
  const std::string& WriteError() const { return writeError_; }

  // Writes what is buffered and puts the file in place; false (with WriteError) when a
  // write, the file's closing or the rename failed.
  bool Commit();

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  bool WriteBuffer();
  void Fail(int errorNumber);

  int fd_ = -1;
  bool owned_ = false;
  std::string name_;
  std::string path_, temporaryPath_;  // temporaryPath_ empty: written directly
  std::string writeError_;
  std::vector<char> buffer_;
};

}  // namespace ke::cli
