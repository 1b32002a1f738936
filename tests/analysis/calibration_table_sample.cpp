// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the calibration table of a fixed calibration as calibration.csv and
// calibration.xlsx into the folder given, and lists in expected.txt every
// number cell as "row column value" (from 1, value to 17 digits), so that a
// script can open both files in real spreadsheets and compare.

#include "calibration_table.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    using namespace orvane;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    CalibrationTableInput in;
    in.sessionReference = "DE-01";
    in.materialName = "Acenaphthene in cyclohexane";
    // Values whose digits a spreadsheet with a decimal comma could take for
    // thousands: six decimals, three decimals, a whole number.
    in.wavelength_nm = 641.5;
    in.points = {{1, 1.234e-4, 0.6415, DetectorLimit::None, true},
                 {2, 2.468e-4, 1.283, DetectorLimit::None, true},
                 {3, 3.702e-4, 1.9245, DetectorLimit::None, true},
                 {4, 4.936e-4, 2.1, DetectorLimit::HighAbsorbance, false},
                 {5, 6.17e-4, 3.2071, DetectorLimit::None, true}};
    in.fits = FitCalibration(in.points);
    in.libraryAbsorptivity = 5200.0;
    CalibrationUnknown unknown;
    unknown.label = "Measurement 6";
    unknown.absorbance = 1.0005;
    unknown.withIntercept = PredictX(*in.fits.withIntercept, unknown.absorbance);
    unknown.throughOrigin = PredictX(*in.fits.throughOrigin, unknown.absorbance);
    in.unknown = unknown;

    std::ofstream(folder + "/calibration.csv", std::ios::binary) << CalibrationTable(in);
    if (WriteCalibrationWorkbook(folder + "/calibration.xlsx", in, folder) != FileWriteResult::Written) {
        std::fprintf(stderr, "the workbook was not written\n");
        return 1;
    }
    std::ofstream expected(folder + "/expected.txt");
    const std::vector<WorkbookRow> rows = CalibrationTableRows(in);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            char value[40];
            if (rows[r][c].number)
                std::snprintf(value, sizeof value, "%.17g", *rows[r][c].number);
            else
                std::snprintf(value, sizeof value, "text");
            expected << r + 1 << ' ' << c + 1 << ' ' << value << ' ' << rows[r][c].text << '\n';
        }
    return 0;
}
