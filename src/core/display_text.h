// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts of the core that a screen shows to the user. The core links no Qt, so
// it only marks them: ORVANE_TEXT(context, text) is the text itself, and the
// translators' tool (lupdate, told that ORVANE_TEXT is QT_TRANSLATE_NOOP)
// collects it under `context`. The screen that shows such a text translates
// it with QCoreApplication::translate(kDisplayTextContext, text).

#define ORVANE_TEXT(context, text) text

#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// The context of every ORVANE_TEXT (the macro's first argument, written out
// each time because the translators' tool reads only literal texts).
inline constexpr const char* kDisplayTextContext = "CoreMessages";

// A marked text whose placeholders %1 .. %9 take values (file names, system
// messages): the core keeps the two apart so that a screen can put the
// values into the text's translation.
struct DisplayText {
    const char* text = nullptr; // an ORVANE_TEXT; null: no text
    std::vector<std::string> values;
};

// The text in English: each "%N" replaced by value N in one pass (a value
// holding "%2" stays as it is); a placeholder without a value is kept.
inline std::string FilledText(const DisplayText& shown) {
    std::string filled;
    if (!shown.text)
        return filled;
    const std::string_view text = shown.text;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t n = i + 1 < text.size() ? static_cast<std::size_t>(text[i + 1] - '0') : 0;
        if (text[i] == '%' && n >= 1 && n <= 9 && n <= shown.values.size()) {
            filled += shown.values[n - 1];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

} // namespace orvane
