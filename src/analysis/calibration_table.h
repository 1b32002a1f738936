// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calibration as a comma-separated table that spreadsheets read alike in
// every locale: a first line "sep=," names the separator (so a spreadsheet set
// to a semicolon locale does not guess), numbers use the decimal point in
// exponent form whatever the program's locale, texts are quoted with inner
// quotes doubled and never read as formulas, and lines end in CR LF.

#include "calibration.h"

#include <optional>
#include <string>
#include <vector>

namespace orvane {

// An unknown read back from the lines.
struct CalibrationUnknown {
    std::string label; // "Measurement 4" or "Typed absorbance"
    double absorbance = 0.0;
    std::optional<InversePrediction> withIntercept;
    std::optional<InversePrediction> throughOrigin;
};

struct CalibrationTableInput {
    std::string sessionReference;
    std::string materialName;
    double wavelength_nm = 0.0;
    std::vector<CalibrationPoint> points;
    CalibrationFits fits;
    std::optional<double> libraryAbsorptivity; // left out when feedback is off
    std::optional<CalibrationUnknown> unknown;
};

// A number as the table writes it: "1.234567E-04"; "" for NaN or infinity.
std::string TableNumber(double value);
// A number for reading on screen and paper, to `significant` digits: fixed
// point from 0.001 up to a million, "1.234E-05" beyond; "-" for NaN or infinity.
std::string ReadableNumber(double value, int significant);
// A text as the table writes it: quoted, inner quotes doubled, a "'" before
// any formula sign that would start a cell (FormulaSafeText).
std::string TableText(std::string_view text);

std::string CalibrationTable(const CalibrationTableInput& input);

} // namespace orvane
