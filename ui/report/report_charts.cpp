// SPDX-License-Identifier: MIT
#include "ui/report/report_charts.h"

#include <QCoreApplication>
#include <QPainter>
#include <QRectF>
#include <QResizeEvent>
#include <QWidget>
#include <cmath>

#include "ui/chart_tools/chart_tools_controller.h"
#include "ui/chart_tools/designed_chart.h"
#include "ui/chart_view/line_chart.h"
#include "ui/physics_tools/blocked_zones_view.h"
#include "ui/physics_tools/case_cross.h"
#include "ui/physics_tools/factor_marks_view.h"
#include "ui/physics_tools/kept_case.h"
#include "ui/texts/window_faces.h"

namespace ke::ui {

// Keeps the charts of a report under a parent widget that stays off the screen, and draws them
// through a painter. The constructor makes the charts and their series, hands them to the tools
// controller, then adds the physics tools. show() refills the same charts and sets the tools for
// one case; paint() draws what the last show() left, so show() comes first and a later one
// replaces the case.
ReportCharts::ReportCharts() : holder_(std::make_unique<QWidget>()) {
  holder_->setAttribute(Qt::WA_DontShowOnScreen);
  QFont font;
  font.setFamilies({QString::fromUtf8(design::kWindowFontFamilies[0].data()),
                    QString::fromUtf8(design::kWindowFontFamilies[1].data())});
  font.setPixelSize(design::kWindowFontPixels);
  holder_->setFont(font);
  ToolCharts tools;
  for (const ChartId id : charts::kChartIds) {
    const auto c = static_cast<std::size_t>(id);
    charts_[c] = MakeDesignedChart(id, holder_.get());
    series_[c].resize(static_cast<std::size_t>(charts::ChartEntryOf(id).seriesCount));
    tools.charts[c] = charts_[c];
    tools.series[c] = series_[c];
  }
  tools_ = new ChartToolsController(*holder_, view_, tools);
  marks_ = std::make_unique<FactorMarksView>(chart(ChartId::Attenuation));
  cross_ = std::make_unique<CaseCross>(chart(ChartId::Attenuation));
  zones_ = std::make_unique<BlockedZonesView>(chart(ChartId::CrossSection));
  kept_ = std::make_unique<KeptCase>(charts_);
}

// Members go in the reverse of their declared order: the physics tools first and holder_, the
// charts' parent, last, so that no tool outlives the chart it was given. unique_ptr needs their
// complete types here.
ReportCharts::~ReportCharts() = default;

void ReportCharts::show(const CaseSeries& points, const std::shared_ptr<const CompletedCase>& completed,
                        const ChartShowing& showing) {
  for (const ChartId id : charts::kChartIds) {
    const auto c = static_cast<std::size_t>(id);
    LineChart& chart = *charts_[c];
    for (std::size_t i = 0; i < series_[c].size(); ++i) {
      charts::Series& model = series_[c][i];
      model.Clear();
      // A series that the points lack is staged empty, so nothing of an earlier case stays in it:
      // with three series and two given, index 2 is cleared and gets no points.
      if (i < points[c].size()) {
        for (const charts::Point& p : points[c][i]) model.Add(p.x, p.y, p.colour);
      }
      chart.stagePoints(static_cast<int>(i), model.Points());
    }
    chart.commit();
  }
  // The curves first: the tools build the shown ones again after the command.
  tools_->comparison().setShown(AttenuationComparison::Curve::Exact, showing.exactCurve);
  tools_->comparison().setShown(AttenuationComparison::Curve::Itu, showing.ituCurve);
  tools_->commandFinished(CompletedResult(completed));
  marks_->setCase(completed.get());
  marks_->setShown(showing.factorMarks);
  cross_->setCase(completed.get());
  zones_->setCase(completed.get());
  zones_->setShown(showing.coveredZones);
  if (showing.kept) {
    kept_->keep(showing.kept);
  } else {
    kept_->release();
  }
  for (const ChartId id : charts::kChartIds) chart(id).setKeyVisible(showing.keyVisible[static_cast<std::size_t>(id)]);
}

void ReportCharts::paint(ChartId id, QPainter& painter, const QRectF& target, double scale) const {
  LineChart& chart = this->chart(id);
  // The size before scaling: a target of 375 by 300 points at 0.75 gives a chart of 500 by 400,
  // which the painter's scale brings back to 375 by 300.
  const QSize size(static_cast<int>(std::lround(target.width() / scale)),
                   static_cast<int>(std::lround(target.height() / scale)));
  if (chart.size() != size) {
    // A hidden widget is told of its new size only when shown: the chart is told now, so
    // that it places its key anew and the tools sized in pixels (the case's cross, the
    // zones' strokes) draw again at that size.
    const QSize before = chart.size();
    chart.resize(size);
    QResizeEvent resized(size, before);
    QCoreApplication::sendEvent(&chart, &resized);
  }
  painter.save();
  // The offset is in the target's units, so it goes before the scale; after it, an offset of 200
  // at 0.75 would come out as 150.
  painter.translate(target.topLeft());
  painter.scale(scale, scale);
  chart.paintChart(painter);
  painter.restore();
}

}  // namespace ke::ui
