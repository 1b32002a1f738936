// SPDX-License-Identifier: GPL-3.0-or-later
// The spectral library's tables: the committed CSV files of spectra/ (made by
// orvane_spectra_generator from spectra/spectral_bands.txt and, for the
// literature edition, spectra/spectral_bands_literature.txt), turned into float
// lists by the build and held here as constants. Nothing is read at run time.
#include "spectral_library.h"

#include "setting_value.h"
#include "text_safety.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cstddef>

namespace orvane {
namespace {

// Each table as its CSV lays it out: per grid point the wavelength, then one
// value per row.
constexpr float kAbsorptivityCsv[] = {
#include "molar_absorptivity.inc"
};
constexpr float kLiteratureAbsorptivityCsv[] = {
#include "molar_absorptivity_literature.inc"
};
constexpr float kSolventCsv[] = {
#include "solvent_absorbance.inc"
};
constexpr float kLampCsv[] = {
#include "lamp_intensity.inc"
};
constexpr float kLiteratureLampCsv[] = {
#include "lamp_intensity_literature.inc"
};

constexpr int kSolventCount = 4;
constexpr int kLampCount = 2; // ultraviolet, visible

template <int Rows> using Table = std::array<std::array<float, kGridPoints>, Rows>;

// The table's rows, each contiguous on the grid, from the CSV layout.
template <int Rows, std::size_t N> constexpr Table<Rows> RowsOf(const float (&csv)[N]) {
    static_assert(N == static_cast<std::size_t>(kGridPoints) * (Rows + 1),
                  "a CSV table has 1201 lines of the wavelength and one number per row");
    Table<Rows> rows{};
    for (int k = 0; k < kGridPoints; ++k)
        for (int r = 0; r < Rows; ++r)
            rows[r][k] = csv[static_cast<std::size_t>(k) * (Rows + 1) + r + 1];
    return rows;
}

// The first column is the grid itself and every value is finite and not
// negative: checked while compiling, so a damaged CSV cannot build.
template <int Rows, std::size_t N> constexpr bool WellFormed(const float (&csv)[N]) {
    for (int k = 0; k < kGridPoints; ++k) {
        const std::size_t line = static_cast<std::size_t>(k) * (Rows + 1);
        if (csv[line] != static_cast<float>(WavelengthOfIndex(k)))
            return false;
        for (int r = 1; r <= Rows; ++r)
            if (!(csv[line + r] >= 0.0f && csv[line + r] <= 1.0e7f))
                return false;
    }
    return true;
}

static_assert(WellFormed<kMaterialCount>(kAbsorptivityCsv), "molar_absorptivity.csv is damaged");
static_assert(WellFormed<kMaterialCount>(kLiteratureAbsorptivityCsv),
              "molar_absorptivity_literature.csv is damaged");
static_assert(WellFormed<kSolventCount>(kSolventCsv), "solvent_absorbance.csv is damaged");
static_assert(WellFormed<kLampCount>(kLampCsv), "lamp_intensity.csv is damaged");
static_assert(WellFormed<kLampCount>(kLiteratureLampCsv), "lamp_intensity_literature.csv is damaged");

constexpr Table<kMaterialCount> kAbsorptivity = RowsOf<kMaterialCount>(kAbsorptivityCsv);
constexpr Table<kMaterialCount> kLiteratureAbsorptivity = RowsOf<kMaterialCount>(kLiteratureAbsorptivityCsv);
constexpr Table<kSolventCount> kSolvent = RowsOf<kSolventCount>(kSolventCsv);
constexpr Table<kLampCount> kLamp = RowsOf<kLampCount>(kLampCsv);
constexpr Table<kLampCount> kLiteratureLamp = RowsOf<kLampCount>(kLiteratureLampCsv);

// What an edition changes: the absorptivity rows and the lamps.
struct EditionTables {
    SpectralEdition edition;
    const Table<kMaterialCount>* absorptivity;
    const Table<kLampCount>* lamps;
};
constexpr EditionTables kStandardEdition{SpectralEdition::Standard, &kAbsorptivity, &kLamp};
constexpr EditionTables kLiteratureEdition{SpectralEdition::Literature, &kLiteratureAbsorptivity,
                                           &kLiteratureLamp};

const EditionTables& TablesOf(SpectralEdition edition) {
    return edition == SpectralEdition::Literature ? kLiteratureEdition : kStandardEdition;
}

constexpr int SolventRow(Solvent solvent) {
    return static_cast<int>(solvent) - 1;
}

// Set once at start-up, read by every scan; atomic so a reader never sees a torn value.
std::atomic<const EditionTables*> g_editionInUse{&kStandardEdition};

} // namespace

std::optional<SpectralEdition> ParseSpectralEdition(std::string_view text) {
    for (auto edition : {SpectralEdition::Standard, SpectralEdition::Literature})
        if (SettingIs(text, SpectralEditionName(edition)))
            return edition;
    return std::nullopt;
}

std::string_view SpectralEditionName(SpectralEdition edition) {
    return edition == SpectralEdition::Literature ? "literature" : "standard";
}

DisplayText SpectralEditionSettingProblem(std::string_view value, const std::string& file) {
    if (SettingWithoutBlanks(value).empty() || ParseSpectralEdition(value))
        return {};
    return {ORVANE_TEXT("CoreMessages", "SpectralEdition=%1 in %2 names no spectral edition, so the standard "
                                        "edition is in use. Set SpectralEdition=standard or "
                                        "SpectralEdition=literature there."),
            {VisibleText(value), VisibleText(file)}};
}

DisplayText EditionText(std::string_view edition) {
    if (edition.empty())
        return {ORVANE_TEXT("CoreMessages", "edition not recorded"), {}};
    if (edition == SpectralEditionName(SpectralEdition::Standard))
        return {ORVANE_TEXT("CoreMessages", "standard edition"), {}};
    if (edition == SpectralEditionName(SpectralEdition::Literature))
        return {ORVANE_TEXT("CoreMessages", "literature edition"), {}};
    return {ORVANE_TEXT("CoreMessages", "%1 edition"), {VisibleText(edition)}};
}

void UseSpectralEdition(SpectralEdition edition) {
    g_editionInUse.store(&TablesOf(edition));
}

SpectralEdition SpectralEditionInUse() {
    return g_editionInUse.load()->edition;
}

float MolarAbsorptivity(int materialNumber, int index) {
    return (*g_editionInUse.load()->absorptivity)[materialNumber - 1][index];
}
float SolventAbsorbance(Solvent solvent, int index) {
    return kSolvent[SolventRow(solvent)][index];
}
float UltravioletLampIntensity(int index) {
    return (*g_editionInUse.load()->lamps)[0][index];
}
float VisibleLampIntensity(int index) {
    return (*g_editionInUse.load()->lamps)[1][index];
}
const float* MolarAbsorptivityRow(int materialNumber) {
    return (*g_editionInUse.load()->absorptivity)[materialNumber - 1].data();
}
const float* MolarAbsorptivityRow(int materialNumber, SpectralEdition edition) {
    return (*TablesOf(edition).absorptivity)[materialNumber - 1].data();
}
const float* SolventAbsorbanceRow(Solvent solvent) {
    return kSolvent[SolventRow(solvent)].data();
}
const float* UltravioletLampRow() {
    return (*g_editionInUse.load()->lamps)[0].data();
}
const float* VisibleLampRow() {
    return (*g_editionInUse.load()->lamps)[1].data();
}
const float* UltravioletLampRow(SpectralEdition edition) {
    return (*TablesOf(edition).lamps)[0].data();
}
const float* VisibleLampRow(SpectralEdition edition) {
    return (*TablesOf(edition).lamps)[1].data();
}

} // namespace orvane
