// SPDX-License-Identifier: MIT
#include "number_text.h"
