// SPDX-License-Identifier: GPL-3.0-or-later
// Every screen for every student: the names a screen reader says for the
// controls, the keyboard in the screens' tab orders, focus that can be seen,
// texts that are not cut off, and pictures drawn sharp on a scaled display.
// The program runs at the display scale QT_SCALE_FACTOR sets (ctest runs it at
// 100 % and at 200 %); the layout stays 620 × 500 in logical pixels.

#include "accessible_controls.h"
#include "gui_fixture.h"
#include "instrument.h"
#include "label_text.h"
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
#include <QAccessible>
#include <QAccessibleValueInterface>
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

// Everything but layout helpers, frames, labels, which speak for themselves,
// and the notice a screen speaks through.
bool isControl(const QWidget* widget) {
    const QByteArray kind = widget->metaObject()->className();
    return kind != "QWidget" && kind != "QFrame" && kind != "QLabel" && kind != "QGroupBox" &&
           kind != "orvane::NamedPanel" && kind != "orvane::StatusNotice";
}

// What the screen last said through its notice (empty when it said nothing).
QString lastNotice(QWidget* form) {
    auto* notice = form->findChild<StatusNotice*>(QStringLiteral("Notice"));
    return notice ? notice->accessibleName() : QString();
}

QAccessibleInterface* readerView(QWidget* control) {
    return QAccessible::queryAccessibleInterface(control);
}

// The value a screen reader reads for `control`; NaN without one.
double readerValue(QWidget* control) {
    QAccessibleValueInterface* value = readerView(control)->valueInterface();
    return value ? value->currentValue().toDouble() : std::nan("");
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
            // A button says its caption (and, where the caption repeats, its step),
            // also after the caption changed.
            if (auto* button = qobject_cast<QAbstractButton*>(control); button && !button->text().isEmpty())
                QVERIFY2(control->accessibleName().startsWith(spoken(button->text())),
                         qPrintable(what + QStringLiteral(": ") + control->accessibleName()));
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
        QTest::newRow("stock delete") << View::SessionAtStep2 << "ButtonB1D"
                                      << "Delete — stock solution";
        QTest::newRow("dilution go") << View::SessionAtStep2 << "ButtonC1G"
                                     << "Go — dilution";
        QTest::newRow("spectrum view") << View::SessionAtStep2 << "ButtonC2V"
                                       << "View — spectrum";
        QTest::newRow("scan view") << View::MeasurementScanned << "Panel2"
                                   << "Wavelength scan";
    }
    void controlsAreNamedByTheirLabels() {
        QFETCH(View, view);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QWidget* widget = open(view)->findChild<QWidget*>(control);
        QVERIFY2(widget, qPrintable(control));
        QCOMPARE(widget->accessibleName(), name);
    }

    // Qt on Linux gives a list the name of its current item: the name a reader
    // says comes through the label the list is labelled by.
    void listsAreLabelledByTheirNames_data() { addViewRows(); }
    void listsAreLabelledByTheirNames() {
        QFETCH(View, view);
        TvrForm* form = open(view);
        for (QComboBox* list : form->findChildren<QComboBox*>()) {
            if (!list->isVisibleTo(form))
                continue;
            QStringList labels;
            for (const auto& [label, relation] : readerView(list)->relations(QAccessible::Label))
                labels << label->text(QAccessible::Name);
            QVERIFY2(labels.contains(list->accessibleName()),
                     qPrintable(list->objectName() + QStringLiteral(": ") + labels.join(", ")));
        }
    }

    void scanViewIsANamedPanelOverAPanelReadersDoNotSee() {
        TFRMME* s = static_cast<TFRMME*>(open(View::MeasurementScanned));
        QAccessibleInterface* panel = readerView(s->Panel2);
        QCOMPARE(panel->role(), QAccessible::Grouping);
        QCOMPARE(panel->text(QAccessible::Name), QStringLiteral("Wavelength scan"));
        for (QWidget* covered :
             std::initializer_list<QWidget*>{s->ButtonT1, s->ButtonT2, s->ButtonT3, s->ButtonT4,
                                             s->CheckBoxL1, s->EditT1, s->ButtonM1, s->ButtonM2})
            QVERIFY2(readerView(covered)->state().invisible, qPrintable(covered->objectName()));
        // Back on the main panel, its controls are offered again.
        GuiFixture::instance().answer(true);
        QTest::mouseClick(s->ButtonS2, Qt::LeftButton); // Return: start afresh
        for (QWidget* control : std::initializer_list<QWidget*>{s->ButtonT2, s->CheckBoxL1, s->ButtonM2})
            QVERIFY2(!readerView(control)->state().invisible, qPrintable(control->objectName()));
        GuiFixture::instance().takeMessages();
    }

    // "Move cursor" and both plots read as sliders whose value is the cursor's wavelength.
    void cursorControlsReadTheWavelength_data() {
        QTest::addColumn<View>("view");
        QTest::addColumn<QString>("control");
        QTest::newRow("move cursor") << View::MeasurementScanned << "UpDown1";
        QTest::newRow("spectrum plot") << View::MeasurementScanned << "PaintBox1";
        QTest::newRow("results plot") << View::Results << "PaintBoxA1";
    }
    void cursorControlsReadTheWavelength() {
        QFETCH(View, view);
        QFETCH(QString, control);
        TvrForm* form = open(view);
        activate(form);
        QWidget* widget = form->findChild<QWidget*>(control);
        QCOMPARE(readerView(widget)->role(), QAccessible::Slider);
        const auto shown = [&] { // the wavelength the screen shows for the cursor
            if (auto* s = qobject_cast<TFRMME*>(form))
                return s->EditC1->text().toDouble();
            return form->findChild<QLabel*>(QStringLiteral("LabelA3"))
                ->text()
                .section(QLatin1Char(' '), 1, 1)
                .toDouble();
        };
        const double first = readerValue(widget);
        QCOMPARE(first, shown());
        QCOMPARE(readerView(widget)->valueInterface()->minimumStepSize().toDouble(), 0.5);
        widget->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Right);
        press(Qt::Key_Right);
        QCOMPARE(readerValue(widget), first + 1.0);
        QCOMPARE(readerValue(widget), shown());
    }

    void statusChangesAreSaid() {
        TFRMME* s = static_cast<TFRMME*>(open(View::MeasurementScanned));
        QCOMPARE(lastNotice(s), QStringLiteral("Scan complete"));
        activate(s);
        QTest::mouseClick(s->ButtonS1, Qt::LeftButton); // Clear
        s->EditW1->setFocus(Qt::TabFocusReason);
        s->EditW1->setText(QStringLiteral("abc"));
        press(Qt::Key_Tab);
        QCOMPARE(lastNotice(s), QStringLiteral("Scan start: Error"));

        open(View::MeasurementMain);
        s->CheckBoxL1->setChecked(true);
        s->CheckBoxL2->setChecked(true);
        QTest::mouseClick(s->ButtonT2, Qt::LeftButton); // Load Reference
        QCOMPARE(lastNotice(s), QStringLiteral("Loaded: %1").arg(s->LabelM1->text()));
    }

    // The flask's level in the words a sighted student would use, never the percentage.
    void fillLevelIsToldAgainstTheMark() {
        TFRMMS* bench = static_cast<TFRMMS*>(open(View::BenchStock));
        bench->ComboBoxA1->setCurrentIndex(3);
        QTest::mouseClick(bench->ButtonA1, Qt::LeftButton);
        QTest::mouseClick(bench->ButtonB1, Qt::LeftButton);
        for (int tick = 0; tick < 2000 && bench->BenchModel().state.SoluteWeight < 5.0f; ++tick)
            bench->Timer1Timer();
        QTest::mouseClick(bench->ButtonB3, Qt::LeftButton);
        QTest::mouseClick(bench->ButtonC1, Qt::LeftButton); // Add solvent
        bench->TrackBar1->setValue(bench->TrackBar1->maximum());
        const auto level = [&] { return bench->BenchModel().state.StockLevel; };
        const auto told = [&] { return bench->Image1->accessibleDescription(); };
        QStringList said;
        for (int tick = 0; tick < 20000 && level() < 101.0f; ++tick) {
            bench->Timer1Timer();
            if (said.isEmpty() || said.last() != lastNotice(bench))
                said << lastNotice(bench);
            if (level() > 70.0f)
                bench->TrackBar1->setValue(0); // slowly on to the mark, as a student would
            QVERIFY2(!told().contains(QLatin1Char('%')) && !told().contains(QString::number(level(), 'f', 1)),
                     qPrintable(told()));
        }
        QVERIFY2(said.size() >= 5, qPrintable(said.join(" | ")));
        QVERIFY2(said.first().contains(QStringLiteral("mm below the mark")), qPrintable(said.join(" | ")));
        QVERIFY2(said.contains(QStringLiteral("liquid at the mark")), qPrintable(said.join(" | ")));
        QVERIFY2(said.last().contains(QStringLiteral("above the mark")), qPrintable(said.join(" | ")));
        QVERIFY(told().endsWith(said.last() + QLatin1Char('.')));
        QTest::mouseClick(bench->ButtonC2, Qt::LeftButton); // Stop: the level is said again
        QCOMPARE(lastNotice(bench), said.last());
        QTest::mouseClick(bench->ButtonM2, Qt::LeftButton); // Repeat: the step the bench is back at is said
        QCOMPARE(lastNotice(bench), CaptionWithoutMnemonics(bench->GroupBoxC->title()));
    }

    // An arrow in the material list refreshes the screen without taking any
    // control's state away and back, so the focus stays in the list.
    void materialListKeepsTheFocus() {
        TFRMSC* s = static_cast<TFRMSC*>(open(View::SessionAtStep2));
        activate(s);
        s->ComboBoxB1->setFocus(Qt::TabFocusReason);
        struct Count : QObject {
            int changes = 0;
            bool eventFilter(QObject*, QEvent* event) override {
                changes += event->type() == QEvent::EnabledChange;
                return false;
            }
        } count;
        for (QWidget* control : s->findChildren<QWidget*>())
            control->installEventFilter(&count);
        const int before = Session().CurrentMaterial;
        press(Qt::Key_Up);
        QCOMPARE(Session().CurrentMaterial, before - 1);
        QCOMPARE(focusName(), QStringLiteral("ComboBoxB1"));
        press(Qt::Key_Down);
        QCOMPARE(Session().CurrentMaterial, before);
        QCOMPARE(focusName(), QStringLiteral("ComboBoxB1"));
        prepareWork(before - 1, kMeasurementNumber, false);
        Session().CurrentMaterial = before;
        count.changes = 0;
        press(Qt::Key_Up); // between two materials at the same step nothing changes state
        QCOMPARE(Session().CurrentMaterial, before - 1);
        QCOMPARE(count.changes, 0);
    }

    // Restart from the keyboard: the instrument starts afresh without switching
    // off on the way the buttons that stay on, the focused Restart among them.
    void restartKeepsTheFocus() {
        TFRMME* s = static_cast<TFRMME*>(open(View::MeasurementMain));
        activate(s);
        s->CheckBoxL1->setChecked(true);
        s->CheckBoxL2->setChecked(true);
        QTest::mouseClick(s->ButtonT2, Qt::LeftButton); // Load Reference: Restart comes on
        QVERIFY(s->ButtonM1->isEnabled());
        s->ButtonM1->setFocus(Qt::TabFocusReason);
        struct Count : QObject {
            QStringList switched;
            bool eventFilter(QObject* watched, QEvent* event) override {
                if (event->type() == QEvent::EnabledChange)
                    switched << watched->objectName();
                return false;
            }
        } count;
        const QList<QPushButton*> buttons{s->ButtonT1, s->ButtonT2, s->ButtonT3,
                                          s->ButtonT4, s->ButtonM1, s->ButtonM2};
        QList<bool> before;
        for (QPushButton* button : buttons) {
            before << button->isEnabled();
            button->installEventFilter(&count);
        }
        press(Qt::Key_Space); // Restart
        for (qsizetype i = 0; i < buttons.size(); ++i)
            if (before[i] == buttons[i]->isEnabled())
                QVERIFY2(!count.switched.contains(buttons[i]->objectName()),
                         qPrintable(count.switched.join(' ')));
        if (s->ButtonM1->isEnabled())
            QCOMPARE(focusName(), QStringLiteral("ButtonM1"));
        GuiFixture::instance().takeMessages();
    }

    void studentLoginLeadsToTheSampleList() {
        GuiFixture::instance().reset();
        orvane::testing::WriteSessionFile(QStringLiteral("CHEM"), QStringLiteral("tulip"));
        ShowScreen(SessionScreen);
        TFRMSC* s = screens().FRMSC;
        activate(s);
        QTest::keyClicks(s->EditA1, QStringLiteral("chem"));
        QTest::keyClicks(s->EditA2, QStringLiteral("tulip"));
        s->ButtonA2->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space);
        QVERIFY(LoggedIn);
        QCOMPARE(focusName(), QStringLiteral("ComboBoxB1"));
    }

    // Qt tells what is typed into a password edit; what leaves the program is
    // stars. (The bus test watches the whole way out.)
    void passwordCharactersNeverLeaveTheProgram_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("told"); // empty: the event goes out as it is
        QTest::newRow("typed") << "EditA2" << int(QAccessible::TextInserted) << "*****";
        QTest::newRow("removed") << "EditA2" << int(QAccessible::TextRemoved) << "*****";
        QTest::newRow("replaced") << "EditA2" << int(QAccessible::TextUpdated) << "*****";
        QTest::newRow("reference typed") << "EditA1" << int(QAccessible::TextInserted) << "";
    }
    void passwordCharactersNeverLeaveTheProgram() {
        QFETCH(QString, edit);
        QFETCH(int, kind);
        QFETCH(QString, told);
        auto* control = open(View::SessionLoggedOut)->findChild<QLineEdit*>(edit);
        const QString secret = QStringLiteral("tulip");
        std::unique_ptr<QAccessibleEvent> event;
        if (kind == QAccessible::TextInserted)
            event = std::make_unique<QAccessibleTextInsertEvent>(control, 0, secret);
        else if (kind == QAccessible::TextRemoved)
            event = std::make_unique<QAccessibleTextRemoveEvent>(control, 0, secret);
        else
            event = std::make_unique<QAccessibleTextUpdateEvent>(control, 0, secret, secret);
        const std::unique_ptr<QAccessibleEvent> sent = MaskedForReaders(event.get());
        if (told.isEmpty()) {
            QVERIFY(!sent);
            return;
        }
        QVERIFY(sent);
        QCOMPARE(sent->object(), control);
        QCOMPARE(sent->type(), event->type());
        if (kind == QAccessible::TextInserted)
            QCOMPARE(static_cast<QAccessibleTextInsertEvent*>(sent.get())->textInserted(), told);
        else if (kind == QAccessible::TextRemoved)
            QCOMPARE(static_cast<QAccessibleTextRemoveEvent*>(sent.get())->textRemoved(), told);
        else {
            QCOMPARE(static_cast<QAccessibleTextUpdateEvent*>(sent.get())->textInserted(), told);
            QCOMPARE(static_cast<QAccessibleTextUpdateEvent*>(sent.get())->textRemoved(), told);
        }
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
