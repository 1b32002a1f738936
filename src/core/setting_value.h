// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the words of the installation settings (SpectralEdition=literature,
// Instrument=teaching): the blanks around a value do not count, nor does the
// letter case of a word.

#include <cctype>
#include <string_view>

namespace orvane {

// A setting's value without the blanks around it.
constexpr std::string_view SettingWithoutBlanks(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Whether the value (blanks around it ignored) is `word` in any letter case.
inline bool SettingIs(std::string_view value, std::string_view word) {
    value = SettingWithoutBlanks(value);
    if (value.size() != word.size())
        return false;
    for (std::size_t i = 0; i < value.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(value[i])) !=
            std::tolower(static_cast<unsigned char>(word[i])))
            return false;
    return true;
}

} // namespace orvane
