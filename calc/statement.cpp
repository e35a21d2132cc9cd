// SPDX-License-Identifier: MIT
#include "calc/statement.h"

#include "calc/calc_error.h"

namespace ke {

// Picks the error from the caller's saved status word, so resetting the unit first loses no flag.
void RaiseFloatError(std::uint16_t status) {
  x87::ResetUnit();
  if (status & x87::kZeroDivideFlag) throw CalcError(kDivisionByZeroMessage);
  if (status & x87::kOverflowFlag) throw CalcError(kOverflowMessage);
  throw CalcError(kInvalidOperationMessage);
}

}  // namespace ke
