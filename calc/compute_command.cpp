// SPDX-License-Identifier: MIT
#include "compute_command.h"
