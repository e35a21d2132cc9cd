// SPDX-License-Identifier: MIT
// The files of the command line: a read that fails ends the input with its reason instead
// of throwing; a result file appears whole or not at all, with the permissions of the one
// it replaces; a failed write is kept and fails every later one.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>

#include "cli/input_file.h"
#include "cli/output_file.h"

namespace ke::cli {
namespace {

// A file that cannot be opened reads as the empty text, so a missing file fails the comparisons
// with "old\n" below.
std::string ReadWhole(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// On Linux a directory can be opened for reading and fails only when read, so Open has to find
// that out itself. The name must be available after a failed Open too, for use in a message.
TEST(InputFile, OpenProblems) {
  const struct {
    const char* path;
    const char* reason;
  } rows[] = {
      {"/nonexistent/cases.csv", "No such file or directory"},
      {"/", "Is a directory"},
  };
  for (const auto& row : rows) {
    InputFile file;
    EXPECT_EQ(file.Open(row.path), row.reason);
    EXPECT_EQ(file.Name(), std::string("'") + row.path + "'");
  }
}

TEST(InputFile, AReadErrorEndsTheInputWithItsReason) {
  InputFile file;
  // This file opens normally, but reading starts at address 0, which is not mapped, so the first
  // read fails with EIO.
  ASSERT_EQ(file.Open("/proc/self/mem"), "");
  std::istream in(&file);
  std::string line;
  EXPECT_FALSE(std::getline(in, line));  // no exception, only the end
  // To the stream a failed read looks like an ordinary end of input; only ReadError tells the two
  // apart, so it has to be asked after the last line.
  EXPECT_EQ(file.ReadError(), "Input/output error");
}

TEST(InputFile, ARegularFileHasASizeAPipeStreams) {
  const std::string path = testing::TempDir() + "knife-edge-input-file.csv";
  // The temporary stream is closed at the end of this statement, so all 6 bytes are in the file
  // before it is opened for reading.
  std::ofstream(path, std::ios::binary) << "f\n100\n";
  InputFile regular;
  ASSERT_EQ(regular.Open(path), "");
  EXPECT_EQ(regular.Size(), 6u);
  EXPECT_FALSE(regular.Interactive());
  std::istream in(&regular);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(all, "f\n100\n");
  EXPECT_EQ(regular.ReadError(), "");
  std::remove(path.c_str());

  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  // Standard input belongs to the whole process: it is saved here, replaced by the pipe's reading
  // end, and put back once `piped` is gone.
  const int saved = dup(STDIN_FILENO);
  dup2(fds[0], STDIN_FILENO);
  {
    InputFile piped;
    ASSERT_EQ(piped.Open("-"), "");
    EXPECT_EQ(piped.Name(), "standard input");
    EXPECT_TRUE(piped.Interactive());
    EXPECT_EQ(piped.Size(), std::nullopt);
    EXPECT_EQ(piped.in_avail(), 0) << "nothing has arrived: a read would wait";
    ASSERT_EQ(write(fds[1], "x", 1), 1);
    EXPECT_GT(piped.in_avail(), 0);
  }
  dup2(saved, STDIN_FILENO);
  for (int fd : {saved, fds[0], fds[1]}) close(fd);
}

TEST(OutputFile, ReplacedOnlyByACommit) {
  const std::string path = testing::TempDir() + "knife-edge-output-file.csv";
  std::ofstream(path, std::ios::binary) << "old\n";
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  {
    OutputFile file;
    ASSERT_EQ(file.Open(path), "");
    std::ostream out(&file);
    // The flush matters: without it the old text could still be there merely because the new one
    // was waiting in a buffer.
    out << "new\n" << std::flush;
    EXPECT_EQ(ReadWhole(path), "old\n") << "written beside it, not into it";
  }  // dropped without a commit
  EXPECT_EQ(ReadWhole(path), "old\n");
  {
    OutputFile file;
    ASSERT_EQ(file.Open(path), "");
    std::ostream out(&file);
    // Nothing is flushed here, so Commit itself has to write out what is still buffered before it
    // replaces the file.
    out << "new\n";
    EXPECT_TRUE(file.Commit());
  }
  EXPECT_EQ(ReadWhole(path), "new\n");
  struct stat status {};
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0640u) << "the permissions of the file it replaced";
  std::remove(path.c_str());
  // No temporary file is left beside it.
  for (const auto& entry : std::filesystem::directory_iterator(testing::TempDir())) {
    EXPECT_FALSE(entry.path().filename().string().starts_with("knife-edge-output-file.csv.")) << entry.path();
  }
}

TEST(OutputFile, AFailedWriteIsKept) {
  // A write past the file size limit fails (EFBIG) in the middle, as a full disk does.
  const std::string path = testing::TempDir() + "knife-edge-output-limit.csv";
  std::ofstream(path, std::ios::binary) << "old\n";
  rlimit previous{};
  getrlimit(RLIMIT_FSIZE, &previous);
  rlimit limited = previous;
  // Only the soft limit is lowered. The hard one stays, so the process may raise the limit again
  // without special rights.
  limited.rlim_cur = 4096;
  // By default SIGXFSZ ends the process; ignored, it lets the write return EFBIG, which is the
  // failure wanted here.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  {
    OutputFile file;
    ASSERT_EQ(file.Open(path), "");
    std::ostream out(&file);
    out << std::string(100000, 'x');
    EXPECT_FALSE(out) << "the stream turns bad at the first failed write";
    EXPECT_EQ(file.WriteError(), "File too large");
    // After a failed write Commit must refuse, or a cut-off result would replace the old file.
    EXPECT_FALSE(file.Commit());
  }
  setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_EQ(ReadWhole(path), "old\n");
  std::remove(path.c_str());

  // Paths refused at Open, before anything is written. Commit must then return false as well, so a
  // caller cannot take an output that was never opened for a finished one.
  const struct {
    const char* path;
    const char* reason;
  } refused[] = {
      {"/nonexistent/answers.csv", "No such file or directory"},
      {"/", "it is a folder, not a file"},
      {"/dev/full", "it is a device, not a file"},
  };
  for (const auto& row : refused) {
    OutputFile file;
    EXPECT_EQ(file.Open(row.path), row.reason);
    EXPECT_FALSE(file.Commit());
  }
}

}  // namespace
}  // namespace ke::cli
