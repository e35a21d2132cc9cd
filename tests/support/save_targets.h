// SPDX-License-Identifier: MIT
#pragma once

// The names a save may be pointed at, made in a folder of the test's own: a file to
// replace, links (to a file, to nothing, in a loop, to a device), a folder, a device
// node, a FIFO, a socket and a write-protected file, each with what a save of it must
// do. The command line's tests and the window's run the same table against their saves.

#include <dirent.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "cli/replacing_file.h"

namespace ke::test {

struct SaveTargetCase {
  std::string row;       // what it is
  std::string path;      // the name given to the save
  std::string written;   // the file that takes the content; empty: refused
  cli::Refusal refusal;  // why it is refused
};

inline bool MakeFile(const std::string& path, const std::string& content, mode_t mode = 0644) {
  { std::ofstream(path, std::ios::binary) << content; }
  return chmod(path.c_str(), mode) == 0;
}

// Makes the targets in `folder` (which exists and is empty) and returns the table. The
// old content of every file is "old\n". A device node needs root (CAP_MKNOD): without it,
// its row is left out.
inline std::vector<SaveTargetCase> MakeSaveTargets(const std::string& folder) {
  const auto in = [&](const char* name) { return folder + "/" + name; };
  std::vector<SaveTargetCase> rows;
  MakeFile(in("file.txt"), "old\n");
  MakeFile(in("target.txt"), "old\n", 0640);
  symlink("target.txt", in("to-file").c_str());
  symlink("missing.txt", in("dangling").c_str());
  symlink("loop-b", in("loop-a").c_str());
  symlink("loop-a", in("loop-b").c_str());
  symlink("/dev/null", in("to-device").c_str());
  mkdir(in("folder").c_str(), 0755);
  mkfifo(in("fifo").c_str(), 0644);
  MakeFile(in("protected.txt"), "old\n", 0444);
  const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = in("socket");
  const bool socketMade = socketPath.size() < sizeof address.sun_path &&
                          (std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1),
                           bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0);
  close(sock);
  const bool deviceMade = mknod(in("device").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;  // as /dev/null

  using cli::Refusal;
  rows.push_back({"a file", in("file.txt"), in("file.txt"), Refusal::None});
  rows.push_back({"a new file", in("new.txt"), in("new.txt"), Refusal::None});
  rows.push_back({"a link to a file", in("to-file"), in("target.txt"), Refusal::None});
  rows.push_back({"a dangling link", in("dangling"), "", Refusal::DanglingLink});
  rows.push_back({"a loop of links", in("loop-a"), "", Refusal::LinkLoop});
  rows.push_back({"a link to a device", in("to-device"), "", Refusal::Device});
  rows.push_back({"a folder", in("folder"), "", Refusal::Folder});
  rows.push_back({"a FIFO", in("fifo"), "", Refusal::Fifo});
  rows.push_back({"a write-protected file", in("protected.txt"), "", Refusal::WriteProtected});
  if (socketMade) rows.push_back({"a socket", socketPath, "", Refusal::Socket});
  if (deviceMade) rows.push_back({"a device node", in("device"), "", Refusal::Device});
  return rows;
}

// What a folder holds, "name:kind" each, sorted ('l' a link, 'p' a FIFO, 's' a socket,
// 'c' a device, 'd' a folder, 'f' a file and its content): a failed or refused save
// leaves it as it was, and no save leaves a temporary file.
inline std::string FolderState(const std::string& folder) {
  std::vector<std::string> entries;
  if (DIR* dir = opendir(folder.c_str())) {
    while (const dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name == "." || name == "..") continue;
      struct stat status {};
      lstat((folder + "/" + name).c_str(), &status);
      std::string line = name + ":";
      if (S_ISLNK(status.st_mode)) {
        line += 'l';
      } else if (S_ISFIFO(status.st_mode)) {
        line += 'p';
      } else if (S_ISSOCK(status.st_mode)) {
        line += 's';
      } else if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) {
        line += 'c';
      } else if (S_ISDIR(status.st_mode)) {
        line += 'd';
      } else {
        std::ifstream file(folder + "/" + name, std::ios::binary);
        line += "f " + std::to_string(status.st_mode & 07777) + " " +
                std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
      }
      entries.push_back(line);
    }
    closedir(dir);
  }
  std::sort(entries.begin(), entries.end());
  std::string state;
  for (const std::string& entry : entries) state += entry + "\n";
  return state;
}

}  // namespace ke::test
