// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for the supervisor tool's tests: a scratch working folder with its
// own Sessions folder, made the current folder for the test's duration.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace orvane::testing {

class WorkingFolder {
public:
    WorkingFolder() {
        std::random_device seed;
        m_previous = std::filesystem::current_path();
        m_path = std::filesystem::temp_directory_path() / ("orvane-tool-test-" + std::to_string(seed()));
        std::filesystem::create_directories(m_path / "Sessions");
        std::filesystem::current_path(m_path);
    }
    ~WorkingFolder() {
        std::error_code ignored;
        std::filesystem::current_path(m_previous, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_previous;
    std::filesystem::path m_path;
};

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

// Permission bits of a file (e.g. 0600).
inline unsigned FileMode(const std::filesystem::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0)
        return 0;
    return info.st_mode & 07777u;
}

// Random bytes 0, 1, 2, ... in order: generated passwords become predictable.
struct CountingBytes {
    unsigned char next = 0;
    void operator()(unsigned char* out, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i)
            out[i] = next++;
    }
};

} // namespace orvane::testing
