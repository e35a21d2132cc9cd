// SPDX-License-Identifier: MIT
#pragma once

// Running statements of the calculation outside the Compute command (readouts, tool
// windows): in the unit's calculation state, leaving the unit as it was found.

#include <optional>

#include "calc/calc_error.h"
#include "calc/x87.h"

namespace ke::charts {

// Calls `compute` through a call the compiler keeps: at a call the x87 register stack is
// empty, so no value of the computation is loaded before the guard below saves the
// unit's environment (a value loaded before it would stay on the stack when the guard
// puts the environment back, and the stack would fill up one readout after another).
template <typename Compute>
[[gnu::noinline]] auto Called(const Compute& compute) {
  return compute();
}

// Runs `compute` (Real6 statements of the calculation) in the unit's calculation state,
// leaving the unit as it was; nothing when a statement raised its error.
template <typename Compute>
auto InCalculationUnit(const Compute& compute) -> std::optional<decltype(compute())> {
  const x87::EnvironmentGuard guard;
  x87::ResetUnit();
  try {
    return Called(compute);
  } catch (const CalcError&) {
    return std::nullopt;
  }
}

}  // namespace ke::charts
