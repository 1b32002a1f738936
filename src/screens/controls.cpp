// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls.h"

#include "label_text.h"
#include "tvr_form.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QStyleOption>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace orvane {
namespace {

// The size a rich text takes in `font`, on one line per paragraph.
QSize richTextSize(const QString& text, const QFont& font) {
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(font);
    document.setHtml(text);
    return {static_cast<int>(std::ceil(document.size().width())),
            static_cast<int>(std::ceil(document.size().height()))};
}

// The room for column titles in `header`'s sections, and the width each title needs in `font`.
int titleWidth(const QHeaderView* header, int section, const QFont& font) {
    const QString title = header->model()->headerData(section, header->orientation()).toString();
    return QFontMetrics(font).boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignCenter, title).width();
}

int titleMargins(const QHeaderView* header) {
    return 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
}

// −1 for the left and down arrows, +1 for the right and up arrows, 0 for other keys.
int arrowKeyDirection(int key) {
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        return -1;
    case Qt::Key_Right:
    case Qt::Key_Up:
        return 1;
    default:
        return 0;
    }
}

// The style's focus frame along the edge of `area`, drawn whenever the
// control has the focus: the custom controls get it from the keyboard only.
void drawFocusFrame(QPainter& painter, const QWidget* control, const QRect& area) {
    QStyleOptionFocusRect frame;
    frame.initFrom(control);
    frame.rect = area;
    frame.state |= QStyle::State_KeyboardFocusChange | QStyle::State_HasFocus;
    control->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, control);
}

} // namespace

void PaintedPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (onPaint)
        onPaint(painter);
}

TriangleShape::TriangleShape(QWidget* parent, const QColor& brush) : QWidget(parent), m_brush(brush) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TriangleShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_brush);
    const QPolygon apexUp{QPoint(width() / 2, 0), QPoint(width(), height()), QPoint(0, height())};
    painter.drawPolygon(apexUp);
}

ShapeCircle::ShapeCircle(QWidget* parent) : QWidget(parent) {}

void ShapeCircle::setBrushColour(const QColor& colour) {
    if (colour == m_brush)
        return;
    m_brush = colour;
    update();
}

void ShapeCircle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int diameter = std::min(width(), height()) - 1;
    const QRect circle((width() - diameter) / 2, (height() - diameter) / 2, diameter, diameter);
    painter.setPen(Qt::black);
    painter.setBrush(m_brush);
    painter.drawEllipse(circle);
}

UpDownControl::UpDownControl(QWidget* parent) : QWidget(parent), m_repeat(new QTimer(this)) {
    // Reached with Tab only: a click must leave the focus (and the edit beside it) alone.
    setFocusPolicy(Qt::TabFocus);
    // Held down, an arrow repeats: first after 400 ms, then every 50 ms.
    m_repeat->setInterval(400);
    connect(m_repeat, &QTimer::timeout, this, [this] {
        m_repeat->setInterval(50);
        step();
    });
    valueForReaders = [this] {
        return AccessibleRange{double(m_position), double(m_minimum), double(m_maximum), 1.0};
    };
}

void UpDownControl::setMinimum(int minimum) {
    m_minimum = minimum;
    m_maximum = std::max(m_maximum, m_minimum);
    setPosition(m_position);
}

void UpDownControl::setMaximum(int maximum) {
    m_maximum = maximum;
    m_minimum = std::min(m_minimum, m_maximum);
    setPosition(m_position);
}

void UpDownControl::setPosition(int position) {
    m_position = std::clamp(position, m_minimum, m_maximum);
}

void UpDownControl::step() {
    stepBy(m_pressedDirection);
}

void UpDownControl::stepBy(int direction) {
    setPosition(m_position + direction);
    emit clicked();
    TellValueChanged(this);
}

void UpDownControl::keyPressEvent(QKeyEvent* event) {
    const int direction = arrowKeyDirection(event->key());
    if (direction == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    stepBy(direction);
}

void UpDownControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int half = width() / 2;
    const QRect halves[2] = {QRect(0, 0, half, height()), QRect(half, 0, width() - half, height())};
    const QStyle::PrimitiveElement arrows[2] = {QStyle::PE_IndicatorArrowLeft,
                                                QStyle::PE_IndicatorArrowRight};
    for (int i = 0; i < 2; ++i) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = halves[i];
        const bool pressed = m_pressedDirection == (i == 0 ? -1 : 1);
        button.state |= pressed ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &button, &painter, this);
        QStyleOption arrow;
        arrow.initFrom(this);
        arrow.rect = halves[i].adjusted(3, 4, -3, -4);
        style()->drawPrimitive(arrows[i], &arrow, &painter, this);
    }
    if (hasFocus())
        drawFocusFrame(painter, this, rect());
}

void UpDownControl::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    m_pressedDirection = event->position().x() < width() / 2 ? -1 : 1;
    update();
    step();
    m_repeat->setInterval(400);
    m_repeat->start();
}

void UpDownControl::mouseReleaseEvent(QMouseEvent*) {
    m_repeat->stop();
    m_pressedDirection = 0;
    update();
}

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::TabFocus); // a click sets the cursor, it does not take the focus
}

void PaintBox::keyPressEvent(QKeyEvent* event) {
    const int direction = arrowKeyDirection(event->key());
    if (direction == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    emit stepped(direction);
}

void PaintBox::copyPicture(const QImage& picture) {
    m_picture = picture;
    if (!m_painting)
        update();
}

void PaintBox::paintEvent(QPaintEvent*) {
    m_painting = true;
    if (onPaint)
        onPaint();
    m_painting = false;
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
    if (hasFocus())
        drawFocusFrame(painter, this, rect());
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    m_clickX = static_cast<int>(event->position().x());
    emit clicked();
}

void FitGroupTitle(QGroupBox* box) {
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const int left =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box).left();
    const int room = box->width() - 1 - left; // the title ends inside the frame's right edge
    const QString title = CaptionWithoutMnemonics(box->title());
    const auto fits = [&](const QFont& font) { return QFontMetrics(font).horizontalAdvance(title) <= room; };
    if (fits(box->font()))
        return;
    const QFont inside = box->font();
    for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->testAttribute(Qt::WA_SetFont))
            child->setFont(inside);
    box->setFont(TvrForm::largestFontThat(inside, fits));
}

void FitNote(QLabel* label, const QFont& font) {
    label->setWordWrap(false);
    label->setFont(font);
    const QSize room = label->contentsRect().size();
    const QString text = label->text();
    const auto fitsUnwrapped = [&](const QFont& f) {
        const QSize needed = QFontMetrics(f).boundingRect(QRect(0, 0, 100000, 100000), 0, text).size();
        return needed.width() <= room.width() && needed.height() <= room.height();
    };
    if (fitsUnwrapped(font))
        return;
    label->setWordWrap(true);
    label->setFont(TvrForm::largestFontThat(font, [&](const QFont& f) {
        return QFontMetrics(f)
                   .boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text)
                   .height() <= room.height();
    }));
}

void FitRichText(QLabel* label, const QFont& font) {
    const QSize room = label->contentsRect().size();
    const QString text = label->text();
    label->setFont(TvrForm::largestFontThat(font, [&](const QFont& f) {
        const QSize needed = richTextSize(text, f);
        return needed.width() <= room.width() && needed.height() <= room.height();
    }));
}

void FitChoiceTexts(QComboBox* box) {
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.subControls = QStyle::SC_All;
    const int room =
        box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width();
    const auto fits = [&](const QFont& font) {
        const QFontMetrics metrics(font);
        for (int i = 0; i < box->count(); ++i)
            if (metrics.horizontalAdvance(box->itemText(i)) > room)
                return false;
        return true;
    };
    if (!fits(box->font()))
        box->setFont(TvrForm::largestFontThat(box->font(), fits));
}

void FitColumnTitles(QHeaderView* header) {
    if (!header->model())
        return;
    const int margins = titleMargins(header);
    const auto fits = [&](const QFont& font) {
        for (int section = 0; section < header->count(); ++section)
            if (!header->isSectionHidden(section) &&
                titleWidth(header, section, font) > header->sectionSize(section) - margins)
                return false;
        return true;
    };
    if (!fits(header->font()))
        header->setFont(TvrForm::largestFontThat(header->font(), fits));
}

void ElideWhenTooLong(QLabel* label) {
    if (!ElidesLongText(label) && IsShownElided(label))
        ElideLongText(label);
}

void WidenColumnsToTitles(QHeaderView* header) {
    if (!header->model())
        return;
    const int margins = titleMargins(header);
    for (int section = 0; section < header->count(); ++section) {
        const int needed = titleWidth(header, section, header->font()) + margins;
        if (needed > header->sectionSize(section))
            header->resizeSection(section, needed);
    }
}

} // namespace orvane
