// SPDX-License-Identifier: MIT
#pragma once

// The window's controls as the tests, the benchmarks and the screenshot driver reach
// them: by their design names (window_design.h), which are their objectNames, never
// through the window's members; and the chart tools' controller, the one object of its
// class under the window. A control that is missing ends the program with its name and
// class: every later step would only fail more obscurely.
//
// The names are written out here rather than read from the design tables, so that a
// design that named a control wrongly fails the tests instead of steering them.

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <array>

#include "command/compute_view.h"
#include "command/variants.h"
#include "ui/chart_tools/chart_tools_controller.h"
#include "ui/chart_view/line_chart.h"
#include "ui/physics_tools/physics_tools_controller.h"
#include "ui/widgets/long_text_field.h"
#include "ui/widgets/variant_selector.h"
#include "ui/window/main_window.h"

namespace ke::test {

// The caption of the window's error report, as the program gives it.
inline const QString kApplicationTitle = QStringLiteral("knife-edge");

// The eleven fields in the order of Field: the five inputs, then the six results.
inline constexpr std::array<const char*, kFieldCount> kFieldNames = {
    "textf", "textr", "textz0", "texth", "textNF", "textlam", "textk", "texth0", "texthpr", "textVf", "textdb"};
inline constexpr int kInputFieldCount = 5;

inline constexpr char kComputeButtonName[] = "Button1";
inline constexpr char kClearButtonName[] = "Button2";
inline constexpr char kVariantSelectorName[] = "SpinEdit1";
inline constexpr char kMessageLabelName[] = "Label17";
inline constexpr char kInputPanelName[] = "Bevel1";
inline constexpr char kGeometryPictureName[] = "Image1";
// Chart1, Chart2 and Chart3 in the order of ChartId.
inline constexpr std::array<const char*, 3> kChartNames = {"Chart1", "Chart2", "Chart3"};

// The control of `window` named `name`.
template <typename T = QWidget>
T& Control(const QWidget& window, const char* name) {
  T* control = window.findChild<T*>(QLatin1String(name));
  if (control == nullptr) {
    qFatal("no %s named %s in %s", T::staticMetaObject.className(), name, qPrintable(window.objectName()));
  }
  return *control;
}
template <typename T = QWidget>
T& Control(const QWidget& window, const QString& name) {
  return Control<T>(window, qPrintable(name));
}

inline const char* FieldName(Field field) { return kFieldNames.at(static_cast<std::size_t>(field)); }
// A field as the window made it; its text is wholeText(), text() only what the field holds
// of a long one.
inline ui::LongTextField& FieldEdit(const QWidget& window, Field field) {
  return Control<ui::LongTextField>(window, FieldName(field));
}

inline QPushButton& ComputeButton(const QWidget& window) { return Control<QPushButton>(window, kComputeButtonName); }
inline QPushButton& ClearButton(const QWidget& window) { return Control<QPushButton>(window, kClearButtonName); }
inline ui::VariantSelector& VariantSelectorOf(const QWidget& window) {
  return Control<ui::VariantSelector>(window, kVariantSelectorName);
}
inline QLabel& MessageLabel(const QWidget& window) { return Control<QLabel>(window, kMessageLabelName); }
inline ui::LineChart& Chart(const QWidget& window, ChartId chart) {
  return Control<ui::LineChart>(window, kChartNames.at(static_cast<std::size_t>(chart)));
}

// The tools on the window's charts: readouts, menus, zoom and the extra curves.
inline ui::ChartToolsController& ChartTools(const ui::MainWindow& window) {
  auto* tools = window.findChild<ui::ChartToolsController*>();
  if (tools == nullptr) qFatal("no ChartToolsController in %s", qPrintable(window.objectName()));
  return *tools;
}

// The tools behind the factor: the Cornu spiral and accuracy windows, Chart3's marks, the
// obstacle dragged by hand.
inline ui::PhysicsToolsController& PhysicsTools(const ui::MainWindow& window) {
  auto* tools = window.findChild<ui::PhysicsToolsController*>();
  if (tools == nullptr) qFatal("no PhysicsToolsController in %s", qPrintable(window.objectName()));
  return *tools;
}

// Writes `texts` into the inputs, textf first; fewer than five leave the rest as they are.
inline void SetInputTexts(const QWidget& window, const QStringList& texts) {
  for (qsizetype i = 0; i < texts.size() && i < kInputFieldCount; ++i) {
    FieldEdit(window, static_cast<Field>(i)).setWholeText(texts[i]);
  }
}

// The texts of the fields from `first` on, `count` of them, in the order of Field.
inline QStringList FieldTexts(const QWidget& window, Field first = Field::f, int count = kFieldCount) {
  QStringList texts;
  for (int i = static_cast<int>(first); i < static_cast<int>(first) + count; ++i)
    texts << FieldEdit(window, static_cast<Field>(i)).wholeText();
  return texts;
}
inline QStringList InputTexts(const QWidget& window) { return FieldTexts(window, Field::f, kInputFieldCount); }

// Every control the design places: the fields, the buttons, the selector, the panel, the
// picture and the charts.
inline QList<QWidget*> DesignedControls(const QWidget& window) {
  QList<QWidget*> controls;
  for (const char* name : kFieldNames) controls << &Control<QWidget>(window, name);
  for (const char* name :
       {kComputeButtonName, kClearButtonName, kVariantSelectorName, kInputPanelName, kGeometryPictureName})
    controls << &Control<QWidget>(window, name);
  for (const char* name : kChartNames) controls << &Control<QWidget>(window, name);
  return controls;
}

// The selector stepped up `variant` times from where it is, and Compute clicked; the
// event loop then hands the charts their points.
inline void ComputeVariant(const QWidget& window, int variant) {
  for (int i = 0; i < variant; ++i) VariantSelectorOf(window).stepBy(1);
  ComputeButton(window).click();
  QCoreApplication::processEvents();
}
// The inputs of `variant` written into the fields, whatever the selector shows, and Compute.
inline void ComputeLoadedVariant(ke::ui::MainWindow& window, int variant) {
  ke::LoadVariant(window, variant);
  ComputeButton(window).click();
  QCoreApplication::processEvents();
}
inline QStringList ResultTexts(const QWidget& window) {
  return FieldTexts(window, Field::lam, kFieldCount - kInputFieldCount);
}

}  // namespace ke::test
