// SPDX-License-Identifier: MIT
#include "ui/widgets/variant_selector.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyleOption>
#include <QStylePainter>
#include <QWheelEvent>
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "command/variants.h"
#include "ui/texts/window_text.h"
#include "ui/widgets/variant_selector_accessible.h"

namespace ke::ui {
namespace {

// What a screen reader calls the arrow buttons.
constexpr std::string_view kUpArrowName = QT_TRANSLATE_NOOP("MainWindow", "Увеличить");
constexpr std::string_view kDownArrowName = QT_TRANSLATE_NOOP("MainWindow", "Уменьшить");

}  // namespace

SpinArrowButton::SpinArrowButton(Direction direction, QWidget* parent)
    : QAbstractButton(parent), direction_(direction) {
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::ArrowCursor);
  setAutoRepeat(true);
  setAutoRepeatDelay(VariantSelector::kRepeatDelayMs);
  setAutoRepeatInterval(VariantSelector::kRepeatIntervalMs);
}

// The wheel over an arrow steps the field, as over the rest of it.
void SpinArrowButton::wheelEvent(QWheelEvent* event) { QCoreApplication::sendEvent(parentWidget(), event); }

void SpinArrowButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton panel;
  panel.initFrom(this);
  panel.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
  painter.drawPrimitive(QStyle::PE_PanelButtonBevel, panel);
  QStyleOption arrow;
  arrow.initFrom(this);
  arrow.rect = rect().adjusted(3, 2, -3, -2);
  painter.drawPrimitive(direction_ == Direction::Up ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown,
                        arrow);
}

VariantSelector::VariantSelector(QWidget* parent)
    : QLineEdit(parent),
      up_(new SpinArrowButton(SpinArrowButton::Direction::Up, this)),
      down_(new SpinArrowButton(SpinArrowButton::Direction::Down, this)) {
  InstallVariantSelectorAccessibility();
  setTextMargins(0, 0, kButtonWidth, 0);
  up_->setAccessibleName(WindowText(kUpArrowName));
  down_->setAccessibleName(WindowText(kDownArrowName));
  for (SpinArrowButton* button : {up_, down_}) {
    const int delta = button == up_ ? 1 : -1;
    // Pressing an arrow takes the focus to the field; every click (the release over the
    // button and each repeat while it is held) is one step.
    connect(button, &QAbstractButton::pressed, this, [this] { setFocus(Qt::MouseFocusReason); });
    connect(button, &QAbstractButton::clicked, this, [this, delta] { stepBy(delta); });
  }
  // QLineEdit signals textChanged for every edit, also one that leaves the text as it was
  // (typing "1" over a selected "1"); only a text different from the last one is a change.
  connect(this, &QLineEdit::textChanged, this, [this](const QString& newText) {
    if (newText == lastText_) return;
    lastText_ = newText;
    QAccessibleValueChangeEvent valueChange(this, value());
    QAccessible::updateAccessibility(&valueChange);
    emit changed();
  });
}

int VariantSelector::value() const { return VariantSelectorValue(text().toStdString()); }

void VariantSelector::stepBy(int delta) {
  const std::int64_t stepped = std::int64_t{value()} + delta;  // value() may be INT_MAX
  writeValue(static_cast<int>(std::clamp<std::int64_t>(stepped, kVariantMin, kVariantMax)));
}

void VariantSelector::setValue(int value) { writeValue(ClampVariant(value)); }

void VariantSelector::writeValue(int value) {
  const QString newText = QString::number(value);
  if (newText != text()) setText(newText);
}

void VariantSelector::setRepeatTiming(int delayMs, int intervalMs) {
  for (SpinArrowButton* button : {up_, down_}) {
    button->setAutoRepeatDelay(delayMs);
    button->setAutoRepeatInterval(intervalMs);
  }
}

bool VariantSelector::acceptsKey(const QKeyEvent& event) const {
  const QString typed = event.text();
  // Keys without a character (navigation, Delete) and shortcuts (the clipboard keys,
  // undo, select all) are control keys.
  if (typed.isEmpty()) return true;
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return true;
  return std::all_of(typed.begin(), typed.end(), [this](QChar c) {
    const char16_t u = c.unicode();
    const bool control = u < 0x20 || u == 0x7F;
    return control || (u >= u'0' && u <= u'9') || u == u'+' || u == u'-' || c == decimalSeparator_;
  });
}

void VariantSelector::refuseKey(QKeyEvent* event) {
  event->accept();
  QApplication::beep();
  emit keyRefused();
}

void VariantSelector::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
      event->accept();
      stepBy(1);
      return;
    case Qt::Key_Down:
      event->accept();
      stepBy(-1);
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      refuseKey(event);
      return;
    default:
      break;
  }
  if (acceptsKey(*event)) {
    QLineEdit::keyPressEvent(event);
  } else {
    refuseKey(event);
  }
}

void VariantSelector::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // Only a move of the focus to another control of the window counts as leaving.
  if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) return;
  const int current = value();
  if (current != ClampVariant(current)) writeValue(ClampVariant(current));
}

void VariantSelector::wheelEvent(QWheelEvent* event) {
  constexpr int kNotch = QWheelEvent::DefaultDeltasPerStep;  // 120
  const int delta = event->angleDelta().y();
  if (delta == 0) {
    event->ignore();
    return;
  }
  event->accept();
  if (!hasFocus()) setFocus(Qt::MouseFocusReason);
  // A touchpad sends a notch in pieces; a turn the other way drops what was left.
  if ((wheelRemainder_ > 0) != (delta > 0)) wheelRemainder_ = 0;
  wheelRemainder_ += delta;
  const int steps = wheelRemainder_ / kNotch;
  wheelRemainder_ -= steps * kNotch;
  if (steps != 0) stepBy(steps);
}

void VariantSelector::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  const int frame = 1;
  const int x = width() - frame - kButtonWidth;
  const int inner = height() - 2 * frame;
  const int upper = inner / 2;
  up_->setGeometry(x, frame, kButtonWidth, upper);
  down_->setGeometry(x, frame + upper, kButtonWidth, inner - upper);
}

}  // namespace ke::ui
