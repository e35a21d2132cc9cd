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
#include <vector>
#include <string>
#include <string_view>

#include "command/compute_command.h"
#include "command/compute_view.h"
#include "charts/series.h"

QT_BEGIN_NAMESPACE
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
QT_END_NAMESPACE

namespace ke::ui {

class ChartToolsController;
class LineChart;
class VariantSelector;

class MainWindow final : public QWidget, public ke::ComputeView {
  Q_OBJECT
 public:
  // `applicationTitle` captions the error report; empty: the title of the program file
  // named by the first command-line argument.
  explicit MainWindow(const QString& applicationTitle = {}, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The handlers. Errors are not caught here: they end the handler and reach the
  // wrapper the events go through.
  void computeClicked(QObject* Sender);
  void clearClicked(QObject* Sender);
  void variantChanged(QObject* Sender);

  // ke::ComputeView
  std::string FieldText(ke::Field field) const override;
  void SetFieldText(ke::Field field, std::string_view text) override;
  void SetFieldColour(ke::Field field, ke::Colour colour) override;
  void SetMessageCaption(std::string_view caption) override;
  void SetMessageVisible(bool visible) override;
  ke::charts::Series& ChartSeries(ke::ChartId chart, int index) override;

  char decimalSeparator() const { return decimalSeparator_; }
  // What the last Compute left when it ran to its end; nothing after a Clear or a
  // Compute that ended early.
  const std::optional<ke::ComputeOutcome>& lastOutcome() const { return lastOutcome_; }
  const QString& applicationTitle() const { return applicationTitle_; }

  // The controls; window_design.h gives each one's design name, which is its objectName.
  // The window owns every one of them.
  QLabel *headingLabel, *versionLabel, *variantPromptLabel, *manualEntryLabel;
  QLabel *inputsHeadingLabel, *fCaption, *fUnitLabel, *rCaption, *rUnitLabel, *z0Caption, *z0UnitLabel;
  QLabel *hCaption, *hUnitLabel, *nfCaption, *messageLabel;
  QLabel *resultsHeadingLabel, *lamCaption, *lamUnitLabel, *kCaption, *h0Caption, *h0CaptionSecondLine, *h0UnitLabel;
  QLabel *hprCaption, *hprCaptionSecondLine, *factorCaption, *vfUnitLabel, *dbUnitLabel, *footerLabel;
  QLineEdit *fEdit, *rEdit, *z0Edit, *hEdit, *nfEdit;
  QLineEdit *lamEdit, *kEdit, *h0Edit, *hprEdit, *vfEdit, *dbEdit;
  QPushButton *computeButton, *clearButton;
  ke::ui::VariantSelector* variantSelector;
  QFrame* inputPanelFrame;
  QLabel* geometryPicture;
  ke::ui::LineChart *longitudinalChart, *crossSectionChart, *attenuationChart;
  // The readout, zoom and pan, menus and extra curves of the three charts.
  ke::ui::ChartToolsController* chartTools;

  // The series models, by index in design order (window_design.h names each one).
  std::array<ke::charts::Series, ke::kChart1SeriesCount> longitudinalSeries;  // Chart1, longitudinal section
  std::array<ke::charts::Series, ke::kChart2SeriesCount> crossSectionSeries;  // Chart2, cross-section
  std::array<ke::charts::Series, ke::kChart3SeriesCount> attenuationSeries;   // Chart3, attenuation factor

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  using Handler = void (MainWindow::*)(QObject*);

  void createUi();
  void createWidgets();
  void createConnections();

  // Runs a handler: an error that ends it is reported after the charts have been given
  // what the handler left in the series.
  void dispatch(Handler handler, QObject* sender);
  void handOverCharts();
  void reportError(std::string_view message);
  void readDecimalSeparator();
  // Places the window when it is shown (client 900 × 700, centred, no frame known yet),
  // and once more when the window manager's frame has become known: the outer size, frame
  // included, is then 900 × 700, centred (window_placement.h: on a smaller screen, within
  // its available area). After that second time the window's size and place are the
  // user's: hiding and showing it again changes neither.
  void fitOuterFrame();

  QLineEdit* fieldEdit(ke::Field field) const;

  QString applicationTitle_;
  char decimalSeparator_ = '.';
  std::optional<ke::ComputeOutcome> lastOutcome_;
  std::array<QLineEdit*, ke::kFieldCount> fields_{};
  struct ChartBinding {
    ke::ui::LineChart* chart;
    std::vector<ke::charts::Series*> series;
    std::vector<bool> touched;  // handed out to a command since the last hand-over
  };
  std::array<ChartBinding, 3> charts_{};
  bool placed_ = false;       // placed once, with or without a frame
  bool frameFitted_ = false;  // fitted with the frame: from now on the window is the user's
};

}  // namespace ke::ui
