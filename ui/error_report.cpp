// SPDX-License-Identifier: MIT
#include "ui/error_report.h"

#include <QMessageBox>
#include <string>

#include "calc/calc_error.h"

namespace ke::ui {
namespace {

// Moves a cut position off the second half of a surrogate pair.
qsizetype KeepPairs(const QString& text, qsizetype position) {
  if (position > 0 && position < text.size() && text.at(position).isLowSurrogate()) --position;
  return position;
}

}  // namespace

QString WithBreakOpportunities(const QString& text) {
  QString wrapped;
  wrapped.reserve(text.size() + text.size() / kReportUnbrokenRun + 1);
  qsizetype run = 0;
  for (const QChar c : text) {
    wrapped += c;
    if (c.isSpace()) {
      run = 0;
    } else if (++run >= kReportUnbrokenRun && !c.isHighSurrogate()) {
      wrapped += kBreakOpportunity;
      run = 0;
    }
  }
  return wrapped;
}

QString ReportBoxText(std::string_view message) {
  const std::string report = ReportText(message);
  QString text = QString::fromUtf8(report.data(), static_cast<qsizetype>(report.size()));
  if (text.size() <= kReportMaxLength) return text;
  const qsizetype kept = kReportMaxLength - 1;
  const qsizetype head = KeepPairs(text, (kept + 1) / 2);
  const qsizetype tailStart = KeepPairs(text, text.size() - (kept - head));
  return text.left(head) + kReportCut + text.mid(tailStart);
}

void ShowErrorReport(const QString& caption, const QString& text) {
  // Owned by the application, not by the window: no parent, application-modal.
  // A refused text with no blank would otherwise run past the box's right edge.
  QMessageBox box(QMessageBox::Critical, caption, WithBreakOpportunities(text), QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);  // a refused text is shown as typed, never as markup
  box.setWindowModality(Qt::ApplicationModal);
  box.setDefaultButton(QMessageBox::Ok);
  box.exec();
}

}  // namespace ke::ui
