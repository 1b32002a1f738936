// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The built-in spectral library: every row is 1201 single-precision values on
// the wavelength grid (index k is 200 + k/2 nm). Read-only; plain indexing.
//   MolarAbsorptivity  L mol^-1 cm^-1, row = material Number 1..25
//   SolventAbsorbance  decadic absorbance of a 1 cm cuvette of pure solvent
//                      against air (cell windows included), row = Solvent 1..4
//   lamp intensities   relative; their sum is 1.6101 at 800 nm in both editions

#include "display_text.h"
#include "materials.h"
#include "wavelength_grid.h"

#include <optional>
#include <string_view>

namespace orvane {

// Which edition of the spectral library the program uses. The standard edition
// is the one the program's features are built on; the literature edition
// replaces the absorptivity rows whose textbook values differ (benzene,
// brilliant blue FCF, cobalt nitrate, Congo red, malachite green, methylene
// blue, nickel chloride, potassium chromate, dichromate and permanganate, rose
// bengal, tartrazine) with rows that follow published values, and puts the
// ultraviolet lamp's lines where a deuterium lamp has them (486.0 and 656.0 nm
// instead of 474 and 651.5 nm), each naming its source in
// spectra/spectral_bands_literature.txt. Solvent rows and the visible lamp are
// the same in both, and so is the lamps' sum wherever the spectrometer's
// figures rely on it (292.5, 250, 500 and 800 nm).
enum class SpectralEdition { Standard, Literature };

// The installation setting's value text: "standard" or "literature", letter
// case and surrounding blanks ignored. Anything else is no edition (the caller
// keeps the standard one).
std::optional<SpectralEdition> ParseSpectralEdition(std::string_view text);
// "standard" or "literature": the text ParseSpectralEdition reads back.
std::string_view SpectralEditionName(SpectralEdition edition);
// What is wrong with the installation setting SpectralEdition=`value` read
// from `file`, with its fix; no text (null) when the value names an edition
// or is empty (the standard edition, unasked). A misspelt value is never
// taken silently: the program uses the standard edition and says so.
DisplayText SpectralEditionSettingProblem(std::string_view value, const std::string& file);
// How a screen names an edition: "standard edition", "literature edition", or
// for "" (a spectrum whose edition the session does not record) "edition not
// recorded"; another name (of a later version) as it is.
DisplayText EditionText(std::string_view edition);

// The edition MolarAbsorptivity, MolarAbsorptivityRow(m) and the lamp lookups
// read; Standard until the program chooses another at start-up, before any scan.
void UseSpectralEdition(SpectralEdition edition);
SpectralEdition SpectralEditionInUse();

// MolarAbsorptivity and the lamps read the edition in use.
float MolarAbsorptivity(int materialNumber, int index);
float SolventAbsorbance(Solvent solvent, int index);
float UltravioletLampIntensity(int index);
float VisibleLampIntensity(int index);

// Whole rows, for callers that walk the grid.
const float* MolarAbsorptivityRow(int materialNumber); // the edition in use
// The row of a given edition, whichever is in use.
const float* MolarAbsorptivityRow(int materialNumber, SpectralEdition edition);
const float* SolventAbsorbanceRow(Solvent solvent);
const float* UltravioletLampRow(); // the edition in use
const float* VisibleLampRow();
// The lamp rows of a given edition, whichever is in use.
const float* UltravioletLampRow(SpectralEdition edition);
const float* VisibleLampRow(SpectralEdition edition);

} // namespace orvane
