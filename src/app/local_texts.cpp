// SPDX-License-Identifier: GPL-3.0-or-later
#include "local_texts.h"

#include "display_text.h"
#include "entry_fields.h"
#include "materials.h"

#include <QCoreApplication>

namespace orvane {
namespace {

NumberLanguage& numberLanguage() {
    static NumberLanguage language = NumberLanguage::English;
    return language;
}

} // namespace

void SetNumberLanguage(const QString& language) {
    numberLanguage() = NumberLanguageOf(language.toStdString());
}

NumberLanguage ShownNumberLanguage() {
    return numberLanguage();
}

QString ShownNumber(std::string_view englishNumber) {
    return QString::fromStdString(LocalNumberText(englishNumber, numberLanguage()));
}

QString ShownFixed(double value, int decimals, int minWidth) {
    return QString::fromStdString(LocalFixed(value, decimals, minWidth, numberLanguage()));
}

QString ShownScientific(double value, int significantDigits) {
    return QString::fromStdString(LocalScientific(value, significantDigits, numberLanguage()));
}

QString TranslatedReadout(const DisplayText& shown) {
    DisplayText local = shown;
    for (std::string& value : local.values)
        value = LocalNumberText(value, numberLanguage());
    return TranslatedText(local);
}

bool ReadTypedReal(const QString& typed, double& value) {
    return ParseLocalReal(typed.toStdString(), value);
}

QString MaterialName(int m) {
    if (m < 1 || m > kMaterialCount)
        return {};
    // The table's names are marked for translation where the table is written;
    // each is a whole literal, so its data ends in a zero.
    return QCoreApplication::translate(kDisplayTextContext, Material(m).Name.data());
}

QString MaterialName(const std::string& english) {
    return QCoreApplication::translate(kDisplayTextContext, english.c_str());
}

} // namespace orvane
