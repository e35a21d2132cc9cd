// SPDX-License-Identifier: MIT
// A batch: one report per row in the order of the rows, whatever the rows hold and however
// many cases are computed at once; the exit status of its worst ending; the progress line.
#include "cli/batch_run.h"

#include <sched.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace ke::cli {
namespace {

// What one run leaves behind, copied out of the streams before they go out of scope: the report,
// the error text and the summary.
struct BatchRun {
  std::string out, errors;
  BatchSummary summary;
};

// Runs RunBatch wholly in memory. The progress line is built switched off, and the helper checks
// that it wrote nothing, so each test using it also checks that progress text stays silent when
// disabled.
BatchRun Batch(const std::string& text, OutputFormat format = OutputFormat::Csv, unsigned threads = 1,
               char separator = '.', Language language = Language::Russian) {
  std::istringstream in(text);
  std::ostringstream out, errors, progressText;
  ProgressLine progress(progressText, false, ProgressLine::Clock::now());
  BatchSettings settings;
  settings.format = format;
  settings.threads = threads;
  settings.decimalSeparator = separator;
  settings.language = language;
  const BatchSummary summary = RunBatch(in, out, errors, settings, progress);
  EXPECT_EQ(progressText.str(), "");
  return {out.str(), errors.str(), summary};
}

// The first column, row, is the line in the batch file, so the first case after a one-line header
// is row 2.
constexpr const char* kHeader = "row,variant,f,r,z0,h,nf,lam,k,h0,hpr,vf,db,ending,code,field,message\n";

// One row for each kind of ending. Empty cells take the variant's own values, and a given cell
// replaces one: row 3 keeps variant 2's inputs but has nf 11. With '.' as separator, z0 "1,5" is
// an error, while the row of two cells under a header of three has only its row number, ending,
// code and message filled in.
TEST(Batch, ASmallFileWithABadRow) {
  const BatchRun run = Batch(
      "variant,nf,z0\n"
      "1,,\n"
      "2,11,\n"
      "3,,\"1,5\"\n"
      "4,8\n"
      "5,,\n");
  EXPECT_EQ(
      run.out,
      std::string(kHeader) +
          "2,1,100,100,10,50,8,3,\"   2.094\",\"  94.868\",\"  -0.430\",\"   0.759\",\"  -2.397\",completed,,,\n"
          "3,2,150,100,20,-50,11,,,,,,,message,nf-too-large,nf,Число зон Френеля не может быть больше 10.\n"
          "4,3,200,100,\"1,5\",50,8,,,,,,,error,invalid-float,,\"'1,5' is not a valid floating point value.\"\n"
          "5,,,,,,,,,,,,,bad-row,cell-count,,\"the row has 2 cells, the header 3\"\n"
          "6,5,150,100,20,50,8,2,\"   3.142\",\" 103.280\",\"  -0.395\",\"   0.735\",\"  -2.677\",completed,,,\n");
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(run.summary.rows, 5u);
  // The error in row 4 and the bad row 5 each call for status 2, which outranks the 1 of the
  // message in row 3.
  EXPECT_EQ(run.summary.exitStatus, 2);
}

// The ranking is 0 for completed cases, 1 for a message and 2 for an error or a bad row. The order
// of rows does not matter: a completed case after the message of variant 0 leaves the status at 1.
TEST(Batch, ExitStatusIsTheWorstEnding) {
  EXPECT_EQ(Batch("variant\n1\n2\n").summary.exitStatus, 0);
  EXPECT_EQ(Batch("variant\n1\n0\n2\n").summary.exitStatus, 1);
  EXPECT_EQ(Batch("f\n1\nx\n").summary.exitStatus, 2);
  EXPECT_EQ(Batch("variant\n1\n\"\n").summary.exitStatus, 2) << "a bad row counts as an error";
  const BatchRun empty = Batch("variant\n");
  // A batch with a header and no cases still gets the report's header line and succeeds, unlike a
  // header that cannot be read, which leaves the report empty.
  EXPECT_EQ(empty.out, kHeader);
  EXPECT_EQ(empty.summary.exitStatus, 0);
}

TEST(Batch, AHeaderThatCannotBeReadEndsItBeforeAnyRow) {
  const BatchRun run = Batch("variant,lam\n1,red\n");
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.errors, "knife-edge: column 'lam' has the name of a result column; rename it\n");
  EXPECT_EQ(run.summary.exitStatus, kBadHeaderStatus);
}

// The separator governs how z0 is read and how the inputs are shown, so lam appears as "1,5", yet
// the computed columns keep their point. The semicolon belongs to the input only: the report stays
// comma-delimited and therefore quotes cells that hold a comma.
TEST(Batch, TheSeparatorAppliesToEveryRow) {
  const BatchRun run = Batch("variant;z0\n3;30,0\n", OutputFormat::Csv, 1, ',');
  EXPECT_EQ(run.out,
            std::string(kHeader) +
                "2,3,200,100,\"30,0\",50,8,\"1,5\",\"   4.189\",\" 102.470\",\"  -0.398\",\"   0.737\",\"  -2.653\","
                "completed,,,\n");
}

// Every row's message in the language asked for, whichever thread computed it.
TEST(Batch, MessagesInEnglish) {
  std::string text = "variant,nf\n";
  // Even rows exceed the limit of 10 zones; odd rows use variant 0, whose f is 0. Alternating two
  // messages makes a swapped or misplaced row visible.
  for (int i = 0; i < 40; ++i) text += i % 2 == 0 ? "1,11\n" : "0,\n";
  const BatchRun run = Batch(text, OutputFormat::Csv, 4, '.', Language::English);
  std::istringstream lines(run.out);
  std::string line;
  std::getline(lines, line);
  for (int i = 0; i < 40; ++i) {
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_TRUE(line.ends_with(i % 2 == 0 ? ",message,nf-too-large,nf,Number of Fresnel zones cannot exceed 10."
                                          : ",message,f-zero,f,Not enough input data!"))
        << line;
  }
}

TEST(Batch, JsonArray) {
  // With no rows the brackets close on one line, not on lines of their own as they do around
  // objects.
  EXPECT_EQ(Batch("variant\n", OutputFormat::Json).out, "[]\n");
  const BatchRun run = Batch("variant\n0\n\"\n", OutputFormat::Json);
  EXPECT_EQ(
      run.out,
      "[\n"
      "{\"row\":2,\"variant\":0,\"inputs\":{\"f\":\"0\",\"r\":\"0\",\"z0\":\"0\",\"h\":\"0\",\"nf\":\"0\"},"
      "\"results\":{\"lam\":null,\"k\":null,\"h0\":null,\"hpr\":null,\"vf\":null,\"db\":null},"
      "\"values\":{\"lam\":null,\"k\":null,\"h0\":null,\"hpr\":null,\"vf\":null,\"db\":null},"
      "\"ending\":\"message\",\"code\":\"f-zero\",\"field\":\"f\",\"message\":\"Недостаточно входных данных!\"},\n"
      "{\"row\":3,\"variant\":null,\"inputs\":null,\"results\":null,\"values\":null,\"ending\":\"bad-row\","
      "\"code\":\"unclosed-quote\",\"field\":null,\"message\":\"a quoted field is not closed\"}\n"
      "]\n");
}

// JSON Lines: the array's objects, one per line, and nothing else.
TEST(Batch, JsonLinesAreTheArraysObjects) {
  EXPECT_EQ(Batch("variant\n", OutputFormat::JsonLines).out, "");
  const std::string text = "id,variant\n7,0\n8,1\n9,\"\n";
  const std::string array = Batch(text, OutputFormat::Json).out;
  // Two characters go from the front and two from the back, hence the size less 4.
  std::string objects = array.substr(2, array.size() - 4);  // without "[\n" and "]\n"
  // The pattern needs the line break between the braces, so only commas between rows match and
  // those inside an object stay. Erasing at + 1 removes the comma and keeps the closing brace and
  // the line break.
  for (std::size_t at = objects.find("},\n{"); at != std::string::npos; at = objects.find("},\n{", at)) {
    objects.erase(at + 1, 1);
  }
  const std::string lines = Batch(text, OutputFormat::JsonLines).out;
  EXPECT_EQ(lines, objects);
  EXPECT_TRUE(lines.starts_with("{\"row\":2,\"columns\":{\"id\":\"7\"},\"variant\":0,")) << lines;
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 3);
}

// A sink that takes `room` bytes and then fails every write, as a full disk does.
class FillingBuffer : public std::streambuf {
 public:
  explicit FillingBuffer(std::size_t room) : room_(room) {}
  std::size_t taken = 0;

 protected:
  // A chunk is taken whole or refused whole. Returning 0 for a chunk that is not empty puts the
  // stream into a failed state, which is what the batch has to notice.
  std::streamsize xsputn(const char*, std::streamsize n) override {
    if (taken + static_cast<std::size_t>(n) > room_) return 0;
    taken += static_cast<std::size_t>(n);
    return n;
  }
  // No put area is ever set, so single characters arrive here and count as one byte each. The null
  // pointer is harmless because xsputn does not read its data.
  int_type overflow(int_type c) override { return xsputn(nullptr, 1) == 1 ? c : traits_type::eof(); }

 private:
  std::size_t room_;
};

// Nothing is computed for long after a write failed: the batch ends within the block it
// was writing, with the failure in its summary.
TEST(Batch, StopsAtTheFirstFailedWrite) {
  std::string text = "variant\n";
  // A completed row of variant 1 takes about 90 bytes and the header 69, so the sink's 1000 bytes
  // are used up after some ten of the 5000 rows.
  for (int i = 0; i < 5000; ++i) text += "1\n";
  for (const unsigned threads : {1u, 4u}) {
    std::istringstream in(text);
    FillingBuffer sink(1000);
    std::ostream out(&sink);
    std::ostringstream errors, progressText;
    ProgressLine progress(progressText, false, ProgressLine::Clock::now());
    BatchSettings settings;
    settings.threads = threads;
    const BatchSummary summary = RunBatch(in, out, errors, settings, progress);
    EXPECT_TRUE(summary.writeFailed);
    // An upper bound, not an exact count: the batch may stop anywhere within its first block.
    EXPECT_LE(summary.rows, kBlockCases);
  }
}

TEST(Batch, SummaryLine) {
  BatchSummary summary;
  summary.rows = 5;
  summary.completed = 2;
  summary.messages = 1;
  summary.errors = 1;
  summary.badRows = 1;
  EXPECT_EQ(SummaryLine(summary), "knife-edge: 5 rows: 2 completed, 1 message, 1 error, 1 bad row");
  // Filled by position, so reordering the members of BatchSummary changes what this line means.
  summary = {1, 1, 0, 0, 0, 0, false};
  EXPECT_EQ(SummaryLine(summary), "knife-edge: 1 row: 1 completed, 0 messages, 0 errors, 0 bad rows");
  const BatchRun run = Batch("variant\n1\n0\n\"a\"b\n1\n");
  EXPECT_EQ(SummaryLine(run.summary), "knife-edge: 4 rows: 2 completed, 1 message, 0 errors, 1 bad row");
}

// Many blocks, computed several at a time, give the very output of one at a time.
TEST(Batch, ComputedAtOnceInTheOrderOfTheRows) {
  std::string text = "variant,nf,h\n";
  // The remainders mix the endings: variants 0 to 10, nf up to 12 and so sometimes over the limit,
  // and an h of "x" in every seventh row. The extra four-cell row follows i = 0, 50, ... 250, six
  // times, which gives the 306 rows expected below.
  for (int i = 0; i < 300; ++i) {
    text += std::to_string(i % 11) + "," + std::to_string(i % 13) + "," + (i % 7 == 0 ? "x" : std::to_string(i - 150)) +
            "\n";
    if (i % 50 == 0) text += "1,2,3,4\n";
  }
  const BatchRun one = Batch(text, OutputFormat::Csv, 1);
  const BatchRun many = Batch(text, OutputFormat::Csv, 6);
  EXPECT_EQ(one.summary.rows, 306u);
  EXPECT_EQ(many.out, one.out);
  EXPECT_EQ(many.summary.exitStatus, one.summary.exitStatus);
}

// The times are passed in, so nothing here waits on a real clock. The percentage is bytes read
// over total bytes: 250 of 1000 gives 25%.
TEST(ProgressLine, AfterASecondOnATerminalAndErasedAtTheEnd) {
  using namespace std::chrono_literals;
  const ProgressLine::Clock::time_point start{};
  std::ostringstream out;
  ProgressLine line(out, true, start);
  line.Update(10, 50, 1000, start + 900ms);
  EXPECT_EQ(out.str(), "") << "nothing in the first second";
  line.Update(20, 250, 1000, start + 1000ms);
  EXPECT_EQ(out.str(), "\rknife-edge: 20 cases, 25%");
  // Only 50 ms after the last text written, so this update is dropped.
  line.Update(21, 260, 1000, start + 1050ms);
  EXPECT_EQ(out.str(), "\rknife-edge: 20 cases, 25%") << "at most ten times a second";
  // Without a total there is no percentage. The new text has 18 characters against 25 before, so 7
  // blanks cover the rest.
  line.Update(1, 0, std::nullopt, start + 1200ms);
  EXPECT_EQ(out.str(), "\rknife-edge: 20 cases, 25%\rknife-edge: 1 case       ") << "the longer line blanked";
  line.Finish();
  // The line erased: 25 blanks over the longest line written.
  EXPECT_EQ(out.str(),
            "\rknife-edge: 20 cases, 25%\rknife-edge: 1 case       \r"
            "                         \r");
}

// The first line is disabled and stays silent even after 5 s; the second finishes after 300 ms,
// and as it never wrote anything, Finish has nothing to erase.
TEST(ProgressLine, NothingWhenNotATerminalOrQuick) {
  using namespace std::chrono_literals;
  const ProgressLine::Clock::time_point start{};
  std::ostringstream off, quick;
  ProgressLine disabled(off, false, start);
  disabled.Update(5, 5, 10, start + 5s);
  disabled.Finish();
  ProgressLine fast(quick, true, start);
  fast.Update(5, 10, 10, start + 300ms);
  fast.Finish();
  EXPECT_EQ(off.str(), "");
  EXPECT_EQ(quick.str(), "");
}

}  // namespace
}  // namespace ke::cli

namespace ke::cli {
namespace {

// The default worker count is the cores this process may run on, not the machine's: a
// process narrowed to two cores (as taskset and container limits narrow it) gets two.
TEST(BatchThreads, TheCoresOfTheAffinityMask) {
  cpu_set_t all;
  CPU_ZERO(&all);
  ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
  EXPECT_EQ(DefaultBatchThreads(), static_cast<unsigned>(CPU_COUNT(&all)));
  std::vector<std::size_t> cores;
  // Cores are picked from the current mask, since those outside it may not be available to this
  // process.
  for (std::size_t core = 0; core < CPU_SETSIZE && cores.size() < 2; ++core) {
    if (CPU_ISSET(core, &all)) cores.push_back(core);
  }
  if (cores.size() < 2) GTEST_SKIP() << "this process may run on one core only";
  cpu_set_t two;
  CPU_ZERO(&two);
  for (const std::size_t core : cores) CPU_SET(core, &two);
  ASSERT_EQ(sched_setaffinity(0, sizeof two, &two), 0);
  // Measured first and compared only after the old mask is back, so that a wrong count cannot
  // leave later tests confined to two cores.
  const unsigned narrowed = DefaultBatchThreads();
  sched_setaffinity(0, sizeof all, &all);
  EXPECT_EQ(narrowed, 2u);
}

}  // namespace
}  // namespace ke::cli
