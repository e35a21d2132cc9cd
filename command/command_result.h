// SPDX-License-Identifier: MIT
#pragma once

// What the window tells the tools beside its fields when a Compute or a Clear has run: the
// record of the last completed case (completed_case.h) and what the charts now show. The
// tools (the charts' readouts, the h0 tooltip, the clipboard, the report, the tool windows)
// take this and never read a text back out of a field.

#include <optional>
#include <string>

#include "charts/zone_values.h"
#include "command/completed_case.h"
#include "command/compute_command.h"
#include "command/compute_view.h"

namespace ke {

struct CommandResult {
  // The last completed case and how the last Compute ended.
  CaseRecord record;
  // The values behind the zones the charts show (zero after a Clear).
  charts::ZoneValues zones;
  // The texts of the eleven fields as the command left them.
  FieldTexts fields;
  // The decimal separator the window reads decimals with.
  char decimalSeparator = '.';

  // The completed case while the charts show it: what the charts' readouts speak of.
  const CompletedCase* shownCase() const { return record.chartsShowCase ? record.completed.get() : nullptr; }
};

// The result of a Compute that completed `completed` (for charts drawn apart from the
// window, a report page's).
CommandResult CompletedResult(std::shared_ptr<const CompletedCase> completed);

}  // namespace ke
