// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry_fields.h"

#include "display_text.h"
#include "session_creation.h"
#include "session_lock.h"
#include "text_safety.h"
#include "unicode_case.h"

#include <QCoreApplication>
#include <QWidget>

#include <algorithm>

namespace orvane {

QValidator::State UpperCaseValidator::validate(QString& input, int& pos) const {
    // A letter may grow ("ß" to "SS"): the text cursor stays behind the upper
    // case of what stood before it.
    const int before =
        static_cast<int>(QString::fromStdString(ToUpperCase(input.left(pos).toStdString())).size());
    input = QString::fromStdString(ToUpperCase(input.toStdString()));
    pos = std::clamp(before, 0, static_cast<int>(input.size()));
    return Acceptable;
}

void FocusNextControl(QWidget* form, QWidget* from) {
    for (QWidget* next = from->nextInFocusChain(); next && next != from; next = next->nextInFocusChain()) {
        if (next != form && form->isAncestorOf(next) && next->isEnabled() && next->isVisibleTo(form) &&
            (next->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

QString StoredText(const std::string& text) {
    // No bidirectional control may make a stored name display as another one.
    return QString::fromStdString(WithoutBidiControls(DropBrokenTail(text)));
}

QString TranslatedIfMarked(const char* context, std::span<const char* const> marked,
                           std::string_view english) {
    for (const char* text : marked)
        if (english == text)
            return QCoreApplication::translate(context, text);
    return QString::fromUtf8(english.data(), static_cast<qsizetype>(english.size()));
}

QString TranslatedText(const DisplayText& shown) {
    if (!shown.text)
        return {};
    // The translation takes the values as the English text does.
    const QByteArray translated = QCoreApplication::translate(kDisplayTextContext, shown.text).toUtf8();
    return QString::fromStdString(FilledText({translated.constData(), shown.values}));
}

QString LockHolderText(const LockHolder& holder, std::int64_t now) {
    const LockHolderDescription parts = DescribeLockHolderParts(holder, now);
    const QString computer = parts.computer.empty()
                                 ? QCoreApplication::translate(kDisplayTextContext, kUnknownComputer)
                                 : StoredText(parts.computer);
    return QCoreApplication::translate(kDisplayTextContext, kLockHolderText)
        .arg(computer, StoredText(parts.user), QString::fromStdString(parts.when));
}

} // namespace orvane
