// SPDX-License-Identifier: MIT
#pragma once

// The window's two report commands, on the page of the case the results belong to (the
// last Compute that ran to its end), drawn from the charts as the window shows them
// (Chart3's comparison curves and the keys as shown or hidden, the designed axes):
//
//   Печать…                  Ctrl+P         Qt's print dialog; the page on the printer
//                                           chosen, in its page size and margins
//   Сохранить отчёт (PDF)…   Ctrl+Shift+S   the save dialog (shared with the charts'),
//                                           then the page as PDF through the saver:
//                                           a temporary file and a rename, a failure
//                                           shown in a box
//
// Both are actions of the window (Qt::WindowShortcut) and items of every chart's menu,
// after its own, and of the menu of the panel's captions; they are enabled while the
// window shows a completed Compute.

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <string_view>

#include "command/command_result.h"
#include "ui/files/file_saver.h"
#include "ui/files/save_dialog.h"

class QAction;
class QPrinter;

namespace ke::ui {

class MainWindow;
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
  // Installs the commands on `window`, which owns this.
  explicit ReportCommands(MainWindow& window);
  ~ReportCommands() override;

  QAction& printAction() const { return *print_; }
  QAction& saveAction() const { return *save_; }

  // The page of the shown case, onto `printer` (the print command, once its dialog is
  // accepted); false when nothing could be printed.
  bool print(QPrinter& printer) const;
  // The page as a PDF document; empty while no completed Compute is shown.
  QByteArray pdf() const;

  // For tests: who is told of a failed save (else a box over the window).
  void setSaveFailureReporter(SaveFailureReporter reporter) { reporter_ = std::move(reporter); }

 private:
  void commandFinished(const CommandResult& result);
  void openPrintDialog();
  void saveReport();
  void retranslate();
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The charts as the window shows them, and the page's case.
  void showCase() const;

  MainWindow& window_;
  QAction* print_ = nullptr;
  QAction* save_ = nullptr;
  std::optional<CommandResult> shown_;  // the last completed Compute
  SaveFailureReporter reporter_;
  mutable std::unique_ptr<ReportCharts> charts_;  // made at the first report
};

}  // namespace ke::ui
