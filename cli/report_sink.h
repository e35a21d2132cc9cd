// SPDX-License-Identifier: MIT
#pragma once

// The report of `knife-edge compute --report FILE.pdf`: one page per case, in the order of
// the cases (a batch's rows), each with the case's inputs, results and charts as the window
// shows them, or the text that ended it. The command line hands each case over through
// this interface and knows nothing of pages or drawing; the program gives it the one that
// draws them (ui/report), which may open Qt without a display.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "charts/chart_catalogue.h"
#include "charts/series.h"
#include "cli/case_output.h"
#include "command/language.h"
#include "command/recorded_view.h"

namespace ke::cli {

// The points of a case's charts as the view holds them after the command (recorded_view.h).
using ke::CaseSeries;
using ke::SeriesOf;

struct ReportPage {
  std::size_t number = 1;                // in the book, from 1
  bool numbered = false;                 // a page of a batch shows its number
  std::vector<PassThroughCell> heading;  // at the top of the page; none for a single case
  const CaseReport* report = nullptr;    // the case, or the row that could not be read
  const CaseSeries* series = nullptr;    // its charts; nullptr where it has none
  char decimalSeparator = '.';           // the one its inputs were read with
};

class ReportSink {
 public:
  virtual ~ReportSink() = default;
  // Starts a report to be saved as `path`, its texts in `language`. Empty when it can be
  // made, else why not (the system's reason: "Permission denied").
  virtual std::string Open(const std::string& path, Language language) = 0;
  // The next page.
  virtual void AddPage(const ReportPage& page) = 0;
  // Writes the report under its name and ends it. Empty once it is there, else why not;
  // then a file that was there is left as it was.
  virtual std::string Close() = 0;
};

}  // namespace ke::cli
