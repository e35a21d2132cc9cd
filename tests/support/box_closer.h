// SPDX-License-Identifier: MIT
#pragma once

// Closes every application-modal message box that comes up while armed, with OK (or by
// rejecting a box without one), and records what each showed. Arm it right before the
// action whose handler may show a box: the box's own event loop runs the timer, so the
// action returns once the box is closed.
//
// For the application's error report (error_report.h) the record also holds what its
// text view shows, what assistive technology reads of it, and whether every wrapped line
// of it is in sight; `look`, when set, sees each box before it is closed, for anything
// else.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <functional>
#include <vector>

#include "ui/widgets/error_report.h"

class BoxCloser {
 public:
  struct Box {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    qsizetype buttons = 0;
    // The report's text view: its text, what a screen reader reads of it, whether the
    // whole laid-out text fits its viewport inside the box, and its line count. Empty,
    // false and 0 for a box without the view.
    QString shownText, readText;
    bool wholeShown = false;
    int lines = 0;
  };

  BoxCloser() {
    timer_.setInterval(1);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return;
      boxes.push_back(Record(*box));
      if (look) look(*box);
      if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
        ok->click();
      } else {
        box->reject();
      }
    });
  }
  void arm() {
    boxes.clear();
    timer_.start();
  }
  void disarm() { timer_.stop(); }

  std::vector<Box> boxes;
  std::function<void(QMessageBox&)> look;

 private:
  static Box Record(QMessageBox& box) {
    Box seen;
    seen.title = box.windowTitle();
    seen.text = box.text();
    seen.icon = box.icon();
    seen.buttons = box.buttons().size();
    auto* view = box.findChild<QTextEdit*>(ke::ui::kReportTextViewName);
    if (view == nullptr || !view->isVisible()) return seen;
    seen.shownText = view->toPlainText();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view);
    QAccessibleTextInterface* read = accessible ? accessible->textInterface() : nullptr;
    seen.readText = read ? read->text(0, read->characterCount()) : QString();
    const QSizeF laidOut = view->document()->size();
    seen.wholeShown = laidOut.width() <= view->viewport()->width() && laidOut.height() <= view->viewport()->height() &&
                      view->geometry().right() < box.width();
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next())
      seen.lines += block.layout()->lineCount();
    return seen;
  }

  QTimer timer_;
};
