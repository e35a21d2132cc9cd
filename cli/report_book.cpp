// SPDX-License-Identifier: MIT
#include "cli/report_book.h"

namespace ke::cli {

std::vector<HeadingLine> HeadingOf(const BatchCase&) { return {}; }

ReportBook::ReportBook(const ComputeOptions& options, CommandLineStreams& streams)
    : options_(options), streams_(streams) {}

int ReportBook::Open() {
  if (!options_.reportPath) return 0;
  const std::string& path = *options_.reportPath;
  if (streams_.report == nullptr) {
    streams_.err << kErrorPrefix << "cannot create '" << path << "': reports are not available in this build\n";
    return kCannotCreateStatus;
  }
  if (const std::string reason = streams_.report->Open(path, options_.language); !reason.empty()) {
    streams_.err << kErrorPrefix << "cannot create '" << path << "': " << reason << '\n';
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
  page.series = &series;
  page.decimalSeparator = decimalSeparator;
  streams_.report->AddPage(page);
}

int ReportBook::Close() {
  if (!open_) return 0;
  open_ = false;
  if (const std::string reason = streams_.report->Close(); !reason.empty()) {
    streams_.err << kErrorPrefix << "cannot write '" << *options_.reportPath << "': " << reason << '\n';
    return kWriteErrorStatus;
  }
  return 0;
}

}  // namespace ke::cli
