// SPDX-License-Identifier: MIT
#include "ui/report/pdf_report_sink.h"

#include <QApplication>
#include <QPdfWriter>
#include <QSaveFile>
#include <clocale>
#include <cstdio>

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
  if (file_) file_->cancelWriting();
  file_.reset();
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
  file_ = std::make_unique<QSaveFile>(QString::fromStdString(path));
  if (!file_->open(QIODevice::WriteOnly)) {
    std::string reason = file_->errorString().toStdString();
    file_.reset();
    return reason;
  }
  writer_ = std::make_unique<QPdfWriter>(file_.get());
  SetUpPdfWriter(*writer_, QString());
  titled_ = false;
  if (!charts_) charts_ = std::make_unique<ReportCharts>();
  return {};
}

void PdfReportSink::AddPage(const cli::ReportPage& page) {
  if (!writer_) return;
  const ReportCase content = ReportCaseOf(page);
  // The document's title is that of its first page; the writer takes it before it starts.
  if (!titled_) {
    writer_->setTitle(ReportTitle(content));
    titled_ = true;
    document_ = std::make_unique<ReportDocument>(*writer_);
  }
  charts_->show(page.series != nullptr ? *page.series : cli::CaseSeries{}, content.result);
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
  if (!drawn) {
    reason = "the pages could not be drawn";
    file_->cancelWriting();
  } else if (!file_->commit()) {
    reason = file_->errorString().toStdString();
  }
  file_.reset();
  return reason;
}

}  // namespace ke::ui
