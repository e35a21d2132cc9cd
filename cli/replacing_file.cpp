// SPDX-License-Identifier: MIT
#include "cli/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include <pthread.h>

namespace ke::cli {
namespace {

constexpr std::string_view kTemporarySuffix = ".XXXXXX";
constexpr std::size_t kUsualNameMax = 255;

// The temporary files that exist now, for the signal handler to remove: a fixed table of
// paths, each slot free (0), being filled (1) or holding a path (2). The handler reads
// only slots that hold one and calls only unlink, which a handler may.
constexpr std::size_t kSlots = 16;
struct TemporarySlot {
  std::atomic<int> state{0};
  char path[PATH_MAX]{};
};
std::array<TemporarySlot, kSlots> gTemporaries;
constexpr std::array<int, 3> kCleanupSignals = {SIGINT, SIGTERM, SIGHUP};

extern "C" void RemoveTemporariesAndEnd(int signalNumber) {
  for (TemporarySlot& slot : gTemporaries) {
    if (slot.state.load() == 2) unlink(slot.path);
  }
  // End by the signal itself, so the parent sees what ended the program.
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  sigaction(signalNumber, &standard, nullptr);
  raise(signalNumber);
}

// Installs the handler once, on the signals that would end the program (one it was
// started ignoring, as nohup does SIGHUP, stays ignored; one that has a handler of its
// own keeps it).
void InstallCleanupHandler() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (const int signalNumber : kCleanupSignals) {
      struct sigaction current {};
      if (sigaction(signalNumber, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
      struct sigaction cleanup {};
      cleanup.sa_handler = RemoveTemporariesAndEnd;
      sigemptyset(&cleanup.sa_mask);
      for (const int other : kCleanupSignals) sigaddset(&cleanup.sa_mask, other);
      sigaction(signalNumber, &cleanup, nullptr);
    }
  });
}

int RegisterTemporary(const std::string& path) {
  if (path.size() >= PATH_MAX) return -1;
  for (std::size_t i = 0; i < kSlots; ++i) {
    int expected = 0;
    if (!gTemporaries[i].state.compare_exchange_strong(expected, 1)) continue;
    std::memcpy(gTemporaries[i].path, path.c_str(), path.size() + 1);
    gTemporaries[i].state.store(2);
    return static_cast<int>(i);
  }
  return -1;  // more at once than the table holds: this one is not removed on a signal
}

void ForgetTemporary(int slot) {
  if (slot >= 0) gTemporaries[static_cast<std::size_t>(slot)].state.store(0);
}

std::string FolderOf(const std::string& file) {
  const std::size_t slash = file.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : file.substr(0, slash);
}

std::size_t NameMaxOf(const std::string& folder) {
  errno = 0;
  const long max = pathconf(folder.c_str(), _PC_NAME_MAX);
  return max > 0 ? static_cast<std::size_t>(max) : kUsualNameMax;
}

Refusal RefusalOfKind(mode_t mode) {
  if (S_ISDIR(mode)) return Refusal::Folder;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return Refusal::Device;
  if (S_ISFIFO(mode)) return Refusal::Fifo;
  if (S_ISSOCK(mode)) return Refusal::Socket;
  return Refusal::None;
}

}  // namespace

std::string_view RefusalText(Refusal refusal) {
  switch (refusal) {
    case Refusal::None:
      return {};
    case Refusal::Folder:
      return "it is a folder, not a file";
    case Refusal::DanglingLink:
      return "it is a symbolic link to nothing (a dangling link)";
    case Refusal::LinkLoop:
      return "it is a loop of symbolic links";
    case Refusal::Device:
      return "it is a device, not a file";
    case Refusal::Fifo:
      return "it is a named pipe (FIFO), not a file";
    case Refusal::Socket:
      return "it is a socket, not a file";
    case Refusal::WriteProtected:
      return "the file is write-protected";
  }
  return {};
}

std::string SaveProblem::Text() const {
  if (refusal != Refusal::None) return std::string(RefusalText(refusal));
  return error != 0 ? std::strerror(error) : std::string();
}

SaveProblem ExamineTarget(const std::string& path, SaveTarget& target) {
  target = SaveTarget{};
  target.file = path;
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) {
    // No file yet (or a folder on the way is missing: making the file says so).
    return {};
  }
  if (S_ISLNK(status.st_mode)) {
    // Step 1: a link is followed to the file at its end.
    char* resolved = realpath(path.c_str(), nullptr);
    if (resolved == nullptr) {
      if (errno == ELOOP) return {Refusal::LinkLoop, 0};
      if (errno == ENOENT) return {Refusal::DanglingLink, 0};
      return {Refusal::None, errno};
    }
    target.file = resolved;
    std::free(resolved);
    if (stat(target.file.c_str(), &status) != 0) return {Refusal::None, errno};
  }
  // Step 2: only a regular file is replaced.
  if (const Refusal kind = RefusalOfKind(status.st_mode); kind != Refusal::None) return {kind, 0};
  // A file nobody may write is kept, also from root; one this user may not write, or on a
  // read-only disk, fails with the system's reason, as the rename would not.
  if ((status.st_mode & 0222) == 0) return {Refusal::WriteProtected, 0};
  if (access(target.file.c_str(), W_OK) != 0) return {Refusal::None, errno};
  target.exists = true;
  target.device = status.st_dev;
  target.inode = status.st_ino;
  target.mode = status.st_mode & 07777;
  target.owner = status.st_uid;
  target.group = status.st_gid;
  return {};
}

std::string TemporaryNameFor(const std::string& file, std::size_t nameMax) {
  const std::size_t slash = file.rfind('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  std::string stem = file.substr(nameStart);
  const std::size_t room = nameMax > kTemporarySuffix.size() ? nameMax - kTemporarySuffix.size() : 1;
  if (stem.size() > room) {
    std::size_t cut = room;
    while (cut > 0 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
    stem.resize(cut);
  }
  return file.substr(0, nameStart) + stem + std::string(kTemporarySuffix);
}

ReplacingFile::~ReplacingFile() { Discard(); }

SaveProblem ReplacingFile::Open(const std::string& path) {
  Discard();
  problem_ = ExamineTarget(path, target_);
  if (problem_) return problem_;
  // A name the folder cannot hold is refused now, not by the rename after all was written.
  const std::size_t nameMax = NameMaxOf(FolderOf(target_.file));
  const std::size_t slash = target_.file.rfind('/');
  const std::size_t nameBytes = slash == std::string::npos ? target_.file.size() : target_.file.size() - slash - 1;
  if (nameBytes > nameMax) {
    problem_ = {Refusal::None, ENAMETOOLONG};
    return problem_;
  }
  std::string temporary = TemporaryNameFor(target_.file, nameMax);
  // The signals wait while the file is made and listed, so that none finds it unlisted.
  InstallCleanupHandler();
  sigset_t cleanupSignals, previous;
  sigemptyset(&cleanupSignals);
  for (const int signalNumber : kCleanupSignals) sigaddset(&cleanupSignals, signalNumber);
  pthread_sigmask(SIG_BLOCK, &cleanupSignals, &previous);
  fd_ = mkostemp(temporary.data(), O_CLOEXEC);
  const int madeError = errno;
  if (fd_ >= 0) {
    temporary_ = temporary;
    slot_ = RegisterTemporary(temporary_);
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  if (fd_ < 0) {
    problem_ = {Refusal::None, madeError};
    return problem_;
  }
  mode_t mode = target_.mode;
  if (!target_.exists) {
    const mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  } else if (geteuid() == 0 && (target_.owner != 0 || target_.group != 0)) {
    // Root replacing a user's file leaves it the user's (a failure keeps root's).
    [[maybe_unused]] const int kept = fchown(fd_, target_.owner, target_.group);
  }
  if (fchmod(fd_, mode) != 0) Fail(errno);
  if (problem_) Abandon();
  return problem_;
}

void ReplacingFile::Fail(int errorNumber) {
  if (!problem_) problem_ = {Refusal::None, errorNumber != 0 ? errorNumber : EIO};
}

bool ReplacingFile::Write(const void* data, std::size_t size) {
  if (fd_ < 0 || problem_) {
    if (!problem_) Fail(EBADF);
    return false;
  }
  const char* from = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = write(fd_, from, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      Fail(n < 0 ? errno : ENOSPC);  // a write that takes nothing: the disk is full
      return false;
    }
    from += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool ReplacingFile::Commit() {
  if (fd_ < 0 || problem_) {
    if (!problem_) Fail(EBADF);
    Abandon();
    return false;
  }
  // A file system that cannot sync (EINVAL) holds the bytes as well as it can.
  if (fsync(fd_) != 0 && errno != EINVAL && errno != EROFS) Fail(errno);
  const int fd = fd_;
  fd_ = -1;
  if (close(fd) != 0 && errno != EINTR) Fail(errno);
  if (!problem_ && rename(temporary_.c_str(), target_.file.c_str()) != 0) Fail(errno);
  if (problem_) {
    Abandon();
    return false;
  }
  ForgetTemporary(slot_);
  slot_ = -1;
  temporary_.clear();
  return true;
}

void ReplacingFile::Abandon() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) unlink(temporary_.c_str());
  ForgetTemporary(slot_);
  slot_ = -1;
  temporary_.clear();
}

void ReplacingFile::Discard() {
  Abandon();
  problem_ = {};
}

}  // namespace ke::cli
