// SPDX-License-Identifier: MIT
// Shows the window as a person sees it after choosing variant 1 and pressing Compute, for
// the README screenshot: prints the window's id and outer geometry once it has been
// painted, then stays up until it is closed or the given number of seconds has passed.
// Usage: knife_screenshot_driver [seconds [language]], the language "ru" (the default) or
// "en".
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "ui/main_window.h"
#include "ui/spin_edit.h"
#include "ui/window_text.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 30;
  const std::optional<ke::Language> language = ke::LanguageNamed(argc > 2 ? argv[2] : "ru");
  if (!language || !ke::ui::InstallWindowTranslation(app, *language)) return 64;
  MainWindow form(QStringLiteral("knife-edge"));
  form.show();
  QTimer::singleShot(500, &form, [&form] {
    form.variantSelector->stepBy(1);
    form.computeButton->click();
  });
  QTimer::singleShot(1500, &form, [&form] {
    const QRect outer = form.frameGeometry();
    std::printf("ready %llu %d %d %d %d\n", static_cast<unsigned long long>(form.winId()), outer.x(), outer.y(),
                outer.width(), outer.height());
    std::fflush(stdout);
  });
  QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
  return app.exec();
}
