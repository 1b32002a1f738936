// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fonts and style shared by all screens.

class QApplication;
class QPalette;

namespace orvane {

// Loads Debian's Tahoma (fonts-wine) when present and makes Tahoma 11 px the
// program's font, falling back to a similar sans-serif; "Arial" is drawn in
// its metric twin Liberation Sans (fonts-liberation2). Sets the program's own
// palette, so that the screens look the same under a dark desktop theme.
// Fusion draws the controls, with a keyboard focus mark of 2 pixels that
// stands at least 3:1 against the control; every window has the program's
// icon.
void ApplyProgramLook(QApplication& application);

// The light palette of the Fusion style, whatever the desktop theme: black
// text on light grey windows and white edits, grey disabled text.
QPalette ProgramPalette();

} // namespace orvane
