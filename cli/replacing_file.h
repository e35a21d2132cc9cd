// SPDX-License-Identifier: MIT
#pragma once

// The one way this program writes a file, for the window's saves and the command line's
// --output, --series and --report alike: the bytes go into a temporary file beside the
// target, every write, the final flush to the disk and the close are checked, and only
// then is the temporary file renamed over the target. A failure at any step removes the
// temporary file and leaves the target as it was, whole.
//
// Before anything is written the target is examined (ExamineTarget):
//   a regular file, or no file yet          written (a replaced file keeps its mode)
//   a symbolic link to a regular file       written through: the file it names is
//                                           replaced, the link stays
//   a dangling link, a loop of links        refused
//   a folder, a device, a FIFO, a socket    refused (nothing is opened: a FIFO without a
//                                           reader would keep the save waiting)
//   a write-protected file (no write bit)   refused, also for root
//   a file this user may not write          the system's reason (Permission denied,
//                                           Read-only file system)
//
// The temporary file is "NAME.XXXXXX" in the target's folder, NAME cut short when the
// whole would pass the folder's longest name (a target of 255 bytes can be replaced).
// While it exists, SIGINT, SIGTERM and SIGHUP remove it before the program ends by the
// signal (the shell's status 128 + n); a signal the program was started ignoring stays
// ignored.

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace ke::cli {

// Why a target is refused before anything is written.
enum class Refusal {
  None,
  Folder,
  DanglingLink,
  LinkLoop,
  Device,
  Fifo,
  Socket,
  WriteProtected,
};

// The command line's text of a refusal, after "cannot create 'x': ":
//   Folder          "it is a folder, not a file"
//   DanglingLink    "it is a symbolic link to nothing (a dangling link)"
//   LinkLoop        "it is a loop of symbolic links"
//   Device          "it is a device, not a file"
//   Fifo            "it is a named pipe (FIFO), not a file"
//   Socket          "it is a socket, not a file"
//   WriteProtected  "the file is write-protected"
std::string_view RefusalText(Refusal refusal);

// What went wrong: a refusal, or the system's error number of the step that failed.
struct SaveProblem {
  Refusal refusal = Refusal::None;
  int error = 0;  // errno; 0 with no refusal: nothing went wrong

  explicit operator bool() const { return refusal != Refusal::None || error != 0; }
  // The refusal's text, else the system's ("No space left on device").
  std::string Text() const;
};

// The file a save of `path` writes: `path` itself, or the file a link names.
struct SaveTarget {
  std::string file;     // the path of the file that is replaced or made
  bool exists = false;  // it is there already
  dev_t device = 0;     // and these are its device and inode
  ino_t inode = 0;
  mode_t mode = 0;  // its permissions
  uid_t owner = 0;
  gid_t group = 0;
};

// Examines `path` as described above, without opening it; a problem when it is refused
// or cannot be examined (a folder on the way that is missing is left to the save itself).
SaveProblem ExamineTarget(const std::string& path, SaveTarget& target);

// The temporary name beside `file` in a folder whose names take at most `nameMax` bytes:
// "answers.csv.XXXXXX", its stem cut (at a character of UTF-8) when the whole is longer.
std::string TemporaryNameFor(const std::string& file, std::size_t nameMax);

class ReplacingFile {
 public:
  ReplacingFile() = default;
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;
  ~ReplacingFile();  // without Commit, the temporary file is removed

  // Examines `path` and opens the temporary file beside its target; a problem when it is
  // refused or the temporary file cannot be made (the folder is missing, read-only, ...).
  SaveProblem Open(const std::string& path);

  // Writes all of `size` bytes; false once a write has failed (Problem() says why), and
  // every later write fails too.
  bool Write(const void* data, std::size_t size);

  // Flushes the file to its disk, closes it and renames it over the target; false, with
  // the temporary file removed and the target as it was, when a step failed.
  bool Commit();

  // Drops what was written; the target stays as it was.
  void Discard();

  const SaveProblem& Problem() const { return problem_; }
  bool IsOpen() const { return fd_ >= 0; }

 private:
  void Fail(int errorNumber);
  // Closes and removes the temporary file, keeping the problem.
  void Abandon();

  int fd_ = -1;
  int slot_ = -1;  // its place among the files removed on a signal
  SaveTarget target_;
  std::string temporary_;
  SaveProblem problem_;
};

}  // namespace ke::cli
