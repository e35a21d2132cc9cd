// SPDX-License-Identifier: MIT
#pragma once

// Qt's own texts (the edit fields' context menu, the error box's button) in the user's
// language: the system's Qt translations for the locale's UI languages, read from Qt's
// translations folder. The window's own texts are Russian whatever the locale, and the
// error report's messages stay English.

#include <QLocale>

class QCoreApplication;

namespace ke::ui {

// Installs the translation of Qt's base module for `locale` into `app` (which owns it);
// false, and nothing installed, when the system has none for its languages (English
// needs none).
bool InstallQtTranslations(QCoreApplication& app, const QLocale& locale = QLocale());

}  // namespace ke::ui
