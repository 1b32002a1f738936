// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_results.h"

#include "calibration.h"
#include "class_overview.h"
#include "csv_text.h"
#include "session_creation.h"
#include "text_safety.h"
#include "wavelength_grid.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>

namespace orvane {
namespace {

// Turns the saved sessions of a folder into one CSV text with a line per measured spectrum.
// CollectClassResults lists the files, reads each head, then loads the measured spectra of real
// sessions into the same record. ClassResultRows turns that record and its companion into plain
// rows, and ClassResultsCsvRows formats them under the heading. One record serves every file, so a
// file's rows must be made before the next head is read. A file that fails goes to the skipped
// list and the run continues.
constexpr int kFlaskMl[] = {0, 5, 10, 25, 50, 100};
constexpr double kPipetteStep_ml = 0.025; // 1..8 = 25..200 µl

// The record stores a choice number, not a volume: 3 gives 25 ml. 0 (nothing chosen) and a number
// out of range both give 0, so an odd value in a file cannot index outside the table.
int flaskMl(int index) {
    return index >= 0 && index <= kFlaskChoices ? kFlaskMl[index] : 0;
}

// An empty field for a value that is not there (NaN).
std::string optionalFixed(double value, int decimals) {
    // An infinity passes this test, but CsvFixed returns an empty text for it too.
    return std::isnan(value) ? std::string() : CsvFixed(value, decimals);
}

} // namespace

// Any value but 2 and 3 reads as "Fast", so a stored 0 or 7 does as well as 1.
std::string ScanSpeedText(int speed) {
    switch (speed) {
    case 2:
        return "Medium";
    case 3:
        return "Slow";
    default:
        return "Fast";
    }
}

// Walks the materials that have spectra and, within each, its measured samples. The preparation
// values are copied from the record; the peak columns are worked out from all of the material's
// spectra together.
std::vector<ClassResultRow> ClassResultRows(const SessionRecord& record, const std::string& reference,
                                            const SessionCompanion* companion) {
    std::vector<ClassResultRow> rows;
    const std::string names = VisibleText(DropBrokenTail(record.StudentNames));
    for (const int m : MaterialsWithSpectra(record)) {
        const std::vector<int> measured = MeasuredSpectra(record, m);
        // The band maximum of the material's usable readings, once per scan range.
        std::map<std::pair<int, int>, std::optional<BandMaximum>> bands;
        for (const int j : measured) {
            ClassResultRow row;
            row.reference = VisibleText(reference);
            row.studentNames = names;
            row.material = m;
            row.materialName = std::string(Material(m).Name);
            row.measurement = j;
            row.stockWeight_mg = record.StockWeight[m];
            row.stockFlask_ml = flaskMl(record.StockFlask[m]);
            row.stockFill_percent = record.StockFill[m];
            row.stockConcentration_mgPerMl = record.StockConcentration[m];
            row.dilutionRatio = record.DilutionRatio[m][j];
            const int pipette = record.DilutionPipette[m][j];
            // Choice 3 gives 3 × 0.025 = 0.075 ml; a choice out of range gives 0.
            row.dilutionPipette_ml =
                pipette >= 1 && pipette <= kPipetteChoices ? pipette * kPipetteStep_ml : 0.0;
            row.dilutionFlask_ml = flaskMl(record.DilutionFlask[m][j]);
            row.dilutionFill_percent = record.DilutionFill[m][j];
            row.concentration_molPerL = SampleConcentration(record, m, j);
            row.scanStart_nm = record.ScanStart[m][j];
            row.scanEnd_nm = record.ScanEnd[m][j];
            row.scanSpeed = record.ScanSpeed[m][j];
            // The scan limits come from the record, so they are clamped to the grid before they
            // become indices. The row itself keeps the stored limits unclamped.
            const std::pair<int, int> scan{
                IndexOfWholeWavelength(std::clamp(row.scanStart_nm, kGridFirstNm, kGridLastNm)),
                IndexOfWholeWavelength(std::clamp(row.scanEnd_nm, kGridFirstNm, kGridLastNm))};
            // Spectra with the same scan limits share one search. "No usable reading" is kept as
            // an empty optional and not searched for again; contains() must come first, because
            // bands[scan] would itself insert an empty entry.
            if (!bands.contains(scan))
                bands[scan] = BandMaximumIndex(record, m, measured, scan.first, scan.second, 1, companion);
            if (const std::optional<BandMaximum>& band = bands[scan]) {
                // The wavelength is common to the material's spectra of this scan range; the
                // absorbance is this spectrum's reading there, which may be lower than its own
                // highest reading.
                row.peakWavelength_nm = WavelengthOfIndex(band->index);
                row.peakAbsorbance = record.AbsorbanceSpectrum[m][j][static_cast<std::size_t>(band->index)];
            }
            // Without a companion, or with no edition known for the spectrum, the text stays empty
            // and the CSV says "not recorded".
            if (companion)
                row.edition = SpectrumEdition(*companion, record, m, j).value_or("");
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

// The 20 headings must stay in the order of the fields in ClassResultsCsvRows; nothing checks one
// against the other. That is also why the three dilution columns stand at the end, away from the
// ratio.
std::string ClassResultsCsvHeading() {
    return CsvRow({"Reference",
                   "Student names",
                   "Material",
                   "Material name",
                   "Measurement",
                   "Stock weight (mg)",
                   "Stock flask (ml)",
                   "Stock fill (%)",
                   "Stock concentration (mg/ml)",
                   "Dilution ratio",
                   "Concentration (mol/L)",
                   "Scan start (nm)",
                   "Scan end (nm)",
                   "Scan speed",
                   "Maximum at (nm)",
                   "Maximum absorbance",
                   "Edition",
                   "Dilution pipette (ml)",
                   "Dilution flask (ml)",
                   "Dilution fill (%)"});
}

std::string ClassResultsCsvRows(const std::vector<ClassResultRow>& rows) {
    std::string csv;
    for (const ClassResultRow& row : rows) {
        csv += CsvRow({CsvTextField(row.reference),
                       CsvTextField(row.studentNames),
                       std::to_string(row.material),
                       CsvField(row.materialName),
                       std::to_string(row.measurement),
                       CsvFixed(row.stockWeight_mg, 2),
                       std::to_string(row.stockFlask_ml),
                       CsvFixed(row.stockFill_percent, 2),
                       CsvFixed(row.stockConcentration_mgPerMl, 4),
                       CsvSignificant(row.dilutionRatio, 6),
                       CsvSignificant(row.concentration_molPerL, 6),
                       std::to_string(row.scanStart_nm),
                       std::to_string(row.scanEnd_nm),
                       ScanSpeedText(row.scanSpeed),
                       optionalFixed(row.peakWavelength_nm, 1),
                       optionalFixed(row.peakAbsorbance, 4),
                       row.edition.empty() ? std::string("not recorded") : CsvTextField(row.edition),
                       CsvFixed(row.dilutionPipette_ml, 3),
                       std::to_string(row.dilutionFlask_ml),
                       CsvFixed(row.dilutionFill_percent, 2)});
    }
    return csv;
}

ClassResults CollectClassResults(const std::filesystem::path& folder) {
    ClassResults results;
    std::vector<std::string> files;
    results.folderRead = ListSessionFiles(folder, files);
    results.csv = ClassResultsCsvHeading();
    // On the heap, because a session record is large, and reused for each file.
    auto record = std::make_unique<SessionRecord>();
    for (const std::string& file : files) {
        // Cuts off ".tvr", which each listed name ends with.
        const std::string reference = file.substr(0, file.size() - 4);
        // The head first: a file that is no session is never read whole.
        const SessionHeadRead head = ReadSessionHead(folder / file, *record);
        results.bytesRead += head.bytesRead;
        // The conditions run left to right: the spectra are read only after the head proved to be
        // a session's and the name is a plain file name.
        if (head.status == HeadStatus::Session && IsPlainFileName(reference) &&
            ReadSessionMeasurements(folder, reference, *record, &results.bytesRead) == LoadStatus::Loaded) {
            // A new companion for each file, so no edition carries over from the session before.
            SessionCompanion companion;
            ReadCompanion(folder, reference, companion);
            const std::vector<ClassResultRow> rows = ClassResultRows(*record, reference, &companion);
            results.csv += ClassResultsCsvRows(rows);
            // A session without spectra counts here too, though it adds no row.
            ++results.sessions;
            results.spectra += rows.size();
        } else {
            // A good head followed by a failed read, or a name that is not plain, is listed as
            // Unreadable; "Session" would make no sense among the skipped files.
            const HeadStatus status =
                head.status == HeadStatus::Session ? HeadStatus::Unreadable : head.status;
            results.skipped.push_back({file, status});
        }
    }
    return results;
}

} // namespace orvane
