// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The session record: all state of a student's session, and in memory the
// exact content of the session file. Arrays are indexed as the file numbers
// them, from 1: [m] material 1..25, [m][j] measurement 1..10, [k] grid index
// 0..1200. Element 0 of the material and measurement dimensions is unused and
// never written to the file.

#include "materials.h"
#include "wavelength_grid.h"

#include <array>
#include <cstdint>
#include <string>

namespace orvane {

template <typename T> using PerMaterial = std::array<T, kMaterialCount + 1>;
template <typename T>
using PerMeasurement = std::array<std::array<T, kMeasurementCount + 1>, kMaterialCount + 1>;

// Texts hold at most this many bytes (UTF-8).
inline constexpr std::size_t kTextCapacity = 32;
inline constexpr const char* kProductTag = "Tevra - Orvane 1";

// Flask and pipette choices as stored: 0 none, 1..5 flasks, 1..8 pipettes.
inline constexpr int kFlaskChoices = 5;
inline constexpr int kPipetteChoices = 8;

struct SessionRecord {
    std::string ProductTag;
    std::string SessionReference; // upper case; names the file
    std::string SessionPassword;  // password check value, empty for no password
    std::string StudentNames;
    std::int32_t CurrentMaterial = 0;
    PerMaterial<std::int32_t> CurrentMeasurement{};
    PerMaterial<bool> StockPrepared{};
    PerMeasurement<bool> DilutionPrepared{};
    PerMeasurement<bool> SpectrumMeasured{};
    PerMaterial<float> StockWeight{};               // mg
    PerMaterial<std::int32_t> StockFlask{};         // 0 none, 1..5 = 5, 10, 25, 50, 100 ml
    PerMaterial<float> StockFill{};                 // percent of the flask's nominal volume
    PerMaterial<float> StockConcentration{};        // mg per ml of solution
    PerMeasurement<std::int32_t> DilutionPipette{}; // 0 none, 1..8 = 25..200 µl
    PerMeasurement<std::int32_t> DilutionFlask{};
    PerMeasurement<float> DilutionFill{};     // percent
    PerMeasurement<float> DilutionRatio{};    // stock volume / dilution volume
    PerMeasurement<std::int32_t> ScanStart{}; // nm
    PerMeasurement<std::int32_t> ScanEnd{};   // nm
    PerMeasurement<std::int32_t> ScanSpeed{}; // 1 Fast, 2 Medium, 3 Slow
    PerMeasurement<std::int32_t> ScanMode{};  // 1 Absorbance, 2 Transmittance
    PerMeasurement<GridArray> AbsorbanceSpectrum{};
    PerMeasurement<GridArray> TransmittanceSpectrum{}; // fraction 0..1
};

// Cuts a text after 32 bytes, as the file stores it.
std::string CutText(const std::string& text);

// Every preparation and measurement field to its initial value; the header
// texts stay as they are.
void ResetSession(SessionRecord& record);
// Forgets the stock of material m with all its dilutions and spectra.
void ClearStock(SessionRecord& record, int m);
// Forgets dilution j of material m with its spectrum.
void ClearDilution(SessionRecord& record, int m, int j);
// Forgets the spectrum of measurement j of material m.
void ClearMeasurement(SessionRecord& record, int m, int j);

// Brings every field a loaded file may hold out of range back to its initial
// value, so that no screen can index outside an array with it. Returns how
// many fields it changed.
int SanitizeSession(SessionRecord& record);
// The same for every field but the spectra.
int SanitizeSessionHead(SessionRecord& record);
// The same for one absorbance spectrum.
int SanitizeAbsorbanceSpectrum(GridArray& spectrum);

} // namespace orvane
