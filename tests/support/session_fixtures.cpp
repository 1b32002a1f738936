// SPDX-License-Identifier: GPL-3.0-or-later
#include "session_fixtures.h"

#include <cstring>

namespace orvane::testing {

// Builds a reset session record with a header and decodes fields from the raw bytes of a session
// file. F32At goes through I32At for the byte order. The readers index the vector directly, so the
// caller must keep the whole field inside the image.
std::unique_ptr<SessionRecord> FreshRecord(const std::string& reference) {
    auto record = std::make_unique<SessionRecord>();
    ResetSession(*record);
    record->ProductTag = kProductTag;
    record->SessionReference = reference;
    record->StudentNames = "Ada Lovelace";
    return record;
}

std::int32_t I32At(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::int32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
                                     (static_cast<std::uint32_t>(b[at + 3]) << 24));
}

float F32At(const std::vector<std::uint8_t>& b, std::size_t at) {
    const std::uint32_t u = static_cast<std::uint32_t>(I32At(b, at));
    float f;
    // Copies the bit pattern: bytes 00 00 80 3F give 0x3F800000, which is 1.0f.
    std::memcpy(&f, &u, 4);
    return f;
}

std::string TextAt(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::string(reinterpret_cast<const char*>(&b[at + 1]), b[at]);
}

} // namespace orvane::testing
