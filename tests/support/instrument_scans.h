// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Spectra made in a record the way a student makes them at the spectrometer,
// with the instrument's own scan and its detector noise (drawn from the
// program's generator: seed it first).

#include "instrument.h"

namespace orvane::testing {

struct InstrumentScan {
    double stock_mgPerMl = 0.5;
    float dilutionRatio = 0.01f;
    ScanSpeed speed = ScanSpeed::Slow;
    bool ultravioletOn = true;
    bool visibleOn = true;
    int startNm = 200;
    int endNm = 800;
};

// Measurement j of material m: the solvent scanned and accepted as the
// baseline, then the sample scanned and stored (StoreSample), both with the
// same lamps and speed.
void MeasureOnInstrument(SessionRecord& record, int m, int j, const InstrumentScan& scan);

} // namespace orvane::testing
