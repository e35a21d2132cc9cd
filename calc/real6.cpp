// SPDX-License-Identifier: MIT
#include "calc/real6.h"

#include "calc/calc_error.h"

namespace ke::detail {

void ThrowStoreOverflow() { throw CalcError(kOverflowMessage); }

}  // namespace ke::detail
