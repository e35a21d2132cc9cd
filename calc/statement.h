// SPDX-License-Identifier: MIT
#pragma once

// The end of one statement of the calculation. A statement loads its Real6 operands,
// computes in extended precision and stores its result as a Real6. Before the result is
// stored, the x87 status flags are tested: a statement whose arithmetic signalled invalid
// operation, division by zero or overflow raises that error, the unit is reset, and the
// target keeps what it held. The reported flags are clear between statements (every
// raise resets them, and the number parses clear what they signal while masked).

#include <cstdint>

#include "calc/real6.h"
#include "calc/x87.h"

namespace ke {

// Resets the unit and throws the CalcError for the reported flags in `status`. When
// several are set, division by zero and overflow are named before invalid operation: an
// invalid operation on the infinity that one of them produced comes later in the
// statement, whereas an invalid result (a NaN) raises neither of the other two after it.
[[noreturn]] void RaiseFloatError(std::uint16_t status);

// Raises the error the statement that produced `value` signalled, if any.
inline void CheckStatement(long double value) {
  const std::uint16_t status = x87::StatusAfter(value);
  if (status & x87::kReportedFlags) [[unlikely]]
    RaiseFloatError(status);
}

// Ends a statement: checks its flags, then stores its value (which may raise the
// overflow error of the store, leaving `target` unchanged).
inline void StoreStatement(Real6& target, long double value) {
  CheckStatement(value);
  target = StoreReal6(value);
}

// Short names for the statements of the calculation.
inline long double L(Real6 value) noexcept { return LoadReal6(value); }

}  // namespace ke
