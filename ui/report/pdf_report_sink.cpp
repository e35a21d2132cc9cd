// SPDX-License-Identifier: MIT
#include "ui/report/pdf_report_sink.h"

#include <QApplication>
#include <QPdfWriter>
#include <clocale>
#include <cstdio>

#include "ui/files/replacing_device.h"
#include "ui/report/report_charts.h"
#include "ui/report/report_document.h"
#include "ui/report/report_page.h"
#include "ui/texts/window_text.h"

namespace ke::ui {
namespace {

// The application of a report made without a window: the offscreen platform, which
// draws with the system's fonts and opens no display.
// Qt's own warnings (a missing runtime folder, fonts) would mix with the command's
// messages on standard error; the command says what went wrong itself.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) std::fputs(qPrintable(message + u'\n'), stderr);
}

std::unique_ptr<QApplication> OffscreenApplication() {
  qInstallMessageHandler(QuietMessages);
  static int argc = 3;
  static char program[] = "knife-edge", option[] = "-platform", platform[] = "offscreen";
  static char* argv[] = {program, option, platform, nullptr};
  return std::make_unique<QApplication>(argc, argv);
}

}  // namespace

PdfReportSink::PdfReportSink() = default;

PdfReportSink::~PdfReportSink() { Discard(); }

void PdfReportSink::Discard() {
  document_.reset();
  writer_.reset();
  file_.reset();  // drops the temporary file
}

std::string PdfReportSink::Open(const std::string& path, Language language) {
  Discard();
  if (QCoreApplication::instance() == nullptr) {
    // Qt sets the C library's locale from the environment; the command's own texts (the
    // system's reasons, as for the series file) keep the one they had.
    const std::string locale = std::setlocale(LC_ALL, nullptr);
    app_ = OffscreenApplication();
    std::setlocale(LC_ALL, locale.c_str());
    InstallWindowTranslation(*app_, language);
  }
  file_ = std::make_unique<ReplacingDevice>();
  if (const cli::SaveProblem problem = file_->openFor(path)) {
    file_.reset();
    return problem.Text();
  }
  writer_ = std::make_unique<QPdfWriter>(file_.get());
  SetUpPdfWriter(*writer_, QString());
  titled_ = false;
  if (!charts_) charts_ = std::make_unique<ReportCharts>();
  return {};
}

void PdfReportSink::AddPage(const cli::ReportPage& page) {
  // Once a write has failed (a full disk) the report cannot be delivered: no more pages
  // are drawn, and Close says why.
  if (!writer_ || file_->problem()) return;
  const ReportCase content = ReportCaseOf(page);
  // The document's title is that of its first page; the writer takes it before it starts.
  if (!titled_) {
    writer_->setTitle(ReportTitle(content));
    titled_ = true;
    document_ = std::make_unique<ReportDocument>(*writer_);
  }
  charts_->show(page.series != nullptr ? *page.series : CaseSeries{}, content.completed);
  document_->addPage(content, *charts_);
}

std::string PdfReportSink::Close() {
  if (!file_) return "the report was not opened";
  // A report of no page (an empty batch) is one blank page.
  if (!document_) document_ = std::make_unique<ReportDocument>(*writer_);
  const bool drawn = document_->finish();
  document_.reset();
  writer_.reset();
  std::string reason;
  // A write the PDF writer made that failed (a full disk) is the reason, before the
  // drawing's own failure that it may have caused.
  if (!file_->problem() && !drawn) {
    reason = "the pages could not be drawn";
  } else if (file_->problem() || !file_->commit()) {
    reason = file_->problem().Text();
  }
  file_.reset();
  return reason;
}

}  // namespace ke::ui
