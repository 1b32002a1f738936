// SPDX-License-Identifier: GPL-3.0-or-later
#include "spreadsheet_cells.h"

#include <cctype>
#include <cstdlib>
#include <string_view>

namespace orvane::testing {

// Splits CSV text into cells in one pass and picks out the cells a spreadsheet could read as
// formulas. SpreadsheetCells tracks whether it is inside quotes; FormulaCells runs it over three
// separators, each with and without quotes, and drops plain numbers through isNumber. One cell can
// therefore turn up several times in the result.
std::vector<std::string> SpreadsheetCells(const std::string& csv, char separator, bool honourQuotes) {
    std::vector<std::string> cells;
    std::string cell;
    bool quoted = false;
    for (std::size_t i = 0; i < csv.size(); ++i) {
        const char c = csv[i];
        if (honourQuotes && c == '"') {
            if (quoted && i + 1 < csv.size() && csv[i + 1] == '"') {
                cell += '"';
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (!quoted && (c == separator || c == '\n' || c == '\r')) {
            // CR LF counts as one row end; otherwise the LF would add an empty cell.
            if (c == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n')
                ++i;
            cells.push_back(cell);
            cell.clear();
        } else {
            cell += c;
        }
    }
    // The last cell has no separator after it, so text that ends in a line break yields a final
    // empty cell.
    cells.push_back(cell);
    return cells;
}

namespace {

bool isNumber(const std::string& cell) {
    // strtod skips leading blanks; a spreadsheet does not.
    if (cell.empty() || std::isspace(static_cast<unsigned char>(cell.front())))
        return false;
    char* end = nullptr;
    std::strtod(cell.c_str(), &end);
    // The whole cell must be used up: "-0.5" is a number, but "-2+3" stops after "-2" and is not.
    return end == cell.c_str() + cell.size();
}

} // namespace

std::vector<std::string> FormulaCells(const std::string& csv) {
    std::vector<std::string> formulas;
    for (const char separator : {',', ';', '\t'})
        for (const bool honourQuotes : {true, false})
            for (const std::string& cell : SpreadsheetCells(csv, separator, honourQuotes))
                if (!cell.empty() &&
                    std::string_view("=+-@\t\r").find(cell.front()) != std::string_view::npos &&
                    !isNumber(cell))
                    formulas.push_back(cell);
    return formulas;
}

} // namespace orvane::testing
