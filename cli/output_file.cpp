// SPDX-License-Identifier: MIT
#include "cli/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace ke::cli {
namespace {

constexpr std::size_t kBufferBytes = std::size_t{64} * 1024;

// The permissions of a new file: those of the file it replaces, else 0666 less the umask.
mode_t NewFileMode(const struct stat* existing) {
  if (existing != nullptr) return existing->st_mode & 07777;
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

OutputFile::~OutputFile() {
  if (owned_) close(fd_);
  if (!temporaryPath_.empty()) unlink(temporaryPath_.c_str());
}

std::string OutputFile::Open(const std::string& path) {
  buffer_.resize(kBufferBytes);
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  if (path == "-") {
    fd_ = STDOUT_FILENO;
    name_ = "standard output";
    return {};
  }
  name_ = "'" + path + "'";
  path_ = path;
  struct stat status {};
  const bool exists = stat(path.c_str(), &status) == 0;
  if (exists && S_ISDIR(status.st_mode)) return std::strerror(EISDIR);
  if (exists && !S_ISREG(status.st_mode)) {
    fd_ = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd_ < 0) return std::strerror(errno);
    owned_ = true;
    return {};
  }
  std::string temporary = path + ".XXXXXX";
  fd_ = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd_ < 0) return std::strerror(errno);
  owned_ = true;
  temporaryPath_ = temporary;
  fchmod(fd_, NewFileMode(exists ? &status : nullptr));
  return {};
}

void OutputFile::Fail(int errorNumber) {
  if (writeError_.empty()) writeError_ = std::strerror(errorNumber);
}

bool OutputFile::WriteBuffer() {
  if (!writeError_.empty()) return false;
  const char* from = pbase();
  const char* const end = pptr();
  while (from < end) {
    const ssize_t n = write(fd_, from, static_cast<std::size_t>(end - from));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      Fail(n < 0 ? errno : ENOSPC);
      return false;
    }
    from += n;
  }
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return true;
}

OutputFile::int_type OutputFile::overflow(int_type c) {
  if (fd_ < 0 || !WriteBuffer()) return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int OutputFile::sync() { return fd_ >= 0 && WriteBuffer() ? 0 : -1; }

bool OutputFile::Commit() {
  if (fd_ < 0 || !WriteBuffer()) return false;
  if (!owned_) return true;
  const int fd = fd_;
  fd_ = -1;
  owned_ = false;
  if (close(fd) != 0) Fail(errno);
  if (!temporaryPath_.empty() && writeError_.empty()) {
    if (rename(temporaryPath_.c_str(), path_.c_str()) != 0) {
      Fail(errno);
    } else {
      temporaryPath_.clear();
    }
  }
  return writeError_.empty();
}

}  // namespace ke::cli
