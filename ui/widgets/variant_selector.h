// SPDX-License-Identifier: MIT
#pragma once

// The variant selector: an integer edit field with an up and a down arrow button on its
// right-hand side. It keeps only its text; its value is read from the text each time
// (VariantSelectorValue: a refused text reads as the minimum 0) and is not brought into
// the range 0..10 until the focus leaves the field or an arrow steps it.
//
//   typing       digits, '+', '-', the decimal separator and control keys other than
//                Enter reach the text; any other character, Enter included, is refused
//                with a beep. The clipboard changes the text without that filter.
//   Up / Down    (keys or arrow buttons) value ± 1, brought into 0..10, written as a
//                decimal text. A button steps on release over it; held down, it also
//                steps after the repeat delay and then every repeat interval.
//   wheel        (over the field or an arrow) one step per notch, 120 eighths of a
//                degree, finer deltas adding up; the same as the arrows, and like them it
//                takes the focus to the field.
//   focus out    an out-of-range value is replaced by the value brought into 0..10.
//
// changed() comes after every change of the text and only then: writing the text the
// field already shows is no change.
//
// Assistive technology sees a spin box with a value in 0..10 and two named arrow buttons
// (variant_selector_accessible.h).

#include <QAbstractButton>
#include <QLineEdit>

namespace ke::ui {

class SpinArrowButton final : public QAbstractButton {
  Q_OBJECT
 public:
  enum class Direction { Up, Down };
  SpinArrowButton(Direction direction, QWidget* parent);

  Direction direction() const { return direction_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  Direction direction_;
};

class VariantSelector final : public QLineEdit {
  Q_OBJECT
 public:
  static constexpr int kRepeatDelayMs = 400;     // from the press to the first repeated step
  static constexpr int kRepeatIntervalMs = 100;  // between repeated steps
  static constexpr int kButtonWidth = 15;

  explicit VariantSelector(QWidget* parent = nullptr);

  // The value of the text, not brought into range.
  int value() const;
  // The value ± delta brought into 0..10 and written as a decimal text.
  void stepBy(int delta);
  // `value` brought into 0..10 and written as a decimal text.
  void setValue(int value);

  // The character typing accepts besides digits and signs.
  void setDecimalSeparator(QChar separator) { decimalSeparator_ = separator; }
  QChar decimalSeparator() const { return decimalSeparator_; }

  void setRepeatTiming(int delayMs, int intervalMs);

  SpinArrowButton* upButton() const { return up_; }
  SpinArrowButton* downButton() const { return down_; }

 signals:
  void changed();
  // A key was refused (and the beep sounded).
  void keyRefused();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  bool acceptsKey(const QKeyEvent& event) const;
  void refuseKey(QKeyEvent* event);
  void writeValue(int value);

  SpinArrowButton* up_;
  SpinArrowButton* down_;
  QChar decimalSeparator_ = QLatin1Char('.');
  QString lastText_;
  int wheelRemainder_ = 0;  // eighths of a degree not yet stepped
};

}  // namespace ke::ui
