// SPDX-License-Identifier: MIT
#include "ui/widgets/error_report.h"

#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <string>

#include "calc/calc_error.h"
#include "ui/widgets/report_text_view.h"

namespace ke::ui {
namespace {

// Whether `position` falls between the two halves of a surrogate pair.
bool SplitsAPair(const QString& text, qsizetype position) {
  return position > 0 && position < text.size() && text.at(position).isLowSurrogate();
}

}  // namespace

// QMessageBox's label wraps only at blanks and cuts a longer run off at its right edge:
// the report's own view takes its place in the box's layout. The label stays, hidden,
// holding the same text, so the box's text() is the message.
void ShowInWrappingView(QMessageBox& box) {
  const QString text = box.text();
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (label == nullptr || box.layout() == nullptr) return;
  auto* view = new ReportTextView(text, &box);
  view->setObjectName(QLatin1String(kReportTextViewName));
  QPalette palette = view->palette();
  palette.setColor(QPalette::Text, label->palette().color(QPalette::WindowText));
  view->setPalette(palette);
  view->setFont(label->font());
  QLayoutItem* replaced = box.layout()->replaceWidget(label, view);
  if (replaced == nullptr) {
    delete view;
    return;
  }
  delete replaced;
  label->hide();
}

QString ReportBoxText(std::string_view message) {
  const std::string report = ReportText(message);
  return CutInTheMiddle(QString::fromUtf8(report.data(), static_cast<qsizetype>(report.size())), kReportMaxLength);
}

QString CutInTheMiddle(const QString& text, qsizetype maxLength) {
  if (text.size() <= maxLength) return text;
  const qsizetype kept = maxLength - 1;
  // A pair at a cut goes whole: the head ends before it, the tail starts after it.
  qsizetype head = (kept + 1) / 2;
  if (SplitsAPair(text, head)) --head;
  qsizetype tailStart = text.size() - (kept - head);
  if (SplitsAPair(text, tailStart)) ++tailStart;
  return text.left(head) + kReportCut + text.mid(tailStart);
}

void ShowErrorReport(const QString& caption, const QString& text) {
  // Owned by the application, not by the window: no parent, application-modal.
  QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);  // a refused text is shown as typed, never as markup
  ShowInWrappingView(box);
  box.setWindowModality(Qt::ApplicationModal);
  box.setDefaultButton(QMessageBox::Ok);
  box.exec();
}

}  // namespace ke::ui
