// SPDX-License-Identifier: GPL-3.0-or-later
#include "closed_text.h"

#include "whole_file.h"

#include <charconv>
#include <cstdint>

namespace orvane {

namespace {
constexpr std::string_view kEnd = "end ";
constexpr std::size_t kDigits = 16;
} // namespace

std::string ClosedText(std::string body) {
    std::uint64_t value = ContentChecksum(body);
    char digits[kDigits];
    for (int i = kDigits - 1; i >= 0; --i) {
        digits[i] = "0123456789abcdef"[value & 0xF];
        value >>= 4;
    }
    body += kEnd;
    body.append(digits, kDigits);
    body += '\n';
    return body;
}

std::optional<std::string_view> ClosedTextBody(std::string_view text) {
    const std::size_t lineSize = kEnd.size() + kDigits + 1;
    if (text.size() < lineSize || text.back() != '\n')
        return std::nullopt;
    const std::size_t start = text.size() - lineSize;
    if ((start > 0 && text[start - 1] != '\n') || text.substr(start, kEnd.size()) != kEnd)
        return std::nullopt;
    const std::string_view digits = text.substr(start + kEnd.size(), kDigits);
    std::uint64_t checksum = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), checksum, 16);
    if (error != std::errc() || end != digits.data() + digits.size() ||
        checksum != ContentChecksum(text.substr(0, start)))
        return std::nullopt;
    return text.substr(0, start);
}

} // namespace orvane
