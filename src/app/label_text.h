// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Label texts the program draws itself, while text() and the name a screen
// reader says stay the label's whole text:
// - texts of any length in a place of fixed width (a student's names, a
//   readout of a stored value): a text too long for the label is drawn cut
//   with "…" at the end, and the label's tooltip shows the whole text;
// - a note of several lines drawn with room between them.

#include <QString>

class QLabel;

namespace orvane {

// A caption as a button or group box draws it: "&&" is a "&", a single "&" marks the mnemonic and is not
// drawn.
QString CaptionWithoutMnemonics(QString caption);

// Makes `label` (plain text, one line) draw its text elided when it is too long.
void ElideLongText(QLabel* label);

// Sizes the label to its text, yet no wider than to `margin` pixels short of
// its parent's right edge (a label made by ElideLongText then ends in "…").
void SizeToTextWithinParent(QLabel* label, int margin = 4);

// The text as the label draws it: the whole text, or its beginning and "…".
QString ShownText(const QLabel* label);

// True when the label shows less than its whole text.
bool IsShownElided(const QLabel* label);

// True when `label` was made by ElideLongText (it shows a long text cut, and whole as a tooltip).
bool ElidesLongText(const QLabel* label);

// The height between lines set by SpaceLines, or 0 when the label draws its lines itself.
int SpacedLineHeight(const QLabel* label);

// Makes `label` (plain text) draw its lines `lineHeight` pixels apart, each
// centred in its line height, from the top of the label.
void SpaceLines(QLabel* label, int lineHeight);

} // namespace orvane
