// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screens' own small controls: pictures their owner paints, the bench's
// solute heap, the holder's status lamp and the spectrometer's up-down; and
// how texts longer than their fixed places (a translation's) still fit them.

#include "accessible_controls.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>

#include <functional>

class QComboBox;
class QGroupBox;
class QHeaderView;
class QLabel;
class QPainter;
class QTimer;

namespace orvane {

// A picture whose painting is done by its owner.
class PaintedPicture final : public QWidget {
    Q_OBJECT
public:
    explicit PaintedPicture(QWidget* parent) : QWidget(parent) {}
    std::function<void(QPainter&)> onPaint;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A triangle with its apex up, filled with one colour, without outline.
class TriangleShape final : public QWidget {
    Q_OBJECT
public:
    TriangleShape(QWidget* parent, const QColor& brush);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_brush;
};

// A circle in a brush colour, centred in its box (the holder's status lamp).
class ShapeCircle final : public QWidget {
    Q_OBJECT
public:
    explicit ShapeCircle(QWidget* parent);
    QColor brushColour() const { return m_brush; }
    void setBrushColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_brush = Qt::white;
};

// A horizontal up-down control: the left arrow lowers the position by one, the
// right arrow raises it, never past minimum or maximum (no wrap-around). Every
// press emits `clicked`, after the position has moved. From the keyboard (it is
// reached with Tab) the left and down arrow keys lower it, right and up raise it.
// A screen reader reads it as a slider: its position, unless the owner says
// another value (valueForReaders), told at every step.
class UpDownControl final : public QWidget, public AccessibleValueSource {
    Q_OBJECT
public:
    explicit UpDownControl(QWidget* parent);
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int position() const { return m_position; }
    // Setting a bound keeps the position within the bounds.
    void setMinimum(int minimum);
    void setMaximum(int maximum);
    void setPosition(int position);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void step();
    void stepBy(int direction);
    int m_minimum = 0;
    int m_maximum = 100;
    int m_position = 0;
    int m_pressedDirection = 0; // −1 left arrow held, +1 right arrow held
    QTimer* m_repeat = nullptr;
};

// A paint box: shows the picture its owner draws and reports clicks with the
// mouse column. Every repaint first asks the owner to draw (`onPaint`). Reached
// with Tab, it reports the arrow keys as steps (−1 left and down, +1 right and up).
// With valueForReaders set (before it is named) a screen reader reads it as a
// slider with that value.
class PaintBox final : public QWidget, public AccessibleValueSource {
    Q_OBJECT
public:
    explicit PaintBox(QWidget* parent);
    std::function<void()> onPaint;
    // Takes the finished off-screen picture, drawn at the device pixel ratio;
    // it is put on screen in one copy.
    void copyPicture(const QImage& picture);
    const QImage& picture() const { return m_picture; }
    // Column of the mouse at the last click, 0 at the left edge.
    int clickX() const { return m_clickX; }

signals:
    void clicked();
    void stepped(int direction);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QImage m_picture;
    int m_clickX = 0;
    bool m_painting = false;
};

// Texts in fixed places. Each leaves a text that fits as it is, so a screen
// looks the same in English; a longer one takes a smaller font, down to 7 px.

// A group box title too long for its box takes the largest font that fits;
// the controls inside keep the font they had.
void FitGroupTitle(QGroupBox* box);

// A note of several lines in a label of fixed size, set from `font`: a line
// too wide for the label wraps at word breaks, and a note then too high takes
// the largest font that fits.
void FitNote(QLabel* label, const QFont& font);

// A rich-text label of fixed size (a table), set from `font`: too wide or too
// high a text takes the largest font that fits.
void FitRichText(QLabel* label, const QFont& font);

// A list to choose from whose items are too long for its field takes the
// largest font in which every item fits.
void FitChoiceTexts(QComboBox* box);

// Column titles too long for their columns take the largest font that fits
// them all.
void FitColumnTitles(QHeaderView* header);

// A label of fixed width (a name, data rather than a text of the program)
// whose text is too long for it ends in "…" and shows whole as its tooltip.
void ElideWhenTooLong(QLabel* label);

// Widens each column whose title is too long for it to the title's width
// (for tables in windows that grow: a column can be scrolled to).
void WidenColumnsToTitles(QHeaderView* header);

} // namespace orvane
