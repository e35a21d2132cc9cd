// SPDX-License-Identifier: MIT
// The numeric core reaching up into the charts: refused.
#pragma once

#include "calc/real6.h"
#include "charts/series.h"
