// SPDX-License-Identifier: MIT
// The program as scripts use it, under real conditions: inputs that cannot be read (as
// root and as an unprivileged user), the top level without a display, outputs that fail
// (a full device, a closed pipe), a terminal (under script(1)), a slow pipe, spreadsheet
// headers and carried-through columns, sweeps, the locale, and bytes in option values.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/child_process.h"

namespace ke::test {
namespace {

// Starts the built program as a child process and compares its output, error text and exit status
// with expected values. Program passes arguments directly, while Shell lets /bin/sh arrange
// redirections and pipes; both use the small environment that Environment builds. Tests that need
// a failing descriptor or a live pipe make it themselves. The two failed-output tests share one
// long batch file, created on first use and removed at exit.
const std::string kProgram = KNIFE_EDGE_PROGRAM;

std::vector<std::string> Environment(const std::string& locale = "C.UTF-8", std::vector<std::string> more = {}) {
  std::vector<std::string> environment = {"PATH=/usr/bin:/bin", "LC_ALL=" + locale};
  for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS", "LOCPATH"}) {
    if (const char* value = std::getenv(name)) environment.push_back(std::string(name) + "=" + value);
  }
  environment.insert(environment.end(), more.begin(), more.end());
  return environment;
}

ProcessResult Program(std::vector<std::string> arguments, const std::string& input = {},
                      const std::string& locale = "C.UTF-8") {
  arguments.insert(arguments.begin(), kProgram);
  return RunProcess(arguments, Environment(locale), input);
}

// `script` runs through /bin/sh: a shell line with the program as "$0".
ProcessResult Shell(const std::string& line, const std::vector<std::string>& more = {}) {
  // After -c and the line, sh takes the next argument as $0 and the rest as $1, $2 and so on.
  // Paths reach the line as parameters and need only quotes around them, no escaping.
  std::vector<std::string> arguments = {"/bin/sh", "-c", line, kProgram};
  arguments.insert(arguments.end(), more.begin(), more.end());
  return RunProcess(arguments, Environment());
}

// A path in the temporary folder, named for this process: the folder is shared with other
// runs of the suite, which remove their files when they end.
std::string TemporaryPath(const std::string& name) {
  return testing::TempDir() + std::to_string(getpid()) + "-" + name;
}

std::string TemporaryFile(const std::string& name, const std::string& content) {
  const std::string path = TemporaryPath(name);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
  return path;
}

// A file that cannot be opened gives an empty string and no failure, so a caller must compare with
// some non-empty text to prove that the file exists.
std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// A batch of `rows` completed cases, each an id and the five inputs.
std::string LongBatch(int rows) {
  // The ranges keep each row a completed case: f is 100 to 499, z0 is 1 to 98 and so below r =
  // 100, h is 1 to 100, and nf = 8 is under its limit of 10. Row 98, for example, is
  // 98,198,100,1,99,8.
  std::string text = "id,f,r,z0,h,nf\n";
  for (int i = 0; i < rows; ++i) {
    text += std::to_string(i) + "," + std::to_string(100 + i % 400) + ",100," + std::to_string(1 + i % 98) + "," +
            std::to_string(i % 100 + 1) + ",8\n";
  }
  return text;
}

const std::string& LongBatchFile() {
  // One per process: the tests may run side by side.
  static const std::string path =
      TemporaryFile("knife-edge-long-batch-" + std::to_string(getpid()) + ".csv", LongBatch(100000));
  // The static makes the registration happen once. It comes after `path` is built, and exit runs
  // such work in reverse order, so the handler still finds the string alive.
  static const int removed = std::atexit([] { std::remove(path.c_str()); });
  (void)removed;
  return path;
}

const std::string kUsageHint = "Try 'knife-edge --help' for more information.\n";

// --- Inputs that cannot be read ------------------------------------------------------

TEST(UnreadableInput, AMessageAndAStatusNeverAnAbort) {
  const struct {
    const char* line;
    const char* err;
    int status;
  } rows[] = {
      {"\"$0\" compute --batch .", "knife-edge: cannot open '.': Is a directory\n", 66},
      {"\"$0\" compute --batch - < /", "knife-edge: cannot open standard input: Is a directory\n", 66},
      {"\"$0\" compute --batch - <&-", "knife-edge: cannot open standard input: Bad file descriptor\n", 66},
      {"\"$0\" compute --batch /proc/self/mem", "knife-edge: cannot read '/proc/self/mem': Input/output error\n", 74},
      {"\"$0\" compute --batch /nonexistent.csv",
       "knife-edge: cannot open '/nonexistent.csv': No such file or directory\n", 66},
  };
  for (const auto& row : rows) {
    const ProcessResult result = Shell(row.line);
    EXPECT_EQ(result.err, row.err) << row.line;
    EXPECT_EQ(result.status, row.status) << row.line;
  }
}

// A file its user may not read: as that user when the tests run as one, else as nobody.
TEST(UnreadableInput, AFileTheUserMayNotRead) {
  const std::string path = TemporaryFile("knife-edge-unreadable.csv", "f\n100\n");
  ASSERT_EQ(chmod(path.c_str(), 0), 0);
  std::vector<std::string> arguments = {kProgram, "compute", "--batch", path};
  // Root passes over the permission bits, so the file would open despite mode 0. setpriv runs the
  // program as nobody instead, without root's supplementary groups.
  if (getuid() == 0) {
    if (access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "running as root without setpriv to become nobody";
    if (access(kProgram.c_str(), X_OK) != 0) GTEST_SKIP() << "the program is not reachable for nobody";
    arguments.insert(arguments.begin(), {"/usr/bin/setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"});
  }
  const ProcessResult result = RunProcess(arguments, Environment());
  EXPECT_EQ(result.err, "knife-edge: cannot open '" + path + "': Permission denied\n");
  EXPECT_EQ(result.status, 66);
  std::remove(path.c_str());
}

// --- The top level, with no display ----------------------------------------------------

TEST(TopLevel, WithoutADisplay) {
  const std::string usage = "Usage: knife-edge [--language ru|en] [Qt's options]\n";
  const struct {
    std::vector<std::string> arguments;
    std::string outStart;
    std::string err;
    int status;
  } rows[] = {
      {{"--bogus"}, "", "knife-edge: unknown option '--bogus'\n" + kUsageHint, 64},
      {{"Compute"}, "", "knife-edge: unknown command 'Compute': did you mean 'compute'?\n" + kUsageHint, 64},
      {{"--language", "en", "comptue"},
       "",
       "knife-edge: unknown command 'comptue': did you mean 'compute'?\n" + kUsageHint,
       64},
      {{"-h"}, usage, "", 0},
      {{"--help"}, usage, "", 0},
      {{"help"}, usage, "", 0},
      {{"--version"}, "knife-edge " KNIFE_VERSION "\n", "", 0},
      {{"compute", "--version"}, "knife-edge " KNIFE_VERSION "\n", "", 0},
      {{"--language", "en", "compute", "--variant", "1"}, "Wavelength                 3     m\n", "", 0},
      {{"--language=en", "compute", "--variant", "1", "--language", "ru"}, "Длина волны", "", 0},
  };
  for (const auto& row : rows) {
    const ProcessResult result = Program(row.arguments);
    EXPECT_TRUE(result.out.starts_with(row.outStart)) << row.arguments[0] << ": " << result.out;
    if (row.outStart.empty()) {
      EXPECT_EQ(result.out, "");
    }
    EXPECT_EQ(result.err, row.err) << row.arguments[0];
    EXPECT_EQ(result.status, row.status) << row.arguments[0];
  }
}

TEST(TopLevel, HelpAndVersionThatCannotBeWritten) {
  // /dev/full can be opened but fails writes with ENOSPC, while >&- leaves no descriptor at all.
  // The reasons differ, so only the common start is compared; compute --help gives no reason and
  // is compared whole.
  for (const char* line : {"\"$0\" --help > /dev/full", "\"$0\" --version > /dev/full", "\"$0\" -h >&-"}) {
    const ProcessResult result = Shell(line);
    EXPECT_TRUE(result.err.starts_with("knife-edge: cannot write standard output: ")) << line << ": " << result.err;
    EXPECT_EQ(result.status, 74) << line;
  }
  const ProcessResult compute = Shell("\"$0\" compute --help > /dev/full");
  EXPECT_EQ(compute.err, "knife-edge: cannot write standard output\n");
  EXPECT_EQ(compute.status, 74);
}

// --- Outputs that fail -------------------------------------------------------------------

// The batch stops at its first failed write: it ends (well inside the generous limit)
// with the reason, on 10^5 rows that would take seconds to compute.
TEST(FailedOutput, AFullDeviceEndsTheBatch) {
  const int full = open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  const ProcessResult result = RunProcessOn({kProgram, "compute", "--batch", LongBatchFile()}, Environment(), -1, full);
  close(full);
  EXPECT_EQ(result.err, "knife-edge: cannot write standard output: No space left on device\n");
  EXPECT_EQ(result.status, 74);
}

TEST(FailedOutput, AClosedPipeWithSigpipeIgnoredEndsTheBatch) {
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  close(pipeFds[0]);  // nobody reads; SIGPIPE is ignored by RunProcessOn and so by the child
  const ProcessResult result = RunProcessOn({kProgram, "compute", "--batch", LongBatchFile(), "--format", "jsonl"},
                                            Environment(), -1, pipeFds[1]);
  close(pipeFds[1]);
  EXPECT_EQ(result.err, "knife-edge: cannot write standard output: Broken pipe\n");
  EXPECT_EQ(result.status, 74);
}

TEST(FailedOutput, OutputFileReplacedOnlyWhenComplete) {
  // The file starts with other content, so the comparison below proves that it was replaced and
  // not appended to.
  const std::string path = TemporaryFile("knife-edge-answers.csv", "old\n");
  const ProcessResult result = Program({"compute", "--variant", "1", "--format", "csv", "--output", path});
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(ReadFile(path), Program({"compute", "--variant", "1", "--format", "csv"}).out);

  const ProcessResult missing = Program({"compute", "--variant", "1", "--output", "/nonexistent/answers.csv"});
  EXPECT_EQ(missing.err, "knife-edge: cannot create '/nonexistent/answers.csv': No such file or directory\n");
  EXPECT_EQ(missing.status, 73);

  // The points on standard output, the results in the file.
  const ProcessResult series = Program({"compute", "--variant", "1", "--series", "-", "--output", path});
  EXPECT_TRUE(series.out.starts_with("chart,series,x,y,colour\n")) << series.out.substr(0, 80);
  EXPECT_EQ(ReadFile(path), Program({"compute", "--variant", "1"}).out);
  std::remove(path.c_str());
}

// --- A terminal ------------------------------------------------------------------------

// Under script(1) standard output and standard error are one terminal: no progress line
// may land inside the rows; the batch ends with its summary. The rows come through a pipe
// that pauses for longer than the progress line waits, so it would be written if it could.
TEST(Terminal, NoProgressInsideTheRowsAndASummaryAtTheEnd) {
  if (access("/usr/bin/script", X_OK) != 0) GTEST_SKIP() << "script(1) is not installed";
  const std::string first = TemporaryFile("knife-edge-terminal-1.csv", LongBatch(50));
  const std::string second = TemporaryFile("knife-edge-terminal-2.csv", "1,100,100,10,50,8\n\"open\n");
  const std::string answers = TemporaryPath("knife-edge-terminal-answers.csv");
  const std::string summary = "knife-edge: 52 rows: 51 completed, 0 messages, 0 errors, 1 bad row\r\n";
  const std::string slowly = "(cat '$1'; sleep 1.5; cat '$2') | '$0' compute --batch -";

  const ProcessResult same = Shell("script -qec \"" + slowly + "\" /dev/null", {first, second});
  EXPECT_EQ(same.out.find("cases"), std::string::npos) << "a progress line among the rows";
  EXPECT_TRUE(same.out.starts_with("row,id,variant,")) << same.out;
  EXPECT_TRUE(same.out.ends_with(summary)) << same.out;
  EXPECT_EQ(same.status, 2);

  // Standard output a file: the progress line on the terminal, the file only rows.
  const ProcessResult apart = Shell("script -qec \"" + slowly + " > '$3'\" /dev/null", {first, second, answers});
  EXPECT_NE(apart.out.find("\rknife-edge: 52 cases"), std::string::npos) << apart.out;
  EXPECT_TRUE(apart.out.ends_with(summary)) << apart.out;
  const std::string rows = ReadFile(answers);
  EXPECT_TRUE(rows.starts_with("row,id,variant,"));
  EXPECT_EQ(rows.find("knife-edge"), std::string::npos);

  const ProcessResult quiet =
      Shell("script -qec \"" + slowly + " --quiet > '$3'\" /dev/null", {first, second, answers});
  EXPECT_EQ(quiet.out, "");
  for (const std::string& path : {first, second, answers}) std::remove(path.c_str());
}

// --- A slow pipe ---------------------------------------------------------------------------

// The header and the first row come out while the pipe is still open, before the next
// row has been written whole.
TEST(SlowPipe, EachRowAsSoonAsItArrives) {
  int in[2], out[2];
  ASSERT_EQ(pipe(in), 0);
  ASSERT_EQ(pipe(out), 0);
  std::signal(SIGPIPE, SIG_IGN);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    for (int fd : {in[0], in[1], out[0], out[1]}) close(fd);
    const std::vector<std::string> environment = Environment();
    std::vector<char*> env;
    for (const std::string& e : environment) env.push_back(const_cast<char*>(e.c_str()));
    env.push_back(nullptr);
    const char* argv[] = {kProgram.c_str(), "compute", "--batch", "-", "--format", "csv", nullptr};
    execve(argv[0], const_cast<char* const*>(argv), env.data());
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  auto readUntil = [&](const std::string& wanted) {
    std::string got;
    pollfd fd{out[0], POLLIN, 0};
    for (int waited = 0; got.find(wanted) == std::string::npos && waited < 30;) {
      if (poll(&fd, 1, 1000) <= 0) {
        ++waited;
        continue;
      }
      char buffer[4096];
      const ssize_t n = read(out[0], buffer, sizeof buffer);
      if (n <= 0) break;
      got.append(buffer, static_cast<std::size_t>(n));
    }
    return got;
  };
  const std::string header = "row,id,variant,f,r,z0,h,nf,lam,k,h0,hpr,vf,db,ending,code,field,message\n";
  ASSERT_EQ(write(in[1], "id,variant\n", 11), 11);
  EXPECT_EQ(readUntil("\n"), header) << "the header waits for a row";
  // A complete row, then half of the next one: the row is answered while the pipe stalls.
  ASSERT_EQ(write(in[1], "a,1\nb,", 6), 6);
  EXPECT_TRUE(readUntil("completed").starts_with("2,a,1,100,100,10,50,8,3,")) << "the row waits for more input";
  ASSERT_EQ(write(in[1], "0\n", 2), 2);
  close(in[1]);
  EXPECT_EQ(readUntil("data!\n"), "3,b,0,0,0,0,0,0,,,,,,,message,f-zero,f,Недостаточно входных данных!\n");
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 1);
}

// --- Batch files as spreadsheets write them, with columns carried through ----------------

TEST(BatchFiles, SpreadsheetHeadersAndCarriedColumnsInEveryForm) {
  const std::string batch = "sep=;\r\n\r\nname;variant;h;\r\nИванов;1;-50;\r\n\"Петров; П.\";9;;\r\n";
  const ProcessResult csv = Program({"compute", "--batch", "-"}, batch);
  EXPECT_EQ(
      csv.out,
      "row,name,variant,f,r,z0,h,nf,lam,k,h0,hpr,vf,db,ending,code,field,message\n"
      "4,Иванов,1,100,100,10,-50,8,3,\"   2.094\",\"  94.868\",\"   0.430\",\"   0.328\",\"  -9.677\",completed,,,\n"
      "5,Петров; П.,9,200,100,10,50,8,1.5,\"   4.189\",\"  67.082\",\"  -0.609\",\"   0.885\",\"  -1.062\","
      "completed,,,\n");
  EXPECT_EQ(csv.status, 0);

  const ProcessResult json = Program({"compute", "--batch", "-", "--format", "json"}, batch);
  EXPECT_TRUE(json.out.starts_with("[\n{\"row\":4,\"columns\":{\"name\":\"Иванов\"},\"variant\":1,")) << json.out;
  EXPECT_NE(json.out.find("\n{\"row\":5,\"columns\":{\"name\":\"Петров; П.\"},\"variant\":9,"), std::string::npos);
  const ProcessResult lines = Program({"compute", "--batch", "-", "--format", "jsonl"}, batch);
  EXPECT_TRUE(lines.out.starts_with("{\"row\":4,\"columns\":{\"name\":\"Иванов\"},\"variant\":1,")) << lines.out;
  EXPECT_NE(lines.out.find("}\n{\"row\":5,\"columns\":{\"name\":\"Петров; П.\"},\"variant\":9,"), std::string::npos);
  EXPECT_TRUE(lines.out.ends_with("\"message\":null}\n"));

  const ProcessResult utf16 = Program({"compute", "--batch", "-"}, std::string("\xFF\xFEv\0a\0r\0\n\0", 10));
  EXPECT_EQ(utf16.out, "");
  EXPECT_EQ(utf16.err, "knife-edge: UTF-16 is not supported, save as UTF-8\n");
  EXPECT_EQ(utf16.status, 65);
}

// Every code a batch can reach, beside its text.
TEST(BatchFiles, EachEndingsCode) {
  const ProcessResult result = Program({"compute", "--batch", "-", "--format", "jsonl", "--language", "en"},
                                       "variant,f,r,z0,h,nf\n"
                                       "1,,,,,\n,0,1,1,1,1\n1,,0,,,\n1,,,0,,\n1,,,,0,\n1,,,,,0\n1,,,,,11\n1,x,,,,\n"
                                       "1,,x,,,\n1,,,,,-1\n1,,10,20,,\n1,,1e39,,,\n\"a\"b\n1,2\n11,,,,,\n" +
                                           std::string(17 << 20, 'x') + "\n\"open\n");
  std::vector<std::string> codes;
  std::istringstream lines(result.out);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t at = line.find("\"code\":");
    ASSERT_NE(at, std::string::npos) << line;
    codes.push_back(line.substr(at + 7, line.find(',', at) - at - 7));
  }
  EXPECT_EQ(codes, (std::vector<std::string>{"null", "\"f-zero\"", "\"r-zero\"", "\"z0-zero\"", "\"h-zero\"",
                                             "\"nf-zero\"", "\"nf-too-large\"", "\"invalid-integer\"",
                                             "\"invalid-float\"", "\"division-by-zero\"", "\"invalid-operation\"",
                                             "\"overflow\"", "\"text-after-quote\"", "\"cell-count\"",
                                             "\"invalid-variant\"", "\"row-too-long\"", "\"unclosed-quote\""}));
  EXPECT_EQ(result.status, 2);
}

// A file a Russian spreadsheet saved (CP1251) is refused where it stops being UTF-8,
// before a row is written, and read with --encoding windows-1251.
TEST(BatchFiles, Windows1251RefusedAsUtf8AndReadWhenNamed) {
  // "name,variant" / "Иванов,1" / "Пётр Ёлкин,2" in CP1251.
  const std::string cp1251 = "name,variant\n\xC8\xE2\xE0\xED\xEE\xE2,1\n\xCF\xB8\xF2\xF0 \xA8\xEB\xEA\xE8\xED,2\n";
  const std::string path = TemporaryFile("knife-edge-cp1251.csv", cp1251);
  const std::string answers = TemporaryFile("knife-edge-cp1251-answers.csv", "old\n");
  const ProcessResult refused = Program({"compute", "--batch", path, "--output", answers});
  EXPECT_EQ(refused.err, "knife-edge: '" + path +
                             "' is not UTF-8: line 2, byte 1 (0xC8); a file a Russian "
                             "spreadsheet saved is windows-1251: read it with --encoding windows-1251\n");
  EXPECT_EQ(refused.status, 65);
  EXPECT_EQ(ReadFile(answers), "old\n");

  const ProcessResult read = Program({"compute", "--batch", path, "--encoding", "windows-1251", "--format", "jsonl"});
  EXPECT_EQ(read.err, "");
  EXPECT_NE(read.out.find("{\"row\":2,\"columns\":{\"name\":\"Иванов\"},\"variant\":1,"), std::string::npos)
      << read.out;
  EXPECT_NE(read.out.find("{\"row\":3,\"columns\":{\"name\":\"Пётр Ёлкин\"},\"variant\":2,"), std::string::npos);
  EXPECT_EQ(read.status, 0);
  // Through a pipe, the rows before the fault are answered, then the run ends the same way.
  const ProcessResult piped = Program({"compute", "--batch", "-"}, "variant\n1\n2\n\xC0\n3\n");
  EXPECT_EQ(piped.err,
            "knife-edge: standard input is not UTF-8: line 4, byte 1 (0xC0); a file a Russian "
            "spreadsheet saved is windows-1251: read it with --encoding windows-1251\n");
  EXPECT_EQ(piped.status, 65);
  for (const std::string& file : {path, answers}) std::remove(file.c_str());
}

// Inputs that are not what they seem, each with the message that says what they are.
TEST(BatchFiles, WhatTheInputIs) {
  const struct {
    const char* row;
    std::string input;
    std::string err;
  } rows[] = {
      {"random bytes", std::string("\x13\x9a\0\xff\x01\x02\0\0\x7f", 9) + "\nf\n",
       "knife-edge: '$' is not a text file (it holds NUL bytes): a batch is a CSV text file\n"},
      {"a spreadsheet's .xlsx, renamed", std::string("PK\x03\x04\x14\0\x06\0\x08\0\0\0!\0", 14),
       "knife-edge: '$' is not a text file (it holds NUL bytes): a batch is a CSV text file\n"},
      {"UTF-16 without its mark", std::string("f\0,\0h\0\n\0", 8),
       "knife-edge: UTF-16 is not supported, save as UTF-8\n"},
      {"an old Mac's CR line ends", "f,r,z0,h,nf\r100,100,10,50,8\r",
       "knife-edge: line ends are CR only: save with LF or CRLF\n"},
      {"a text that ends inside a character", "f,name\n100,\xD0",
       "knife-edge: '$' is not UTF-8: line 2, byte 5 (0xD0, where the text ends inside a character); a file a Russian "
       "spreadsheet saved is windows-1251: read it with --encoding windows-1251\n"},
  };
  for (const auto& row : rows) {
    const std::string path = TemporaryFile("knife-edge-what-it-is.csv", row.input);
    const ProcessResult result = Program({"compute", "--batch", path});
    std::string err = row.err;
    if (const std::size_t at = err.find('$'); at != std::string::npos) err.replace(at, 1, path);
    EXPECT_EQ(result.err, err) << row.row;
    EXPECT_EQ(result.out, "") << row.row;
    EXPECT_EQ(result.status, 65) << row.row;
    std::remove(path.c_str());
  }
}

// A header cell with its unit is its input; one that looks like an input but is not is
// named in a warning, once, before the rows (--quiet silences it).
TEST(BatchFiles, HeadersWithUnits) {
  const std::string batch = "f (MHz),r [km],z0(km),h [m],NF,f_MHz\n100,100,10,50,8,x\n200,100,10,50,8,y\n";
  const ProcessResult result = Program({"compute", "--batch", "-"}, batch);
  EXPECT_EQ(result.out,
            "row,f_MHz,variant,f,r,z0,h,nf,lam,k,h0,hpr,vf,db,ending,code,field,message\n"
            "2,x,,100,100,10,50,8,3,\"   2.094\",\"  94.868\",\"  -0.430\",\"   0.759\",\"  -2.397\",completed,,,\n"
            "3,y,,200,100,10,50,8,1.5,\"   4.189\",\"  67.082\",\"  -0.609\",\"   0.885\",\"  -1.062\",completed,,,\n");
  EXPECT_EQ(
      result.err,
      "knife-edge: warning: column 'f_MHz' is carried through, not read as the input f; name it 'f' or 'f (MHz)'\n");
  EXPECT_EQ(result.status, 0);
  const ProcessResult quiet = Program({"compute", "--batch", "-", "--quiet"}, batch);
  EXPECT_EQ(quiet.err, "");
  EXPECT_EQ(quiet.out, result.out);
  // Names that only begin with an input's letter are names of their own.
  const ProcessResult names = Program({"compute", "--batch", "-"}, "variant,freq,height,row_id,nfz\n1,a,b,c,d\n");
  EXPECT_EQ(names.err, "");
}

// --jobs sets how many cases are computed at once; the answers are the same.
TEST(BatchFiles, JobsGiveTheSameAnswers) {
  const std::string batch = LongBatch(500);
  const ProcessResult one = Program({"compute", "--batch", "-", "--jobs", "1"}, batch);
  const ProcessResult many = Program({"compute", "--batch", "-", "--jobs", "7"}, batch);
  EXPECT_EQ(one.status, 0);
  EXPECT_EQ(one.out, many.out);
  EXPECT_EQ(one.out, Program({"compute", "--batch", "-"}, batch).out);
}

// --- Sweeps --------------------------------------------------------------------------------

TEST(Sweeps, TwoSweepsGiveEveryPair) {
  const ProcessResult result =
      Program({"compute", "--variant", "1", "--sweep", "z0=10:30:10", "--sweep", "nf=8:11:3", "--format", "csv"});
  std::vector<std::string> inputs;
  std::istringstream lines(result.out);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, "row,variant,f,r,z0,h,nf,lam,k,h0,hpr,vf,db,ending,code,field,message");
  while (std::getline(lines, line)) inputs.push_back(line.substr(0, line.find(",3,")));
  EXPECT_EQ(inputs,
            (std::vector<std::string>{
                "1,1,100,100,10,50,8",
                "2,1,100,100,10,50,11,,,,,,,message,nf-too-large,nf,Число зон Френеля не может быть больше 10.",
                "3,1,100,100,20,50,8",
                "4,1,100,100,20,50,11,,,,,,,message,nf-too-large,nf,Число зон Френеля не может быть больше 10.",
                "5,1,100,100,30,50,8",
                "6,1,100,100,30,50,11,,,,,,,message,nf-too-large,nf,Число зон Френеля не может быть больше 10."}));
  EXPECT_EQ(result.status, 1);
}

// --- The locale ------------------------------------------------------------------------------

// Files for programs read and write '.' in every locale; the text form of typed options
// keeps the user's separator, as the window does.
TEST(Locale, FilesForProgramsDoNotDependOnIt) {
  const char* ru = "ru_RU.UTF-8";
  const ProcessResult batch = Program({"compute", "--batch", "-"}, "variant,r\n3,100.5\n", ru);
  EXPECT_NE(batch.out.find("\n2,3,200,100.5,30,50,8,1.5,"), std::string::npos) << batch.out;
  EXPECT_EQ(batch.status, 0);
  const ProcessResult comma =
      Program({"compute", "--batch", "-", "--decimal-separator", ","}, "variant;r\n3;100,5\n", ru);
  EXPECT_NE(comma.out.find("\n2,3,200,\"100,5\",30,50,8,\"1,5\","), std::string::npos) << comma.out;
  const ProcessResult json = Program({"compute", "--variant", "3", "--format", "json"}, {}, ru);
  EXPECT_NE(json.out.find("\"lam\":\"1.5\""), std::string::npos) << json.out;
  EXPECT_NE(json.out.find("\"lam\":1.5,"), std::string::npos) << json.out;
  const ProcessResult text = Program({"compute", "--variant", "3", "--z0", "30,0"}, {}, ru);
  EXPECT_TRUE(text.out.starts_with("Длина волны                             1,5   м\n")) << text.out;
}

// --- Bytes in option values --------------------------------------------------------------------

// An option's bytes are kept as typed; a batch, a text file, must be UTF-8 (or be read
// as windows-1251), and one that is not is refused at the byte where it stops being so.
TEST(OptionBytes, KeptAsTypedWhereABatchMustBeText) {
  // "\xFF\xC0" "1": two strings joined, as "\xFF\xC01" would be one escape too many.
  const std::string bytes = std::string("\xFF\xC0") + "1";
  const ProcessResult option = Program({"compute", "--variant", "1", "--f", bytes});
  EXPECT_EQ(option.err,
            "knife-edge: '\xFF\xC0"
            "1' is not a valid integer value.\n");
  EXPECT_EQ(option.status, 2);
  const ProcessResult batch = Program({"compute", "--batch", "-"},
                                      "variant,f\n1,\xFF\xC0"
                                      "1\n");
  EXPECT_EQ(batch.err,
            "knife-edge: standard input is not UTF-8: line 2, byte 3 (0xFF); a file a Russian spreadsheet "
            "saved is windows-1251: read it with --encoding windows-1251\n");
  EXPECT_EQ(batch.status, 65);
}

}  // namespace
}  // namespace ke::test
