// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file's contents and permission bits, read and written whole.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace orvane::testing {

// The bytes of a file; none when it cannot be read.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file);
// Replaces the file's contents with `bytes`.
void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);

// The text of a file as it is stored (no line-end translation); empty when it cannot be read.
std::string ReadText(const std::filesystem::path& file);
// Replaces the file's contents with `text`.
void WriteText(const std::filesystem::path& file, const std::string& text);

// Permission bits of a file (e.g. 0600); 0 when there is no such file.
unsigned FileMode(const std::filesystem::path& file);

} // namespace orvane::testing
