// SPDX-License-Identifier: MIT
// Each tool window fitted to the screen the test's environment gives (the designed one,
// 1024 × 600, or the designed one at a scale factor of 2): whole on the screen, its font
// and its charts at the fit's scale by the main window's rule, and nothing in it cut off or
// over another: every caption, box and button at least as large as it asks to be, every
// field showing its text whole, the widgets of a layout apart. Where the screen holds the
// design, the window is its designed size with the application's font, untouched.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionFrame>
#include <QTest>
#include <cmath>
#include <functional>
#include <memory>

#include "support/rect_text.h"
#include "support/window_fixture.h"
#include "ui/chart_view/line_chart.h"
#include "ui/physics_tools/accuracy_window.h"
#include "ui/physics_tools/cornu_spiral_window.h"
#include "ui/physics_tools/field_window.h"
#include "ui/physics_tools/physics_tools_controller.h"
#include "ui/physics_tools/series_window.h"
#include "ui/widgets/screen_fitter.h"

using ke::ui::MainWindow;
using ke::ui::PhysicsToolsController;

namespace {

QString Named(const QWidget& widget) {
  return widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className()) + QLatin1Char(' ') +
                                             widget.property("text").toString()
                                       : widget.objectName();
}

// The widgets shown in `window` itself, not in a window of their own.
QList<QWidget*> ShownIn(QWidget& window) {
  QList<QWidget*> shown;
  for (QWidget* widget : window.findChildren<QWidget*>())
    if (widget->window() == &window && widget->isVisibleTo(&window)) shown << widget;
  return shown;
}

// What keeps `widget` from showing whole in its place, or nothing.
QString Clipped(QWidget& widget) {
  const QSize size = widget.size();
  const auto tooSmall = [&](QSize wanted) {
    return size.width() < wanted.width() || size.height() < wanted.height()
               ? QStringLiteral("%1 in %2 x %3, asks %4 x %5")
                     .arg(Named(widget))
                     .arg(size.width())
                     .arg(size.height())
                     .arg(wanted.width())
                     .arg(wanted.height())
               : QString();
  };
  if (auto* label = qobject_cast<QLabel*>(&widget)) {
    if (label->wordWrap()) return tooSmall({label->minimumSizeHint().width(), label->heightForWidth(size.width())});
    return tooSmall(label->sizeHint());
  }
  if (qobject_cast<QCheckBox*>(&widget) != nullptr || qobject_cast<QPushButton*>(&widget) != nullptr)
    return tooSmall(widget.sizeHint());
  if (auto* box = qobject_cast<QComboBox*>(&widget))
    return tooSmall({box->minimumSizeHint().width(), box->sizeHint().height()});
  if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
    if (edit->parentWidget() != nullptr && qobject_cast<QComboBox*>(edit->parentWidget()) != nullptr) return {};
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const QRect room =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).marginsRemoved(edit->textMargins());
    const QFontMetrics metrics(edit->font());
    // The line edit keeps 2 px a side blank and scrolls a text one pixel wider than its room.
    if (metrics.horizontalAdvance(edit->text()) + 1 > room.width() - 4 || metrics.height() > room.height())
      return QStringLiteral("%1 \"%2\" in a room of %3 x %4")
          .arg(Named(widget), edit->text())
          .arg(room.width())
          .arg(room.height());
  }
  return {};
}

using Open = std::function<QWidget&(PhysicsToolsController&)>;

}  // namespace

Q_DECLARE_METATYPE(Open)

class ToolWindowFitTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> form;

 private slots:
  void initTestCase() { qputenv("LC_ALL", "C.UTF-8"); }
  void init() {
    QVERIFY(ke::test::OpenWindow(form));
    ke::test::ComputeLoadedVariant(*form, 1);
  }
  void cleanup() { form.reset(); }

  void contentsFitTheWindow_data() {
    QTest::addColumn<Open>("open");
    QTest::addColumn<QSize>("designed");
    QTest::newRow("the Cornu spiral") << Open([](PhysicsToolsController& tools) -> QWidget& {
      tools.openSpiral();
      return *tools.spiralWindow();
    }) << QSize(480, 500);
    QTest::newRow("the accuracy") << Open([](PhysicsToolsController& tools) -> QWidget& {
      tools.openAccuracy();
      return *tools.accuracyWindow();
    }) << QSize(600, 640);
    QTest::newRow("the series") << Open([](PhysicsToolsController& tools) -> QWidget& {
      tools.openSeries();
      tools.seriesWindow()->run();
      return *tools.seriesWindow();
    }) << QSize(880, 520);
    QTest::newRow("the field") << Open([](PhysicsToolsController& tools) -> QWidget& {
      tools.openField();
      return *tools.fieldWindow();
    }) << QSize(900, 460);
  }
  void contentsFitTheWindow() {
    QFETCH(Open, open);
    QFETCH(QSize, designed);
    QWidget& tool = open(ke::test::PhysicsTools(*form));
    QVERIFY(QTest::qWaitForWindowExposed(&tool));
    QApplication::processEvents();  // the layout requests the scaled contents posted
    const QRect frame = tool.frameGeometry();
    QVERIFY2(tool.screen()->availableGeometry().contains(frame), qPrintable(Shown(frame)));

    const auto* fitter = tool.findChild<ke::ui::ScreenFitter*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(fitter != nullptr);
    const double scale = fitter->fit().screenFit.scale;
    const QSize available = tool.screen()->availableGeometry().size();
    if (available.width() >= designed.width() && available.height() >= designed.height()) {
      // The screen holds the design: as designed, nothing scaled.
      QCOMPARE(scale, 1.0);
      QVERIFY(!tool.testAttribute(Qt::WA_SetFont));
      QCOMPARE(tool.font(), QApplication::font());
    } else {
      // The main window's rule: the design's pixels times the scale, rounded.
      QVERIFY(scale < 1.0);
      const int designedPixels = QFontInfo(QApplication::font()).pixelSize();
      QCOMPARE(tool.font().pixelSize(), std::max(1, static_cast<int>(std::lround(designedPixels * scale))));
    }
    for (const ke::ui::LineChart* chart : tool.findChildren<ke::ui::LineChart*>())
      QCOMPARE(chart->contentScale(), scale);

    // Nothing cut off: each widget whole in its place, and its place inside the window.
    const QList<QWidget*> shown = ShownIn(tool);
    for (QWidget* widget : shown) {
      const QString clipped = Clipped(*widget);
      QVERIFY2(clipped.isEmpty(), qPrintable(clipped));
      const QRect inWindow(widget->mapTo(&tool, QPoint(0, 0)), widget->size());
      if (widget->parentWidget() == &tool)
        QVERIFY2(tool.rect().contains(inWindow), qPrintable(Named(*widget) + QLatin1Char(' ') + Shown(inWindow)));
    }
    // Nothing over another: the widgets each layout places lie apart.
    for (const QLayout* layout : tool.findChildren<QLayout*>()) {
      QList<const QWidget*> placed;
      for (int i = 0; i < layout->count(); ++i) {
        const QWidget* widget = layout->itemAt(i)->widget();
        if (widget != nullptr && widget->isVisibleTo(&tool)) placed << widget;
      }
      for (qsizetype i = 0; i < placed.size(); ++i)
        for (qsizetype j = i + 1; j < placed.size(); ++j)
          QVERIFY2(!placed[i]->geometry().intersects(placed[j]->geometry()),
                   qPrintable(Named(*placed[i]) + QStringLiteral(" over ") + Named(*placed[j])));
    }
  }
};

QTEST_MAIN(ToolWindowFitTest)
#include "tool_window_fit_test.moc"
