// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text files closed by their own checksum (the session's companion, the
// supervisor's assignment): a last line "end CHECKSUM", CHECKSUM being the
// ContentChecksum of every byte before that line in 16 lower-case
// hexadecimal digits. A file cut short or changed by hand no longer matches.

#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// `body` (whole lines, each ending in "\n") closed by its checksum line.
std::string ClosedText(std::string body);
// The body of a closed text; nullopt when its last line is not "end " and the
// checksum of all before it.
std::optional<std::string_view> ClosedTextBody(std::string_view text);

} // namespace orvane
