// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Measurement screen: the spectrometer the student works, with its scan view,
// the spectrum plot and the cursor readout.

#include "controls.h"
#include "spectrum_plot.h"
#include "tvr_form.h"

#include <QVector>

#include <memory>

class QCheckBox;
class QComboBox;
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
    QLabel* LabelEdition = nullptr;  // the spectral library in use
    // The teaching instrument's choices, shown only when it is the instrument in use.
    QLabel* LabelBandwidth = nullptr;
    QComboBox* ComboBoxBandwidth = nullptr; // 1, 2, 5 nm
    QLabel* LabelCuvette = nullptr;
    QComboBox* ComboBoxCuvette = nullptr; // quartz, glass, plastic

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
    void createTeachingChoices();
    // The teaching instrument's choices as they stand, shown on the main panel
    // when that instrument is in use.
    void showTeachingChoices();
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
    // Says that `edit` shows "Error", once the focus has left it.
    void announceError(QLineEdit* edit);
    ScanSpeed checkedSpeed() const;
    DisplayMode checkedMode() const;

    std::unique_ptr<PlotFrame> m_frame;
    QVector<QPoint> m_curve;
    int m_toldCursor = -1; // the cursor assistive technology was last told of
};

} // namespace orvane
