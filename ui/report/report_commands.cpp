// SPDX-License-Identifier: MIT
#include "ui/report/report_commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QIODevice>
#include <QMenu>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

#include "command/compute_case.h"
#include "ui/chart_tools/chart_tools_controller.h"
#include "ui/chart_tools/suggested_file_name.h"
#include "ui/chart_view/chart_menu.h"
#include "ui/chart_view/line_chart.h"
#include "ui/physics_tools/blocked_zones_view.h"
#include "ui/physics_tools/factor_marks_view.h"
#include "ui/physics_tools/kept_case.h"
#include "ui/physics_tools/physics_tools_controller.h"
#include "ui/report/report_charts.h"
#include "ui/report/report_document.h"
#include "ui/report/report_page.h"
#include "ui/report/report_series.h"
#include "ui/texts/window_faces.h"
#include "ui/texts/window_text.h"

namespace ke::ui {
namespace {

// Puts a print and a save action on the window and turns the last completed case into a printed
// page or a PDF. commandFinished() stores the record that comes with a command's result and
// enables the actions while it has a case. Before a page is drawn, showCase() brings the report's
// own charts to the window's present state and pageCase() gathers the texts; the window's series
// pages follow if it has a series. Files are written through FileSaver, a printer is painted
// directly.
constexpr QKeyCombination kPrintKey = QKeyCombination(Qt::CTRL, Qt::Key_P);
constexpr QKeyCombination kSaveReportKey = QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_S);

QString Translated(std::string_view text) { return QCoreApplication::translate(kReportContext, text.data()); }

// The chart tools have to exist under the window before the commands are made: qFatal ends the
// program otherwise, so tools_ can be a plain reference.
ChartToolsController& ToolsOf(QWidget& window) {
  auto* tools = window.findChild<ChartToolsController*>();
  if (tools == nullptr) qFatal("the report's commands need the window's chart tools");
  return *tools;
}

}  // namespace

ReportCommands::ReportCommands(QWidget& window) : QObject(&window), window_(window), tools_(ToolsOf(window)) {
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
    // A shortcut works only for an action that belongs to a widget; on the window itself the keys
    // work without a menu being open.
    window.addAction(action);
  }
  connect(print_, &QAction::triggered, this, &ReportCommands::openPrintDialog);
  connect(save_, &QAction::triggered, this, &ReportCommands::saveReport);
  for (const ChartId id : charts::kChartIds) {
    // Every menu holds the same two action objects, so one setEnabled() or setText() changes them
    // in all the menus at once.
    QMenu& menu = tools_.menu(id).menu();
    menu.addSeparator();
    menu.addAction(print_);
    menu.addAction(save_);
  }
  connect(&tools_, &ChartToolsController::commandShown, this, &ReportCommands::commandFinished);
  window.installEventFilter(this);
  retranslate();
}

ReportCommands::~ReportCommands() = default;

// Gives false for the language change too, so that the event still reaches the window and its
// other filters.
bool ReportCommands::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::LanguageChange) retranslate();
  return false;
}

void ReportCommands::retranslate() {
  print_->setText(Translated(kPrintText));
  save_->setText(Translated(kSaveReportText));
}

// Pages made from now on are of this record's case. A record without one disables both actions
// until a later result brings a case.
void ReportCommands::commandFinished(const CommandResult& result) {
  record_ = result.record;
  print_->setEnabled(record_.HasCase());
  save_->setEnabled(record_.HasCase());
}

// The charts stay this object's own, and the next page made changes them in place.
const ReportCharts* ReportCommands::pageCharts() const {
  if (!record_.HasCase()) return nullptr;
  showCase();
  return charts_.get();
}

// Without a completed case the content is today's date and nothing else, as ReportCaseOf returns
// before it fills the fields.
ReportCase ReportCommands::pageCase() const { return ReportCaseOf(record_, FieldTextsOf(tools_.view())); }

// Needs a completed case, as record_.completed is dereferenced at the end; the callers check
// HasCase() first. The charts are made once and filled anew on each call, so a page follows what
// the window shows at that moment.
void ReportCommands::showCase() const {
  if (!charts_) charts_ = std::make_unique<ReportCharts>();
  ChartShowing showing;
  for (const ChartId id : charts::kChartIds) {
    const LineChart& chart = tools_.chart(id);
    // An empty key is passed on as visible: only a key that has entries and is switched off is
    // hidden on the page.
    showing.keyVisible[static_cast<std::size_t>(id)] = chart.keyShown() || chart.key().empty();
  }
  showing.exactCurve = tools_.comparison().shown(AttenuationComparison::Curve::Exact);
  showing.ituCurve = tools_.comparison().shown(AttenuationComparison::Curve::Itu);
  // The marks, the zones' shading and a kept case, where the window has the physics tools.
  if (const auto* physics = window_.findChild<PhysicsToolsController*>()) {
    showing.factorMarks = physics->marks().shown();
    showing.coveredZones = physics->blockedZones().shown();
    showing.kept = physics->keptCase().completed();
  }
  // The charts of the last completed case, drawn again: the window's may show a later
  // Compute that ended early.
  charts_->show(SeriesOf(*record_.completed), record_.completed, showing);
}

bool ReportCommands::print(QPrinter& printer) const {
  if (!record_.HasCase()) return false;
  const ReportCase content = pageCase();
  // The name and the creator belong to the print job, so they are set before paint() begins it.
  printer.setDocName(ReportTitle(content));
  printer.setCreator(ReportCreator());
  return paint(printer);
}

// The device must be fully set up by the caller, since making the ReportDocument begins painting.
// The result is that of finish(), false when painting could not begin or end.
bool ReportCommands::paint(QPagedPaintDevice& device) const {
  showCase();
  const ReportCase content = pageCase();
  ReportDocument document(device);
  document.addPage(content, *charts_);
  if (const std::optional<SeriesReport> series = SeriesReportOf(window_)) document.addSeriesPages(*series);
  return document.finish();
}

QByteArray ReportCommands::pdf() const {
  if (!record_.HasCase()) return {};
  showCase();
  const std::optional<SeriesReport> series = SeriesReportOf(window_);
  // The series stays in the local optional while its pages are drawn; a null pointer means the
  // case's page alone.
  return ReportPdf(pageCase(), *charts_, series ? &*series : nullptr);
}

void ReportCommands::openPrintDialog() {
  if (!record_.HasCase()) return;
  QPrinter printer(QPrinter::HighResolution);
  // Only the dialog's starting values: the user's choice comes back in the same printer object,
  // which printChosen() then reads.
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
  QPrintDialog dialog(&printer, &window_);
  dialog.setObjectName(QStringLiteral("printDialog"));
  dialog.setWindowTitle(Translated(kPrintDialogTitle));
  if (dialog.exec() != QDialog::Accepted) return;
  printChosen(printer);
}

bool ReportCommands::printChosen(QPrinter& printer) const {
  if (!record_.HasCase()) return false;
  // Printing to a file goes through the saver as a save does: the page is made in memory
  // in the printer's page layout and written whole or not at all, a failure in a box,
  // and a name that is not a plain file refused before anything opens it.
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    const QString path = printer.outputFileName();
    FileSaver saver(&window_);
    if (reporter_) saver.setReporter(reporter_);
    return saver.save(path, [&](QIODevice& device) {
      QPdfWriter writer(&device);
      // The printer's layout and resolution are copied before paint(), whose ReportDocument reads
      // the margins and takes its scale from the device.
      writer.setPageLayout(printer.pageLayout());
      writer.setResolution(printer.resolution());
      writer.setTitle(ReportTitle(pageCase()));
      writer.setCreator(ReportCreator());
      return paint(writer);
    });
  }
  return print(printer);
}

void ReportCommands::saveReport() {
  if (!record_.HasCase()) return;
  const std::array<FileFormat, 1> formats = {kPdfFormat};
  const QString name = SuggestedFileName(record_.completed->fields, QStringLiteral("report"), QStringLiteral("pdf"));
  const auto choice = SaveDialog::forThisRun().ask(&window_, Translated(kSaveReportCaption), name, formats);
  if (!choice) return;
  FileSaver saver(&window_);
  if (reporter_) saver.setReporter(reporter_);
  // The whole PDF is made in memory, and only after a name was chosen, so a cancelled dialog draws
  // nothing.
  const QByteArray bytes = pdf();
  // pdf() gives no bytes when the drawing failed; that and a short write are both reported to the
  // saver as a failure, so an empty report does not count as saved.
  saver.save(choice->path,
             [&bytes](QIODevice& device) { return !bytes.isEmpty() && device.write(bytes) == bytes.size(); });
}

}  // namespace ke::ui
