// SPDX-License-Identifier: MIT
#include "cli/report_book.h"

namespace ke::cli {

// Takes a run's report through its sink in the order Open, pages, Close. The flag open_ ties the
// steps together: it is set once the sink has accepted the path, and without it AddCase and Close
// do nothing, so a run without a report can make the same calls. A reason returned by the sink
// becomes an error line and an exit status.
std::vector<PassThroughCell> HeadingOf(const CaseReport& report) { return report.passThrough; }

ReportBook::ReportBook(const ComputeOptions& options, ReportSink* sink, std::ostream& err)
    : options_(options), sink_(sink), err_(err) {}

int ReportBook::Open() {
  if (!options_.reportPath) return 0;
  std::string reason = sink_ == nullptr ? "reports are not available in this build"
                                        : sink_->Open(*options_.reportPath, options_.language);
  if (!reason.empty()) {
    err_ << kErrorPrefix << "cannot create " << Name() << ": " << reason << '\n' << std::flush;
    return kCannotCreateStatus;
  }
  open_ = true;
  return 0;
}

void ReportBook::AddCase(const CaseReport& report, const RecordedView& view, char decimalSeparator) {
  if (!open_) return;
  const CaseSeries series = SeriesOf(view);
  ReportPage page;
  page.report = &report;
  // The page only points at the series, which ends with this call, so the sink must take what it
  // needs within AddPage.
  page.series = &series;
  page.decimalSeparator = decimalSeparator;
  sink_->AddPage(page);
}

int ReportBook::Close() {
  if (!open_) return 0;
  // Cleared first, so a second Close returns 0 without reaching the sink, even after a failure.
  open_ = false;
  if (const std::string reason = sink_->Close(); !reason.empty()) {
    err_ << kErrorPrefix << "cannot write " << Name() << ": " << reason << '\n' << std::flush;
    return kWriteErrorStatus;
  }
  return 0;
}

}  // namespace ke::cli
