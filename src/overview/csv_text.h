// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Comma-separated text as RFC 4180 writes it: fields separated by ",", rows
// ended by "\r\n", a field in double quotes when it holds a comma, a quote or a
// line break (a quote inside doubled). A spreadsheet set to split on ";" or
// tab must not split a text either, so a field holding one is quoted too.
// Numbers are written with "." whatever the locale, so every spreadsheet reads
// the same values.

#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// One field, quoted where it must be: when it holds ",", ";", a quote, a tab
// or a line break.
std::string CsvField(std::string_view text);
// A text typed by a person or taken from a file name (a name, a reference), as
// a field that a spreadsheet shows as text: a "'" goes before a formula sign
// that starts it or follows a separator inside it (FormulaSafeText).
std::string CsvTextField(std::string_view text);
// One row: the fields as given (already made with CsvField), "," between, "\r\n" after.
std::string CsvRow(const std::vector<std::string>& fields);

// A number with `decimals` digits after the point, "." as separator.
std::string CsvFixed(double value, int decimals);
// A number with `significant` significant digits, the shorter of fixed and
// exponent notation ("1.25e-05"), "." as separator.
std::string CsvSignificant(double value, int significant);

} // namespace orvane
