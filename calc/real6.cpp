// SPDX-License-Identifier: MIT
#include "real6.h"

#include "calc_error.h"

namespace ke::detail {

void ThrowStoreOverflow() { throw CalcError(kOverflowMessage); }

}  // namespace ke::detail
