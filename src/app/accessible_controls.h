// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What assistive technology (a screen reader on the accessibility bus) is told
// beyond what Qt's own widgets say: controls that move a cursor read as
// sliders with a value, panels that cover others carry a panel's role and a
// name, status changes are announced, and a password's characters never leave
// the program.

#include <QFrame>
#include <QWidget>

#include <functional>
#include <memory>

class QAccessibleEvent;

namespace orvane {

// Installs the interfaces below and the guard that masks a password edit's
// text in the events sent to assistive technology. Run once; TvrForm's
// constructor runs it, before any control exists.
void InstallAccessibility();

// The value a screen reader reads for a control that moves a cursor.
struct AccessibleRange {
    double current = 0.0;
    double minimum = 0.0;
    double maximum = 0.0;
    double step = 1.0;
};

// The event assistive technology is sent in place of `event`: for an edit
// that hides its text (a password), a text change with a star for each
// character; none (send `event` as it is) for every other event.
std::unique_ptr<QAccessibleEvent> MaskedForReaders(QAccessibleEvent* event);

// A control that reads as a slider: its owner says what its value is.
class AccessibleValueSource {
public:
    virtual ~AccessibleValueSource() = default;
    // Unset, the control reads as a slider with value 0.
    std::function<AccessibleRange()> valueForReaders;
};

// Tells assistive technology that `control`'s value (valueForReaders) changed.
void TellValueChanged(QWidget* control);

// Tells assistive technology that the check box of row `row` of the list
// `list` was checked or unchecked.
void TellListItemChecked(QWidget* list, int row);

// A frame that groups the controls on it under a name: a panel, not a window's
// frame, for assistive technology.
class NamedPanel final : public QFrame {
    Q_OBJECT
public:
    explicit NamedPanel(QWidget* parent) : QFrame(parent) {}
};

// The screen's notice: a widget of no size on screen that assistive technology
// knows as a notification.
class StatusNotice final : public QWidget {
    Q_OBJECT
public:
    explicit StatusNotice(QWidget* parent);
};

// Says `message` through the screen `window`'s notice: assistive technology
// receives it as a notification that appears, which a screen reader speaks.
// The notice is never seen on screen.
void Announce(QWidget* window, const QString& message);

} // namespace orvane
