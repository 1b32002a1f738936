// Stand-in rows until the generated tables land: smooth, positive, correct sums at the ends.
#include "spectral_library.h"

#include <array>
#include <cmath>

namespace orvane {
namespace {
struct Tables {
    std::array<std::array<float, kGridPoints>, kMaterialCount> absorptivity{};
    std::array<std::array<float, kGridPoints>, 4> solvent{};
    std::array<float, kGridPoints> uv{}, vis{};
    Tables() {
        for (int k = 0; k < kGridPoints; ++k) {
            const double nm = WavelengthOfIndex(k);
            for (int m = 0; m < kMaterialCount; ++m)
                absorptivity[m][k] = static_cast<float>(10000.0 * std::exp(-std::pow((nm - 300.0 - 10 * m) / 40.0, 2)));
            for (int s = 0; s < 4; ++s)
                solvent[s][k] = static_cast<float>(0.035 + 0.1 * std::exp(-(nm - 200.0) / 20.0));
            uv[k] = static_cast<float>(0.0020 + 0.9977 * std::exp(-(nm - 200.0) / 30.0));
            vis[k] = static_cast<float>(0.0100 + 1.5981 * std::pow((nm - 200.0) / 600.0, 2));
        }
    }
};
const Tables& tables() {
    static const Tables t;
    return t;
}
} // namespace

float MolarAbsorptivity(int materialNumber, int index) { return tables().absorptivity[materialNumber - 1][index]; }
float SolventAbsorbance(Solvent solvent, int index) { return tables().solvent[static_cast<int>(solvent) - 1][index]; }
float UltravioletLampIntensity(int index) { return tables().uv[index]; }
float VisibleLampIntensity(int index) { return tables().vis[index]; }
const float* MolarAbsorptivityRow(int materialNumber) { return tables().absorptivity[materialNumber - 1].data(); }
const float* SolventAbsorbanceRow(Solvent solvent) { return tables().solvent[static_cast<int>(solvent) - 1].data(); }
const float* UltravioletLampRow() { return tables().uv.data(); }
const float* VisibleLampRow() { return tables().vis.data(); }

} // namespace orvane
