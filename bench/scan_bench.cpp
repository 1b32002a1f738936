// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of one whole-grid scan (it runs inside a single button press) next to
// the floor of the same work: the 1201 lamp × transmittance products alone.
// BM_ComputeScan reports its CPU time as a multiple of that floor
// ("ratio_to_baseline") and the floor itself ("baseline_ns"). Target: a scan
// well under 1 ms.
#include "instrument.h"
#include "random.h"
#include "spectral_library.h"
#include "teaching_instrument.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

namespace {

using namespace orvane;

// CPU time of this thread in ns: the ratio stays fair on a busy machine.
double threadCpuNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

// Lamp signal through the cuvette at every grid point, nothing else.
void lampProducts(const MeasurementState& state, GridArray& out) {
    const float* ultraviolet = UltravioletLampRow();
    const float* visible = VisibleLampRow();
    for (int i = 0; i < kGridPoints; ++i)
        out[i] = (ultraviolet[i] + visible[i]) * state.CuvetteTransmittance[i];
}

// The busiest case: a sample in the beam, corrected against an accepted
// reference. Fluorescein in ethanol, a few µmol/L.
MeasurementState& sampleAgainstReference() {
    static MeasurementState* state = [] {
        auto* s = new MeasurementState();
        ResetMeasurement(*s);
        LoadReference(*s, 11);
        ComputeScan(*s, true, true, ScanSpeed::Slow);
        AcceptReference(*s);
        auto record = std::make_unique<SessionRecord>();
        record->StockConcentration[11] = 0.1f;
        record->DilutionRatio[11][1] = 0.01f;
        LoadSample(*s, *record, 11, 1);
        return s;
    }();
    return *state;
}

// The floor in ns per pass, timed once with enough passes to be steady.
double baselineNanoseconds() {
    static const double ns = [] {
        const MeasurementState& state = sampleAgainstReference();
        GridArray out{};
        constexpr int passes = 20000;
        const double start = threadCpuNanoseconds();
        for (int n = 0; n < passes; ++n) {
            lampProducts(state, out);
            benchmark::DoNotOptimize(out.data());
            benchmark::ClobberMemory();
        }
        return (threadCpuNanoseconds() - start) / passes;
    }();
    return ns;
}

void BM_LampProducts(benchmark::State& bench) {
    const MeasurementState& state = sampleAgainstReference();
    GridArray out{};
    for (auto _ : bench) {
        lampProducts(state, out);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LampProducts)->Unit(benchmark::kMicrosecond);

// Times `scan` on the sample against the reference, with the floor and the
// ratio to it as counters.
template <typename Scan> void timeScans(benchmark::State& bench, Scan scan) {
    SeedRandom(1);
    MeasurementState& state = sampleAgainstReference();
    const double baseline = baselineNanoseconds();
    const double start = threadCpuNanoseconds();
    for (auto _ : bench) {
        scan(state);
        benchmark::ClobberMemory();
    }
    const double elapsed = threadCpuNanoseconds() - start;
    const double perScan = bench.iterations() > 0 ? elapsed / static_cast<double>(bench.iterations()) : 0.0;
    bench.counters["baseline_ns"] = baseline;
    bench.counters["ratio_to_baseline"] = baseline > 0.0 ? perScan / baseline : 0.0;
}

void BM_ComputeScan(benchmark::State& bench) {
    timeScans(bench, [](MeasurementState& state) { ComputeScan(state, true, true, ScanSpeed::Slow); });
}
BENCHMARK(BM_ComputeScan)->Unit(benchmark::kMicrosecond);

// The teaching instrument with every effect at its largest: stray light,
// the 5 nm slit over both the sample and the lamps, a plastic cuvette and two
// random draws a point for its noise.
void BM_TeachingScan(benchmark::State& bench) {
    const TeachingSettings everything{5, CuvetteMaterial::Plastic};
    timeScans(bench, [&](MeasurementState& state) {
        ComputeTeachingScan(state, GridSpan(UltravioletLampRow(), kGridPoints),
                            GridSpan(VisibleLampRow(), kGridPoints), true, true, ScanSpeed::Slow, everything);
    });
}
BENCHMARK(BM_TeachingScan)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
