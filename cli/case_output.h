// SPDX-License-Identifier: MIT
#pragma once

// The forms in which the command line hands over a case: text for people (the result
// fields as the window shows them, with their captions and units), CSV and JSON for
// programs (inputs, results and the ending). A batch adds the line each row starts on,
// and a row that could not be read is reported in the same forms with its reason.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "command/compute_case.h"
#include "command/compute_view.h"
#include "command/field_captions.h"

namespace ke::cli {

enum class OutputFormat { Text, Csv, Json };

// "text", "csv", "json".
std::optional<OutputFormat> OutputFormatNamed(std::string_view name);

// The name of a field in CSV headers, JSON keys and batch columns:
// f r z0 h nf lam k h0 hpr vf db.
std::string_view FieldKey(Field field);

// The ending as CSV and JSON name it: completed, message, error; a batch row that could
// not be read: bad-row.
std::string_view EndingName(Ending ending);
inline constexpr std::string_view kBadRowEnding = "bad-row";

// The exit status of a case: 0 completed, 1 a message, 2 an error.
int ExitStatusOf(Ending ending);
inline constexpr int kBadRowStatus = 2;

// One case as reported: a computed case, or a batch row that could not be read.
struct CaseReport {
  std::optional<std::size_t> line;      // a batch row: the line it starts on
  std::optional<int> variant;           // the variant loaded first, if any
  std::optional<CaseOutcome> outcome;   // none: the row could not be read
  std::string badRow;                   // why it could not be read

  int ExitStatus() const { return outcome ? ExitStatusOf(outcome->ending) : kBadRowStatus; }
};

// The text form: one line per result field the command wrote, in the window's order,
// its caption padded so the texts start in one column, then the text exactly as the
// field shows it, then the unit, if any.
//   "Волновое число                          2.094"
//   "Множитель ослабления                   -2.397 дБ"
std::string TextResults(const CaseOutcome& outcome, Language language);

// CSV: the header line and one line per case, with the same columns:
//   [row,]variant,f,r,z0,h,nf,lam,k,h0,hpr,vf,db,ending,field,message
// row is the batch line; an empty result is one the command did not reach; field is the
// input the message turned red; message is the message, the error report or the reason a
// row could not be read.
void AppendCsvHeader(std::string& out, bool withRow);
void AppendCsvReport(std::string& out, const CaseReport& report, bool withRow);

// JSON: one object per case, on one line:
//   {"row":2,"variant":1,"inputs":{"f":"100",...},"results":{"lam":"3",...,"db":null},
//    "ending":"completed","field":null,"message":null}
// "row" only in a batch; inputs and results are null for a row that could not be read.
void AppendJsonReport(std::string& out, const CaseReport& report, bool withRow);

}  // namespace ke::cli
