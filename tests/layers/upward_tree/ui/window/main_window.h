// SPDX-License-Identifier: MIT
// The last part: it may include every part before it.
#pragma once

#include <QWidget>

#include "cli/csv.h"
#include "ui/chart_view/into_window.h"
