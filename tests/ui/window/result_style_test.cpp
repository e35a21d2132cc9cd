// SPDX-License-Identifier: MIT
// The eleven fields, the five inputs and the six results, under every style this machine
// has, and under one whose frame and text margins are wider still: each text of the ten
// variants shows whole, its first and last digits and their full height in view, in the
// field at its designed place and size.
#include <QApplication>
#include <QLineEdit>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "command/completed_case.h"
#include "support/window_fixture.h"
#include "ui/widgets/long_text_field.h"
#include "ui/window/main_window.h"
#include "ui/window/window_design.h"
#include "ui/window/window_layout.h"

using ke::Field;
using ke::ui::MainWindow;

namespace {

// Fusion with a line edit's frame of 5 px and the text margins a style sets as it polishes
// the field, 8 px on either side and 3 above and below, as the widest desktop styles do.
class WideFrameStyle : public QProxyStyle {
 public:
  WideFrameStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (metric == PM_DefaultFrameWidth && qobject_cast<const QLineEdit*>(widget) != nullptr) return 5;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
  void polish(QWidget* widget) override {
    QProxyStyle::polish(widget);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->setTextMargins(8, 3, 8, 3);
  }
  using QProxyStyle::polish;
};

// The rectangle the line edit clips its text to, found as its paint finds it.
QRect ClipRect(const QLineEdit& edit) {
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.rect = edit.rect();
  option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
  return edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit).marginsRemoved(edit.textMargins());
}

}  // namespace

class ResultStyleTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> form;

 private slots:
  void cleanup() {
    form.reset();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  }

  void fieldsShowWhole_data() {
    QTest::addColumn<QString>("style");  // empty: the wide frame above
    QStringList styles = QStyleFactory::keys();
    // Installed with adwaita-qt6; its margins of 8 px once cut "  94.868" to "  94.86", and
    // the inputs' digits by a pixel at the bottom.
    if (!styles.contains(QStringLiteral("Adwaita"))) styles << QStringLiteral("Adwaita");
    for (const QString& style : styles) QTest::newRow(qPrintable(style)) << style;
    QTest::newRow("wide frame and margins") << QString();
  }
  void fieldsShowWhole() {
    QFETCH(QString, style);
    if (!style.isEmpty() && !QStyleFactory::keys().contains(style))
      QSKIP(qPrintable(style + QStringLiteral(" is not installed (adwaita-qt6)")));
    QApplication::setStyle(style.isEmpty() ? new WideFrameStyle : QStyleFactory::create(style));
    QVERIFY(ke::test::OpenWindow(form));
    for (int variant = 1; variant <= 10; ++variant) {
      ke::test::ComputeVariant(*form, 1);  // one step: the next variant
      for (const ke::ui::design::FieldDesign& row : ke::ui::design::kFields) {
        ke::ui::LongTextField& edit = ke::test::FieldEdit(*form, row.field);
        const QString where = QStringLiteral("variant %1, %2 \"%3\"").arg(variant).arg(edit.objectName(), edit.text());
        QCOMPARE(edit.geometry(), ke::ui::ScaledRect(row.rect, 1.0));
        QVERIFY2(!edit.text().trimmed().isEmpty(), qPrintable(where));
        // The text fits the clip rectangle less the line edit's blank of 2 px a side and
        // the pixel it adds, and the clip stays inside the field's outermost pixel.
        const QRect clip = ClipRect(edit);
        const int width = QFontMetrics(edit.font()).horizontalAdvance(edit.text());
        QVERIFY2(width + 1 <= clip.width() - 4, qPrintable(where));
        QVERIFY2(QFontMetrics(edit.font()).height() <= clip.height(), qPrintable(where));
        QVERIFY2(edit.rect().adjusted(1, 1, -1, -1).contains(clip), qPrintable(where));
        // As painted: the cursor after the last digit and before the first lie in the
        // clip, their distance the text's width (nothing scrolled away).
        edit.setCursorPosition(static_cast<int>(edit.text().size()));
        (void)edit.grab();
        const QRect end = edit.inputMethodQuery(Qt::ImCursorRectangle).toRect();
        edit.setCursorPosition(0);
        (void)edit.grab();
        const QRect start = edit.inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QVERIFY2(clip.contains(end.center()) && clip.contains(start.center()), qPrintable(where));
        QVERIFY2(std::abs(end.center().x() - start.center().x() - width) <= 1, qPrintable(where));
        QVERIFY2(edit.showsWholeText(), qPrintable(where));
      }
    }
  }

  // A style set while the window is open: the wide one's margins are narrowed, a result's
  // and an input's alike, and Fusion, which sets none, leaves the fields with none rather
  // than with what they last had.
  void styleChangedWhileOpen() {
    QVERIFY(ke::test::OpenWindow(form));
    ke::test::ComputeVariant(*form, 1);
    ke::ui::LongTextField& h0 = ke::test::FieldEdit(*form, Field::h0);
    ke::ui::LongTextField& f = ke::test::FieldEdit(*form, Field::f);
    QCOMPARE(h0.textMargins(), QMargins());
    QCOMPARE(f.textMargins(), QMargins());
    QApplication::setStyle(new WideFrameStyle);
    QVERIFY2(h0.showsWholeText(), qPrintable(h0.text()));
    QVERIFY2(f.showsWholeText(), qPrintable(f.text()));
    const QMargins narrowed = h0.textMargins();
    QVERIFY2(narrowed.left() < 8 && std::abs(narrowed.left() - narrowed.right()) <= 1,
             qPrintable(QStringLiteral("%1 %2").arg(narrowed.left()).arg(narrowed.right())));
    const QMargins input = f.textMargins();
    QVERIFY2(input != QMargins(8, 3, 8, 3) && std::abs(input.top() - input.bottom()) <= 1,
             qPrintable(QStringLiteral("%1 %2").arg(input.top()).arg(input.bottom())));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(h0.showsWholeText());
    QVERIFY(f.showsWholeText());
    QCOMPARE(h0.textMargins(), QMargins());
    QCOMPARE(f.textMargins(), QMargins());
    QCOMPARE(h0.geometry(), ke::ui::ScaledRect(ke::ui::design::kFields[static_cast<std::size_t>(Field::h0)].rect, 1.0));
  }
};

QTEST_MAIN(ResultStyleTest)
#include "result_style_test.moc"
