// SPDX-License-Identifier: MIT
// Qt below the window: refused.
#pragma once

#include <QString>
