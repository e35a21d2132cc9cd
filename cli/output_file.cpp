// SPDX-License-Identifier: MIT
#include "cli/output_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ke::cli {
namespace {

// Collects a stream's bytes and passes them on in blocks of up to 64 KiB, to standard output or
// the replacing file. Open comes first, since it sizes the buffer; overflow, sync and Commit then
// drain it through WriteBuffer, which refuses once a reason is recorded.
constexpr std::size_t kBufferBytes = std::size_t{64} * 1024;

}  // namespace

OutputFile::~OutputFile() = default;

std::string OutputFile::Open(const std::string& path) {
  buffer_.resize(kBufferBytes);
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  if (path == "-") {
    standardOutput_ = true;
    name_ = "standard output";
    return {};
  }
  name_ = "'" + path + "'";
  return file_.Open(path).Text();
}

void OutputFile::Fail(const std::string& reason) {
  if (writeError_.empty()) writeError_ = reason;
}

bool OutputFile::WriteBuffer() {
  if (!writeError_.empty()) return false;
  const char* from = pbase();
  const char* const end = pptr();
  if (standardOutput_) {
    while (from < end) {
      const ssize_t n = write(STDOUT_FILENO, from, static_cast<std::size_t>(end - from));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        // A write that returns 0 sets no errno, so a full disk is reported.
        Fail(std::strerror(n < 0 ? errno : ENOSPC));
        return false;
      }
      from += n;
    }
  } else if (!file_.Write(from, static_cast<std::size_t>(end - from))) {
    Fail(file_.Problem().Text());
    return false;
  }
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return true;
}

OutputFile::int_type OutputFile::overflow(int_type c) {
  if ((!standardOutput_ && !file_.IsOpen()) || !WriteBuffer()) return traits_type::eof();
  // The buffer was just emptied, so c fits; an eof here asks only for the flush, and not_eof keeps
  // the result from reading as failure.
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int OutputFile::sync() { return (standardOutput_ || file_.IsOpen()) && WriteBuffer() ? 0 : -1; }

bool OutputFile::Commit() {
  if (standardOutput_) return WriteBuffer();
  if (!file_.IsOpen()) return false;
  if (!WriteBuffer()) {
    // Discard clears the file's own problem, but WriteBuffer has already copied its text.
    file_.Discard();
    return false;
  }
  if (!file_.Commit()) Fail(file_.Problem().Text());
  return writeError_.empty();
}

}  // namespace ke::cli
