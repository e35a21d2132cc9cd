// SPDX-License-Identifier: MIT
#include "ui/texts/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace ke::ui {

bool InstallQtTranslations(QCoreApplication& app, Language language) {
  if (language != Language::Russian) return false;
  auto* translator = new QTranslator(&app);
  // qtbase_ru.qm, by its name: the locale of the environment plays no part.
  if (translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
      QCoreApplication::installTranslator(translator)) {
    return true;
  }
  delete translator;
  return false;
}

}  // namespace ke::ui
