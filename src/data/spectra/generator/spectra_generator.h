// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builds the spectral library's tables from the readable band description
// (spectral_bands.txt) and writes them as CSV text. The program build never runs
// this: it embeds the committed CSV files. The generator exists so the numbers
// come from a description anyone can read and rerun, and a test reruns it to
// prove the committed files are exactly what the description gives.
//
// Units: wavelengths in nm, band widths in cm^-1 (full width at half maximum in
// wavenumber) for absorption bands and in nm for lamp lines; absorptivity in
// L mol^-1 cm^-1, solvent rows in absorbance of a 1 cm cuvette, lamps relative.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::spectra {

inline constexpr int kPoints = 1201; // 200.0 .. 800.0 nm in 0.5 nm steps

using Row = std::array<float, kPoints>;

struct NamedRow {
    std::string name;
    Row values{};
    std::string source; // an edition's row: where its values come from
};

struct SpectralTables {
    std::vector<NamedRow> absorptivity; // material 1..25 in order
    std::vector<NamedRow> solvents;     // Cyclohexane, Ethanol, Toluene, Water
    NamedRow ultraviolet;
    NamedRow visible;
};

struct GenerationResult {
    SpectralTables tables;
    // Empty when every row was built and meets the features its description
    // asks for; otherwise one line per problem.
    std::vector<std::string> problems;
    // Human-readable notes per row (maxima found, end points), for whoever tunes
    // the description.
    std::vector<std::string> notes;
};

GenerationResult GenerateSpectralTables(std::string_view description);

// An edition of the library: the tables of the standard description, with each
// absorptivity row the edition describes (same number and name, and a source
// line naming where its values come from) built from the edition instead.
// Solvent rows and the visible lamp are the standard ones; the ultraviolet lamp
// is the edition's where it describes one (with its source), else the standard.
GenerationResult GenerateLiteratureEdition(std::string_view standard, std::string_view edition);

// CSV text of each table: a header line naming the columns, then 1201 lines of
// wavelength and values. Every number is the shortest text that reads back as
// the same single-precision value and always carries a '.' or an exponent.
std::string AbsorptivityCsv(const SpectralTables& tables);
std::string SolventCsv(const SpectralTables& tables);
std::string LampCsv(const SpectralTables& tables);

inline constexpr const char* kAbsorptivityCsvName = "molar_absorptivity.csv";
inline constexpr const char* kSolventCsvName = "solvent_absorbance.csv";
inline constexpr const char* kLampCsvName = "lamp_intensity.csv";
inline constexpr const char* kLiteratureAbsorptivityCsvName = "molar_absorptivity_literature.csv";
inline constexpr const char* kLiteratureLampCsvName = "lamp_intensity_literature.csv";
inline constexpr const char* kLiteratureDescriptionName = "spectral_bands_literature.txt";

// The shortest round-trip text of a float, with ".0" added to whole numbers.
std::string FloatText(float value);

} // namespace orvane::spectra
