// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts of the core that a screen shows to the user. The core links no Qt, so
// it only marks them: ORVANE_TEXT(context, text) is the text itself, and the
// translators' tool (lupdate, told that ORVANE_TEXT is QT_TRANSLATE_NOOP)
// collects it under `context`. The screen that shows such a text translates
// it with QCoreApplication::translate(kDisplayTextContext, text).

#define ORVANE_TEXT(context, text) text

namespace orvane {

// The context of every ORVANE_TEXT (the macro's first argument, written out
// each time because the translators' tool reads only literal texts).
inline constexpr const char* kDisplayTextContext = "CoreMessages";

} // namespace orvane
