// SPDX-License-Identifier: MIT
#include "ui/window/results_clipboard.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "ui/window/main_window.h"
#include "ui/window/window_design.h"
#include "ui/texts/window_text.h"

namespace ke::ui {
namespace {

using LabelMember = QLabel* MainWindow::*;

// One line of the text: the field, the one or two labels of its caption and its unit.
struct ResultLine {
  Field field;
  LabelMember caption;
  LabelMember captionSecondLine;  // nullptr: a one-line caption
  LabelMember unit;               // nullptr: no unit
};

// The inputs, then the results, in the order of the fields.
inline constexpr std::array<ResultLine, kFieldCount> kLines = {{
    {Field::f, &MainWindow::fCaption, nullptr, &MainWindow::fUnitLabel},
    {Field::r, &MainWindow::rCaption, nullptr, &MainWindow::rUnitLabel},
    {Field::z0, &MainWindow::z0Caption, nullptr, &MainWindow::z0UnitLabel},
    {Field::h, &MainWindow::hCaption, nullptr, &MainWindow::hUnitLabel},
    {Field::NF, &MainWindow::nfCaption, nullptr, nullptr},
    {Field::lam, &MainWindow::lamCaption, nullptr, &MainWindow::lamUnitLabel},
    {Field::k, &MainWindow::kCaption, nullptr, nullptr},
    {Field::h0, &MainWindow::h0Caption, &MainWindow::h0CaptionSecondLine, &MainWindow::h0UnitLabel},
    {Field::hpr, &MainWindow::hprCaption, &MainWindow::hprCaptionSecondLine, nullptr},
    {Field::Vf, &MainWindow::factorCaption, nullptr, &MainWindow::vfUnitLabel},
    {Field::db, &MainWindow::factorCaption, nullptr, &MainWindow::dbUnitLabel},
}};
inline constexpr Field kFirstResult = Field::lam;  // the results' heading goes before it
inline constexpr LabelMember kInputsHeading = &MainWindow::inputsHeadingLabel;
inline constexpr LabelMember kResultsHeading = &MainWindow::resultsHeadingLabel;

// The designed text of a label.
constexpr std::string_view LabelText(LabelMember member) {
  for (const design::LabelDesign& row : design::kLabels) {
    if (row.member == member) return row.text;
  }
  return {};
}
static_assert(LabelText(&MainWindow::fCaption) == "Частота передатчика, f");
static_assert(LabelText(&MainWindow::hprCaption) == "Приведенная ");

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString Caption(const ResultLine& line) {
  QString caption = WindowText(LabelText(line.caption)).trimmed();
  if (line.captionSecondLine != nullptr) caption += u' ' + WindowText(LabelText(line.captionSecondLine)).trimmed();
  return caption;
}

// The field's text without its padding, on one line.
QString Value(const std::string& fieldText) {
  QString value = QString::fromStdString(fieldText);
  for (QChar& c : value) {
    if (c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85) || c == QChar::LineSeparator ||
        c == QChar::ParagraphSeparator) {
      c = u' ';
    }
  }
  return value.trimmed();
}

// The labels whose context menu offers the action: every caption, unit and heading.
std::vector<QLabel*> PanelLabels(MainWindow& window) {
  std::vector<QLabel*> labels{window.*kInputsHeading, window.*kResultsHeading};
  for (const ResultLine& line : kLines) {
    for (LabelMember member : {line.caption, line.captionSecondLine, line.unit}) {
      if (member == nullptr) continue;
      QLabel* label = window.*member;
      if (std::find(labels.begin(), labels.end(), label) == labels.end()) labels.push_back(label);
    }
  }
  return labels;
}

}  // namespace

QString ResultsText(const ComputeView& view) {
  QString text;
  for (const ResultLine& line : kLines) {
    if (line.field == Field::f) text += WindowText(LabelText(kInputsHeading)) + u'\n';
    if (line.field == kFirstResult) text += WindowText(LabelText(kResultsHeading)) + u'\n';
    text += Caption(line) + u':';
    const QString value = Value(view.FieldText(line.field));
    // An empty field shows no value, and then no unit either.
    if (!value.isEmpty()) {
      text += u' ' + value;
      if (line.unit != nullptr) text += u' ' + WindowText(LabelText(line.unit));
    }
    text += u'\n';
  }
  return text;
}

void CopyResultsToClipboard(const ComputeView& view) { QGuiApplication::clipboard()->setText(ResultsText(view)); }

QAction* InstallResultsClipboard(MainWindow& window) {
  auto* action = new QAction(WindowText(kCopyResultsText), &window);
  action->setObjectName(Text(kCopyResultsActionName));
  action->setShortcut(QKeySequence(kCopyResultsKey));
  action->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(action, &QAction::triggered, &window, [&window] { CopyResultsToClipboard(window); });
  window.addAction(action);

  // An edit field keeps its own menu (undo, cut, copy, paste, ...) with the action after it.
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    QLineEdit* edit = window.*design::kFields[i].member;
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(edit, &QWidget::customContextMenuRequested, edit, [edit, action](const QPoint& pos) {
      const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
      menu->addSeparator();
      menu->addAction(action);
      menu->exec(edit->mapToGlobal(pos));
    });
  }
  for (QLabel* label : PanelLabels(window)) {
    label->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(label, &QWidget::customContextMenuRequested, label, [label, action](const QPoint& pos) {
      QMenu menu(label);
      menu.addAction(action);
      menu.exec(label->mapToGlobal(pos));
    });
  }
  return action;
}

}  // namespace ke::ui
