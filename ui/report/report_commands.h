// SPDX-License-Identifier: MIT
#pragma once

// The window's two report commands, on the page of the case the results belong to (the
// last Compute that ran to its end), drawn from the charts as the window shows them
// (Chart3's comparison curves, marks and the case's cross, Chart2's covered parts of the
// zones, a kept case's faint lines, the keys as shown or hidden, the designed axes):
//
//   Печать…                  Ctrl+P         Qt's print dialog; the page on the printer
//                                           chosen, in its page size and margins (to a
//                                           PDF file through the saver, as below)
//   Сохранить отчёт (PDF)…   Ctrl+Shift+S   the save dialog (shared with the charts'),
//                                           then the page as PDF through the saver:
//                                           a temporary file and a rename, a failure
//                                           shown in a box
//
// Both are actions of the window (Qt::WindowShortcut) and items of every chart's menu,
// after its own, and of the menu of the panel's captions. The page is always of the last
// completed case (CaseRecord), with the line that says so when the window has moved on
// from it; before a completed Compute, and after Clear, both are disabled. The commands
// know no window: they follow the window's chart tools (ChartToolsController), which pass
// every command's result on.

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <string_view>

#include "command/command_result.h"
#include "ui/files/file_saver.h"
#include "ui/files/save_dialog.h"
#include "ui/report/report_page.h"

class QAction;
class QPagedPaintDevice;
class QPrinter;

namespace ke::ui {

class ChartToolsController;
class ReportCharts;

inline constexpr std::string_view kPrintText = QT_TRANSLATE_NOOP("Report", "Печать…");
// The print dialog's title: the item's text without the dots that say a dialog follows.
inline constexpr std::string_view kPrintDialogTitle = QT_TRANSLATE_NOOP("Report", "Печать");
inline constexpr std::string_view kSaveReportText = QT_TRANSLATE_NOOP("Report", "Сохранить отчёт (PDF)…");
inline constexpr std::string_view kSaveReportCaption = QT_TRANSLATE_NOOP("Report", "Сохранить отчёт");
inline constexpr FileFormat kPdfFormat = {QT_TRANSLATE_NOOP("MainWindow", "Документ PDF"), "pdf"};
inline constexpr char kPrintActionName[] = "printReportAction";
inline constexpr char kSaveReportActionName[] = "saveReportAction";

class ReportCommands final : public QObject {
  Q_OBJECT
 public:
  // Installs the commands on `window`, which owns this and carries the chart tools.
  explicit ReportCommands(QWidget& window);
  ~ReportCommands() override;

  QAction& printAction() const { return *print_; }
  QAction& saveAction() const { return *save_; }

  // The page of the last completed case, onto `printer` (the print command, once its dialog is
  // accepted; printing to a file goes through the saver instead); false when nothing
  // could be printed.
  bool print(QPrinter& printer) const;
  // What the print dialog's answer asks for: the page on the chosen printer, or, when it
  // prints to a PDF file, the page saved there through the saver (its failure in the box).
  bool printChosen(QPrinter& printer) const;
  // The page as a PDF document; empty while there is no completed case.
  QByteArray pdf() const;
  // The page's content as it would be printed now.
  ReportCase pageCase() const;
  // The page's charts as they would be printed now; none while there is no completed case.
  const ReportCharts* pageCharts() const;

  // For tests: who is told of a failed save (else a box over the window).
  void setSaveFailureReporter(SaveFailureReporter reporter) { reporter_ = std::move(reporter); }

 private:
  // The page, onto a printer or into a PDF writer.
  bool paint(QPagedPaintDevice& device) const;
  void commandFinished(const CommandResult& result);
  void openPrintDialog();
  void saveReport();
  void retranslate();
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The charts as the window shows them, and the page's case.
  void showCase() const;

  QWidget& window_;
  ChartToolsController& tools_;
  QAction* print_ = nullptr;
  QAction* save_ = nullptr;
  CaseRecord record_;  // the last completed case
  SaveFailureReporter reporter_;
  mutable std::unique_ptr<ReportCharts> charts_;  // made at the first report
};

}  // namespace ke::ui
