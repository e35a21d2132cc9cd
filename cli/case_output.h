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
#include <vector>

#include "command/compute_case.h"
#include "command/compute_view.h"
#include "command/field_captions.h"

namespace ke::cli {

enum class OutputFormat { Text, Csv, Json, JsonLines };

// "text", "csv", "json", "jsonl".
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

// A cell of a batch row that is no input, carried through to the report: its column's
// name in the header and its text.
struct PassThroughCell {
  std::string name;
  std::string value;
};

// One case as reported: a computed case, or a batch row that could not be read.
struct CaseReport {
  std::optional<std::size_t> line;           // a batch row: the line it starts on
  std::optional<int> variant;                // the variant loaded first, if any
  std::optional<CaseOutcome> outcome;        // none: the row could not be read
  std::string badRow;                        // why it could not be read
  std::string_view badRowCode;               // and its code (ending_code.h)
  std::vector<PassThroughCell> passThrough;  // the row's other cells, in the header's order

  int ExitStatus() const { return outcome ? ExitStatusOf(outcome->ending) : kBadRowStatus; }
};

// The text form: one line per result field the command wrote, in the window's order,
// its caption padded so the texts line up, then the text exactly as the field shows it,
// then the unit, if any. The texts are lined up on their decimal separators (a text
// without one ends where the others' separators are), and the units start in one column:
//   "Длина волны                             3     м"
//   "Волновое число                          2.094"
//   "Множитель ослабления                   -2.397 дБ"
std::string TextResults(const CaseOutcome& outcome, Language language);

// CSV: the header line and one line per case, with the same columns:
//   [row,][carried-through columns,]variant,f,r,z0,h,nf,lam,k,h0,hpr,vf,db,ending,code,field,message
// row is the batch line; the carried-through columns are a batch file's columns that are
// no inputs, with their names and texts; an empty result is one the command did not
// reach; code is the ending's stable code (ending_code.h); field is the input the message
// turned red; message is the message, the error report or the reason a row could not be
// read.
void AppendCsvHeader(std::string& out, bool withRow, const std::vector<std::string>& passThroughNames = {});
void AppendCsvReport(std::string& out, const CaseReport& report, bool withRow);

// JSON: one object per case, on one line:
//   {"row":2,"columns":{"id":"7"},"variant":1,"inputs":{"f":"100",...},
//    "results":{"lam":"3","k":"   2.094",...,"db":null},"values":{"lam":3,"k":2.094,...,"db":null},
//    "ending":"completed","code":null,"field":null,"message":null}
// "row" only in a batch, "columns" only when the batch has carried-through columns;
// values are the results' texts as JSON numbers; inputs, results and values are null
// for a row that could not be read.
void AppendJsonReport(std::string& out, const CaseReport& report, bool withRow);

}  // namespace ke::cli
