// SPDX-License-Identifier: GPL-3.0-or-later
#include "session_progress.h"

#include "numbertext.h"
#include "password.h"
#include "session_creation.h"
#include "spectral_library.h"
#include "text_safety.h"

namespace orvane {
namespace {

// Flask and pipette codes as stored: 1..5 flasks, 1..8 pipettes of 25 µl steps.
constexpr int kFlaskMl[] = {0, 5, 10, 25, 50, 100};

std::string flaskText(std::int32_t code) {
    if (code < 1 || code > kFlaskChoices)
        return "no flask";
    return "the " + std::to_string(kFlaskMl[code]) + " ml flask";
}

std::string pipetteText(std::int32_t code) {
    if (code < 1 || code > kPipetteChoices)
        return "no pipette";
    return std::to_string(25 * code) + " \xC2\xB5l";
}

std::string twoDigits(int j) {
    return (j < 10 ? "0" : "") + std::to_string(j);
}

// A stored text safe to print: no broken character at its end, and its
// controls shown rather than sent to the terminal (an escape sequence could
// repaint the screen, a bidirectional control make a name read as another).
std::string printable(const std::string& text) {
    return VisibleText(DropBrokenTail(text));
}

std::string materialName(int m) {
    return std::string(Material(m).Name);
}

std::string count(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

} // namespace

std::string DescribeSession(const SessionRecord& s, const std::string& fileName,
                            const std::string& fileReference, const SessionCompanion* companion) {
    std::string text;
    text += "Session " + printable(s.SessionReference) + " (" + VisibleText(fileName) + ")\n";
    if (s.SessionReference != fileReference)
        text +=
            "  Warning       : the file's name does not match its reference; no student can log in to it\n";
    text += "  Student names : " + printable(s.StudentNames) + "\n";
    std::string password = "none";
    if (IsPasswordCheckValue(s.SessionPassword))
        password = "set";
    else if (!s.SessionPassword.empty())
        password = "set, in plain text (older file)";
    text += "  Password      : " + password + "\n";

    const int current = s.CurrentMaterial;
    if (current >= 1 && current <= kMaterialCount)
        text += "  Working on    : " + std::to_string(current) + " " + materialName(current) +
                ", measurement " + twoDigits(s.CurrentMeasurement[current]) + "\n";

    int stocks = 0, dilutions = 0, spectra = 0;
    std::string details;
    for (int m = 1; m <= kMaterialCount; ++m) {
        bool anyDilution = false;
        for (int j = 1; j <= kMeasurementCount; ++j)
            anyDilution = anyDilution || s.DilutionPrepared[m][j];
        if (!s.StockPrepared[m] && !anyDilution)
            continue;
        details += "  " + std::to_string(m) + " " + materialName(m) + "\n";
        if (s.StockPrepared[m]) {
            ++stocks;
            details += "      stock solution: " + FormatFixed(s.StockWeight[m], 2, 4) + " mg in " +
                       flaskText(s.StockFlask[m]) + ", filled to " + FormatFixed(s.StockFill[m], 1, 1) +
                       " %, " + FormatFixed(s.StockConcentration[m], 4, 1) + " mg/ml\n";
        } else {
            details += "      no stock solution\n";
        }
        for (int j = 1; j <= kMeasurementCount; ++j) {
            if (!s.DilutionPrepared[m][j])
                continue;
            ++dilutions;
            details += "      " + twoDigits(j) + " dilution: " + pipetteText(s.DilutionPipette[m][j]) +
                       " into " + flaskText(s.DilutionFlask[m][j]) + ", filled to " +
                       FormatFixed(s.DilutionFill[m][j], 1, 1) + " %; ";
            if (s.SpectrumMeasured[m][j]) {
                ++spectra;
                details += "spectrum " + std::to_string(s.ScanStart[m][j]) + "-" +
                           std::to_string(s.ScanEnd[m][j]) + " nm";
                if (companion)
                    details +=
                        ", " + FilledText(EditionText(SpectrumEdition(*companion, s, m, j).value_or("")));
                details += "\n";
            } else {
                details += "no spectrum\n";
            }
        }
    }
    text += "  Done          : " + count(stocks, "stock solution", "stock solutions") + ", " +
            count(dilutions, "dilution", "dilutions") + ", " + count(spectra, "spectrum", "spectra") + "\n";
    text += details;
    return text;
}

} // namespace orvane
