// SPDX-License-Identifier: MIT
// Placeholder body so that everything links while the command is written.
#include "compute_command.h"

namespace ke {

void RunComputeCommand(ComputeView&, char) {}

}  // namespace ke
