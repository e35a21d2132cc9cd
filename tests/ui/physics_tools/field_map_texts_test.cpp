// SPDX-License-Identifier: MIT
// The texts around the field map at the size the window gives it on the test's screen (the
// designed one, or 1024 × 600 where the window is fitted and its font smaller) and at other
// sizes down to the map's least: every tick label and title line inside the view and apart
// from every other text, some labels on each axis and on the key, and every title whole:
// on one line or two within its room, or shortened with "…" and given whole by the tooltip
// over it.
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <memory>

#include "support/rect_text.h"
#include "support/window_fixture.h"
#include "ui/physics_tools/field_map_view.h"
#include "ui/physics_tools/field_window.h"
#include "ui/physics_tools/physics_tools_controller.h"

using ke::ui::FieldMapText;
using ke::ui::FieldMapView;
using ke::ui::MainWindow;

namespace {

QString Joined(const FieldMapText& text) {
  QStringList lines;
  for (const QString& line : text.lines) lines << line;
  return lines.join(QLatin1Char(' '));
}

}  // namespace

class FieldMapTextsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> form;

  // What is wrong with the texts of `view`, or nothing.
  static QString faults(FieldMapView& view) {
    const ke::ui::FieldMapTexts& texts = view.texts();
    const QRectF plot = view.mapping().plot();
    QStringList found;
    struct Box {
      QString text;
      QRectF box;
    };
    std::vector<Box> boxes;
    for (const auto* labels : {&texts.xLabels, &texts.yLabels, &texts.keyLabels})
      for (const FieldMapText& label : *labels) boxes.push_back({label.whole, label.boxes.front()});
    // A title's room: the plot's width below it, its height beside it, the view's width
    // right of the key.
    const struct {
      const FieldMapText* title;
      double room;
      bool upward;
    } titles[] = {{&texts.xTitle, plot.width(), false},
                  {&texts.yTitle, plot.height(), true},
                  {&texts.keyTitle, static_cast<double>(view.width()), false}};
    for (const auto& [title, room, upward] : titles) {
      if (title->lines.empty()) found << QStringLiteral("\"%1\" not drawn").arg(title->whole);
      for (std::size_t i = 0; i < title->lines.size(); ++i) {
        boxes.push_back({title->lines[i], title->boxes[i]});
        const double length = upward ? title->boxes[i].height() : title->boxes[i].width();
        if (length > room)
          found << QStringLiteral("\"%1\" %2 px long in %3").arg(title->lines[i]).arg(length).arg(room);
      }
      if (title->lines.size() > 2)
        found << QStringLiteral("\"%1\" on %2 lines").arg(title->whole).arg(title->lines.size());
      if (Joined(*title) == title->whole || title->lines.empty()) continue;
      // Shortened: the tooltip over its last line gives it whole.
      if (!title->lines.back().endsWith(QChar(0x2026)))
        found << QStringLiteral("\"%1\" drawn as \"%2\"").arg(title->whole, Joined(*title));
      const QPoint at = title->boxes.back().center().toPoint();
      QHelpEvent help(QEvent::ToolTip, at, view.mapToGlobal(at));
      QCoreApplication::sendEvent(&view, &help);
      if (QToolTip::text() != title->whole)
        found << QStringLiteral("\"%1\" shortened, its tooltip \"%2\"").arg(title->whole, QToolTip::text());
    }
    for (const auto& [name, labels] :
         {std::pair{"X", &texts.xLabels}, std::pair{"Y", &texts.yLabels}, std::pair{"key", &texts.keyLabels}}) {
      if (labels->size() < 2) found << QStringLiteral("%1 labels: %2").arg(QLatin1String(name)).arg(labels->size());
    }
    const QRectF inside(view.rect());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      if (!inside.contains(boxes[i].box))
        found << QStringLiteral("\"%1\" %2 out of the view").arg(boxes[i].text, Shown(boxes[i].box));
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        if (boxes[i].box.intersects(boxes[j].box))
          found << QStringLiteral("\"%1\" %2 over \"%3\" %4")
                       .arg(boxes[i].text, Shown(boxes[i].box), boxes[j].text, Shown(boxes[j].box));
      }
    }
    return found.join(QStringLiteral("; "));
  }

 private slots:
  void initTestCase() { qputenv("LC_ALL", "C.UTF-8"); }
  void init() {
    QVERIFY(ke::test::OpenWindow(form));
    ke::test::ComputeLoadedVariant(*form, 1);
    ke::test::PhysicsTools(*form).openField();
    QCoreApplication::processEvents();
  }
  void cleanup() { form.reset(); }

  // The map as the window shows it, on the test's screen.
  void apartAndWholeAsOpened() {
    FieldMapView& view = ke::test::PhysicsTools(*form).fieldWindow()->mapView();
    QVERIFY(view.isVisible());
    QCOMPARE(faults(view), QString());
    // At the size the window gives it, the titles need no "…".
    for (const FieldMapText* title : {&view.texts().xTitle, &view.texts().yTitle, &view.texts().keyTitle})
      QCOMPARE(Joined(*title), title->whole);
  }

  // The same map and font at other sizes: narrowed as on a small screen, the least, low, wide.
  void apartAndWholeAtSizes_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("fontScale");
    QTest::newRow("designed 590 x 370") << QSize(590, 370) << 1.0;
    QTest::newRow("narrowed 400 x 330") << QSize(400, 330) << 1.0;
    QTest::newRow("narrowed, fitted font") << QSize(400, 300) << 0.85;
    QTest::newRow("least 360 x 240") << QSize(360, 240) << 1.0;
    QTest::newRow("wide and low 1200 x 240") << QSize(1200, 240) << 1.0;
    QTest::newRow("large 1200 x 900, large font") << QSize(1200, 900) << 1.6;
    QTest::newRow("least, large font") << QSize(360, 240) << 1.6;
  }
  void apartAndWholeAtSizes() {
    QFETCH(QSize, size);
    QFETCH(double, fontScale);
    FieldMapView& opened = ke::test::PhysicsTools(*form).fieldWindow()->mapView();
    FieldMapView view;
    QFont font = opened.font();
    font.setPointSizeF(font.pointSizeF() * fontScale);
    view.setFont(font);
    view.setAxisTitles(opened.texts().xTitle.whole, opened.texts().yTitle.whole, opened.texts().keyTitle.whole);
    const ke::ui::FieldWindow& window = *ke::test::PhysicsTools(*form).fieldWindow();
    view.setScene(window.fieldMap(), window.scene().fieldCase, window.scene().ellipses, window.receiverText());
    view.resize(size);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.size(), size);
    QCOMPARE(faults(view), QString());
  }
};

QTEST_MAIN(FieldMapTextsTest)
#include "field_map_texts_test.moc"
