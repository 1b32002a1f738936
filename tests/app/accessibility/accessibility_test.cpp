// SPDX-License-Identifier: GPL-3.0-or-later
// Every screen for every student: the names a screen reader says for the
// controls, the keyboard in the screens' tab orders, focus that can be seen,
// texts that are not cut off, and pictures drawn sharp on a scaled display.
// The program runs at the display scale QT_SCALE_FACTOR sets (ctest runs it at
// 100 % and at 200 %); the layout stays 620 × 500 in logical pixels.

#include "gui_fixture.h"
#include "instrument.h"
#include "materials.h"
#include "session_file.h"
#include "tvr_b03_f01_splash.h"
#include "tvr_b03_f03_session.h"
#include "tvr_b03_f04_supervisor.h"
#include "tvr_b03_f05_export.h"
#include "tvr_b03_f06_makesolution.h"
#include "tvr_b03_f07_measurement.h"
#include "tvr_b03_f08_results.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>

using namespace orvane;
using orvane::testing::GuiFixture;

namespace {

constexpr int kPermanganate = 20; // the longest material name
constexpr int kMeasurementNumber = 1;
const QColor kAqua(0, 255, 255);

const QStringList kSessionTabOrder{"EditA1",     "EditA2",    "ButtonA1",    "ButtonA2",  "ComboBoxB1",
                                   "CheckBoxB1", "ButtonB1G", "ButtonB1V",   "ButtonB1D", "ComboBoxC1",
                                   "CheckBoxC1", "ButtonC1G", "ButtonC1V",   "ButtonC1D", "CheckBoxC2",
                                   "ButtonC2G",  "ButtonC2V", "ButtonC2D",   "ButtonM1",  "ButtonM5",
                                   "ButtonM2",   "ButtonM3",  "ButtonAbout", "ButtonM4"};
// The class overview button is an addition for the supervisor: last, after the form.
const QStringList kSupervisorTabOrder{
    "EditB1", "EditB2", "EditB3", "CheckBox1", "Button1", "Button2", "ButtonClassOverview"};
const QStringList kResultsTabOrder{"ComboBoxA1", "ComboBoxA2", "EditA1",   "EditA2",   "ListA1",
                                   "PaintBoxA1", "EditB1",     "ButtonB1", "ButtonB2", "TableB1",
                                   "ComboBoxB2", "ButtonM1",   "ButtonM2", "ButtonM3", "ButtonM4"};

// The screens in the states a student meets them.
enum class View {
    Splash,
    SessionLoggedOut,
    SessionAtStep2,
    Supervisor,
    BenchStock,
    BenchDilution,
    MeasurementMain,
    MeasurementScanned,
    Export,
    Results
};

const ProgramScreens& screens() {
    return GuiFixture::instance().screens;
}

QString materialName(int m) {
    return QString::fromUtf8(Material(m).Name.data(), static_cast<qsizetype>(Material(m).Name.size()));
}

// Stock and dilution of material m, measurement k, made; the spectrum too if asked.
void prepareWork(int m, int k, bool spectrum) {
    SessionRecord& r = Session();
    r.CurrentMaterial = m;
    r.CurrentMeasurement[m] = k;
    r.StockPrepared[m] = true;
    r.StockWeight[m] = 300.0f;
    r.StockFlask[m] = 3;
    r.StockFill[m] = 100.0f;
    r.StockConcentration[m] = 12.0f;
    r.DilutionPrepared[m][k] = true;
    r.DilutionPipette[m][k] = 4;
    r.DilutionFlask[m][k] = 1;
    r.DilutionFill[m][k] = 100.0f;
    r.DilutionRatio[m][k] = 0.04f;
    if (spectrum) {
        r.SpectrumMeasured[m][k] = true;
        r.AbsorbanceSpectrum[m][k].fill(0.25f);
        r.TransmittanceSpectrum[m][k].fill(0.56f);
    }
}

void tickScanToTheEnd() {
    for (int tick = 0; tick < 1000 && Measurement().Scanning; ++tick)
        screens().FRMME->Timer1Timer();
}

TvrForm* open(View view) {
    GuiFixture::instance().reset();
    switch (view) {
    case View::Splash:
        return screens().FRMSP;
    case View::SessionLoggedOut:
        ShowScreen(SessionScreen);
        return screens().FRMSC;
    case View::SessionAtStep2:
        prepareWork(kPermanganate, kMeasurementNumber, false);
        LoggedIn = true;
        ShowScreen(SessionScreen);
        return screens().FRMSC;
    case View::Supervisor:
        ShowScreen(SupervisorScreen);
        return screens().FRMSU;
    case View::BenchStock:
        Session().CurrentMaterial = kPermanganate;
        Session().CurrentMeasurement[kPermanganate] = kMeasurementNumber;
        PrepareMode = 1;
        ShowScreen(PreparationScreen);
        return screens().FRMMS;
    case View::BenchDilution:
        prepareWork(kPermanganate, kMeasurementNumber, false);
        Session().DilutionPrepared[kPermanganate][kMeasurementNumber] = false;
        PrepareMode = 3;
        ShowScreen(PreparationScreen);
        return screens().FRMMS;
    case View::MeasurementMain:
        prepareWork(kPermanganate, kMeasurementNumber, false);
        ShowScreen(MeasurementScreen);
        return screens().FRMME;
    case View::MeasurementScanned: {
        prepareWork(kPermanganate, kMeasurementNumber, false);
        ShowScreen(MeasurementScreen);
        TFRMME* s = screens().FRMME;
        s->CheckBoxL1->setChecked(true);
        s->CheckBoxL2->setChecked(true);
        QTest::mouseClick(s->ButtonT2, Qt::LeftButton);
        QTest::mouseClick(s->ButtonT3, Qt::LeftButton);
        QTest::mouseClick(s->ButtonS1, Qt::LeftButton);
        tickScanToTheEnd();
        return s;
    }
    case View::Export:
        prepareWork(kPermanganate, kMeasurementNumber, true);
        ShowScreen(ExportScreen);
        return screens().FRMEX;
    case View::Results:
        prepareWork(kPermanganate, kMeasurementNumber, true);
        prepareWork(kPermanganate, kMeasurementNumber + 1, true);
        Session().DilutionRatio[kPermanganate][kMeasurementNumber + 1] = 0.08f;
        Session().AbsorbanceSpectrum[kPermanganate][kMeasurementNumber + 1].fill(0.5f);
        LoggedIn = true;
        ShowScreen(ResultsScreen);
        return screens().FRMRS;
    }
    return nullptr;
}

void addViewRows() {
    QTest::addColumn<View>("view");
    QTest::newRow("splash") << View::Splash;
    QTest::newRow("session control, logged out") << View::SessionLoggedOut;
    QTest::newRow("session control, at step 2") << View::SessionAtStep2;
    QTest::newRow("supervisor") << View::Supervisor;
    QTest::newRow("bench, stock") << View::BenchStock;
    QTest::newRow("bench, dilution") << View::BenchDilution;
    QTest::newRow("measurement, main panel") << View::MeasurementMain;
    QTest::newRow("measurement, scan complete") << View::MeasurementScanned;
    QTest::newRow("export") << View::Export;
    QTest::newRow("results") << View::Results;
}

// Everything but layout helpers, frames and labels, which speak for themselves.
bool isControl(const QWidget* widget) {
    const QByteArray kind = widget->metaObject()->className();
    return kind != "QWidget" && kind != "QFrame" && kind != "QLabel" && kind != "QGroupBox";
}

// Painted pictures, which need a description besides their name.
bool isPicture(const QWidget* widget) {
    return qobject_cast<const PaintBox*>(widget) || qobject_cast<const PaintedPicture*>(widget) ||
           qobject_cast<const TriangleShape*>(widget) || qobject_cast<const ShapeCircle*>(widget) ||
           qobject_cast<const UpDownControl*>(widget) || qobject_cast<const ResultsPlot*>(widget) ||
           widget->objectName() == QStringLiteral("Image1");
}

QList<QWidget*> visibleControls(TvrForm* form) {
    QList<QWidget*> controls;
    for (QWidget* widget : form->findChildren<QWidget*>())
        if (widget->isVisibleTo(form) && isControl(widget))
            controls << widget;
    return controls;
}

// Where a control shows itself: a check box without caption only by its indicator.
QRect shownRect(const QWidget* control) {
    if (auto* box = qobject_cast<const QCheckBox*>(control); box && box->text().isEmpty()) {
        QStyleOptionButton option;
        option.initFrom(box);
        return box->style()
            ->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box)
            .translated(box->pos());
    }
    return control->geometry();
}

// The room a check box or radio button leaves for its caption.
int captionRoom(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool radio = qobject_cast<const QRadioButton*>(button) != nullptr;
    return button->style()
        ->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option,
                         button)
        .width();
}

QString spoken(QString caption) {
    return caption.remove(QLatin1Char('&')).trimmed();
}

// Makes the screen the active window; activations still queued from earlier
// screen switches are handled first.
void activate(QWidget* form) {
    form->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), form);
}

QString focusName() {
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QStringLiteral("(none)");
}

// A key as the keyboard sends it: to the focused control, or to the active
// window when no control has the focus.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target =
        QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QVERIFY(target);
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

// Relative luminance (WCAG), 0 for black to 1 for white.
double luminance(const QColor& c) {
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// WCAG contrast ratio of two colours, 1 to 21.
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The scale the test runs at: QT_SCALE_FACTOR, 1 when unset.
qreal displayScale() {
    bool ok = false;
    const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && scale > 0 ? scale : 1.0;
}

} // namespace

Q_DECLARE_METATYPE(View)

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { GuiFixture::instance(); }
    void cleanup() {
        QVERIFY(GuiFixture::instance().takeMessages().isEmpty());
        QVERIFY(!GuiFixture::instance().boxes->unexpectedConfirm);
    }

    // --- Names ----------------------------------------------------------------

    void everyControlHasAName_data() { addViewRows(); }
    void everyControlHasAName() {
        QFETCH(View, view);
        TvrForm* form = open(view);
        const QList<QWidget*> controls = visibleControls(form);
        QVERIFY(!controls.isEmpty());
        for (QWidget* control : controls) {
            const QString what = control->objectName();
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(what));
            // A button says its caption, also after the caption changed.
            if (auto* button = qobject_cast<QAbstractButton*>(control); button && !button->text().isEmpty())
                QCOMPARE(control->accessibleName(), spoken(button->text()));
            if (isPicture(control))
                QVERIFY2(!control->accessibleDescription().isEmpty(), qPrintable(what));
        }
    }

    void controlsAreNamedByTheirLabels_data() {
        QTest::addColumn<View>("view");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("session reference") << View::SessionLoggedOut << "EditA1"
                                           << "Session reference";
        QTest::newRow("password") << View::SessionLoggedOut << "EditA2"
                                  << "Password";
        QTest::newRow("sample list") << View::SessionAtStep2 << "ComboBoxB1"
                                     << "Sample";
        QTest::newRow("measurement list") << View::SessionAtStep2 << "ComboBoxC1"
                                          << "Measurement number (01 to 10)";
        QTest::newRow("display-only box") << View::SessionAtStep2 << "CheckBoxC1"
                                          << "Dilution prepared";
        QTest::newRow("new reference") << View::Supervisor << "EditB1"
                                       << "Session reference";
        QTest::newRow("student names") << View::Supervisor << "EditB3"
                                       << "Student name";
        QTest::newRow("flask size") << View::BenchStock << "ComboBoxA1"
                                    << "Stock flask size";
        QTest::newRow("pipette") << View::BenchDilution << "ComboBoxE1"
                                 << "Pipette volume";
        QTest::newRow("speed") << View::BenchStock << "TrackBar1"
                               << "Speed";
        QTest::newRow("flask view") << View::BenchStock << "Image1"
                                    << "Flask view";
        QTest::newRow("solute heap") << View::BenchStock << "Shape1"
                                     << "Solute heap";
        QTest::newRow("lamp box") << View::MeasurementMain << "CheckBoxL1"
                                  << "Ultraviolet";
        QTest::newRow("temperature") << View::MeasurementMain << "EditT1"
                                     << "Target temperature";
        QTest::newRow("cursor edit") << View::MeasurementScanned << "EditC1"
                                     << "Cursor wavelength";
        QTest::newRow("cursor control") << View::MeasurementScanned << "UpDown1"
                                        << "Move cursor";
        QTest::newRow("plot") << View::MeasurementScanned << "PaintBox1"
                              << "Spectrum plot";
        QTest::newRow("scan button, after a scan") << View::MeasurementScanned << "ButtonS1"
                                                   << "Clear";
        QTest::newRow("export box") << View::Export << "CheckBoxI07"
                                    << "Congo red in water, measurement 07";
        QTest::newRow("splash picture") << View::Splash << "Image1"
                                        << "Orvane 3 product picture";
        QTest::newRow("progress") << View::Splash << "ProgressBar1"
                                  << "Loading";
        QTest::newRow("results material") << View::Results << "ComboBoxA1"
                                          << "Material";
        QTest::newRow("calibration wavelength") << View::Results << "EditB1"
                                                << "Wavelength (nm)";
        QTest::newRow("spectra plot") << View::Results << "PaintBoxA1"
                                      << "Spectra plot";
        QTest::newRow("unknown") << View::Results << "ComboBoxB2"
                                 << "Unknown";
    }
    void controlsAreNamedByTheirLabels() {
        QFETCH(View, view);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QWidget* widget = open(view)->findChild<QWidget*>(control);
        QVERIFY2(widget, qPrintable(control));
        QCOMPARE(widget->accessibleName(), name);
    }

    void exportBoxesNameTheirSpectrum() {
        TvrForm* form = open(View::Export);
        for (int m = 1; m <= kMaterialCount; ++m)
            for (int k = 1; k <= kMeasurementCount; ++k) {
                auto* box = form->findChild<QCheckBox*>(TFRMEX::CheckBoxName(m, k));
                QVERIFY(box);
                QCOMPARE(box->accessibleName(), QStringLiteral("%1, measurement %2")
                                                    .arg(materialName(m))
                                                    .arg(k, 2, 10, QLatin1Char('0')));
            }
    }

    void plotDescriptionReadsTheCursor() {
        TFRMME* s = static_cast<TFRMME*>(open(View::MeasurementScanned));
        const QString description = s->PaintBox1->accessibleDescription();
        QVERIFY2(description.contains(s->EditC1->text() + QStringLiteral(" nm")), qPrintable(description));
        QVERIFY2(description.contains(s->LabelC1->text()), qPrintable(description));
        QVERIFY2(description.contains(s->LabelC2->text()), qPrintable(description));
    }

    // --- Keyboard -------------------------------------------------------------

    void tabFollowsTheScreensOrder_data() {
        QTest::addColumn<View>("view");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<int>("atLeast"); // enabled controls in this state
        QTest::newRow("session control, logged out") << View::SessionLoggedOut << kSessionTabOrder << 6;
        QTest::newRow("session control, at step 2") << View::SessionAtStep2 << kSessionTabOrder << 13;
        QTest::newRow("supervisor") << View::Supervisor << kSupervisorTabOrder << 7;
        QTest::newRow("results") << View::Results << kResultsTabOrder << 15;
    }
    void tabFollowsTheScreensOrder() {
        QFETCH(View, view);
        QFETCH(QStringList, order);
        QFETCH(int, atLeast);
        TvrForm* form = open(view);
        activate(form);
        QStringList expected;
        for (const QString& name : order) {
            QWidget* control = form->findChild<QWidget*>(name);
            QVERIFY2(control, qPrintable(name));
            if (control->isEnabled() && control->isVisible())
                expected << name;
        }
        QCOMPARE(expected.size(), atLeast);

        form->findChild<QWidget*>(expected.first())->setFocus(Qt::TabFocusReason);
        QStringList forward{focusName()};
        for (qsizetype i = 0; i < expected.size(); ++i) {
            press(Qt::Key_Tab);
            forward << focusName();
        }
        QCOMPARE(forward, expected + QStringList{expected.first()}); // round and back to the start

        QStringList backward{focusName()};
        for (qsizetype i = 0; i < expected.size(); ++i) {
            press(Qt::Key_Tab, Qt::ShiftModifier);
            backward << focusName();
        }
        QStringList reversed{expected.first()};
        for (qsizetype i = expected.size() - 1; i >= 0; --i)
            reversed << expected[i];
        QCOMPARE(backward, reversed);
    }

    void benchWorksFromTheKeyboard() {
        TFRMMS* bench = static_cast<TFRMMS*>(open(View::BenchStock));
        activate(bench);
        QCOMPARE(focusName(), QStringLiteral("ComboBoxA1"));
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        QCOMPARE(bench->ComboBoxA1->currentIndex(), 3);
        press(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("ButtonA1"));
        press(Qt::Key_Space); // OK: on to weighing
        QCOMPARE(focusName(), QStringLiteral("ButtonB1"));

        press(Qt::Key_Space); // Add solute
        QVERIFY(bench->Timer1->isActive());
        for (int tick = 0; tick < 2000 && bench->BenchModel().state.SoluteWeight < 5.0f; ++tick)
            bench->Timer1Timer();
        press(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("ButtonB2"));
        press(Qt::Key_Space); // Stop
        QVERIFY(!bench->Timer1->isActive());
        const float weighed = bench->BenchModel().state.SoluteWeight;
        QVERIFY(weighed >= 5.0f);
        press(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("ButtonB3"));
        press(Qt::Key_Space); // OK: on to filling
        QCOMPARE(focusName(), QStringLiteral("ButtonC1"));

        press(Qt::Key_Space); // Add solvent
        QVERIFY(bench->Timer1->isActive());
        // On to the speed past Stop, OK, Restart and Repeat; the dilution side is hidden.
        QStringList passed;
        for (int i = 0; i < 5; ++i) {
            press(Qt::Key_Tab);
            passed << focusName();
        }
        QCOMPARE(passed, QStringList({"ButtonC2", "ButtonC3", "ButtonM1", "ButtonM2", "TrackBar1"}));
        press(Qt::Key_PageUp);
        press(Qt::Key_Right);
        QCOMPARE(bench->TrackBar1->value(), 2);
        for (int tick = 0; tick < 5000 && bench->BenchModel().state.StockLevel < 90.0f; ++tick)
            bench->Timer1Timer();
        QVERIFY(bench->BenchModel().state.StockLevel >= 90.0f);
        for (int i = 0; i < 3; ++i)
            press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focusName(), QStringLiteral("ButtonC3"));
        press(Qt::Key_Space); // OK: the stock is made
        QVERIFY(!bench->Timer1->isActive());
        QCOMPARE(focusName(), QStringLiteral("ButtonM4"));
        press(Qt::Key_Space); // Save and Return
        QVERIFY(screens().FRMSC->isVisible());
        QVERIFY(Session().StockPrepared[kPermanganate]);
        QCOMPARE(Session().StockWeight[kPermanganate], weighed);
    }

    void trackBarStepsWithKeys_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("right") << 0 << int(Qt::Key_Right) << 1;
        QTest::newRow("up") << 4 << int(Qt::Key_Up) << 5;
        QTest::newRow("page up") << 4 << int(Qt::Key_PageUp) << 5;
        QTest::newRow("left") << 4 << int(Qt::Key_Left) << 3;
        QTest::newRow("down") << 4 << int(Qt::Key_Down) << 3;
        QTest::newRow("page down") << 4 << int(Qt::Key_PageDown) << 3;
        QTest::newRow("left at slow") << 0 << int(Qt::Key_Left) << 0;
        QTest::newRow("page up at fast") << 10 << int(Qt::Key_PageUp) << 10;
        QTest::newRow("end") << 3 << int(Qt::Key_End) << 10;
        QTest::newRow("home") << 7 << int(Qt::Key_Home) << 0;
    }
    void trackBarStepsWithKeys() {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        TFRMMS* bench = static_cast<TFRMMS*>(open(View::BenchStock));
        activate(bench);
        bench->TrackBar1->setValue(from);
        bench->TrackBar1->setFocus(Qt::TabFocusReason);
        press(key);
        QCOMPARE(bench->TrackBar1->value(), to);
    }

    void cursorControlsWorkFromTheKeyboard() {
        TFRMME* s = static_cast<TFRMME*>(open(View::MeasurementScanned));
        activate(s);
        const int first = s->UpDown1->minimum();
        QCOMPARE(Measurement().CursorIndex, first);

        // A click on the up-down control leaves the focus in the edit.
        s->EditC1->setFocus(Qt::MouseFocusReason);
        QTest::mouseClick(s->UpDown1, Qt::LeftButton, {}, QPoint(s->UpDown1->width() - 5, 10));
        QCOMPARE(focusName(), QStringLiteral("EditC1"));
        QCOMPARE(Measurement().CursorIndex, first + 1);

        press(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("UpDown1"));
        press(Qt::Key_Right);
        press(Qt::Key_Right);
        QCOMPARE(Measurement().CursorIndex, first + 3);
        QCOMPARE(s->UpDown1->position(), first + 3);
        QCOMPARE(s->EditC1->text(), QString::number(s->EditC1->text().toDouble(), 'f', 1));
        press(Qt::Key_Left);
        QCOMPARE(Measurement().CursorIndex, first + 2);
        for (int i = 0; i < 5; ++i)
            press(Qt::Key_Down);
        QCOMPARE(Measurement().CursorIndex, first); // held at the scan start, no wrap-around

        // Tab goes round the scan view only, past the plot, never to the covered main panel.
        QStringList visited;
        for (int i = 0; i < 40 && (visited.isEmpty() || focusName() != QStringLiteral("UpDown1")); ++i) {
            press(Qt::Key_Tab);
            visited << focusName();
            QVERIFY2(s->Panel2->isAncestorOf(QApplication::focusWidget()), qPrintable(focusName()));
        }
        QVERIFY2(visited.contains(QStringLiteral("PaintBox1")), qPrintable(visited.join(' ')));
        QCOMPARE(visited.last(), QStringLiteral("UpDown1"));

        s->PaintBox1->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Right);
        QCOMPARE(Measurement().CursorIndex, first + 1);
        QCOMPARE(s->UpDown1->position(), first + 1);
        press(Qt::Key_Left);
        QCOMPARE(Measurement().CursorIndex, first);
    }

    void scanViewTakesTheFocusFromTheCoveredPanel() {
        TFRMME* s = static_cast<TFRMME*>(open(View::MeasurementMain));
        activate(s);
        s->CheckBoxL1->setChecked(true);
        s->CheckBoxL2->setChecked(true);
        s->ButtonT2->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space); // Load Reference
        QCOMPARE(focusName(), QStringLiteral("ButtonT3"));
        press(Qt::Key_Space); // Wavelength Scan
        QCOMPARE(focusName(), QStringLiteral("ButtonS1"));
        press(Qt::Key_Space); // Scan
        tickScanToTheEnd();
        s->ButtonS3->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space); // Save and Return: the reference is the baseline
        QVERIFY(!s->Panel2->isVisible());
        QCOMPARE(focusName(), QStringLiteral("ButtonT1"));
    }

    void focusIsVisible_data() {
        QTest::addColumn<View>("view");
        QTest::addColumn<QString>("control");
        QTest::newRow("push button") << View::BenchStock << "ButtonA1";
        QTest::newRow("list") << View::BenchStock << "ComboBoxA1";
        QTest::newRow("track bar") << View::BenchStock << "TrackBar1";
        QTest::newRow("check box") << View::MeasurementMain << "CheckBoxL1";
        QTest::newRow("edit") << View::MeasurementMain << "EditT1";
        QTest::newRow("radio button") << View::MeasurementScanned << "RadioButtonM1";
        QTest::newRow("up-down") << View::MeasurementScanned << "UpDown1";
        QTest::newRow("plot") << View::MeasurementScanned << "PaintBox1";
        QTest::newRow("export box") << View::Export << "CheckBoxT01";
        QTest::newRow("results plot") << View::Results << "PaintBoxA1";
        QTest::newRow("results list") << View::Results << "ListA1";
    }
    void focusIsVisible() {
        QFETCH(View, view);
        QFETCH(QString, control);
        TvrForm* form = open(view);
        activate(form);
        press(Qt::Key_Tab); // the keyboard is in use
        QWidget* widget = form->findChild<QWidget*>(control);
        QVERIFY2(widget && widget->isEnabled(), qPrintable(control));
        if (widget->hasFocus())
            press(Qt::Key_Tab);
        QVERIFY(!widget->hasFocus());
        const QImage without = widget->grab().toImage();
        widget->setFocus(Qt::TabFocusReason);
        QVERIFY(widget->hasFocus());
        const QImage with = widget->grab().toImage();
        QCOMPARE(with.size(), without.size());
        // WCAG 2.2's focus appearance: the pixels the mark changes change by
        // at least 3:1, and they are at least as many as a 2-pixel line
        // around the control would cover (for a check box or radio button:
        // around its caption, where the mark goes).
        int marked = 0;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                if (contrast(with.pixelColor(x, y), without.pixelColor(x, y)) >= 3.0)
                    ++marked;
        QRect around = widget->rect();
        if (auto* button = qobject_cast<QAbstractButton*>(widget);
            button && !qobject_cast<QPushButton*>(widget)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const bool radio = qobject_cast<QRadioButton*>(widget) != nullptr;
            around = widget->style()->subElementRect(
                radio ? QStyle::SE_RadioButtonFocusRect : QStyle::SE_CheckBoxFocusRect, &option, widget);
        }
        const int perimeterArea = 2 * 2 * (around.width() + around.height()) - 16;
        QVERIFY2(marked >= perimeterArea * 9 / 10,
                 qPrintable(QStringLiteral("%1 pixels marked at 3:1, a 2-pixel line around %2x%3 needs %4")
                                .arg(marked)
                                .arg(around.width())
                                .arg(around.height())
                                .arg(perimeterArea)));
    }

    void plotPictureHasNoFocusMark() {
        TFRMME* s = static_cast<TFRMME*>(open(View::MeasurementScanned));
        activate(s);
        s->DrawSpectrumPlot();
        const QImage before = s->PaintBox1->picture();
        s->PaintBox1->setFocus(Qt::TabFocusReason);
        s->PaintBox1->grab();
        QCOMPARE(s->PaintBox1->picture(), before); // the frame is drawn over the copy, not into it
    }

    // --- Look -------------------------------------------------------------------

    void labelsShowTheirWholeText_data() { addViewRows(); }
    void labelsShowTheirWholeText() {
        QFETCH(View, view);
        TvrForm* form = open(view);
        for (QLabel* label : form->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(form) || label->text().isEmpty() || label->wordWrap())
                continue;
            const QString what = label->objectName() + QStringLiteral(": ") + label->text();
            const QSize needs = label->sizeHint();
            QVERIFY2(needs.width() <= label->width(), qPrintable(what));
            QVERIFY2(label->parentWidget()->rect().contains(label->geometry()), qPrintable(what));
        }
        // Check boxes and radio buttons show their whole caption.
        for (QAbstractButton* button : form->findChildren<QAbstractButton*>())
            if (button->isVisibleTo(form) && !qobject_cast<QPushButton*>(button) && !button->text().isEmpty())
                QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <= captionRoom(button),
                         qPrintable(button->objectName()));
    }

    void controlsDoNotOverlap_data() { addViewRows(); }
    void controlsDoNotOverlap() {
        QFETCH(View, view);
        TvrForm* form = open(view);
        const QList<QWidget*> controls = visibleControls(form);
        for (QWidget* a : controls)
            for (QWidget* b : controls)
                if (a != b && a->parentWidget() == b->parentWidget() &&
                    a->parentWidget() != form->EditFooter && !isPicture(a) && !isPicture(b))
                    QVERIFY2(!shownRect(a).intersects(shownRect(b)),
                             qPrintable(a->objectName() + QStringLiteral(" / ") + b->objectName()));
        // The text of a label lies clear of the controls beside it.
        for (QLabel* label : form->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(form) || label->text().isEmpty())
                continue;
            const QRect text =
                QStyle::alignedRect(Qt::LeftToRight, label->alignment(),
                                    label->sizeHint().boundedTo(label->size()), label->geometry());
            for (QWidget* control : controls)
                if (control->parentWidget() == label->parentWidget() && !isPicture(control))
                    QVERIFY2(!text.intersects(shownRect(control)),
                             qPrintable(label->objectName() + QStringLiteral(" / ") + control->objectName()));
        }
    }

    void exportRowNamesEndBeforeTheFirstColumn() {
        TvrForm* form = open(View::Export);
        const int firstColumn = form->findChild<QCheckBox*>(TFRMEX::CheckBoxName(1, 1))->x();
        for (int m = 1; m <= kMaterialCount; ++m) {
            auto* label = form->findChild<QLabel*>(QStringLiteral("Label") + QChar(u'A' + m - 1));
            QVERIFY(label);
            QCOMPARE(label->text(), materialName(m));
            // Clear of the column, with room to tell them apart.
            QVERIFY2(label->x() + label->sizeHint().width() + 8 <= firstColumn, qPrintable(label->text()));
            QVERIFY(label->font().pixelSize() >= 10);
        }
    }

    void supervisorNoteStaysInsideItsBevel() {
        auto* s = static_cast<TFRMSU*>(open(View::Supervisor));
        QCOMPARE(s->LabelA2->pos(), QPoint(102, 56));
        QVERIFY(s->LabelA2->sizeHint().width() <= s->LabelA2->width());
        QVERIFY(s->LabelA2->sizeHint().height() <= s->LabelA2->height());
        QVERIFY(s->BevelA->geometry().adjusted(2, 2, -2, -2).contains(s->LabelA2->geometry()));
    }

    void titlesFitForEveryMaterial_data() {
        QTest::addColumn<int>("material");
        for (int m = 1; m <= kMaterialCount; ++m)
            QTest::newRow(qPrintable(materialName(m))) << m;
    }
    void titlesFitForEveryMaterial() {
        QFETCH(int, material);
        GuiFixture::instance().reset();
        prepareWork(material, kMeasurementCount, false);
        PrepareMode = 3;
        ShowScreen(PreparationScreen);
        QLabel* title = screens().FRMMS->Label1;
        QCOMPARE(title->geometry(), QRect(17, 27, 200, 14));
        QCOMPARE(title->text(), materialName(material));
        QVERIFY(title->font().bold());
        QVERIFY(title->font().pixelSize() >= 9);
        QVERIFY2(QFontMetrics(title->font()).horizontalAdvance(title->text()) <= title->width(),
                 qPrintable(title->text()));

        ShowScreen(MeasurementScreen);
        for (QLabel* caption : {screens().FRMME->LabelM1, screens().FRMME->Label3})
            QVERIFY2(caption->sizeHint().width() <= caption->width(), qPrintable(caption->text()));
    }

    // Values shown in disabled controls: the session's progress marks, the
    // logged-in reference, and the settings of a finished scan.
    void disabledValuesStayReadable_data() {
        QTest::addColumn<View>("view");
        QTest::addColumn<QString>("control");
        QTest::newRow("stock mark") << View::SessionAtStep2 << "CheckBoxB1";
        QTest::newRow("dilution mark") << View::SessionAtStep2 << "CheckBoxC1";
        QTest::newRow("spectrum mark") << View::SessionAtStep2 << "CheckBoxC2";
        QTest::newRow("session reference") << View::SessionAtStep2 << "EditA1";
        QTest::newRow("scan speed") << View::MeasurementScanned << "RadioButtonS1";
        QTest::newRow("scan start") << View::MeasurementScanned << "EditW1";
    }
    void disabledValuesStayReadable() {
        QFETCH(View, view);
        QFETCH(QString, control);
        QWidget* widget = open(view)->findChild<QWidget*>(control);
        QVERIFY2(widget && !widget->isEnabled(), qPrintable(control));
        const bool edit = qobject_cast<QLineEdit*>(widget) != nullptr;
        const QColor ink =
            widget->palette().color(QPalette::Disabled, edit ? QPalette::Text : QPalette::WindowText);
        const QColor paper = edit ? widget->palette().color(QPalette::Disabled, QPalette::Base) : kAqua;
        QVERIFY2(contrast(ink, paper) >= 4.5, qPrintable(ink.name() + QStringLiteral(" on ") + paper.name()));
        // What is drawn: the darkest pixel of the text (right of a box's indicator).
        const QImage picture = widget->grab().toImage();
        QColor darkest = paper;
        for (int y = 3; y < picture.height() - 3; ++y)
            for (int x = edit ? 3 : picture.width() / 3; x < picture.width() - 3; ++x)
                if (luminance(picture.pixelColor(x, y)) < luminance(darkest))
                    darkest = picture.pixelColor(x, y);
        QVERIFY2(contrast(darkest, paper) >= 4.5, qPrintable(darkest.name()));
    }

    // --- Scaled display ---------------------------------------------------------

    void picturesAreDrawnAtTheDisplayPixelRatio() {
        const qreal ratio = displayScale();
        QCOMPARE(qApp->devicePixelRatio(), ratio);
        TFRMME* s = static_cast<TFRMME*>(open(View::MeasurementScanned));
        for (TvrForm* form : {static_cast<TvrForm*>(screens().FRMSP), static_cast<TvrForm*>(screens().FRMSC),
                              static_cast<TvrForm*>(screens().FRMSU), static_cast<TvrForm*>(screens().FRMEX),
                              static_cast<TvrForm*>(screens().FRMMS), static_cast<TvrForm*>(s)})
            QCOMPARE(form->size(), QSize(620, 500)); // logical pixels at any scale

        // The plot's off-screen picture has a device pixel per display pixel.
        const QImage& plot = s->PaintBox1->picture();
        QCOMPARE(plot.devicePixelRatio(), ratio);
        QCOMPARE(plot.size(), QSize(615, 377) * ratio);

        const QPixmap product = screens().FRMSP->Image1->pixmap();
        QCOMPARE(product.devicePixelRatio(), ratio);
        QCOMPARE(product.size(), QSize(384, 256) * ratio);

        for (QWidget* widget : std::initializer_list<QWidget*>{
                 s->PaintBox1, s->UpDown1, s->ShapeT1, screens().FRMMS->Image1, screens().FRMMS->Shape1}) {
            const QPixmap shot = widget->grab();
            QCOMPARE(shot.devicePixelRatio(), ratio);
            QCOMPARE(shot.size(), widget->size() * ratio);
        }
    }

    void plotDrawsInItsOwnPixelsAtAnyScale() {
        const qreal ratio = displayScale();
        GuiFixture::instance().reset();
        prepareWork(kPermanganate, kMeasurementNumber, false);
        ShowScreen(MeasurementScreen);
        TFRMME* s = screens().FRMME;
        s->CheckBoxL1->setChecked(false); // dark: the reference reads absorbance 2 everywhere
        s->CheckBoxL2->setChecked(false);
        QTest::mouseClick(s->ButtonT2, Qt::LeftButton);
        GuiFixture::instance().answer(true);
        QTest::mouseClick(s->ButtonT3, Qt::LeftButton);
        QTest::mouseClick(s->ButtonS1, Qt::LeftButton);
        tickScanToTheEnd();
        const QImage plot = s->PaintBox1->picture();
        const auto at = [&](int x, int y) {
            return plot.pixelColor(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
        };
        // The same places as on an unscaled display: the curve at 2.0 on row 18,
        // the 1.0 value tick and the 250 nm wavelength tick.
        QCOMPARE(at(300, 18), QColor(0, 255, 0));
        QCOMPARE(at(300, 200), QColor(Qt::white));
        QCOMPARE(at(2, 197), QColor(128, 128, 128));
        QCOMPARE(at(51, 3), QColor(Qt::black));
        GuiFixture::instance().takeMessages();
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
