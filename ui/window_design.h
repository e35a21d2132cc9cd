// SPDX-License-Identifier: MIT
#pragma once

// The design of Form1: every control's place, size, text and settings, and every chart
// series' name and pen, in one set of tables. Positions and sizes are device-independent
// pixels of the client area, x to the right and y downward from its top-left corner.
// Labels size themselves to their texts; the sizes given are those of the designed texts.

#include <array>
#include <string_view>

#include "calc/colour.h"
#include "command/compute_view.h"
#include "ui/Unit1.h"
#include "ui/line_chart.h"

namespace ke::ui::design {

struct Rect {
  int x, y, w, h;
};

// The window.
inline constexpr std::string_view kFormName = "Form1";
inline constexpr std::string_view kFormCaption = "Влияние препятствий на распространение радиоволн - ВЕЛНОР 2009";
inline constexpr int kFormOuterWidth = 900;  // frame and caption bar included
inline constexpr int kFormOuterHeight = 700;

// The window font stands in for "MS Sans Serif" 8 pt: Liberation Sans has the widths the
// layout was designed for, DejaVu Sans is on every machine. The heading's italic casual
// face stands in for "Comic Sans MS" 14 pt (19 px): Fantasque Sans Mono has a hand-drawn
// look and Cyrillic letters (Comic Neue has no Cyrillic).
inline constexpr std::array<std::string_view, 2> kWindowFontFamilies = {"Liberation Sans", "DejaVu Sans"};
inline constexpr int kWindowFontPixels = 11;
inline constexpr std::array<std::string_view, 2> kHeadingFontFamilies = {"Fantasque Sans Mono", "DejaVu Sans"};
inline constexpr int kHeadingFontPixels = 19;

enum class LabelStyle {
  Plain,
  Bold,
  Heading,     // italic casual face, 19 px
  ButtonFace,  // drawn on the button-face colour
  Message,     // red text, hidden at start
  Footer,      // centred on its designed box, blue, underlined
};

struct LabelDesign {
  QLabel* TForm1::*member;
  std::string_view name;
  Rect rect;
  std::string_view text;
  LabelStyle style = LabelStyle::Plain;
};

inline constexpr std::string_view kFooterText = "Учебная программа по распространению радиоволн";

// From top to bottom.
inline constexpr std::array<LabelDesign, 28> kLabels = {{
    {&TForm1::Label26, "Label26", {134, 0, 633, 26}, "Исследование влияния препятствий на распространение радиоволн.",
     LabelStyle::Heading},
    {&TForm1::Label27, "Label27", {776, 16, 25, 13}, "V.1.1"},
    {&TForm1::Label28, "Label28", {16, 43, 94, 13}, "Выберите вариант"},
    {&TForm1::Label29, "Label29", {16, 64, 150, 13}, "или введите данные вручную:"},
    {&TForm1::Label1, "Label1", {8, 88, 112, 13}, "Исходные данные:", LabelStyle::Bold},
    {&TForm1::Label2, "Label2", {16, 106, 118, 13}, "Частота передатчика, f"},
    {&TForm1::Label16, "Label16", {220, 105, 21, 13}, "МГц"},
    {&TForm1::Label3, "Label3", {16, 128, 118, 13}, "Удаление приемника, r", LabelStyle::ButtonFace},
    {&TForm1::Label18, "Label18", {220, 128, 14, 13}, "км"},
    {&TForm1::Label4, "Label4", {8, 154, 134, 13}, "Удаление препятствия, z0"},
    {&TForm1::Label19, "Label19", {220, 154, 14, 13}, "км"},
    {&TForm1::Label5, "Label5", {24, 178, 110, 13}, "Величина просвета, h"},
    {&TForm1::Label20, "Label20", {220, 178, 8, 13}, "м"},
    {&TForm1::Label6, "Label6", {32, 206, 103, 13}, "Число зон Френеля"},
    {&TForm1::Label17, "Label17", {16, 256, 233, 13}, "Число зон Френеля не может быть более 10.", LabelStyle::Message},
    {&TForm1::Label7, "Label7", {8, 272, 75, 13}, "Результаты:", LabelStyle::Bold},
    {&TForm1::Label8, "Label8", {64, 284, 68, 13}, "Длина волны"},
    {&TForm1::Label21, "Label21", {220, 284, 8, 13}, "м"},
    {&TForm1::Label9, "Label9", {56, 308, 81, 13}, "Волновое число"},
    {&TForm1::Label10, "Label10", {32, 326, 98, 13}, "Величина просвета"},
    {&TForm1::Label22, "Label22", {220, 330, 8, 13}, "м"},
    {&TForm1::Label14, "Label14", {40, 338, 88, 13}, "(множ.ослаб. = 1)"},
    {&TForm1::Label11, "Label11", {48, 352, 71, 13}, "Приведенная "},
    {&TForm1::Label13, "Label13", {32, 364, 97, 13}, "величина просвета"},
    {&TForm1::Label23, "Label23", {220, 382, 18, 13}, "раз"},
    {&TForm1::Label12, "Label12", {16, 392, 121, 13}, "Множитель ослабления"},
    {&TForm1::Label24, "Label24", {220, 404, 13, 13}, "дБ"},
    {&TForm1::Label15, "Label15", {372, 644, 154, 13}, kFooterText, LabelStyle::Footer},
}};

// The eleven fields, in the order of Field and of the focus (places 0 to 10). Each starts
// with the text "0". The accessible name is the caption with its unit.
struct FieldDesign {
  QLineEdit* TForm1::*member;
  std::string_view name;
  Field field;
  Rect rect;
  std::string_view accessibleName;
};

inline constexpr std::string_view kInitialFieldText = "0";

inline constexpr std::array<FieldDesign, kFieldCount> kFields = {{
    {&TForm1::textf, "textf", Field::f, {153, 104, 60, 21}, "Частота передатчика, f (МГц)"},
    {&TForm1::textr, "textr", Field::r, {153, 128, 60, 21}, "Удаление приемника, r (км)"},
    {&TForm1::textz0, "textz0", Field::z0, {153, 152, 60, 21}, "Удаление препятствия, z0 (км)"},
    {&TForm1::texth, "texth", Field::h, {153, 176, 60, 21}, "Величина просвета, h (м)"},
    {&TForm1::textNF, "textNF", Field::NF, {153, 200, 60, 21}, "Число зон Френеля"},
    {&TForm1::textlam, "textlam", Field::lam, {153, 280, 60, 21}, "Длина волны (м)"},
    {&TForm1::textk, "textk", Field::k, {153, 304, 60, 21}, "Волновое число"},
    {&TForm1::texth0, "texth0", Field::h0, {153, 328, 60, 21}, "Величина просвета (множ.ослаб. = 1) (м)"},
    {&TForm1::texthpr, "texthpr", Field::hpr, {153, 352, 60, 21}, "Приведенная величина просвета"},
    {&TForm1::textVf, "textVf", Field::Vf, {153, 376, 60, 21}, "Множитель ослабления (раз)"},
    {&TForm1::textdb, "textdb", Field::db, {153, 400, 60, 21}, "Множитель ослабления (дБ)"},
}};

// Buttons, in the order of the focus (places 11 and 12). Neither is a default button.
struct ButtonDesign {
  QPushButton* TForm1::*member;
  std::string_view name;
  Rect rect;
  std::string_view caption;
};

inline constexpr std::array<ButtonDesign, 2> kButtons = {{
    {&TForm1::Button1, "Button1", {144, 226, 75, 25}, "Вычислить"},
    {&TForm1::Button2, "Button2", {40, 226, 75, 25}, "Очистить"},
}};

// The variant selector (focus place 16, the last), range 0..10, step 1.
inline constexpr std::string_view kSpinEditName = "SpinEdit1";
inline constexpr Rect kSpinEditRect = {120, 40, 41, 22};
inline constexpr std::string_view kSpinEditText = "0";
inline constexpr std::string_view kSpinEditAccessibleName = "Выберите вариант";

// The raised frame around the left-hand panel, and the geometry picture (stretched).
inline constexpr std::string_view kBevelName = "Bevel1";
inline constexpr Rect kBevelRect = {0, 32, 265, 604};
inline constexpr std::string_view kImageName = "Image1";
inline constexpr Rect kImageRect = {8, 424, 250, 209};
inline constexpr std::string_view kImageAccessibleName = "Геометрия трассы: точки Q и P, экран, просвет h";

// The charts; their places 13 to 15 in the focus order are never taken.
struct SeriesDesign {
  charts::Series TForm1::*member;
  std::string_view name;
  SeriesPen pen;
};

inline constexpr SeriesPen Solid(Colour colour, int width = 1) { return {colour, width, false}; }
inline constexpr SeriesPen Dashed(Colour colour) { return {colour, 1, true}; }

inline constexpr std::array<SeriesDesign, kChart1SeriesCount> kChart1Series = {{
    {&TForm1::Series1, "Series1", Solid(clNone, 3)},  // the obstacle marker
    {&TForm1::Series2, "Series2", Solid(clGreen)},
    {&TForm1::Series3, "Series3", Solid(clYellow)},
    {&TForm1::Series4, "Series4", Solid(clBlue)},
    {&TForm1::Series5, "Series5", Solid(clGray)},
    {&TForm1::Series6, "Series6", Solid(clFuchsia)},
    {&TForm1::Series30, "Series30", Solid(clTeal)},
    {&TForm1::Series31, "Series31", Solid(clNavy)},
    {&TForm1::Series32, "Series32", Solid(clMaroon)},
    {&TForm1::Series33, "Series33", Solid(clLime)},
    {&TForm1::Series34, "Series34", Solid(clOlive)},
    {&TForm1::Series35, "Series35", Solid(clPurple)},
    {&TForm1::Series36, "Series36", Solid(clSilver)},
    {&TForm1::Series37, "Series37", Solid(clAqua)},
    {&TForm1::Series38, "Series38", Solid(clBlack)},
    {&TForm1::Series39, "Series39", Solid(clRed)},
    {&TForm1::Series40, "Series40", Solid(clRed)},
    {&TForm1::Series41, "Series41", Solid(clRed)},
    {&TForm1::Series42, "Series42", Solid(clRed)},
    {&TForm1::Series43, "Series43", Solid(clRed)},
    {&TForm1::Series44, "Series44", Solid(clRed)},
}};

inline constexpr std::array<SeriesDesign, kChart2SeriesCount> kChart2Series = {{
    {&TForm1::Series7, "Series7", Solid(clRed, 2)},  // the obstacle's top edge
    {&TForm1::Series8, "Series8", Solid(clGreen)},
    {&TForm1::Series9, "Series9", Solid(clYellow)},
    {&TForm1::Series10, "Series10", Solid(clBlue)},
    {&TForm1::Series11, "Series11", Solid(clWhite)},
    {&TForm1::Series12, "Series12", Solid(clGray)},
    {&TForm1::Series13, "Series13", Solid(clRed)},
    {&TForm1::Series14, "Series14", Solid(clTeal)},
    {&TForm1::Series15, "Series15", Solid(clNavy)},
    {&TForm1::Series16, "Series16", Solid(clMaroon)},
    {&TForm1::Series17, "Series17", Solid(clLime)},
    {&TForm1::Series18, "Series18", Solid(clOlive)},
    {&TForm1::Series19, "Series19", Solid(clFuchsia)},
    {&TForm1::Series22, "Series22", Solid(clPurple)},
    {&TForm1::Series23, "Series23", Solid(clSilver)},
    {&TForm1::Series24, "Series24", Solid(clAqua)},
    {&TForm1::Series25, "Series25", Solid(clBlack)},
    {&TForm1::Series26, "Series26", Solid(clRed)},
    {&TForm1::Series27, "Series27", Solid(clRed)},
    {&TForm1::Series28, "Series28", Solid(clRed)},
    {&TForm1::Series29, "Series29", Solid(clRed)},
}};

inline constexpr std::array<SeriesDesign, kChart3SeriesCount> kChart3Series = {{
    {&TForm1::Series20, "Series20", Solid(clRed, 3)},  // the markers of the current case
    {&TForm1::Series46, "Series46", Solid(clGreen)},   // the attenuation curve
    {&TForm1::Series21, "Series21", Dashed(clYellow)}, // the reference lines
    {&TForm1::Series45, "Series45", Dashed(clBlue)},
}};

// Chart3's fixed axes.
inline constexpr FixedAxis kChart3AxisX = {-4.0, 0.7, 0.5};
inline constexpr FixedAxis kChart3AxisY = {0.2, 1.2, 0.1};

struct ChartDesign {
  LineChart* TForm1::*member;
  std::string_view name;
  Rect rect;
  std::string_view title;
};

inline constexpr std::array<ChartDesign, 3> kCharts = {{
    {&TForm1::Chart1, "Chart1", {272, 32, 608, 300}, "Продольное сечение"},
    {&TForm1::Chart2, "Chart2", {272, 336, 300, 300}, "Поперечное сечение"},
    {&TForm1::Chart3, "Chart3", {580, 336, 300, 300}, "Множитель ослабления"},
}};

}  // namespace ke::ui::design
