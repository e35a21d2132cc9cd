// SPDX-License-Identifier: MIT
#pragma once

// Marks a Russian text that the window shows for Qt Linguist's lupdate, which reads this
// macro as QT_TRANSLATE_NOOP (the build runs it with -tr-function-alias). It is the text
// itself: the layers below the window hold no Qt, and the window translates the text
// when it shows it.
#define KE_TRANSLATE_NOOP(context, text) text
