// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a translation does to the screens' fixed places: a pseudo translation
// that makes every text 15 % longer with accented letters (placeholders,
// mnemonics, file patterns and line breaks kept), and a search for texts that
// no longer fit their controls.

#include <QString>
#include <QStringList>
#include <QTranslator>

class QWidget;

namespace orvane::testing {

// `source` with its letters accented and each line 15 % longer: "%1", "%L2",
// "%n", "&&", "*.csv" and rich-text tags stay as they are.
QString PseudoText(const QString& source);

// Translates every text into its PseudoText.
class PseudoTranslator final : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

// Each text of `window`'s visible controls that does not fit its place, as
// "ControlName: "text" needs 120 px, has 96 px": labels (wrapped ones by their
// height, and none running out of its window or into a control beside it),
// buttons, check boxes and radio buttons, group box titles, the current item of
// lists to choose from, the rows of lists and the titles of table columns.
// Labels that elide a long text fit only when they show it whole; and no
// text is drawn below 10 px.
QStringList ClippedTexts(QWidget* window);

} // namespace orvane::testing
