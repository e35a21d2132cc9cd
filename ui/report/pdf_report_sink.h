// SPDX-License-Identifier: MIT
#pragma once

// The report of `knife-edge compute --report FILE.pdf`: the command line's pages drawn as
// the window's report page, one after another into one PDF. It needs no display: where no
// Qt application exists yet it makes one on the offscreen platform, with the window's
// translation into the language of the command, when the report is opened (Qt's own
// texts stay English, as the command's messages are). The file is
// written through the program's saver (a temporary file in the same folder that takes
// the name only when complete, every write of the PDF writer checked), so a report that
// fails, a full disk among the causes, leaves what was there.

#include <QString>
#include <memory>
#include <string>

#include "cli/report_sink.h"

class QApplication;
class QPdfWriter;

namespace ke::ui {

class ReportCharts;
class ReportDocument;
class ReplacingDevice;

class PdfReportSink final : public cli::ReportSink {
 public:
  PdfReportSink();
  ~PdfReportSink() override;

  std::string Open(const std::string& path, Language language) override;
  void AddPage(const cli::ReportPage& page) override;
  std::string Close() override;

 private:
  void Discard();

  std::unique_ptr<QApplication> app_;  // only when none existed
  std::unique_ptr<ReplacingDevice> file_;
  std::unique_ptr<QPdfWriter> writer_;
  std::unique_ptr<ReportCharts> charts_;
  std::unique_ptr<ReportDocument> document_;
  bool titled_ = false;
};

}  // namespace ke::ui
