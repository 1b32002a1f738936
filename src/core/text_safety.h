// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks for texts that people type into sessions (references, student names,
// passwords) and for texts read from files before they are shown. A session's
// texts are single lines of UTF-8 without control characters and without the
// invisible bidirectional controls that make a text display as another one
// ("EVIL" shown as "LIVE").

#include <string>
#include <string_view>

namespace orvane {

bool IsValidUtf8(std::string_view text);

// True for C0 and C1 control characters, DEL and the line and paragraph
// separators (U+2028, U+2029).
bool IsControlCharacter(char32_t c);
// True for the bidirectional marks, embeddings, overrides and isolates.
bool IsBidiControl(char32_t c);

// Why `text` cannot be a session text, or empty when it can: not UTF-8,
// holds a line break or another control character, or a bidirectional control.
std::string SessionTextProblem(std::string_view text);

// `text` without its bidirectional controls.
std::string WithoutBidiControls(std::string_view text);

// `text` ready to show on one line: bidirectional controls dropped, every other
// control character and every byte that is not UTF-8 shown as "?".
std::string SingleLineText(std::string_view text);

// True for the characters that take no room where they stand: the
// bidirectional controls, soft hyphen, zero-width space, word joiner, the
// byte-order mark and the other invisible format characters. The zero-width
// joiner and non-joiner are not among them: they shape the letters of Arabic,
// Persian and Indic names, so they never stand alone unseen.
bool IsInvisibleCharacter(char32_t c);

// A file name or a text read from a file, ready for a terminal or a screen:
// one line in which nothing hides and nothing acts. Tab, line feed and
// carriage return show as "\t", "\n", "\r", every other C0 control and DEL as
// "\x1b" (lower-case hex), a byte that is not UTF-8 as "\xff", a C1 control
// and an invisible character as "<U+202E>". Texts without any of them come
// back unchanged, so two names that differ only in characters nobody sees
// look different.
std::string VisibleText(std::string_view text);

// A text for one spreadsheet cell that no spreadsheet reads as a formula:
// where it starts with "=", "+", "-", "@", a tab or a carriage return, and
// where one of these follows a ",", ";", tab or line break that a spreadsheet
// might split the cell on, a "'" goes before it. Other texts come back unchanged.
std::string FormulaSafeText(std::string_view text);

} // namespace orvane
