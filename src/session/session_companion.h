// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A session's companion file: what the session file's fixed layout cannot
// hold, beside it as "REF.tvc" in the same folder. Today: the spectral
// edition each stored spectrum was measured with. A text file of lines
// (UTF-8, "\n"), its first line naming the format:
//
//   Orvane 3 companion 1
//   session CHEM-01
//   spectrum 3 2 literature 9f0c3a51d2e47b18
//   end 5d1e0a6f3b2c7d94
//
// "spectrum M J EDITION FINGERPRINT": measurement J of material M was
// measured with EDITION; FINGERPRINT (16 hexadecimal digits) is the checksum
// of that spectrum as stored (SpectrumFingerprint). A tag counts only while
// the session file holds that very spectrum: a crash between the session's
// save and its companion's, a save by an older version or another program,
// leaves a spectrum untagged ("edition not recorded"), never tagged wrongly.
// "instrument M J FINGERPRINT WORDS": the same spectrum was measured on the
// instrument WORDS names ("specified", or "teaching 2 quartz": the teaching
// instrument with its bandwidth in nm and its cuvette), tied to the spectrum
// by its fingerprint in the same way.
// "end" closes the file with the checksum (ContentChecksum) of every byte
// before its line: a file cut short or changed by hand is read as damaged,
// and all its tags are dropped. Lines of kinds this version does not know are
// kept as they are through its saves, for the versions that wrote them.
//
// Written whole like the session file (temporary file and rename, or a
// rewrite in place where the folder refuses the rename), under the session's
// save lock, after the session file.

#include "session_record.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvane {

struct ReplaceOutcome;

inline constexpr std::string_view kCompanionFirstLine = "Orvane 3 companion 1";
// A companion larger than this is no companion (a session has 250 spectra).
inline constexpr std::size_t kMaxCompanionBytes = 256 * 1024;

struct SpectrumTag {
    std::string edition;          // "standard", "literature", or what a later version wrote
    std::uint64_t fingerprint{0}; // SpectrumFingerprint of the spectrum tagged
};

struct InstrumentTag {
    std::string instrument;       // "specified", "teaching 2 quartz", …
    std::uint64_t fingerprint{0}; // SpectrumFingerprint of the spectrum tagged
};

struct SessionCompanion {
    std::map<std::pair<int, int>, SpectrumTag> spectra;       // by (material, measurement)
    std::map<std::pair<int, int>, InstrumentTag> instruments; // by (material, measurement)
    std::vector<std::string> otherLines;                      // of kinds this version does not know, kept
};

// The checksum of a stored absorbance spectrum, as its bytes lie in the file.
std::uint64_t SpectrumFingerprint(const GridArray& spectrum);

// Tags measurement j of material m, as it is in `record` now, with `edition`.
void TagSpectrum(SessionCompanion& companion, const SessionRecord& record, int m, int j, std::string edition);

// The edition measurement j of material m was measured with, where the
// companion tags the spectrum `record` holds; nullopt: not recorded.
std::optional<std::string> SpectrumEdition(const SessionCompanion& companion, const SessionRecord& record,
                                           int m, int j);

// Tags measurement j of material m, as it is in `record` now, with the
// instrument it was measured on (words separated by one blank each).
void TagInstrument(SessionCompanion& companion, const SessionRecord& record, int m, int j,
                   std::string instrument);
// The instrument measurement j of material m was measured on, where the
// companion tags the spectrum `record` holds; nullopt: not recorded.
std::optional<std::string> SpectrumInstrument(const SessionCompanion& companion, const SessionRecord& record,
                                              int m, int j);

// The distinct editions of the measured spectra of `record` (of material
// `material` only, when it is 1..25), in the order "standard", "literature",
// others; "" stands for spectra whose edition is not recorded. Empty when
// nothing is measured.
std::vector<std::string> EditionsOfSession(const SessionCompanion& companion, const SessionRecord& record,
                                           int material = 0);

std::string CompanionName(const std::string& reference);
// The supervisor's assignment of an unknown sample to the session, beside it
// as "REF.tva" (see assignment.h); removed with the session.
std::filesystem::path AssignmentPath(const std::filesystem::path& folder, const std::string& reference);
std::filesystem::path CompanionPath(const std::filesystem::path& folder, const std::string& reference);
// True for "REF.tvc" (not hidden); `reference` receives REF.
bool IsCompanionName(std::string_view name, std::string* reference = nullptr);

// The file's text for `record`: only tags of spectra it holds as tagged.
std::string CompanionText(const SessionCompanion& companion, const SessionRecord& record);

enum class CompanionStatus {
    Read,    // read and whole
    Missing, // none: a session made earlier or by another program
    Damaged, // there, but cut short, changed, of another session or no companion at all
};

// Parses a companion's text for the session `reference`. Anything but Read
// leaves `companion` empty.
CompanionStatus ParseCompanion(std::string_view text, const std::string& reference,
                               SessionCompanion& companion);

// Reads folder/REF.tvc into `companion` (empty unless Read).
CompanionStatus ReadCompanion(const std::filesystem::path& folder, const std::string& reference,
                              SessionCompanion& companion);

// Writes folder/REF.tvc for `record` whole (SaveSession writes it once there
// is something to keep, and from then on at every save).
ReplaceOutcome WriteCompanion(const std::filesystem::path& folder, const SessionRecord& record,
                              const SessionCompanion& companion);

} // namespace orvane
