// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Measurement screen: the spectrometer the student works, with its scan view,
// the spectrum plot and the cursor readout.

#include "spectrum_plot.h"
#include "tvr_form.h"

#include <QColor>
#include <QImage>
#include <QVector>

#include <functional>
#include <memory>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace orvane {

struct MainPanelControls;
struct ScanViewControls;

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
class UpDownControl final : public QWidget {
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
class PaintBox final : public QWidget {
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

class TFRMME final : public TvrForm {
    Q_OBJECT
public:
    TFRMME();
    ~TFRMME() override;
    void RefreshOnShow() override { RefreshMeasurementScreen(); }

    // Main panel.
    QPushButton* ButtonT1 = nullptr; // "Load Sample"
    QPushButton* ButtonT2 = nullptr; // "Load Reference"
    QLabel* LabelM1 = nullptr;
    QPushButton* ButtonT3 = nullptr; // "Wavelength Scan"
    QPushButton* ButtonT4 = nullptr; // "Single Wavelength"
    QFrame* Panel1 = nullptr;
    QLabel* Label5 = nullptr;
    QGroupBox* CheckGroup1 = nullptr;
    QCheckBox* CheckBoxL1 = nullptr; // ultraviolet lamp
    QCheckBox* CheckBoxL2 = nullptr; // visible lamp
    QGroupBox* GroupBox1 = nullptr;
    QLabel* LabelT1 = nullptr;
    QLineEdit* EditT1 = nullptr; // target temperature, °C
    QLabel* LabelT2 = nullptr;
    ShapeCircle* ShapeT1 = nullptr;
    QLabel* LabelT3 = nullptr;
    QPushButton* ButtonM1 = nullptr; // "Restart"
    QPushButton* ButtonM2 = nullptr; // "Return"

    // Scan view.
    QFrame* Panel2 = nullptr;
    QLabel* Label3 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QLineEdit* EditW1 = nullptr; // scan start, nm
    QLabel* Label1 = nullptr;
    QLineEdit* EditW2 = nullptr; // scan end, nm
    QLabel* Label2 = nullptr;
    QLabel* Label6 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QRadioButton* RadioButtonS1 = nullptr; // Fast
    QRadioButton* RadioButtonS2 = nullptr; // Medium
    QRadioButton* RadioButtonS3 = nullptr; // Slow
    QGroupBox* RadioGroup2 = nullptr;
    QRadioButton* RadioButtonM1 = nullptr; // Absorbance
    QRadioButton* RadioButtonM2 = nullptr; // Transmittance
    QGroupBox* GroupBox3 = nullptr;
    QLineEdit* EditC1 = nullptr; // cursor wavelength, nm
    UpDownControl* UpDown1 = nullptr;
    QLabel* LabelC1 = nullptr;
    QLabel* LabelC2 = nullptr;
    QPushButton* ButtonS1 = nullptr; // "Scan" / "Stop" / "Clear"
    QPushButton* ButtonS2 = nullptr; // "Return"
    QPushButton* ButtonS3 = nullptr; // "Save and Return"
    PaintBox* PaintBox1 = nullptr;
    QTimer* Timer1 = nullptr; // 100 ms, runs from program start

    // The one entry from outside: puts the instrument and the screen back to
    // their start for the current material and measurement.
    void RefreshMeasurementScreen();

    void ButtonT1Click();
    void ButtonT2Click();
    void ButtonT3Click();
    void ButtonT4Click();
    void ButtonM1Click();
    void ButtonM2Click();
    void ButtonS1Click();
    void ButtonS2Click();
    void ButtonS3Click();
    void Timer1Timer();
    void EditW1Exit();
    void EditW2Exit();
    void EditC1Exit();
    void EditT1Exit();
    // Enter (character 13) in an edit runs its Exit handler.
    void EditW1KeyPress(char key);
    void EditW2KeyPress(char key);
    void EditC1KeyPress(char key);
    void EditT1KeyPress(char key);
    void UpDown1Click();
    void RadioButtonM1Change();
    void RadioButtonM2Change();

    // The plot: draws it whole into an off-screen picture, copies that onto
    // PaintBox1 and rewrites the cursor readouts.
    void DrawSpectrumPlot();
    void PaintBox1Paint();
    void PaintBox1Click();

    // "Congo red in water - 3": material name and measurement number.
    QString SampleCaption() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createMainPanel();
    void createScanView();
    void nameControls();
    // Sets the cursor (a grid index) and keeps the up-down's position with it,
    // so that its next step starts from where the cursor is.
    void moveCursorTo(int index);
    // ButtonS1's caption, and the name a screen reader says for it.
    void setScanCaption(const QString& caption);
    // While the scan view covers the main panel, Tab passes the controls under
    // it by and the focus moves onto the view; back on the main panel they take
    // the focus again.
    void followCoveringPanel();
    // Panels, enabled controls and the scan button's caption of the
    // instrument's step, from the one table of the instrument model.
    void showStep();
    void showMainPanelControls(const MainPanelControls& enabled);
    void showScanViewControls(const ScanViewControls& enabled);
    // The range edits and the up-down's bounds and position from the instrument.
    void showScanRange();
    ScanSpeed checkedSpeed() const;
    DisplayMode checkedMode() const;

    std::unique_ptr<PlotFrame> m_frame;
    QVector<QPoint> m_curve;
};

} // namespace orvane
