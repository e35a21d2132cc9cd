// SPDX-License-Identifier: MIT
#include "cli/input_file.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ke::cli {
namespace {

constexpr std::size_t kBufferBytes = std::size_t{64} * 1024;

}  // namespace

InputFile::~InputFile() {
  if (owned_) close(fd_);
}

std::string InputFile::Open(const std::string& path) {
  if (path == "-") {
    fd_ = STDIN_FILENO;
    name_ = "standard input";
  } else {
    name_ = "'" + path + "'";
    fd_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return std::strerror(errno);
    owned_ = true;
  }
  struct stat status {};
  if (fstat(fd_, &status) != 0) return std::strerror(errno);
  if (S_ISDIR(status.st_mode)) return std::strerror(EISDIR);
  if (S_ISREG(status.st_mode)) size_ = static_cast<std::uint64_t>(status.st_size);
  interactive_ = S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode) || isatty(fd_) == 1;
  buffer_.resize(kBufferBytes);
  setg(buffer_.data(), buffer_.data(), buffer_.data());
  return {};
}

InputFile::int_type InputFile::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (fd_ < 0 || !readError_.empty()) return traits_type::eof();
  ssize_t n;
  do {
    n = read(fd_, buffer_.data(), buffer_.size());
  } while (n < 0 && errno == EINTR);
  if (n < 0) {
    readError_ = std::strerror(errno);
    return traits_type::eof();
  }
  if (n == 0) return traits_type::eof();
  setg(buffer_.data(), buffer_.data(), buffer_.data() + n);
  return traits_type::to_int_type(*gptr());
}

std::streamsize InputFile::showmanyc() {
  if (fd_ < 0 || !readError_.empty()) return -1;
  pollfd ready{fd_, POLLIN, 0};
  return poll(&ready, 1, 0) > 0 ? 1 : 0;
}

}  // namespace ke::cli
