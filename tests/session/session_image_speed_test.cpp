// SPDX-License-Identifier: GPL-3.0-or-later
// The fast paths of loading and saving keep their meaning: the spectrum check
// without a branch per value still finds every value that is not a finite
// number wherever it sits in a row, and the image no longer cleared in its
// spectrum part is still the record's image whatever the buffer held before.

#include "file_contents.h"
#include "scratch_folders.h"
#include "session_file.h"
#include "session_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace orvane {
namespace {

using namespace orvane::testing;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

std::unique_ptr<SessionRecord> measuredRecord() {
    auto record = std::make_unique<SessionRecord>();
    ResetSession(*record);
    record->SessionReference = "ROWS";
    for (int m = 1; m <= kMaterialCount; ++m)
        for (int j = 1; j <= kMeasurementCount; ++j)
            for (int g = 0; g < kGridPoints; ++g) {
                record->AbsorbanceSpectrum[m][j][static_cast<std::size_t>(g)] =
                    0.001f * static_cast<float>(g);
                record->TransmittanceSpectrum[m][j][static_cast<std::size_t>(g)] = 0.5f;
            }
    return record;
}

struct BadValueCase {
    int material;
    int measurement;
    int point;       // grid index: first, middle and the last (the vector loop's tail)
    bool absorbance; // which spectrum
    float value;
};

class SpectrumCheck : public ::testing::TestWithParam<BadValueCase> {};

TEST_P(SpectrumCheck, ResetsExactlyTheBadValueOnLoad) {
    const BadValueCase c = GetParam();
    ScratchFolder folder;
    auto saved = measuredRecord();
    GridArray& row = c.absorbance ? saved->AbsorbanceSpectrum[c.material][c.measurement]
                                  : saved->TransmittanceSpectrum[c.material][c.measurement];
    row[static_cast<std::size_t>(c.point)] = c.value;
    ASSERT_TRUE(SaveSessionFile(folder.sessions(), *saved));

    auto loaded = std::make_unique<SessionRecord>();
    ASSERT_TRUE(LoadSessionFile(folder.sessions(), "ROWS", *loaded));
    // The initial value (absorbance 0, transmittance 1) there; every other value as saved.
    auto expected = measuredRecord();
    GridArray& expectedRow = c.absorbance ? expected->AbsorbanceSpectrum[c.material][c.measurement]
                                          : expected->TransmittanceSpectrum[c.material][c.measurement];
    expectedRow[static_cast<std::size_t>(c.point)] = c.absorbance ? 0.0f : 1.0f;
    EXPECT_EQ(loaded->AbsorbanceSpectrum, expected->AbsorbanceSpectrum);
    EXPECT_EQ(loaded->TransmittanceSpectrum, expected->TransmittanceSpectrum);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpectrumCheck,
    ::testing::Values(BadValueCase{1, 1, 0, true, kNaN}, BadValueCase{1, 1, 1200, true, kInf},
                      BadValueCase{13, 5, 600, true, -kInf}, BadValueCase{25, 10, 1200, true, -kNaN},
                      BadValueCase{1, 1, 0, false, kInf}, BadValueCase{7, 3, 1199, false, kNaN},
                      BadValueCase{25, 10, 1200, false, -kInf}, BadValueCase{25, 10, 1197, false, kNaN}));

TEST(SpectrumCheck, KeepsTheLargestFiniteValuesAndCountsEveryFix) {
    auto record = measuredRecord();
    record->AbsorbanceSpectrum[2][2][5] = std::numeric_limits<float>::max();
    record->AbsorbanceSpectrum[2][2][6] = -std::numeric_limits<float>::max();
    record->AbsorbanceSpectrum[2][2][7] = std::numeric_limits<float>::denorm_min();
    record->TransmittanceSpectrum[3][4][1200] = kNaN;
    record->TransmittanceSpectrum[3][4][0] = kInf;
    EXPECT_EQ(SanitizeSession(*record), 2);
    EXPECT_EQ(record->AbsorbanceSpectrum[2][2][5], std::numeric_limits<float>::max());
    EXPECT_EQ(record->AbsorbanceSpectrum[2][2][6], -std::numeric_limits<float>::max());
    EXPECT_EQ(record->AbsorbanceSpectrum[2][2][7], std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(record->TransmittanceSpectrum[3][4][1200], 1.0f);
    EXPECT_EQ(record->TransmittanceSpectrum[3][4][0], 1.0f);
}

TEST(SessionImage, DoesNotDependOnWhatTheBufferHeldBefore) {
    auto record = measuredRecord();
    record->StudentNames = "Ann";
    std::vector<std::uint8_t> clean(kSessionFileSize, 0x00);
    std::vector<std::uint8_t> dirty(kSessionFileSize, 0xAB);
    WriteSessionImage(*record, clean.data());
    WriteSessionImage(*record, dirty.data());
    EXPECT_EQ(clean, dirty);
}

TEST(SessionImage, ASmallSessionSavedAfterAFullOneHoldsNothingOfIt) {
    // The save keeps one image buffer: the second file must not carry the first one's bytes.
    ScratchFolder folder;
    auto full = measuredRecord();
    full->StudentNames = "A long list of student names";
    ASSERT_TRUE(SaveSessionFile(folder.sessions(), *full));
    auto empty = std::make_unique<SessionRecord>();
    ResetSession(*empty);
    empty->SessionReference = "EMPTY";
    ASSERT_TRUE(SaveSessionFile(folder.sessions(), *empty));
    std::vector<std::uint8_t> expected(kSessionFileSize);
    WriteSessionImage(*empty, expected.data());
    EXPECT_EQ(ReadBytes(folder.sessions() / "EMPTY.tvr"), expected);
    EXPECT_EQ(I32At(expected, SessionOffsets::StudentNames), 0); // length byte and first characters
}

} // namespace
} // namespace orvane
