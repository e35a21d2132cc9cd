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

// Feeds a stream reader with checked UTF-8 text from a file descriptor. Open comes first; after it
// underflow and LineReady both draw data through Fill, which reads a piece into raw_, lets Take
// check and convert it onto buffer_, and points the get area at buffer_ again. The end, a failed
// read or a fault found by Take is remembered, and from then on Fill reads no more.
constexpr std::size_t kBufferBytes = std::size_t{64} * 1024;

// A signal that interrupts the read is not a failure, so the call is repeated instead of ending
// the input.
ssize_t ReadSome(int fd, char* into, std::size_t size) {
  ssize_t n;
  do {
    n = read(fd, into, size);
  } while (n < 0 && errno == EINTR);
  return n;
}

}  // namespace

InputFile::~InputFile() {
  if (owned_) close(fd_);
}

// An empty result means only that the input could be opened: a regular file with a text fault
// opens too, so TextProblem has to be asked before the first row.
std::string InputFile::Open(const std::string& path, TextEncoding encoding) {
  encoding_ = encoding;
  if (path == "-") {
    fd_ = STDIN_FILENO;
    name_ = "standard input";
  } else {
    name_ = "'" + path + "'";
    fd_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return std::strerror(errno);
    // Set only for a descriptor opened here, so the destructor leaves standard input open.
    owned_ = true;
  }
  struct stat status {};
  if (fstat(fd_, &status) != 0) return std::strerror(errno);
  if (S_ISDIR(status.st_mode)) return std::strerror(EISDIR);
  if (S_ISREG(status.st_mode)) size_ = static_cast<std::uint64_t>(status.st_size);
  interactive_ = S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode) || isatty(fd_) == 1;
  raw_.resize(kBufferBytes);
  // An empty get area makes the first read of the stream go through underflow.
  setg(buffer_.data(), buffer_.data(), buffer_.data());
  if (size_) CheckWholeFile();
  return {};
}

// Uses a checker of its own, since checker_ must still be at its start when Take feeds it the same
// bytes again.
void InputFile::CheckWholeFile() {
  // Read with pread, so that the reading proper starts where the file does.
  Utf8Checker checker;
  std::string start;
  for (off_t at = 0;;) {
    ssize_t n;
    do {
      n = pread(fd_, raw_.data(), raw_.size(), at);
    } while (n < 0 && errno == EINTR);
    if (n <= 0) break;  // a failing read is told when the rows are read
    const std::string_view piece(raw_.data(), static_cast<std::size_t>(n));
    if (at == 0) textProblem_ = TextProblemOfStart(piece, name_);
    if (textProblem_.empty() && at > 0 && piece.find('\0') != std::string_view::npos)
      textProblem_ = TextProblemOfStart("\0", name_);
    if (textProblem_.empty() && encoding_ == TextEncoding::Utf8) {
      if (const auto fault = checker.Feed(piece)) textProblem_ = Utf8FaultMessage(*fault, name_);
    }
    if (!textProblem_.empty()) return;
    at += n;
  }
  if (encoding_ == TextEncoding::Utf8) {
    if (const auto fault = checker.Finish()) textProblem_ = Utf8FaultMessage(*fault, name_);
  }
}

void InputFile::Take(std::string_view raw) {
  // Step 1: the first fault, if any: the text is taken up to the line before it.
  std::size_t end = raw.size();
  std::string problem;
  if (first_) problem = TextProblemOfStart(raw, name_);
  if (problem.empty() && !first_ && raw.find('\0') != std::string_view::npos) problem = TextProblemOfStart("\0", name_);
  if (problem.empty() && encoding_ == TextEncoding::Utf8) {
    if (const auto fault = checker_.Feed(raw)) {
      problem = Utf8FaultMessage(*fault, name_);
      end = fault->offset;
    }
  } else if (!problem.empty()) {
    end = raw.find('\0');
  }
  first_ = false;
  if (!problem.empty()) {
    textProblem_ = problem;
    ended_ = true;
    // Cut back to just after the last LF before the fault, so the faulty line is not passed on;
    // with no LF in this piece, nothing of it is added.
    const std::size_t lineEnd = raw.substr(0, end).rfind('\n');
    end = lineEnd == std::string_view::npos ? 0 : lineEnd + 1;
  }
  // Step 2: the text as the reader gets it.
  if (encoding_ == TextEncoding::Utf8) {
    buffer_.append(raw.data(), end);
  } else {
    // A CP1251 letter can take two bytes in UTF-8, so buffer_ may grow by more than was read.
    for (std::size_t i = 0; i < end; ++i) AppendWindows1251(buffer_, static_cast<unsigned char>(raw[i]));
  }
}

bool InputFile::Fill() {
  if (fd_ < 0 || ended_ || !readError_.empty()) return false;
  // What is not taken yet moves to the front.
  const std::size_t kept = static_cast<std::size_t>(egptr() - gptr());
  // Must happen before the read, while gptr() still points into the old contents: 10 bytes with 7
  // taken leave 3 at the front.
  buffer_.erase(0, static_cast<std::size_t>(gptr() - buffer_.data()));
  const ssize_t n = ReadSome(fd_, raw_.data(), raw_.size());
  if (n < 0) readError_ = std::strerror(errno);
  if (n == 0) {
    ended_ = true;
    if (encoding_ == TextEncoding::Utf8 && textProblem_.empty()) {
      if (const auto fault = checker_.Finish()) textProblem_ = Utf8FaultMessage(*fault, name_);
    }
  }
  if (n > 0) Take(std::string_view(raw_.data(), static_cast<std::size_t>(n)));
  // Needed after a failed read or the end as well, because the erase has moved the text and an
  // append may have moved the storage.
  setg(buffer_.data(), buffer_.data(), buffer_.data() + buffer_.size());
  return buffer_.size() > kept;
}

InputFile::int_type InputFile::underflow() {
  while (gptr() == egptr()) {
    if (!Fill() && gptr() == egptr()) return traits_type::eof();
  }
  // The conversion keeps a byte such as 0xFF from being mistaken for the end of the input.
  return traits_type::to_int_type(*gptr());
}

bool InputFile::LineReady() {
  for (;;) {
    if (std::memchr(gptr(), '\n', static_cast<std::size_t>(egptr() - gptr())) != nullptr) return true;
    if (fd_ < 0 || ended_ || !readError_.empty()) return true;  // the end is ready to be read
    pollfd ready{fd_, POLLIN, 0};
    // With a timeout of 0 the poll only asks: "a,b" without its LF gives false until more bytes
    // arrive.
    if (poll(&ready, 1, 0) <= 0) return false;
    const std::size_t before = static_cast<std::size_t>(egptr() - gptr());
    // A line longer than the buffer is read on as any line is, waiting if it must.
    if (before >= raw_.size()) return true;
    Fill();
  }
}

std::streamsize InputFile::showmanyc() {
  // -1 tells in_avail() that underflow would return the end, while 0 says only that nothing is
  // there yet.
  if (fd_ < 0 || !readError_.empty() || ended_) return -1;
  pollfd ready{fd_, POLLIN, 0};
  return poll(&ready, 1, 0) > 0 ? 1 : 0;
}

}  // namespace ke::cli
