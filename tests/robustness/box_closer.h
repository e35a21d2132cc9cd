// SPDX-License-Identifier: MIT
#pragma once

// Closes every application-modal message box that comes up while armed, with OK, and
// records what each showed. Arm it right before the click whose handler may report an
// error: the box's own event loop runs the timer.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <vector>

class BoxCloser {
 public:
  struct Box {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
  };

  BoxCloser() {
    timer_.setInterval(1);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return;
      boxes.push_back({box->windowTitle(), box->text(), box->icon()});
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

 private:
  QTimer timer_;
};
