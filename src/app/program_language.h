// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the program speaks: English as written in the sources, or a
// shipped translation (German, French, Spanish), chosen by the installation
// setting "Language" when it names one, else by the desktop's languages.

#include <QString>
#include <QStringList>

#include <string>

class QCoreApplication;

namespace orvane {

// The languages the program ships, English (the sources' own) first.
const QStringList& ProgramLanguages();

// "de", "fr", "es" or "en": the setting when it names one of them (case and
// blanks ignored), else the first of the desktop's languages ("de-CH",
// "fr_FR", "es") that the program speaks, else English.
QString ChooseLanguage(const std::string& setting, const QStringList& desktopLanguages);

// Installs the program's translation into `language` (its texts and how it
// writes numbers) and Qt's own for its standard dialogs where present; English
// installs none. True when the program's translation was found (always for
// English).
bool InstallTranslations(QCoreApplication& application, const QString& language);

// Removes what InstallTranslations installed.
void RemoveTranslations(QCoreApplication& application);

// The language whose translation InstallTranslations installed: "en" when none is.
QString InstalledLanguage();

} // namespace orvane
