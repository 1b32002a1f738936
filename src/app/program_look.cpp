// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_look.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

// Relative luminance as WCAG defines it, 0 (black) to 1 (white).
double luminance(const QColor& colour) {
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The focus mark: 2 pixels wide, in a dark blue that stands at least 3:1
// against a control's face, its edge and the window around it, or in white
// on a control whose face is too dark for it.
constexpr int kFocusMarkWidth = 2;
const QColor kFocusMarkDark(0, 30, 90);

QColor focusMarkColour(const QColor& face) {
    return contrastRatio(kFocusMarkDark, face) >= 3.0 ? kFocusMarkDark : QColor(Qt::white);
}

void drawFocusMark(QPainter* painter, const QRect& rect, const QColor& face) {
    if (rect.width() <= 2 * kFocusMarkWidth || rect.height() <= 2 * kFocusMarkWidth)
        return;
    const QColor colour = focusMarkColour(face);
    const int w = kFocusMarkWidth;
    painter->save();
    painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), w), colour);
    painter->fillRect(QRect(rect.left(), rect.bottom() - w + 1, rect.width(), w), colour);
    painter->fillRect(QRect(rect.left(), rect.top() + w, w, rect.height() - 2 * w), colour);
    painter->fillRect(QRect(rect.right() - w + 1, rect.top() + w, w, rect.height() - 2 * w), colour);
    painter->restore();
}

// Fusion, with a keyboard focus mark a user can see: Fusion's own is a
// faint 1-pixel outline. The mark is drawn over the control's own edge, on
// the pixels it already has, so no control moves or changes its colours
// when it has no focus.
class ProgramStyle final : public QProxyStyle {
public:
    ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameFocusRect) {
            // Buttons and lists of choices are marked at their edge, below.
            if (qobject_cast<const QPushButton*>(widget) || qobject_cast<const QComboBox*>(widget))
                return;
            drawFocusMark(painter, option->rect, option->palette.color(QPalette::Window));
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element == PE_FrameLineEdit && (option->state & State_HasFocus) &&
            (option->state & State_Enabled))
            drawFocusMark(painter, option->rect, option->palette.color(QPalette::Base));
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (!(option->state & State_HasFocus))
            return;
        if (element == CE_PushButton)
            drawFocusMark(painter, option->rect, option->palette.color(QPalette::Button));
        // A list or table is marked as a whole, beside the mark of its current row.
        else if (element == CE_ShapedFrame && qobject_cast<const QAbstractItemView*>(widget))
            drawFocusMark(painter, option->rect, option->palette.color(QPalette::Base));
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if ((control == CC_ComboBox || control == CC_SpinBox || control == CC_Slider) &&
            (option->state & State_HasFocus))
            drawFocusMark(painter, option->rect,
                          option->palette.color(control == CC_Slider ? QPalette::Window : QPalette::Button));
    }
};

} // namespace

QPalette ProgramPalette() {
    const QColor window(239, 239, 239);
    const QColor text(Qt::black);
    const QColor dark = window.darker(150);
    const QColor mid = window.darker(130);
    const QColor shadow = dark.darker(135);
    const QColor disabledText(190, 190, 190);
    QPalette palette(text, window, window.lighter(150), dark, mid, text, Qt::white);
    palette.setColor(QPalette::Midlight, mid.lighter(110));
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Shadow, shadow);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::Link, QColor(0, 0, 255));
    palette.setColor(QPalette::LinkVisited, QColor(255, 0, 255));
    QColor placeholder = text;
    placeholder.setAlpha(128);
    palette.setColor(QPalette::PlaceholderText, placeholder);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Highlight, QColor(48, 140, 198));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    palette.setColor(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
    palette.setColor(QPalette::Disabled, QPalette::Shadow, shadow.lighter(150));
    return palette;
}

void ApplyProgramLook(QApplication& application) {
    // Only the regular Tahoma: Wine's tahomabd.ttf draws its glyphs at the
    // regular stroke width, so titles asked for in bold would not look bold.
    // Without it, bold Tahoma is the regular face emboldened, which does.
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont font(QStringLiteral("Tahoma"));
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    application.setFont(font);
    application.setStyle(new ProgramStyle);
    // Every window's icon, for task bars and window lists: the one the
    // desktop's menu shows, in each of its sizes.
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/orvane3-%1.png").arg(size), QSize(size, size));
    application.setWindowIcon(icon);
    application.setPalette(ProgramPalette());
}

} // namespace orvane
