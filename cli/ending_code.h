// SPDX-License-Identifier: MIT
#pragma once

// The stable code of each ending beside its text: the texts are translated (the window's
// messages) or quote the input (the error report), the codes are the same in every
// language and for every input, so a script can tell the endings apart. One code per
// distinct message; the manual page lists them from kEndingCodes.

#include <array>
#include <string_view>

#include "command/compute_case.h"

namespace ke::cli {

struct EndingCode {
  std::string_view code;
  std::string_view meaning;  // for the manual page and the help
};

inline constexpr std::array<EndingCode, 17> kEndingCodes = {{
    {"f-zero", "message: not enough input data, f is 0"},
    {"r-zero", "message: not enough input data, r is 0"},
    {"z0-zero", "message: not enough input data, z0 is 0"},
    {"h-zero", "message: not enough input data, h is 0"},
    {"nf-zero", "message: not enough input data, nf is 0"},
    {"nf-too-large", "message: the number of Fresnel zones cannot exceed 10"},
    {"invalid-integer", "error: f or nf is not a valid integer value"},
    {"invalid-float", "error: r, z0 or h is not a valid floating point value"},
    {"division-by-zero", "error: floating point division by zero"},
    {"invalid-operation", "error: invalid floating point operation"},
    {"overflow", "error: floating point overflow"},
    {"error", "error: any other error report"},
    {"unclosed-quote", "bad-row: a quoted field is not closed"},
    {"text-after-quote", "bad-row: text after the closing quote of a field"},
    {"row-too-long", "bad-row: the row is longer than 16 MiB"},
    {"cell-count", "bad-row: the row has another number of cells than the header"},
    {"invalid-variant", "bad-row: the variant is not a number from 0 to 10"},
}};

// The code of a case's ending; empty for a completed case.
//   message "Недостаточно входных данных!" with nf red -> "nf-zero"
//   error "'abc' is not a valid integer value." -> "invalid-integer"
std::string_view EndingCodeOf(const CaseOutcome& outcome);

}  // namespace ke::cli
