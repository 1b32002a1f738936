// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CSV text cut into cells as spreadsheets cut it on import, to find the cells
// that one would take for a formula.

#include <string>
#include <vector>

namespace orvane::testing {

// The cells of `csv` split on `separator`: with `honourQuotes` as RFC 4180
// reads them (quotes removed, "" as one quote, no split inside quotes), without
// as a careless importer does (every separator, CR and LF splits).
std::vector<std::string> SpreadsheetCells(const std::string& csv, char separator, bool honourQuotes);

// Every cell that starts with "=", "+", "-", "@", a tab or a carriage return,
// over the separators ",", ";" and tab, read with and without quotes. Cells
// that are numbers ("-0.5", "1.25e-05") are no formulas and are left out.
std::vector<std::string> FormulaCells(const std::string& csv);

} // namespace orvane::testing
