// SPDX-License-Identifier: MIT
#include "ui/window/main_window.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QShowEvent>
#include <exception>
#include <limits>

#include "calc/calc_error.h"
#include "calc/decimal_separator.h"
#include "charts/chart_catalogue.h"
#include "command/completed_case.h"
#include "command/variants.h"
#include "ui/chart_tools/chart_tools_controller.h"
#include "ui/chart_tools/designed_chart.h"
#include "ui/chart_view/line_chart.h"
#include "ui/chart_view/qt_colour.h"
#include "ui/physics_tools/physics_tools_controller.h"
#include "ui/texts/clearance_tooltip.h"
#include "ui/texts/window_text.h"
#include "ui/widgets/bounded_undo.h"
#include "ui/widgets/content_scale.h"
#include "ui/widgets/error_report.h"
#include "ui/widgets/frame_accessible.h"
#include "ui/widgets/long_text_field.h"
#include "ui/widgets/push_button.h"
#include "ui/widgets/screen_fitter.h"
#include "ui/widgets/variant_selector.h"
#include "ui/window/application_title.h"
#include "ui/window/command_shortcuts.h"
#include "ui/window/field_tooltip.h"
#include "ui/window/geometry_picture.h"
#include "ui/window/pane_focus.h"
#include "ui/window/results_clipboard.h"
#include "ui/window/window_design.h"
#include "ui/window/window_layout.h"

namespace {

namespace design = ke::ui::design;

// The report of an exception that is not an std::exception (none is thrown on purpose).
constexpr std::string_view kUnknownErrorMessage = "Unknown error";

using ke::ui::Text;

QFont FontOf(const std::array<std::string_view, 2>& families, int pixels) {
  QFont font;
  font.setFamilies({Text(families[0]), Text(families[1])});
  font.setPixelSize(pixels);
  return font;
}

// How a caption of the panel stands beside its field: the one-line captions end where
// their designed texts end, the lines of a two-line caption are centred on each other.
enum class CaptionAlign { Left, Right, Centre };
CaptionAlign CaptionAlignOf(design::LabelId id) {
  using design::LabelId;
  switch (id) {
    case LabelId::fCaption:
    case LabelId::rCaption:
    case LabelId::z0Caption:
    case LabelId::hCaption:
    case LabelId::nfCaption:
    case LabelId::lamCaption:
    case LabelId::kCaption:
    case LabelId::factorCaption:
      return CaptionAlign::Right;
    case LabelId::h0Caption:
    case LabelId::h0CaptionSecondLine:
    case LabelId::hprCaption:
    case LabelId::hprCaptionSecondLine:
      return CaptionAlign::Centre;
    default:
      return CaptionAlign::Left;
  }
}

// Labels size themselves to their text; a centred label keeps the centre of its place. A
// caption shown in another language than its designed text keeps the designed text's end
// (or centre, in a two-line caption), so translated captions line up as the designed ones
// do; the designed texts keep their designed places.
void FitLabel(QLabel* label, const design::LabelDesign& row, const QRect& place) {
  const QSize hint = label->sizeHint();
  const int height = std::max(hint.height(), place.height());
  const bool translated = label->text() != Text(row.text);
  const CaptionAlign align = translated ? CaptionAlignOf(row.id) : CaptionAlign::Left;
  int x = place.x();
  if (row.style == design::LabelStyle::Footer || align == CaptionAlign::Centre) {
    x = place.x() + place.width() / 2 - hint.width() / 2;
  } else if (align == CaptionAlign::Right) {
    x = place.x() + place.width() - hint.width();
  }
  label->setGeometry(std::max(0, x), place.y(), hint.width(), height);
}

// The heading's italic casual face at `pixels`.
QFont HeadingFont(int pixels) {
  QFont font = FontOf(design::kHeadingFontFamilies, pixels);
  font.setItalic(true);
  return font;
}

// A style sets only the font attributes it changes, so the rest (the family and the size
// the window's scale gives) still come from the window.
void StyleLabel(QLabel* label, design::LabelStyle style) {
  QFont font;
  QPalette palette = label->palette();
  switch (style) {
    case design::LabelStyle::Plain:
      break;
    case design::LabelStyle::Bold:
      font.setBold(true);
      break;
    case design::LabelStyle::Heading:
      ke::ui::SetDesignedFont(*label, HeadingFont(design::kHeadingFontPixels));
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
  // A designed colour the palette's background would swallow (a dark desktop palette)
  // keeps its colour on a light background of its own, where that reads better.
  const QColor text = palette.color(QPalette::WindowText);
  const double onWindow = ke::ui::ContrastRatio(text, ke::ui::ToQColor(ke::clWindow));
  if (style != design::LabelStyle::ButtonFace && onWindow < ke::ui::kReadableContrast &&
      ke::ui::ContrastRatio(text, QColor(Qt::white)) > onWindow) {
    label->setAutoFillBackground(true);
    palette.setColor(QPalette::Window, QColor(Qt::white));
  }
  if (font.resolveMask() != 0) label->setFont(font);
  label->setPalette(palette);
}

}  // namespace

namespace ke::ui {

MainWindow::MainWindow(const QString& applicationTitle, QWidget* parent)
    : QWidget(parent),
      applicationTitle_(applicationTitle.isEmpty()
                            ? Text(ApplicationTitle(QCoreApplication::arguments().value(0).toStdString()))
                            : applicationTitle) {
  createUi();
}

MainWindow::~MainWindow() = default;

void MainWindow::createUi() {
  setObjectName(Text(design::kFormName));
  setWindowTitle(ke::ui::WindowText(design::kFormCaption));
  ke::ui::SetDesignedFont(*this, FontOf(design::kWindowFontFamilies, design::kWindowFontPixels));
  // The window colour (the background of edit fields) behind everything.
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ke::ui::ToQColor(ke::clWindow));
  setPalette(palette);
  setAutoFillBackground(true);
  MarkAsFrame(*this);
  resize(design::kFormOuterWidth, design::kFormOuterHeight);
  // At the designed size where the screen holds it, else the design scaled to fit. The
  // window is never smaller than the scaled design, but where even that does not fit it
  // scrolls, and may be made as small as the screen holds.
  fitter_ = new ScreenFitter(*this, size(), [this](const ScreenFitter::Fit& fit) {
    setDesignScale(fit.screenFit.scale);
    setMinimumSize(fit.screenFit.scrolls ? fit.scaledClient.boundedTo(fit.availableClient) : fit.scaledClient);
    layOutControls();
  });

  // The controls lie on a canvas of the scaled design's size or larger, in a scroll area
  // that scrolls only where the window is smaller than that.
  scroller_ = new QScrollArea(this);
  scroller_->setObjectName(QStringLiteral("designScroller"));
  scroller_->setFrameShape(QFrame::NoFrame);
  scroller_->setWidgetResizable(false);
  scroller_->setFocusPolicy(Qt::NoFocus);  // Tab goes round the controls only
  canvas_ = new QWidget;
  canvas_->setObjectName(QStringLiteral("designCanvas"));
  canvas_->setAutoFillBackground(true);
  canvas_->resize(size());
  scroller_->setWidget(canvas_);
  scroller_->setGeometry(rect());

  createWidgets();
  createConnections();
  readDecimalSeparator();
}

void MainWindow::createWidgets() {
  // The bevel first, so that it lies below the controls it frames.
  inputPanelFrame_ = new QFrame(canvas_);
  inputPanelFrame_->setObjectName(Text(design::kBevelName));
  inputPanelFrame_->setFrameStyle(QFrame::Box | QFrame::Raised);

  for (const design::LabelDesign& row : design::kLabels) {
    auto* label = new QLabel(ke::ui::WindowText(row.text), canvas_);
    label->setObjectName(Text(row.name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    StyleLabel(label, row.style);
    labels_[static_cast<std::size_t>(row.id)] = label;
  }

  variantSelector_ = new VariantSelector(canvas_);
  variantSelector_->setObjectName(Text(design::kVariantSelectorName));
  variantSelector_->setMaxLength(std::numeric_limits<int>::max());
  variantSelector_->setText(Text(design::kVariantSelectorText));
  variantSelector_->setAccessibleName(WindowText(design::kVariantSelectorAccessibleName));
  ke::ui::BoundUndoHistory(*variantSelector_);

  for (const design::FieldDesign& row : design::kFields) {
    auto* edit = new LongTextField(Text(design::kInitialFieldText), canvas_);
    edit->setObjectName(Text(row.name));
    edit->setAccessibleName(ke::ui::WindowText(row.accessibleName));
    ke::ui::BoundUndoHistory(*edit);
    // An input and a result show whole in their designed size under any style.
    edit->setKeepsTextWhole(true);
    fields_[static_cast<std::size_t>(row.field)] = edit;
  }

  for (const design::ButtonDesign& row : design::kButtons) {
    const QString caption = ke::ui::WindowText(row.caption);
    auto* button = new ke::ui::PushButton(caption, canvas_);
    button->setObjectName(Text(row.name));
    button->setAccessibleName(caption);
    button->setAutoDefault(false);
    button->setDefault(false);
    buttons_[static_cast<std::size_t>(row.id)] = button;
  }

  geometryPicture_ = new QLabel(canvas_);
  geometryPicture_->setObjectName(Text(design::kImageName));
  geometryPicture_->setScaledContents(true);
  geometryPicture_->setPixmap(QPixmap::fromImage(DrawGeometryPicture()));
  geometryPicture_->setAccessibleName(WindowText(design::kImageAccessibleName));

  for (std::size_t c = 0; c < design::kCharts.size(); ++c) {
    const design::ChartDesign& row = design::kCharts[c];
    ChartBinding& binding = charts_[c];
    binding.chart = MakeDesignedChart(row.id, canvas_);
    std::vector<charts::Series>& models = series_[c];
    models.resize(row.series.size());
    for (charts::Series& model : models) binding.series.push_back(&model);
    binding.touched.assign(row.series.size(), false);
  }

  // The focus order: the eleven fields, Compute, Clear, the selector, and round again.
  std::vector<QWidget*> order(fields_.begin(), fields_.end());
  order.insert(order.end(), {button(design::ButtonId::Compute), button(design::ButtonId::Clear), variantSelector_});
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
  fieldEdit(Field::f)->setFocus(Qt::OtherFocusReason);
  layOutControls();
}

void MainWindow::setDesignScale(double scale) {
  if (scale == scale_) return;
  scale_ = scale;
  ScaleContents(*this, scale);
}

void MainWindow::layOutControls() {
  const QSize client = scroller_->size();
  const QSize scaledClient = fitter_->fit().scaledClient;
  const WindowScale layout{scale_, QSize(std::max(0, client.width() - scaledClient.width()),
                                         std::max(0, client.height() - scaledClient.height()))};
  // Only a window below the smallest scale scrolls; otherwise a client a pixel smaller than
  // the scaled design (the frame's margins rounded at a fractional scale) shows it whole.
  canvas_->resize(fitter_->fit().screenFit.scrolls ? client.expandedTo(scaledClient) : client);
  inputPanelFrame_->setGeometry(PlacedRect(design::kBevelRect, DesignAnchor::Panel, layout));
  for (const design::LabelDesign& row : design::kLabels)
    FitLabel(label(row.id), row, PlacedRect(row.rect, AnchorOf(row.id), layout));
  variantSelector_->setGeometry(PlacedRect(design::kVariantSelectorRect, DesignAnchor::Panel, layout));
  for (const design::FieldDesign& row : design::kFields)
    fieldEdit(row.field)->setGeometry(PlacedRect(row.rect, DesignAnchor::Panel, layout));
  for (const design::ButtonDesign& row : design::kButtons)
    button(row.id)->setGeometry(PlacedRect(row.rect, DesignAnchor::Panel, layout));
  geometryPicture_->setGeometry(PlacedRect(design::kImageRect, DesignAnchor::Panel, layout));
  for (const design::ChartDesign& row : design::kCharts) {
    LineChart* chart = charts_[static_cast<std::size_t>(row.id)].chart;
    chart->setEqualScaleDesignedSize(ChartRect(row.id, {scale_, QSize(0, 0)}).size());
    chart->setGeometry(ChartRect(row.id, layout));
  }
  // A field of another size or font may show more or less of its text.
  for (int i = static_cast<int>(kFirstResultField); i < kFieldCount; ++i) updateFieldTooltip(static_cast<Field>(i));
}

void MainWindow::createConnections() {
  QPushButton* compute = button(design::ButtonId::Compute);
  QPushButton* clear = button(design::ButtonId::Clear);
  connect(compute, &QPushButton::clicked, this, [this] { dispatch(&MainWindow::computeClicked, true); });
  connect(clear, &QPushButton::clicked, this, [this] { dispatch(&MainWindow::clearClicked, true); });
  connect(variantSelector_, &VariantSelector::changed, this, [this] { dispatch(&MainWindow::variantChanged, false); });
  // The keys click the buttons, so they run through the connections above.
  InstallCommandShortcuts(*this, *compute, *clear);
  std::array<QWidget*, charts::kChartCount> chartWidgets{};
  for (std::size_t c = 0; c < charts_.size(); ++c) chartWidgets[c] = charts_[c].chart;
  InstallPaneFocus(*this, *fieldEdit(Field::f), chartWidgets,
                   [this](int step) { return physicsTools_ != nullptr && physicsTools_->activateNextWindow(step); });
  copyAction_ = InstallResultsClipboard(*this, *this, record_, fields_, labels_);

  ToolCharts tools;
  for (std::size_t c = 0; c < charts_.size(); ++c) tools.charts[c] = charts_[c].chart;
  for (std::size_t c = 0; c < series_.size(); ++c) tools.series[c] = series_[c];
  chartTools_ = new ChartToolsController(*this, *this, tools);
  chartTools_->setDecimalSeparator(decimalSeparator_);
  connect(this, &MainWindow::commandFinished, chartTools_, &ChartToolsController::commandFinished);
  // A drag of the obstacle computes as if its h had been typed and Compute pressed.
  PhysicsToolHooks hooks;
  hooks.computeWithClearance = [this](const QString& text) {
    fieldEdit(Field::h)->setWholeText(text);
    button(design::ButtonId::Compute)->click();
  };
  hooks.clearanceText = [this] { return fieldEdit(Field::h)->wholeText(); };
  hooks.fieldTexts = [this] { return FieldTextsOf(*this); };
  hooks.decimalSeparator = [this] { return decimalSeparator_; };
  physicsTools_ = new PhysicsToolsController(*this, *chartTools_, hooks);
  for (QAction* item : physicsTools_->windowItems()) item->setProperty(kPanelMenuProperty, true);
  connect(this, &MainWindow::commandFinished, physicsTools_, &PhysicsToolsController::commandFinished);
  // The h0 field's tooltip speaks of the last completed case while the results show it,
  // or is empty; the copy is offered while there is a case.
  connect(this, &MainWindow::commandFinished, this, [this](const CommandResult& result) {
    const CompletedCase* completed = result.record.completed.get();
    fieldNotes_[static_cast<std::size_t>(Field::h0)] =
        completed != nullptr && result.record.resultsShowCase ? ClearanceTooltip(*completed) : QString();
    updateFieldTooltip(Field::h0);
    copyAction_->setEnabled(completed != nullptr);
  });
}

void MainWindow::updateFieldTooltip(Field field) {
  LongTextField* edit = fieldEdit(field);
  const QString& note = fieldNotes_[static_cast<std::size_t>(field)];
  // A result may be longer than its field; an input is the user's own text.
  const QString tooltip = field >= kFirstResultField ? FieldTooltip(*edit, note) : note;
  if (edit->toolTip() != tooltip) edit->setToolTip(tooltip);
}

void MainWindow::computeClicked() {
  record_ = RunRecordedCompute(*this, decimalSeparator_, record_, &zones_);
  // The error that ended the command is reported as every handler's is.
  if (record_.lastEnding == Ending::Error) throw CalcError(record_.lastEndingText);
}

void MainWindow::clearClicked() {
  record_ = {};
  zones_ = {};
  RunClearCommand(*this);
}

void MainWindow::variantChanged() { LoadVariant(*this, variantSelector_->value()); }

CommandResult MainWindow::commandResult() const {
  CommandResult result;
  result.record = record_;
  result.zones = zones_;
  result.fields = FieldTextsOf(*this);
  result.decimalSeparator = decimalSeparator_;
  return result;
}

void MainWindow::dispatch(Handler handler, bool command) {
  // Nothing thrown by a handler may cross the event loop.
  bool failed = false;
  std::string message;
  try {
    (this->*handler)();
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
  if (command) emit commandFinished(commandResult());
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
  variantSelector_->setDecimalSeparator(QLatin1Char(decimalSeparator_));
  if (chartTools_ != nullptr) chartTools_->setDecimalSeparator(decimalSeparator_);
}

std::string MainWindow::FieldText(ke::Field field) const { return fieldEdit(field)->wholeText().toStdString(); }

void MainWindow::SetFieldText(ke::Field field, std::string_view text) {
  LongTextField* edit = fieldEdit(field);
  const QString newText = Text(text);
  if (edit->wholeText() == newText) return;  // the field, and a cursor the user put there, stay as they are
  edit->setWholeText(newText);
  // setText leaves the cursor at the end, and the field scrolls there: a written number
  // longer than its field is shown from its first digit instead, and whole in its tooltip.
  edit->setWholeCursorPosition(0);
  updateFieldTooltip(field);
}

void MainWindow::SetFieldColour(ke::Field field, ke::Colour colour) {
  LongTextField* edit = fieldEdit(field);
  const QColor background = ke::ui::ToQColor(colour);
  // A field turned red is the input the command refused: screen readers are alerted to it,
  // read it as an invalid entry described by the message, and find the message labelling it.
  const bool refused = colour == clRed;
  QLabel* message = label(design::LabelId::Message);
  edit->setInvalidEntry(refused);
  edit->setAccessibleDescription(refused ? message->text() : QString());
  if (refused) {
    message->setBuddy(edit);
  } else if (message->buddy() == edit) {
    message->setBuddy(nullptr);
  }
  if (refused) {
    QAccessibleEvent alert(edit, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
  }
  if (edit->palette().color(QPalette::Base) == background) return;
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Base, background);
  edit->setPalette(palette);
}

void MainWindow::SetMessageCaption(std::string_view caption) {
  const QString text = ke::ui::WindowText(caption);
  QLabel* message = label(design::LabelId::Message);
  if (message->text() == text) return;
  message->setText(text);
  const design::LabelDesign& row = design::LabelDesignOf(design::LabelId::Message);
  FitLabel(message, row, PlacedRect(row.rect, AnchorOf(row.id), {scale_, QSize(0, 0)}));
}

void MainWindow::SetMessageVisible(bool visible) { label(design::LabelId::Message)->setVisible(visible); }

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
  fitter_->shown();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  scroller_->setGeometry(rect());
  layOutControls();
}

bool MainWindow::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
  fitter_->nativeEvent(eventType, message);
  return QWidget::nativeEvent(eventType, message, result);
}

}  // namespace ke::ui
