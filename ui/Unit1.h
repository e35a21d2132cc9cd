// SPDX-License-Identifier: MIT
#pragma once

// The program's one window, Form1. It carries the heading, the variant selector, the five
// input and six result fields with their captions, the Clear and Compute buttons, the
// message label, the geometry picture, the three charts and the footer, all laid out from
// the tables of window_design.h. Three events are handled: Button1Click (Compute),
// Button2Click (Clear) and SpinEdit1Change (the variant presets). Each handler runs
// through one wrapper that catches the error that ends it, hands the changed chart series
// to Qt once and shows the application's error report.
//
// The window is the commands' view: field texts and colours, the message label and the
// 21 + 21 + 4 series models, addressed by index in design order.

#include <QWidget>
#include <array>
#include <vector>
#include <string>
#include <string_view>

#include "command/compute_view.h"
#include "charts/series.h"

QT_BEGIN_NAMESPACE
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
QT_END_NAMESPACE

namespace ke::ui {
class LineChart;
class SpinEdit;
}  // namespace ke::ui

class TForm1 final : public QWidget, public ke::ComputeView {
  Q_OBJECT
 public:
  // `applicationTitle` captions the error report; empty: the title of the program file
  // named by the first command-line argument.
  explicit TForm1(const QString& applicationTitle = {}, QWidget* parent = nullptr);
  ~TForm1() override;

  // The handlers. Errors are not caught here: they end the handler and reach the
  // wrapper the events go through.
  void Button1Click(QObject* Sender);
  void Button2Click(QObject* Sender);
  void SpinEdit1Change(QObject* Sender);

  // ke::ComputeView
  std::string FieldText(ke::Field field) const override;
  void SetFieldText(ke::Field field, std::string_view text) override;
  void SetFieldColour(ke::Field field, ke::Colour colour) override;
  void SetMessageCaption(std::string_view caption) override;
  void SetMessageVisible(bool visible) override;
  ke::charts::Series& ChartSeries(ke::ChartId chart, int index) override;

  char decimalSeparator() const { return decimalSeparator_; }
  const QString& applicationTitle() const { return applicationTitle_; }

  // The controls, named as in the window's design; the window owns every one of them.
  QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10;
  QLabel *Label11, *Label12, *Label13, *Label14, *Label15, *Label16, *Label17, *Label18, *Label19;
  QLabel *Label20, *Label21, *Label22, *Label23, *Label24, *Label26, *Label27, *Label28, *Label29;
  QLineEdit *textf, *textr, *textz0, *texth, *textNF;
  QLineEdit *textlam, *textk, *texth0, *texthpr, *textVf, *textdb;
  QPushButton *Button1, *Button2;
  ke::ui::SpinEdit* SpinEdit1;
  QFrame* Bevel1;
  QLabel* Image1;
  ke::ui::LineChart *Chart1, *Chart2, *Chart3;

  // The series models. Chart1 (longitudinal section), index 0..20:
  ke::charts::Series Series1, Series2, Series3, Series4, Series5, Series6, Series30, Series31, Series32,
      Series33, Series34, Series35, Series36, Series37, Series38, Series39, Series40, Series41, Series42,
      Series43, Series44;
  // Chart2 (cross-section), index 0..20:
  ke::charts::Series Series7, Series8, Series9, Series10, Series11, Series12, Series13, Series14, Series15,
      Series16, Series17, Series18, Series19, Series22, Series23, Series24, Series25, Series26, Series27,
      Series28, Series29;
  // Chart3 (attenuation factor), index 0..3:
  ke::charts::Series Series20, Series46, Series21, Series45;

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  using Handler = void (TForm1::*)(QObject*);

  void createUi();
  void createWidgets();
  void createConnections();

  // Runs a handler: an error that ends it is reported after the charts have been given
  // what the handler left in the series.
  void dispatch(Handler handler, QObject* sender);
  void handOverCharts();
  void reportError(std::string_view message);
  void readDecimalSeparator();
  // Sets the outer size (frame included) and centres the window on its screen, once the
  // frame is known.
  void fitOuterFrame();

  QLineEdit* fieldEdit(ke::Field field) const;

  QString applicationTitle_;
  char decimalSeparator_ = '.';
  std::array<QLineEdit*, ke::kFieldCount> fields_{};
  struct ChartBinding {
    ke::ui::LineChart* chart;
    std::vector<ke::charts::Series*> series;
    std::vector<bool> touched;  // handed out to a command since the last hand-over
  };
  std::array<ChartBinding, 3> charts_{};
  QSize fittedFrame_{-1, -1};
  bool frameFitted_ = false;
};
