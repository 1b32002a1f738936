// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plain-text account of a session file for supervisors: its header and which
// stock solutions, dilutions and spectra the student has made.

#include "session_companion.h"
#include "session_record.h"

#include <string>

namespace orvane {

// `fileName` is how the file is named to the reader (e.g. "Sessions/DEMO.tvr");
// `fileReference` the reference its name stands for, to warn when the two differ.
// With `companion`, each spectrum names the edition it was measured with.
std::string DescribeSession(const SessionRecord& session, const std::string& fileName,
                            const std::string& fileReference, const SessionCompanion* companion = nullptr);

} // namespace orvane
