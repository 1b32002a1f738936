// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The look every screen shares: a fixed 620 × 500 client area, single border
// with system menu and minimise button, aqua background, Tahoma 11 px, and the
// read-only footer line. Closing the window ends the program; F1 opens the
// "Getting Started" guide.

#include <QSize>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include <utility>

class QCloseEvent;
class QColor;
class QFont;
class QFrame;
class QLabel;
class QLineEdit;

namespace orvane {

// A new control of `parent` whose objectName is `name`; `arguments` follow the
// parent in the control's constructor (a painted shape's colour, say). The
// parent need not be a widget: a screen's timer is named the same way.
template <typename Type, typename Parent, typename... Arguments>
Type* NamedControl(Parent* parent, const QString& name, Arguments&&... arguments) {
    auto* control = new Type(parent, std::forward<Arguments>(arguments)...);
    control->setObjectName(name);
    return control;
}

// Creates a control whose member name is its objectName, written once; any
// further arguments go to its constructor after the parent.
#define ORVANE_CONTROL(member, Type, parent, ...)                                                            \
    (member = ::orvane::NamedControl<Type>(parent, QStringLiteral(#member) __VA_OPT__(, ) __VA_ARGS__))

inline constexpr int kFormWidth = 620;
inline constexpr int kFormHeight = 500;

class TvrForm : public QWidget {
    Q_OBJECT
public:
    // `withFooter` is false only for the splash screen.
    TvrForm(int screenNumber, const QString& caption, bool withFooter = true);

    // Run by ShowScreen after the screen was shown; each screen's refresh routine.
    virtual void RefreshOnShow() {}

    void setFooterText(const QString& text);
    QLineEdit* EditFooter = nullptr;

    // Turns a text with "\r\n" line breaks into what a label shows.
    static QString labelText(QString text);

    // Gives a control the name a screen reader says for it ('&' and a trailing
    // colon dropped, so a label's text serves) and, where the name alone does not
    // tell what a picture shows or what keys do, a description.
    static void nameForReaders(QWidget* control, const QString& name, const QString& description = {});
    // The smallest text a screen draws, in pixels: a class reads it from its seats.
    static constexpr int kSmallestTextPx = 10;
    // The largest font, from `font` down to 10 px, in which every text fits
    // `width`; at each size the letters may first be set up to 0.5 px closer.
    static QFont fontFittingWidth(QFont font, const QStringList& texts, int width);
    // The largest font, from `font` down to 10 px, in which `text`, its lines
    // wrapped at word breaks, fits `box`.
    static QFont fontFittingBox(QFont font, const QString& text, QSize box);
    // The largest font, from `font` one pixel at a time down to 10 px, for
    // which `fits` holds (10 px when none does).
    static QFont largestFontThat(QFont font, const std::function<bool(const QFont&)>& fits);
    // Sets the caption of every button, check box and radio button of the
    // screen that is too long for its place (as a translation may be) in the
    // largest font that fits, down to 10 px; one that fits no font shows whole
    // as the control's tooltip. Run at the end of a screen's constructor, and
    // for every screen once all are built.
    void fitCaptions();
    // Text of disabled labels, check boxes and edits in `colour`, so that
    // values shown in disabled controls stay readable on aqua.
    static void readableWhenDisabled(QWidget* control, const QColor& colour);

protected:
    void closeEvent(QCloseEvent* event) override;
    // Runs before the program ends from the window's close button.
    virtual void FormClose() {}
    // The hand-point cursor for buttons, check boxes, lists and edits meant to be used.
    static void handCursor(QWidget* control);
    // Makes `frame` a sunken box frame (a bevel) at its place.
    static void placeBevel(QFrame* frame, int left, int top, int width, int height);
    // Gives `label` its text and sizes it to the text, with its top left corner at its place.
    static void placeLabel(QLabel* label, const QString& text, int left, int top);
    // Keeps a label sized to its text left of `right` (the next control or a
    // bevel's edge): a text too long for it takes the largest font that fits,
    // down to 10 px; beyond that it wraps at its word breaks below its first
    // line, and a single word still too long ends in "…" (whole as a tooltip).
    static void fitLabel(QLabel* label, int right);
    // Names every button, check box and radio button of the screen that has no
    // name yet after its caption; one inside a group box is described by the
    // group's title. Run at the end of a screen's constructor.
    void nameCaptionedControls();
};

// The screens' colours: the program's own, or with the high-contrast look
// (the installation setting "Contrast=high") colours that reach WCAG 2.1's
// contrast on their backgrounds: 4.5:1 for text, 3:1 for the spectrum.
enum class ContrastLook { Standard, High };
// "standard" or "high", in any case; nothing for anything else.
std::optional<ContrastLook> ParseContrastLook(const std::string& text);
// Chosen once at start-up, before the screens are built.
void UseContrastLook(ContrastLook look);
ContrastLook ContrastLookInUse();

// The screens' background: aqua (white with high contrast).
QColor AquaColour();
// Titles: red (dark red with high contrast).
QColor TitleColour();
// The measured spectrum on the white plot: lime (dark green with high contrast).
QColor CurveColour();

} // namespace orvane
