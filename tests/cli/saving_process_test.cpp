// SPDX-License-Identifier: MIT
// The files the program writes, as a process: --output, --series and --report each
// against the same table of targets as the window's saver (links, a folder, a device
// node, a FIFO, a socket, a write-protected file), outputs that are the input or one
// another, a full disk (a small tmpfs in a mount namespace of its own), signals sent in
// the middle of a write, and names as long as the file system takes.
#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cli/replacing_file.h"
#include "support/child_process.h"
#include "support/save_targets.h"

namespace ke::test {
namespace {

const std::string kProgram = KNIFE_EDGE_PROGRAM;

std::vector<std::string> Environment() {
  std::vector<std::string> environment = {"PATH=/usr/bin:/bin:/usr/sbin:/sbin", "LC_ALL=C.UTF-8"};
  for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
    if (const char* value = std::getenv(name)) environment.push_back(std::string(name) + "=" + value);
  }
  return environment;
}

ProcessResult Compute(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), {kProgram, "compute"});
  return RunProcess(arguments, Environment());
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// A folder of the test's own, empty (the process's id in its name: tests run side by side).
std::string FreshFolder(const std::string& name) {
  const std::string folder = testing::TempDir() + "knife-edge-saving-" + std::to_string(getpid()) + "-" + name;
  static std::vector<std::string> made;
  static const int removed = std::atexit([] {
    std::error_code ignored;
    for (const std::string& path : made) std::filesystem::remove_all(path, ignored);
  });
  (void)removed;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  made.push_back(folder);
  return folder;
}

struct OutputOption {
  const char* option;
  std::vector<std::string> more;  // what the option needs besides its file
  const char* contentStart;       // what the file it writes starts with
};

// The results of a run that writes its points with --series go to a file elsewhere.
const std::string kSeriesResults = testing::TempDir() + "knife-edge-saving-series-results.txt";

const OutputOption kOutputs[] = {
    {"--output", {"--format", "csv"}, "variant,f,r,z0,h,nf,"},
    {"--series", {"--output", kSeriesResults}, "chart,series,x,y,colour\n"},
    {"--report", {}, "%PDF-"},
};

// Each option against each target: written through links, every special name refused
// with its own message (exit 73) and left as it was, nothing left beside it.
TEST(SaveTargets, EachOutputOptionAsTheWindowsSaver) {
  for (const OutputOption& output : kOutputs) {
    const std::string folder = FreshFolder(std::string("targets") + output.option);
    for (const SaveTargetCase& row : MakeSaveTargets(folder)) {
      SCOPED_TRACE(std::string(output.option) + " " + row.row);
      const std::string before = FolderState(folder);
      std::vector<std::string> arguments = {"--variant", "1", output.option, row.path};
      arguments.insert(arguments.end(), output.more.begin(), output.more.end());
      const ProcessResult result = Compute(arguments);
      if (row.written.empty()) {
        EXPECT_EQ(result.err,
                  "knife-edge: cannot create '" + row.path + "': " + std::string(cli::RefusalText(row.refusal)) + "\n");
        EXPECT_EQ(result.status, 73);
        EXPECT_EQ(FolderState(folder), before);
        continue;
      }
      EXPECT_EQ(result.err, "");
      EXPECT_EQ(result.status, 0);
      EXPECT_TRUE(ReadFile(row.written).starts_with(output.contentStart)) << ReadFile(row.written).substr(0, 40);
      struct stat link {
      }, written{};
      ASSERT_EQ(lstat(row.path.c_str(), &link), 0);
      ASSERT_EQ(lstat(row.written.c_str(), &written), 0);
      EXPECT_EQ(S_ISLNK(link.st_mode), row.path != row.written) << "a link stays a link";
      EXPECT_TRUE(S_ISREG(written.st_mode));
      if (row.row == "a link to a file") {
        EXPECT_EQ(written.st_mode & 07777, 0640u) << "the target keeps its mode";
      }
      // Nothing else changed, and no temporary file is left beside it.
      if (row.row == "a new file") {
        std::filesystem::remove(row.written);
      } else {
        std::ofstream(row.written, std::ios::binary | std::ios::trunc) << "old\n";
      }
      EXPECT_EQ(FolderState(folder), before);
    }
  }
}

// An output that is the batch's input, or another output of the run, is refused before
// anything is read or written: by its path, through a link, or by another name of it.
TEST(SaveTargets, AnOutputIsNeverTheInputOrAnotherOutput) {
  const std::string folder = FreshFolder("shared");
  const std::string cases = folder + "/cases.csv";
  const std::string content = "f,r,z0,h,nf\n100,100,10,50,8\n";
  std::ofstream(cases, std::ios::binary) << content;
  symlink("cases.csv", (folder + "/link.csv").c_str());
  link(cases.c_str(), (folder + "/hard.csv").c_str());
  const std::string inputMessage =
      "' is the batch's input: the results would replace the cases; give them another file\n";
  const struct {
    std::vector<std::string> arguments;
    std::string err;
  } rows[] = {
      {{"--batch", cases, "--output", cases}, "knife-edge: --output '" + cases + inputMessage},
      {{"--batch", cases, "--report", folder + "/link.csv"},
       "knife-edge: --report '" + folder + "/link.csv" + inputMessage},
      {{"--batch", cases, "--output", folder + "/hard.csv"},
       "knife-edge: --output '" + folder + "/hard.csv" + inputMessage},
      {{"--batch", folder + "/./cases.csv", "--output", cases}, "knife-edge: --output '" + cases + inputMessage},
      {{"--variant", "1", "--output", folder + "/same.pdf", "--report", folder + "/same.pdf"},
       "knife-edge: --output '" + folder + "/same.pdf' and --report '" + folder +
           "/same.pdf' are the same file: one would be lost; give each a file of its own\n"},
      {{"--variant", "1", "--series", folder + "/s.csv", "--output",
        folder + "/../" + std::filesystem::path(folder).filename().string() + "/s.csv"},
       "knife-edge: --output '" + folder + "/../" + std::filesystem::path(folder).filename().string() +
           "/s.csv' and --series '" + folder +
           "/s.csv' are the same file: one would be lost; give each a file of its own\n"},
      {{"--variant", "1", "--series", folder + "/s", "--report", folder + "/s", "--output", folder + "/o"},
       "knife-edge: --series '" + folder + "/s' and --report '" + folder +
           "/s' are the same file: one would be lost; give each a file of its own\n"},
  };
  for (const auto& row : rows) {
    const ProcessResult result = Compute(row.arguments);
    EXPECT_EQ(result.err, row.err);
    EXPECT_EQ(result.status, 73);
    EXPECT_EQ(ReadFile(cases), content);
    for (const char* made : {"/same.pdf", "/s.csv", "/s", "/o"}) {
      EXPECT_FALSE(std::filesystem::exists(folder + made)) << made;
    }
  }
  // Standard input that is the file is the input too.
  const ProcessResult piped = RunProcess(
      {"/bin/sh", "-c", "\"$0\" compute --batch - --output \"$1\" < \"$1\"", kProgram, cases}, Environment());
  EXPECT_EQ(piped.err, "knife-edge: --output '" + cases + inputMessage);
  EXPECT_EQ(piped.status, 73);
  EXPECT_EQ(ReadFile(cases), content);
}

// A full disk: a tmpfs of 256 KiB in a mount namespace of the run's own. Every output
// fails with the system's reason (exit 74), the old file whole, no temporary file left.
TEST(FullDisk, EveryOutputFailsAndKeepsTheOldFile) {
  if (access("/usr/bin/unshare", X_OK) != 0) GTEST_SKIP() << "unshare(1) is not installed";
  const ProcessResult probe = RunProcess({"/usr/bin/unshare", "-m", "/bin/true"}, Environment());
  if (probe.status != 0) GTEST_SKIP() << "this machine gives no mount namespace of its own: " << probe.err;
  const std::string folder = FreshFolder("full");
  const std::string cases = folder + "/cases.csv";
  {
    std::ofstream file(cases, std::ios::binary);
    file << "id,f,r,z0,h,nf\n";
    for (int i = 0; i < 2000; ++i) file << i << ",100,100,10," << i - 1000 << ",8\n";
  }
  const std::string disk = folder + "/disk";
  std::filesystem::create_directories(disk);
  const struct {
    const char* name;
    std::string arguments;
  } rows[] = {
      {"answers.csv", "--batch \"$2\" --output \"$1/answers.csv\""},
      {"points.csv", "--variant 1 --series \"$1/points.csv\" --output \"$2.out\""},
      {"book.pdf", "--batch \"$2\" --report \"$1/book.pdf\" --output \"$2.out\""},
      {"one.pdf", "--variant 1 --report \"$1/one.pdf\""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The disk is filled to 56 KiB of room first, so one page does not fit either.
    const std::string line =
        "mount --make-rprivate / && mount -t tmpfs -o size=256k tmpfs \"$1\" && "
        "head -c 200k /dev/zero > \"$1/filler\" && echo OLD > \"$1/" +
        std::string(row.name) + "\" && \"$0\" compute " + row.arguments +
        "; echo \"status $?\"; ls -a \"$1\"; cat \"$1/" + row.name + "\"";
    const ProcessResult result =
        RunProcess({"/usr/bin/unshare", "-m", "/bin/sh", "-c", line, kProgram, disk, cases}, Environment());
    if (result.out.empty()) GTEST_SKIP() << "this machine does not let the test mount a tmpfs: " << result.err;
    const std::string name = row.name;
    const std::string expected =
        "status 74\n.\n..\n" + (name < "filler" ? name + "\nfiller\n" : "filler\n" + name + "\n") + "OLD\n";
    EXPECT_TRUE(result.out == expected) << result.out.substr(0, 200);
    EXPECT_TRUE(
        result.err.starts_with("knife-edge: cannot write '" + disk + "/" + row.name + "': No space left on device\n"))
        << result.err;
  }
}

// Names of the running program's temporary files in `folder`.
std::vector<std::string> Temporaries(const std::string& folder, const std::string& stem) {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(stem + ".")) found.push_back(name);
  }
  return found;
}

// SIGINT, SIGTERM and SIGHUP while a long sweep is written: the temporary file is
// removed, the old file kept, and the program ends by the signal (128 + n).
TEST(Signals, RemoveTheTemporaryFileAndEndByTheSignal) {
  const std::string folder = FreshFolder("signals");
  for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
    for (const char* option : {"--output", "--report"}) {
      SCOPED_TRACE(std::string(strsignal(signalNumber)) + " " + option);
      const std::string target = folder + "/answers";
      std::ofstream(target, std::ios::binary) << "old\n";
      const pid_t pid = fork();
      if (pid == 0) {
        // The child's own signal settings: nothing ignored, nothing blocked.
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        for (const int s : {SIGINT, SIGTERM, SIGHUP}) std::signal(s, SIG_DFL);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        std::vector<std::string> arguments = {kProgram,  "compute", "--variant", "1", "--sweep", "h=-1000:1000:0.001",
                                              "--quiet", option,    target};
        if (std::string(option) == "--report") arguments.insert(arguments.end(), {"--output", folder + "/results"});
        ExecChild(arguments, Environment());
      }
      // Step 1: wait for its temporary file, step 2: the signal, step 3: its ending.
      bool seen = false;
      for (int i = 0; i < 3000 && !seen; ++i) {
        seen = !Temporaries(folder, "answers").empty();
        if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      EXPECT_TRUE(seen) << "no temporary file appeared";
      kill(pid, signalNumber);
      int status = 0;
      waitpid(pid, &status, 0);
      ASSERT_TRUE(WIFSIGNALED(status)) << "ended with " << WEXITSTATUS(status);
      EXPECT_EQ(WTERMSIG(status), signalNumber);
      EXPECT_EQ(Temporaries(folder, "answers"), std::vector<std::string>{});
      EXPECT_EQ(Temporaries(folder, "results"), std::vector<std::string>{});
      EXPECT_EQ(ReadFile(target), "old\n");
    }
  }
}

// A name of 255 bytes (the most a name may have) is made and then replaced: the
// temporary name beside it is cut to fit; a longer one is refused at once.
TEST(LongNames, TheLongestNameIsMadeAndReplaced) {
  const std::string folder = FreshFolder("long");
  for (const OutputOption& output : kOutputs) {
    SCOPED_TRACE(output.option);
    const std::string name = folder + "/" + std::string(251, 'n') + ".out";
    std::vector<std::string> arguments = {"--variant", "1", output.option, name};
    arguments.insert(arguments.end(), output.more.begin(), output.more.end());
    for (int time = 0; time < 2; ++time) {
      const ProcessResult result = Compute(arguments);
      EXPECT_EQ(result.err, "");
      EXPECT_EQ(result.status, 0);
    }
    EXPECT_TRUE(ReadFile(name).starts_with(output.contentStart));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
    std::filesystem::remove(name);
  }
  // One byte more is refused before anything is computed.
  const std::string tooLong = folder + "/" + std::string(256, 'n');
  const ProcessResult refused = Compute({"--variant", "1", "--output", tooLong});
  EXPECT_EQ(refused.err, "knife-edge: cannot create '" + tooLong + "': File name too long\n");
  EXPECT_EQ(refused.status, 73);
  EXPECT_EQ(cli::TemporaryNameFor("/a/" + std::string(255, 'n'), 255), "/a/" + std::string(248, 'n') + ".XXXXXX");
  EXPECT_EQ(cli::TemporaryNameFor("x.csv", 255), "x.csv.XXXXXX");
  // Cut before a character of UTF-8, not inside it: 124 two-byte letters and a suffix.
  std::string russian;
  for (int i = 0; i < 124; ++i) russian += "ж";
  EXPECT_EQ(cli::TemporaryNameFor(russian + ".csv", 255), russian.substr(0, 248) + ".XXXXXX");
  EXPECT_EQ(cli::TemporaryNameFor(russian + "xx.csv", 255), russian.substr(0, 248) + ".XXXXXX");
  std::string longer = "x";
  longer.append(russian).append(".csv");
  std::string cut = "x";
  cut.append(russian, 0, 246).append(".XXXXXX");
  EXPECT_EQ(cli::TemporaryNameFor(longer, 255), cut);
}

}  // namespace
}  // namespace ke::test
