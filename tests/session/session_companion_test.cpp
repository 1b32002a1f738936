// SPDX-License-Identifier: GPL-3.0-or-later
// A session's companion file: the edition of each stored spectrum, read back
// only for the very spectrum it was written for, so that no crash, older
// program or hand edit ever shows a spectrum with the wrong edition.

#include "child_process.h"
#include "file_contents.h"
#include "scratch_folders.h"
#include "session_companion.h"
#include "session_file.h"
#include "session_fixtures.h"
#include "whole_file.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using testing::FreshRecord;
namespace fs = std::filesystem;

// Material 3 with measurements 1 and 2, and material 7 with measurement 4.
std::unique_ptr<SessionRecord> Measured(const std::string& reference, float level) {
    auto record = FreshRecord(reference);
    for (const auto& [m, j] : {std::pair{3, 1}, std::pair{3, 2}, std::pair{7, 4}}) {
        record->SpectrumMeasured[m][j] = true;
        record->AbsorbanceSpectrum[m][j].fill(level + 0.01f * static_cast<float>(j));
    }
    return record;
}

TEST(SessionCompanion, TagsComeBackForTheSpectraTheyWereWrittenFor) {
    auto record = Measured("CHEM-01", 0.5f);
    SessionCompanion companion;
    TagSpectrum(companion, *record, 3, 1, "literature");
    TagSpectrum(companion, *record, 3, 2, "standard");
    companion.otherLines.push_back("assignment 1 unknown 14");

    SessionCompanion read;
    ASSERT_EQ(ParseCompanion(CompanionText(companion, *record), "CHEM-01", read), CompanionStatus::Read);
    EXPECT_EQ(SpectrumEdition(read, *record, 3, 1), "literature");
    EXPECT_EQ(SpectrumEdition(read, *record, 3, 2), "standard");
    EXPECT_EQ(SpectrumEdition(read, *record, 7, 4), std::nullopt) << "never tagged";
    EXPECT_EQ(SpectrumEdition(read, *record, 5, 5), std::nullopt) << "never measured";
    // A line of a later version survives this version's save.
    EXPECT_EQ(read.otherLines, std::vector<std::string>{"assignment 1 unknown 14"});
    EXPECT_EQ(EditionsOfSession(read, *record), (std::vector<std::string>{"standard", "literature", ""}));

    // The spectrum changed since it was tagged (measured again by a program
    // that keeps no companion): its tag no longer counts, the others do.
    record->AbsorbanceSpectrum[3][1][600] = 1.25f;
    EXPECT_EQ(SpectrumEdition(read, *record, 3, 1), std::nullopt);
    EXPECT_EQ(SpectrumEdition(read, *record, 3, 2), "standard");
    // ... and is not written again.
    EXPECT_EQ(CompanionText(read, *record).find("spectrum 3 1 "), std::string::npos);
}

struct DamageCase {
    const char* name;
    std::string (*damage)(std::string text);
};

void PrintTo(const DamageCase& c, std::ostream* out) {
    *out << c.name;
}

class DamagedCompanion : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedCompanion, IsReadAsNoTagsAtAll) {
    auto record = Measured("CHEM-01", 0.5f);
    SessionCompanion companion;
    TagSpectrum(companion, *record, 3, 1, "literature");
    const std::string text = GetParam().damage(CompanionText(companion, *record));
    SessionCompanion read;
    read.otherLines.push_back("left from before");
    EXPECT_EQ(ParseCompanion(text, "CHEM-01", read), CompanionStatus::Damaged);
    EXPECT_TRUE(read.spectra.empty() && read.otherLines.empty());
}

// The checksum of a text without its "end" line, as the writer makes it.
std::string Closed(const std::string& body) {
    char sum[17];
    std::snprintf(sum, sizeof sum, "%016llx", static_cast<unsigned long long>(ContentChecksum(body)));
    return body + "end " + sum + "\n";
}

std::string Body(const std::string& text) {
    return text.substr(0, text.rfind("end "));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedCompanion,
    ::testing::Values(DamageCase{"Empty", [](std::string) { return std::string(); }},
                      DamageCase{"CutShort", [](std::string t) { return t.substr(0, t.size() / 2); }},
                      DamageCase{"WithoutItsLastNewline",
                                 [](std::string t) { return t.substr(0, t.size() - 1); }},
                      DamageCase{"OneByteChanged",
                                 [](std::string t) {
                                     t[t.find("literature")] = 'L';
                                     return t;
                                 }},
                      DamageCase{"EditedByHandAndResealed",
                                 [](std::string) {
                                     // A well-formed file that is no companion of this format.
                                     return Closed("Orvane 3 companion 2\nsession CHEM-01\n");
                                 }},
                      DamageCase{"OfAnotherSession",
                                 [](std::string t) {
                                     std::string body = Body(t);
                                     body.replace(body.find("CHEM-01"), 7, "CHEM-02");
                                     return Closed(body);
                                 }},
                      DamageCase{"WithoutItsSession",
                                 [](std::string t) {
                                     std::string body = Body(t);
                                     body.erase(body.find("session "),
                                                std::string("session CHEM-01\n").size());
                                     return Closed(body);
                                 }},
                      DamageCase{"ASpectrumOutsideTheRecord",
                                 [](std::string t) {
                                     std::string body = Body(t);
                                     body.replace(body.find("spectrum 3 1"), 12, "spectrum 26 1");
                                     return Closed(body);
                                 }},
                      DamageCase{"AFingerprintTooShort",
                                 [](std::string t) {
                                     std::string body = Body(t);
                                     body.erase(body.find(" ", body.find("literature")) + 1, 1);
                                     return Closed(body);
                                 }},
                      DamageCase{"ABareSessionLine",
                                 [](std::string) { return Closed("Orvane 3 companion 1\nsession\n"); }}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

// The program's saves: the session file, then its companion, under one lock.
// A save cut off at any byte, of either file, leaves every spectrum either
// tagged with the edition it was measured with or untagged, never tagged
// with another.
TEST(SessionCompanionSaves, ACutAnywhereNeverTagsASpectrumWrongly) {
    testing::WorkingFolder folder;
    const auto older = Measured("C", 0.5f);
    const auto newer = Measured("C", 0.75f);
    const std::string oldText = [&] {
        SessionCompanion c;
        TagSpectrum(c, *older, 3, 1, "standard");
        TagSpectrum(c, *older, 3, 2, "standard");
        return CompanionText(c, *older);
    }();
    // Cuts in the session file's write, at its end, and all through the
    // companion's (which follows it).
    const auto session = static_cast<std::int64_t>(kSessionFileSize);
    std::vector<std::int64_t> cuts{0, session / 3, session - 1, session};
    for (std::int64_t at = 1; at <= static_cast<std::int64_t>(oldText.size()) + 8; at += 9)
        cuts.push_back(session + at);
    int tagged = 0, untagged = 0;
    for (const std::int64_t at : cuts) {
        ASSERT_TRUE(SaveSessionFile(SessionsFolder(), *older));
        testing::WriteText(CompanionPath(SessionsFolder(), "C"), oldText);
        const int child = testing::InChild([&] {
            LoadSession("C");
            Session() = *newer;
            // Measured again, with the other edition.
            TagSpectrum(Companion(), Session(), 3, 1, "literature");
            CutWritesForTesting(at);
            return SaveSession() ? 0 : 1;
        });
        ASSERT_EQ(child, 0);
        auto read = FreshRecord("X");
        ASSERT_EQ(ReadSessionFile(SessionsFolder(), "C", *read), LoadStatus::Loaded);
        SessionCompanion companion;
        ReadCompanion(SessionsFolder(), "C", companion);
        const bool isNew = read->AbsorbanceSpectrum[3][1] == newer->AbsorbanceSpectrum[3][1];
        const std::optional<std::string> edition = SpectrumEdition(companion, *read, 3, 1);
        if (edition) {
            EXPECT_EQ(*edition, isNew ? "literature" : "standard") << "cut at " << at;
            ++tagged;
        } else {
            ++untagged;
        }
        // Measurement 2 was never measured again: it keeps its tag unless the
        // companion itself was cut.
        if (const auto second = SpectrumEdition(companion, *read, 3, 2)) {
            EXPECT_EQ(*second, "standard") << "cut at " << at;
        }
        for (const auto& entry : fs::directory_iterator(SessionsFolder()))
            if (entry.path().filename().string().front() == '.')
                fs::remove(entry.path());
    }
    EXPECT_GT(tagged, 0);
    EXPECT_GT(untagged, 0) << "no cut fell between the two files";
    // Uncut, the new spectrum is tagged.
    LoadSession("C");
    Session() = *newer;
    TagSpectrum(Companion(), Session(), 3, 1, "literature");
    ASSERT_TRUE(SaveSession());
    ResetSession();
    EXPECT_TRUE(Companion().spectra.empty());
    LoadSession("C");
    EXPECT_EQ(SpectrumEdition(Companion(), Session(), 3, 1), "literature");
    EXPECT_EQ(SpectrumEdition(Companion(), Session(), 7, 4), std::nullopt);
    ResetSession();
    ForgetSessionFile();
}

// A session made earlier, or by another program, has no companion: it loads
// and saves as ever, its spectra untagged; a companion appears with the first
// spectrum measured.
TEST(SessionCompanionSaves, ASessionWithoutACompanionKeepsWorking) {
    testing::WorkingFolder folder;
    ASSERT_TRUE(SaveSessionFile(SessionsFolder(), *Measured("OLD", 0.5f)));
    LoadSession("OLD");
    ASSERT_EQ(Session().SessionReference, "OLD");
    EXPECT_EQ(EditionsOfSession(Companion(), Session()), std::vector<std::string>{""});
    ASSERT_TRUE(SaveSession());
    SessionCompanion written;
    EXPECT_EQ(ReadCompanion(SessionsFolder(), "OLD", written), CompanionStatus::Missing);
    Session().AbsorbanceSpectrum[3][1].fill(0.25f);
    TagSpectrum(Companion(), Session(), 3, 1, "standard");
    ASSERT_TRUE(SaveSession());
    ASSERT_EQ(ReadCompanion(SessionsFolder(), "OLD", written), CompanionStatus::Read);
    EXPECT_EQ(EditionsOfSession(written, Session()), (std::vector<std::string>{"standard", ""}));
    EXPECT_EQ(EditionsOfSession(written, Session(), 3), (std::vector<std::string>{"standard", ""}));
    EXPECT_EQ(EditionsOfSession(written, Session(), 7), std::vector<std::string>{""});
    EXPECT_TRUE(EditionsOfSession(written, Session(), 5).empty());
    ResetSession();
    ForgetSessionFile();
}

TEST(SessionCompanion, NamesBesideTheSession) {
    EXPECT_EQ(CompanionPath("Sessions", "CHEM-01"), fs::path("Sessions") / "CHEM-01.tvc");
    std::string reference;
    EXPECT_TRUE(IsCompanionName("CHEM-01.tvc", &reference));
    EXPECT_EQ(reference, "CHEM-01");
    EXPECT_FALSE(IsCompanionName(".CHEM-01.tvc.a1b2c3"));
    EXPECT_FALSE(IsCompanionName("CHEM-01.tvr"));
    EXPECT_FALSE(IsCompanionName(".tvc"));
}

} // namespace
} // namespace orvane
