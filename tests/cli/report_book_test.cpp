// SPDX-License-Identifier: MIT
// What the command line hands a report sink: a single case's page, a batch's pages in the
// order of the rows (computed several at once or one at a time), numbered, each with the
// chart points its case left or none, a row that could not be read with its reason, the
// row's carried-through columns at its top; a sweep's pages; the book opened before
// anything is computed and the exit statuses of a sink that fails.
#include "cli/report_book.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/batch_run.h"
#include "cli/compute_run.h"

namespace ke::cli {
namespace {

// Keeps what each page said.
class RecordingSink final : public ReportSink {
 public:
  struct Page {
    std::size_t number;
    bool numbered;
    std::optional<int> variant;
    std::optional<Ending> ending;  // none: a bad row
    std::string badRow;
    std::size_t points = 0;  // of all the series
    char separator;
    std::vector<std::pair<std::string, std::string>> heading;
  };

  std::string Open(const std::string& path, Language openedIn) override {
    opened.push_back(path);
    language = openedIn;
    return openFailure;
  }
  void AddPage(const ReportPage& page) override {
    Page kept{
        page.number, page.numbered, page.report->variant, std::nullopt, page.report->badRow, 0, page.decimalSeparator,
        {}};
    if (page.report->outcome) kept.ending = page.report->outcome->ending;
    for (const PassThroughCell& cell : page.heading) kept.heading.emplace_back(cell.name, cell.value);
    if (page.series != nullptr) {
      for (const auto& chart : *page.series)
        for (const auto& series : chart) kept.points += series.size();
    }
    pages.push_back(kept);
  }
  std::string Close() override {
    ++closed;
    return closeFailure;
  }

  std::vector<std::string> opened;
  Language language = Language::Russian;
  std::vector<Page> pages;
  int closed = 0;
  std::string openFailure, closeFailure;
};

struct CommandRun {
  int status;
  std::string out, err;
};

std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Runs the command with its results in a file of its own and, given `input`, a batch file
// holding it; `out` is what the results file holds afterwards ("" when none was written).
CommandRun Compute(ComputeOptions options, ReportSink* sink, const std::optional<std::string>& input = {}) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("knife-report-book-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  if (input) {
    std::ofstream(folder / "cases.csv", std::ios::binary) << *input;
    options.batchPath = (folder / "cases.csv").string();
  }
  options.outputPath = (folder / "results").string();
  std::ostringstream err;
  const int status = RunCompute(options, '.', err, sink);
  CommandRun run{status, ReadWhole(folder / "results"), err.str()};
  std::filesystem::remove_all(folder);
  return run;
}

ComputeOptions Report(std::optional<int> variant = 1) {
  ComputeOptions options;
  options.inputs.variant = variant;
  options.reportPath = "answers.pdf";
  return options;
}

TEST(ReportPages, SingleCase) {
  RecordingSink sink;
  ComputeOptions options = Report();
  options.language = Language::English;
  const CommandRun run = Compute(options, &sink);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(sink.opened, std::vector<std::string>{"answers.pdf"});
  EXPECT_EQ(sink.language, Language::English);
  ASSERT_EQ(sink.pages.size(), 1u);
  EXPECT_FALSE(sink.pages[0].numbered);
  EXPECT_EQ(sink.pages[0].variant, 1);
  EXPECT_EQ(sink.pages[0].ending, Ending::Completed);
  EXPECT_GT(sink.pages[0].points, 1000u) << "the charts' points go with the page";
  EXPECT_EQ(sink.closed, 1);
}

TEST(ReportPages, NoReportAsked) {
  RecordingSink sink;
  ComputeOptions options = Report();
  options.reportPath.reset();
  EXPECT_EQ(Compute(options, &sink).status, 0);
  EXPECT_TRUE(sink.opened.empty());
  EXPECT_TRUE(sink.pages.empty());
}

// The rows' pages in order, whatever the number of threads: 70 rows span two blocks.
TEST(ReportPages, BatchPagesInRowOrder) {
  std::string input = "variant,f,name\n";
  for (int i = 0; i < 70; ++i) {
    const std::string name = "student " + std::to_string(i + 1);
    input += i % 7 == 3 ? "1,x," + name + "\n" : i % 7 == 5 ? "2\n" : std::to_string(i % 10 + 1) + ",," + name + "\n";
  }
  for (const unsigned threads : {1u, 4u}) {
    RecordingSink sink;
    std::istringstream in(input);
    std::ostringstream out, err, progressText;
    BatchSettings settings;
    settings.threads = threads;
    settings.report = &sink;
    ProgressLine progress(progressText, false, ProgressLine::Clock::now());
    EXPECT_EQ(RunBatch(in, out, err, settings, progress).exitStatus, 2);
    ASSERT_EQ(sink.pages.size(), 70u);
    for (std::size_t i = 0; i < sink.pages.size(); ++i) {
      const RecordingSink::Page& page = sink.pages[i];
      EXPECT_EQ(page.number, i + 1);
      EXPECT_TRUE(page.numbered);
      if (i % 7 == 5) {
        EXPECT_FALSE(page.ending) << i;
        EXPECT_EQ(page.badRow, "the row has 1 cells, the header 3") << i;
        EXPECT_EQ(page.heading, (std::vector<std::pair<std::string, std::string>>{{"name", ""}})) << i;
        EXPECT_EQ(page.points, 0u) << i;
      } else if (i % 7 == 3) {
        EXPECT_EQ(page.ending, Ending::Error) << i;
      } else {
        EXPECT_EQ(page.variant, static_cast<int>(i % 10 + 1)) << i;
        EXPECT_EQ(page.ending, Ending::Completed) << i;
        EXPECT_GT(page.points, 0u) << i;
      }
      if (i % 7 != 5) {
        EXPECT_EQ(page.heading,
                  (std::vector<std::pair<std::string, std::string>>{{"name", "student " + std::to_string(i + 1)}}))
            << i;
      }
    }
  }
}

// A sweep's cases are a book as a batch's rows are: one numbered page per value, in order,
// with nothing at their tops; a value that ends with the window's message has its page.
TEST(ReportPages, SweepPagesInOrder) {
  RecordingSink sink;
  ComputeOptions options = Report();
  options.sweeps.push_back(*ParseSweep("h=-100:100:50", '.').sweep);
  const CommandRun run = Compute(options, &sink);
  EXPECT_EQ(run.status, 1);
  ASSERT_EQ(sink.pages.size(), 5u);
  for (std::size_t i = 0; i < sink.pages.size(); ++i) {
    EXPECT_EQ(sink.pages[i].number, i + 1);
    EXPECT_TRUE(sink.pages[i].numbered);
    EXPECT_TRUE(sink.pages[i].heading.empty());
    EXPECT_EQ(sink.pages[i].ending, i == 2 ? Ending::Message : Ending::Completed) << i;
  }
  EXPECT_EQ(sink.closed, 1);
}

// A sink that cannot open ends the run before anything is computed or printed (73); one
// that cannot write ends it with 74 after the results.
TEST(ReportPages, SinkFailures) {
  RecordingSink refusing;
  refusing.openFailure = "No such file or directory";
  for (const std::optional<std::string>& input :
       {std::optional<std::string>(), std::optional<std::string>("variant\n1\n")}) {
    const CommandRun run = Compute(Report(input ? std::nullopt : std::optional<int>(1)), &refusing, input);
    EXPECT_EQ(run.status, kCannotCreateStatus);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "knife-edge: cannot create 'answers.pdf': No such file or directory\n");
  }
  EXPECT_TRUE(refusing.pages.empty());

  RecordingSink failing;
  failing.closeFailure = "No space left on device";
  CommandRun run = Compute(Report(std::nullopt), &failing, "variant\n1\n2\n");
  EXPECT_EQ(run.status, kWriteErrorStatus);
  EXPECT_EQ(run.err, "knife-edge: cannot write 'answers.pdf': No space left on device\n");
  EXPECT_EQ(failing.pages.size(), 2u);

  // A batch whose header cannot be read makes no report: the book is never written.
  RecordingSink unread;
  run = Compute(Report(std::nullopt), &unread, "colour\n1\n");
  EXPECT_EQ(run.status, kBadHeaderStatus);
  EXPECT_TRUE(unread.pages.empty());
  EXPECT_EQ(unread.closed, 0);

  // A program without a report sink refuses the option.
  run = Compute(Report(), nullptr);
  EXPECT_EQ(run.status, kCannotCreateStatus);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "knife-edge: cannot create 'answers.pdf': reports are not available in this build\n");
}

}  // namespace
}  // namespace ke::cli
