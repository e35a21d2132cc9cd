// SPDX-License-Identifier: MIT
// The window as a user drives it: start-up state, layout, focus, the variant selector,
// the Clear and Compute commands through the buttons, and the error report.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <limits>
#include <memory>

#include "command/variants.h"
#include "support/box_closer.h"
#include "support/chart_points.h"
#include "support/window_fixture.h"
#include "ui/chart_view/line_chart.h"
#include "ui/widgets/error_report.h"
#include "ui/widgets/variant_selector.h"
#include "ui/window/geometry_picture.h"
#include "ui/window/main_window.h"

using ke::ui::MainWindow;

using ke::ui::LineChart;
using ke::ui::VariantSelector;

namespace {

// The five inputs come first and the six results after them. The tests rely on that order and
// count: before.mid(5) in keysPressTheFocusedButton starts at textlam, and a cleared window is
// compared with QStringList(11, "0").
const QStringList kFieldNames = {"textf", "textr",  "textz0",  "texth",  "textNF", "textlam",
                                 "textk", "texth0", "texthpr", "textVf", "textdb"};
// In the order f, r, z0, h, NF, the order variantTexts() builds its list in and setInputs() reads
// its values in. Reordering this list alone would put texts into the wrong fields and break the
// comparisons.
const QStringList kInputNames = {"textf", "textr", "textz0", "texth", "textNF"};
// Expected results are listed in this order in the data tables: for variant 1 the leading "3"
// belongs to textlam and the closing "  -2.397" to textdb.
const QStringList kResultNames = {"textlam", "textk", "texth0", "texthpr", "textVf", "textdb"};

// Reads the scale the chart shows (viewX, viewY), not axisX or axisY. The labels come in the order
// of scale.ticks, so a caller that cares only about which labels there are sorts them first, as
// chart3Axes does.
QStringList TickLabels(const LineChart* chart, Qt::Orientation orientation) {
  QStringList labels;
  const ke::ui::AxisScale& scale = orientation == Qt::Horizontal ? chart->viewX() : chart->viewY();
  for (const ke::ui::AxisTick& tick : scale.ticks) labels << tick.label;
  return labels;
}

using ke::test::ShownPoints;

}  // namespace

// Qt Test calls init() and cleanup() around each test function and around each data row, so a test
// starts with a newly opened window and the state one leaves in the fields, charts or selector
// does not reach the next. What does outlast a test is what belongs to the process: the LC_ALL
// variable, the application's palette and the clipboard.
class WindowTest : public QObject {
  Q_OBJECT

 private:
  // Owns the window under test. The pointers that find() and its shorthands return point into it,
  // so they must not be kept past cleanup().
  std::unique_ptr<MainWindow> form;

  // Turns the reference that Control gives into a pointer, which the caller does not own. T may be
  // a base class of the widget: the selector SpinEdit1 is also looked up as a QLineEdit.
  template <typename T = QWidget>
  T* find(const QString& name) const {
    return &ke::test::Control<T>(*form, name);
  }
  QLineEdit* field(const QString& name) const { return find<QLineEdit>(name); }
  VariantSelector* selector() const { return find<VariantSelector>("SpinEdit1"); }
  // Chart numbers in this test start at 1, as in the widget names. ChartId starts at 0, which is
  // why ChartSeries() is called with n - 1 converted to ChartId.
  LineChart* chart(int n) const { return find<LineChart>(QStringLiteral("Chart%1").arg(n)); }

  QStringList texts(const QStringList& names) const {
    QStringList result;
    for (const QString& name : names) result << field(name)->text();
    return result;
  }
  // The texts a variant puts into the inputs, in the order of kInputNames, so that the list
  // compares directly with texts(kInputNames). The index is not checked here: v must be a row of
  // the table, and the tests use 0 to 10.
  static QStringList variantTexts(int v) {
    const ke::VariantTexts& row = ke::kVariantTable[static_cast<std::size_t>(v)];
    QStringList result;
    // Each text is converted with its explicit length, because a string_view does not promise a
    // terminating zero.
    for (std::string_view text : {row.f, row.r, row.z0, row.h, row.NF})
      result << QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return result;
  }
  // An error is marked by the field's background, so this reads the Base role and demands exactly
  // (255, 0, 0). A field that is not marked has the application palette's Base, as startUpState
  // checks.
  bool isRed(const QString& name) const { return field(name)->palette().color(QPalette::Base) == QColor(255, 0, 0); }
  // Asks the window's own series, not what the chart widget draws; ShownPoints covers that side.
  // For n = 3 the answer stays true after a Clear, because the reference series 2 and 3 keep their
  // points, so clearAfterCompute asks it for charts 1 and 2 only.
  bool anyChartPoints(int n) const {
    const int count = n == 3 ? ke::kChart3SeriesCount : ke::kChart1SeriesCount;
    for (int i = 0; i < count; ++i)
      if (!form->ChartSeries(static_cast<ke::ChartId>(n - 1), i).Empty()) return true;
    return false;
  }
  // Types the number as a user would, so each digit is a change of its own: 10 loads variant 1 and
  // then variant 10. Typing the number already shown changes nothing and loads nothing. The
  // selector has the focus afterwards.
  void loadVariant(int v) {
    selector()->setFocus();
    // The selection makes the first digit replace the old text. Without it the digits would be
    // added to the number already there.
    selector()->selectAll();
    QTest::keyClicks(selector(), QString::number(v));
  }
  void click(const QString& name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }
  // Takes at least five values in the order of kInputNames. It writes past the selector, which
  // goes on showing its old number, so a test can put marker texts such as "x" into the inputs and
  // see later whether a variant was loaded over them.
  void setInputs(const QStringList& values) {
    for (qsizetype i = 0; i < kInputNames.size(); ++i) field(kInputNames[i])->setText(values[i]);
  }

 private slots:
  // Runs once, before the first window is opened. The expected texts, such as "   2.094", have a
  // decimal point, so the locale must not be left to the machine that runs the test. localeChange
  // switches it for one event and then sets this same value again.
  void initTestCase() { qputenv("LC_ALL", "C.UTF-8"); }

  // The window has to be the active one, since QApplication::focusWidget() gives null while no
  // window of the program is active, and the focus and key tests use its result directly. When the
  // check fails here, Qt Test does not run the test function.
  void init() { QVERIFY(ke::test::OpenActiveWindow(form)); }
  // Qt Test calls this after a failed test too, so a window left in an odd state is destroyed
  // before the next one opens.
  void cleanup() { form.reset(); }

  // --- Start-up -------------------------------------------------------------------------

  void startUpState() {
    QCOMPARE(form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(form->windowTitle(), QStringLiteral("Влияние препятствий на распространение радиоволн - ВЕЛНОР 2009"));
    // The place checked next depends on this screen size. The window is centred on it: (1280 -
    // 900) / 2 = 190 across and (1024 - 700) / 2 = 162 down.
    QCOMPARE(form->screen()->geometry(), QRect(0, 0, 1280, 1024));
    QCOMPARE(form->frameGeometry(), QRect(190, 162, 900, 700));  // no frame here: the outer size is the client's
    for (const QString& name : kFieldNames) {
      QCOMPARE(field(name)->text(), QStringLiteral("0"));
      QCOMPARE(field(name)->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
      QVERIFY(!field(name)->isReadOnly());
      QVERIFY(field(name)->validator() == nullptr);
      // A QLineEdit has a limit of 32767 characters unless told otherwise, and would cut longer
      // texts without a word.
      QCOMPARE(field(name)->maxLength(), std::numeric_limits<int>::max());  // no length limit
    }
    QCOMPARE(selector()->text(), QStringLiteral("0"));
    QVERIFY(!find<QLabel>("Label17")->isVisible());
    for (int n = 1; n <= 3; ++n) QVERIFY(!anyChartPoints(n));
    QCOMPARE(form->focusWidget(), field("textf"));
    for (const char* name : {"Button1", "Button2"}) {
      // In a dialog an auto-default or default button reacts to Enter pressed in another control.
      // With both off, Enter counts only for the button that has the focus, which
      // enterStartsNothing and keysPressTheFocusedButton check from both sides.
      QVERIFY(!find<QPushButton>(name)->autoDefault());
      QVERIFY(!find<QPushButton>(name)->isDefault());
    }
  }

  // Placed once: a size and a place given after the first show stay at the next show.
  void sizeAndPlaceGivenStay() {
    // Neither the size nor the place is the one of a new window, 900 × 700 at (190, 162). If
    // showing the window placed it again, both checks at the end would see it.
    form->resize(1000, 760);
    form->move(30, 40);
    form->hide();
    QVERIFY(ke::test::ShowWindow(*form));
    QCOMPARE(form->size(), QSize(1000, 760));
    QCOMPARE(form->frameGeometry().topLeft(), QPoint(30, 40));
  }

  void controlGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("textf") << "textf" << QRect(153, 104, 60, 21);
    QTest::newRow("textdb") << "textdb" << QRect(153, 400, 60, 21);
    QTest::newRow("SpinEdit1") << "SpinEdit1" << QRect(120, 40, 41, 22);
    QTest::newRow("Button1") << "Button1" << QRect(144, 226, 75, 25);
    QTest::newRow("Button2") << "Button2" << QRect(40, 226, 75, 25);
    QTest::newRow("Bevel1") << "Bevel1" << QRect(0, 32, 265, 604);
    QTest::newRow("Image1") << "Image1" << QRect(8, 424, 250, 209);
    // Chart1 spans the two charts below it: 272 + 608 and 580 + 300 both come to 880. Between the
    // lower two lies a gap of 580 - (272 + 300) = 8 pixels.
    QTest::newRow("Chart1") << "Chart1" << QRect(272, 32, 608, 300);
    QTest::newRow("Chart2") << "Chart2" << QRect(272, 336, 300, 300);
    QTest::newRow("Chart3") << "Chart3" << QRect(580, 336, 300, 300);
  }
  void controlGeometry() {
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QCOMPARE(find(name)->geometry(), rect);
    // A larger window moves and resizes nothing of the panel (the charts grow: window_fit_test).
    form->resize(1200, 900);
    // Chart1, Chart2 and Chart3 take up the extra 300 × 200 pixels, so they are left out here by
    // the start of their names.
    if (!name.startsWith(QLatin1String("Chart"))) QCOMPARE(find(name)->geometry(), rect);
  }

  void labels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QString>("text");
    QTest::newRow("Label2") << "Label2" << QPoint(16, 106) << "Частота передатчика, f";
    // The blank at the end belongs to the caption. The texts are compared exactly, so trimming it
    // would fail this row.
    QTest::newRow("Label11 ends in a blank") << "Label11" << QPoint(48, 352) << "Приведенная ";
    QTest::newRow("Label27") << "Label27" << QPoint(776, 16) << "V.1.1";
    QTest::newRow("Label24") << "Label24" << QPoint(220, 404) << "дБ";
  }
  void labels() {
    QFETCH(QString, name);
    QFETCH(QPoint, position);
    QFETCH(QString, text);
    auto* label = find<QLabel>(name);
    // Only the place is compared, not the size of the label.
    QCOMPARE(label->pos(), position);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->font().pixelSize(), 11);
  }

  void labelStyles() {
    QVERIFY(find<QLabel>("Label1")->font().bold());
    QVERIFY(find<QLabel>("Label7")->font().bold());
    QVERIFY(!find<QLabel>("Label2")->font().bold());
    const QFont heading = find<QLabel>("Label26")->font();
    QVERIFY(heading.italic());
    QCOMPARE(heading.pixelSize(), 19);
    QCOMPARE(find<QLabel>("Label17")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // This label paints a background of its own, in the palette's Button colour and not the Window
    // colour.
    auto* label3 = find<QLabel>("Label3");
    QVERIFY(label3->autoFillBackground());
    QCOMPARE(label3->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
    auto* footer = find<QLabel>("Label15");
    QVERIFY(footer->font().underline());
    QCOMPARE(footer->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QVERIFY(footer->alignment() & Qt::AlignHCenter);
    // The middle of the footer's designed rectangle is 372 + 154 / 2 = 449. The label may have
    // another width than the design, so its middle is compared and not its left edge; the one
    // pixel allows for halving an odd width.
    QVERIFY(qAbs(footer->x() + footer->width() / 2 - (372 + 154 / 2)) <= 1);  // centred on its design
    QVERIFY(!footer->text().isEmpty());
  }

  // Every label fits beside its neighbours: none overlaps a field, a button or the selector.
  void labelsLeaveTheControlsFree() {
    QList<QWidget*> controls;
    for (const QString& name : kFieldNames) controls << field(name);
    controls << find("Button1") << find("Button2") << selector();
    // Picks the captions by the start of their object names, at any depth and hidden ones too, so
    // the message Label17 is checked although it is not visible at the start. geometry() is
    // relative to the parent widget: the comparison means something only as long as the labels and
    // the controls have the same parent.
    for (QLabel* label : form->findChildren<QLabel*>(QRegularExpression("^Label"))) {
      for (QWidget* control : controls) {
        QVERIFY2(!label->geometry().intersects(control->geometry()),
                 qPrintable(label->objectName() + " overlaps " + control->objectName()));
      }
    }
  }

  // An accessible name carries the unit with the caption, because on the screen the unit can be a
  // separate label: for textdb it is Label24, which holds nothing but "дБ". A screen reader at the
  // field would otherwise not say it.
  void accessibleNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessibleName");
    // clang-format off
    QTest::newRow("textf") << "textf" << "Частота передатчика, f (МГц)";
    QTest::newRow("textz0") << "textz0" << "Удаление препятствия, z0 (км)";
    QTest::newRow("textNF") << "textNF" << "Число зон Френеля";
    QTest::newRow("textdb") << "textdb" << "Множитель ослабления (дБ)";
    QTest::newRow("Button1") << "Button1" << "Вычислить";
    QTest::newRow("SpinEdit1") << "SpinEdit1" << "Выберите вариант";
    QTest::newRow("Chart3") << "Chart3" << "Множитель ослабления";
    // clang-format on
  }
  void accessibleNames() {
    QFETCH(QString, name);
    QFETCH(QString, accessibleName);
    QCOMPARE(find(name)->accessibleName(), accessibleName);
  }

  // The selector reads as a spin box with its value and range, and its arrows are named.
  void selectorIsAnAccessibleSpinBox() {
    // The selector is a QLineEdit by type, as the lookups elsewhere in this class show, so the
    // spin box role and the value interface checked here do not come from the type alone. The
    // interface belongs to Qt and must not be deleted.
    QAccessibleInterface* spin = QAccessible::queryAccessibleInterface(selector());
    QVERIFY(spin != nullptr);
    QCOMPARE(spin->role(), QAccessible::SpinBox);
    QCOMPARE(spin->text(QAccessible::Name), QStringLiteral("Выберите вариант"));
    QAccessibleValueInterface* value = spin->valueInterface();
    QVERIFY(value != nullptr);
    QCOMPARE(value->currentValue().toInt(), 0);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), 10);
    QCOMPARE(value->minimumStepSize().toInt(), 1);
    QStringList arrows;
    // The children must be the two arrow buttons and nothing else, the upper one first: the list
    // of names is compared whole and in order.
    for (int i = 0; i < spin->childCount(); ++i) {
      QAccessibleInterface* child = spin->child(i);
      QCOMPARE(child->role(), QAccessible::Button);
      arrows << child->text(QAccessible::Name);
    }
    QCOMPARE(arrows, (QStringList{"Увеличить", "Уменьшить"}));
    // Setting the value is a step there: into range, one change, the variant loaded.
    QSignalSpy changed(selector(), &VariantSelector::changed);
    // Two settings are to give exactly two changes. Typed on the keyboard, the 10 that the second
    // one ends at would make two changes by itself, for 1 and for 10. The 25 is beyond the range
    // and is brought to its upper end.
    value->setCurrentValue(4);
    QCOMPARE(selector()->text(), QStringLiteral("4"));
    QCOMPARE(texts(kInputNames), variantTexts(4));
    value->setCurrentValue(25);
    QCOMPARE(selector()->text(), QStringLiteral("10"));
    QCOMPARE(spin->text(QAccessible::Value), QStringLiteral("10"));
    QCOMPARE(changed.count(), 2);
    // A step by key has to show through the same interface, from 10 to 9, so the value is read
    // from the selector and not remembered from the last setting.
    QTest::keyClick(selector(), Qt::Key_Down);
    QCOMPARE(value->currentValue().toInt(), 9);
  }

  // An index here is the place of a series in its chart, and the names do not follow it: index 6
  // of Chart1 is Series30. Code that fills a series by index depends on this order.
  void seriesPens_data() {
    QTest::addColumn<int>("chartNumber");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("dashed");
    QTest::newRow("Chart1 obstacle") << 1 << 0 << "Series1" << 3 << false;
    QTest::newRow("Chart1 zone 6") << 1 << 6 << "Series30" << 1 << false;
    QTest::newRow("Chart1 last") << 1 << 20 << "Series44" << 1 << false;
    QTest::newRow("Chart2 obstacle") << 2 << 0 << "Series7" << 2 << false;
    QTest::newRow("Chart2 index 13") << 2 << 13 << "Series22" << 1 << false;
    QTest::newRow("Chart2 last") << 2 << 20 << "Series29" << 1 << false;
    QTest::newRow("Chart3 markers") << 3 << 0 << "Series20" << 3 << false;
    QTest::newRow("Chart3 curve") << 3 << 1 << "Series46" << 1 << false;
    QTest::newRow("Chart3 reference +") << 3 << 2 << "Series21" << 1 << true;
    QTest::newRow("Chart3 reference -") << 3 << 3 << "Series45" << 1 << true;
    // Beyond the design's four: the exact and ITU-R curves, empty until the menu shows them.
    QTest::newRow("Chart3 exact curve") << 3 << 4 << "exactCurve" << 1 << true;
    QTest::newRow("Chart3 ITU-R curve") << 3 << 5 << "ituCurve" << 1 << true;
  }
  void seriesPens() {
    QFETCH(int, chartNumber);
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(bool, dashed);
    // The sums in the next check come to 42 series for Chart1, 72 for Chart2 and 13 for Chart3. A
    // tool that adds series to a chart has to be counted there.
    LineChart* c = chart(chartNumber);
    // And the faint copies of a kept case (physics_tools/kept_case.h); Chart3 also the
    // four marks (physics_tools/factor_marks_view.h) and the case's own cross, Chart2 the
    // shading of the zones' covered parts, three lines a zone (physics_tools/blocked_zones_view.h).
    QCOMPARE(c->seriesCount(), chartNumber == 3 ? 4 + 2 + 4 + 1 + 2 : 21 + 21 + (chartNumber == 2 ? 3 * 10 : 0));
    QCOMPARE(c->seriesName(index), name);
    // The colour passed in is a placeholder for the run's colour. This test looks at width and
    // style and not at the colour.
    const QPen pen = ke::ui::RunPen(c->seriesPen(index), ke::clBlack);
    QCOMPARE(pen.widthF(), width);
    QCOMPARE(pen.style(), dashed ? Qt::DashLine : Qt::SolidLine);
  }

  // White panel and plot area, the title at the top, nothing else drawn while empty.
  void chartSettings() {
    for (int n = 1; n <= 3; ++n) {
      LineChart* c = chart(n);
      // A click gives a chart the focus, for the Menu key; Tab never does (tabOrder).
      QCOMPARE(c->focusPolicy(), Qt::ClickFocus);
      // The sample points below are in the chart's coordinates, while pixelColor() counts image
      // pixels. The two agree at a device pixel ratio of 1, which this test takes for granted.
      const QImage image = c->grab().toImage();
      const QRect plot = c->mapping().plot().toRect();
      for (const QPoint& p : {QPoint(1, 1), QPoint(c->width() - 2, c->height() - 2), plot.center() + QPoint(3, 3)})
        QCOMPARE(image.pixelColor(p), QColor(Qt::white));
      // The title's rectangle is put together from its place and the size of its prepared text. It
      // must begin within the top 10 pixels, end above the plot and have its middle within one
      // pixel of the chart's.
      const QRectF title(c->layout().title.at, c->layout().title.text.size());
      QVERIFY(title.bottom() < plot.top() && title.top() < 10);
      QVERIFY(qAbs(title.center().x() - c->width() / 2.0) <= 1);
    }
    QCOMPARE(chart(1)->title(), QStringLiteral("Продольное сечение"));
    QCOMPARE(chart(2)->title(), QStringLiteral("Поперечное сечение"));
    QCOMPARE(chart(3)->title(), QStringLiteral("Множитель ослабления"));
  }

  // Chart3's axes are fixed, every tick is labelled cleanly, and a Compute changes nothing.
  void chart3Axes_data() {
    QTest::addColumn<bool>("afterCompute");
    QTest::newRow("at start") << false;
    QTest::newRow("after Compute") << true;
  }
  void chart3Axes() {
    QFETCH(bool, afterCompute);
    if (afterCompute) {
      // Variant 2 gives results unlike the starting zeros, so the check of textdb proves that a
      // Compute has really run before the axes are looked at.
      loadVariant(2);
      click("Button1");
      QCOMPARE(field("textdb")->text(), QStringLiteral("  -9.384"));
    }
    QCoreApplication::processEvents();
    const LineChart* c = chart(3);
    // The limits need not be ticks. On the x axis the ticks go by 0.5 from -4.0 to 0.5, ten of
    // them, and the upper limit 0.7 has none; on the y axis they go by 0.1 from 0.2 to 1.2, eleven
    // of them, both limits included.
    QCOMPARE(c->axisX().min, -4.0);
    QCOMPARE(c->axisX().max, 0.7);
    QCOMPARE(c->axisY().min, 0.2);
    QCOMPARE(c->axisY().max, 1.2);
    QStringList x = TickLabels(c, Qt::Horizontal);
    QStringList y = TickLabels(c, Qt::Vertical);
    // All four lists are sorted as text, so the test fixes which labels there are and how they are
    // written, but not the order in which the scale keeps them.
    x.sort();
    y.sort();
    QStringList expectedX = {"-4.0", "-3.5", "-3.0", "-2.5", "-2.0", "-1.5", "-1.0", "-0.5", "0.0", "0.5"};
    QStringList expectedY = {"0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0", "1.1", "1.2"};
    expectedX.sort();
    expectedY.sort();
    QCOMPARE(x, expectedX);
    QCOMPARE(y, expectedY);
  }

  void geometryPicture() {
    const QImage picture = ke::ui::DrawGeometryPicture();
    QCOMPARE(picture.size(), QSize(366, 344));
    // The marks are found by sampling single pixels of the unscaled picture, so a shift of a line
    // by a few pixels in the drawing fails here. The coordinates are those of the 366 × 344 image,
    // not of the label that shows it.
    const auto black = [&](int x, int y) { return picture.pixelColor(x, y) == QColor(Qt::black); };
    QVERIFY(black(100, 125) && black(100, 126));  // the z axis
    QVERIFY(black(169, 60));                      // the y axis
    QVERIFY(black(169, 250));                     // the screen
    QVERIFY(black(180, 194));                     // its cap
    QVERIFY(black(184, 160));                     // the arrow h
    QVERIFY(black(24, 118) && black(24, 133));    // the tick through Q
    QVERIFY(black(317, 126));                     // the dot P
    // Two points away from the lines, so that a picture that is black all over does not pass.
    QVERIFY(!black(100, 250) && !black(250, 60));
    // The label is 250 × 209 (controlGeometry) and the picture 366 × 344, so without the scaling a
    // part of it would be cut off.
    QVERIFY(find<QLabel>("Image1")->hasScaledContents());
  }

  // --- Focus and keys -------------------------------------------------------------------

  void tabOrder() {
    field("textf")->setFocus();
    QStringList visited;
    // Eleven fields, two buttons and the selector make 14 stops, so the last Tab must come back to
    // textf. Each key goes to the widget that has the focus at that moment. A chart that took part
    // in the Tab order would shift the list.
    for (int i = 0; i < 14; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited << QApplication::focusWidget()->objectName();
    }
    const QStringList expected = {"textr",   "textz0", "texth",  "textNF",  "textlam", "textk",     "texth0",
                                  "texthpr", "textVf", "textdb", "Button1", "Button2", "SpinEdit1", "textf"};
    QCOMPARE(visited, expected);
  }

  void enterStartsNothing_data() {
    QTest::addColumn<QString>("name");
    for (const QString& name : kFieldNames) QTest::newRow(qPrintable(name)) << name;
    QTest::newRow("SpinEdit1") << "SpinEdit1";
  }
  void enterStartsNothing() {
    QFETCH(QString, name);
    // Valid inputs are needed for the test to mean anything: if a key did start Compute, the
    // results would change from "0" and the charts would get points. The selector keeps showing 0,
    // because the inputs are written past it.
    setInputs(variantTexts(1));
    QSignalSpy refused(selector(), &VariantSelector::keyRefused);
    auto* target = find<QLineEdit>(name);
    target->setFocus();
    const QString before = target->text();
    QTest::keyClick(target, Qt::Key_Return);
    QTest::keyClick(target, Qt::Key_Enter);
    QTest::keyClick(target, Qt::Key_Escape);
    QCOMPARE(texts(kResultNames), QStringList(6, "0"));
    QVERIFY(!anyChartPoints(1) && !anyChartPoints(3));
    QCOMPARE(target->text(), before);
    // The two are Return and the keypad's Enter. Escape is not reported as refused, and the fields
    // do not touch this count at all.
    QCOMPARE(refused.count(), name == "SpinEdit1" ? 2 : 0);  // the selector beeps at Enter
  }

  // Enter, the keypad's Enter and Space press the button that has the focus, once.
  void keysPressTheFocusedButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    for (const char* button : {"Button1", "Button2"}) {
      QTest::addRow("%s Return", button) << button << int(Qt::Key_Return) << int(Qt::NoModifier);
      QTest::addRow("%s keypad Enter", button) << button << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
      QTest::addRow("%s Space", button) << button << int(Qt::Key_Space) << int(Qt::NoModifier);
    }
  }
  void keysPressTheFocusedButton() {
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    setInputs(variantTexts(1));
    // Clear needs something to clear. The check of "3" further down makes sure that textlam really
    // held a result before the key was pressed.
    if (button == "Button2") click("Button1");
    const QStringList before = texts(kFieldNames);
    auto* target = find<QPushButton>(button);
    target->setFocus();
    // Counting the clicks catches a key handled twice, for instance by the button and by the
    // window. The results alone would not show it, as a second Compute or Clear gives the same
    // texts.
    QSignalSpy clicked(target, &QPushButton::clicked);
    QTest::keyClick(target, static_cast<Qt::Key>(key), static_cast<Qt::KeyboardModifiers>(modifiers));
    QCOMPARE(clicked.count(), 1);
    if (button == "Button1") {
      QCOMPARE(texts(kResultNames), (QStringList{"3", "   2.094", "  94.868", "  -0.430", "   0.759", "  -2.397"}));
    } else {
      QCOMPARE(before.mid(5).first(), QStringLiteral("3"));
      QCOMPARE(texts(kFieldNames), QStringList(11, "0"));
    }
    QCOMPARE(QApplication::focusWidget(), target);
  }

  // Writing the text a field already shows leaves the field alone (the cursor stays).
  void writingTheShownTextChangesNothing() {
    loadVariant(1);
    // Brings the fields to "0" while the selector still shows 1, so that the step down to variant
    // 0 is a real change that writes the same texts the fields already show.
    setInputs({"0", "0", "0", "0", "0"});
    QLineEdit* f = field("textf");
    f->setCursorPosition(0);
    QTest::keyClick(selector(), Qt::Key_Down);  // variant 0: "0" into fields that show "0"
    QCOMPARE(selector()->text(), QStringLiteral("0"));
    QCOMPARE(f->cursorPosition(), 0);  // a written text would have put the cursor at its end
  }

  // A written text longer than its field is shown from its first character: the cursor
  // is at its start and the field has not scrolled to its end.
  bool shownFromStart(const QString& name) const {
    // This helper stands among the slots, but Qt Test does not run it as a test, since it takes an
    // argument and returns a value. The cursor's rectangle is in the field's coordinates: with the
    // cursor at position 0, its being in the left half means that the start of the text is in
    // view.
    QLineEdit* edit = field(name);
    edit->grab();  // a paint brings the scrolling up to date
    return edit->cursorPosition() == 0 &&
           edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() < edit->width() / 2;
  }
  void writtenTextsShowTheirStart_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("start");
    // In the order of the inputs: f = 900, r = 100, z0 = 50, h = 1, NF = 1. The wavelength is 300
    // / f, here 300 / 900 = 0.333..., whose digits run past the width of the field. A wavelength
    // of few digits, such as 300 / 100 = 3, would fit and show nothing about scrolling.
    const QStringList base = {"900", "100", "50", "1", "1"};
    // clang-format off
    QTest::newRow("wavelength 0.333...") << base << "textlam" << "0.333333333333";
    QTest::newRow("f = 7: wavelength 42.857...") << QStringList{"7", "100", "50", "1", "1"} << "textlam" << "42.857";
    QTest::newRow("f = 300000: wavelength 0.000999...") << QStringList{"300000", "100", "50", "1", "1"} << "textlam" << "0.000999";
    // 2147483647 is the largest 32-bit signed integer. The wavelength is then about 1.397e-7, and
    // the wave number 2π · 2147483647 / 300 is about 44976792.3: one text starts with the digits
    // and the other is long before the separator.
    QTest::newRow("f = 2147483647: wavelength") << QStringList{"2147483647", "100", "50", "1", "1"} << "textlam" << "1.3969";
    QTest::newRow("f = 2147483647: wave number") << QStringList{"2147483647", "100", "50", "1", "1"} << "textk" << "44976792.327";
    QTest::newRow("h = 1e30: reduced clearance")
        << QStringList{"900", "100", "50", "1e30", "1"} << "texthpr" << "-15491933384814325850000000000.000";
    // clang-format on
  }
  void writtenTextsShowTheirStart() {
    QFETCH(QStringList, inputs);
    QFETCH(QString, name);
    QFETCH(QString, start);
    setInputs(inputs);
    click("Button1");
    QVERIFY2(field(name)->text().startsWith(start), qPrintable(field(name)->text()));
    // The text must be wider than its field, otherwise it could not have scrolled and the next
    // check would pass without testing anything.
    QVERIFY(field(name)->fontMetrics().horizontalAdvance(field(name)->text()) > field(name)->width());
    QVERIFY(shownFromStart(name));
    // The variant texts and Clear's "0" are written the same way (a field whose text
    // stays is not written).
    const QStringList before = texts(kInputNames);
    // Writes the variant's texts over the inputs. Only the fields whose text differs from before
    // are checked, hence the list taken first: the others were not written, so their cursor says
    // nothing.
    loadVariant(1);
    for (qsizetype i = 0; i < kInputNames.size(); ++i)
      if (before[i] != variantTexts(1)[i]) QCOMPARE(field(kInputNames[i])->cursorPosition(), 0);
    click("Button2");
    for (const QString& result : kResultNames) QCOMPARE(field(result)->cursorPosition(), 0);
  }

  // A field whose text a command leaves as it was keeps the cursor the user put there.
  void unchangedFieldKeepsTheUsersCursor() {
    setInputs({"900", "100", "50", "1", "1"});
    click("Button1");
    QLineEdit* lam = field("textlam");
    lam->setFocus();
    // Position 5 is neither the start nor the end of 0.333..., so writing the text again,
    // whichever end the cursor is put at, would move it.
    lam->setCursorPosition(5);
    click("Button1");  // the same results again
    QCOMPARE(lam->cursorPosition(), 5);
  }

  // Regression: pasting 1 MiB over a selected 1 MiB kept some 32 MB of undo history each
  // time (sixteen pastes took the program from 34 to 592 MB). A change that leaves or
  // replaces a long text drops the history, the text kept whole; smaller edits still undo.
  void largePastesKeepNoUndoHistory_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("an input") << "textf";
    QTest::newRow("a result") << "textdb";
    QTest::newRow("the selector") << "SpinEdit1";
  }
  void largePastesKeepNoUndoHistory() {
    QFETCH(QString, name);
    // Looked up with findChild so that the selector and the fields go through one test as line
    // edits, and a wrong name is caught by the check for null.
    auto* edit = form->findChild<QLineEdit*>(name);
    QVERIFY(edit != nullptr);
    edit->setFocus();
    // A field's text, selection, paste and undo are those of its whole text.
    auto* field = qobject_cast<ke::ui::LongTextField*>(edit);
    // Where the cast gives null, each of these lambdas falls back on the plain QLineEdit calls, so
    // the one sequence below serves both kinds of edit. The local variable field hides the member
    // function of the same name up to the end of this test.
    const auto text = [&] { return field != nullptr ? field->wholeText() : edit->text(); };
    const auto undoAvailable = [&] {
      return field != nullptr ? field->isWholeUndoAvailable() : edit->isUndoAvailable();
    };
    const auto undo = [&] { field != nullptr ? field->undoWhole() : edit->undo(); };
    const auto paste = [&](const QString& pasted) {
      QApplication::clipboard()->setText(pasted);
      if (field != nullptr) {
        field->selectWholeText();
        field->pasteWhole();
      } else {
        edit->selectAll();
        edit->paste();
      }
      // Lets work that is queued by the change run before the text and the undo state are read.
      QCoreApplication::processEvents();
    };
    paste("12");
    // Typed after the paste, the 3 makes "123", and the undo takes back just that key. This is the
    // ordinary behaviour that dropping the history must not disturb.
    QTest::keyClick(edit, Qt::Key_3);
    undo();
    QCOMPARE(text(), QStringLiteral("12"));  // an ordinary edit undoes

    // 1 << 20 is 1048576 characters. The second long text is made of another digit, so that a
    // paste that was refused could not pass for one that replaced the text.
    const QString huge(1 << 20, u'7');
    paste(huge);
    QCOMPARE(text(), huge);  // whole, not cut
    QVERIFY(!undoAvailable());
    paste(QString(1 << 20, u'8'));
    QCOMPARE(text().size(), qsizetype{1} << 20);
    QVERIFY(!undoAvailable());
    // The cursor where the paste left it.
    QCOMPARE(field != nullptr ? field->wholeCursorPosition() : edit->cursorPosition(), 1 << 20);
    QTest::keyClick(edit, Qt::Key_9);  // a small change of the long text keeps its undo
    QVERIFY(undoAvailable());
    undo();
    QCOMPARE(text(), QString(1 << 20, u'8'));

    paste("5");  // the long text replaced: its history dropped too
    QVERIFY(!undoAvailable());
    // The history is dropped, not switched off: after the long text is gone, a typed key can be
    // undone again.
    QTest::keyClick(edit, Qt::Key_4);
    undo();
    QCOMPARE(text(), QStringLiteral("5"));
  }

  // --- The variant selector -------------------------------------------------------------

  void stepping() {
    loadVariant(1);
    QCOMPARE(texts(kInputNames), variantTexts(1));
    // A marker in a result field. A step writes the five inputs and must leave the results, the
    // message and the charts alone: loading a variant is not a Compute.
    field("textk")->setText("typed");
    QTest::keyClick(selector(), Qt::Key_Up);
    QCOMPARE(selector()->text(), QStringLiteral("2"));
    // Written out, unlike the other comparisons, so that one row of the variant table is checked
    // against fixed values and not just against itself.
    QCOMPARE(texts(kInputNames), (QStringList{"150", "100", "20", "-50", "8"}));
    QCOMPARE(field("textk")->text(), QStringLiteral("typed"));
    QVERIFY(!find<QLabel>("Label17")->isVisible());
    QVERIFY(!anyChartPoints(1));
    QTest::keyClick(selector(), Qt::Key_Down);
    QCOMPARE(texts(kInputNames), variantTexts(1));
  }

  // Typed keys, each row a sequence typed over the selected text, then the focus leaves.
  void typing_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");          // the selector's text before leaving
    QTest::addColumn<int>("changes");            // change events while typing
    QTest::addColumn<int>("loadedWhileTyping");  // variant in the inputs before leaving
    QTest::addColumn<QString>("afterLeaving");
    QTest::addColumn<int>("loadedAfterLeaving");
    // clang-format off
    QTest::newRow("1 then 0: variants 1 and 10") << "10" << "10" << 2 << 10 << "10" << 10;
    // "1" loads variant 1. "15" is out of range: it still counts as a change, but the inputs stay
    // at variant 1. On leaving, the text is brought to 10, the upper end, and that variant is
    // loaded.
    QTest::newRow("15: 1, then nothing, 10 on leaving") << "15" << "15" << 2 << 1 << "10" << 10;
    // The sign alone reads as 0 and loads variant 0. "-3" is out of range and loads nothing;
    // leaving brings the text to the lower end.
    QTest::newRow("-3: '-' loads 0, 0 on leaving") << "-3" << "-3" << 2 << 0 << "0" << 0;
    // The comma is refused here because the separator is a point in this locale. In localeChange
    // it is the other way round.
    QTest::newRow("letters and Enter are refused") << "7x,\r" << "7" << 1 << 7 << "7" << 7;
    // "4" loads variant 4, and the separator then turns the text into one that reads as 0, so
    // variant 0 is loaded over it. On leaving, this text stays as typed.
    QTest::newRow("a separator is typed and reads as 0") << "4.5" << "4.5" << 3 << 0 << "4.5" << 0;
    QTest::newRow("+ and digits") << "+3" << "+3" << 2 << 3 << "+3" << 3;
    // clang-format on
  }
  void typing() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, changes);
    QFETCH(int, loadedWhileTyping);
    QFETCH(QString, afterLeaving);
    QFETCH(int, loadedAfterLeaving);
    // Starting from 5, a number that no row types first, makes the first typed key a real change
    // in each row.
    loadVariant(5);
    setInputs(QStringList(5, "x"));  // any load overwrites these
    QSignalSpy changed(selector(), &VariantSelector::changed);
    selector()->selectAll();
    QTest::keyClicks(selector(), typed);
    QCOMPARE(selector()->text(), shown);
    QCOMPARE(changed.count(), changes);
    QCOMPARE(texts(kInputNames), variantTexts(loadedWhileTyping));
    // Marks the inputs again, so that a load caused by leaving can be told from one made while
    // typing.
    setInputs(QStringList(5, "x"));
    field("textf")->setFocus();  // leave
    QCOMPARE(selector()->text(), afterLeaving);
    // Leaving loads a variant only when it has to correct the text. A text that stays as it is
    // must not write over inputs the user may have edited since.
    const bool reloaded = afterLeaving != shown;
    QCOMPARE(texts(kInputNames), reloaded ? variantTexts(loadedAfterLeaving) : QStringList(5, "x"));
  }

  void emptyTextSteps() {
    loadVariant(3);
    selector()->setFocus();
    selector()->selectAll();
    QTest::keyClick(selector(), Qt::Key_Delete);
    QCOMPARE(selector()->text(), QString());
    QCOMPARE(texts(kInputNames), variantTexts(0));  // an empty text reads as 0
    // An empty text counts as 0 for stepping too, so the step up gives 1.
    QTest::keyClick(selector(), Qt::Key_Up);
    QCOMPARE(selector()->text(), QStringLiteral("1"));
    QCOMPARE(texts(kInputNames), variantTexts(1));
    selector()->clear();
    // A step down from the empty text would give -1 and is held at 0. The text does change, from
    // empty to "0", unlike a step down from "0", which arrowsAtTheEndsLoadNothing covers.
    QTest::keyClick(selector(), Qt::Key_Down);
    QCOMPARE(selector()->text(), QStringLiteral("0"));
    QCOMPARE(texts(kInputNames), variantTexts(0));
  }

  void arrowsAtTheEndsLoadNothing_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<bool>("up");
    QTest::newRow("up at 10") << 10 << true;
    QTest::newRow("down at 0") << 0 << false;
  }
  void arrowsAtTheEndsLoadNothing() {
    QFETCH(int, variant);
    QFETCH(bool, up);
    loadVariant(variant);
    setInputs(QStringList(5, "x"));
    QSignalSpy changed(selector(), &VariantSelector::changed);
    // The key and the mouse click on the same arrow are both tried, one after the other; the
    // checks that follow hold for the two together.
    QTest::keyClick(selector(), up ? Qt::Key_Up : Qt::Key_Down);
    QAbstractButton* arrow = up ? static_cast<QAbstractButton*>(selector()->upButton()) : selector()->downButton();
    QTest::mouseClick(arrow, Qt::LeftButton);
    QCOMPARE(selector()->text(), QString::number(variant));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(texts(kInputNames), QStringList(5, "x"));
  }

  // The wheel steps like the arrows: one step a notch, in 0..10, one change a step.
  void wheelSteps_data() {
    // The deltas are Qt's angle deltas, where 120 is one notch of a usual wheel. Each entry of a
    // list is sent as an event of its own.
    QTest::addColumn<int>("from");
    QTest::addColumn<QList<int>>("deltas");
    QTest::addColumn<bool>("overArrow");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("changes");
    QTest::newRow("one notch up") << 3 << QList<int>{120} << false << 4 << 1;
    QTest::newRow("one notch down") << 3 << QList<int>{-120} << false << 2 << 1;
    // Both notches come in one event and are taken in a single move from 3 to 5, hence one change
    // and one variant loaded.
    QTest::newRow("two notches in one event") << 3 << QList<int>{240} << false << 5 << 1;
    // 40 + 40 + 39 = 119 is still short of a notch; the last 1 completes the 120 and makes the
    // step.
    QTest::newRow("a notch in pieces") << 3 << QList<int>{40, 40, 39, 1} << false << 4 << 1;
    // The 100 collected upwards is dropped when the wheel turns. Then -30 - 90 = -120 makes one
    // step down, from 3 to 2. Were it kept, the sum would be -20 and nothing would move.
    QTest::newRow("pieces that turn back drop the rest") << 3 << QList<int>{100, -30, -90} << false << 2 << 1;
    QTest::newRow("up at 10") << 10 << QList<int>{120, 120} << false << 10 << 0;
    QTest::newRow("down at 0") << 0 << QList<int>{-120} << false << 0 << 0;
    QTest::newRow("over the up arrow") << 5 << QList<int>{120} << true << 6 << 1;
  }
  void wheelSteps() {
    QFETCH(int, from);
    QFETCH(QList<int>, deltas);
    QFETCH(bool, overArrow);
    QFETCH(int, to);
    QFETCH(int, changes);
    loadVariant(from);
    // Puts the focus elsewhere, so that the last check shows the wheel event giving it to the
    // selector, also in the rows where the number cannot change.
    field("texth")->setFocus();
    setInputs(QStringList(5, "x"));
    QSignalSpy changed(selector(), &VariantSelector::changed);
    QWidget* target = overArrow ? static_cast<QWidget*>(selector()->upButton()) : selector();
    const QPointF at = QRectF(target->rect()).center();
    for (int delta : deltas) {
      QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
      QApplication::sendEvent(target, &wheel);
    }
    QCOMPARE(selector()->text(), QString::number(to));
    QCOMPARE(changed.count(), changes);
    QCOMPARE(texts(kInputNames), changes > 0 ? variantTexts(to) : QStringList(5, "x"));
    QCOMPARE(QApplication::focusWidget(), selector());
  }

  void arrowClickStepsOnceAndTakesTheFocus() {
    // Starts with the focus in a field, since the arrow must pass it to the selector and not keep
    // it. A short click makes one step, the one on release; the repeating has not begun by then.
    field("texth")->setFocus();
    QTest::mouseClick(selector()->upButton(), Qt::LeftButton);
    QCOMPARE(selector()->text(), QStringLiteral("1"));
    QCOMPARE(QApplication::focusWidget(), selector());
    QCOMPARE(texts(kInputNames), variantTexts(1));
    QTest::mouseClick(selector()->downButton(), Qt::LeftButton);
    QCOMPARE(selector()->text(), QStringLiteral("0"));
  }

  // Held down, an arrow steps 400 ms after the press, then every 100 ms, and once more on
  // release. Timers never fire early by more than a coarse timer's 5 %, so only lower
  // bounds are checked.
  void heldArrowRepeats() {
    QAbstractButton* up = selector()->upButton();
    QElapsedTimer clock;
    QList<qint64> steps;
    connect(selector(), &VariantSelector::changed, this, [&] { steps << clock.elapsed(); });
    QTest::mousePress(up, Qt::LeftButton);
    // Started after the press was handled, so the measured times come out a little short. The
    // bound of 370 for the first step allows for that: 400 less 5 % is 380, and 10 more are left
    // for the late start.
    clock.start();
    QCOMPARE(QApplication::focusWidget(), selector());
    QTRY_VERIFY_WITH_TIMEOUT(steps.size() >= 3, 5000);
    QTest::mouseRelease(up, Qt::LeftButton);
    // The release adds a step to the three or more already counted.
    QVERIFY(steps.size() >= 4);
    QVERIFY(steps.size() <= 10);  // still below the upper end, so every step changed the text
    // The selector starts at 0 and each step adds 1, so its number equals the count of changes.
    // This holds up to 10, where further steps would no longer change the text.
    QCOMPARE(selector()->text(), QString::number(steps.size()));
    QVERIFY(steps[0] >= 370);
    // Stops before the last interval: the last step comes from the release, at whatever moment
    // that happens after a timed one. For the timed steps 90 lies below 100 less 5 %.
    for (qsizetype i = 1; i + 1 < steps.size(); ++i)
      QVERIFY2(steps[i] - steps[i - 1] >= 90, qPrintable(QString::number(steps[i] - steps[i - 1])));
    QCOMPARE(texts(kInputNames), variantTexts(static_cast<int>(steps.size())));
  }

  // --- Clear ----------------------------------------------------------------------------

  void clearAfterCompute() {
    loadVariant(1);
    click("Button1");
    QCOMPARE(field("textlam")->text(), QStringLiteral("3"));
    // An NF of 11 shows the message and turns textNF red, leaving the charts.
    field("textNF")->setText("11");
    click("Button1");
    QVERIFY(find<QLabel>("Label17")->isVisible());
    QVERIFY(isRed("textNF"));
    QVERIFY(anyChartPoints(1));
    // Copies, taken before the Clear, so that the points can be compared with what the series hold
    // after it.
    const std::vector<ke::charts::Point> reference2 = form->ChartSeries(ke::ChartId::Attenuation, 2).Points();
    const std::vector<ke::charts::Point> reference3 = form->ChartSeries(ke::ChartId::Attenuation, 3).Points();
    QCOMPARE(reference2.size(), std::size_t{3});

    click("Button2");
    QCOMPARE(texts(kFieldNames), QStringList(11, "0"));
    QVERIFY(!anyChartPoints(1) && !anyChartPoints(2));
    // The window's series being empty is not enough: the chart widgets must have dropped their
    // points too, so the shown points are counted separately.
    for (int i = 0; i < ke::kChart1SeriesCount; ++i) {
      QCOMPARE(ShownPoints(chart(1), i), std::size_t{0});
      QCOMPARE(ShownPoints(chart(2), i), std::size_t{0});
    }
    // Chart3 is cleared in part: the markers and the curve go, while the two reference lines stay,
    // in the data and on the screen.
    QVERIFY(form->ChartSeries(ke::ChartId::Attenuation, 0).Empty());
    QVERIFY(form->ChartSeries(ke::ChartId::Attenuation, 1).Empty());
    QCOMPARE(ShownPoints(chart(3), 1), std::size_t{0});
    QVERIFY(form->ChartSeries(ke::ChartId::Attenuation, 2).Points() == reference2);
    QVERIFY(form->ChartSeries(ke::ChartId::Attenuation, 3).Points() == reference3);
    QCOMPARE(ShownPoints(chart(3), 2), std::size_t{3});
    // Clear also leaves the message, the red field and the selector as they were, although textNF
    // now reads "0". A successful Compute is what removes the message and the red, as
    // computeVariants checks.
    QVERIFY(find<QLabel>("Label17")->isVisible());
    QCOMPARE(find<QLabel>("Label17")->text(), QStringLiteral("Число зон Френеля не может быть больше 10."));
    QVERIFY(isRed("textNF"));
    QCOMPARE(selector()->text(), QStringLiteral("1"));

    // The selector must change to load its variant again.
    setInputs(QStringList(5, "x"));
    selector()->selectAll();
    QTest::keyClicks(selector(), "1");
    QCOMPARE(texts(kInputNames), QStringList(5, "x"));
  }

  // --- Compute through the window -------------------------------------------------------

  void computeVariants_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<QStringList>("results");
    QTest::newRow("1") << 1 << QStringList{"3", "   2.094", "  94.868", "  -0.430", "   0.759", "  -2.397"};
    // The row can be checked by hand from variant 2's inputs in stepping: the wavelength is 300 /
    // 150 = 2, the wave number 2π / 2 = 3.142, and the third value √(2 · 20000 · 80000 / (3 ·
    // 100000)) = 103.280. The last is 20 · log10 of the one before it, taken unrounded. All but
    // the wavelength are padded with blanks to eight characters.
    QTest::newRow("2") << 2 << QStringList{"2", "   3.142", " 103.280", "   0.395", "   0.339", "  -9.384"};
    QTest::newRow("3") << 3 << QStringList{"1.5", "   4.189", " 102.470", "  -0.398", "   0.737", "  -2.653"};
    QTest::newRow("7") << 7 << QStringList{"3", "   2.094", " 126.491", "  -0.323", "   0.686", "  -3.267"};
    QTest::newRow("10") << 10 << QStringList{"2", "   3.142", "  77.460", "   0.527", "   0.300", " -10.471"};
  }
  void computeVariants() {
    QFETCH(int, variant);
    QFETCH(QStringList, results);
    // Makes the run before fail on purpose, so that the checks after the good run show that it
    // takes away the red and the message.
    field("textr")->setText("0");
    click("Button1");  // an earlier failed run leaves textf red and the message shown
    QVERIFY(isRed("textf") && find<QLabel>("Label17")->isVisible());
    loadVariant(variant);
    click("Button1");
    QCOMPARE(texts(kResultNames), results);
    QVERIFY(!find<QLabel>("Label17")->isVisible());
    for (const QString& name : kInputNames) QVERIFY(!isRed(name));
    for (int i = 0; i < ke::kChart1SeriesCount; ++i) {
      // Index 0 is the obstacle, and the zones take 2 · 8 = 16 more, so the indices 0 to 16 have
      // points and 17 to 20 stay empty. A data row for a variant with another NF would need
      // another limit here and in the loop over the axes.
      const bool filled = i <= 16;  // NF = 8: the obstacle and 2 x 8 zone halves
      for (int n : {1, 2}) {
        const ke::charts::Series& series = form->ChartSeries(static_cast<ke::ChartId>(n - 1), i);
        QCOMPARE(!series.Empty(), filled);
        // The chart must show exactly the points the window holds, and none for the empty series.
        QCOMPARE(chart(n)->shownPoints(i), series.Points());
      }
    }
    QCOMPARE(form->ChartSeries(ke::ChartId::Attenuation, 0).Count(), std::size_t{10});
    QCOMPARE(form->ChartSeries(ke::ChartId::Attenuation, 1).Count(), std::size_t{300});
    QCOMPARE(ShownPoints(chart(3), 1), std::size_t{300});
    // The automatic axes span every point.
    for (int n : {1, 2}) {
      // Checked against the limits of the axes, both ends included, for the obstacle and the zone
      // halves of both sections.
      const LineChart* c = chart(n);
      for (int i = 0; i <= 16; ++i) {
        for (const ke::charts::Point& p : form->ChartSeries(static_cast<ke::ChartId>(n - 1), i).Points()) {
          QVERIFY(p.x >= c->axisX().min && p.x <= c->axisX().max);
          QVERIFY(p.y >= c->axisY().min && p.y <= c->axisY().max);
        }
      }
    }
  }

  void computeVariantZero() {
    loadVariant(0);
    click("Button1");
    QVERIFY(find<QLabel>("Label17")->isVisible());
    QCOMPARE(find<QLabel>("Label17")->text(), QStringLiteral("Недостаточно входных данных!"));
    // r is 0 in this variant as well, yet only textf is marked.
    QVERIFY(isRed("textf"));
    QVERIFY(!isRed("textr"));
  }

  // A separator read anew when the regional settings change.
  void localeChange() {
    qputenv("LC_ALL", "ru_RU.UTF-8");
    QEvent change(QEvent::LocaleChange);
    // sendEvent delivers the event before it returns, so the window has read the new separator by
    // the next line.
    QCoreApplication::sendEvent(form.get(), &change);
    // Set back before the first statement that can leave the test, so that a skip or a failure
    // does not carry the Russian locale into the windows of later tests. The window already open
    // keeps its comma.
    qputenv("LC_ALL", "C.UTF-8");
    if (form->decimalSeparator() != ',') QSKIP("the ru_RU.UTF-8 locale is not installed (scripts/setup.sh makes it)");
    loadVariant(3);
    click("Button1");
    QCOMPARE(field("textlam")->text(), QStringLiteral("1,5"));
    selector()->selectAll();
    QSignalSpy refused(selector(), &VariantSelector::keyRefused);
    // With a comma as the separator the comma is accepted and the point refused, which gives the
    // one refusal counted below.
    QTest::keyClicks(selector(), "1,.");
    QCOMPARE(selector()->text(), QStringLiteral("1,"));
    QCOMPARE(refused.count(), 1);
  }

  // --- The error report -----------------------------------------------------------------

  void errorReport_data() {
    // resultsAfter shows how far a run gets before it fails: a result is written as soon as it is
    // known, and those after the error keep their "0".
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("resultsAfter");
    QTest::newRow("conversion error") << QStringList{"abc", "100", "10", "50", "8"}
                                      << "'abc' is not a valid integer value." << QStringList(6, "0");
    // The comma is no separator in the locale set by initTestCase. Nothing is written to the
    // results, not even the wavelength, although f is valid: the inputs are read before the first
    // result is shown.
    QTest::newRow("decimal conversion error") << QStringList{"100", "10,5", "10", "50", "8"}
                                              << "'10,5' is not a valid floating point value." << QStringList(6, "0");
    // Put together from pieces so that the zero character is part of the string. Code that passed
    // the text on as a C string would cut it after the 1.
    QTest::newRow("refused text with a NUL and Cyrillic, shown whole")
        << QStringList{"100", "100", QStringLiteral("1") + QChar(0) + QStringLiteral("0 км"), "50", "8"}
        << QStringLiteral("'1") + QChar(0) + QStringLiteral("0 км' is not a valid floating point value.")
        << QStringList(6, "0");
    QTest::newRow("division by zero: NF < 0")
        << QStringList{"100", "100", "10", "50", "-1"} << "Floating point division by zero."
        << QStringList{"3", "   2.094", "  94.868", "0", "0", "0"};
    // With z0 = 20 beyond r = 10 the factor r - z0 is negative, and so is the value under the root
    // for texth0. The two results that do not depend on the distances are already written.
    QTest::newRow("invalid operation: z0 > r")
        << QStringList{"100", "10", "20", "50", "8"} << "Invalid floating point operation."
        << QStringList{"3", "   2.094", "0", "0", "0", "0"};
  }
  void errorReport() {
    QFETCH(QStringList, inputs);
    QFETCH(QString, text);
    QFETCH(QStringList, resultsAfter);
    setInputs(inputs);
    BoxCloser closer;
    // Armed before the click, because the report appears while the click is being handled and
    // boxes is read straight after it.
    closer.arm();
    click("Button1");
    QCOMPARE(closer.boxes.size(), std::size_t{1});
    const BoxCloser::Box& box = closer.boxes.front();
    QCOMPARE(box.title, QStringLiteral("knife-edge"));
    QCOMPARE(box.text, text);
    QCOMPARE(box.shownText, text);  // shown, read aloud and copied as it is
    QCOMPARE(box.readText, text);
    QVERIFY(box.wholeShown);
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, 1);
    // The window stays as the handler left it, and goes on working.
    QCOMPARE(texts(kResultNames), resultsAfter);
    // The box opened in the middle of a button click. A mouse grab left behind would send the
    // later clicks of the user to the wrong widget.
    QVERIFY(QWidget::mouseGrabber() == nullptr);
    loadVariant(1);
    click("Button1");
    QCOMPARE(field("textdb")->text(), QStringLiteral("  -2.397"));
    // Still the one box from before: the good run that followed reported nothing.
    QCOMPARE(closer.boxes.size(), std::size_t{1});
  }

  void longRefusedTextIsElided() {
    // The tag at the front tells whether the text is taken for markup, and the single z at the end
    // whether its tail is kept.
    const QString refused = "<b>" + QString(200000, 'a') + "z";
    field("textf")->setText(refused);
    BoxCloser closer;
    closer.arm();
    click("Button1");
    QCOMPARE(closer.boxes.size(), std::size_t{1});
    const BoxCloser::Box& box = closer.boxes.front();
    // The report is cut to the limit by leaving out the middle: one ellipsis character (U+2026)
    // stands for the gap, and the start of the refused text and the end of the sentence both
    // remain.
    QCOMPARE(box.text.size(), ke::ui::kReportMaxLength);
    QVERIFY(box.text.startsWith("'<b>aaaa"));
    QVERIFY(box.text.endsWith("az' is not a valid integer value."));
    QCOMPARE(box.text.count(QChar(0x2026)), 1);
    // The run without a blank wraps inside the box, every line shown, nothing added.
    QCOMPARE(box.shownText, box.text);
    QCOMPARE(box.readText, box.text);
    QVERIFY(box.lines >= 3);
    QVERIFY(box.wholeShown);
  }

  // On a dark desktop palette the designed blue footer and red message keep their colours
  // on a light background of their own; on the designed light palette nothing changes.
  void unreadableColoursGetALightBackground_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("the designed palette") << false;
    QTest::newRow("a dark palette") << true;
  }
  void unreadableColoursGetALightBackground() {
    QFETCH(bool, dark);
    // Kept because setPalette acts on the whole application. It is set again at the end, so that
    // the next row starts from the designed palette.
    const QPalette designed = QGuiApplication::palette();
    QPalette palette = designed;
    if (dark) {
      for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
        palette.setColor(role, QColor(0x2d, 0x2d, 0x2d));
      for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(role, QColor(0xee, 0xee, 0xee));
    }
    QApplication::setPalette(palette);
    {
      // A second window, built while the changed palette is in force, since the one from init()
      // was made under the old palette. The inner block destroys it before the palette is set
      // back.
      MainWindow window(ke::test::kApplicationTitle);
      for (const auto& [name, colour] :
           {std::pair{"Label15", QColor(Qt::blue)}, std::pair{"Label17", QColor(Qt::red)}}) {
        const QLabel& label = ke::test::Control<QLabel>(window, name);
        // The designed blue and red must survive in both rows. Readability on the dark palette
        // comes from the label's own white background, which the designed palette must not bring
        // about.
        QCOMPARE(label.palette().color(QPalette::WindowText), colour);  // the designed colour kept
        QCOMPARE(label.autoFillBackground(), dark);
        if (dark) QCOMPARE(label.palette().color(QPalette::Window), QColor(Qt::white));
      }
      // Captions in the palette's own text colour need nothing.
      QVERIFY(!ke::test::Control<QLabel>(window, "Label1").autoFillBackground());
    }
    QApplication::setPalette(designed);
  }
};

// Makes the QApplication that widgets need and runs the slots. The moc output is included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
