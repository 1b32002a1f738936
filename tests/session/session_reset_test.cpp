// SPDX-License-Identifier: GPL-3.0-or-later
#include "session_fixtures.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using namespace orvane::testing;

// A record whose every field is away from its initial value, so a reset shows
// exactly what it touched.
std::unique_ptr<SessionRecord> DirtyRecord() {
    // ClearMeasurement, ClearDilution and ClearStock are tried on material 3 and dilution 7 of
    // this record. A field left at its initial value here would hide a wrong reset, since clearing
    // it would change no byte.
    auto r = FreshRecord("DIRTY");
    r->CurrentMaterial = 5;
    // Materials run from 1 to 25 and dilutions from 1 to 10; the record's arrays are indexed from
    // one.
    for (int m = 1; m <= 25; ++m) {
        r->CurrentMeasurement[m] = 4;
        r->StockPrepared[m] = true;
        r->StockWeight[m] = 10.0f + m;
        r->StockFlask[m] = 3;
        r->StockFill[m] = 99.5f;
        r->StockConcentration[m] = 0.4f;
        for (int j = 1; j <= 10; ++j) {
            r->DilutionPrepared[m][j] = true;
            r->SpectrumMeasured[m][j] = true;
            r->DilutionPipette[m][j] = 2;
            r->DilutionFlask[m][j] = 2;
            r->DilutionFill[m][j] = 100.0f;
            r->DilutionRatio[m][j] = 0.005f;
            r->ScanStart[m][j] = 300;
            r->ScanEnd[m][j] = 500;
            r->ScanSpeed[m][j] = 3;
            r->ScanMode[m][j] = 2;
            // Neither value is what a reset writes, which is 0 for absorbance and 1 for
            // transmittance, so each grid point shows whether it was cleared.
            r->AbsorbanceSpectrum[m][j].fill(0.7f);
            r->TransmittanceSpectrum[m][j].fill(0.2f);
        }
    }
    return r;
}

// The initial state of one spectrum: not measured, the scan range back at 200 to 800, speed and
// mode at 1 rather than 0.
void ExpectMeasurementCleared(const SessionRecord& r, int m, int j) {
    EXPECT_FALSE(r.SpectrumMeasured[m][j]);
    EXPECT_EQ(r.ScanStart[m][j], 200);
    EXPECT_EQ(r.ScanEnd[m][j], 800);
    EXPECT_EQ(r.ScanSpeed[m][j], 1);
    EXPECT_EQ(r.ScanMode[m][j], 1);
    // ASSERT leaves this helper at the first wrong point, so a spectrum that was not cleared gives
    // one failure instead of one for each grid point. An absorbance of 0 goes with a transmittance
    // of 1, as no light is absorbed.
    for (int k = 0; k < kGridPoints; ++k) {
        ASSERT_EQ(r.AbsorbanceSpectrum[m][j][k], 0.0f);
        ASSERT_EQ(r.TransmittanceSpectrum[m][j][k], 1.0f);
    }
}

void ExpectDilutionCleared(const SessionRecord& r, int m, int j) {
    EXPECT_FALSE(r.DilutionPrepared[m][j]);
    EXPECT_EQ(r.DilutionPipette[m][j], 0);
    EXPECT_EQ(r.DilutionFlask[m][j], 0);
    EXPECT_EQ(r.DilutionFill[m][j], 0.0f);
    EXPECT_EQ(r.DilutionRatio[m][j], 0.0f);
    // A spectrum belongs to its dilution, so clearing the dilution has to clear the spectrum too.
    ExpectMeasurementCleared(r, m, j);
}

// The set of bytes of the file image that differ between two records.
std::vector<std::size_t> ChangedBytes(const SessionRecord& a, const SessionRecord& b) {
    // Comparing file images also catches changes in fields that no expectation names.
    std::vector<std::uint8_t> ia(kSessionFileSize), ib(kSessionFileSize);
    WriteSessionImage(a, ia.data());
    WriteSessionImage(b, ib.data());
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < kSessionFileSize; ++i)
        if (ia[i] != ib[i])
            changed.push_back(i);
    return changed;
}

// Tells whether a file offset belongs to dilution j of material m. The file stores the values of
// all 250 pairs one after another for each field, material by material.
bool InsideMeasurementOf(std::size_t at, int m, int j, bool withDilution) {
    // The zero-based place of the pair: material 3, dilution 7 gives 2 * 10 + 6 = 26.
    const std::size_t b = static_cast<std::size_t>((m - 1) * 10 + (j - 1));
    // For place 26 the one-byte flag at base 595 is byte 621, and the four-byte value at base 5248
    // covers bytes 5352 to 5355.
    auto in = [&](std::size_t base, std::size_t size) {
        return at >= base + size * b && at < base + size * (b + 1);
    };
    // A spectrum takes 4 * 1201 = 4804 bytes, so 250 of them from 9248 end where the second block
    // starts, at 1210248.
    if (in(595, 1) || in(5248, 4) || in(6248, 4) || in(7248, 4) || in(8248, 4) || in(9248, 4 * 1201) ||
        in(1'210'248, 4 * 1201))
        return true;
    return withDilution && (in(345, 1) || in(1248, 4) || in(2248, 4) || in(3248, 4) || in(4248, 4));
}

TEST(PartialReset, ClearMeasurementTouchesOnlyThatSpectrum) {
    auto before = DirtyRecord();
    auto after = std::make_unique<SessionRecord>(*before);
    ClearMeasurement(*after, 3, 7);
    ExpectMeasurementCleared(*after, 3, 7);
    EXPECT_TRUE(after->DilutionPrepared[3][7]);
    // This checks one direction only, that no byte outside changed; that the spectrum itself was
    // cleared is checked above.
    for (std::size_t at : ChangedBytes(*before, *after))
        ASSERT_TRUE(InsideMeasurementOf(at, 3, 7, false)) << "byte " << at;
}

TEST(PartialReset, ClearDilutionTouchesOnlyThatDilutionAndItsSpectrum) {
    auto before = DirtyRecord();
    auto after = std::make_unique<SessionRecord>(*before);
    ClearDilution(*after, 3, 7);
    ExpectDilutionCleared(*after, 3, 7);
    // The chosen measurement of the material stays, unlike in ClearStock, which sets it back to 1.
    EXPECT_EQ(after->CurrentMeasurement[3], 4);
    for (std::size_t at : ChangedBytes(*before, *after))
        ASSERT_TRUE(InsideMeasurementOf(at, 3, 7, true)) << "byte " << at;
}

TEST(PartialReset, ClearStockForgetsTheMaterialAndNothingElse) {
    auto before = DirtyRecord();
    auto after = std::make_unique<SessionRecord>(*before);
    ClearStock(*after, 3);
    EXPECT_EQ(after->CurrentMaterial, 5);
    EXPECT_EQ(after->CurrentMeasurement[3], 1);
    EXPECT_FALSE(after->StockPrepared[3]);
    EXPECT_EQ(after->StockWeight[3], 0.0f);
    EXPECT_EQ(after->StockFlask[3], 0);
    EXPECT_EQ(after->StockFill[3], 0.0f);
    EXPECT_EQ(after->StockConcentration[3], 0.0f);
    for (int j = 1; j <= 10; ++j)
        ExpectDilutionCleared(*after, 3, j);
    for (std::size_t at : ChangedBytes(*before, *after)) {
        // One byte per material from 320 puts the flag of material 3 at 320 + 2.
        bool inside = at == 220 + 8 || at == 320 + 2;
        // Each of these bases starts 25 four-byte values, so material 3 begins 8 bytes in and ends
        // before byte 12.
        for (std::size_t base : {220u, 848u, 948u, 1048u, 1148u})
            inside = inside || (at >= base + 8 && at < base + 12);
        for (int j = 1; j <= 10 && !inside; ++j)
            inside = InsideMeasurementOf(at, 3, j, true);
        ASSERT_TRUE(inside) << "byte " << at;
    }
}

TEST(Reset, ResetSessionKeepsTheHeaderAndClearsEverythingElse) {
    auto record = DirtyRecord();
    record->SessionPassword = "secret";
    ResetSession(*record);
    EXPECT_EQ(record->SessionReference, "DIRTY");
    EXPECT_EQ(record->SessionPassword, "secret");
    EXPECT_EQ(record->StudentNames, "Ada Lovelace");
    EXPECT_EQ(record->ProductTag, "Tevra - Orvane 1");
    auto fresh = FreshRecord("DIRTY");
    fresh->SessionPassword = "secret";
    // Apart from the kept header the image must equal that of a fresh record, so a field that
    // ResetSession misses shows up without being listed here.
    EXPECT_TRUE(ChangedBytes(*record, *fresh).empty());
}

} // namespace
} // namespace orvane
