// SPDX-License-Identifier: GPL-3.0-or-later
// The whole experiment through the real screens: a student logs in, makes a
// stock solution and a dilution of Congo red on the bench, measures the water
// reference and the sample, and saves. The session file must then hold, at the
// band maximum, the absorbance the Beer–Lambert law gives for the solution the
// bench recorded: A = ε × c with a 1 cm path, within the detector's steps and
// its noise.

#include "bench.h"
#include "gui_fixture.h"
#include "instrument.h"
#include "materials.h"
#include "session_file.h"
#include "spectral_library.h"
#include "tvr_b03_f03_session.h"
#include "tvr_b03_f06_makesolution.h"
#include "tvr_b03_f07_measurement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <cmath>
#include <memory>

using namespace orvane;
using orvane::testing::GuiFixture;

namespace {

constexpr int kCongoRed = 9; // in water
constexpr int kMeasurementNumber = 2;

void click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

// Picks an item of a drop-down list with the keyboard, as a student would.
void choose(QComboBox* list, int index) {
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentIndex(), index);
}

template <typename T> T* on(QWidget* screen, const char* name) {
    return orvane::testing::FindControl<T>(screen, QString::fromLatin1(name));
}

// Runs the bench timer at a speed until the quantity reaches a value.
void tickBench(TFRMMS* bench, int speed, const std::function<float()>& quantity, float until) {
    on<QSlider>(bench, "TrackBar1")->setValue(speed);
    for (int tick = 0; tick < 10000 && quantity() < until; ++tick)
        bench->Timer1Timer();
}

void scanAndSave(TFRMME* measurement) {
    click(measurement->ButtonT3);
    QVERIFY(measurement->Panel2->isVisible());
    click(measurement->RadioButtonS3); // Slow: the finest detector steps
    click(measurement->ButtonS1);
    int ticks = 0;
    while (Measurement().Scanning && ticks < 1000) {
        measurement->Timer1Timer();
        ++ticks;
    }
    QCOMPARE(ticks, 600);
    QVERIFY(measurement->ButtonS3->isEnabled());
    click(measurement->ButtonS3);
}

// A reading of N counts is off by at most half a count of rounding and one
// count of noise; its absorbance by at most this much.
double readingTolerance(double counts) {
    return std::log10(counts / (counts - 1.5));
}

} // namespace

class ExperimentTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { GuiFixture::instance(); }
    void init() {
        GuiFixture::instance().reset();
        LastScanStart = 200;
        LastScanEnd = 800;
    }
    void cleanup() { QVERIFY(!GuiFixture::instance().boxes->unexpectedConfirm); }

    void fromLoginToStoredSpectrum() {
        GuiFixture& fixture = GuiFixture::instance();
        TFRMSC* session = fixture.screens.FRMSC;
        TFRMMS* bench = fixture.screens.FRMMS;
        TFRMME* measurement = fixture.screens.FRMME;
        orvane::testing::WriteSessionFile(QStringLiteral("CHEM"), QStringLiteral("tulip"),
                                          QStringLiteral("Ann Lee"));
        Session() = *std::make_unique<SessionRecord>(); // as at start-up
        ShowScreen(SessionScreen);

        // Log in.
        QTest::keyClicks(session->EditA1, QStringLiteral("chem"));
        QTest::keyClicks(session->EditA2, QStringLiteral("tulip"));
        click(session->ButtonA2);
        QVERIFY(LoggedIn);

        // Stock solution: about 5 mg of Congo red in a 100 ml flask filled to the mark.
        choose(session->ComboBoxB1, kCongoRed - 1);
        click(session->ButtonB1G);
        QVERIFY(bench->isVisible());
        choose(on<QComboBox>(bench, "ComboBoxA1"), 5);
        click(bench->ButtonA1);
        click(bench->ButtonB1);
        tickBench(
            bench, 5, [bench] { return bench->BenchModel().state.SoluteWeight; }, 5.0f);
        click(bench->ButtonB2);
        click(bench->ButtonB3);
        click(bench->ButtonC1);
        tickBench(
            bench, 10, [bench] { return bench->BenchModel().state.StockLevel; }, 90.0f);
        tickBench(
            bench, 3, [bench] { return bench->BenchModel().state.StockLevel; }, 99.8f);
        click(bench->ButtonC2);
        click(bench->ButtonC3);
        click(bench->ButtonM4);
        QVERIFY(session->isVisible());

        // Dilution for measurement 2: 200 µl of the stock in a 5 ml flask.
        choose(session->ComboBoxC1, kMeasurementNumber - 1);
        click(session->ButtonC1G);
        QVERIFY(bench->isVisible());
        choose(on<QComboBox>(bench, "ComboBoxD1"), 1);
        click(bench->ButtonD1);
        choose(on<QComboBox>(bench, "ComboBoxE1"), 8);
        click(bench->ButtonE1);
        click(bench->ButtonF1);
        tickBench(
            bench, 8, [bench] { return bench->BenchModel().state.DilutionLevel; }, 90.0f);
        tickBench(
            bench, 3, [bench] { return bench->BenchModel().state.DilutionLevel; }, 99.8f);
        click(bench->ButtonF2);
        click(bench->ButtonF3);
        click(bench->ButtonM4);
        QVERIFY(session->isVisible());
        QVERIFY(fixture.takeMessages().isEmpty());

        // The spectrometer: both lamps on, water as reference, then the sample.
        click(session->ButtonC2G);
        QVERIFY(measurement->isVisible());
        QCOMPARE(measurement->LabelM1->text(), QStringLiteral("Congo red in water - 2"));
        if (!measurement->CheckBoxL1->isChecked())
            click(measurement->CheckBoxL1);
        if (!measurement->CheckBoxL2->isChecked())
            click(measurement->CheckBoxL2);
        click(measurement->ButtonT2);
        QCOMPARE(measurement->LabelM1->text(), QStringLiteral("Reference / Water"));
        scanAndSave(measurement);
        QVERIFY(measurement->Panel1->isVisible());
        click(measurement->ButtonT1);
        scanAndSave(measurement);
        QVERIFY(session->isVisible());
        QVERIFY(session->CheckBoxC2->isChecked());
        QVERIFY(fixture.takeMessages().isEmpty());

        // What the session file holds.
        auto saved = std::make_unique<SessionRecord>();
        QVERIFY(LoadSessionFile(SessionsFolder(), "CHEM", *saved));
        const int m = kCongoRed;
        const int k = kMeasurementNumber;
        QVERIFY(saved->StockPrepared[m]);
        QVERIFY(saved->DilutionPrepared[m][k]);
        QVERIFY(saved->SpectrumMeasured[m][k]);
        QCOMPARE(saved->ScanSpeed[m][k], 3);
        QCOMPARE(saved->ScanStart[m][k], 200);
        QCOMPARE(saved->ScanEnd[m][k], 800);
        // The bench recorded what the student did.
        QCOMPARE(saved->StockFlask[m], 5);
        QCOMPARE(saved->DilutionFlask[m][k], 1);
        QCOMPARE(saved->DilutionPipette[m][k], 8);
        QVERIFY(saved->StockWeight[m] >= 5.0f && saved->StockWeight[m] < 6.0f);
        QVERIFY(saved->StockFill[m] >= 99.8f && saved->StockFill[m] < 100.2f);
        const double stock_mgPerMl = saved->StockWeight[m] / 100.0 * (100.0 / saved->StockFill[m]);
        const double ratio = (0.0002 / 0.005) * (100.0 / saved->DilutionFill[m][k]);
        QVERIFY(std::abs(saved->StockConcentration[m] - stock_mgPerMl) <= 1e-6 * stock_mgPerMl);
        QVERIFY(std::abs(saved->DilutionRatio[m][k] - ratio) <= 1e-6 * ratio);

        // Beer–Lambert at the band maximum of the solute.
        const double molar = static_cast<double>(saved->DilutionRatio[m][k]) * saved->StockConcentration[m] /
                             Material(m).MolarMass; // mol/L
        int peak = 0;
        for (int i = 1; i < kGridPoints; ++i)
            if (MolarAbsorptivity(m, i) > MolarAbsorptivity(m, peak))
                peak = i;
        const double expected = MolarAbsorptivity(m, peak) * molar; // 1 cm path
        QVERIFY2(expected > 0.2 && expected < 1.8, qPrintable(QString::number(expected)));

        // Both readings of the point are counted by a 16384-level detector.
        const double lamps = UltravioletLampIntensity(peak) + VisibleLampIntensity(peak);
        const double solvent = SolventAbsorbance(Solvent::Water, peak);
        const double referenceCounts = 16384.0 * lamps * std::pow(10.0, -solvent) / DetectorFullScale;
        const double sampleCounts =
            16384.0 * lamps * std::pow(10.0, -(solvent + expected)) / DetectorFullScale;
        const double tolerance = readingTolerance(referenceCounts) + readingTolerance(sampleCounts) + 1e-4;
        const float stored = saved->AbsorbanceSpectrum[m][k][static_cast<std::size_t>(peak)];
        qInfo("band maximum %.1f nm: expected A %.5f, stored %.5f, tolerance %.5f", WavelengthOfIndex(peak),
              expected, static_cast<double>(stored), tolerance);
        QVERIFY2(std::abs(stored - expected) <= tolerance,
                 qPrintable(QStringLiteral("stored %1, expected %2").arg(stored).arg(expected)));
        const float transmittance = saved->TransmittanceSpectrum[m][k][static_cast<std::size_t>(peak)];
        QVERIFY(std::abs(-std::log10(transmittance) - expected) <= tolerance);
    }
};

QTEST_MAIN(ExperimentTest)
#include "experiment_test.moc"
