// SPDX-License-Identifier: MIT
#include "ui/physics_tools/tool_window.h"

#include <QKeyEvent>
#include <QLayout>

#include "ui/widgets/content_scale.h"
#include "ui/widgets/frame_accessible.h"
#include "ui/widgets/screen_fitter.h"

namespace ke::ui {

ToolWindow::ToolWindow(QWidget& owner, QSize designedOuter) : QWidget(&owner, Qt::Tool), owner_(owner) {
  MarkAsFrame(*this);
  resize(designedOuter);
  // A tool window keeps no minimum of its own: its layout has one, of the contents at the
  // fit's scale, which it takes before the window is given its size.
  fitter_ = new ScreenFitter(
      *this, designedOuter,
      [this](const ScreenFitter::Fit& fit) {
        ScaleContents(*this, fit.screenFit.scale);
        if (layout() != nullptr) layout()->activate();
      },
      [this](QSize outer, const QRect& screen, const QRect& available) {
        const QRect ownerFrame = owner_.frameGeometry();
        return PlacedBeside(outer, ownerFrame, explained_ ? explained_() : ownerFrame, available.intersected(screen));
      });
}

void ToolWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  fitter_->shown();
}

void ToolWindow::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (event->key() == Qt::Key_F6 && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
    emit windowKeyPressed(modifiers == Qt::ShiftModifier ? -1 : 1);
    return;
  }
  QWidget::keyPressEvent(event);
}

bool ToolWindow::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
  fitter_->nativeEvent(eventType, message);
  return QWidget::nativeEvent(eventType, message, result);
}

}  // namespace ke::ui
