// SPDX-License-Identifier: GPL-3.0-or-later
// The instrument's state around a scan: reset, the remembered range, loading,
// clearing, accepting the baseline, and spectra stored into and viewed from
// the session record.
#include "instrument.h"
#include "session_file.h"
#include "spectral_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace orvane {
namespace {

// Allocated on the heap because a state holds six whole-spectrum grids. The reset takes the scan
// range from LastScanStart and LastScanEnd, so a test that depends on a particular range has to
// set it itself.
std::unique_ptr<MeasurementState> freshState() {
    auto state = std::make_unique<MeasurementState>();
    ResetMeasurement(*state);
    return state;
}

// Keeps the program-wide remembered range for the length of a test.
class RangeGuard {
public:
    // Declare the guard before writing to either global. Its destructor also runs when an ASSERT
    // leaves the test early, so a changed range cannot leak into the states that later tests get
    // from freshState.
    RangeGuard() : m_start(LastScanStart), m_end(LastScanEnd) {}
    ~RangeGuard() {
        LastScanStart = m_start;
        LastScanEnd = m_end;
    }

private:
    std::int32_t m_start, m_end;
};

// Each point is computed from its index, so rounding does not build up along the grid. With a step
// of 0 each point is exactly `first`, which is why flat ramps can be compared with FilledGrid by
// plain equality.
GridArray ramp(float first, float step) {
    GridArray a{};
    for (int i = 0; i < kGridPoints; ++i)
        a[i] = first + step * static_cast<float>(i);
    return a;
}

// One row of expectations: `speed` is the raw code before conversion, the other two are what that
// speed must give. Slower speeds resolve more detector levels and reveal fewer points per step.
struct SpeedCase {
    int speed;
    std::int32_t levels;
    std::int32_t step;
};

class SpeedTable : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(SpeedTable, LevelsAndRevealStep) {
    // The raw code goes through ScanSpeedFromCode first, so the rows for 0 and 4 check the
    // limiting as well: 0 must give the 1024 levels of code 1, and 4 the 16384 levels of code 3.
    EXPECT_EQ(DetectorLevels(ScanSpeedFromCode(GetParam().speed)), GetParam().levels);
    EXPECT_EQ(ScanStep(ScanSpeedFromCode(GetParam().speed)), GetParam().step);
}

// Codes outside 1..3 (a damaged caller) are taken as the nearest speed.
INSTANTIATE_TEST_SUITE_P(Table, SpeedTable,
                         ::testing::Values(SpeedCase{1, 1024, 25}, SpeedCase{2, 4096, 5},
                                           SpeedCase{3, 16384, 1}, SpeedCase{0, 1024, 25},
                                           SpeedCase{4, 16384, 1}));

// A stored spectrum's speed and mode come from the record's codes; a damaged
// code shows the nearest speed, and Absorbance for every mode code but 2.
struct StoredCodeCase {
    // The two codes are planted in the record as they stand, valid or not. The two enum values are
    // what ViewStored must make of them.
    std::int32_t speedCode;
    std::int32_t modeCode;
    ScanSpeed speed;
    DisplayMode mode;
};

class StoredCodes : public ::testing::TestWithParam<StoredCodeCase> {};

TEST_P(StoredCodes, ViewingReadsTheSettingsFromTheCodes) {
    const StoredCodeCase& c = GetParam();
    auto record = std::make_unique<SessionRecord>();
    // A new record holds 0 for the range of an unused slot, and ViewStored copies the range into
    // the state, so a real range is planted along with the codes.
    record->ScanStart[3][2] = 200;
    record->ScanEnd[3][2] = 800;
    record->ScanSpeed[3][2] = c.speedCode;
    record->ScanMode[3][2] = c.modeCode;
    auto state = freshState();
    const StoredScanSettings settings = ViewStored(*state, *record, 3, 2);
    EXPECT_EQ(settings.speed, c.speed);
    EXPECT_EQ(settings.mode, c.mode);
    // Stored again, the codes are the ones the record's layout keeps.
    StoreSample(*state, *record, 3, 2, settings.speed, settings.mode);
    // Viewing and storing again replaces a damaged code. A planted 7 is viewed as Slow and must
    // come back as the code of Slow, not as 7.
    EXPECT_EQ(record->ScanSpeed[3][2], CodeOf(c.speed));
    EXPECT_EQ(record->ScanMode[3][2], CodeOf(c.mode));
}

// The first three rows use valid codes. In the last three the speeds 0 and -5 fall to Fast and 7
// to Slow, while the modes 0 and 3 both read as Absorbance.
INSTANTIATE_TEST_SUITE_P(
    Table, StoredCodes,
    ::testing::Values(StoredCodeCase{1, 1, ScanSpeed::Fast, DisplayMode::Absorbance},
                      StoredCodeCase{2, 2, ScanSpeed::Medium, DisplayMode::Transmittance},
                      StoredCodeCase{3, 1, ScanSpeed::Slow, DisplayMode::Absorbance},
                      StoredCodeCase{0, 0, ScanSpeed::Fast, DisplayMode::Absorbance},
                      StoredCodeCase{7, 3, ScanSpeed::Slow, DisplayMode::Absorbance},
                      StoredCodeCase{-5, 2, ScanSpeed::Fast, DisplayMode::Transmittance}));

TEST(Reset, EveryFieldToItsValueAfterReset) {
    RangeGuard guard;
    // The remembered range differs from the full 200 to 800 nm, so the expectations below can tell
    // which of the two a field was reset to.
    LastScanStart = 250;
    LastScanEnd = 700;
    auto state = freshState();
    MeasurementState& s = *state;
    // Every field gets a value other than its reset value, so one that ResetMeasurement skipped
    // would fail below. The grids also differ from one another.
    s.CuvetteAbsorbance = ramp(0.1f, 0.001f);
    s.CuvetteTransmittance = ramp(0.2f, 0.0f);
    s.SampleAbsorbance = ramp(0.3f, 0.0f);
    s.SampleTransmittance = ramp(0.4f, 0.0f);
    s.ReferenceAbsorbance = ramp(0.5f, 0.0f);
    s.ReferenceTransmittance = ramp(0.6f, 0.0f);
    s.SampleLoaded = s.ReferenceMeasured = s.Scanning = s.TemperatureChanging = true;
    s.ReferenceStart = 300;
    s.ReferenceEnd = 400;
    s.ScanRangeStart = 310;
    s.ScanRangeEnd = 410;
    s.ScanPosition = 333;
    s.ScanStep = 25;
    s.CursorIndex = 999;
    s.CurrentTemperature = 2500;
    s.TargetTemperature = 2700;
    s.TemperatureMin = 12;
    s.TemperatureMax = 28;

    ResetMeasurement(s);

    EXPECT_EQ(s.CuvetteAbsorbance, FilledGrid(0.0f));
    // Transmittance is 10 to the power of minus absorbance, so an empty light path is absorbance 0
    // with transmittance 1. Clearing both kinds of grid to 0 would make them contradict each
    // other.
    EXPECT_EQ(s.CuvetteTransmittance, FilledGrid(1.0f));
    EXPECT_EQ(s.SampleAbsorbance, FilledGrid(0.0f));
    EXPECT_EQ(s.SampleTransmittance, FilledGrid(1.0f));
    EXPECT_EQ(s.ReferenceAbsorbance, FilledGrid(0.0f));
    EXPECT_EQ(s.ReferenceTransmittance, FilledGrid(1.0f));
    EXPECT_FALSE(s.SampleLoaded);
    EXPECT_FALSE(s.ReferenceMeasured);
    EXPECT_FALSE(s.Scanning);
    EXPECT_FALSE(s.TemperatureChanging);
    // The two ranges reset differently: the baseline's goes back to the full 200 to 800 nm, while
    // the scan range and the scan position follow the remembered 250 to 700.
    EXPECT_EQ(s.ReferenceStart, 200);
    EXPECT_EQ(s.ReferenceEnd, 800);
    EXPECT_EQ(s.ScanRangeStart, 250);
    EXPECT_EQ(s.ScanRangeEnd, 700);
    EXPECT_EQ(s.ScanPosition, 250);
    EXPECT_EQ(s.ScanStep, 1);
    // The cursor is a grid index, not a wavelength. The grid starts at 200 nm in steps of 0.5 nm,
    // so the range start of 250 nm is index (250 - 200) * 2 = 100.
    EXPECT_EQ(s.CursorIndex, 100);
    EXPECT_EQ(s.CurrentTemperature, 2000);
    EXPECT_EQ(s.TargetTemperature, 2000);
    EXPECT_EQ(s.TemperatureMin, 10);
    EXPECT_EQ(s.TemperatureMax, 30);
}

// The transmittance grids are checked because their reset value is 1: a state that was merely
// filled with zeros would fail. The last line checks that each call returns the same object, which
// the callers share.
TEST(Reset, TheProgramWideInstrumentStartsReset) {
    const MeasurementState& s = Measurement();
    EXPECT_EQ(s.CuvetteTransmittance, FilledGrid(1.0f));
    EXPECT_EQ(s.SampleTransmittance, FilledGrid(1.0f));
    EXPECT_EQ(s.ReferenceTransmittance, FilledGrid(1.0f));
    EXPECT_EQ(&s, &Measurement());
}

TEST(RememberedRange, SurvivesResetsOfEveryInstrument) {
    RangeGuard guard;
    auto first = freshState();
    first->ScanRangeStart = 250;
    first->ScanRangeEnd = 700;
    // RememberRange has to come before the reset, because the reset overwrites the state's range
    // with the remembered one.
    RememberRange(*first);
    ResetMeasurement(*first);
    auto other = freshState(); // another material or session starts the same way
    for (const MeasurementState* s : {first.get(), other.get()}) {
        EXPECT_EQ(s->ScanRangeStart, 250);
        EXPECT_EQ(s->ScanRangeEnd, 700);
        EXPECT_EQ(s->ScanPosition, 250);
        EXPECT_EQ(s->CursorIndex, 100);
    }
}

TEST(AcceptReferenceTest, BaselineTakesTheRangeNowSet) {
    auto state = freshState();
    // A fresh state has a baseline range of 200 to 800, so 300 to 520 can only get there by being
    // copied from the scan range.
    state->ScanRangeStart = 300;
    state->ScanRangeEnd = 520;
    AcceptReference(*state);
    EXPECT_TRUE(state->ReferenceMeasured);
    EXPECT_EQ(state->ReferenceStart, 300);
    EXPECT_EQ(state->ReferenceEnd, 520);
}

// ClearScan chooses by SampleLoaded which pair of grids to clear: the sample's when it is set, the
// baseline's when it is not. The cuvette grids describe what is in the light path and stay in both
// cases.
TEST(ClearScanTest, WithTheSampleLoadedOnlyTheSampleArraysAreCleared) {
    auto state = freshState();
    state->SampleAbsorbance = ramp(0.5f, 0.0f);
    state->SampleTransmittance = ramp(0.3f, 0.0f);
    state->ReferenceAbsorbance = ramp(0.04f, 0.0f);
    state->ReferenceTransmittance = ramp(0.9f, 0.0f);
    state->CuvetteAbsorbance = ramp(0.7f, 0.0f);

    state->SampleLoaded = true;
    ClearScan(*state);
    EXPECT_EQ(state->SampleAbsorbance, FilledGrid(0.0f));
    EXPECT_EQ(state->SampleTransmittance, FilledGrid(1.0f));
    EXPECT_EQ(state->ReferenceAbsorbance, FilledGrid(0.04f));
    EXPECT_EQ(state->ReferenceTransmittance, FilledGrid(0.9f));
    EXPECT_EQ(state->CuvetteAbsorbance, FilledGrid(0.7f));

    // The first clearing left the sample grid at 0, so it is filled again to show that the second
    // call leaves it alone. The baseline grids still hold 0.04 and 0.9 from above.
    state->SampleAbsorbance = ramp(0.5f, 0.0f);
    state->SampleLoaded = false;
    ClearScan(*state);
    EXPECT_EQ(state->ReferenceAbsorbance, FilledGrid(0.0f));
    EXPECT_EQ(state->ReferenceTransmittance, FilledGrid(1.0f));
    EXPECT_EQ(state->SampleAbsorbance, FilledGrid(0.5f));
    EXPECT_EQ(state->CuvetteAbsorbance, FilledGrid(0.7f));
}

// ---- Loading from the session record and the library -------------------------

TEST(LoadSampleTest, CuvetteIsConcentrationTimesAbsorptivityPlusSolvent) {
    auto record = std::make_unique<SessionRecord>();
    const int m = 9, k = 4;
    record->StockConcentration[m] = 0.5f; // mg/ml
    record->DilutionRatio[m][k] = 0.02f;
    // One mg/ml equals one g/L, so no factor of 1000 is needed: 0.02 * 0.5 = 0.01 g/L, divided by
    // the molar mass in g/mol. The relative tolerance of one in a million covers 0.02 being held
    // as a float.
    const double c = 0.02 * 0.5 / Material(m).MolarMass; // mol/L, as the floats hold it
    EXPECT_NEAR(MolarConcentration(*record, m, k), c, c * 1e-6);

    auto state = freshState();
    // The baseline is put in place before loading, because a sample is measured against it and
    // LoadSample must leave both the flag and the curve alone.
    state->ReferenceMeasured = true;
    state->ReferenceAbsorbance = ramp(0.04f, 0.0f);
    LoadSample(*state, *record, m, k);
    EXPECT_TRUE(state->SampleLoaded);
    EXPECT_TRUE(state->ReferenceMeasured);
    EXPECT_EQ(state->ReferenceAbsorbance, FilledGrid(0.04f)) << "loading keeps the baseline";
    for (int i = 0; i < kGridPoints; i += 37) {
        // The sum is limited to absorbances from 0 to 6 before it is stored. The transmittance is
        // then derived from the limited value, so the two grids agree: an absorbance of 2 gives
        // 0.01.
        const double expected = std::clamp(MolarConcentration(*record, m, k) * MolarAbsorptivity(m, i) +
                                               SolventAbsorbance(Material(m).Solvent, i),
                                           0.0, 6.0);
        EXPECT_FLOAT_EQ(state->CuvetteAbsorbance[i], static_cast<float>(expected)) << "index " << i;
        EXPECT_FLOAT_EQ(state->CuvetteTransmittance[i], std::exp(-state->CuvetteAbsorbance[i] * kLn10));
    }
}

TEST(LoadReferenceTest, PureSolventOfTheMaterial) {
    for (int m = 1; m <= kMaterialCount; ++m) {
        auto state = freshState();
        // Set beforehand so that the check below shows LoadReference clearing the flag. ClearScan
        // depends on it to pick the baseline grids.
        state->SampleLoaded = true;
        const Solvent solvent = LoadReference(*state, m);
        EXPECT_EQ(solvent, Material(m).Solvent);
        EXPECT_FALSE(state->SampleLoaded);
        // These indices are 200, 250, 500 and 800 nm, so both ends of the grid are included.
        for (int i : {0, 100, 600, 1200}) {
            EXPECT_EQ(state->CuvetteAbsorbance[i], SolventAbsorbance(solvent, i));
            EXPECT_EQ(state->CuvetteTransmittance[i], std::exp(-SolventAbsorbance(solvent, i) * kLn10));
        }
    }
}

struct BadSlot {
    int m;
    int k;
};

class OutOfRangeSlots : public ::testing::TestWithParam<BadSlot> {};

// A slot outside the record must be ignored by each function that takes one. The state and record
// keep their contents, and the functions that return something give a harmless default: Fast and
// Absorbance, a concentration of 0, or false.
TEST_P(OutOfRangeSlots, ChangeNothing) {
    const auto [m, k] = GetParam();
    auto record = std::make_unique<SessionRecord>();
    auto before = std::make_unique<SessionRecord>();
    auto state = freshState();
    state->SampleAbsorbance = ramp(0.25f, 0.0f);
    LoadSample(*state, *record, m, k);
    StoreSample(*state, *record, m, k, ScanSpeed::Slow, DisplayMode::Transmittance);
    const StoredScanSettings settings = ViewStored(*state, *record, m, k);
    EXPECT_EQ(settings.speed, ScanSpeed::Fast);
    EXPECT_EQ(settings.mode, DisplayMode::Absorbance);
    EXPECT_FALSE(state->SampleLoaded);
    EXPECT_EQ(state->CuvetteTransmittance, FilledGrid(1.0f));
    EXPECT_EQ(state->SampleAbsorbance, FilledGrid(0.25f));
    EXPECT_EQ(MolarConcentration(*record, m, k), 0.0);
    EXPECT_FALSE(StoreSampleAndSave(*state, m, k, ScanSpeed::Fast, DisplayMode::Absorbance));
    // LoadReference takes only the material, so it is called just for the rows with a bad
    // material. In the rows with a bad `k`, material 1 is valid and its solvent would really be
    // loaded.
    if (m < 1 || m > kMaterialCount) {
        EXPECT_EQ(LoadReference(*state, m), Solvent::Water);
        EXPECT_EQ(state->CuvetteTransmittance, FilledGrid(1.0f));
    }
    EXPECT_EQ(record->SpectrumMeasured, before->SpectrumMeasured);
}

// Each row breaks one index and keeps the other valid. Both indices count from 1, so 0 is out of
// range, and 11 is just past the last dilution, 10.
INSTANTIATE_TEST_SUITE_P(Table, OutOfRangeSlots,
                         ::testing::Values(BadSlot{0, 1}, BadSlot{26, 1}, BadSlot{-3, 1}, BadSlot{1, 0},
                                           BadSlot{1, 11}));

// ---- Stored spectra ----------------------------------------------------------

TEST(StoreSampleTest, WritesTheWholeGridTheFourFieldsAndTheFlag) {
    auto record = std::make_unique<SessionRecord>();
    auto state = freshState();
    state->SampleLoaded = true;
    state->ScanRangeStart = 300;
    state->ScanRangeEnd = 500;
    // Sloping curves make a shifted or partial copy visible, which flat ones would hide. The
    // absorbance runs from 0 to 1.2 at index 1200.
    state->SampleAbsorbance = ramp(0.0f, 0.001f);
    state->SampleTransmittance = ramp(1.0f, -0.0005f);

    StoreSample(*state, *record, 7, 3, ScanSpeed::Medium, DisplayMode::Transmittance);

    EXPECT_EQ(record->ScanStart[7][3], 300);
    EXPECT_EQ(record->ScanEnd[7][3], 500);
    EXPECT_EQ(record->ScanSpeed[7][3], 2);
    EXPECT_EQ(record->ScanMode[7][3], 2);
    EXPECT_EQ(record->AbsorbanceSpectrum[7][3], state->SampleAbsorbance)
        << "all 1201 points, not only 300-500 nm";
    EXPECT_EQ(record->TransmittanceSpectrum[7][3], state->SampleTransmittance);
    EXPECT_TRUE(record->SpectrumMeasured[7][3]);
    // No other slot changes.
    EXPECT_FALSE(record->SpectrumMeasured[7][4]);
    // Slot [3][7] is [7][3] with its indices swapped, so this catches a mix-up of material and
    // dilution.
    EXPECT_FALSE(record->SpectrumMeasured[3][7]);
    EXPECT_EQ(record->AbsorbanceSpectrum[7][4], FilledGrid(0.0f));
    EXPECT_EQ(record->ScanStart[7][2], 0);
}

TEST(ViewStoredTest, ShowsTheWholeStoredCurve) {
    auto record = std::make_unique<SessionRecord>();
    record->ScanStart[12][5] = 350;
    record->ScanEnd[12][5] = 640;
    record->ScanSpeed[12][5] = 3;
    record->ScanMode[12][5] = 2;
    record->AbsorbanceSpectrum[12][5] = ramp(0.1f, 0.001f);
    record->TransmittanceSpectrum[12][5] = ramp(0.9f, -0.0001f);
    auto state = freshState();
    state->ReferenceAbsorbance = ramp(0.04f, 0.0f);

    const StoredScanSettings settings = ViewStored(*state, *record, 12, 5);

    EXPECT_EQ(settings.speed, ScanSpeed::Slow);
    EXPECT_EQ(settings.mode, DisplayMode::Transmittance);
    EXPECT_EQ(state->ScanRangeStart, 350);
    EXPECT_EQ(state->ScanRangeEnd, 640);
    // The position is put at the end of the stored range, as after a finished scan, so the whole
    // curve is shown at once. The cursor goes to the start: (350 - 200) * 2 = 300.
    EXPECT_EQ(state->ScanPosition, 640);
    EXPECT_EQ(state->CursorIndex, 300);
    EXPECT_TRUE(state->SampleLoaded);
    // Viewing does not count as measuring a baseline: the flag stays false, and the baseline curve
    // already in the state is left as it was.
    EXPECT_FALSE(state->ReferenceMeasured);
    EXPECT_EQ(state->SampleAbsorbance, record->AbsorbanceSpectrum[12][5]);
    EXPECT_EQ(state->SampleTransmittance, record->TransmittanceSpectrum[12][5]);
    EXPECT_EQ(state->ReferenceAbsorbance, FilledGrid(0.04f));
}

// StoreSampleAndSave writes the program-wide record into Sessions/<reference>.tvr.
class StoreAndSave : public ::testing::Test {
protected:
    // The save path is relative, so each test works in a temporary folder of its own, emptied
    // first in case an earlier run left files there. Session() is shared by the whole program and
    // is reset here, since a test leaves its spectrum in it.
    void SetUp() override {
        m_previous = std::filesystem::current_path();
        m_folder = std::filesystem::temp_directory_path() /
                   ("orvane_instrument_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                    "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        std::filesystem::current_path(m_folder);
        // The reporter holds a pointer to this fixture, so TearDown has to remove it before the
        // fixture is destroyed.
        SetSessionMessageReporter([this](const std::string& message) { m_messages.push_back(message); });
        ResetSession(Session());
        Session().SessionReference = "SPECTRA";
    }
    void TearDown() override {
        SetSessionMessageReporter(nullptr);
        // Leave the folder before deleting it, because some systems refuse to remove the current
        // directory.
        std::filesystem::current_path(m_previous);
        std::filesystem::remove_all(m_folder);
    }
    std::filesystem::path m_previous, m_folder;
    std::vector<std::string> m_messages;
};

TEST_F(StoreAndSave, StoredSpectrumIsInTheSessionFile) {
    // Saving does not create the folder; without it the save fails, as the next test relies on.
    std::filesystem::create_directory("Sessions");
    auto state = freshState();
    state->SampleLoaded = true;
    state->ScanRangeStart = 250;
    state->ScanRangeEnd = 700;
    state->SampleAbsorbance = ramp(0.0f, 0.0015f);
    state->SampleTransmittance = ramp(1.0f, -0.0007f);

    EXPECT_TRUE(StoreSampleAndSave(*state, 4, 10, ScanSpeed::Fast, DisplayMode::Transmittance));

    EXPECT_TRUE(m_messages.empty());
    const auto path = std::filesystem::path("Sessions") / "SPECTRA.tvr";
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(std::filesystem::file_size(path), kSessionFileSize);
    // Loading into a separate record proves that the values come from the file and not from
    // Session(), which holds the same spectrum in memory.
    auto loaded = std::make_unique<SessionRecord>();
    ASSERT_TRUE(LoadSessionFile("Sessions", "SPECTRA", *loaded));
    EXPECT_TRUE(loaded->SpectrumMeasured[4][10]);
    EXPECT_EQ(loaded->ScanStart[4][10], 250);
    EXPECT_EQ(loaded->ScanEnd[4][10], 700);
    EXPECT_EQ(loaded->ScanSpeed[4][10], 1);
    EXPECT_EQ(loaded->ScanMode[4][10], 2);
    EXPECT_EQ(loaded->AbsorbanceSpectrum[4][10], state->SampleAbsorbance);
    EXPECT_EQ(loaded->TransmittanceSpectrum[4][10], state->SampleTransmittance);
}

TEST_F(StoreAndSave, FailedSaveIsReportedAndTheRecordKeepsTheSpectrum) {
    // No Sessions folder: the save fails.
    auto state = freshState();
    state->SampleLoaded = true;
    state->SampleAbsorbance = ramp(0.2f, 0.0f);
    EXPECT_FALSE(StoreSampleAndSave(*state, 4, 10, ScanSpeed::Fast, DisplayMode::Absorbance));
    EXPECT_EQ(m_messages, std::vector<std::string>{kFileCreationFailed});
    // The spectrum goes into the record before the file is written, and a failed save does not
    // undo that, so the measurement is still there for a later save.
    EXPECT_TRUE(Session().SpectrumMeasured[4][10]);
    EXPECT_EQ(Session().AbsorbanceSpectrum[4][10], FilledGrid(0.2f));
}

} // namespace
} // namespace orvane
