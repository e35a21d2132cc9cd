// SPDX-License-Identifier: MIT
#pragma once

// The window's texts in the interface language. Every text the window shows is written
// in Russian where it is designed (the design tables, the captions table, the commands'
// messages, the tooltips), marked for Qt Linguist with QT_TRANSLATE_NOOP (or, below the
// window, KE_TRANSLATE_NOOP) in the context "MainWindow", and shown through WindowText,
// which looks it up in the installed translation: the Russian texts are the source texts
// and show as they are unless English is installed. The English translation is made from
// ui/translations/knife-edge_en.ts by the build and embedded in the program.

#include <QString>
#include <string_view>

#include "command/language.h"

class QCoreApplication;

namespace ke::ui {

inline constexpr char kWindowTextContext[] = "MainWindow";

// The embedded translation of the window into `language`; empty for Russian, which needs
// none.
QString WindowTranslationFile(Language language);

// `source` (a Russian text of the window, UTF-8) as the installed translation has it, or
// as it is when it has none.
//   "Вычислить" -> "Compute" with the English translation installed, else "Вычислить"
QString WindowText(std::string_view source);

// A UTF-8 text of the core (a name, a caption, a file name) as a QString, whole: its
// length is the view's, so a view that is not NUL-terminated is read no further.
inline QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Installs the window's translation into `language` in `app`, which owns it. False when
// a translation is needed and cannot be loaded (the texts then stay Russian).
bool InstallWindowTranslation(QCoreApplication& app, Language language);

}  // namespace ke::ui
