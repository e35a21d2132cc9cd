// SPDX-License-Identifier: MIT
#include "ui/physics_tools/field_window.h"

#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QSplitter>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "calc/number_text.h"
#include "charts/attenuation_series.h"
#include "charts/comparison_curves.h"
#include "ui/chart_view/line_chart.h"
#include "ui/files/file_saver.h"
#include "ui/files/save_dialog.h"
#include "ui/physics_tools/field_map_view.h"
#include "ui/physics_tools/tool_chart.h"

namespace ke::ui {
namespace {

constexpr QSize kDefaultSize = {900, 460};
constexpr SeriesPen kApproximationPen = {charts::kCurveColour, 2, false};
constexpr SeriesPen kExactPen = {charts::kExactCurveColour, 2, false};
constexpr SeriesPen kReceiverPen = {clRed, 2, false};
constexpr double kCrossSize = 0.03;  // of each axis' range, each way
constexpr int kPlaceDecimals = 0;    // metres: a pixel of the map is tens of metres or more
constexpr int kVDecimals = 3;

QString Tr(const char* text) { return QCoreApplication::translate("PhysicsTools", text); }
// A value as the result fields write it: 3 decimals, the padding dropped.
QString FieldStyle(long double value) {
  return QString::fromStdString(FormatFixed(value, kFixedWidth, kFixedDecimals)).trimmed();
}
QString Number(double value, int decimals) { return QString::number(value, 'f', decimals); }

}  // namespace

FieldWindow::FieldWindow(QWidget& owner) : ToolWindow(owner, kDefaultSize) {
  setObjectName(QStringLiteral("fieldWindow"));
  exact_ = new QCheckBox(this);
  exact_->setObjectName(QStringLiteral("fieldExactItem"));
  view_ = new FieldMapView(this);
  view_->setObjectName(QStringLiteral("fieldMap"));
  view_->setReadout([this](double x, double y) { return readout(x, y); });
  view_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(view_, &QWidget::customContextMenuRequested, this, &FieldWindow::openMapMenu);
  heightGain_ = new LineChart(QString(), this);
  heightGain_->setObjectName(QStringLiteral("heightGainChart"));
  heightGain_->addSeries(QStringLiteral("heightGain"), kApproximationPen);
  heightGain_->addSeries(QStringLiteral("receiverAcross"), kReceiverPen);
  heightGain_->addSeries(QStringLiteral("receiverAlong"), kReceiverPen);
  heightGain_->setMinimumSize(260, 240);
  heightGainTools_ = new ToolChart(
      *heightGain_, [this](const QPointF& at) { return heightGainReadout(at); }, [this] { return heightGainCsv(); },
      QStringLiteral("height-gain"));
  auto* splitter = new QSplitter(Qt::Horizontal, this);
  splitter->addWidget(view_);
  splitter->addWidget(heightGain_);
  splitter->setStretchFactor(0, 2);
  splitter->setStretchFactor(1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(exact_);
  layout->addWidget(splitter, 1);
  setTabOrder(exact_, view_);
  setTabOrder(view_, heightGain_);
  heightGain_->setFocusPolicy(Qt::StrongFocus);
  connect(exact_, &QCheckBox::toggled, this, &FieldWindow::recompute);
  retranslate();
}

bool FieldWindow::exact() const { return exact_->isChecked(); }

void FieldWindow::setScene(FieldScene scene) {
  scene_ = std::move(scene);
  recompute();
}

void FieldWindow::recompute() {
  map_.reset();
  heightGainPoints_.clear();
  const std::optional<charts::FieldCase>& fieldCase = scene_.fieldCase;
  if (fieldCase) {
    map_ = charts::ComputeFieldMap(*fieldCase, scene_.yMin, scene_.yMax, exact());
    heightGainPoints_ = charts::HeightGain(*fieldCase, scene_.yMin, scene_.yMax, exact());
  }
  view_->setScene(map_, fieldCase, scene_.ellipses, receiverText());

  const SeriesPen& pen = exact() ? kExactPen : kApproximationPen;
  std::vector<charts::Point> curve, across, along;
  for (const charts::HeightGainPoint& p : heightGainPoints_) curve.push_back({p.height, p.decibels, pen.colour});
  std::optional<charts::FieldPoint> receiver;
  if (fieldCase) receiver = charts::FieldAt(*fieldCase, fieldCase->r, 0.0, exact());
  if (receiver && !curve.empty()) {
    const double y = exact() ? receiver->exactDecibels : static_cast<double>(LoadReal6(receiver->decibels));
    const auto [low, high] = std::minmax_element(
        curve.begin(), curve.end(), [](const charts::Point& a, const charts::Point& b) { return a.y < b.y; });
    const double dx = (scene_.yMax - scene_.yMin) * kCrossSize;
    const double dy = std::max(0.5, (high->y - low->y) * kCrossSize);
    across = {{-dx, y, kReceiverPen.colour}, {dx, y, kReceiverPen.colour}};
    along = {{0.0, y - dy, kReceiverPen.colour}, {0.0, y + dy, kReceiverPen.colour}};
  }
  heightGain_->stagePoints(kHeightGainCurve, curve);
  heightGain_->stagePoints(kReceiverAcross, across);
  heightGain_->stagePoints(kReceiverAlong, along);
  heightGain_->commit();
  retranslate();
}

QString FieldWindow::receiverText() const {
  const std::optional<charts::FieldCase>& fieldCase = scene_.fieldCase;
  if (!fieldCase) return {};
  const std::optional<charts::FieldPoint> point = charts::FieldAt(*fieldCase, fieldCase->r, 0.0, exact());
  if (!point) return {};
  if (exact())
    return Tr(QT_TRANSLATE_NOOP("PhysicsTools", "приёмник: точный множитель %1 (%2 дБ)"))
        .arg(Number(point->exactFactor, 3), Number(point->exactDecibels, 3));
  return Tr(QT_TRANSLATE_NOOP("PhysicsTools", "приёмник: множитель %1 (%2 дБ)"))
      .arg(FieldStyle(LoadReal6(point->factor)), FieldStyle(LoadReal6(point->decibels)));
}

QString FieldWindow::readout(double x, double y) const {
  const std::optional<charts::FieldCase>& fieldCase = scene_.fieldCase;
  if (!fieldCase) return {};
  QStringList lines{
      Tr(QT_TRANSLATE_NOOP("PhysicsTools", "z = %1 м, y = %2 м; до приёмника %3 м"))
          .arg(Number(x, kPlaceDecimals), Number(y, kPlaceDecimals), Number(fieldCase->c0 - x, kPlaceDecimals))};
  const std::optional<charts::FieldPoint> point = charts::FieldAtPlace(*fieldCase, x, y, exact());
  if (!point) return lines.first();
  lines << Tr(QT_TRANSLATE_NOOP("PhysicsTools", "приведенный просвет приёмника здесь: v = %1"))
               .arg(Number(static_cast<double>(LoadReal6(point->v)), kVDecimals));
  if (exact()) {
    lines << Tr(QT_TRANSLATE_NOOP("PhysicsTools", "точный множитель: %1 (%2 дБ)"))
                 .arg(Number(point->exactFactor, 3), Number(point->exactDecibels, 3));
  } else {
    lines << Tr(QT_TRANSLATE_NOOP("PhysicsTools", "множитель ослабления: %1 (%2 дБ)"))
                 .arg(FieldStyle(LoadReal6(point->factor)), FieldStyle(LoadReal6(point->decibels)));
  }
  const std::optional<double> shadow = charts::ShadowLineHeight(*fieldCase, x);
  if (shadow && y < *shadow) lines << Tr(QT_TRANSLATE_NOOP("PhysicsTools", "ниже линии тени"));
  return lines.join(u'\n');
}

QString FieldWindow::heightGainReadout(const QPointF& position) const {
  if (heightGainPoints_.empty()) return {};
  const double height = heightGain_->mapping().toDataX(position.x());
  const auto nearest = std::min_element(heightGainPoints_.begin(), heightGainPoints_.end(),
                                        [height](const charts::HeightGainPoint& a, const charts::HeightGainPoint& b) {
                                          return std::abs(a.height - height) < std::abs(b.height - height);
                                        });
  return Tr(QT_TRANSLATE_NOOP("PhysicsTools", "высота приёмника: %1 м\nмножитель ослабления: %2 дБ"))
      .arg(Number(nearest->height, 1), Number(nearest->decibels, 3));
}

QString FieldWindow::heightGainCsv() const {
  QString csv = QStringLiteral("height_m,factor_db\n");
  for (const charts::HeightGainPoint& p : heightGainPoints_)
    csv += QString::number(p.height, 'g', 17) + u',' + QString::number(p.decibels, 'g', 17) + u'\n';
  return csv;
}

QString FieldWindow::mapCsv() const {
  QString csv = QStringLiteral("z_m,y_m,factor_db\n");
  if (!map_) return csv;
  for (int row = 0; row < map_->rows(); ++row) {
    for (int column = 0; column < map_->columns(); ++column) {
      const double decibels = map_->At(column, row);
      csv += QString::number(map_->x[static_cast<std::size_t>(column)], 'g', 17) + u',' +
             QString::number(map_->y[static_cast<std::size_t>(row)], 'g', 17) + u',' +
             (std::isnan(decibels) ? QString() : QString::number(decibels, 'g', 17)) + u'\n';
    }
  }
  return csv;
}

QByteArray FieldWindow::mapPng() const {
  QImage image(view_->size(), QImage::Format_RGB32);
  {
    QPainter painter(&image);
    view_->paintMap(painter);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  return image.save(&buffer, "PNG") ? bytes : QByteArray();
}

QByteArray FieldWindow::mapSvg() const {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(view_->size());
  generator.setViewBox(QRect(QPoint(0, 0), view_->size()));
  generator.setTitle(windowTitle());
  QPainter painter(&generator);
  view_->paintMap(painter);
  painter.end();
  return bytes;
}

void FieldWindow::openMapMenu(const QPoint& position) {
  // The items of the charts' menus, in their words.
  const auto chartText = [](const char* text) { return QCoreApplication::translate("ChartMenu", text); };
  QMenu menu(view_);
  menu.addAction(chartText("Копировать изображение"), this, [this] {
    QImage image;
    image.loadFromData(mapPng(), "PNG");
    QGuiApplication::clipboard()->setImage(image);
  });
  menu.addAction(chartText("Сохранить изображение (PNG, SVG)…"), this, [this] {
    constexpr std::array<FileFormat, 2> formats = {kPngFormat, kSvgFormat};
    const auto choice =
        SaveDialog::forThisRun().ask(this, QCoreApplication::translate("ChartTools", "Сохранить изображение диаграммы"),
                                     QStringLiteral("field.png"), formats);
    if (choice) FileSaver(this).save(choice->path, choice->format == 0 ? mapPng() : mapSvg());
  });
  menu.addSeparator();
  menu.addAction(chartText("Копировать данные (CSV)"), this,
                 [this] { QGuiApplication::clipboard()->setText(mapCsv()); });
  menu.addAction(chartText("Сохранить данные (CSV)…"), this, [this] {
    constexpr std::array<FileFormat, 1> formats = {kCsvFormat};
    const auto choice =
        SaveDialog::forThisRun().ask(this, QCoreApplication::translate("ChartTools", "Сохранить данные диаграммы"),
                                     QStringLiteral("field.csv"), formats);
    if (choice) FileSaver(this).save(choice->path, mapCsv().toUtf8());
  });
  menu.exec(view_->mapToGlobal(position));
}

void FieldWindow::retranslate() {
  setWindowTitle(Tr(QT_TRANSLATE_NOOP("PhysicsTools", "Поле за препятствием")));
  exact_->setText(Tr(QT_TRANSLATE_NOOP("PhysicsTools", "Точный множитель (вместо приближения программы)")));
  view_->setAxisTitles(Tr(QT_TRANSLATE_NOOP("PhysicsTools", "z, м — от середины трассы")),
                       Tr(QT_TRANSLATE_NOOP("PhysicsTools", "y, м — над линией прямой видимости")),
                       Tr(QT_TRANSLATE_NOOP("PhysicsTools", "дБ")));
  view_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("PhysicsTools", "Поле за препятствием")));
  view_->setAccessibleDescription(Tr(QT_TRANSLATE_NOOP(
      "PhysicsTools",
      "Множитель ослабления в дБ цветом за препятствием; пунктир — граница геометрической тени, кружок — приёмник")));
  heightGain_->setAxisTitles(Tr(QT_TRANSLATE_NOOP("PhysicsTools", "высота приёмника y, м")),
                             Tr(QT_TRANSLATE_NOOP("PhysicsTools", "множитель ослабления, дБ")));
  heightGain_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("PhysicsTools", "Множитель по высоте приёмника")));
  heightGain_->setAccessibleDescription(Tr(QT_TRANSLATE_NOOP(
      "PhysicsTools",
      "Множитель ослабления в дБ в зависимости от высоты приёмника на его удалении; красный крест — приёмник случая")));
  ChartKey key;
  if (!heightGainPoints_.empty()) {
    key.entries.push_back({exact() ? kExactPen.colour : kApproximationPen.colour,
                           exact() ? Tr(QT_TRANSLATE_NOOP("PhysicsTools", "точный расчёт"))
                                   : Tr(QT_TRANSLATE_NOOP("PhysicsTools", "приближение программы"))});
    key.entries.push_back({kReceiverPen.colour, Tr(QT_TRANSLATE_NOOP("PhysicsTools", "приёмник случая"))});
  }
  heightGain_->setKey(key);
}

void FieldWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QWidget::changeEvent(event);
}

}  // namespace ke::ui
