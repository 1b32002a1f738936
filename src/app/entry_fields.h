// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Behaviour the entry fields of the session control and supervisor screens share.

#include <QString>
#include <QValidator>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class QWidget;

namespace orvane {

// Turns every typed letter to upper case by the full Unicode mapping
// (ToUpperCase), the same way the supervisor's tool does.
class UpperCaseValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

// Moves the focus from `from` to the next control of the form's tab order that can take it.
void FocusNextControl(QWidget* form, QWidget* from);

// A stored text ready to show: a character cut in two at the end of the field is
// dropped, and so are bidirectional controls (no name may display as another).
QString StoredText(const std::string& text);

struct DisplayText;
// A marked text of the core in the program's language, its values put in
// (each "%N" in one pass, so a value holding "%2" stays as it is).
QString TranslatedText(const DisplayText& shown);

// A word of a Qt-free model in the program's language: `english` translated
// in `context` when it is one of the texts `marked` there (marked beside the
// screen that shows them), else as it is.
QString TranslatedIfMarked(const char* context, std::span<const char* const> marked,
                           std::string_view english);

struct LockHolder;
// Who holds a session's lock, in the program's language: "lab-pc-12 (user alice) since 10:22".
QString LockHolderText(const LockHolder& holder, std::int64_t now);

} // namespace orvane
