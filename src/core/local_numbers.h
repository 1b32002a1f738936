// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers as each language of the program writes them on screen: the decimal
// separator of the language and powers of ten as its school textbooks write
// them ("7,814 · 10⁻⁵" in German). The widths and roundings stay those of the
// number texts (numbertext.h); only the characters change, so English is
// byte for byte what FormatFixed writes. Files always keep the point.

#include <string>
#include <string_view>

namespace orvane {

enum class NumberLanguage { English, German, French, Spanish };

// The number language of a program language code: "de", "fr", "es"; anything
// else (including "en") is English.
NumberLanguage NumberLanguageOf(std::string_view languageCode);

// A number text written the English way (FormatFixed, FormatInteger, or
// "7.814E-05") as `language` writes it: "308.59" -> "308,59" in German,
// French and Spanish; "7.814E-05" -> "7,814 · 10⁻⁵" in German and Spanish,
// "7,814 × 10⁻⁵" in French. Leading blanks of the padding are kept, so the
// width stays the same for fixed-point texts. Text that is not a number
// passes through with only its decimal points changed.
std::string LocalNumberText(std::string_view englishNumber, NumberLanguage language);

// FormatFixed(value, decimals, minWidth) as `language` writes it.
std::string LocalFixed(double value, int decimals, int minWidth, NumberLanguage language);

// `value` with `significantDigits` (1..17) significant digits in scientific
// notation: English "7.814E-05" (mantissa, "E", sign, at least two exponent
// digits), the other languages their textbooks' form of the same digits.
std::string LocalScientific(double value, int significantDigits, NumberLanguage language);

// Reads a whole text typed as a real number with either a point or a comma as
// the decimal separator (blanks around allowed, at most one separator).
// False for anything else, including NaN and infinities.
bool ParseLocalReal(std::string_view text, double& value);

} // namespace orvane
