// SPDX-License-Identifier: GPL-3.0-or-later
#include "supervisor_settings.h"

#include "owner_only_file.h"
#include "password.h"
#include "session_file.h"

#include "whole_file.h"

#include <cstring>
#include <sys/stat.h>

namespace orvane {
namespace {

constexpr std::string_view kSection = "[Supervisor]";
constexpr std::string_view kNameKey = "SupervisorName";
constexpr std::string_view kHashKey = "SupervisorPasswordHash";
constexpr std::size_t kMaxNameLength = 64;
// A settings file is a few lines; anything much larger is not one.
constexpr std::size_t kMaxSettingsBytes = 64 * 1024;

std::filesystem::path& systemFolder() {
    static std::filesystem::path folder("/etc/orvane3");
    return folder;
}

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

} // namespace

std::filesystem::path SupervisorSettingsPath() {
    return std::filesystem::path("supervisor.ini");
}

std::filesystem::path SystemSupervisorSettingsPath() {
    return systemFolder() / "supervisor.ini";
}

void SetSystemSettingsFolder(const std::filesystem::path& folder) {
    systemFolder() = folder;
}

std::string SupervisorSettings::setting(std::string_view key) const {
    for (auto it = OtherSettings.rbegin(); it != OtherSettings.rend(); ++it)
        if (it->first == key)
            return it->second;
    return {};
}

std::vector<std::pair<std::string, std::string>> ParseSettingsValues(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> values;
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.empty() || line.front() == ';' || line.front() == '#' || line.front() == '[')
            continue;
        const auto equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view key = trim(line.substr(0, equals));
        if (!key.empty())
            values.emplace_back(key, trim(line.substr(equals + 1)));
    }
    return values;
}

std::optional<SupervisorSettings> ParseSupervisorSettings(std::string_view text) {
    SupervisorSettings settings;
    for (auto& [key, value] : ParseSettingsValues(text)) {
        if (key == kNameKey)
            settings.SupervisorName = std::move(value);
        else if (key == kHashKey)
            settings.SupervisorPasswordHash = std::move(value);
        else
            settings.OtherSettings.emplace_back(std::move(key), std::move(value));
    }
    if (settings.SupervisorName.empty() || settings.SupervisorPasswordHash.empty())
        return std::nullopt;
    return settings;
}

std::string SettingsReading::setting(std::string_view key) const {
    for (auto it = values.rbegin(); it != values.rend(); ++it)
        if (it->first == key)
            return it->second;
    return {};
}

std::string FormatSupervisorSettings(const SupervisorSettings& settings) {
    std::string text;
    text += "; Supervisor login of this installation. The password is kept only as a salted hash;\n";
    text += "; change it with: orvane3-supervisor login NAME\n";
    text += kSection;
    text += '\n';
    text += std::string(kNameKey) + "=" + settings.SupervisorName + "\n";
    text += std::string(kHashKey) + "=" + settings.SupervisorPasswordHash + "\n";
    for (const auto& [key, value] : settings.OtherSettings)
        if (key.find_first_of("=\r\n") == std::string::npos &&
            value.find_first_of("\r\n") == std::string::npos)
            text += key + "=" + value + "\n";
    return text;
}

DisplayText SettingsTrustProblemText(const std::filesystem::path& file) {
    EntryInfo info = ExamineEntry(file);
    if (info.kind == EntryKind::Missing)
        return {};
    const std::string name = file.string();
    if (info.kind == EntryKind::Link && ExamineFolder(file).kind == EntryKind::Missing)
        return {ORVANE_TEXT("CoreMessages", "%1 is a broken link; remove it and set the login again with "
                                            "orvane3-supervisor login NAME"),
                {name}};
    if (info.kind != EntryKind::Regular)
        return {ORVANE_TEXT("CoreMessages",
                            "%1 is not a regular file; remove it and set the login again with "
                            "orvane3-supervisor login NAME"),
                {name}};
    if ((info.mode & (S_IWGRP | S_IWOTH)) != 0)
        return {ORVANE_TEXT(
                    "CoreMessages",
                    "%1 may be changed by other users; make it writable by its owner only (chmod 600 %1)"),
                {name}};
    const std::filesystem::path folder =
        file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    const EntryInfo place = ExamineFolder(folder);
    if (place.kind == EntryKind::Missing)
        return {ORVANE_TEXT("CoreMessages", "the folder of %1 cannot be examined"), {name}};
    if ((place.mode & (S_IWGRP | S_IWOTH)) != 0) {
        const bool sticky = (place.mode & S_ISVTX) != 0;
        if (!sticky)
            return {ORVANE_TEXT(
                        "CoreMessages",
                        "the folder holding %1 may be changed by other users, who could replace the file; "
                        "make the folder writable by its owner only (chmod go-w) and keep the Sessions "
                        "folder for the class"),
                    {name}};
        if (info.owner != place.owner && info.owner != 0)
            return {
                ORVANE_TEXT("CoreMessages",
                            "%1 belongs to another user than its shared folder's owner; the folder's owner "
                            "should remove it and set the login again with orvane3-supervisor login NAME"),
                {name}};
    }
    return {};
}

std::string SettingsTrustProblem(const std::filesystem::path& file) {
    return FilledText(SettingsTrustProblemText(file));
}

std::string SettingsOwnerProblem(const std::filesystem::path& file) {
    const EntryInfo info = ExamineEntry(file);
    if (info.kind == EntryKind::Missing || ThisUser() == 0 || info.owner == ThisUser())
        return {};
    return file.string() +
           " belongs to another user; only they or an administrator may change the supervisor login";
}

std::string SettingsPlaceProblem(const std::filesystem::path& file) {
    const std::filesystem::path folder =
        file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    const EntryInfo place = ExamineFolder(folder);
    if (place.kind != EntryKind::Missing && OnNetworkFileSystem(folder))
        return "the folder holding " + file.string() +
               " lies on a network file system, where no computer can check who may change a login kept "
               "there; set it on each computer as root with orvane3-supervisor login NAME --system";
    if (place.kind == EntryKind::Missing || (place.mode & (S_IWGRP | S_IWOTH)) == 0)
        return {};
    if ((place.mode & S_ISVTX) == 0)
        return "the folder holding " + file.string() +
               " may be changed by other users, so a login kept there would not be trusted; make the folder "
               "writable by its owner only (chmod go-w) and keep the Sessions folder for the class";
    if (ThisUser() != 0 && ThisUser() != place.owner)
        return "a login kept in this shared folder must belong to the folder's owner, and you are not its "
               "owner";
    return {};
}

SettingsReading ReadSupervisorSettings(const std::filesystem::path& file) {
    SettingsReading reading;
    reading.file = file;
    const auto refuse = [&reading](SettingsStatus status, DisplayText problem) {
        reading.status = status;
        reading.problem = FilledText(problem);
        reading.problemText = std::move(problem);
        return reading;
    };
    std::string text;
    int error = 0;
    const OpenStatus opened = ReadRegularFile(file, kMaxSettingsBytes, text, &error);
    if (opened == OpenStatus::Missing)
        return refuse(
            SettingsStatus::Missing,
            {ORVANE_TEXT("CoreMessages", "there is no %1; set the login with orvane3-supervisor login NAME"),
             {file.string()}});
    if (DisplayText problem = SettingsTrustProblemText(file);
        problem.text || opened == OpenStatus::NotRegular)
        return refuse(SettingsStatus::NotTrusted,
                      problem.text ? problem
                                   : DisplayText{ORVANE_TEXT("CoreMessages", "%1 is not a regular file"),
                                                 {file.string()}});
    if (opened != OpenStatus::Opened)
        return refuse(SettingsStatus::Unreadable, {ORVANE_TEXT("CoreMessages", "%1 cannot be read (%2)"),
                                                   {file.string(), std::strerror(error)}});
    reading.values = ParseSettingsValues(text);
    reading.settings = ParseSupervisorSettings(text);
    if (!reading.settings)
        return refuse(
            SettingsStatus::Invalid,
            {ORVANE_TEXT("CoreMessages", "%1 lacks SupervisorName or SupervisorPasswordHash; set the "
                                         "login again with orvane3-supervisor login NAME"),
             {file.string()}});
    if (std::string problem = SettingsHashProblem(reading.settings->SupervisorPasswordHash);
        !problem.empty()) {
        reading.settings.reset();
        return refuse(
            SettingsStatus::Invalid,
            {ORVANE_TEXT("CoreMessages", "%1: %2; set the login again with orvane3-supervisor login NAME"),
             {file.string(), problem}});
    }
    reading.status = SettingsStatus::Loaded;
    return reading;
}

DisplayText SettingsBindingProblemText(const std::filesystem::path& file,
                                       const std::filesystem::path& sessions) {
    const EntryInfo settings = ExamineEntry(file);
    const EntryInfo folder = ExamineFolder(sessions);
    if (settings.kind != EntryKind::Regular || folder.kind != EntryKind::Folder || settings.owner == 0 ||
        settings.owner == folder.owner)
        return {};
    return {ORVANE_TEXT("CoreMessages",
                        "%1 belongs to another user than the Sessions folder it would govern (%2); the owner "
                        "of %2 should set the login with orvane3-supervisor login NAME, or an administrator "
                        "with orvane3-supervisor login NAME --system"),
            {file.string(), sessions.string()}};
}

DisplayText SettingsNetworkProblemText(const std::filesystem::path& file) {
    const std::filesystem::path folder =
        file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    if (ExamineEntry(file).kind == EntryKind::Missing || !OnNetworkFileSystem(folder))
        return {};
    return {ORVANE_TEXT("CoreMessages",
                        "%1 lies on a network file system, where this computer cannot check who may change "
                        "it; an administrator should set the login on each computer with "
                        "orvane3-supervisor login NAME --system"),
            {file.string()}};
}

SettingsReading ReadInstallationSettings() {
    SettingsReading system = ReadSupervisorSettings(SystemSupervisorSettingsPath());
    if (system.status != SettingsStatus::Missing)
        return system;
    SettingsReading local = ReadSupervisorSettings(SupervisorSettingsPath());
    if (local.status == SettingsStatus::Missing)
        return local;
    DisplayText problem = SettingsNetworkProblemText(local.file);
    if (!problem.text)
        problem = SettingsBindingProblemText(local.file, SessionsFolder());
    if (problem.text) {
        SettingsReading refused;
        refused.status = SettingsStatus::NotTrusted;
        refused.file = local.file;
        refused.problem = FilledText(problem);
        refused.problemText = std::move(problem);
        return refused;
    }
    return local;
}

std::optional<SupervisorSettings> LoadSupervisorSettings(const std::filesystem::path& file) {
    return ReadSupervisorSettings(file).settings;
}

bool SaveSupervisorSettings(const std::filesystem::path& file, const SupervisorSettings& settings) {
    if (!SupervisorNameProblem(settings.SupervisorName).empty() || settings.SupervisorPasswordHash.empty() ||
        settings.SupervisorPasswordHash.find_first_of("\r\n") != std::string::npos)
        return false;
    if (file == SystemSupervisorSettingsPath()) {
        ReplaceOptions options;
        options.readableByAll = true;
        return ReplaceFileWhole(file, FormatSupervisorSettings(settings), options).ok();
    }
    return WriteOwnerOnlyFile(file, FormatSupervisorSettings(settings));
}

std::string SupervisorNameProblem(std::string_view name) {
    if (name.empty())
        return "the supervisor name is empty";
    if (name.size() > kMaxNameLength)
        return "the supervisor name is longer than 64 characters";
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E)
            return "the supervisor name may hold only printable ASCII characters";
    for (const char c : name)
        if (c >= 'a' && c <= 'z')
            return "the supervisor name must be in upper case (the login turns typed letters to upper case)";
    if (name.front() == ' ' || name.back() == ' ')
        return "the supervisor name must not begin or end with a blank";
    return {};
}

bool SupervisorLoginValid(const std::optional<SupervisorSettings>& settings, std::string_view typedName,
                          std::string_view typedPassword) {
    if (!settings || settings->SupervisorName.empty() || settings->SupervisorPasswordHash.empty())
        return false;
    if (typedName != settings->SupervisorName)
        return false;
    return VerifySettingsPassword(settings->SupervisorPasswordHash, typedPassword);
}

} // namespace orvane
