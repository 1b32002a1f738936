// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The demonstration session (reference DEMO, no password): ready-made work a
// student can look at and continue, so the first visit shows every screen.

#include "session_companion.h"
#include "session_record.h"

namespace orvane {

// Fills a freshly reset record with the demo's work, measured with the
// spectral edition in use:
//   - potassium permanganate: a stock solution, one dilution and its measured
//     spectrum (Slow scan against the water reference), ready to view and export;
//   - Congo red: a stock solution and a dilution, ready to be measured;
// and selects Congo red. Each stock is weighed so that its dilution's
// strongest band (300-800 nm) reads as in the standard edition (about 0.6
// and 0.8), whichever edition is in use. The header is left to the caller;
// `companion` receives the measured spectrum's edition.
void FillDemoSession(SessionRecord& record, SessionCompanion& companion);

// The weight of material m that gives, with the edition in use, the
// absorbance `standardWeight_mg` gives with the standard edition at the
// strongest band between 300 and 800 nm, to 0.01 mg.
float WeightForEditionInUse(int m, float standardWeight_mg);

} // namespace orvane
