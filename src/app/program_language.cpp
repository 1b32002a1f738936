// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_language.h"

#include "local_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

#include <memory>
#include <vector>

namespace orvane {
namespace {

// The translators installed, kept alive while they are in use.
std::vector<std::unique_ptr<QTranslator>>& installed() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

QString& installedLanguage() {
    static QString language = QStringLiteral("en");
    return language;
}

// "de" of "de-CH", "de_DE" or " DE ".
QString languageOf(const QString& name) {
    QString code = name.trimmed().toLower();
    const qsizetype end = code.indexOf(QRegularExpression(QStringLiteral("[-_@.]")));
    return end < 0 ? code : code.left(end);
}

} // namespace

const QStringList& ProgramLanguages() {
    static const QStringList languages{QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"),
                                       QStringLiteral("es")};
    return languages;
}

QString ChooseLanguage(const std::string& setting, const QStringList& desktopLanguages) {
    const QString chosen = languageOf(QString::fromStdString(setting));
    if (ProgramLanguages().contains(chosen))
        return chosen;
    for (const QString& desktop : desktopLanguages)
        if (const QString language = languageOf(desktop); ProgramLanguages().contains(language))
            return language;
    return QStringLiteral("en");
}

bool InstallTranslations(QCoreApplication& application, const QString& language) {
    RemoveTranslations(application);
    if (language == QStringLiteral("en")) {
        // English is the sources' own; its catalogue holds only the forms of the texts that take a number.
        auto plurals = std::make_unique<QTranslator>();
        if (plurals->load(QStringLiteral(":/i18n/orvane3_en.qm"))) {
            application.installTranslator(plurals.get());
            installed().push_back(std::move(plurals));
        }
        return true;
    }
    if (!ProgramLanguages().contains(language))
        return false;
    // The program's own texts are built into it; Qt's (standard buttons and
    // dialogs) come with Qt where its translations are installed.
    auto own = std::make_unique<QTranslator>();
    const bool found = own->load(QStringLiteral(":/i18n/orvane3_%1.qm").arg(language));
    if (found) {
        application.installTranslator(own.get());
        installed().push_back(std::move(own));
        installedLanguage() = language;
        SetNumberLanguage(language);
    }
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_%1").arg(language),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        application.installTranslator(qt.get());
        installed().push_back(std::move(qt));
    }
    return found;
}

void RemoveTranslations(QCoreApplication& application) {
    for (const auto& translator : installed())
        application.removeTranslator(translator.get());
    installed().clear();
    installedLanguage() = QStringLiteral("en");
    SetNumberLanguage(QStringLiteral("en"));
}

QString InstalledLanguage() {
    return installedLanguage();
}

} // namespace orvane
