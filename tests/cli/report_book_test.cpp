// SPDX-License-Identifier: MIT
// What the command line hands a report sink: a single case's page, a batch's pages in the
// order of the rows (computed several at once or one at a time), numbered, each with the
// chart points its case left or none, a row that could not be read with its reason; the
// book opened before anything is computed and the exit statuses of a sink that fails.
#include "cli/report_book.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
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
  };

  std::string Open(const std::string& path, Language language) override {
    opened.push_back(path);
    this->language = language;
    return openFailure;
  }
  void AddPage(const ReportPage& page) override {
    Page kept{page.number, page.numbered, page.report->variant, std::nullopt, page.report->badRow, 0,
              page.decimalSeparator};
    if (page.report->outcome) kept.ending = page.report->outcome->ending;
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

CommandRun Compute(ComputeOptions options, RecordingSink& sink, const std::string& input = {}) {
  std::istringstream in(input);
  std::ostringstream out, err;
  CommandLineStreams streams{in, out, err, false, std::nullopt, &sink};
  const int status = RunCompute(options, '.', streams);
  return {status, out.str(), err.str()};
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
  const CommandRun run = Compute(options, sink);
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
  EXPECT_EQ(Compute(options, sink).status, 0);
  EXPECT_TRUE(sink.opened.empty());
  EXPECT_TRUE(sink.pages.empty());
}

// The rows' pages in order, whatever the number of threads: 70 rows span two blocks.
TEST(ReportPages, BatchPagesInRowOrder) {
  std::string input = "variant,f\n";
  for (int i = 0; i < 70; ++i) input += i % 7 == 3 ? "1,x\n" : i % 7 == 5 ? "2\n" : std::to_string(i % 10 + 1) + ",\n";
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
        EXPECT_EQ(page.badRow, "the row has 1 cells, the header 2") << i;
        EXPECT_EQ(page.points, 0u) << i;
      } else if (i % 7 == 3) {
        EXPECT_EQ(page.ending, Ending::Error) << i;
      } else {
        EXPECT_EQ(page.variant, static_cast<int>(i % 10 + 1)) << i;
        EXPECT_EQ(page.ending, Ending::Completed) << i;
        EXPECT_GT(page.points, 0u) << i;
      }
    }
  }
}

// A sink that cannot open ends the run before anything is computed or printed (73); one
// that cannot write ends it with 74 after the results.
TEST(ReportPages, SinkFailures) {
  RecordingSink refusing;
  refusing.openFailure = "No such file or directory";
  CommandRun run = Compute(Report(), refusing);
  EXPECT_EQ(run.status, kCannotCreateStatus);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "knife-edge compute: cannot create 'answers.pdf': No such file or directory\n");
  EXPECT_TRUE(refusing.pages.empty());

  RecordingSink failing;
  failing.closeFailure = "No space left on device";
  ComputeOptions batch = Report(std::nullopt);
  batch.batchPath = "-";
  run = Compute(batch, failing, "variant\n1\n2\n");
  EXPECT_EQ(run.status, kWriteErrorStatus);
  EXPECT_EQ(run.err, "knife-edge compute: cannot write 'answers.pdf': No space left on device\n");
  EXPECT_EQ(failing.pages.size(), 2u);

  // A program without a report sink refuses the option.
  std::istringstream in;
  std::ostringstream out, err;
  CommandLineStreams streams{in, out, err, false, std::nullopt, nullptr};
  EXPECT_EQ(RunCompute(Report(), '.', streams), kCannotCreateStatus);
  EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace ke::cli
