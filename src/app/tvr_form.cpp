// SPDX-License-Identifier: GPL-3.0-or-later
#include "tvr_form.h"

#include "accessible_controls.h"
#include "label_text.h"
#include "tvr_b03.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyle>
#include <QStyleOption>

namespace orvane {

namespace {
ContrastLook contrastLook = ContrastLook::Standard;
}

std::optional<ContrastLook> ParseContrastLook(const std::string& text) {
    const QString word = QString::fromStdString(text).trimmed().toLower();
    if (word == QLatin1String("standard"))
        return ContrastLook::Standard;
    if (word == QLatin1String("high"))
        return ContrastLook::High;
    return std::nullopt;
}

void UseContrastLook(ContrastLook look) {
    contrastLook = look;
}

ContrastLook ContrastLookInUse() {
    return contrastLook;
}

QColor AquaColour() {
    return contrastLook == ContrastLook::High ? QColor(Qt::white) : QColor(0, 255, 255);
}

QColor TitleColour() {
    return contrastLook == ContrastLook::High ? QColor(128, 0, 0) : QColor(Qt::red);
}

QColor CurveColour() {
    return contrastLook == ContrastLook::High ? QColor(0, 100, 0) : QColor(0, 255, 0);
}

TvrForm::TvrForm(int screenNumber, const QString& caption, bool withFooter)
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint) {
    InstallAccessibility();
    setWindowTitle(caption);
    setFixedSize(kFormWidth, kFormHeight);
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, withFooter ? AquaColour() : QColor(Qt::white));
    setPalette(look);
    move(300, 120);
    if (withFooter) {
        ORVANE_CONTROL(EditFooter, QLineEdit, this);
        EditFooter->setGeometry(0, 479, 620, 21);
        EditFooter->setAlignment(Qt::AlignCenter);
        EditFooter->setReadOnly(true);
        EditFooter->setEnabled(false);
        EditFooter->setFocusPolicy(Qt::NoFocus);
        EditFooter->setFrame(false);
        EditFooter->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: white; }"));
        EditFooter->setText(FooterText);
        nameForReaders(EditFooter, tr("Footer"));
    }
    // F1 opens the guide wherever the focus is on this screen.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this, this, [] { OpenGuide(); });
    help->setObjectName(QStringLiteral("ShortcutGuide"));
    help->setContext(Qt::WindowShortcut);
    RegisterScreen(screenNumber, this);
}

void TvrForm::setFooterText(const QString& text) {
    if (EditFooter)
        EditFooter->setText(text);
}

QString TvrForm::labelText(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

void TvrForm::closeEvent(QCloseEvent* event) {
    event->ignore();
    FormClose();
    EndProgram();
}

void TvrForm::placeBevel(QFrame* frame, int left, int top, int width, int height) {
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setGeometry(left, top, width, height);
}

void TvrForm::placeLabel(QLabel* label, const QString& text, int left, int top) {
    label->setText(text);
    label->move(left, top);
    label->adjustSize();
}

void TvrForm::handCursor(QWidget* control) {
    control->setCursor(Qt::PointingHandCursor);
}

namespace {

QString spokenCaption(QString caption) {
    caption.remove(QLatin1Char('&'));
    caption = caption.trimmed();
    if (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    return caption.trimmed();
}

} // namespace

void TvrForm::nameForReaders(QWidget* control, const QString& name, const QString& description) {
    control->setAccessibleName(spokenCaption(name));
    if (!description.isEmpty())
        control->setAccessibleDescription(description);
    // Qt on Linux names a list to choose from after its current item and
    // tells its name through the label it is labelled by: a label that is
    // not seen, beside the list, says the name.
    if (auto* list = qobject_cast<QComboBox*>(control)) {
        const QString labelName = list->objectName() + QStringLiteral("Name");
        auto* label = list->parentWidget()->findChild<QLabel*>(labelName, Qt::FindDirectChildrenOnly);
        if (!label) {
            label = new QLabel(list->parentWidget());
            label->setObjectName(labelName);
            label->hide();
            label->setBuddy(list);
        }
        label->setText(list->accessibleName());
    }
}

void TvrForm::fitCaptions() {
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty())
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QStyle::SubElement contents = QStyle::SE_CheckBoxContents;
        int air = 0; // pixels kept clear of a button's frame
        if (auto* push = qobject_cast<QPushButton*>(button)) {
            contents = QStyle::SE_PushButtonContents;
            air = 2;
            if (push->autoDefault())
                option.features |= QStyleOptionButton::AutoDefaultButton;
            if (push->isDefault())
                option.features |= QStyleOptionButton::DefaultButton;
        } else if (qobject_cast<QRadioButton*>(button)) {
            contents = QStyle::SE_RadioButtonContents;
        } else if (!qobject_cast<QCheckBox*>(button)) {
            continue;
        }
        const int room = button->style()->subElementRect(contents, &option, button).width() - air;
        const QString caption = CaptionWithoutMnemonics(button->text());
        const auto width = [&caption](const QFont& font) {
            return QFontMetrics(font).boundingRect(QRect(0, 0, 100000, 1000), 0, caption).width();
        };
        if (width(button->font()) <= room)
            continue;
        button->setFont(fontFittingWidth(button->font(), {caption}, room));
        if (width(button->font()) > room && button->toolTip().isEmpty())
            button->setToolTip(caption);
    }
}

void TvrForm::fitLabel(QLabel* label, int right) {
    const int room = right - label->x();
    if (label->x() + label->width() <= right)
        return;
    label->setFont(fontFittingWidth(label->font(), label->text().split(QLatin1Char('\n')), room));
    label->adjustSize();
    if (label->width() <= room)
        return;
    // Too long even at the smallest size: the text wraps at its word breaks,
    // keeping its top left corner, rather than losing its end.
    const QRect wrapped = label->fontMetrics().boundingRect(
        QRect(0, 0, room, 100000), static_cast<int>(label->alignment()) | Qt::TextWordWrap, label->text());
    if (wrapped.width() <= room) {
        label->setWordWrap(true);
        label->resize(room, wrapped.height());
        return;
    }
    label->resize(room, label->height());
    ElideLongText(label);
}

void TvrForm::nameCaptionedControls() {
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        if (button->accessibleName().isEmpty())
            button->setAccessibleName(spokenCaption(button->text()));
        if (!button->accessibleDescription().isEmpty())
            continue;
        for (QWidget* up = button->parentWidget(); up && up != this; up = up->parentWidget())
            if (auto* group = qobject_cast<QGroupBox*>(up)) {
                button->setAccessibleDescription(spokenCaption(group->title()));
                break;
            }
    }
}

QFont TvrForm::fontFittingWidth(QFont font, const QStringList& texts, int width) {
    const auto fits = [&] {
        const QFontMetrics metrics(font);
        for (const QString& text : texts)
            if (metrics.boundingRect(QRect(0, 0, 100000, 1000), Qt::AlignLeft | Qt::AlignTop, text).width() >
                width)
                return false;
        return true;
    };
    // Letters set up to half a pixel closer keep a text at its size, where a
    // pixel smaller would stand out beside texts of the same kind.
    constexpr qreal kClosest = -0.5; // pixels between letters
    constexpr qreal kSpacingStep = 0.1;
    if (font.pixelSize() <= 0)
        font.setPixelSize(QFontInfo(font).pixelSize());
    for (;;) {
        for (qreal spacing = 0.0; spacing >= kClosest - 1e-9; spacing -= kSpacingStep) {
            font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
            if (fits())
                return font;
        }
        if (font.pixelSize() <= kSmallestTextPx)
            return font;
        font.setPixelSize(font.pixelSize() - 1);
    }
}

QFont TvrForm::fontFittingBox(QFont font, const QString& text, QSize box) {
    return largestFontThat(font, [&](const QFont& candidate) {
        const QRect needed =
            QFontMetrics(candidate).boundingRect(QRect(QPoint(0, 0), QSize(box.width(), 100000)),
                                                 Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        return needed.width() <= box.width() && needed.height() <= box.height();
    });
}

QFont TvrForm::largestFontThat(QFont font, const std::function<bool(const QFont&)>& fits) {
    if (font.pixelSize() <= 0)
        font.setPixelSize(QFontInfo(font).pixelSize());
    while (!fits(font) && font.pixelSize() > kSmallestTextPx)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

void TvrForm::readableWhenDisabled(QWidget* control, const QColor& colour) {
    QPalette look = control->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
        look.setColor(QPalette::Disabled, role, colour);
    control->setPalette(look);
}

} // namespace orvane
