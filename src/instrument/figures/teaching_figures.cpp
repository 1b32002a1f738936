// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the figures the teaching instrument's notes show, as CSV files for
// scripts/render-teaching-figures to draw:
//   calibration.csv  true absorbance, the specified reading, the teaching reading
//                    (mean of 20 slow scans at 550 nm) and −log10((T + s)/(1 + s))
//   benzene.csv      benzene in cyclohexane at 230–275 nm: the cuvette's
//                    absorbance and teaching scans at 1 nm and 5 nm bandwidth
//   plastic.csv      potassium dichromate at 200–450 nm, teaching instrument,
//                    in a quartz and in a plastic cuvette
//   orvane_teaching_figures OUTPUT-FOLDER
#include "instrument.h"
#include "materials.h"
#include "random.h"
#include "spectral_library.h"
#include "teaching_instrument.h"
#include "whole_file.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>

namespace {

using namespace orvane;

constexpr int kBenzene = 6;
constexpr int kDichromate = 19;

GridSpan row(const float* values) {
    return GridSpan(values, kGridPoints);
}

// A fresh baseline of material m's solvent, then its sample at molar
// concentration c, on the instrument in use with the given choices.
GridArray scan(int m, double c, ScanSpeed speed, const TeachingSettings& settings, bool teaching) {
    UseInstrument(teaching ? InstrumentKind::Teaching : InstrumentKind::Specified);
    TeachingChoices() = settings;
    auto state = std::make_unique<MeasurementState>();
    ResetMeasurement(*state);
    LoadReference(*state, m);
    ComputeScan(*state, true, true, speed);
    AcceptReference(*state);
    LoadSolution(*state, c, row(MolarAbsorptivityRow(m)), row(SolventAbsorbanceRow(Material(m).Solvent)));
    ComputeScan(*state, true, true, speed);
    return state->SampleAbsorbance;
}

// Writes one figure's table whole into the output folder.
bool writeTable(const std::filesystem::path& file, const std::ostringstream& csv) {
    ReplaceOptions options;
    options.temporaryStem = file.filename().string();
    return ReplaceFileWhole(file, csv.str(), options).ok();
}

int indexOf(double nm) {
    return static_cast<int>(std::lround((nm - kGridFirstNm) * 2.0));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: orvane_teaching_figures OUTPUT-FOLDER\n", stderr);
        return 2;
    }
    const std::filesystem::path out = argv[1]; // a folder that exists
    bool written = true;
    SeedRandom(2026);

    {
        // A flat absorber: the calibration at 550 nm, read straight from its absorbance.
        std::ostringstream csv;
        csv << "true,specified,teaching,formula\n";
        const GridArray epsilon = FilledGrid(1000.0f);
        const GridArray solvent = FilledGrid(0.0f);
        const int at = indexOf(550.0);
        const double s = StrayLightFraction(550.0);
        for (int step = 0; step <= 30; ++step) {
            const double a = step * 0.1;
            double specified = 0.0;
            double teaching = 0.0;
            for (const bool teach : {false, true}) {
                UseInstrument(teach ? InstrumentKind::Teaching : InstrumentKind::Specified);
                TeachingChoices() = {};
                double sum = 0.0;
                for (int n = 0; n < 20; ++n) {
                    auto state = std::make_unique<MeasurementState>();
                    ResetMeasurement(*state);
                    LoadSolvent(*state, solvent);
                    ComputeScan(*state, true, true, ScanSpeed::Slow);
                    AcceptReference(*state);
                    LoadSolution(*state, a / 1000.0, epsilon, solvent);
                    ComputeScan(*state, true, true, ScanSpeed::Slow);
                    sum += state->SampleAbsorbance[static_cast<std::size_t>(at)];
                }
                (teach ? teaching : specified) = sum / 20.0;
            }
            csv << a << ',' << specified << ',' << teaching << ',' << ApparentAbsorbance(a, s) << '\n';
        }
        written = writeTable(out / "calibration.csv", csv) && written;
    }
    {
        std::ostringstream csv;
        csv << "nm,cuvette,1 nm,5 nm\n";
        const double c = 0.004; // A ≈ 0.9 at the strongest fine-structure band
        const GridArray one = scan(kBenzene, c, ScanSpeed::Slow, {1, CuvetteMaterial::Quartz}, true);
        const GridArray five = scan(kBenzene, c, ScanSpeed::Slow, {5, CuvetteMaterial::Quartz}, true);
        for (int i = indexOf(230.0); i <= indexOf(275.0); ++i)
            csv << kGridFirstNm + 0.5 * i << ',' << c * MolarAbsorptivityRow(kBenzene)[i] << ',' << one[i]
                << ',' << five[i] << '\n';
        written = writeTable(out / "benzene.csv", csv) && written;
    }
    {
        std::ostringstream csv;
        csv << "nm,quartz,plastic\n";
        const double c = 2.0e-4;
        const GridArray quartz = scan(kDichromate, c, ScanSpeed::Medium, {2, CuvetteMaterial::Quartz}, true);
        const GridArray plastic =
            scan(kDichromate, c, ScanSpeed::Medium, {2, CuvetteMaterial::Plastic}, true);
        for (int i = indexOf(200.0); i <= indexOf(450.0); ++i)
            csv << kGridFirstNm + 0.5 * i << ',' << quartz[i] << ',' << plastic[i] << '\n';
        written = writeTable(out / "plastic.csv", csv) && written;
    }
    if (!written)
        std::fputs("orvane_teaching_figures: cannot write the tables\n", stderr);
    return written ? 0 : 1;
}
