// SPDX-License-Identifier: MIT
#include "ui/window/results_clipboard.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "ui/widgets/long_text_field.h"
#include "ui/window/window_design.h"
#include "ui/texts/window_text.h"

namespace ke::ui {
namespace {

using design::LabelId;

// One line of the text: the field, the one or two labels of its caption and its unit.
struct ResultLine {
  Field field;
  LabelId caption;
  std::optional<LabelId> captionSecondLine;  // nothing: a one-line caption
  std::optional<LabelId> unit;               // nothing: no unit
};

// The inputs, then the results, in the order of the fields.
inline constexpr std::array<ResultLine, kFieldCount> kLines = {{
    {Field::f, LabelId::fCaption, std::nullopt, LabelId::fUnit},
    {Field::r, LabelId::rCaption, std::nullopt, LabelId::rUnit},
    {Field::z0, LabelId::z0Caption, std::nullopt, LabelId::z0Unit},
    {Field::h, LabelId::hCaption, std::nullopt, LabelId::hUnit},
    {Field::NF, LabelId::nfCaption, std::nullopt, std::nullopt},
    {Field::lam, LabelId::lamCaption, std::nullopt, LabelId::lamUnit},
    {Field::k, LabelId::kCaption, std::nullopt, std::nullopt},
    {Field::h0, LabelId::h0Caption, LabelId::h0CaptionSecondLine, LabelId::h0Unit},
    {Field::hpr, LabelId::hprCaption, LabelId::hprCaptionSecondLine, std::nullopt},
    {Field::Vf, LabelId::factorCaption, std::nullopt, LabelId::VfUnit},
    {Field::db, LabelId::factorCaption, std::nullopt, LabelId::dbUnit},
}};
inline constexpr LabelId kInputsHeading = LabelId::InputsHeading;
inline constexpr LabelId kResultsHeading = LabelId::ResultsHeading;

// The designed text of a label.
constexpr std::string_view LabelText(LabelId id) { return design::LabelDesignOf(id).text; }
static_assert(LabelText(LabelId::fCaption) == "Частота передатчика, f");
static_assert(LabelText(LabelId::hprCaption) == "Приведенная ");

QString Caption(const ResultLine& line) {
  QString caption = WindowText(LabelText(line.caption)).trimmed();
  if (line.captionSecondLine) caption += u' ' + WindowText(LabelText(*line.captionSecondLine)).trimmed();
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
std::vector<QLabel*> PanelLabels(std::span<QLabel* const, design::kLabelCount> all) {
  const auto of = [&](LabelId id) { return all[static_cast<std::size_t>(id)]; };
  std::vector<QLabel*> labels{of(kInputsHeading), of(kResultsHeading)};
  for (const ResultLine& line : kLines) {
    for (const std::optional<LabelId> id : {std::optional<LabelId>(line.caption), line.captionSecondLine, line.unit}) {
      if (!id) continue;
      QLabel* label = of(*id);
      if (std::find(labels.begin(), labels.end(), label) == labels.end()) labels.push_back(label);
    }
  }
  return labels;
}

}  // namespace

QString ResultsText(const ComputeView& view) { return ResultsText(FieldTextsOf(view)); }

QString CopiedText(const ComputeView& view, const std::optional<FieldTexts>& computed) {
  if (!computed) return ResultsText(view);
  QString text = ResultsText(*computed);
  if (!computed->SameInputs(FieldTextsOf(view))) text += WindowText(kEditedSinceText) + u'\n';
  return text;
}

std::vector<ResultLineText> ResultLines(const FieldTexts& fields) {
  std::vector<ResultLineText> lines;
  for (const ResultLine& line : kLines) {
    ResultLineText& text = lines.emplace_back();
    text.field = line.field;
    text.caption = Caption(line);
    text.value = Value(fields[line.field]);
    // An empty field shows no value, and then no unit either.
    if (!text.value.isEmpty() && line.unit) text.unit = WindowText(LabelText(*line.unit));
  }
  return lines;
}

QString InputsHeadingText() { return WindowText(LabelText(kInputsHeading)); }
QString ResultsHeadingText() { return WindowText(LabelText(kResultsHeading)); }

QString ResultsText(const FieldTexts& fields) {
  QString text;
  for (const ResultLineText& line : ResultLines(fields)) {
    if (line.field == Field::f) text += InputsHeadingText() + u'\n';
    if (line.field == kFirstResultField)  // the results' heading goes before it
      text += ResultsHeadingText() + u'\n';
    text += line.caption + u':';
    if (!line.value.isEmpty()) text += u' ' + line.value;
    if (!line.unit.isEmpty()) text += u' ' + line.unit;
    text += u'\n';
  }
  return text;
}

QAction* InstallResultsClipboard(QWidget& window, const ComputeView& view, const std::optional<FieldTexts>& computed,
                                 std::span<LongTextField* const, kFieldCount> fields,
                                 std::span<QLabel* const, design::kLabelCount> labels) {
  auto* action = new QAction(WindowText(kCopyResultsText), &window);
  action->setObjectName(Text(kCopyResultsActionName));
  action->setShortcut(QKeySequence(kCopyResultsKey));
  action->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(action, &QAction::triggered, &window, [&view, &computed] {
    QGuiApplication::clipboard()->setText(CopiedText(view, computed));
  });
  window.addAction(action);

  // An edit field keeps its own menu (undo, cut, copy, paste, ...) with the action after it.
  for (LongTextField* edit : fields) {
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(edit, &QWidget::customContextMenuRequested, edit, [edit, action](const QPoint& pos) {
      const std::unique_ptr<QMenu> menu(edit->createWholeTextMenu());
      menu->addSeparator();
      menu->addAction(action);
      menu->exec(edit->mapToGlobal(pos));
    });
  }
  for (QLabel* label : PanelLabels(labels)) {
    label->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(label, &QWidget::customContextMenuRequested, label, [&window, label, action](const QPoint& pos) {
      QMenu menu(label);
      menu.addAction(action);
      bool separated = false;
      for (QAction* more : window.actions()) {
        if (!more->property(kPanelMenuProperty).toBool()) continue;
        if (!std::exchange(separated, true)) menu.addSeparator();
        menu.addAction(more);
      }
      menu.exec(label->mapToGlobal(pos));
    });
  }
  return action;
}

}  // namespace ke::ui
