// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teaching instrument: the same double-lamp spectrometer with the
// imperfections a spectroscopy course explains, so that a student meets them
// while measuring instead of reading about them.
//
//  - Stray light: a fraction s(λ) of the light reaching the detector has not
//    passed through the sample at its wavelength. The reading is then
//    A_apparent = −log10((T + s) / (1 + s)); calibration lines bend from
//    about A = 1.5 and level off near −log10 s.
//  - Spectral bandwidth: the detector sees a band of wavelengths around the
//    set one, weighted by a triangular slit function whose full width at half
//    height is the bandwidth. Narrow bands lose height and fill in.
//  - Cuvette material: quartz, glass or plastic, each with its own ultraviolet
//    cut-off; a cuvette that swallows the light leaves only noise.
//  - Photometric noise: shot noise of the photoelectrons behind each count and
//    the detector's own noise, so the spread grows as the light falls, is
//    symmetric about zero at low absorbance and stays present near the top of
//    the scale.
//
// The specified instrument is the default and unchanged; this one is an
// installation setting (Instrument=teaching).

#include "display_text.h"
#include "instrument.h"
#include "session_companion.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

enum class InstrumentKind { Specified, Teaching };

// The installation setting's value text: "specified" or "teaching", letter
// case and surrounding blanks ignored; anything else is no instrument.
std::optional<InstrumentKind> ParseInstrumentKind(std::string_view text);
// "specified" or "teaching".
std::string_view InstrumentKindName(InstrumentKind kind);
// What is wrong with Instrument=`value` read from `file`, with its fix; null
// when the value names an instrument or is empty.
DisplayText InstrumentSettingProblem(std::string_view value, const std::string& file);

enum class CuvetteMaterial { Quartz, Glass, Plastic };
std::string_view CuvetteMaterialName(CuvetteMaterial material); // "quartz", "glass", "plastic"
std::optional<CuvetteMaterial> ParseCuvetteMaterial(std::string_view text);

// The spectral bandwidths the teaching instrument offers, in nm.
inline constexpr std::array<int, 3> kTeachingBandwidths{1, 2, 5};

// What the student has chosen on the teaching instrument.
struct TeachingSettings {
    int bandwidthNm = 2;
    CuvetteMaterial cuvette = CuvetteMaterial::Quartz;
};

// The instrument the program uses, chosen at start-up before any scan
// (Specified until then), and the teaching instrument's current choices.
void UseInstrument(InstrumentKind kind);
InstrumentKind InstrumentInUse();
TeachingSettings& TeachingChoices();

// How a screen names the instrument a spectrum's record names: "specified
// instrument", "teaching instrument, 2 nm bandwidth, quartz cuvette"; a
// record that is empty or not understood gives "instrument not recorded".
DisplayText InstrumentText(std::string_view record);
// The text a spectrum's record keeps ("specified" or "teaching 2 quartz") and
// its reading back; nullopt for a text that is neither.
std::string InstrumentRecordText(InstrumentKind kind, const TeachingSettings& settings);
struct RecordedInstrument {
    InstrumentKind kind = InstrumentKind::Specified;
    TeachingSettings settings;
};
std::optional<RecordedInstrument> ParseInstrumentRecord(std::string_view text);

// Whether the companion records measurement j of material m, as `record`
// holds it, as measured on the teaching instrument.
bool MeasuredOnTeachingInstrument(const SessionCompanion& companion, const SessionRecord& record, int m,
                                  int j);
// The distinct teaching-instrument records ("teaching 2 quartz", …) of the
// measured spectra of material m, in the order of first appearance; empty
// when none was measured on the teaching instrument.
std::vector<std::string> TeachingInstrumentsOf(const SessionCompanion& companion, const SessionRecord& record,
                                               int m);

// The instrument the last sample scan was made on, as its spectrum's record
// names it when the student stores it (see StoreSampleAndSave). ComputeScan
// notes it with each sample scan.
std::string SampleScanInstrument();
void NoteSampleScan(InstrumentKind kind, const TeachingSettings& settings);

// Stray light as a fraction of the light at wavelength nm: 1 % at 220 nm,
// rising into the ultraviolet where the lamps and the optics fall off, 0.2 %
// and a little more across the visible.
double StrayLightFraction(double nm);
// The absorbance the detector reports for a true absorbance with stray light s:
// −log10((10^−A + s) / (1 + s)).
double ApparentAbsorbance(double trueAbsorbance, double strayFraction);
// The highest absorbance a reading can show with stray light s: −log10(s / (1 + s)).
double StrayLightLimit(double strayFraction);
// The absorbance up to which stray light at nm bends a reading by at most
// `bend` of its value (2 %): readings above it lie off the calibration line.
// 0.32 at 200 nm, 0.55 at 220 nm, 0.82 at 250 nm, 1.5 across the visible.
double StrayLightLinearLimit(double nm, double bend = 0.02);
// The absorbance of an empty cuvette of the material at nm (both windows,
// reflection losses included).
double CuvetteAbsorbance(CuvetteMaterial material, double nm);

// Weights of the triangular slit function of full width at half height
// `bandwidthNm` on the 0.5 nm grid, centre first: weights[0] at the set
// wavelength, weights[k] at ±k points. They sum to 1 over −K..K.
inline constexpr int kMaxSlitHalfPoints = 10; // 5 nm either side
struct SlitWeights {
    std::array<double, kMaxSlitHalfPoints + 1> weight{};
    int halfPoints = 0; // K
};
SlitWeights TriangularSlit(double bandwidthNm);
// `values` seen through the slit: a weighted mean over the slit at each grid
// point, the weights renormalised where the slit runs off the grid's ends. It
// keeps the area of a band that lies inside the grid.
void ConvolveWithSlit(std::span<const double> values, std::span<double> out, const SlitWeights& slit);

// Photoelectrons behind a full-scale reading at each speed (slower scans
// integrate longer): Fast 250,000, Medium 1,000,000, Slow 4,000,000.
double FullScalePhotoelectrons(ScanSpeed speed);
// The standard deviation, in detector levels, of a reading of `levels`
// expected levels: shot noise √(N) of its N photoelectrons and the detector's
// own 0.5 levels, added in quadrature.
double PhotometricNoiseLevels(double expectedLevels, ScanSpeed speed);
// A standard normal deviate from two draws of the program's generator.
double GaussianDeviate();

// A whole scan on the teaching instrument, writing the same arrays as
// ComputeScan. Corrected absorbance is not held at 0 below (noise about zero
// stays honest) and is held at 2.0 above like every stored reading. Draws
// two random numbers per point. Allocates nothing.
void ComputeTeachingScan(MeasurementState& state, GridSpan ultravioletLamp, GridSpan visibleLamp,
                         bool ultravioletOn, bool visibleOn, ScanSpeed speed,
                         const TeachingSettings& settings);

} // namespace orvane
