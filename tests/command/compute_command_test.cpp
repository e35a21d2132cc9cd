// SPDX-License-Identifier: MIT
// The whole Compute command against the in-memory view.
#include <gtest/gtest.h>
