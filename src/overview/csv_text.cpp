// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv_text.h"

#include "text_safety.h"

#include <charconv>
#include <cmath>

namespace orvane {

// Builds CSV text from single values. Callers make each field with the text or number functions,
// then CsvRow joins them without quoting anything itself, so a raw text given to it could split
// into two fields. Numbers that are not finite become empty fields.
std::string CsvField(std::string_view text) {
    if (text.find_first_of(",;\"\t\r\n") == std::string_view::npos)
        return std::string(text);
    std::string field = "\"";
    for (const char c : text) {
        if (c == '"')
            field += '"';
        field += c;
    }
    field += '"';
    return field;
}

// The quoting comes second, so that an added "'" ends up inside the quotes.
std::string CsvTextField(std::string_view text) {
    return CsvField(FormulaSafeText(text));
}

std::string CsvRow(const std::vector<std::string>& fields) {
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            row += ',';
        row += fields[i];
    }
    row += "\r\n";
    return row;
}

namespace {

std::string numberText(double value, std::chars_format format, int precision) {
    if (!std::isfinite(value))
        return {};
    // Minus zero reads as "-0" in some spreadsheets.
    if (value == 0.0)
        value = 0.0;
    // A number too long for the buffer, such as 1e100 in fixed notation, gives an error and so an
    // empty field.
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    if (error != std::errc())
        return {};
    return std::string(buffer, end);
}

} // namespace

std::string CsvFixed(double value, int decimals) {
    std::string text = numberText(value, std::chars_format::fixed, decimals);
    // A value rounded to zero is "0.000", never "-0.000".
    if (text.size() > 1 && text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return text;
}

// With 6 digits, 1234567 becomes "1.23457e+06".
std::string CsvSignificant(double value, int significant) {
    return numberText(value, std::chars_format::general, significant);
}

} // namespace orvane
