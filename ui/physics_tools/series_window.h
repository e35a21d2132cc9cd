// SPDX-License-Identifier: MIT
#pragma once

// The tool window "Серия расчётов" (Series of computations): the lab task of varying one
// input and watching the results. The user picks the input (f, r, z0 or h) and its START,
// STOP and STEP; the other inputs are the window's fields as typed. Each row is one case
// computed as `compute --sweep` computes it (cli/sweep_rows.h), so the rules for START,
// STOP and STEP and the texts of every row are the command line's:
//
//   table   the varied value, the six result texts as the window writes them, and the
//           message (or error report) of a row that ended so
//   chart   one chosen result (the factor in dB at first) over the varied input, with the
//           readout, zoom, key, copy and save of the window's charts; the current case
//           (the last completed Compute) marked by a red vertical line at its value
//   Ctrl+Shift+C (and the item of the chart's menu) copies the table as text: a heading
//           line, then one row a line, the cells apart by tabs
//
// Built when first opened; a series is computed only when asked for. Texts in the
// context "PhysicsTools".

#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/sweep_rows.h"
#include "command/command_result.h"
#include "ui/physics_tools/tool_window.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace ke::ui {

class LineChart;
class ToolChart;

// What the main window lends the series: its fields as typed and its decimal separator.
struct SeriesSource {
  std::function<FieldTexts()> fieldTexts;
  std::function<char()> decimalSeparator;
};

class SeriesWindow final : public ToolWindow {
  Q_OBJECT
 public:
  // The inputs that may be varied, in the order of the choice: f, r, z0, h.
  static constexpr int kVariedCount = 4;
  // The most rows the window computes at once; a longer series is refused.
  static constexpr std::size_t kMaxRows = 10'000;
  enum Series { kCurve, kCaseLine };

  SeriesWindow(QWidget& owner, SeriesSource source);

  // The last completed Compute's texts (none after a Clear): the case marked on the chart.
  void setCase(const std::optional<FieldTexts>& computed);

  // Computes the series from the fields; false (and the message shown) when START, STOP
  // or STEP are refused.
  bool run();

  const std::vector<cli::SweepRow>& rows() const { return rows_; }
  // The input varied by the rows shown (an index into kInputFields).
  std::size_t variedInput() const { return variedInput_; }
  QString message() const;
  // What the rows shown vary: "Серия расчётов: h, м от -100 до 100, шаг 10".
  QString title() const;
  // Heading line, then one row a line: the varied value, the six results as the window
  // writes them (without their padding), the message; cells apart by tabs.
  QString tableText() const;
  QString csvText() const;
  QString readout(const QPointF& position) const;

  QComboBox& inputChoice() const { return *inputChoice_; }
  QComboBox& resultChoice() const { return *resultChoice_; }
  QLineEdit& startField() const { return *start_; }
  QLineEdit& stopField() const { return *stop_; }
  QLineEdit& stepField() const { return *step_; }
  QPushButton& runButton() const { return *runButton_; }
  QTableWidget& table() const { return *table_; }
  LineChart& chart() const { return *chart_; }
  ToolChart& chartTools() const { return *chartTools_; }
  QAction& copyTableAction() const { return *copyTable_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();
  void inputChosen();
  void showMessage(const QString& text);
  void fillTable();
  void drawChart();
  // The column headings: the varied input, the six results, the message.
  QStringList headings() const;
  // The chosen result of row `row` as a number, if the row reached it and it reads as one.
  std::optional<double> chosenValue(const cli::SweepRow& row) const;

  SeriesSource source_;
  std::optional<FieldTexts> case_;
  std::vector<cli::SweepRow> rows_;
  std::size_t variedInput_ = 3;
  char separator_ = '.';   // of the rows shown
  QString messageSource_;  // the message shown, untranslated
  QStringList messageArguments_;
  QStringList range_;  // START, STOP and STEP of the rows shown

  QComboBox* inputChoice_;
  QLineEdit* start_;
  QLineEdit* stop_;
  QLineEdit* step_;
  QPushButton* runButton_;
  QLabel* message_;
  QTableWidget* table_;
  QComboBox* resultChoice_;
  LineChart* chart_;
  ToolChart* chartTools_;
  QAction* copyTable_;
  std::vector<QLabel*> captions_;
};

}  // namespace ke::ui
