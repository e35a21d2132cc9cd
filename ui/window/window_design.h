// SPDX-License-Identifier: MIT
#pragma once

// The design of Form1: every control's place, size, text and settings, in one set of
// tables; the charts' rows (their series' names and pens, places, menus) are in
// chart_design.h, the typefaces and the heading in window_faces.h, which the report page
// shares. The texts are Russian, marked for Qt
// Linguist; the window shows each through WindowText (window_text.h). Positions and sizes are device-independent
// pixels of the client area, x to the right and y downward from its top-left corner.
// Labels size themselves to their texts; the sizes given are those of the designed texts.

#include <QtGlobal>
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "calc/colour.h"
#include "charts/chart_catalogue.h"
#include "command/compute_view.h"
#include "command/field_captions.h"
#include "ui/chart_tools/chart_design.h"
#include "ui/chart_view/line_chart.h"
#include "ui/texts/case_text.h"
#include "ui/texts/window_faces.h"

namespace ke::ui::design {

// The window.
inline constexpr std::string_view kFormName = "Form1";
inline constexpr std::string_view kFormCaption =
    QT_TRANSLATE_NOOP("MainWindow", "Влияние препятствий на распространение радиоволн - ВЕЛНОР 2009");
inline constexpr int kFormOuterWidth = 900;  // frame and caption bar included
inline constexpr int kFormOuterHeight = 700;

enum class LabelStyle {
  Plain,
  Bold,
  Heading,     // italic casual face, 19 px
  ButtonFace,  // drawn on the button-face colour
  Message,     // red text, hidden at start
  Footer,      // centred on its designed box, blue, underlined
};

// The labels, in the order of kLabels (from top to bottom).
enum class LabelId : int {
  Heading,
  Version,
  VariantPrompt,
  ManualEntry,
  InputsHeading,
  fCaption,
  fUnit,
  rCaption,
  rUnit,
  z0Caption,
  z0Unit,
  hCaption,
  hUnit,
  nfCaption,
  Message,
  ResultsHeading,
  lamCaption,
  lamUnit,
  kCaption,
  h0Caption,
  h0Unit,
  h0CaptionSecondLine,
  hprCaption,
  hprCaptionSecondLine,
  VfUnit,
  factorCaption,
  dbUnit,
  Footer,
};
inline constexpr int kLabelCount = 28;

struct LabelDesign {
  LabelId id;
  std::string_view name;
  Rect rect;
  std::string_view text;
  LabelStyle style = LabelStyle::Plain;
};

// The caption and unit labels of the fields read the captions table that the command line
// prints with, so the two say the same.
constexpr std::string_view CaptionText(Field field) { return CaptionOf(Language::Russian, field).firstLine; }
constexpr std::string_view SecondLineText(Field field) { return CaptionOf(Language::Russian, field).secondLine; }
constexpr std::string_view UnitText(Field field) { return CaptionOf(Language::Russian, field).unit; }

inline constexpr std::string_view kFooterText =
    QT_TRANSLATE_NOOP("MainWindow", "Учебная программа по распространению радиоволн");

// From top to bottom.
inline constexpr std::array<LabelDesign, kLabelCount> kLabels = {{
    {LabelId::Heading, "Label26", {134, 0, 633, 26}, kHeadingText, LabelStyle::Heading},
    {LabelId::Version, "Label27", {776, 16, 25, 13}, "V.1.1"},
    {LabelId::VariantPrompt, "Label28", {16, 43, 94, 13}, QT_TRANSLATE_NOOP("MainWindow", "Выберите вариант")},
    {LabelId::ManualEntry,
     "Label29",
     {16, 64, 150, 13},
     QT_TRANSLATE_NOOP("MainWindow", "или введите данные вручную:")},
    {LabelId::InputsHeading, "Label1", {8, 88, 112, 13}, kInputsHeadingText, LabelStyle::Bold},
    {LabelId::fCaption, "Label2", {16, 106, 118, 13}, CaptionText(Field::f)},
    {LabelId::fUnit, "Label16", {220, 105, 21, 13}, UnitText(Field::f)},
    {LabelId::rCaption, "Label3", {16, 128, 118, 13}, CaptionText(Field::r), LabelStyle::ButtonFace},
    {LabelId::rUnit, "Label18", {220, 128, 14, 13}, UnitText(Field::r)},
    {LabelId::z0Caption, "Label4", {8, 154, 134, 13}, CaptionText(Field::z0)},
    {LabelId::z0Unit, "Label19", {220, 154, 14, 13}, UnitText(Field::z0)},
    {LabelId::hCaption, "Label5", {24, 178, 110, 13}, CaptionText(Field::h)},
    {LabelId::hUnit, "Label20", {220, 178, 8, 13}, UnitText(Field::h)},
    {LabelId::nfCaption, "Label6", {32, 206, 103, 13}, CaptionText(Field::NF)},
    {LabelId::Message,
     "Label17",
     {16, 256, 233, 13},
     QT_TRANSLATE_NOOP("MainWindow", "Число зон Френеля не может быть более 10."),
     LabelStyle::Message},
    {LabelId::ResultsHeading, "Label7", {8, 272, 75, 13}, kResultsHeadingText, LabelStyle::Bold},
    {LabelId::lamCaption, "Label8", {64, 284, 68, 13}, CaptionText(Field::lam)},
    {LabelId::lamUnit, "Label21", {220, 284, 8, 13}, UnitText(Field::lam)},
    {LabelId::kCaption, "Label9", {56, 308, 81, 13}, CaptionText(Field::k)},
    {LabelId::h0Caption, "Label10", {32, 326, 98, 13}, CaptionText(Field::h0)},
    {LabelId::h0Unit, "Label22", {220, 330, 8, 13}, UnitText(Field::h0)},
    {LabelId::h0CaptionSecondLine, "Label14", {40, 338, 88, 13}, SecondLineText(Field::h0)},
    {LabelId::hprCaption, "Label11", {48, 352, 71, 13}, CaptionText(Field::hpr)},
    {LabelId::hprCaptionSecondLine, "Label13", {32, 364, 97, 13}, SecondLineText(Field::hpr)},
    {LabelId::VfUnit, "Label23", {220, 382, 18, 13}, UnitText(Field::Vf)},
    {LabelId::factorCaption, "Label12", {16, 392, 121, 13}, CaptionText(Field::Vf)},
    {LabelId::dbUnit, "Label24", {220, 404, 13, 13}, UnitText(Field::db)},
    {LabelId::Footer, "Label15", {372, 644, 154, 13}, kFooterText, LabelStyle::Footer},
}};

// The eleven fields, in the order of Field and of the focus (places 0 to 10). Each starts
// with the text "0". The accessible name is the caption with its unit; the labels are
// those of its caption (and its second line) and its unit.
struct FieldLabels {
  LabelId caption;
  std::optional<LabelId> captionSecondLine;  // nothing: a one-line caption
  std::optional<LabelId> unit;               // nothing: no unit
};
struct FieldDesign {
  std::string_view name;
  Field field;
  Rect rect;
  std::string_view accessibleName;
  FieldLabels labels;
};

inline constexpr std::string_view kInitialFieldText = "0";

inline constexpr std::array<FieldDesign, kFieldCount> kFields = {{
    {"textf",
     Field::f,
     {153, 104, 60, 21},
     QT_TRANSLATE_NOOP("MainWindow", "Частота передатчика, f (МГц)"),
     {LabelId::fCaption, std::nullopt, LabelId::fUnit}},
    {"textr",
     Field::r,
     {153, 128, 60, 21},
     QT_TRANSLATE_NOOP("MainWindow", "Удаление приемника, r (км)"),
     {LabelId::rCaption, std::nullopt, LabelId::rUnit}},
    {"textz0",
     Field::z0,
     {153, 152, 60, 21},
     QT_TRANSLATE_NOOP("MainWindow", "Удаление препятствия, z0 (км)"),
     {LabelId::z0Caption, std::nullopt, LabelId::z0Unit}},
    {"texth",
     Field::h,
     {153, 176, 60, 21},
     QT_TRANSLATE_NOOP("MainWindow", "Величина просвета, h (м)"),
     {LabelId::hCaption, std::nullopt, LabelId::hUnit}},
    {"textNF",
     Field::NF,
     {153, 200, 60, 21},
     QT_TRANSLATE_NOOP("MainWindow", "Число зон Френеля"),
     {LabelId::nfCaption, std::nullopt, std::nullopt}},
    {"textlam",
     Field::lam,
     {153, 280, 60, 21},
     QT_TRANSLATE_NOOP("MainWindow", "Длина волны (м)"),
     {LabelId::lamCaption, std::nullopt, LabelId::lamUnit}},
    {"textk",
     Field::k,
     {153, 304, 60, 21},
     QT_TRANSLATE_NOOP("MainWindow", "Волновое число"),
     {LabelId::kCaption, std::nullopt, std::nullopt}},
    {"texth0",
     Field::h0,
     {153, 328, 60, 21},
     QT_TRANSLATE_NOOP("MainWindow", "Величина просвета (множ.ослаб. = 1) (м)"),
     {LabelId::h0Caption, LabelId::h0CaptionSecondLine, LabelId::h0Unit}},
    {"texthpr",
     Field::hpr,
     {153, 352, 60, 21},
     QT_TRANSLATE_NOOP("MainWindow", "Приведенная величина просвета"),
     {LabelId::hprCaption, LabelId::hprCaptionSecondLine, std::nullopt}},
    {"textVf",
     Field::Vf,
     {153, 376, 60, 21},
     QT_TRANSLATE_NOOP("MainWindow", "Множитель ослабления (раз)"),
     {LabelId::factorCaption, std::nullopt, LabelId::VfUnit}},
    {"textdb",
     Field::db,
     {153, 400, 60, 21},
     QT_TRANSLATE_NOOP("MainWindow", "Множитель ослабления (дБ)"),
     {LabelId::factorCaption, std::nullopt, LabelId::dbUnit}},
}};

// Buttons, in the order of the focus (places 11 and 12). Neither is a default button.
enum class ButtonId : int { Compute, Clear };
inline constexpr int kButtonCount = 2;

struct ButtonDesign {
  ButtonId id;
  std::string_view name;
  Rect rect;
  std::string_view caption;
};

inline constexpr std::array<ButtonDesign, 2> kButtons = {{
    {ButtonId::Compute, "Button1", {144, 226, 75, 25}, QT_TRANSLATE_NOOP("MainWindow", "Вычислить")},
    {ButtonId::Clear, "Button2", {40, 226, 75, 25}, QT_TRANSLATE_NOOP("MainWindow", "Очистить")},
}};

// The variant selector (focus place 16, the last), range 0..10, step 1.
inline constexpr std::string_view kVariantSelectorName = "SpinEdit1";
inline constexpr Rect kVariantSelectorRect = {120, 40, 41, 22};
inline constexpr std::string_view kVariantSelectorText = "0";
inline constexpr std::string_view kVariantSelectorAccessibleName = QT_TRANSLATE_NOOP("MainWindow", "Выберите вариант");

// The raised frame around the left-hand panel, and the geometry picture (stretched).
inline constexpr std::string_view kBevelName = "Bevel1";
inline constexpr Rect kBevelRect = {0, 32, 265, 604};
inline constexpr std::string_view kImageName = "Image1";
inline constexpr Rect kImageRect = {8, 424, 250, 209};
inline constexpr std::string_view kImageAccessibleName =
    QT_TRANSLATE_NOOP("MainWindow", "Геометрия трассы: точки Q и P, экран, просвет h");

// The design row of a label, whose id is its index in kLabels.
constexpr const LabelDesign& LabelDesignOf(LabelId id) { return kLabels[static_cast<std::size_t>(id)]; }

constexpr bool DesignRowsInIdOrder() {
  for (std::size_t i = 0; i < kLabels.size(); ++i) {
    if (static_cast<std::size_t>(kLabels[i].id) != i) return false;
  }
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    if (static_cast<std::size_t>(kFields[i].field) != i) return false;
  }
  for (std::size_t i = 0; i < kButtons.size(); ++i) {
    if (static_cast<std::size_t>(kButtons[i].id) != i) return false;
  }
  return true;
}
static_assert(DesignRowsInIdOrder());

}  // namespace ke::ui::design
