// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The installation's supervisor login: a name and a salted slow hash of the
// password (never the password itself), kept in an INI file beside the
// Sessions folder:
//
//     [Supervisor]
//     SupervisorName=SMITH
//     SupervisorPasswordHash=$argon2id$v=19$m=...
//
// Nothing is built into the program: without a readable file holding both
// keys, no supervisor login is valid.
//
// On a folder that a class shares, the file is trusted only where students
// cannot change it (as sshd's StrictModes does): it must be a regular file
// that nobody but its owner may write, in a folder that nobody but its owner
// may write, unless that folder is sticky and the file belongs to the folder's
// owner or to root. A system-wide file, /etc/orvane3/supervisor.ini, when
// there, is read instead of the working folder's. Other keys in the file are
// further installation settings, kept as they are when the login changes.

#include "display_text.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvane {

struct SupervisorSettings {
    std::string SupervisorName;         // upper case, as the login edit turns it
    std::string SupervisorPasswordHash; // HashSettingsPassword form
    // Every other "key=value" of the file, in file order (later keys win).
    std::vector<std::pair<std::string, std::string>> OtherSettings = {};

    // The value of another installation setting, or empty.
    std::string setting(std::string_view key) const;
};

// "supervisor.ini" in the working directory, beside the folder "Sessions".
std::filesystem::path SupervisorSettingsPath();
// The system-wide file, read instead of the working folder's when it exists:
// "supervisor.ini" in the system settings folder (/etc/orvane3 unless set).
std::filesystem::path SystemSupervisorSettingsPath();
void SetSystemSettingsFolder(const std::filesystem::path& folder);

// Reads the settings from INI text: "key=value" lines, blanks around keys and
// values ignored, "[section]" headers and lines starting with ";" or "#"
// skipped, later keys win, a byte-order mark at the start skipped. Empty when
// either key is missing or empty.
std::optional<SupervisorSettings> ParseSupervisorSettings(std::string_view text);
// Every "key=value" of INI text under the same rules, in file order.
std::vector<std::pair<std::string, std::string>> ParseSettingsValues(std::string_view text);
std::string FormatSupervisorSettings(const SupervisorSettings& settings);

enum class SettingsStatus {
    Loaded,
    Missing,
    NotTrusted, // others may change it (or its folder), or it is no regular file
    Unreadable,
    Invalid, // a key missing or empty, or a password hash that asks for too much work
};

struct SettingsReading {
    SettingsStatus status = SettingsStatus::Missing;
    std::filesystem::path file;
    std::optional<SupervisorSettings> settings; // when Loaded
    std::string problem;                        // why not, in words, with its fix
    DisplayText problemText;                    // the same as a marked text and its values
    // Every "key=value" of a trusted, readable file (also one without a login).
    std::vector<std::pair<std::string, std::string>> values;

    // The value of an installation setting, or empty (also for an untrusted file).
    std::string setting(std::string_view key) const;
};

// Why the file may not be trusted, or empty when it may (see above). A missing
// file has no problem.
std::string SettingsTrustProblem(const std::filesystem::path& file);
// The same as a marked text and its values (no text when the file may be trusted).
DisplayText SettingsTrustProblemText(const std::filesystem::path& file);

// For writing the file as the user this program runs as: why another user's
// file may not be replaced, and why a file written there would not be trusted
// (its folder open to others). Empty when there is no such problem.
std::string SettingsOwnerProblem(const std::filesystem::path& file);
std::string SettingsPlaceProblem(const std::filesystem::path& file);

// Reads one settings file with the trust check.
SettingsReading ReadSupervisorSettings(const std::filesystem::path& file);
// Why the working folder's settings may not be trusted on the file system
// they lie on, or empty: on a network file system a client sees owners and
// modes the server makes up, so nothing there can be trusted.
DisplayText SettingsNetworkProblemText(const std::filesystem::path& file);

// The installation's settings: the system-wide file when there (whatever its
// state), otherwise the working folder's, refused (NotTrusted) where it would
// govern another user's Sessions folder or lie on a network file system.
SettingsReading ReadInstallationSettings();

// Empty when the file is missing, not trusted, unreadable or incomplete.
std::optional<SupervisorSettings> LoadSupervisorSettings(const std::filesystem::path& file);
// Writes the file whole, readable and writable by its owner only (0600), or
// the system-wide file readable by every user (0644: every supervisor of the
// computer logs in with it); the old file is replaced only once the new one is
// complete. False on failure.
bool SaveSupervisorSettings(const std::filesystem::path& file, const SupervisorSettings& settings);

// Why the working folder's settings may not govern the Sessions folder beside
// them, or empty when they may: a supervisor.ini governs only a Sessions
// folder of its own owner's (or root's), so that nobody can make a folder of
// their own with their own login and a link to a class's Sessions folder.
DisplayText SettingsBindingProblemText(const std::filesystem::path& file,
                                       const std::filesystem::path& sessions);

// Why a name cannot be a supervisor name, or empty when it can: at least one
// character, printable ASCII without lower-case letters (the login edit turns
// typed letters to upper case), no blanks at either end, at most 64 characters.
std::string SupervisorNameProblem(std::string_view name);

// The login rule: the typed name equals the stored name byte for byte and the
// typed password matches the stored hash. False without settings.
bool SupervisorLoginValid(const std::optional<SupervisorSettings>& settings, std::string_view typedName,
                          std::string_view typedPassword);

} // namespace orvane
