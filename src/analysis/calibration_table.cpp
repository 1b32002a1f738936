// SPDX-License-Identifier: GPL-3.0-or-later
#include "calibration_table.h"

#include "text_safety.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace orvane {
namespace {

// Lays a finished calibration out as rows of cells and writes them either as comma-separated text
// or as a workbook. CalibrationTableRows builds the rows once for both outputs, so they carry the
// same content in the same order. Each numeric cell holds its value together with the text from
// TableNumber, and CalibrationTable uses the presence of that value to decide whether a cell is
// quoted. Missing results become empty cells, so the columns stay aligned.
constexpr const char* kEnd = "\r\n";

WorkbookCell text(std::string_view t) {
    return {std::string(t), std::nullopt};
}

WorkbookCell number(double value) {
    // A reading outside the scan carries NaN as its absorbance and so ends up as an empty cell.
    if (!std::isfinite(value))
        return {};
    return {TableNumber(value), value};
}

WorkbookCell number(const std::optional<double>& value) {
    return value ? number(*value) : WorkbookCell{};
}

WorkbookRow fitRow(const char* name, const std::optional<LineFit>& fit) {
    // Without a fit the row still has eight cells: six empty ones keep the 0 under the Points
    // heading.
    if (!fit)
        return {text(name), {}, {}, {}, {}, {}, {}, number(0.0)};
    return {text(name),
            number(fit->slope),
            number(fit->slopeError),
            number(fit->intercept),
            number(fit->interceptError),
            number(fit->rSquared),
            number(fit->residualSd),
            number(static_cast<double>(fit->pointCount))};
}

// Residual of point i among the used ones, or an empty cell for a point left out.
WorkbookCell residualOf(const std::optional<LineFit>& fit, std::size_t usedIndex, bool used) {
    // The residuals cover used points only, so the index counts used points, not table rows. The
    // size check leaves the cell empty if the fit does not match the points.
    if (!fit || !used || usedIndex >= fit->residuals.size())
        return {};
    return number(fit->residuals[usedIndex]);
}

} // namespace

std::string TableNumber(double value) {
    if (!std::isfinite(value))
        return "";
    // Zero has no leading digit for the steps below to work with; negative zero also compares
    // equal and loses its sign here.
    if (value == 0.0)
        return "0";
    // Seven significant digits: d.dddddde±x, then the point taken out.
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 6);
    const std::string_view written(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = written.find('e');
    const bool negative = written.front() == '-';
    std::string digits;
    for (const char c : written.substr(0, e))
        if (c >= '0' && c <= '9')
            digits += c;
    int exponent = 0;
    // from_chars accepts a minus sign but no plus sign, so a plus after the e is skipped while a
    // minus is left for it to read.
    std::from_chars(written.data() + e + (written[e + 1] == '+' ? 2 : 1), written.data() + written.size(),
                    exponent);
    // The mantissa's digits stand for digits × 10^(exponent − 6).
    exponent -= static_cast<int>(digits.size()) - 1;
    // Each zero removed raises the exponent by one, so the value is unchanged. 0.00125 starts as
    // 1250000 with exponent −9 and ends as 125 with exponent −5, written 125E-5.
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    // The result never contains a decimal point. 12500 becomes 125 with exponent 2 and is written
    // out as 12500; 2e9 becomes 2 with exponent 9, too many zeros to append, and is written 2E+9;
    // 0.5 is written 5E-1.
    std::string out = negative ? "-" : "";
    out += digits;
    if (exponent > 0 && exponent <= 6)
        out.append(static_cast<std::size_t>(exponent), '0');
    else if (exponent > 6)
        out += "E+" + std::to_string(exponent);
    else if (exponent < 0)
        out += "E" + std::to_string(exponent);
    return out;
}

std::string ReadableNumber(double value, int significant) {
    if (!std::isfinite(value))
        return "-";
    // The upper bound also limits the length: 0.001 to 15 digits needs 17 decimals, which fits
    // well inside the buffer.
    significant = std::clamp(significant, 1, 15);
    char buffer[48];
    const double magnitude = std::abs(value);
    if (value != 0.0 && (magnitude < 1.0e-3 || magnitude >= 1.0e6)) {
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                          std::chars_format::scientific, significant - 1);
        std::string text(buffer, result.ptr);
        for (char& c : text)
            if (c == 'e')
                c = 'E';
        return text;
    }
    // Decimals so that `significant` digits show, counting from the leading one.
    int leading = value == 0.0 ? 0 : static_cast<int>(std::floor(std::log10(magnitude)));
    // 0.99995 to four digits rounds up to 1.000: one leading digit more.
    if (value != 0.0 &&
        std::round(magnitude * std::pow(10.0, significant - 1 - leading)) >= std::pow(10.0, significant))
        ++leading;
    // 0.01234 to three digits has its leading digit at −2, which gives four decimals and 0.0123.
    // Digits before the point are never dropped: 12345.6 to three digits gives 12346.
    const int decimals = std::max(0, significant - 1 - leading);
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

std::string TableText(std::string_view text) {
    std::string out = "\"";
    // The text is made formula-safe first and quoted afterwards, so quotation marks in the result
    // of that step are doubled as well: a"b is written as "a""b".
    for (char c : FormulaSafeText(text)) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::vector<WorkbookRow> CalibrationTableRows(const CalibrationTableInput& input) {
    std::vector<WorkbookRow> rows;
    rows.push_back({text("Session"), text(input.sessionReference)});
    rows.push_back({text("Material"), text(input.materialName)});
    rows.push_back({text("Wavelength (nm)"), number(input.wavelength_nm)});
    rows.push_back({text("Path length (cm)"), number(1.0)});
    rows.emplace_back();

    rows.push_back({text("Measurement"), text("Concentration (mol/L)"), text("Absorbance"), text("Used"),
                    text("Residual with intercept"), text("Residual through origin"), text("Note")});
    // Counts the used points passed so far, which is the position of the next used point in the
    // residuals of both fits.
    std::size_t used = 0;
    for (const CalibrationPoint& p : input.points) {
        rows.push_back({number(p.measurement), number(p.concentration_molPerL), number(p.absorbance),
                        text(p.used ? "yes" : "no"), residualOf(input.fits.withIntercept, used, p.used),
                        residualOf(input.fits.throughOrigin, used, p.used),
                        text(DetectorLimitText(p.limit))});
        // Must follow the row above, which reads the residual at the position before this point is
        // counted.
        if (p.used)
            ++used;
    }
    rows.emplace_back();

    rows.push_back({text("Line"), text("Slope (L/(mol cm))"), text("Slope standard error"), text("Intercept"),
                    text("Intercept standard error"), text("R squared"), text("Residual standard deviation"),
                    text("Points")});
    rows.push_back(fitRow("With intercept", input.fits.withIntercept));
    rows.push_back(fitRow("Through origin", input.fits.throughOrigin));

    if (input.libraryAbsorptivity) {
        rows.emplace_back();
        rows.push_back({text("Library molar absorptivity (L/(mol cm))"), number(*input.libraryAbsorptivity)});
        const auto difference = [&](const std::optional<LineFit>& fit) {
            // PercentDifference returns nothing for a zero reference, and the overload for
            // optional values turns that into an empty cell.
            return fit ? number(PercentDifference(fit->slope, *input.libraryAbsorptivity)) : WorkbookCell{};
        };
        rows.push_back({text("Difference with intercept (%)"), difference(input.fits.withIntercept)});
        rows.push_back({text("Difference through origin (%)"), difference(input.fits.throughOrigin)});
    }

    if (input.unknown) {
        const CalibrationUnknown& u = *input.unknown;
        rows.emplace_back();
        rows.push_back({text("Unknown"), text("Absorbance"), text("Line"), text("Concentration (mol/L)"),
                        text("Standard uncertainty (mol/L)")});
        const auto row = [&](const char* name, const std::optional<InversePrediction>& p) {
            // A line that gave no prediction still gets its row, with the concentration and its
            // uncertainty left empty.
            rows.push_back({text(u.label), number(u.absorbance), text(name),
                            p ? number(p->x) : WorkbookCell{}, p ? number(p->uncertainty) : WorkbookCell{}});
        };
        row("With intercept", u.withIntercept);
        row("Through origin", u.throughOrigin);
    }
    return rows;
}

std::string CalibrationTable(const CalibrationTableInput& input) {
    std::string out;
    for (const WorkbookRow& row : CalibrationTableRows(input)) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0)
                out += ',';
            // Numbers go out unquoted and other text is quoted. An empty cell writes nothing
            // between its commas, and an empty row is just a line end.
            if (row[i].number)
                out += row[i].text;
            else if (!row[i].text.empty())
                out += TableText(row[i].text);
        }
        out += kEnd;
    }
    return out;
}

FileWriteResult WriteCalibrationWorkbook(const std::string& path, const CalibrationTableInput& input,
                                         const std::string& scratchFolder, int* error) {
    // Uses the same rows as the text table, so a change to CalibrationTableRows reaches both
    // outputs.
    return WriteWorkbook(path, CalibrationTableRows(input), "Calibration", scratchFolder, error);
}

} // namespace orvane
