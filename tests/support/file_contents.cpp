// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_contents.h"

#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace orvane::testing {

// Moves whole files between disk and memory in binary mode, and reads permission bits through
// stat. ReadBytes opens at the end so that tellg gives the size, allocates once and then reads
// from the start, while ReadText copies the stream buffer up to its end. Both writers truncate
// first, so nothing of a longer old file stays behind.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in)
        return {};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(in.tellg()));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

unsigned FileMode(const std::filesystem::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0)
        return 0;
    // Masks off the file type: a regular file with st_mode 0100600 gives 0600.
    return info.st_mode & 07777u;
}

} // namespace orvane::testing
