// SPDX-License-Identifier: GPL-3.0-or-later
#include "local_numbers.h"

#include "numbertext.h"

#include <cstdio>

namespace orvane {
namespace {

constexpr std::string_view kNoBreakSpace = "\xC2\xA0"; // U+00A0

// The superscript digits ⁰ .. ⁹ and the superscript minus, in UTF-8.
constexpr std::string_view kSuperscriptDigits[] = {
    "\xE2\x81\xB0", "\xC2\xB9",     "\xC2\xB2",     "\xC2\xB3",     "\xE2\x81\xB4",
    "\xE2\x81\xB5", "\xE2\x81\xB6", "\xE2\x81\xB7", "\xE2\x81\xB8", "\xE2\x81\xB9"};
constexpr std::string_view kSuperscriptMinus = "\xE2\x81\xBB";

// "·" between mantissa and power in German and Spanish school books, "×" in French ones.
std::string_view timesSign(NumberLanguage language) {
    return language == NumberLanguage::French ? std::string_view("\xC3\x97") : std::string_view("\xC2\xB7");
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The decimal point of `text` turned into the language's separator.
std::string withSeparator(std::string_view text, NumberLanguage language) {
    std::string out(text);
    if (language != NumberLanguage::English)
        for (char& c : out)
            if (c == '.')
                c = ',';
    return out;
}

} // namespace

NumberLanguage NumberLanguageOf(std::string_view languageCode) {
    if (languageCode == "de")
        return NumberLanguage::German;
    if (languageCode == "fr")
        return NumberLanguage::French;
    if (languageCode == "es")
        return NumberLanguage::Spanish;
    return NumberLanguage::English;
}

std::string LocalNumberText(std::string_view englishNumber, NumberLanguage language) {
    if (language == NumberLanguage::English)
        return std::string(englishNumber);
    // A mantissa "[-]d[.ddd]" followed by "E", a sign and digits becomes a power of ten.
    const std::size_t e = englishNumber.find_first_of("eE");
    if (e == std::string_view::npos || e == 0 || !isDigit(englishNumber[e - 1]))
        return withSeparator(englishNumber, language);
    std::string_view exponent = englishNumber.substr(e + 1);
    bool negative = false;
    if (!exponent.empty() && (exponent.front() == '+' || exponent.front() == '-')) {
        negative = exponent.front() == '-';
        exponent.remove_prefix(1);
    }
    if (exponent.empty())
        return withSeparator(englishNumber, language);
    for (char c : exponent)
        if (!isDigit(c))
            return withSeparator(englishNumber, language);
    while (exponent.size() > 1 && exponent.front() == '0')
        exponent.remove_prefix(1);
    std::string out = withSeparator(englishNumber.substr(0, e), language);
    out += kNoBreakSpace;
    out += timesSign(language);
    out += kNoBreakSpace;
    out += "10";
    if (negative && exponent != "0")
        out += kSuperscriptMinus;
    for (char c : exponent)
        out += kSuperscriptDigits[c - '0'];
    return out;
}

std::string LocalFixed(double value, int decimals, int minWidth, NumberLanguage language) {
    return LocalNumberText(FormatFixed(value, decimals, minWidth), language);
}

std::string LocalScientific(double value, int significantDigits, NumberLanguage language) {
    if (significantDigits < 1)
        significantDigits = 1;
    if (significantDigits > 17)
        significantDigits = 17;
    char buffer[64];
    const int written = std::snprintf(buffer, sizeof buffer, "%.*E", significantDigits - 1, value);
    if (written <= 0 || written >= static_cast<int>(sizeof buffer))
        return {};
    return LocalNumberText(std::string_view(buffer, static_cast<std::size_t>(written)), language);
}

bool ParseLocalReal(std::string_view text, double& value) {
    std::string typed(text);
    if (typed.find('.') != std::string::npos && typed.find(',') != std::string::npos)
        return false;
    for (char& c : typed)
        if (c == ',')
            c = '.';
    return ParseReal(typed, value);
}

} // namespace orvane
