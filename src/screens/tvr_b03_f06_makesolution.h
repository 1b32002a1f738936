// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Solutions preparation screen: the bench for stock solutions and dilutions,
// with its animated flask view and speed control.

#include "bench.h"
#include "controls.h"
#include "flask.h"
#include "tvr_form.h"

#include <QFont>
#include <QImage>
#include <QWidget>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPainter;
class QPushButton;
class QSlider;
class QTimer;

namespace orvane {

class TFRMMS final : public TvrForm {
    Q_OBJECT
public:
    TFRMMS();
    void RefreshOnShow() override { RefreshBench(); }

    // Opens the bench afresh in the current PrepareMode.
    void RefreshBench();
    // Places the solute heap and repaints the flask view for the bench state.
    void DrawFlask();

    // The bench model behind the controls (read-only for the view's users).
    const Bench& BenchModel() const { return m_bench; }

    QFrame* Bevel1 = nullptr;
    QFrame* Bevel2 = nullptr;
    QLabel* Label1 = nullptr; // material name
    QLabel* Label2 = nullptr; // "Dilution - " and the measurement number

    // Stock side.
    QGroupBox* GroupBoxA = nullptr;
    QComboBox* ComboBoxA1 = nullptr;
    QPushButton* ButtonA1 = nullptr;
    QGroupBox* GroupBoxB = nullptr;
    QPushButton* ButtonB1 = nullptr;
    QPushButton* ButtonB2 = nullptr;
    QLabel* LabelB1 = nullptr;
    QPushButton* ButtonB3 = nullptr;
    QGroupBox* GroupBoxC = nullptr;
    QPushButton* ButtonC1 = nullptr;
    QPushButton* ButtonC2 = nullptr;
    QLabel* LabelC1 = nullptr; // never shown: the fill is judged by eye
    QPushButton* ButtonC3 = nullptr;

    // Dilution side.
    QGroupBox* GroupBoxD = nullptr;
    QComboBox* ComboBoxD1 = nullptr;
    QPushButton* ButtonD1 = nullptr;
    QGroupBox* GroupBoxE = nullptr;
    QComboBox* ComboBoxE1 = nullptr;
    QPushButton* ButtonE1 = nullptr;
    QGroupBox* GroupBoxF = nullptr;
    QPushButton* ButtonF1 = nullptr;
    QPushButton* ButtonF2 = nullptr;
    QLabel* LabelF1 = nullptr; // never shown
    QPushButton* ButtonF3 = nullptr;

    // Flask view and speed.
    PaintedPicture* Image1 = nullptr;
    TriangleShape* Shape1 = nullptr;
    QSlider* TrackBar1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;

    // Bottom row.
    QPushButton* ButtonM1 = nullptr; // Restart
    QPushButton* ButtonM2 = nullptr; // Repeat
    QPushButton* ButtonM3 = nullptr; // Return
    QPushButton* ButtonM4 = nullptr; // Save and Return

    QTimer* Timer1 = nullptr;

    void FormCreate();
    void ButtonA1Click();
    void ButtonB1Click();
    void ButtonB2Click();
    void ButtonB3Click();
    void ButtonC1Click();
    void ButtonC2Click();
    void ButtonC3Click();
    void ButtonD1Click();
    void ButtonE1Click();
    void ButtonF1Click();
    void ButtonF2Click();
    void ButtonF3Click();
    void ButtonM1Click();
    void ButtonM2Click();
    void ButtonM3Click();
    void ButtonM4Click();
    void Timer1Timer();
    void Image1Paint(QPainter& painter);

protected:
    void FormClose() override;

private:
    // Enabled group boxes and buttons, readouts and list choices from the model.
    void showBench();
    // A confirmed step puts the speed back to the slowest; a refusal is told.
    void afterConfirm(BenchMessage message);
    // After a confirmed step the keyboard goes on with the first control of the
    // next step, or with "Save and Return" when the last step is done.
    void focusNextStep();
    // The liquid against the mark in words, for a student who cannot see the
    // flask view: the view's description, and said when it changes while
    // solvent is added (`announce`).
    void describeLevel(const FlaskOverlay& overlay, bool announce);
    // Says the step the bench is at now (after Restart or Repeat).
    void announceStep();

    Bench m_bench;
    QImage m_picture;
    QFont m_titleFont;      // red bold title at its full size
    QString m_levelWords;   // the level last described
    bool m_ticking = false; // the timer is drawing the flask
};

} // namespace orvane
