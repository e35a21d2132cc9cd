// SPDX-License-Identifier: MIT
// A part of the window reaching a part after it: refused; its own part and the layers
// below are fine.
#pragma once

#include "calc/real6.h"
#include "ui/chart_view/into_window.h"
#include "ui/window/main_window.h"
