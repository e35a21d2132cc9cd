// SPDX-License-Identifier: MIT
// The window in English (--language en): every text a user or a screen reader meets is
// translated (none left in Cyrillic, whatever the window has been through), the subject
// terms are the ones chosen, the error box keeps its English messages, and every label
// fits its designed place in both languages.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <memory>

#include "command/field_captions.h"
#include "command/message_text.h"
#include "support/box_closer.h"
#include "support/window_fixture.h"
#include "ui/chart_tools/chart_tools_controller.h"
#include "ui/chart_view/line_chart.h"
#include "ui/texts/case_text.h"
#include "ui/texts/window_text.h"
#include "ui/widgets/variant_selector.h"
#include "ui/window/main_window.h"
#include "ui/window/results_clipboard.h"
#include "ui/window/window_design.h"

using ke::ui::MainWindow;

using ke::Language;
using ke::test::Chart;
using ke::test::ChartTools;
using ke::test::ComputeButton;
namespace design = ke::ui::design;

Q_DECLARE_METATYPE(ke::Language)

namespace {

const QRegularExpression kCyrillic(QStringLiteral("\\p{Cyrillic}"));

using ke::ui::Text;

// Every text of `widget` that is shown or read aloud, each with where it was found.
QStringList TextsOf(const QWidget* widget) {
  QStringList texts;
  const QString name = widget->objectName().isEmpty() ? widget->metaObject()->className() : widget->objectName();
  const auto add = [&](const char* what, const QString& text) {
    if (!text.isEmpty()) texts << name + "." + what + ": " + text;
  };
  if (widget->isWindow()) add("windowTitle", widget->windowTitle());
  add("toolTip", widget->toolTip());
  add("statusTip", widget->statusTip());
  add("whatsThis", widget->whatsThis());
  add("accessibleName", widget->accessibleName());
  add("accessibleDescription", widget->accessibleDescription());
  if (const QVariant text = widget->property("text"); text.isValid()) add("text", text.toString());
  if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) add("placeholderText", edit->placeholderText());
  if (const auto* chart = qobject_cast<const ke::ui::LineChart*>(widget)) {
    add("title", chart->title());
    add("xTitle", chart->layout().xTitle.text.text());
    add("yTitle", chart->layout().yTitle.text.text());
  }
  for (const QAction* action : widget->actions()) {
    add("action.text", action->text());
    add("action.toolTip", action->toolTip());
  }
  if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(widget))) {
    add("accessible.name", accessible->text(QAccessible::Name));
    add("accessible.description", accessible->text(QAccessible::Description));
  }
  return texts;
}

// The design row of a label.
const design::LabelDesign& LabelRow(const QString& name) {
  for (const design::LabelDesign& row : design::kLabels) {
    if (Text(row.name) == name) return row;
  }
  qFatal("no label %s in the design", qPrintable(name));
}

QRect ToQRect(const design::Rect& r) { return QRect(r.x, r.y, r.w, r.h); }

}  // namespace

// How a caption of the panel lines up: "end" for the one-line captions, "centre" for the
// lines of the two-line ones, empty for every other label.
static QString CaptionKind(const QString& name) {
  static const QStringList ends = {"Label2", "Label3", "Label4", "Label5", "Label6", "Label8", "Label9", "Label12"};
  static const QStringList centres = {"Label10", "Label14", "Label11", "Label13"};
  if (ends.contains(name)) return QStringLiteral("end");
  if (centres.contains(name)) return QStringLiteral("centre");
  return {};
}

class EnglishWindowTest : public QObject {
  Q_OBJECT

 private:
  QTranslator english;
  bool englishInstalled = false;
  std::unique_ptr<MainWindow> form;

  // A new window in `language`, shown.
  void open(Language language) {
    form.reset();
    if ((language == Language::English) != englishInstalled) {
      englishInstalled = language == Language::English;
      QVERIFY(englishInstalled ? QCoreApplication::installTranslator(&english)
                               : QCoreApplication::removeTranslator(&english));
    }
    QVERIFY(ke::test::OpenWindow(form));
  }

  template <typename T = QWidget>
  T* find(const QString& name) const {
    return &ke::test::Control<T>(*form, name);
  }
  void loadVariant(int v) {
    ke::ui::VariantSelector& selector = ke::test::VariantSelectorOf(*form);
    selector.setFocus();
    selector.selectAll();
    QTest::keyClicks(&selector, QString::number(v));
  }
  void compute() {
    QTest::mouseClick(&ComputeButton(*form), Qt::LeftButton);
    QCoreApplication::processEvents();
  }

  // Cyrillic left in any text of the window or its controls.
  QStringList russianLeft() const {
    QStringList left;
    QList<QWidget*> widgets = form->findChildren<QWidget*>();
    widgets.prepend(form.get());
    for (const QWidget* widget : widgets) {
      for (const QString& text : TextsOf(widget)) {
        if (text.contains(kCyrillic)) left << text;
      }
    }
    return left;
  }

 private slots:
  void initTestCase() {
    qputenv("LC_ALL", "C.UTF-8");
    QVERIFY(english.load(ke::ui::WindowTranslationFile(Language::English)));
  }
  void cleanup() { form.reset(); }

  // None of the window's texts is left Russian: at start, after a Compute (the h0 field's
  // tooltip), with each message shown, after Clear.
  void noRussianLeft_data() {
    QTest::addColumn<QStringList>("inputs");  // typed before Compute; empty: variant 1
    QTest::addColumn<bool>("clearAfter");
    QTest::newRow("at start") << QStringList{"-"} << false;
    QTest::newRow("variant 1 computed") << QStringList{} << false;
    QTest::newRow("too many zones") << QStringList{"100", "100", "10", "50", "11"} << false;
    QTest::newRow("missing input") << QStringList{"100", "0", "10", "50", "8"} << false;
    QTest::newRow("computed, then cleared") << QStringList{} << true;
  }
  void noRussianLeft() {
    QFETCH(QStringList, inputs);
    QFETCH(bool, clearAfter);
    open(Language::English);
    if (inputs != QStringList{"-"}) {
      loadVariant(1);
      ke::test::SetInputTexts(*form, inputs);
      compute();
      if (clearAfter) QTest::mouseClick(&ke::test::ClearButton(*form), Qt::LeftButton);
    }
    const QStringList left = russianLeft();
    QVERIFY2(left.isEmpty(), qPrintable(left.join('\n')));
  }

  // The same window without the English translation speaks Russian (the check sees it).
  void russianWithoutEnglish() {
    open(Language::Russian);
    QVERIFY(russianLeft().size() > 40);
    QCOMPARE(ComputeButton(*form).text(), QStringLiteral("Вычислить"));
  }

  void englishTexts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("heading") << "Label26" << "A study of the effect of obstacles on radio-wave propagation.";
    QTest::newRow("version") << "Label27" << "V.1.1";
    QTest::newRow("prompt") << "Label28" << "Choose a variant";
    QTest::newRow("inputs heading") << "Label1" << "Input data:";
    QTest::newRow("f") << "Label2" << "Frequency, f";
    QTest::newRow("f unit") << "Label16" << "MHz";
    QTest::newRow("r") << "Label3" << "Distance to receiver, r";
    QTest::newRow("z0") << "Label4" << "Distance to obstacle, z0";
    QTest::newRow("z0 unit") << "Label19" << "km";
    QTest::newRow("h") << "Label5" << "Clearance, h";
    QTest::newRow("NF") << "Label6" << "Fresnel zones";
    QTest::newRow("results heading") << "Label7" << "Results:";
    QTest::newRow("lam") << "Label8" << "Wavelength";
    QTest::newRow("lam unit") << "Label21" << "m";
    QTest::newRow("k") << "Label9" << "Wave number";
    QTest::newRow("h0") << "Label10" << "Clearance";
    QTest::newRow("h0, second line") << "Label14" << "(factor = 1)";
    QTest::newRow("hpr ends in a blank") << "Label11" << "Reduced ";
    QTest::newRow("hpr, second line") << "Label13" << "clearance";
    QTest::newRow("factor") << "Label12" << "Attenuation factor";
    QTest::newRow("Vf unit") << "Label23" << "×";
    QTest::newRow("db unit") << "Label24" << "dB";
    QTest::newRow("footer") << "Label15" << "A teaching program on radio-wave propagation";
    QTest::newRow("Compute") << "Button1" << "Compute";
    QTest::newRow("Clear") << "Button2" << "Clear";
    // clang-format on
  }
  void englishTexts() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    open(Language::English);
    QCOMPARE(find(name)->property("text").toString(), text);
  }

  void windowAndCharts() {
    open(Language::English);
    QCOMPARE(form->windowTitle(), QStringLiteral("Effect of obstacles on radio-wave propagation - VELNOR 2009"));
    QCOMPARE(Chart(*form, ke::ChartId::LongitudinalSection).title(), QStringLiteral("Longitudinal section"));
    QCOMPARE(Chart(*form, ke::ChartId::CrossSection).title(), QStringLiteral("Cross-section"));
    QCOMPARE(Chart(*form, ke::ChartId::Attenuation).title(), QStringLiteral("Attenuation factor"));
    QCOMPARE(Chart(*form, ke::ChartId::Attenuation).accessibleName(), QStringLiteral("Attenuation factor"));
    QCOMPARE(ke::test::VariantSelectorOf(*form).accessibleName(), QStringLiteral("Choose a variant"));
    QCOMPARE(ComputeButton(*form).accessibleName(), QStringLiteral("Compute"));
  }

  // A field's accessible name is its caption on one line with its unit, as in Russian.
  void accessibleNamesAreCaptionsWithUnits() {
    open(Language::English);
    for (const design::FieldDesign& row : design::kFields) {
      const ke::FieldCaption& caption = ke::CaptionOf(Language::English, row.field);
      QString expected = QString::fromStdString(ke::OneLineCaption(caption));
      if (!caption.unit.empty()) expected += " (" + Text(caption.unit) + ")";
      QCOMPARE(ke::test::FieldEdit(*form, row.field).accessibleName(), expected);
    }
  }

  void messages_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("message");
    QTest::newRow("too many zones") << QStringList{"100", "100", "10", "50", "11"}
                                    << "Number of Fresnel zones cannot exceed 10.";
    QTest::newRow("missing input") << QStringList{"100", "100", "10", "0", "8"} << "Not enough input data!";
  }
  void messages() {
    QFETCH(QStringList, inputs);
    QFETCH(QString, message);
    open(Language::English);
    ke::test::SetInputTexts(*form, inputs);
    compute();
    QVERIFY(ke::test::MessageLabel(*form).isVisible());
    QCOMPARE(ke::test::MessageLabel(*form).text(), message);
  }

  // The error box says in English what it says in the Russian window.
  void errorBoxIsTheSameInBoth() {
    QStringList texts;
    for (const Language language : {Language::Russian, Language::English}) {
      open(language);
      loadVariant(1);
      ke::test::FieldEdit(*form, ke::Field::r).setText("abc");
      BoxCloser closer;
      closer.arm();
      compute();
      QTRY_COMPARE(closer.boxes.size(), std::size_t{1});
      texts << closer.boxes.front().text;
    }
    QCOMPARE(texts[1], texts[0]);
    QCOMPARE(texts[1], QStringLiteral("'abc' is not a valid floating point value."));
  }

  // The inputs and results on the clipboard carry the English captions and units.
  void resultsText() {
    open(Language::English);
    loadVariant(1);
    compute();
    const QString text = ke::ui::ResultsText(*form);
    QVERIFY2(!text.contains(kCyrillic), qPrintable(text));
    QVERIFY2(text.startsWith("Input data:\nFrequency, f: 100 MHz\n"), qPrintable(text));
    QVERIFY2(text.contains("\nClearance (factor = 1): 94.868 m\nReduced clearance: -0.430\n"), qPrintable(text));
  }

  // What the charts' readouts say, in English: a few places read whole, and every place
  // of a grid over each plot area free of Russian.
  void chartReadouts() {
    open(Language::English);
    loadVariant(1);
    compute();
    const auto readout = [&](ke::ChartId id, double x, double y) {
      const ke::ui::LineChart& chart = ChartTools(*form).chart(id);
      return ChartTools(*form).readout(id, chart.mapping().toPixel(x, y));
    };
    QCOMPARE(readout(ke::ChartId::LongitudinalSection, -40000.0, -100.0),
             QStringLiteral("z = -40000 m, y = -100 m\nobstacle: clearance h = 50 m\nh = 50 m = 0.304·R1"));
    QCOMPARE(readout(ke::ChartId::CrossSection, 0.0, -50.0),
             QStringLiteral("x = 0 m, y = -50 m\nobstacle edge: y = -h, h = 50 m\nh = 50 m = 0.304·R1"));
    QCOMPARE(readout(ke::ChartId::Attenuation, -1.0, 1.1),
             QStringLiteral("reduced clearance: -1.000\nattenuation factor: 1.122"));
    const std::vector<ke::charts::Point>& markers = Chart(*form, ke::ChartId::Attenuation).shownPoints(0);
    QVERIFY(!markers.empty());
    QVERIFY(readout(ke::ChartId::Attenuation, markers[4].x, markers[4].y).contains("marker 5 of 10 (current case)"));
    qsizetype spoken = 0;
    for (const ke::ChartId id :
         {ke::ChartId::LongitudinalSection, ke::ChartId::CrossSection, ke::ChartId::Attenuation}) {
      const QRectF plot = ChartTools(*form).chart(id).mapping().plot();
      for (int i = 0; i <= 40; ++i) {
        for (int j = 0; j <= 40; ++j) {
          const QPointF at(plot.left() + plot.width() * i / 40.0, plot.top() + plot.height() * j / 40.0);
          const QString text = ChartTools(*form).readout(id, at);
          QVERIFY2(!text.contains(kCyrillic), qPrintable(text));
          spoken += text.count(u'\n');
        }
      }
    }
    QVERIFY(spoken > 100);  // the grid meets curves, not only coordinates
  }

  void tooltip() {
    open(Language::English);
    loadVariant(1);
    compute();
    QCOMPARE(ke::test::FieldEdit(*form, ke::Field::h0).toolTip(),
             QStringLiteral("Exact calculation: the attenuation factor first equals 1 at a clearance of 90.398 m "
                            "(0.550·R1).\nRule of thumb 0.6·R1: a clearance of 98.590 m.\n"
                            "R1 = 164.317 m is the radius of the first Fresnel zone at the obstacle.\n"
                            "In units of R1: h = 50 m = 0.304·R1, h0 = 94.868 m = 0.577·R1."));
  }

  // Every label fits its designed place, in both languages and with each message shown:
  // it shows its whole text (its size is at least its size hint, so nothing is cut off),
  // it lies inside its panel (the framed input panel, or the window), and it touches no
  // field, button, selector, chart, picture or other label, but for the two-line
  // captions whose designed lines already touch.
  void everyLabelFitsItsPlace_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("message");  // shown in Label17; empty: its designed text
    for (const Language language : {Language::Russian, Language::English}) {
      const char* name = language == Language::Russian ? "ru" : "en";
      QTest::addRow("%s", name) << language << QString();
      for (const ke::MessageText& message : ke::kMessageTexts)
        QTest::addRow("%s, %s", name, std::string(message.english).c_str()) << language << Text(message.russian);
    }
  }
  void everyLabelFitsItsPlace() {
    QFETCH(Language, language);
    QFETCH(QString, message);
    open(language);
    if (!message.isEmpty()) {
      form->SetMessageCaption(message.toStdString());
      form->SetMessageVisible(true);
    }
    const QFrame& inputPanel = ke::test::Control<QFrame>(*form, ke::test::kInputPanelName);
    const QRect panel = inputPanel.geometry().marginsRemoved(QMargins(1, 1, 1, 1) * inputPanel.frameWidth());
    QList<QWidget*> others;
    // The controls: the children of the panel's parent, the window's design canvas.
    for (QWidget* child : inputPanel.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (child != &inputPanel) others << child;
    }
    for (QLabel* label : form->findChildren<QLabel*>(QRegularExpression("^Label"))) {
      const QString name = label->objectName();
      const design::LabelDesign& row = LabelRow(name);
      const QByteArray what = (name + " '" + label->text() + "'").toUtf8();
      QVERIFY2(label->width() >= label->sizeHint().width() && label->height() >= label->sizeHint().height(),
               what + " is cut off");
      // A caption in English ends where its designed Russian text ends, or, in a two-line
      // caption, is centred where that text is, as the Russian captions line up; every
      // other label, and every Russian one, keeps its designed place.
      const QString caption = CaptionKind(name);
      if (language == Language::English && caption == QLatin1String("end")) {
        QVERIFY2(label->x() + label->sizeHint().width() == row.rect.x + row.rect.w && label->y() == row.rect.y,
                 what + " does not end where the design does");
      } else if (language == Language::English && caption == QLatin1String("centre")) {
        QVERIFY2(std::abs(label->x() + label->sizeHint().width() / 2 - (row.rect.x + row.rect.w / 2)) <= 1 &&
                     label->y() == row.rect.y,
                 what + " is not centred where the design is");
      } else {
        QVERIFY2(label->pos() == QPoint(row.rect.x, row.rect.y) || row.style == design::LabelStyle::Footer,
                 what + " has moved");
      }
      const bool inPanel = panel.contains(ToQRect(row.rect));
      QVERIFY2(inPanel ? panel.contains(label->geometry()) : form->rect().contains(label->geometry()),
               what + " leaves its panel");
      for (QWidget* other : others) {
        if (other == label || !other->geometry().intersects(label->geometry())) continue;
        const bool designedToTouch = qobject_cast<QLabel*>(other) != nullptr &&
                                     other->objectName().startsWith("Label") &&
                                     ToQRect(LabelRow(other->objectName()).rect).intersects(ToQRect(row.rect));
        QVERIFY2(designedToTouch, what + " overlaps " + other->objectName().toUtf8());
      }
    }
  }

  // The buttons' captions and the charts' titles fit inside their controls.
  void captionsAndTitlesFit_data() {
    QTest::addColumn<Language>("language");
    QTest::newRow("ru") << Language::Russian;
    QTest::newRow("en") << Language::English;
  }
  void captionsAndTitlesFit() {
    QFETCH(Language, language);
    open(language);
    constexpr int kButtonMargin = 6;  // the least room left of and right of a caption
    for (QPushButton* button : {&ComputeButton(*form), &ke::test::ClearButton(*form)}) {
      QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + 2 * kButtonMargin <= button->width(),
               qPrintable(button->text()));
    }
    for (const ke::ChartId id :
         {ke::ChartId::LongitudinalSection, ke::ChartId::CrossSection, ke::ChartId::Attenuation}) {
      const ke::ui::LineChart* chart = &Chart(*form, id);
      const ke::ui::PlacedText& title = chart->layout().title;
      const QRectF placed(title.at, title.text.size());
      QVERIFY2(QRectF(chart->rect()).contains(placed), qPrintable(chart->title()));
    }
  }
};

QTEST_MAIN(EnglishWindowTest)
#include "english_window_test.moc"
