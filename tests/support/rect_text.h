// SPDX-License-Identifier: MIT
#pragma once

// A rectangle as the window tests write it in a failure: "W x H at (X, Y)", whole numbers
// without a fraction, so that a QRect and a QRectF of the same place read alike.

#include <QRectF>
#include <QString>

inline QString Shown(const QRectF& r) {
  return QStringLiteral("%1 x %2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}
