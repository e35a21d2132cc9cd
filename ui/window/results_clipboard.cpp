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

#include "ui/texts/case_text.h"
#include "ui/texts/window_text.h"
#include "ui/widgets/long_text_field.h"
#include "ui/window/window_design.h"

namespace ke::ui {
namespace {

using design::LabelId;

// Creates one shared copy action and hangs it on the window's shortcut and on the context menus of
// the edit fields and panel labels. The texts are read from the view and the record when the
// action fires, so nothing is cached here. The action starts disabled, and enabling it is left to
// the code that holds it.
inline constexpr LabelId kInputsHeading = LabelId::InputsHeading;
inline constexpr LabelId kResultsHeading = LabelId::ResultsHeading;

// The labels whose context menu offers the action: every caption, unit and heading.
std::vector<QLabel*> PanelLabels(std::span<QLabel* const, design::kLabelCount> all) {
  // The id is used as an index, so `all` must be in LabelId order.
  const auto of = [&](LabelId id) { return all[static_cast<std::size_t>(id)]; };
  std::vector<QLabel*> labels{of(kInputsHeading), of(kResultsHeading)};
  for (const design::FieldDesign& field : design::kFields) {
    const design::FieldLabels& line = field.labels;
    for (const std::optional<LabelId> id : {std::optional<LabelId>(line.caption), line.captionSecondLine, line.unit}) {
      if (!id) continue;
      QLabel* label = of(*id);
      // Vf and db share factorCaption; a second entry would connect that label twice and open its
      // menu twice.
      if (std::find(labels.begin(), labels.end(), label) == labels.end()) labels.push_back(label);
    }
  }
  return labels;
}

}  // namespace

QAction* InstallResultsClipboard(QWidget& window, const ComputeView& view, const CaseRecord& record,
                                 std::span<LongTextField* const, kFieldCount> fields,
                                 std::span<QLabel* const, design::kLabelCount> labels) {
  auto* action = new QAction(WindowText(kCopyResultsText), &window);
  action->setObjectName(Text(kCopyResultsActionName));
  action->setShortcut(QKeySequence(kCopyResultsKey));
  action->setShortcutContext(Qt::WindowShortcut);
  action->setEnabled(false);
  // Both are captured by reference and must outlive the action's last trigger.
  QObject::connect(action, &QAction::triggered, &window, [&view, &record] {
    if (record.HasCase()) QGuiApplication::clipboard()->setText(CopiedText(record, FieldTextsOf(view)));
  });
  // The shortcut works only once the action is added to a widget; being its parent is not enough.
  window.addAction(action);

  // An edit field keeps its own menu (undo, cut, copy, paste, ...) with the action after it.
  for (LongTextField* edit : fields) {
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(edit, &QWidget::customContextMenuRequested, edit, [edit, action](const QPoint& pos) {
      // The menu is built anew for each request and freed here; the action stays the window's.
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
      // Read at each opening, so actions added to the window later appear too.
      for (QAction* more : window.actions()) {
        if (!more->property(kPanelMenuProperty).toBool()) continue;
        // True only from the second match on, so one separator precedes the first extra action and
        // none appears without extras.
        if (!std::exchange(separated, true)) menu.addSeparator();
        menu.addAction(more);
      }
      menu.exec(label->mapToGlobal(pos));
    });
  }
  return action;
}

}  // namespace ke::ui
