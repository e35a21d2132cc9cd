// SPDX-License-Identifier: MIT
#pragma once

// A push button that Enter presses as well as Space while it has the focus, as desktop
// users expect. It is never a default button: Enter in another control presses nothing.
//
//   Space        pressed on the key's press, clicked on its release (QPushButton's own)
//   Enter        clicked on the key's press; a held key's repeats are ignored

#include <QPushButton>

namespace ke::ui {

class PushButton final : public QPushButton {
  Q_OBJECT
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace ke::ui
