// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sessions as the tests make and read them: a fresh record, the fields of a
// session file's image, and predictable "random" bytes for passwords.

#include "session_file.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvane::testing {

// A freshly reset record with a header, as the supervisor screen makes it.
std::unique_ptr<SessionRecord> FreshRecord(const std::string& reference = "CLASS1");

// Fields of a file image at byte offset `at`: a little-endian 32-bit integer
// or float, and a text stored as a length byte and its bytes.
std::int32_t I32At(const std::vector<std::uint8_t>& image, std::size_t at);
float F32At(const std::vector<std::uint8_t>& image, std::size_t at);
std::string TextAt(const std::vector<std::uint8_t>& image, std::size_t at);

// Random bytes 0, 1, 2, ... in order: generated passwords become predictable.
struct CountingBytes {
    unsigned char next = 0;
    void operator()(unsigned char* out, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i)
            out[i] = next++;
    }
};

} // namespace orvane::testing
