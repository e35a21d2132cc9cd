// SPDX-License-Identifier: MIT
#pragma once

// The program's one window, Form1. It carries the heading, the variant selector, the five
// input and six result fields with their captions, the Clear and Compute buttons, the
// message label, the geometry picture, the three charts and the footer, all laid out from
// the tables of window_design.h. Three events are handled: computeClicked (Compute),
// clearClicked (Clear) and variantChanged (the variant presets). Each handler runs
// through one wrapper that catches the error that ends it, hands the changed chart series
// to Qt once and shows the application's error report.
//
// The window is the commands' view: field texts and colours, the message label and the
// 21 + 21 + 4 series models, addressed by index in design order.

#include <QWidget>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "charts/chart_catalogue.h"
#include "charts/series.h"
#include "charts/zone_values.h"
#include "command/command_result.h"
#include "command/compute_command.h"
#include "command/compute_view.h"
#include "ui/window/window_design.h"

QT_BEGIN_NAMESPACE
class QAction;
class QFrame;
class QScrollArea;
class QLabel;
class QLineEdit;
class QPushButton;
QT_END_NAMESPACE

namespace ke::ui {

class ChartToolsController;
class LineChart;
class PhysicsToolsController;
class ScreenFitter;
class LongTextField;
class VariantSelector;

// The controls are the window's own: other code finds one by its objectName, the design
// name window_design.h gives it ("textf", "Button1", "Chart3", ...).
class MainWindow final : public QWidget, public ke::ComputeView {
  Q_OBJECT
 public:
  // `applicationTitle` captions the error report; empty: the title of the program file
  // named by the first command-line argument.
  explicit MainWindow(const QString& applicationTitle = {}, QWidget* parent = nullptr);
  ~MainWindow() override;

  // ke::ComputeView
  std::string FieldText(ke::Field field) const override;
  void SetFieldText(ke::Field field, std::string_view text) override;
  void SetFieldColour(ke::Field field, ke::Colour colour) override;
  void SetMessageCaption(std::string_view caption) override;
  void SetMessageVisible(bool visible) override;
  ke::charts::Series& ChartSeries(ke::ChartId chart, int index) override;

  char decimalSeparator() const { return decimalSeparator_; }
  // The record of the last completed case and of how the last Compute ended.
  const ke::CaseRecord& caseRecord() const { return record_; }
  // The values of the last completed case; nullptr before one and after a Clear.
  const ke::ComputeOutcome* lastOutcome() const {
    return record_.completed != nullptr ? &record_.completed->computed : nullptr;
  }
  const QString& applicationTitle() const { return applicationTitle_; }

 signals:
  // After every Compute and Clear, however it ended (an error report closed first): the
  // case the fields and charts now show.
  void commandFinished(const ke::CommandResult& result);

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  // The handlers. Errors are not caught here: they end the handler and reach the
  // wrapper the events go through.
  void computeClicked();
  void clearClicked();
  void variantChanged();
  using Handler = void (MainWindow::*)();

  void createUi();
  void createWidgets();
  void createConnections();

  // Runs a handler: an error that ends it is reported after the charts have been given
  // what the handler left in the series. A command (Compute, Clear) then tells what it
  // left through commandFinished.
  void dispatch(Handler handler, bool command);
  void handOverCharts();
  void reportError(std::string_view message);
  void readDecimalSeparator();
  // The field's tooltip: its note, after its whole text where a result does not fit.
  void updateFieldTooltip(ke::Field field);
  ke::CommandResult commandResult() const;
  // The design at `scale`: the fonts and the charts' pens.
  void setDesignScale(double scale);
  // Every control at its place for the design's scale and the client's size.
  void layOutControls();

  LongTextField* fieldEdit(ke::Field field) const { return fields_.at(static_cast<std::size_t>(field)); }
  QLabel* label(design::LabelId id) const { return labels_.at(static_cast<std::size_t>(id)); }
  QPushButton* button(design::ButtonId id) const { return buttons_.at(static_cast<std::size_t>(id)); }

  QString applicationTitle_;
  char decimalSeparator_ = '.';
  ke::CaseRecord record_;          // the last completed case, as the command made it
  ke::charts::ZoneValues zones_;   // behind the zones the charts show
  QAction* copyAction_ = nullptr;  // the case to the clipboard

  // The controls, by their design ids; the window owns every one of them.
  std::array<QLabel*, design::kLabelCount> labels_{};
  std::array<LongTextField*, ke::kFieldCount> fields_{};
  std::array<QString, ke::kFieldCount> fieldNotes_;  // what a field's tooltip says besides its text
  std::array<QPushButton*, design::kButtonCount> buttons_{};
  VariantSelector* variantSelector_ = nullptr;
  QFrame* inputPanelFrame_ = nullptr;
  QLabel* geometryPicture_ = nullptr;
  QScrollArea* scroller_ = nullptr;
  QWidget* canvas_ = nullptr;  // the controls' parent
  double scale_ = 1.0;         // of the design
  // Fits the window to its screen: places it when it is shown (client 900 × 700, centred,
  // no frame known yet), and once more when the window manager's frame has become known.
  ScreenFitter* fitter_ = nullptr;
  // The readout, zoom and pan, menus and extra curves of the three charts.
  ChartToolsController* chartTools_ = nullptr;
  // The Cornu spiral and accuracy windows, Chart3's marks, the obstacle dragged by hand.
  PhysicsToolsController* physicsTools_ = nullptr;

  // The series models of each chart, by index in design order (window_design.h names each
  // one); made once, so the addresses the bindings keep stay valid.
  std::array<std::vector<ke::charts::Series>, ke::charts::kChartCount> series_;
  struct ChartBinding {
    LineChart* chart = nullptr;
    std::vector<ke::charts::Series*> series;
    std::vector<bool> touched;  // handed out to a command since the last hand-over
  };
  std::array<ChartBinding, ke::charts::kChartCount> charts_{};
};

}  // namespace ke::ui
