// SPDX-License-Identifier: GPL-3.0-or-later
#include "session_companion.h"

#include "closed_text.h"
#include "session_file.h"
#include "whole_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cstring>

namespace orvane {
namespace {

constexpr std::string_view kSuffix = ".tvc";
constexpr std::array<std::string_view, 2> kKnownEditions{"standard", "literature"};

std::string hex16(std::uint64_t value) {
    char text[17];
    for (int i = 15; i >= 0; --i) {
        text[i] = "0123456789abcdef"[value & 0xF];
        value >>= 4;
    }
    return std::string(text, 16);
}

bool parseHex16(std::string_view text, std::uint64_t& value) {
    if (text.size() != 16)
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return error == std::errc() && end == text.data() + text.size();
}

bool parseInt(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// The words of a line, split at single spaces.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t space = line.find(' ', start);
        out.push_back(line.substr(start, space == std::string_view::npos ? space : space - start));
        if (space == std::string_view::npos)
            return out;
        start = space + 1;
    }
}

// An edition's name as a word of the file: letters, digits and '-' only.
bool isWord(std::string_view text) {
    if (text.empty() || text.size() > 32)
        return false;
    for (const char c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'))
            return false;
    return true;
}

bool measurementIndex(int m, int j) {
    return m >= 1 && m <= kMaterialCount && j >= 1 && j <= kMeasurementCount;
}

} // namespace

std::uint64_t SpectrumFingerprint(const GridArray& spectrum) {
    std::array<char, 4 * kGridPoints> bytes;
    for (std::size_t k = 0; k < spectrum.size(); ++k) {
        const std::uint32_t bits = std::bit_cast<std::uint32_t>(spectrum[k]);
        for (int b = 0; b < 4; ++b)
            bytes[4 * k + static_cast<std::size_t>(b)] = static_cast<char>((bits >> (8 * b)) & 0xFF);
    }
    return ContentChecksum(std::string_view(bytes.data(), bytes.size()));
}

void TagSpectrum(SessionCompanion& companion, const SessionRecord& record, int m, int j,
                 std::string edition) {
    if (!measurementIndex(m, j) || !isWord(edition))
        return;
    companion.spectra[{m, j}] =
        SpectrumTag{std::move(edition), SpectrumFingerprint(record.AbsorbanceSpectrum[m][j])};
}

namespace {
// The tag of measurement j of material m in `tags`, while it is the tag of
// the spectrum `record` holds (its fingerprint still matches); else null.
template <typename Tag>
const Tag* currentTag(const std::map<std::pair<int, int>, Tag>& tags, const SessionRecord& record, int m,
                      int j) {
    if (!measurementIndex(m, j) || !record.SpectrumMeasured[m][j])
        return nullptr;
    const auto tag = tags.find({m, j});
    if (tag == tags.end() || tag->second.fingerprint != SpectrumFingerprint(record.AbsorbanceSpectrum[m][j]))
        return nullptr;
    return &tag->second;
}
} // namespace

std::optional<std::string> SpectrumEdition(const SessionCompanion& companion, const SessionRecord& record,
                                           int m, int j) {
    if (const SpectrumTag* tag = currentTag(companion.spectra, record, m, j))
        return tag->edition;
    return std::nullopt;
}

namespace {
// Words of letters, digits and a few signs, one blank between each.
bool isWords(std::string_view text) {
    if (text.empty() || text.front() == ' ' || text.back() == ' ' ||
        text.find("  ") != std::string_view::npos)
        return false;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t stop = std::min(text.find(' ', start), text.size());
        if (!isWord(text.substr(start, stop - start)))
            return false;
        start = stop + 1;
    }
    return true;
}
} // namespace

void TagInstrument(SessionCompanion& companion, const SessionRecord& record, int m, int j,
                   std::string instrument) {
    if (!measurementIndex(m, j) || !isWords(instrument))
        return;
    companion.instruments[{m, j}] =
        InstrumentTag{std::move(instrument), SpectrumFingerprint(record.AbsorbanceSpectrum[m][j])};
}

std::optional<std::string> SpectrumInstrument(const SessionCompanion& companion, const SessionRecord& record,
                                              int m, int j) {
    if (const InstrumentTag* tag = currentTag(companion.instruments, record, m, j))
        return tag->instrument;
    return std::nullopt;
}

std::vector<std::string> EditionsOfSession(const SessionCompanion& companion, const SessionRecord& record,
                                           int material) {
    bool unrecorded = false;
    std::vector<std::string> found;
    const bool one = material >= 1 && material <= kMaterialCount;
    for (int m = 1; m <= kMaterialCount; ++m)
        for (int j = 1; j <= kMeasurementCount; ++j) {
            if (!record.SpectrumMeasured[m][j] || (one && m != material))
                continue;
            const std::optional<std::string> edition = SpectrumEdition(companion, record, m, j);
            if (!edition)
                unrecorded = true;
            else if (std::find(found.begin(), found.end(), *edition) == found.end())
                found.push_back(*edition);
        }
    std::vector<std::string> editions;
    for (const std::string_view known : kKnownEditions)
        if (std::find(found.begin(), found.end(), known) != found.end())
            editions.emplace_back(known);
    for (const std::string& other : found)
        if (std::find(kKnownEditions.begin(), kKnownEditions.end(), other) == kKnownEditions.end())
            editions.push_back(other);
    if (unrecorded)
        editions.emplace_back();
    return editions;
}

std::string CompanionName(const std::string& reference) {
    return reference + std::string(kSuffix);
}

std::filesystem::path AssignmentPath(const std::filesystem::path& folder, const std::string& reference) {
    return folder / (reference + ".tva");
}

std::filesystem::path CompanionPath(const std::filesystem::path& folder, const std::string& reference) {
    return folder / CompanionName(reference);
}

bool IsCompanionName(std::string_view name, std::string* reference) {
    if (name.size() <= kSuffix.size() || name.front() == '.' ||
        name.substr(name.size() - kSuffix.size()) != kSuffix)
        return false;
    if (reference)
        *reference = name.substr(0, name.size() - kSuffix.size());
    return true;
}

std::string CompanionText(const SessionCompanion& companion, const SessionRecord& record) {
    std::string text(kCompanionFirstLine);
    text += "\nsession " + record.SessionReference + "\n";
    for (const auto& [at, tag] : companion.spectra) {
        const auto [m, j] = at;
        if (SpectrumEdition(companion, record, m, j))
            text += "spectrum " + std::to_string(m) + " " + std::to_string(j) + " " + tag.edition + " " +
                    hex16(tag.fingerprint) + "\n";
    }
    for (const auto& [at, tag] : companion.instruments) {
        const auto [m, j] = at;
        if (SpectrumInstrument(companion, record, m, j))
            text += "instrument " + std::to_string(m) + " " + std::to_string(j) + " " +
                    hex16(tag.fingerprint) + " " + tag.instrument + "\n";
    }
    for (const std::string& line : companion.otherLines)
        text += line + "\n";
    return ClosedText(std::move(text));
}

CompanionStatus ParseCompanion(std::string_view text, const std::string& reference,
                               SessionCompanion& companion) {
    companion = {};
    SessionCompanion read;
    // The checksum line closes the file.
    const std::optional<std::string_view> body = ClosedTextBody(text);
    if (!body)
        return CompanionStatus::Damaged;
    const std::size_t endLine = body->size();
    std::size_t start = 0;
    int number = 0;
    bool named = false;
    while (start < endLine) {
        const std::size_t stop = text.find('\n', start);
        const std::string_view line = text.substr(start, stop - start);
        start = stop + 1;
        ++number;
        if (number == 1) {
            if (line != kCompanionFirstLine)
                return CompanionStatus::Damaged;
            continue;
        }
        const std::vector<std::string_view> parts = words(line);
        if (parts[0] == "session") {
            // The companion of another session (copied or renamed beside this one) says nothing of it.
            if (named || line.size() < 9 || line.substr(8) != reference)
                return CompanionStatus::Damaged;
            named = true;
            continue;
        }
        if (parts[0] == "spectrum") {
            int m = 0, j = 0;
            std::uint64_t fingerprint = 0;
            if (parts.size() != 5 || !parseInt(parts[1], m) || !parseInt(parts[2], j) ||
                !measurementIndex(m, j) || !isWord(parts[3]) || !parseHex16(parts[4], fingerprint))
                return CompanionStatus::Damaged;
            read.spectra[{m, j}] = SpectrumTag{std::string(parts[3]), fingerprint};
            continue;
        }
        if (parts[0] == "instrument") {
            int m = 0, j = 0;
            std::uint64_t fingerprint = 0;
            if (parts.size() < 5 || !parseInt(parts[1], m) || !parseInt(parts[2], j) ||
                !measurementIndex(m, j) || !parseHex16(parts[3], fingerprint))
                return CompanionStatus::Damaged;
            const std::string_view instrument =
                line.substr(static_cast<std::size_t>(parts[4].data() - line.data()));
            if (!isWords(instrument))
                return CompanionStatus::Damaged;
            read.instruments[{m, j}] = InstrumentTag{std::string(instrument), fingerprint};
            continue;
        }
        read.otherLines.emplace_back(line);
    }
    if (!named)
        return CompanionStatus::Damaged;
    companion = std::move(read);
    return CompanionStatus::Read;
}

CompanionStatus ReadCompanion(const std::filesystem::path& folder, const std::string& reference,
                              SessionCompanion& companion) {
    companion = {};
    std::string text;
    switch (ReadRegularFile(CompanionPath(folder, reference), kMaxCompanionBytes, text)) {
    case OpenStatus::Opened:
        return ParseCompanion(text, reference, companion);
    case OpenStatus::Missing:
        return CompanionStatus::Missing;
    case OpenStatus::NotRegular:
    case OpenStatus::Unreadable:
        break;
    }
    return CompanionStatus::Damaged;
}

ReplaceOutcome WriteCompanion(const std::filesystem::path& folder, const SessionRecord& record,
                              const SessionCompanion& companion) {
    if (!IsPlainFileName(record.SessionReference)) {
        ReplaceOutcome refused;
        refused.error = EINVAL;
        return refused;
    }
    ReplaceOptions options;
    options.temporaryStem = CompanionName(record.SessionReference);
    options.shareWithFolderGroup = true;
    return ReplaceFileWhole(CompanionPath(folder, record.SessionReference), CompanionText(companion, record),
                            options);
}

} // namespace orvane
