// SPDX-License-Identifier: MIT
#include "ui/report/report_commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QPrintDialog>
#include <QPrinter>

#include "ui/chart_tools/chart_tools_controller.h"
#include "ui/chart_tools/suggested_file_name.h"
#include "ui/chart_view/chart_menu.h"
#include "ui/chart_view/line_chart.h"
#include "ui/report/report_charts.h"
#include "ui/report/report_document.h"
#include "ui/report/report_page.h"
#include "ui/texts/window_text.h"
#include "ui/window/main_window.h"
#include "ui/window/results_clipboard.h"
#include "ui/window/window_design.h"

namespace ke::ui {
namespace {

constexpr QKeyCombination kPrintKey = QKeyCombination(Qt::CTRL, Qt::Key_P);
constexpr QKeyCombination kSaveReportKey = QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_S);

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
QString Translated(std::string_view text) { return QCoreApplication::translate(kReportContext, text.data()); }

LineChart& WindowChart(const MainWindow& window, ChartId id) {
  return *window.findChild<LineChart*>(Text(design::kCharts.at(static_cast<std::size_t>(id)).name));
}

}  // namespace

ReportCommands::ReportCommands(MainWindow& window) : QObject(&window), window_(window) {
  setObjectName(QStringLiteral("reportCommands"));
  print_ = new QAction(&window);
  print_->setObjectName(QLatin1String(kPrintActionName));
  print_->setShortcut(QKeySequence(kPrintKey));
  save_ = new QAction(&window);
  save_->setObjectName(QLatin1String(kSaveReportActionName));
  save_->setShortcut(QKeySequence(kSaveReportKey));
  for (QAction* action : {print_, save_}) {
    action->setShortcutContext(Qt::WindowShortcut);
    action->setEnabled(false);
    action->setProperty(kPanelMenuProperty, true);
    window.addAction(action);
  }
  connect(print_, &QAction::triggered, this, &ReportCommands::openPrintDialog);
  connect(save_, &QAction::triggered, this, &ReportCommands::saveReport);
  for (const ChartId id : charts::kChartIds) {
    if (auto* menu = WindowChart(window, id).findChild<ChartMenu*>()) {
      menu->menu().addSeparator();
      menu->menu().addAction(print_);
      menu->menu().addAction(save_);
    }
  }
  connect(&window, &MainWindow::commandFinished, this, &ReportCommands::commandFinished);
  window.installEventFilter(this);
  retranslate();
}

ReportCommands::~ReportCommands() = default;

bool ReportCommands::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::LanguageChange) retranslate();
  return false;
}

void ReportCommands::retranslate() {
  print_->setText(Translated(kPrintText));
  save_->setText(Translated(kSaveReportText));
}

void ReportCommands::commandFinished(const CommandResult& result) {
  shown_.reset();
  if (result.outcome) shown_ = result;
  print_->setEnabled(shown_.has_value());
  save_->setEnabled(shown_.has_value());
}

void ReportCommands::showCase() const {
  if (!charts_) charts_ = std::make_unique<ReportCharts>();
  cli::CaseSeries points;
  ChartShowing showing;
  for (const ChartId id : charts::kChartIds) {
    const LineChart& chart = WindowChart(window_, id);
    points[static_cast<std::size_t>(id)] = ShownPoints(chart, charts::ChartEntryOf(id).seriesCount);
    showing.keyVisible[static_cast<std::size_t>(id)] = chart.keyShown() || chart.key().empty();
  }
  if (const auto* tools = window_.findChild<ChartToolsController*>()) {
    showing.exactCurve = tools->comparison().shown(AttenuationComparison::Curve::Exact);
    showing.ituCurve = tools->comparison().shown(AttenuationComparison::Curve::Itu);
  }
  charts_->show(points, *shown_, showing);
}

bool ReportCommands::print(QPrinter& printer) const {
  if (!shown_) return false;
  showCase();
  const ReportCase content = ReportCaseOf(*shown_);
  printer.setDocName(ReportTitle(content));
  printer.setCreator(ReportCreator());
  ReportDocument document(printer);
  document.addPage(content, *charts_);
  return document.finish();
}

QByteArray ReportCommands::pdf() const {
  if (!shown_) return {};
  showCase();
  return ReportPdf(ReportCaseOf(*shown_), *charts_);
}

void ReportCommands::openPrintDialog() {
  if (!shown_) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
  QPrintDialog dialog(&printer, &window_);
  dialog.setObjectName(QStringLiteral("printDialog"));
  dialog.setWindowTitle(Translated(kPrintDialogTitle));
  if (dialog.exec() != QDialog::Accepted) return;
  print(printer);
}

void ReportCommands::saveReport() {
  if (!shown_) return;
  const std::array<FileFormat, 1> formats = {kPdfFormat};
  const auto choice =
      SaveDialog::forThisRun().ask(&window_, Translated(kSaveReportCaption),
                                   SuggestedFileName(shown_->fields, QStringLiteral("report"), QStringLiteral("pdf")),
                                   formats);
  if (!choice) return;
  FileSaver saver(&window_);
  if (reporter_) saver.setReporter(reporter_);
  const QByteArray bytes = pdf();
  saver.save(choice->path, [&bytes](QIODevice& device) {
    return !bytes.isEmpty() && device.write(bytes) == bytes.size();
  });
}

}  // namespace ke::ui
