// SPDX-License-Identifier: MIT
#include "cli/case_output.h"

#include <algorithm>
#include <array>

#include "cli/csv.h"
#include "cli/ending_code.h"
#include "cli/json_text.h"

namespace ke::cli {
namespace {

// Turns one case report into aligned text, a CSV line or a JSON object. TextResults builds a
// string of its own, while the CSV and JSON functions append to the caller's, so a batch can
// gather many rows before one write. They share FieldKey for the names of inputs and results, and
// EndingName for how a computed case ended. AppendCsvHeader and AppendCsvReport must list the same
// columns in the same order and be called with the same withRow, or the cells slide under wrong
// names.
constexpr std::array<std::string_view, kFieldCount> kFieldKeys = {"f", "r",  "z0",  "h",  "nf", "lam",
                                                                  "k", "h0", "hpr", "vf", "db"};

// The number of characters (code points) of a UTF-8 text, for padding captions.
std::size_t CharacterCount(std::string_view text) {
  // Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx): "дБ" has 4 bytes, 2
  // of them leading, and gives 2.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void AppendNumber(std::string& out, std::size_t value) { out += std::to_string(value); }

// The characters of `text` before its decimal separator (all of them when it has none),
// and after it.
std::pair<std::size_t, std::size_t> SidesOfSeparator(std::string_view text) {
  // The separator itself counts to the right side: "-2.397" gives 2 and 4, "3" gives 1 and 0.
  // Leading blanks count to the left.
  const std::size_t at = text.find_first_of(".,");
  const std::size_t whole = CharacterCount(text.substr(0, at));
  return {whole, at == std::string_view::npos ? 0 : CharacterCount(text.substr(at))};
}

// Keeps an absent text (null) apart from an empty one, which is written as a string.
void AppendJsonStringOrNull(std::string& out, const std::optional<std::string>& text) {
  if (text) {
    AppendJsonString(out, *text);
  } else {
    out += "null";
  }
}

// A JSON object of `count` members, member i named key(i) with the value that value(i)
// appends to `out`.
//   count 2, keys "f" and "r" -> {"f":<value 0>,"r":<value 1>}
template <typename Key, typename Value>
void AppendJsonObject(std::string& out, std::size_t count, Key key, Value value) {
  out += '{';
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) out += ',';
    AppendJsonString(out, key(i));
    out += ':';
    // value must append exactly one JSON value, as the name and colon are already out.
    value(i);
  }
  out += '}';
}

}  // namespace

std::optional<OutputFormat> OutputFormatNamed(std::string_view name) {
  if (name == "text") return OutputFormat::Text;
  if (name == "csv") return OutputFormat::Csv;
  if (name == "json") return OutputFormat::Json;
  if (name == "jsonl") return OutputFormat::JsonLines;
  return std::nullopt;
}

// Indexes the table by the enum's number, so the keys must stand in the order of Field's
// enumerators.
std::string_view FieldKey(Field field) { return kFieldKeys[static_cast<std::size_t>(field)]; }

std::string_view EndingName(Ending ending) {
  switch (ending) {
    case Ending::Completed:
      return "completed";
    case Ending::Message:
      return "message";
    case Ending::Error:
      break;
  }
  return "error";
}

int ExitStatusOf(Ending ending) {
  switch (ending) {
    case Ending::Completed:
      return 0;
    case Ending::Message:
      return 1;
    case Ending::Error:
      break;
  }
  // Reached by Error, and by a value that matches no case, so an unknown ending counts as the
  // worst.
  return 2;
}

std::string TextResults(const CaseOutcome& outcome, Language language) {
  // Step 1: the widths of the captions, and of the texts on each side of their separators.
  std::array<std::string, kResultCount> captions;
  std::size_t width = 0, wholeWidth = 0, fractionWidth = 0;
  for (std::size_t i = 0; i < kResultCount; ++i) {
    captions[i] = OneLineCaption(CaptionOf(language, kResultFields[i]));
    // Measured over all captions, even those of results not reached, so the caption column is
    // equally wide for each case in one language.
    width = std::max(width, CharacterCount(captions[i]));
    if (!outcome.results[i]) continue;
    const auto [whole, fraction] = SidesOfSeparator(*outcome.results[i]);
    wholeWidth = std::max(wholeWidth, whole);
    fractionWidth = std::max(fractionWidth, fraction);
  }
  // Step 2: one line per result reached.
  std::string out;
  for (std::size_t i = 0; i < kResultCount; ++i) {
    if (!outcome.results[i]) continue;
    const std::string& text = *outcome.results[i];
    const auto [whole, fraction] = SidesOfSeparator(text);
    out += captions[i];
    // Pads the caption to the widest, adds 2 blanks, then moves the text right until the
    // separators meet. With wholeWidth 4, "-2.397" gets 2 + 2 blanks after the widest caption and
    // "3" gets 2 + 3. No difference can go below zero, as step 1 took the maxima over these same
    // texts.
    out.append(width - CharacterCount(captions[i]) + 2 + wholeWidth - whole, ' ');
    out += text;
    const std::string_view unit = CaptionOf(language, kResultFields[i]).unit;
    if (!unit.empty()) {
      // With fractionWidth 4, "-2.397" is followed by 1 blank and "3" by 5, which puts both units
      // in one column.
      out.append(fractionWidth - fraction + 1, ' ');
      out += unit;
    }
    out += '\n';
  }
  return out;
}

void AppendCsvHeader(std::string& out, bool withRow, const std::vector<std::string>& passThroughNames) {
  if (withRow) out += "row,";
  for (const std::string& name : passThroughNames) {
    AppendCsvField(out, name);
    out += ',';
  }
  // The columns from here on begin with their comma, while those before end with it, so the line
  // has no comma too many with or without row and carried columns.
  out += "variant";
  for (Field field : kInputFields) (out += ',') += FieldKey(field);
  for (Field field : kResultFields) (out += ',') += FieldKey(field);
  out += ",ending,code,field,message\n";
}

void AppendCsvReport(std::string& out, const CaseReport& report, bool withRow) {
  if (withRow) {
    // A report without a line still gets its comma, which keeps the later cells in their columns.
    if (report.line) AppendNumber(out, *report.line);
    out += ',';
  }
  for (const PassThroughCell& cell : report.passThrough) {
    AppendCsvField(out, cell.value);
    out += ',';
  }
  if (report.variant) AppendNumber(out, static_cast<std::size_t>(*report.variant));
  if (!report.outcome) {
    // Each comma opens an empty cell: 5 inputs and 6 results take 11, and the next comma opens the
    // ending.
    out.append(kInputCount + kResultCount, ',');
    (out += ',') += kBadRowEnding;
    (out += ',') += report.badRowCode;
    // The first comma opens the empty field cell, the second the message.
    out += ",,";
    AppendCsvField(out, report.badRow);
    out += '\n';
    return;
  }
  const CaseOutcome& outcome = *report.outcome;
  for (const std::string& text : outcome.inputs) AppendCsvField(out += ',', text);
  for (const std::optional<std::string>& text : outcome.results) {
    out += ',';
    // A result not reached adds nothing after its comma, so its column stays in place.
    if (text) AppendCsvField(out, *text);
  }
  (out += ',') += EndingName(outcome.ending);
  (out += ',') += EndingCodeOf(outcome);
  out += ',';
  // The keys are plain letters and digits, so they need no CSV quoting.
  if (outcome.redField) out += FieldKey(*outcome.redField);
  AppendCsvField(out += ',', outcome.message);
  out += '\n';
}

void AppendJsonReport(std::string& out, const CaseReport& report, bool withRow) {
  out += '{';
  if (withRow) {
    out += "\"row\":";
    if (report.line) {
      AppendNumber(out, *report.line);
    } else {
      out += "null";
    }
    out += ',';
  }
  if (!report.passThrough.empty()) {
    out += "\"columns\":";
    // The name's lambda states a reference as its return type; without that it would return a copy
    // of each name.
    AppendJsonObject(
        out, report.passThrough.size(), [&](std::size_t i) -> const std::string& { return report.passThrough[i].name; },
        [&](std::size_t i) { AppendJsonString(out, report.passThrough[i].value); });
    out += ',';
  }
  out += "\"variant\":";
  if (report.variant) {
    AppendNumber(out, static_cast<std::size_t>(*report.variant));
  } else {
    out += "null";
  }
  if (!report.outcome) {
    // A bad row has the same keys as a computed one, with null for what it lacks, so a program can
    // look them up without first testing the ending.
    out += ",\"inputs\":null,\"results\":null,\"values\":null,\"ending\":";
    AppendJsonString(out, kBadRowEnding);
    out += ",\"code\":";
    AppendJsonString(out, report.badRowCode);
    out += ",\"field\":null,\"message\":";
    AppendJsonString(out, report.badRow);
    out += "}";
    return;
  }
  const CaseOutcome& outcome = *report.outcome;
  const auto inputKey = [](std::size_t i) { return FieldKey(kInputFields[i]); };
  const auto resultKey = [](std::size_t i) { return FieldKey(kResultFields[i]); };
  out += ",\"inputs\":";
  AppendJsonObject(out, kInputCount, inputKey, [&](std::size_t i) { AppendJsonString(out, outcome.inputs[i]); });
  out += ",\"results\":";
  AppendJsonObject(out, kResultCount, resultKey,
                   [&](std::size_t i) { AppendJsonStringOrNull(out, outcome.results[i]); });
  out += ",\"values\":";
  AppendJsonObject(out, kResultCount, resultKey, [&](std::size_t i) {
    // Null stands for a result not reached and for a text that AppendJsonNumber refuses. On
    // refusal it must have left out unchanged, or null would follow a partial number.
    if (!outcome.results[i] || !AppendJsonNumber(out, *outcome.results[i])) out += "null";
  });
  out += ",\"ending\":";
  AppendJsonString(out, EndingName(outcome.ending));
  out += ",\"code\":";
  if (outcome.ending == Ending::Completed) {
    out += "null";
  } else {
    AppendJsonString(out, EndingCodeOf(outcome));
  }
  out += ",\"field\":";
  if (outcome.redField) {
    AppendJsonString(out, FieldKey(*outcome.redField));
  } else {
    out += "null";
  }
  out += ",\"message\":";
  // Decided by the ending, not by whether the text is empty: a completed case gives null even if
  // its outcome holds a message.
  if (outcome.ending == Ending::Completed) {
    out += "null";
  } else {
    AppendJsonString(out, outcome.message);
  }
  out += '}';
}

}  // namespace ke::cli
