// SPDX-License-Identifier: GPL-3.0-or-later
// A scan runs inside one button press and must not allocate: every array is
// part of the instrument's state. Counts the program's allocations around it.
#include "instrument.h"
#include "random.h"
#include "teaching_instrument.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

namespace {
std::atomic<long> g_allocations{0};
} // namespace

void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace orvane {
namespace {

TEST(ScanAllocation, LoadingScanningAndClearingAllocateNothing) {
    auto state = std::make_unique<MeasurementState>();
    auto record = std::make_unique<SessionRecord>();
    record->StockConcentration[11] = 0.3f;
    record->DilutionRatio[11][1] = 0.01f;
    SeedRandom(5);
    ResetMeasurement(*state);

    const long before = g_allocations.load();
    LoadReference(*state, 11);
    for (const ScanSpeed speed : {ScanSpeed::Fast, ScanSpeed::Medium, ScanSpeed::Slow})
        ComputeScan(*state, true, true, speed);
    AcceptReference(*state);
    LoadSample(*state, *record, 11, 1);
    ComputeScan(*state, true, false, ScanSpeed::Medium);
    ComputeScan(*state, true, true, ScanSpeed::Slow);
    ClearScan(*state);
    StoreSample(*state, *record, 11, 1, ScanSpeed::Slow, DisplayMode::Absorbance);
    EXPECT_EQ(g_allocations.load() - before, 0);
}

TEST(ScanAllocation, TheTeachingInstrumentsScanAllocatesNothing) {
    auto state = std::make_unique<MeasurementState>();
    auto record = std::make_unique<SessionRecord>();
    record->StockConcentration[11] = 0.3f;
    record->DilutionRatio[11][1] = 0.01f;
    SeedRandom(5);
    ResetMeasurement(*state);
    UseInstrument(InstrumentKind::Teaching);
    TeachingChoices() = {5, CuvetteMaterial::Plastic};

    const long before = g_allocations.load();
    LoadReference(*state, 11);
    ComputeScan(*state, true, true, ScanSpeed::Fast);
    AcceptReference(*state);
    LoadSample(*state, *record, 11, 1);
    ComputeScan(*state, true, true, ScanSpeed::Slow);
    const long during = g_allocations.load() - before;
    UseInstrument(InstrumentKind::Specified);
    EXPECT_EQ(during, 0);
}

} // namespace
} // namespace orvane
