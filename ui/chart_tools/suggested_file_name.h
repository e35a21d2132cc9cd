// SPDX-License-Identifier: MIT
#pragma once

// The file name a save dialog suggests for a chart: the program, the case's four inputs
// as their fields show them, the chart and the format's suffix:
//
//   knife-edge-f100-r100-z10-h50-attenuation.png
//   knife-edge-f150-r100-z20-h-50-cross-section.csv
//
// The field texts are whatever the user typed, so each is made safe first (SafeNamePart):
// no path separator, no control or invisible formatting character, nothing a common file
// system refuses, at most kNamePartMaxBytes bytes. The name always starts with the
// program's name, so it never starts with a dot, and it always ends with the chart and
// the suffix, so no text can hide or replace the suffix.

#include <QString>
#include <QStringView>
#include <string_view>

#include "charts/series_target.h"
#include "command/command_result.h"
#include "command/compute_view.h"

namespace ke::ui {

inline constexpr std::string_view kFileNamePrefix = "knife-edge";
inline constexpr qsizetype kNamePartMaxBytes = 32;  // UTF-8 bytes of one field's text
inline constexpr QChar kNameReplacement = u'_';

// `text` made safe inside a file name:
//   blanks at either end   dropped                  "  2,5 " -> "2,5"
//   / \ : * ? " < > |      each replaced by '_'     "../etc" -> ".._etc"
//   blanks inside, control and formatting characters (U+202E included), line and
//   paragraph separators, unpaired surrogates, non-characters: each replaced by '_'
//   longer than kNamePartMaxBytes bytes in UTF-8: cut at the last whole character
//   that fits                                        1 MB of '9' -> 32 × '9'
// Everything else stays (digits, signs, the decimal comma, letters of any script).
QString SafeNamePart(const QString& text);

// The suggested name for `chart` saved with `suffix` ("png", "svg", "csv"), from the
// texts of textf, textr, textz0 and texth in `fields` (the case the chart shows), or in
// `view` (what its fields show now).
QString SuggestedFileName(const FieldTexts& fields, ChartId chart, QStringView suffix);
QString SuggestedFileName(const ComputeView& view, ChartId chart, QStringView suffix);
// The same with `what` in place of the chart's part: "report" ->
// knife-edge-f100-r100-z10-h50-report.pdf
QString SuggestedFileName(const FieldTexts& fields, QStringView what, QStringView suffix);

}  // namespace ke::ui
