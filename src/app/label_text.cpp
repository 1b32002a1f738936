// SPDX-License-Identifier: GPL-3.0-or-later
#include "label_text.h"

#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

#include <algorithm>

namespace orvane {
namespace {

constexpr const char* kElidingFilterName = "ElidingFilter";
constexpr const char* kLineSpacingFilterName = "LineSpacingFilter";

// Draws its label's text elided and answers tooltip requests with the whole text.
class ElidingFilter final : public QObject {
public:
    explicit ElidingFilter(QLabel* label) : QObject(label), m_label(label) {
        setObjectName(QString::fromLatin1(kElidingFilterName));
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_label)
            return false;
        if (event->type() == QEvent::Paint) {
            QPainter painter(m_label);
            m_label->style()->drawItemText(
                &painter, m_label->contentsRect(), static_cast<int>(m_label->alignment()), m_label->palette(),
                m_label->isEnabled(), ShownText(m_label), m_label->foregroundRole());
            return true;
        }
        if (event->type() == QEvent::ToolTip && m_label->toolTip().isEmpty()) {
            if (IsShownElided(m_label))
                QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), m_label->text(), m_label);
            else
                QToolTip::hideText();
            return true;
        }
        return false;
    }

private:
    QLabel* m_label;
};

// Draws its label's lines a fixed height apart.
class LineSpacingFilter final : public QObject {
public:
    LineSpacingFilter(QLabel* label, int lineHeight)
        : QObject(label), m_label(label), m_lineHeight(lineHeight) {
        setObjectName(QString::fromLatin1(kLineSpacingFilterName));
    }

    int lineHeight() const { return m_lineHeight; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_label || event->type() != QEvent::Paint)
            return false;
        QPainter painter(m_label);
        const QRect area = m_label->contentsRect();
        const int horizontal = static_cast<int>(m_label->alignment() & Qt::AlignHorizontal_Mask);
        const QStringList lines = m_label->text().split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QRect line(area.left(), area.top() + static_cast<int>(i) * m_lineHeight, area.width(),
                             m_lineHeight);
            m_label->style()->drawItemText(&painter, line, horizontal | Qt::AlignVCenter, m_label->palette(),
                                           m_label->isEnabled(), lines[i], m_label->foregroundRole());
        }
        return true;
    }

private:
    QLabel* m_label;
    int m_lineHeight;
};

} // namespace

QString CaptionWithoutMnemonics(QString caption) {
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
    return caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
}

bool ElidesLongText(const QLabel* label) {
    return label->findChild<QObject*>(QString::fromLatin1(kElidingFilterName), Qt::FindDirectChildrenOnly) !=
           nullptr;
}

int SpacedLineHeight(const QLabel* label) {
    for (QObject* child : label->children())
        if (child->objectName() == QLatin1String(kLineSpacingFilterName))
            return static_cast<const LineSpacingFilter*>(child)->lineHeight();
    return 0;
}

void SpaceLines(QLabel* label, int lineHeight) {
    label->setTextFormat(Qt::PlainText);
    label->installEventFilter(new LineSpacingFilter(label, lineHeight));
}

void ElideLongText(QLabel* label) {
    label->setTextFormat(Qt::PlainText);
    label->installEventFilter(new ElidingFilter(label));
}

void SizeToTextWithinParent(QLabel* label, int margin) {
    label->adjustSize();
    if (const QWidget* parent = label->parentWidget()) {
        const int room = parent->width() - margin - label->x();
        if (label->width() > room)
            label->resize(std::max(room, 0), label->height());
    }
}

QString ShownText(const QLabel* label) {
    return label->fontMetrics().elidedText(label->text(), Qt::ElideRight, label->contentsRect().width());
}

bool IsShownElided(const QLabel* label) {
    return ShownText(label) != label->text();
}

} // namespace orvane
