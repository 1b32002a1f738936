// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class results: one row per measured spectrum of every session, for a
// spreadsheet. Each row carries the session, the preparation behind the
// sample and where the material's band peaks within the spectrum's scan:
//
//   molar concentration [mol/L] = DilutionRatio × StockConcentration [g/L] ÷ MolarMass [g/mol]

#include "class_overview.h"
#include "session_record.h"

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace orvane {

struct ClassResultRow {
    std::string reference;    // the session's file name without ".tvr", made visible (VisibleText)
    std::string studentNames; // made visible on one line (VisibleText)
    int material = 0;         // 1..25
    std::string materialName;
    int measurement = 0; // 1..10
    double stockWeight_mg = 0.0;
    int stockFlask_ml = 0; // 0 when no flask was chosen
    double stockFill_percent = 0.0;
    double stockConcentration_mgPerMl = 0.0;
    double dilutionRatio = 0.0; // stock volume / dilution volume
    double concentration_molPerL = 0.0;
    int scanStart_nm = 0;
    int scanEnd_nm = 0;
    int scanSpeed = 1; // 1 Fast, 2 Medium, 3 Slow
    // The band maximum within the scan of the readings of all the material's
    // spectra that carry no detector-limit mark (BandMaximumIndex), and this
    // spectrum's reading there; NaN (an empty field) when no reading is usable.
    double peakWavelength_nm = std::numeric_limits<double>::quiet_NaN();
    double peakAbsorbance = std::numeric_limits<double>::quiet_NaN();
    std::string edition;             // the spectral edition it was measured with; "" when not recorded
    double dilutionPipette_ml = 0.0; // 0 when no pipette was chosen
    int dilutionFlask_ml = 0;        // 0 when no flask was chosen
    double dilutionFill_percent = 0.0;
};

// The rows of one session, by material and measurement. `reference` names the
// session (its file name, as a student types it).
// `companion`, when given, tells the editions of the spectra.
std::vector<ClassResultRow> ClassResultRows(const SessionRecord& record, const std::string& reference,
                                            const SessionCompanion* companion = nullptr);

// "Fast", "Medium" or "Slow".
std::string ScanSpeedText(int speed);

// The heading row of the class results file. Columns only ever join at the
// end, so a reader that takes them by position keeps reading the old ones.
std::string ClassResultsCsvHeading();
// Rows of the class results file (RFC 4180, "." in numbers whatever the locale).
std::string ClassResultsCsvRows(const std::vector<ClassResultRow>& rows);

// The class results of every session in `folder`: heading and rows. Each file
// is read by its head first; of a session, only the spectra of its measured
// samples are then read (ReadSessionMeasurements).
struct ClassResults {
    bool folderRead = false;
    std::string csv;
    std::size_t sessions = 0; // read and exported
    std::size_t spectra = 0;  // rows
    std::uint64_t bytesRead = 0;
    struct Skipped {
        std::string fileName; // as in the folder; shown only through VisibleText
        HeadStatus status = HeadStatus::Unreadable;
    };
    std::vector<Skipped> skipped; // files that are no readable session
};
ClassResults CollectClassResults(const std::filesystem::path& folder);

} // namespace orvane
