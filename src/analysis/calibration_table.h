// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calibration as a table, written two ways:
//
// - a workbook (.xlsx) with every number stored as a number, which every
//   spreadsheet in every language reads and shows as it should;
// - comma-separated text that spreadsheets read alike whatever their
//   language: numbers carry no decimal separator at all, a whole mantissa and
//   a power of ten ("6415E-1" for 641.5), which a spreadsheet with a decimal
//   comma reads as surely as one with a decimal point ("6.415000E+02" is
//   641500000 where "." groups thousands); texts are quoted with inner quotes
//   doubled and never read as formulas; lines end in CR LF. No "sep=" line:
//   only some spreadsheets read it, the others show it in the first cell.

#include "calibration.h"
#include "report_workbook.h"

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

// A number as the table writes it, to seven significant digits: a whole
// number as it is ("289", "-12"), any other as a whole mantissa without
// trailing zeros and a power of ten ("6415E-1", "-1234568E-10", "125E+12");
// "" for NaN or infinity.
std::string TableNumber(double value);
// A number for reading on screen and paper, to `significant` digits: fixed
// point from 0.001 up to a million, "1.234E-05" beyond; "-" for NaN or infinity.
std::string ReadableNumber(double value, int significant);
// A text as the table writes it: quoted, inner quotes doubled, a "'" before
// any formula sign that would start a cell (FormulaSafeText).
std::string TableText(std::string_view text);

// The table's rows: texts as they are, numbers as numbers (an empty cell for
// a value that is missing).
std::vector<WorkbookRow> CalibrationTableRows(const CalibrationTableInput& input);
// The rows as comma-separated text.
std::string CalibrationTable(const CalibrationTableInput& input);
// The rows as a workbook with one sheet, "Calibration", written whole or not
// at all (WriteWorkbook).
FileWriteResult WriteCalibrationWorkbook(const std::string& path, const CalibrationTableInput& input,
                                         const std::string& scratchFolder, int* error = nullptr);

} // namespace orvane
