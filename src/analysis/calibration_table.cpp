// SPDX-License-Identifier: GPL-3.0-or-later
#include "calibration_table.h"

#include "text_safety.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace orvane {
namespace {

constexpr const char* kEnd = "\r\n";

void line(std::string& out, std::initializer_list<std::string> cells) {
    bool first = true;
    for (const std::string& cell : cells) {
        if (!first)
            out += ',';
        out += cell;
        first = false;
    }
    out += kEnd;
}

void fitLine(std::string& out, const char* name, const std::optional<LineFit>& fit) {
    if (!fit) {
        line(out, {TableText(name), "", "", "", "", "", "", "0"});
        return;
    }
    line(out, {TableText(name), TableNumber(fit->slope), TableNumber(fit->slopeError),
               TableNumber(fit->intercept), TableNumber(fit->interceptError), TableNumber(fit->rSquared),
               TableNumber(fit->residualSd), std::to_string(fit->pointCount)});
}

// Residual of point i among the used ones, or "" for a point left out.
std::string residualOf(const std::optional<LineFit>& fit, std::size_t usedIndex, bool used) {
    if (!fit || !used || usedIndex >= fit->residuals.size())
        return "";
    return TableNumber(fit->residuals[usedIndex]);
}

} // namespace

std::string TableNumber(double value) {
    if (!std::isfinite(value))
        return "";
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 6);
    std::string text(buffer, result.ptr);
    for (char& c : text)
        if (c == 'e')
            c = 'E';
    return text;
}

std::string ReadableNumber(double value, int significant) {
    if (!std::isfinite(value))
        return "-";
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
    const int decimals = std::max(0, significant - 1 - leading);
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

std::string TableText(std::string_view text) {
    std::string out = "\"";
    for (char c : FormulaSafeText(text)) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::string CalibrationTable(const CalibrationTableInput& input) {
    std::string out = "sep=,";
    out += kEnd;
    line(out, {TableText("Session"), TableText(input.sessionReference)});
    line(out, {TableText("Material"), TableText(input.materialName)});
    line(out, {TableText("Wavelength (nm)"), TableNumber(input.wavelength_nm)});
    line(out, {TableText("Path length (cm)"), TableNumber(1.0)});
    out += kEnd;

    line(out, {TableText("Measurement"), TableText("Concentration (mol/L)"), TableText("Absorbance"),
               TableText("Used"), TableText("Residual with intercept"), TableText("Residual through origin"),
               TableText("Note")});
    std::size_t used = 0;
    for (const CalibrationPoint& p : input.points) {
        line(out,
             {std::to_string(p.measurement), TableNumber(p.concentration_molPerL), TableNumber(p.absorbance),
              TableText(p.used ? "yes" : "no"), residualOf(input.fits.withIntercept, used, p.used),
              residualOf(input.fits.throughOrigin, used, p.used), TableText(DetectorLimitText(p.limit))});
        if (p.used)
            ++used;
    }
    out += kEnd;

    line(out, {TableText("Line"), TableText("Slope (L/(mol cm))"), TableText("Slope standard error"),
               TableText("Intercept"), TableText("Intercept standard error"), TableText("R squared"),
               TableText("Residual standard deviation"), TableText("Points")});
    fitLine(out, "With intercept", input.fits.withIntercept);
    fitLine(out, "Through origin", input.fits.throughOrigin);

    if (input.libraryAbsorptivity) {
        out += kEnd;
        line(out,
             {TableText("Library molar absorptivity (L/(mol cm))"), TableNumber(*input.libraryAbsorptivity)});
        const auto difference = [&](const std::optional<LineFit>& fit) {
            if (!fit)
                return std::string();
            const auto d = PercentDifference(fit->slope, *input.libraryAbsorptivity);
            return d ? TableNumber(*d) : std::string();
        };
        line(out, {TableText("Difference with intercept (%)"), difference(input.fits.withIntercept)});
        line(out, {TableText("Difference through origin (%)"), difference(input.fits.throughOrigin)});
    }

    if (input.unknown) {
        const CalibrationUnknown& u = *input.unknown;
        out += kEnd;
        line(out, {TableText("Unknown"), TableText("Absorbance"), TableText("Line"),
                   TableText("Concentration (mol/L)"), TableText("Standard uncertainty (mol/L)")});
        const auto row = [&](const char* name, const std::optional<InversePrediction>& p) {
            line(out, {TableText(u.label), TableNumber(u.absorbance), TableText(name),
                       p ? TableNumber(p->x) : "", p ? TableNumber(p->uncertainty) : ""});
        };
        row("With intercept", u.withIntercept);
        row("Through origin", u.throughOrigin);
    }
    return out;
}

} // namespace orvane
