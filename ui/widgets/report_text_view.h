// SPDX-License-Identifier: MIT
#pragma once

// The text of the error report as the box shows it: plain text that wraps at blanks
// and, where a run of characters has none (a refused text can be hundreds of letters
// long), anywhere inside the run, so the whole message is shown within the box. It looks
// like the box's own label (no frame, the window's background, no scroll bars) and, like
// it, can be selected with the mouse. What it holds, and what a screen reader reads or
// the clipboard takes from it, is exactly the message.

#include <QTextEdit>

namespace ke::ui {

class ReportTextView final : public QTextEdit {
  Q_OBJECT
 public:
  // Lines wrap at about this many average characters, unless the box is narrower.
  static constexpr int kLineCharacters = 80;

  explicit ReportTextView(const QString& text, QWidget* parent = nullptr);

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  int naturalWidth() const;  // the width the whole text would take on one line, capped
};

}  // namespace ke::ui
