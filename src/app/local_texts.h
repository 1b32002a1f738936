// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen shows of the core's data in the program's language: the
// materials' names (the files keep the English ones) and numbers with the
// language's decimal separator (the files keep the point).

#include "local_numbers.h"

#include <QString>

#include <string>
#include <string_view>

namespace orvane {

// Sets how numbers are written on screen: "de", "fr", "es"; anything else is
// English. InstallTranslations calls it with the language it installed.
void SetNumberLanguage(const QString& language);
NumberLanguage ShownNumberLanguage();

// An English number text (FormatFixed, FormatInteger, "7.814E-05") as the
// program's language writes it.
QString ShownNumber(std::string_view englishNumber);
// FormatFixed(value, decimals, minWidth) as the program's language writes it.
QString ShownFixed(double value, int decimals, int minWidth);
// `value` with `significantDigits` significant digits in the language's scientific notation.
QString ShownScientific(double value, int significantDigits);
struct DisplayText;
// A marked text of the core whose values are numbers (a readout such as
// "Abs = %1"): translated, its numbers written as the program's language writes them.
QString TranslatedReadout(const DisplayText& shown);
// A typed real number, with a point or a comma as the decimal separator.
bool ReadTypedReal(const QString& typed, double& value);

// The name of material m (1..25) in the program's language.
QString MaterialName(int m);
// A material's English name, as the table and the files have it, in the program's language.
QString MaterialName(const std::string& english);

} // namespace orvane
