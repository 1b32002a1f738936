// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for session tests: a scratch folder and raw file access.

#include "session_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <vector>

namespace orvane::testing {

// Gives session tests a scratch folder that deletes itself, and helpers for files, file images and
// records. ScratchFolder creates a randomly named folder with a Sessions folder inside and removes
// both when it goes out of scope. ReadBytes and WriteBytes move whole files, I32At, F32At and
// TextAt decode fields from the bytes read, and FreshRecord supplies a record to save.
class ScratchFolder {
public:
    ScratchFolder() {
        std::random_device seed;
        m_path = std::filesystem::temp_directory_path() / ("orvane-test-" + std::to_string(seed()));
        std::filesystem::create_directories(m_path / "Sessions");
    }
    ~ScratchFolder() {
        std::error_code ignored;
        // A test may have taken the owner's rights away, and remove_all could not empty the folder
        // without them. Errors go into ignored because a destructor must not throw.
        std::filesystem::permissions(sessions(), std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path sessions() const { return m_path / "Sessions"; }

private:
    std::filesystem::path m_path;
};

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in)
        return {};
    // The stream was opened at its end, so tellg is the file size.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(in.tellg()));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

inline void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::int32_t I32At(const std::vector<std::uint8_t>& b, std::size_t at) {
    // Bytes 01 02 00 00 give 1 + 2 * 256 = 513. The top byte is shifted as unsigned, since 0x80 or
    // more shifted by 24 does not fit an int.
    return static_cast<std::int32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
                                     (static_cast<std::uint32_t>(b[at + 3]) << 24));
}

inline float F32At(const std::vector<std::uint8_t>& b, std::size_t at) {
    const std::uint32_t u = static_cast<std::uint32_t>(I32At(b, at));
    float f;
    // Copies the bits instead of converting the number: 0x3F000000 becomes 0.5f, not 1056964608.
    std::memcpy(&f, &u, 4);
    return f;
}

inline std::string TextAt(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::string(reinterpret_cast<const char*>(&b[at + 1]), b[at]);
}

// A freshly reset record with a header, as the supervisor screen makes it.
inline std::unique_ptr<SessionRecord> FreshRecord(const std::string& reference = "CLASS1") {
    auto record = std::make_unique<SessionRecord>();
    ResetSession(*record);
    record->ProductTag = kProductTag;
    record->SessionReference = reference;
    record->StudentNames = "Ada Lovelace";
    return record;
}

} // namespace orvane::testing
