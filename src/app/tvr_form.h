#pragma once
// The look every screen shares: a fixed 620 × 500 client area, single border
// with system menu and minimise button, aqua background, Tahoma 11 px, and the
// read-only footer line. Closing the window ends the program.

#include <QWidget>

class QLineEdit;
class QCloseEvent;

namespace orvane {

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

protected:
    void closeEvent(QCloseEvent* event) override;
    // Runs before the program ends from the window's close button.
    virtual void FormClose() {}
    // The hand-point cursor for buttons, check boxes, lists and edits meant to be used.
    static void handCursor(QWidget* control);
};

// Background colours.
QColor AquaColour();

} // namespace orvane
