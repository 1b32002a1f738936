// SPDX-License-Identifier: GPL-3.0-or-later
#include "instrument_scans.h"

#include <memory>

namespace orvane::testing {

// Makes one stored spectrum by running the instrument twice on a fresh measurement state: the
// reference has to be scanned and accepted before the sample is loaded, scanned and stored. The
// stock and dilution fields are filled before LoadSample is given the record.
void MeasureOnInstrument(SessionRecord& record, int m, int j, const InstrumentScan& scan) {
    record.StockPrepared[m] = true;
    record.StockConcentration[m] = static_cast<float>(scan.stock_mgPerMl);
    record.DilutionPrepared[m][j] = true;
    record.DilutionRatio[m][j] = scan.dilutionRatio;
    auto state = std::make_unique<MeasurementState>();
    ResetMeasurement(*state);
    state->ScanRangeStart = scan.startNm;
    state->ScanRangeEnd = scan.endNm;
    LoadReference(*state, m);
    ComputeScan(*state, scan.ultravioletOn, scan.visibleOn, scan.speed);
    AcceptReference(*state);
    LoadSample(*state, record, m, j);
    ComputeScan(*state, scan.ultravioletOn, scan.visibleOn, scan.speed);
    StoreSample(*state, record, m, j, scan.speed, DisplayMode::Absorbance);
}

} // namespace orvane::testing
