// SPDX-License-Identifier: MIT
#pragma once

// The caption of the application's error report: the program file's name without its
// folder, cut at its first '.', every character after the first turned to lower case.
//   "/usr/bin/knife-edge" -> "knife-edge",  "C:\\X\\KNIFE.EXE" -> "Knife"

#include <string>
#include <string_view>

namespace ke::ui {

std::string ApplicationTitle(std::string_view programPath);

}  // namespace ke::ui
