// SPDX-License-Identifier: MIT
#pragma once

// The last completed case: what the Compute command read and wrote when it last ran to its
// end, made once by the command (RunRecordedCompute) and handed out with the window's
// signal. Everything that shows a case takes it from there (the copy, the report page, the
// suggested file names, the h0 tooltip, the readouts, the tool windows, the marks, the kept
// case) and keeps no copy of its own: a CaseRecord holds it through a pointer to the one
// record, never changed once made.
//
// Beside it the record says how the last Compute ended: one that ends with a message or an
// error leaves the completed case as it was, and the record tells so, so that no reader has
// to guess it from the fields.
//
//   variant 1, Compute          case h = 50 ...   last ending Completed
//   h = 60, NF = 11, Compute    case h = 50 ...   last ending Message "Число зон ... 10."
//   h = "7O", Compute           case h = 50 ...   last ending Error "'7O' is not a valid ..."
//   Clear                       no case           last ending Completed

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/real6.h"
#include "charts/zone_values.h"
#include "command/compute_command.h"
#include "command/compute_view.h"

namespace ke {

// The five inputs and the six results, in the order of Field.
inline constexpr Field kFirstResultField = Field::lam;
inline constexpr int kResultFieldCount = kFieldCount - static_cast<int>(kFirstResultField);
inline constexpr int kInputCount = 5;   // textf, textr, textz0, texth, textNF
inline constexpr int kResultCount = 6;  // textlam, textk, texth0, texthpr, textVf, textdb
inline constexpr std::array<Field, kInputCount> kInputFields = {Field::f, Field::r, Field::z0, Field::h, Field::NF};
inline constexpr std::array<Field, kResultCount> kResultFields = {Field::lam, Field::k,  Field::h0,
                                                                  Field::hpr, Field::Vf, Field::db};
static_assert(kInputCount == static_cast<int>(kFirstResultField) && kResultCount == kResultFieldCount);

// The texts of the eleven fields, by Field.
struct FieldTexts {
  std::array<std::string, kFieldCount> texts;

  const std::string& operator[](Field field) const { return texts.at(static_cast<std::size_t>(field)); }
  std::string& operator[](Field field) { return texts.at(static_cast<std::size_t>(field)); }
  // The inputs (f, r, z0, h, NF) whose texts differ between the two, in the order of Field.
  std::vector<Field> ChangedInputs(const FieldTexts& other) const;
  // Whether the five inputs read the same in both.
  bool SameInputs(const FieldTexts& other) const { return ChangedInputs(other).empty(); }
};

// What `view`'s fields show now.
FieldTexts FieldTextsOf(const ComputeView& view);

// How a Compute ended: all ten stages run, a validation message shown, an error reported.
enum class Ending { Completed, Message, Error };

struct CompletedCase {
  // The five inputs as the command read them and the six results as it wrote them.
  FieldTexts fields;
  // The separator the command read its decimals with (and wrote textlam's with).
  char decimalSeparator = '.';
  // The values of the calculation the tools need, as the command stored them.
  ComputeOutcome computed;
  charts::ZoneValues zones;

  double h() const { return static_cast<double>(LoadReal6(computed.h)); }     // clearance, m
  double R1() const { return static_cast<double>(LoadReal6(computed.Rz1)); }  // first zone's radius, m
  double h0() const { return static_cast<double>(LoadReal6(computed.h0)); }   // the window's h0, m
  Real6 hpr() const { return computed.hpr; }                                  // as texthpr shows it
  const std::string& Text(Field field) const { return fields[field]; }
};

struct CaseRecord {
  // The last completed case; none before the first completed Compute and after Clear.
  std::shared_ptr<const CompletedCase> completed;
  // How the last Compute ended (Completed also while none has run since the start or a
  // Clear), and with what: the message label's text (the window's Russian source text) or
  // the error's message.
  Ending lastEnding = Ending::Completed;
  std::string lastEndingText;
  // Whether the charts still show the completed case: a Compute that ended early before
  // touching them (the NF pre-check) leaves them so, any other leaves them cleared or half
  // drawn.
  bool chartsShowCase = false;
  // Whether the six result fields still show the completed case's texts: a Compute that
  // ended early before writing another result text leaves them so.
  bool resultsShowCase = false;

  bool HasCase() const { return completed != nullptr; }
  bool EndedEarly() const { return lastEnding != Ending::Completed; }
  // Whether computing now with `fields` would give the completed case again: the last
  // Compute completed and its inputs read as these.
  bool Shows(const FieldTexts& fields) const {
    return HasCase() && !EndedEarly() && completed->fields.SameInputs(fields);
  }
};

// The Compute command on `view` (compute_command.h), and the record after it, `before`
// being the record before it. A completed command makes the new completed case; one that
// ends early keeps `before`'s and says how it ended. The error that ended the command, if
// one did, is in the record's lastEndingText and is not thrown on.
CaseRecord RunRecordedCompute(ComputeView& view, char decimalSeparator, const CaseRecord& before,
                              charts::ZoneValues* zones = nullptr);

}  // namespace ke
