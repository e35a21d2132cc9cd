// SPDX-License-Identifier: MIT
#include "cli/case_output.h"

#include <algorithm>
#include <array>

#include "cli/csv.h"
#include "cli/json_text.h"

namespace ke::cli {
namespace {

constexpr std::array<std::string_view, kFieldCount> kFieldKeys = {"f",   "r", "z0", "h",   "nf", "lam",
                                                                   "k",   "h0", "hpr", "vf", "db"};

// The number of characters (code points) of a UTF-8 text, for padding captions.
std::size_t CharacterCount(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void AppendNumber(std::string& out, std::size_t value) { out += std::to_string(value); }

void AppendJsonStringOrNull(std::string& out, const std::optional<std::string>& text) {
  if (text) {
    AppendJsonString(out, *text);
  } else {
    out += "null";
  }
}

}  // namespace

std::optional<OutputFormat> OutputFormatNamed(std::string_view name) {
  if (name == "text") return OutputFormat::Text;
  if (name == "csv") return OutputFormat::Csv;
  if (name == "json") return OutputFormat::Json;
  return std::nullopt;
}

std::string_view FieldKey(Field field) { return kFieldKeys[static_cast<std::size_t>(field)]; }

std::string_view EndingName(Ending ending) {
  switch (ending) {
    case Ending::Completed: return "completed";
    case Ending::Message: return "message";
    case Ending::Error: break;
  }
  return "error";
}

int ExitStatusOf(Ending ending) {
  switch (ending) {
    case Ending::Completed: return 0;
    case Ending::Message: return 1;
    case Ending::Error: break;
  }
  return 2;
}

std::string TextResults(const CaseOutcome& outcome, Language language) {
  std::array<std::string, kResultCount> captions;
  std::size_t width = 0;
  for (std::size_t i = 0; i < kResultCount; ++i) {
    captions[i] = OneLineCaption(CaptionOf(language, kResultFields[i]));
    width = std::max(width, CharacterCount(captions[i]));
  }
  std::string out;
  for (std::size_t i = 0; i < kResultCount; ++i) {
    if (!outcome.results[i]) continue;
    out += captions[i];
    out.append(width - CharacterCount(captions[i]) + 2, ' ');
    out += *outcome.results[i];
    const std::string_view unit = CaptionOf(language, kResultFields[i]).unit;
    if (!unit.empty()) {
      out += ' ';
      out += unit;
    }
    out += '\n';
  }
  return out;
}

void AppendCsvHeader(std::string& out, bool withRow) {
  if (withRow) out += "row,";
  out += "variant";
  for (Field field : kInputFields) (out += ',') += FieldKey(field);
  for (Field field : kResultFields) (out += ',') += FieldKey(field);
  out += ",ending,field,message\n";
}

void AppendCsvReport(std::string& out, const CaseReport& report, bool withRow) {
  if (withRow) {
    if (report.line) AppendNumber(out, *report.line);
    out += ',';
  }
  if (report.variant) AppendNumber(out, static_cast<std::size_t>(*report.variant));
  if (!report.outcome) {
    out.append(kInputCount + kResultCount, ',');
    (out += ',') += kBadRowEnding;
    out += ",,";
    AppendCsvField(out, report.badRow);
    out += '\n';
    return;
  }
  const CaseOutcome& outcome = *report.outcome;
  for (const std::string& text : outcome.inputs) AppendCsvField(out += ',', text);
  for (const std::optional<std::string>& text : outcome.results) {
    out += ',';
    if (text) AppendCsvField(out, *text);
  }
  (out += ',') += EndingName(outcome.ending);
  out += ',';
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
  out += "\"variant\":";
  if (report.variant) {
    AppendNumber(out, static_cast<std::size_t>(*report.variant));
  } else {
    out += "null";
  }
  if (!report.outcome) {
    out += ",\"inputs\":null,\"results\":null,\"ending\":";
    AppendJsonString(out, kBadRowEnding);
    out += ",\"field\":null,\"message\":";
    AppendJsonString(out, report.badRow);
    out += "}";
    return;
  }
  const CaseOutcome& outcome = *report.outcome;
  out += ",\"inputs\":{";
  for (std::size_t i = 0; i < kInputCount; ++i) {
    if (i > 0) out += ',';
    AppendJsonString(out, FieldKey(kInputFields[i]));
    out += ':';
    AppendJsonString(out, outcome.inputs[i]);
  }
  out += "},\"results\":{";
  for (std::size_t i = 0; i < kResultCount; ++i) {
    if (i > 0) out += ',';
    AppendJsonString(out, FieldKey(kResultFields[i]));
    out += ':';
    AppendJsonStringOrNull(out, outcome.results[i]);
  }
  out += "},\"ending\":";
  AppendJsonString(out, EndingName(outcome.ending));
  out += ",\"field\":";
  if (outcome.redField) {
    AppendJsonString(out, FieldKey(*outcome.redField));
  } else {
    out += "null";
  }
  out += ",\"message\":";
  if (outcome.ending == Ending::Completed) {
    out += "null";
  } else {
    AppendJsonString(out, outcome.message);
  }
  out += '}';
}

}  // namespace ke::cli
