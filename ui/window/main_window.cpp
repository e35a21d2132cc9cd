// SPDX-License-Identifier: MIT
#include "ui/window/main_window.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>
#include <exception>
#include <limits>

#include "calc/calc_error.h"
#include "command/compute_command.h"
#include "calc/decimal_separator.h"
#include "command/variants.h"
#include "ui/chart_tools/chart_tools_controller.h"
#include "ui/window/clearance_tooltip.h"
#include "ui/window/command_shortcuts.h"
#include "ui/widgets/error_report.h"
#include "ui/window/geometry_picture.h"
#include "ui/chart_view/line_chart.h"
#include "ui/widgets/push_button.h"
#include "ui/chart_view/qt_colour.h"
#include "ui/window/results_clipboard.h"
#include "ui/widgets/variant_selector.h"
#include "ui/window/window_design.h"
#include "ui/window/window_placement.h"
#include "ui/texts/window_text.h"

namespace {

namespace design = ke::ui::design;

// The report of an exception that is not an std::exception (none is thrown on purpose).
constexpr std::string_view kUnknownErrorMessage = "Unknown error";

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QRect ToQRect(const design::Rect& r) { return QRect(r.x, r.y, r.w, r.h); }

QFont FontOf(const std::array<std::string_view, 2>& families, int pixels) {
  QFont font;
  font.setFamilies({Text(families[0]), Text(families[1])});
  font.setPixelSize(pixels);
  return font;
}

// Labels size themselves to their text; a centred label keeps the centre of its design.
void FitLabel(QLabel* label, const design::LabelDesign& row) {
  const QSize hint = label->sizeHint();
  const int height = std::max(hint.height(), row.rect.h);
  if (row.style == design::LabelStyle::Footer) {
    const int centre = row.rect.x + row.rect.w / 2;
    label->setGeometry(centre - hint.width() / 2, row.rect.y, hint.width(), height);
  } else {
    label->setGeometry(row.rect.x, row.rect.y, hint.width(), height);
  }
}

void StyleLabel(QLabel* label, design::LabelStyle style) {
  QFont font = label->font();
  QPalette palette = label->palette();
  switch (style) {
    case design::LabelStyle::Plain:
      break;
    case design::LabelStyle::Bold:
      font.setBold(true);
      break;
    case design::LabelStyle::Heading:
      font = FontOf(design::kHeadingFontFamilies, design::kHeadingFontPixels);
      font.setItalic(true);
      break;
    case design::LabelStyle::ButtonFace:
      label->setAutoFillBackground(true);
      palette.setColor(QPalette::Window, ke::ui::ToQColor(ke::clBtnFace));
      break;
    case design::LabelStyle::Message:
      palette.setColor(QPalette::WindowText, ke::ui::ToQColor(ke::clRed));
      label->hide();
      break;
    case design::LabelStyle::Footer:
      palette.setColor(QPalette::WindowText, ke::ui::ToQColor(ke::clBlue));
      font.setUnderline(true);
      label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
      break;
  }
  label->setFont(font);
  label->setPalette(palette);
}

}  // namespace

namespace ke::ui {

MainWindow::MainWindow(const QString& applicationTitle, QWidget* parent)
    : QWidget(parent),
      applicationTitle_(applicationTitle.isEmpty()
                            ? Text(ke::ApplicationTitle(QCoreApplication::arguments().value(0).toStdString()))
                            : applicationTitle) {
  createUi();
}

MainWindow::~MainWindow() = default;

void MainWindow::createUi() {
  setObjectName(Text(design::kFormName));
  setWindowTitle(ke::ui::WindowText(design::kFormCaption));
  setFont(FontOf(design::kWindowFontFamilies, design::kWindowFontPixels));
  // The window colour (the background of edit fields) behind everything.
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ke::ui::ToQColor(ke::clWindow));
  setPalette(palette);
  setAutoFillBackground(true);
  resize(design::kFormOuterWidth, design::kFormOuterHeight);

  createWidgets();
  createConnections();
  readDecimalSeparator();
}

void MainWindow::createWidgets() {
  // The bevel first, so that it lies below the controls it frames.
  inputPanelFrame = new QFrame(this);
  inputPanelFrame->setObjectName(Text(design::kBevelName));
  inputPanelFrame->setFrameStyle(QFrame::Box | QFrame::Raised);
  inputPanelFrame->setGeometry(ToQRect(design::kBevelRect));

  for (const design::LabelDesign& row : design::kLabels) {
    auto* label = new QLabel(ke::ui::WindowText(row.text), this);
    label->setObjectName(Text(row.name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    StyleLabel(label, row.style);
    FitLabel(label, row);
    this->*row.member = label;
  }

  variantSelector = new ke::ui::VariantSelector(this);
  variantSelector->setObjectName(Text(design::kVariantSelectorName));
  variantSelector->setGeometry(ToQRect(design::kVariantSelectorRect));
  variantSelector->setMaxLength(std::numeric_limits<int>::max());
  variantSelector->setText(Text(design::kVariantSelectorText));
  variantSelector->setAccessibleName(ke::ui::WindowText(design::kVariantSelectorAccessibleName));

  for (const design::FieldDesign& row : design::kFields) {
    auto* edit = new QLineEdit(Text(design::kInitialFieldText), this);
    edit->setObjectName(Text(row.name));
    edit->setGeometry(ToQRect(row.rect));
    edit->setAccessibleName(ke::ui::WindowText(row.accessibleName));
    edit->setMaxLength(std::numeric_limits<int>::max());
    this->*row.member = edit;
    fields_[static_cast<std::size_t>(row.field)] = edit;
  }

  for (const design::ButtonDesign& row : design::kButtons) {
    const QString caption = ke::ui::WindowText(row.caption);
    auto* button = new ke::ui::PushButton(caption, this);
    button->setObjectName(Text(row.name));
    button->setGeometry(ToQRect(row.rect));
    button->setAccessibleName(caption);
    button->setAutoDefault(false);
    button->setDefault(false);
    this->*row.member = button;
  }

  geometryPicture = new QLabel(this);
  geometryPicture->setObjectName(Text(design::kImageName));
  geometryPicture->setGeometry(ToQRect(design::kImageRect));
  geometryPicture->setScaledContents(true);
  geometryPicture->setPixmap(QPixmap::fromImage(ke::ui::DrawGeometryPicture()));
  geometryPicture->setAccessibleName(ke::ui::WindowText(design::kImageAccessibleName));

  const std::array<const design::SeriesDesign*, 3> seriesTables = {
      design::kChart1Series.data(), design::kChart2Series.data(), design::kChart3Series.data()};
  const std::array<std::size_t, 3> seriesCounts = {design::kChart1Series.size(), design::kChart2Series.size(),
                                                   design::kChart3Series.size()};
  const std::array<ke::charts::Series*, 3> seriesModels = {longitudinalSeries.data(), crossSectionSeries.data(),
                                                           attenuationSeries.data()};
  for (std::size_t c = 0; c < design::kCharts.size(); ++c) {
    const design::ChartDesign& row = design::kCharts[c];
    const QString title = ke::ui::WindowText(row.title);
    auto* chart = new ke::ui::LineChart(title, this);
    chart->setObjectName(Text(row.name));
    chart->setGeometry(ToQRect(row.rect));
    chart->setAccessibleName(title);
    this->*row.member = chart;
    ChartBinding& binding = charts_[c];
    binding.chart = chart;
    for (std::size_t i = 0; i < seriesCounts[c]; ++i) {
      const design::SeriesDesign& series = seriesTables[c][i];
      chart->addSeries(Text(series.name), series.pen);
      binding.series.push_back(&seriesModels[c][i]);
    }
    binding.touched.assign(seriesCounts[c], false);
  }
  attenuationChart->setFixedAxes(design::kChart3AxisX, design::kChart3AxisY);

  // The focus order: the eleven fields, Compute, Clear, the selector, and round again.
  QWidget* previous = fEdit;
  for (QWidget* next : std::initializer_list<QWidget*>{rEdit, z0Edit, hEdit, nfEdit, lamEdit, kEdit, h0Edit, hprEdit,
                                                       vfEdit, dbEdit, computeButton, clearButton, variantSelector}) {
    setTabOrder(previous, next);
    previous = next;
  }
  fEdit->setFocus(Qt::OtherFocusReason);
}

void MainWindow::createConnections() {
  connect(computeButton, &QPushButton::clicked, this, [this] { dispatch(&MainWindow::computeClicked, computeButton); });
  connect(clearButton, &QPushButton::clicked, this, [this] { dispatch(&MainWindow::clearClicked, clearButton); });
  connect(variantSelector, &ke::ui::VariantSelector::changed, this, [this] { dispatch(&MainWindow::variantChanged, variantSelector); });
  // The keys click the buttons, so they run through the connections above.
  ke::ui::InstallCommandShortcuts(*this, *computeButton, *clearButton);
  ke::ui::InstallResultsClipboard(*this);
  // After the buttons' own connections, so the tools see what each command left.
  chartTools = new ke::ui::ChartToolsController(*this);
}

void MainWindow::computeClicked(QObject*) {
  // The h0 field's tooltip speaks of the last Compute that ran to its end, or is empty.
  h0Edit->setToolTip({});
  lastOutcome_.reset();
  lastOutcome_ = ke::RunComputeCommand(*this, decimalSeparator_);
  if (lastOutcome_)
    h0Edit->setToolTip(ke::ui::ClearanceTooltip(static_cast<double>(ke::LoadReal6(lastOutcome_->Rz1)), decimalSeparator_));
}

void MainWindow::clearClicked(QObject*) {
  lastOutcome_.reset();
  ke::RunClearCommand(*this);
  h0Edit->setToolTip({});
}

void MainWindow::variantChanged(QObject*) { ke::LoadVariant(*this, variantSelector->value()); }

void MainWindow::dispatch(Handler handler, QObject* sender) {
  // Nothing thrown by a handler may cross the event loop.
  bool failed = false;
  std::string message;
  try {
    (this->*handler)(sender);
  } catch (const ke::CalcError& error) {
    failed = true;
    message = error.message();
  } catch (const std::exception& error) {
    failed = true;
    message = error.what();
  } catch (...) {
    failed = true;
    message = kUnknownErrorMessage;
  }
  handOverCharts();
  if (failed) reportError(message);
}

void MainWindow::handOverCharts() {
  for (ChartBinding& binding : charts_) {
    for (std::size_t i = 0; i < binding.series.size(); ++i) {
      if (!binding.touched[i]) continue;
      binding.touched[i] = false;
      binding.chart->stagePoints(static_cast<int>(i), binding.series[i]->Points());
    }
    binding.chart->commit();
  }
}

void MainWindow::reportError(std::string_view message) {
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  if (QWidget* grabber = QWidget::keyboardGrabber()) grabber->releaseKeyboard();
  ke::ui::ShowErrorReport(applicationTitle_, ke::ui::ReportBoxText(message));
}

void MainWindow::readDecimalSeparator() {
  decimalSeparator_ = ke::ReadDecimalSeparator();
  variantSelector->setDecimalSeparator(QLatin1Char(decimalSeparator_));
}

QLineEdit* MainWindow::fieldEdit(ke::Field field) const { return fields_.at(static_cast<std::size_t>(field)); }

std::string MainWindow::FieldText(ke::Field field) const { return fieldEdit(field)->text().toStdString(); }

void MainWindow::SetFieldText(ke::Field field, std::string_view text) {
  QLineEdit* edit = fieldEdit(field);
  const QString newText = Text(text);
  if (edit->text() == newText) return;  // the field, and a cursor the user put there, stay as they are
  edit->setText(newText);
  // setText leaves the cursor at the end, and the field scrolls there: a written number
  // longer than its field is shown from its first digit instead.
  edit->setCursorPosition(0);
}

void MainWindow::SetFieldColour(ke::Field field, ke::Colour colour) {
  QLineEdit* edit = fieldEdit(field);
  const QColor background = ke::ui::ToQColor(colour);
  if (edit->palette().color(QPalette::Base) == background) return;
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Base, background);
  edit->setPalette(palette);
}

void MainWindow::SetMessageCaption(std::string_view caption) {
  const QString text = ke::ui::WindowText(caption);
  if (messageLabel->text() == text) return;
  messageLabel->setText(text);
  messageLabel->adjustSize();
}

void MainWindow::SetMessageVisible(bool visible) { messageLabel->setVisible(visible); }

ke::charts::Series& MainWindow::ChartSeries(ke::ChartId chart, int index) {
  ChartBinding& binding = charts_.at(static_cast<std::size_t>(chart));
  const auto i = static_cast<std::size_t>(index);
  binding.touched.at(i) = true;
  return *binding.series.at(i);
}

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) readDecimalSeparator();
  QWidget::changeEvent(event);
}

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  fitOuterFrame();
}

bool MainWindow::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
  // Under X the frame is there once the window manager has reparented the window and
  // told it so; Qt reads the frame anew when it handles the event, after this call.
  if (!frameFitted_ && eventType == "xcb_generic_event_t" && ke::ui::MayTellFrame(message))
    QTimer::singleShot(0, this, &MainWindow::fitOuterFrame);
  return QWidget::nativeEvent(eventType, message, result);
}

void MainWindow::fitOuterFrame() {
  if (frameFitted_ || !isVisible() ||
      (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
    return;
  const QWindow* window = windowHandle();
  QMargins frame = window != nullptr ? window->frameMargins() : QMargins();
  // While a manager is still building its frame Qt may read margins from a frame of
  // another size (seen: negative margins, which would make the client larger than the
  // screen): such a frame is not known yet.
  if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0) frame = QMargins();
  // Once placed, the window waits for its frame. Until the frame is there the user cannot
  // have resized the window (that takes the frame); a window manager may have, to fit a
  // window larger than the screen, and is overruled by the same rule.
  if (placed_ && frame.isNull()) return;
  frameFitted_ = !frame.isNull();
  placed_ = true;
  const QSize designed(design::kFormOuterWidth, design::kFormOuterHeight);
  const QScreen* screen = this->screen();
  const QRect outer = screen != nullptr
                          ? ke::ui::PlacedOuterRect(designed, screen->geometry(), screen->availableGeometry())
                          : QRect(pos(), designed);
  // One request for size and place together: a manager that keeps a window of the
  // screen's size on the screen could otherwise move it between the two.
  const QRect client = outer.marginsRemoved(frame);
  if (geometry() != client) setGeometry(client);
}

}  // namespace ke::ui
