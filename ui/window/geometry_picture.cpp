// SPDX-License-Identifier: MIT
#include "ui/window/geometry_picture.h"

#include <QFont>
#include <QPainter>
#include <QPolygonF>

namespace ke::ui {
namespace {

// The drawing's grid, in pixels. A bar from x0 to x1 covers both columns (inclusive).
struct Bar {
  int x0, y0, x1, y1;
};

constexpr Bar kHorizontalAxis{9, 125, 346, 126};  // the arrowhead continues it to x 356
constexpr Bar kVerticalAxis{168, 29, 170, 126};   // the arrowhead continues it to y 19
constexpr Bar kScreen{168, 196, 170, 323};
constexpr Bar kScreenCap{162, 194, 195, 195};
constexpr Bar kClearanceArrow{184, 135, 185, 185};  // the arrowheads reach y 127 and 193
constexpr Bar kQTick{24, 118, 24, 133};

constexpr double kDotRadius = 4.0;
constexpr QPointF kQCentre{24.5, 126.0};
constexpr QPointF kPCentre{317.5, 126.0};

constexpr int kLetterPixels = 17;

void Fill(QPainter& painter, const Bar& bar) {
  painter.fillRect(QRect(QPoint(bar.x0, bar.y0), QPoint(bar.x1, bar.y1)), Qt::black);
}

void Arrowhead(QPainter& painter, QPointF tip, QPointF left, QPointF right) {
  painter.drawPolygon(QPolygonF({tip, left, right}));
}

void Letter(QPainter& painter, int x, int baseline, const QString& text) {
  painter.drawText(QPoint(x, baseline), text);
}

}  // namespace

QImage DrawGeometryPicture() {
  QImage image(kGeometryPictureWidth, kGeometryPictureHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);

  // The z axis with its arrowhead and letter.
  Fill(painter, kHorizontalAxis);
  Arrowhead(painter, {357.0, 126.0}, {343.0, 119.0}, {343.0, 133.0});
  // The y axis rising from the z axis, arrowhead at y 19.
  Fill(painter, kVerticalAxis);
  Arrowhead(painter, {169.5, 19.0}, {162.5, 33.0}, {176.5, 33.0});

  // The points Q (with its tick) and P.
  painter.drawEllipse(kQCentre, kDotRadius, kDotRadius);
  Fill(painter, kQTick);
  painter.drawEllipse(kPCentre, kDotRadius, kDotRadius);

  // The screen and its cap.
  Fill(painter, kScreen);
  Fill(painter, kScreenCap);

  // The clearance h: a double-headed arrow from the z axis down to the cap.
  Fill(painter, kClearanceArrow);
  Arrowhead(painter, {185.0, 127.0}, {180.0, 137.0}, {190.0, 137.0});
  Arrowhead(painter, {185.0, 194.0}, {180.0, 184.0}, {190.0, 184.0});

  QFont letters(QStringLiteral("DejaVu Serif"));
  letters.setPixelSize(kLetterPixels);
  letters.setItalic(true);
  painter.setFont(letters);
  painter.setPen(Qt::black);
  Letter(painter, 342, 115, QStringLiteral("z"));
  Letter(painter, 148, 32, QStringLiteral("y"));
  Letter(painter, 152, 145, QStringLiteral("0"));
  Letter(painter, 17, 155, QStringLiteral("Q"));
  Letter(painter, 311, 155, QStringLiteral("P"));
  Letter(painter, 195, 167, QStringLiteral("h"));
  return image;
}

}  // namespace ke::ui
