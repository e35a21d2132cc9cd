// SPDX-License-Identifier: MIT
#pragma once

// Qt's own texts (the edit fields' context menu, the boxes' buttons, the save dialog) in
// the window's language, whatever the system's locale: the Russian window loads Qt's
// Russian translation from Qt's translations folder, the English one needs none. The
// error report's messages stay English.

#include "command/language.h"

class QCoreApplication;

namespace ke::ui {

// Installs the translation of Qt's base module into `language` in `app` (which owns it);
// false, and nothing installed, when the system has none (English needs none).
bool InstallQtTranslations(QCoreApplication& app, Language language);

}  // namespace ke::ui
