// SPDX-License-Identifier: GPL-3.0-or-later
// The committed CSV tables are exactly what the band description gives, and
// the program holds exactly the committed values, so nobody edits numbers by
// hand and the build cannot drift from the files.
#include "file_contents.h"
#include "materials.h"
#include "spectra_generator.h"
#include "spectral_library.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace orvane {
namespace {

// A file of the committed spectral tables and their description.
std::string ReadFile(const std::string& name) {
    // ORVANE_SPECTRA_DIR is a macro that the build has to define; the file name is appended to it
    // as a path, so callers pass bare names.
    return testing::ReadText(std::filesystem::path(ORVANE_SPECTRA_DIR) / name);
}

// The CSV as lines of fields.
std::vector<std::vector<std::string>> Fields(const std::string& csv) {
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(csv);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::istringstream cells(line);
        std::string cell;
        // Splitting is on bare commas with no notion of quotes, so a quoted comma would still cut
        // a field in two. An empty field in the middle is kept, but one after a trailing comma is
        // not: "a,,b" gives three fields and "a," gives one. The size checks in the tests below
        // count on this.
        while (std::getline(cells, cell, ','))
            fields.push_back(cell);
        lines.push_back(fields);
    }
    return lines;
}

// Where two texts first differ, as "line n".
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::istringstream ia(a), ib(b);
    std::string la, lb;
    for (int line = 1;; ++line) {
        // Both texts are read before anything is compared, so the two streams stay on the same
        // line number and a text that ends early shows up as moreA != moreB.
        const bool moreA = static_cast<bool>(std::getline(ia, la));
        const bool moreB = static_cast<bool>(std::getline(ib, lb));
        if (!moreA && !moreB)
            return "line endings or the last byte";
        if (moreA != moreB || la != lb)
            return "line " + std::to_string(line) + ":\n  committed: " + la + "\n  generated: " + lb;
    }
}

// Runs the generator once for the whole suite and shares the result, which the tests only read.
// The plain SpectralTables tests further down belong to another suite and cannot use s_result.
class SpectralTablesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_result =
            new spectra::GenerationResult(spectra::GenerateSpectralTables(ReadFile("spectral_bands.txt")));
    }
    static void TearDownTestSuite() {
        // The fixture owns the result through a raw pointer. Clearing it after the delete leaves
        // no dangling pointer behind if the suite is set up again in the same process.
        delete s_result;
        s_result = nullptr;
    }
    static spectra::GenerationResult* s_result;
};

spectra::GenerationResult* SpectralTablesTest::s_result = nullptr;

TEST_F(SpectralTablesTest, DescriptionGivesEveryFeatureItAsksFor) {
    // Each problem becomes its own non-fatal failure, so one run lists them all and the size
    // checks still follow.
    for (const auto& problem : s_result->problems)
        ADD_FAILURE() << problem;
    EXPECT_EQ(s_result->tables.absorptivity.size(), static_cast<std::size_t>(kMaterialCount));
    EXPECT_EQ(s_result->tables.solvents.size(), 4u);
}

TEST_F(SpectralTablesTest, CommittedCsvFilesAreWhatTheGeneratorWrites) {
    const struct {
        const char* file;
        std::string generated;
    } tables[] = {
        {spectra::kAbsorptivityCsvName, spectra::AbsorptivityCsv(s_result->tables)},
        {spectra::kSolventCsvName, spectra::SolventCsv(s_result->tables)},
        {spectra::kLampCsvName, spectra::LampCsv(s_result->tables)},
    };
    for (const auto& t : tables) {
        const std::string committed = ReadFile(t.file);
        ASSERT_FALSE(committed.empty()) << t.file;
        // Comparing inside EXPECT_TRUE keeps both whole files out of the failure output. The
        // streamed message, and with it FirstDifference, is evaluated only when the texts differ.
        EXPECT_TRUE(committed == t.generated)
            << t.file << " differs from the band description's output at "
            << FirstDifference(committed, t.generated)
            << "\nRegenerate with the orvane_spectra_regenerate target instead of editing the file.";
    }
}

// The lookups hold the committed values, value for value.
TEST(SpectralTables, ProgramHoldsTheCommittedValues) {
    const auto absorptivity = Fields(ReadFile(spectra::kAbsorptivityCsvName));
    const auto solvents = Fields(ReadFile(spectra::kSolventCsvName));
    const auto lamps = Fields(ReadFile(spectra::kLampCsvName));
    // One header line plus one line per grid point. These checks must be fatal, because the loop
    // indexes the rows without looking at their number again.
    ASSERT_EQ(absorptivity.size(), static_cast<std::size_t>(kGridPoints + 1));
    ASSERT_EQ(solvents.size(), static_cast<std::size_t>(kGridPoints + 1));
    ASSERT_EQ(lamps.size(), static_cast<std::size_t>(kGridPoints + 1));
    for (int k = 0; k < kGridPoints; ++k) {
        // Row 0 is the header, so grid index k sits in row k + 1: index 0 is read from the second
        // line of each file.
        const auto& a = absorptivity[k + 1];
        const auto& s = solvents[k + 1];
        const auto& l = lamps[k + 1];
        // Column 0 is the wavelength, hence one field more than there are materials, four solvents
        // or two lamps. A short row stops the test before a[m], s[v] or l[2] could read past its
        // end.
        ASSERT_EQ(a.size(), static_cast<std::size_t>(kMaterialCount + 1));
        ASSERT_EQ(s.size(), 5u);
        ASSERT_EQ(l.size(), 3u);
        // Equality is exact, without a tolerance: the text is parsed as a float and the computed
        // wavelength is cast to float before the two meet.
        ASSERT_EQ(std::strtof(a[0].c_str(), nullptr), static_cast<float>(WavelengthOfIndex(k)));
        // Material and solvent numbers start at 1, so they double as column numbers once the
        // wavelength has taken column 0.
        for (int m = 1; m <= kMaterialCount; ++m)
            ASSERT_EQ(MolarAbsorptivity(m, k), std::strtof(a[m].c_str(), nullptr))
                << "material " << m << " index " << k;
        for (int v = 1; v <= 4; ++v)
            ASSERT_EQ(SolventAbsorbance(static_cast<Solvent>(v), k), std::strtof(s[v].c_str(), nullptr))
                << "solvent " << v << " index " << k;
        ASSERT_EQ(UltravioletLampIntensity(k), std::strtof(l[1].c_str(), nullptr)) << k;
        ASSERT_EQ(VisibleLampIntensity(k), std::strtof(l[2].c_str(), nullptr)) << k;
    }
}

// Column order is row order: the headers name the materials and solvents.
TEST(SpectralTables, HeadersNameTheRowsInTableOrder) {
    const auto absorptivity = Fields(ReadFile(spectra::kAbsorptivityCsvName));
    ASSERT_FALSE(absorptivity.empty());
    ASSERT_EQ(absorptivity[0].size(), static_cast<std::size_t>(kMaterialCount + 1));
    EXPECT_EQ(absorptivity[0][0], "wavelength_nm");
    // Non-fatal, so a swapped pair of columns is reported as two failures, one for each misplaced
    // name.
    for (int m = 1; m <= kMaterialCount; ++m)
        EXPECT_EQ(absorptivity[0][m], Material(m).Name);
    const auto solvents = Fields(ReadFile(spectra::kSolventCsvName));
    ASSERT_FALSE(solvents.empty());
    ASSERT_EQ(solvents[0].size(), 5u);
    for (int v = 1; v <= 4; ++v)
        EXPECT_EQ(solvents[0][v], SolventName(static_cast<Solvent>(v)));
    const auto lamps = Fields(ReadFile(spectra::kLampCsvName));
    ASSERT_FALSE(lamps.empty());
    EXPECT_EQ(lamps[0], (std::vector<std::string>{"wavelength_nm", "Ultraviolet", "Visible"}));
}

// A broken description is reported, never a crash and never a table.
class BrokenDescriptionTest : public ::testing::TestWithParam<const char*> {};

// Only the presence of a problem is checked, not its wording or how many there are, so messages
// can be reworded freely.
TEST_P(BrokenDescriptionTest, IsReportedAsAProblem) {
    const auto result = spectra::GenerateSpectralTables(GetParam());
    EXPECT_FALSE(result.problems.empty());
}

// The two lamp literals near the end have no comma between them, so the compiler joins them into
// one description with two blocks. A comma there would turn them into two separate cases.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenDescriptionTest,
    ::testing::Values("absorptivity 1 \"A\"\n  band 300 width 2000 peak 10\n",      // no end
                      "absorptivity 1 \"A\"\n  band 300 width wide peak 10\nend\n", // not a number
                      "absorptivity 1 \"A\"\n  colour blue\nend\n",                 // unknown keyword
                      "absorptivity 1 \"A\"\n  band 300 width 2000\nend\n",         // no amount
                      "absorptivity 2 \"A\"\n  strongest 300 10\n  band 300 peak 10\nend\n", // out of order
                      "spectrum 1\nend\n",                                                   // unknown block
                      "absorptivity 1 \"A\"\n  strongest 300 10\n  band 300 peak 10\nend\n", // no lamps
                      "absorptivity 1 \"A\"\n  range 500 300\nend\n",                        // falling range
                      "absorptivity 1 \"A\"\n  band 300.2 peak 10\nend\n",                   // off the grid
                      "solvent 1 \"S\"\n  point 900 0.1\n  point 200 0.2\nend\n", // outside, falling
                      "lamp visible\n  flat 220 0.01\n  point 250 0.02\n  point 800 1.6\nend\n"
                      "lamp ultraviolet\n  point 200 1\nend\n", // one point
                      ""));

TEST(SpectralTables, FloatTextReadsBackAndLooksLikeAFloat) {
    // Whole values keep a ".0" (2.0f gives "2.0", not "2"), while the exponent form "1e-05" stands
    // without a point.
    const struct {
        float value;
        const char* text;
    } cases[] = {{2.0f, "2.0"},         {0.0f, "0.0"},           {0.1f, "0.1"},
                 {96953.0f, "96953.0"}, {0.031757f, "0.031757"}, {1e-05f, "1e-05"}};
    for (const auto& c : cases) {
        EXPECT_EQ(spectra::FloatText(c.value), c.text);
        // The short text need not be the float's exact value, only closer to it than to any other
        // float: 0.1f is really about 0.1000000015, yet "0.1" parses back to the same bits. The
        // temporary string lives until the end of the full expression, so c_str() stays valid
        // during the call.
        EXPECT_EQ(std::strtof(spectra::FloatText(c.value).c_str(), nullptr), c.value);
    }
}

} // namespace
} // namespace orvane
