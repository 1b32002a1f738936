// SPDX-License-Identifier: GPL-3.0-or-later
// The class results: a row per measured spectrum, its peak within its own
// scan, and CSV text that reads the same in every spreadsheet and locale.

#include "calibration.h"
#include "class_results.h"
#include "csv_text.h"
#include "file_contents.h"
#include "instrument_scans.h"
#include "random.h"
#include "scratch_folders.h"
#include "session_fixtures.h"
#include "spectral_library.h"
#include "whole_file.h"

#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace orvane {
namespace {

using testing::FreshRecord;

// Material 3 with stock; measurements 2 and 5 measured, 4 diluted only.
std::unique_ptr<SessionRecord> MeasuredSession() {
    auto record = FreshRecord("R1");
    record->StudentNames = "Ann Lee";
    record->StockPrepared[3] = true;
    record->StockWeight[3] = 25.0f;
    record->StockFlask[3] = 3; // 25 ml
    record->StockFill[3] = 100.0f;
    record->StockConcentration[3] = 1.0f; // mg/ml
    for (const int j : {2, 4, 5}) {
        record->DilutionPrepared[3][j] = true;
        record->DilutionRatio[3][j] = 0.01f * static_cast<float>(j);
        record->DilutionPipette[3][j] = j; // 50, 100, 125 µl
        record->DilutionFlask[3][j] = 2;   // 10 ml
        record->DilutionFill[3][j] = 100.0f;
    }
    for (const int j : {2, 5}) {
        record->SpectrumMeasured[3][j] = true;
        record->ScanStart[3][j] = 400;
        record->ScanEnd[3][j] = 700;
        record->ScanSpeed[3][j] = j == 2 ? 2 : 3;
        GridArray& a = record->AbsorbanceSpectrum[3][j];
        a[IndexOfWholeWavelength(300)] = 2.0f; // outside the scan: ignored
        a[IndexOfWholeWavelength(520) + 1] = 0.125f * static_cast<float>(j);
        a[IndexOfWholeWavelength(800)] = 3.0f; // outside the scan: ignored
    }
    return record;
}

TEST(ClassResults, OneRowPerMeasuredSpectrumWithItsPeakInsideTheScan) {
    const auto record = MeasuredSession();
    const std::vector<ClassResultRow> rows = ClassResultRows(*record, "R1");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].measurement, 2);
    EXPECT_EQ(rows[1].measurement, 5);
    for (const ClassResultRow& row : rows) {
        EXPECT_EQ(row.reference, "R1");
        EXPECT_EQ(row.material, 3);
        EXPECT_EQ(row.stockFlask_ml, 25);
        EXPECT_DOUBLE_EQ(row.peakWavelength_nm, 520.5);
        EXPECT_FLOAT_EQ(static_cast<float>(row.peakAbsorbance), 0.125f * static_cast<float>(row.measurement));
        // mg/ml is g/L: ratio × g/L ÷ g/mol.
        const double expected = static_cast<double>(record->DilutionRatio[3][row.measurement]) * 1.0 /
                                static_cast<double>(Material(3).MolarMass);
        EXPECT_NEAR(row.concentration_molPerL, expected, expected * 1e-6);
    }
}

// Rhodamine 6G with its strongest sample capped at 2.000 over 519–538.5 nm:
// every row names the band (529.5 nm in the library) found from the readings
// below the cap, never the start of the plateau; alone, the capped spectrum
// names no maximum there at all.
TEST(ClassResults, MaximumIsTheBandOfTheUsableReadings) {
    constexpr int kRhodamine = 23;
    SeedRandom(31);
    auto record = FreshRecord("R6G");
    for (const auto& [j, ratio] : {std::pair{1, 0.004f}, {2, 0.008f}, {3, 0.03f}}) {
        testing::InstrumentScan scan;
        scan.dilutionRatio = ratio;
        scan.speed = ScanSpeed::Medium;
        scan.startNm = 400;
        scan.endNm = 650;
        testing::MeasureOnInstrument(*record, kRhodamine, j, scan);
    }
    int band = IndexOfWholeWavelength(450);
    for (int k = band; k <= IndexOfWholeWavelength(600); ++k)
        if (MolarAbsorptivity(kRhodamine, k) > MolarAbsorptivity(kRhodamine, band))
            band = k;
    ASSERT_EQ(record->AbsorbanceSpectrum[kRhodamine][3][static_cast<std::size_t>(band)], 2.0f);
    for (const ClassResultRow& row : ClassResultRows(*record, "R6G"))
        EXPECT_NEAR(row.peakWavelength_nm, WavelengthOfIndex(band), 1.0) << row.measurement;

    record->SpectrumMeasured[kRhodamine][1] = false;
    record->SpectrumMeasured[kRhodamine][2] = false;
    const std::vector<ClassResultRow> alone = ClassResultRows(*record, "R6G");
    ASSERT_EQ(alone.size(), 1u);
    if (!std::isnan(alone[0].peakWavelength_nm)) {
        EXPECT_GT(std::abs(alone[0].peakWavelength_nm - WavelengthOfIndex(band)), 30.0);
        EXPECT_LE(alone[0].peakAbsorbance, 1.5);
    }
    EXPECT_EQ(ClassResultsCsvRows(alone).find(",519.0,"), std::string::npos);
}

// A folder read for the class results reads of each session its head and
// the spectra of its measured samples, nothing more, and gives the rows a
// whole load of the file gives.
TEST(ClassResults, AFolderIsReadByHeadsAndMeasuredSpectraOnly) {
    testing::ScratchFolder scratch;
    auto measured = MeasuredSession();
    // An unmeasured sample's spectrum is never read; a measured one that
    // holds a value no number is cleaned as a load cleans it.
    measured->AbsorbanceSpectrum[3][4].fill(9.0f);
    measured->AbsorbanceSpectrum[3][5][IndexOfWholeWavelength(600)] = std::numeric_limits<float>::quiet_NaN();
    ASSERT_TRUE(SaveSessionFile(scratch.sessions(), *measured));
    // Measurement 2 was measured with the literature edition; 5 is not recorded.
    SessionCompanion companion;
    TagSpectrum(companion, *measured, 3, 2, "literature");
    ASSERT_TRUE(WriteCompanion(scratch.sessions(), *measured, companion).ok());
    auto empty = FreshRecord("R2");
    ASSERT_TRUE(SaveSessionFile(scratch.sessions(), *empty));
    testing::WriteText(scratch.sessions() / "notes.tvr", "not a session");

    const ClassResults results = CollectClassResults(scratch.sessions());
    auto whole = FreshRecord("NONE");
    ASSERT_EQ(ReadSessionFile(scratch.sessions(), "R1", *whole), LoadStatus::Loaded);
    const std::vector<ClassResultRow> rows = ClassResultRows(*whole, "R1", &companion);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].edition, "literature");
    EXPECT_EQ(rows[1].edition, "");
    EXPECT_EQ(results.csv, ClassResultsCsvHeading() + ClassResultsCsvRows(rows));
    EXPECT_EQ(results.sessions, 2u);
    EXPECT_EQ(results.spectra, 2u);
    ASSERT_EQ(results.skipped.size(), 1u);
    EXPECT_EQ(results.skipped[0].fileName, "notes.tvr");
    // Each session's head twice (once to tell a session, once with its
    // spectra from the same opened file), and two spectra.
    EXPECT_EQ(results.bytesRead, 4 * kSessionHeadSize + 2 * 4 * kGridPoints);
}

// A save cut short halfway leaves its journal: the results read what a login
// would load, the journal's whole image.
TEST(ClassResults, ASessionWithACutSaveIsReadAsALoadReadsIt) {
    testing::ScratchFolder scratch;
    auto record = MeasuredSession();
    ASSERT_TRUE(SaveSessionFile(scratch.sessions(), *record));
    record->AbsorbanceSpectrum[3][2][IndexOfWholeWavelength(520) + 1] = 1.5f;
    std::vector<std::uint8_t> image(kSessionFileSize);
    WriteSessionImage(*record, image.data());
    testing::WriteText(
        SessionJournalPath(scratch.sessions(), "R1"),
        JournalBytes(std::string_view(reinterpret_cast<const char*>(image.data()), image.size())));

    const ClassResults results = CollectClassResults(scratch.sessions());
    EXPECT_EQ(results.csv, ClassResultsCsvHeading() + ClassResultsCsvRows(ClassResultRows(*record, "R1")));
}

TEST(ClassResults, NoSpectraNoRows) {
    auto record = FreshRecord();
    record->StockPrepared[1] = true;
    record->DilutionPrepared[1][1] = true;
    EXPECT_TRUE(ClassResultRows(*record, "X").empty());
}

TEST(ClassResults, CsvRowsAreExactAndLocaleNeutral) {
    // A locale with a decimal comma must change nothing (where it is installed).
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    const auto record = MeasuredSession();
    std::vector<ClassResultRow> rows = ClassResultRows(*record, "R1");
    rows.resize(1);
    rows[0].concentration_molPerL = 1.25e-5;
    // A flask filled short of the mark by less than a tenth of a percent is
    // still told apart from one filled to it.
    rows[0].stockFill_percent = static_cast<double>(99.96f);
    rows[0].dilutionFill_percent = static_cast<double>(100.04f);
    const std::string csv = ClassResultsCsvHeading() + ClassResultsCsvRows(rows);
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(csv,
              "Reference,Student names,Material,Material name,Measurement,Stock weight (mg),Stock flask (ml),"
              "Stock fill (%),Stock concentration (mg/ml),Dilution ratio,Concentration (mol/L),"
              "Scan start (nm),Scan end (nm),Scan speed,Maximum at (nm),Maximum absorbance,Edition,"
              "Dilution pipette (ml),Dilution flask (ml),Dilution fill (%)\r\n"
              "R1,Ann Lee,3," +
                  CsvField(Material(3).Name) +
                  ",2,25.00,25,99.96,1.0000,0.02,1.25e-05,400,700,Medium,520.5,0.2500,not recorded,"
                  "0.050,10,100.04\r\n");
}

struct FieldCase {
    const char* name;
    std::string text;
    std::string plain;
    std::string asText;
};

class CsvFields : public ::testing::TestWithParam<FieldCase> {};

TEST_P(CsvFields, QuoteWhereNeededAndDisarmFormulas) {
    EXPECT_EQ(CsvField(GetParam().text), GetParam().plain);
    EXPECT_EQ(CsvTextField(GetParam().text), GetParam().asText);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvFields,
    ::testing::Values(FieldCase{"Plain", "Ann Lee", "Ann Lee", "Ann Lee"}, FieldCase{"Empty", "", "", ""},
                      FieldCase{"Comma", "Lee, Ann", "\"Lee, Ann\"", "\"Lee, Ann\""},
                      FieldCase{"Quote", "Sam \"Red\"", "\"Sam \"\"Red\"\"\"", "\"Sam \"\"Red\"\"\""},
                      FieldCase{"LineBreak", "a\nb", "\"a\nb\"", "\"a\nb\""},
                      FieldCase{"CarriageReturn", "a\rb", "\"a\rb\"", "\"a\rb\""},
                      FieldCase{"Formula", "=1+2", "=1+2", "'=1+2"},
                      FieldCase{"FormulaWithComma", "=SUM(A1,A2)", "\"=SUM(A1,A2)\"", "\"'=SUM(A1,A2)\""},
                      FieldCase{"Plus", "+49", "+49", "'+49"}, FieldCase{"Minus", "-A", "-A", "'-A"},
                      FieldCase{"At", "@x", "@x", "'@x"},
                      FieldCase{"Semicolon", "A;=2+3;", "\"A;=2+3;\"", "\"A;'=2+3;\""},
                      FieldCase{"SessionFile", "S4;=4+4;.tvr", "\"S4;=4+4;.tvr\"", "\"S4;'=4+4;.tvr\""},
                      FieldCase{"Tab", "a\t-b", "\"a\t-b\"", "\"a\t'-b\""},
                      FieldCase{"LeadingTab", "\tx", "\"\tx\"", "\"'\tx\""},
                      FieldCase{"FormulaAfterComma", "Lee,+1", "\"Lee,+1\"", "\"Lee,'+1\""},
                      FieldCase{"Unicode", "M\xC3\xBCller", "M\xC3\xBCller", "M\xC3\xBCller"}),
    [](const ::testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

struct NumberCase {
    const char* name;
    double value;
    int digits;
    std::string fixed;
    std::string significant;
};

class CsvNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(CsvNumbers, PointAsSeparatorNoMinusZero) {
    EXPECT_EQ(CsvFixed(GetParam().value, GetParam().digits), GetParam().fixed);
    EXPECT_EQ(CsvSignificant(GetParam().value, GetParam().digits), GetParam().significant);
}

INSTANTIATE_TEST_SUITE_P(Cases, CsvNumbers,
                         ::testing::Values(NumberCase{"Whole", 25.0, 2, "25.00", "25"},
                                           NumberCase{"Fraction", 0.125, 3, "0.125", "0.125"},
                                           NumberCase{"Small", 1.25e-5, 3, "0.000", "1.25e-05"},
                                           NumberCase{"MinusZero", -0.0, 2, "0.00", "0"},
                                           NumberCase{"RoundsToZero", -0.0004, 3, "0.000", "-0.0004"},
                                           NumberCase{"Negative", -0.5, 1, "-0.5", "-0.5"},
                                           NumberCase{"NotANumber", std::nan(""), 2, "", ""}),
                         [](const ::testing::TestParamInfo<NumberCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace orvane
