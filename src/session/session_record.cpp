// SPDX-License-Identifier: GPL-3.0-or-later
#include "session_record.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace orvane {

std::string CutText(const std::string& text) {
    return text.size() > kTextCapacity ? text.substr(0, kTextCapacity) : text;
}

void ClearMeasurement(SessionRecord& r, int m, int j) {
    r.SpectrumMeasured[m][j] = false;
    r.ScanStart[m][j] = 200;
    r.ScanEnd[m][j] = 800;
    r.ScanSpeed[m][j] = 1;
    r.ScanMode[m][j] = 1;
    r.AbsorbanceSpectrum[m][j].fill(0.0f);
    r.TransmittanceSpectrum[m][j].fill(1.0f);
}

void ClearDilution(SessionRecord& r, int m, int j) {
    r.DilutionPrepared[m][j] = false;
    r.DilutionPipette[m][j] = 0;
    r.DilutionFlask[m][j] = 0;
    r.DilutionFill[m][j] = 0.0f;
    r.DilutionRatio[m][j] = 0.0f;
    ClearMeasurement(r, m, j);
}

void ClearStock(SessionRecord& r, int m) {
    r.CurrentMeasurement[m] = 1;
    r.StockPrepared[m] = false;
    r.StockWeight[m] = 0.0f;
    r.StockFlask[m] = 0;
    r.StockFill[m] = 0.0f;
    r.StockConcentration[m] = 0.0f;
    for (int j = 1; j <= kMeasurementCount; ++j)
        ClearDilution(r, m, j);
}

void ResetSession(SessionRecord& r) {
    r.CurrentMaterial = 1;
    for (int m = 1; m <= kMaterialCount; ++m)
        ClearStock(r, m);
}

namespace {

bool badAmount(float value) {
    return !std::isfinite(value) || value < 0.0f;
}

template <typename T> bool fix(T& field, bool bad, T initial) {
    if (!bad)
        return false;
    field = initial;
    return true;
}

// Every value of a spectrum that is not a finite number to `initial`. The row
// is tested first without a branch per value, which the compiler vectorises:
// a float is not finite when its eight exponent bits are all set, and adding
// one to that field then carries into the top bit. A loaded session holds
// 600,500 such values, nearly always all finite.
int fixSpectrum(GridArray& spectrum, float initial) {
    std::uint32_t carry = 0;
    for (const float v : spectrum)
        carry |= (std::bit_cast<std::uint32_t>(v) & 0x7F80'0000u) + 0x0080'0000u;
    if ((carry & 0x8000'0000u) == 0)
        return 0;
    int changed = 0;
    for (float& v : spectrum)
        changed += fix(v, !std::isfinite(v), initial);
    return changed;
}

} // namespace

int SanitizeSessionHead(SessionRecord& r) {
    int changed = 0;
    changed += fix(r.CurrentMaterial, r.CurrentMaterial < 1 || r.CurrentMaterial > kMaterialCount, 1);
    for (int m = 1; m <= kMaterialCount; ++m) {
        changed += fix(r.CurrentMeasurement[m],
                       r.CurrentMeasurement[m] < 1 || r.CurrentMeasurement[m] > kMeasurementCount, 1);
        changed += fix(r.StockWeight[m], badAmount(r.StockWeight[m]), 0.0f);
        changed += fix(r.StockFlask[m], r.StockFlask[m] < 0 || r.StockFlask[m] > kFlaskChoices, 0);
        changed += fix(r.StockFill[m], badAmount(r.StockFill[m]), 0.0f);
        changed += fix(r.StockConcentration[m], badAmount(r.StockConcentration[m]), 0.0f);
        for (int j = 1; j <= kMeasurementCount; ++j) {
            changed += fix(r.DilutionPipette[m][j],
                           r.DilutionPipette[m][j] < 0 || r.DilutionPipette[m][j] > kPipetteChoices, 0);
            changed += fix(r.DilutionFlask[m][j],
                           r.DilutionFlask[m][j] < 0 || r.DilutionFlask[m][j] > kFlaskChoices, 0);
            changed += fix(r.DilutionFill[m][j], badAmount(r.DilutionFill[m][j]), 0.0f);
            changed += fix(r.DilutionRatio[m][j], badAmount(r.DilutionRatio[m][j]), 0.0f);
            // A scan range must lie on the grid with start below end; anything
            // else goes back to the whole grid.
            const bool badRange = r.ScanStart[m][j] < 200 || r.ScanStart[m][j] > 800 ||
                                  r.ScanEnd[m][j] < 200 || r.ScanEnd[m][j] > 800 ||
                                  r.ScanEnd[m][j] < r.ScanStart[m][j];
            if (badRange) {
                r.ScanStart[m][j] = 200;
                r.ScanEnd[m][j] = 800;
                ++changed;
            }
            changed += fix(r.ScanSpeed[m][j], r.ScanSpeed[m][j] < 1 || r.ScanSpeed[m][j] > 3, 1);
            changed += fix(r.ScanMode[m][j], r.ScanMode[m][j] < 1 || r.ScanMode[m][j] > 2, 1);
        }
    }
    return changed;
}

int SanitizeAbsorbanceSpectrum(GridArray& spectrum) {
    return fixSpectrum(spectrum, 0.0f);
}

int SanitizeSession(SessionRecord& r) {
    int changed = SanitizeSessionHead(r);
    for (int m = 1; m <= kMaterialCount; ++m) {
        for (int j = 1; j <= kMeasurementCount; ++j) {
            changed += SanitizeAbsorbanceSpectrum(r.AbsorbanceSpectrum[m][j]);
            changed += fixSpectrum(r.TransmittanceSpectrum[m][j], 1.0f);
        }
    }
    return changed;
}

} // namespace orvane
