// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement screen: panels, scan control, timer, edits, cursor and plot,
// driven through its real controls.

#include "gui_fixture.h"
#include "instrument.h"
#include "label_text.h"
#include "numbertext.h"
#include "session_companion.h"
#include "session_file.h"
#include "teaching_instrument.h"
#include "tvr_b03_f07_measurement.h"
#include "tvr_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <memory>

using namespace orvane;
using orvane::testing::GuiFixture;

namespace {

// Picks one slot of the session record: CurrentMeasurement, SpectrumMeasured and the other
// per-material arrays are indexed with these two numbers. They also fix the expected title, "Congo
// red in water - 3", so changing either one means changing the literal captions in the tests
// below.
constexpr int kMaterial = 9; // Congo red in water
constexpr int kMeasurement = 3;
// Colours of ShapeT1: green while the holder is at rest, red and maroon in turn while it moves.
// They are compared exactly, channel by channel.
const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);
const QColor kMaroon(128, 0, 0);

// Every test works on this one screen object, owned by the fixture. Whatever a test changes on it
// stays for the next one unless init() or opening the screen sets it back.
TFRMME* screen() {
    return GuiFixture::instance().screens.FRMME;
}
// The measurement state behind the screen. The tests only read it, to check what a click or a tick
// did; they reach it through the controls, the session record and the LastScan values instead of
// writing to it.
MeasurementState& state() {
    return Measurement();
}

// Puts a prepared dilution of Congo red in the session and opens the screen.
void openMeasurement() {
    // The record is filled before ShowScreen because opening the screen reads it for the title and
    // the panel to show. SpectrumMeasured is left alone: while it is unset for this slot the main
    // panel opens, and once a sample has been saved there the same call opens the stored spectrum
    // instead.
    SessionRecord& record = Session();
    record.CurrentMaterial = kMaterial;
    record.CurrentMeasurement[kMaterial] = kMeasurement;
    record.StockPrepared[kMaterial] = true;
    record.StockConcentration[kMaterial] = 0.1f; // mg/ml
    record.DilutionPrepared[kMaterial][kMeasurement] = true;
    record.DilutionRatio[kMaterial][kMeasurement] = 0.05f;
    ShowScreen(MeasurementScreen);
}

// Sends a real mouse event, so a disabled button ignores it. Some tests rely on that to show that
// a control is off, for instance by clicking a speed button during a scan.
void click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

// Types a text over the edit's content and presses Enter.
void typeAndEnter(QLineEdit* edit, const QString& text) {
    // Selecting the old content first makes the typed text replace it; otherwise "150" typed into
    // "200" would be mixed with the old digits. Return then runs the edit's handler, so the
    // clamped value or the error text can be checked right after this call.
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Sets the boxes directly, whatever they were before, where a click would only toggle them. With
// either box off, "Wavelength Scan" asks a question first.
void setLamps(bool ultraviolet, bool visible) {
    screen()->CheckBoxL1->setChecked(ultraviolet);
    screen()->CheckBoxL2->setChecked(visible);
}

// Both lamps on, then "Wavelength Scan": the scan view in its ready state.
void openScanView() {
    // Switching both lamps on keeps ButtonT3 from asking, so no answer has to be prepared. A test
    // that wants a dark or half-lit scan must click ButtonT3 itself, since this call would undo
    // its setLamps(). A reference or sample must be loaded already, or ButtonT3 is disabled.
    setLamps(true, true);
    click(screen()->ButtonT3);
}

void tickUntilComplete() {
    // The cap keeps a scan that never finishes from hanging the test run. The longest scan used
    // here, Slow over 200 to 800 nm, takes 600 ticks, well under 1000. Reaching the cap is not
    // reported here; the caller's later checks have to notice it.
    for (int tick = 0; tick < 1000 && state().Scanning; ++tick)
        screen()->Timer1Timer();
}

void scanToTheEnd() {
    // ButtonS1 is Scan, Stop or Clear depending on the state, so this must be called with the scan
    // view ready. After a complete scan the click would clear it, Scanning would stay false and
    // the tick loop would end at once without a new scan.
    click(screen()->ButtonS1);
    tickUntilComplete();
}

// Reference loaded, scanned over the range now set and accepted as baseline.
void acceptReference() {
    // Starts on the main panel with "Load Reference" still enabled and ends there again, with the
    // reference kept as baseline. From then on ButtonT2 stays off and "Load Sample" no longer asks
    // about a missing reference.
    click(screen()->ButtonT2);
    openScanView();
    scanToTheEnd();
    click(screen()->ButtonS3);
}

// Looks down column 2, which the value ticks cross at the left edge of the plot, for their exact
// grey. The ticks are drawn only for a complete scan, so this tells a finished plot from a running
// one. An empty picture has height 0 and gives false.
bool hasGreyTick(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y)
        if (picture.pixelColor(2, y) == QColor(128, 128, 128))
            return true;
    return false;
}

// Marks every text asked for in the screen's translation context as
// "«text»", and notes every context a text of this program was asked for in.
class MarkingTranslator final : public QTranslator {
public:
    // Qt calls this for each text looked up while the translator is installed. Any context
    // containing the class name is noted before the exact comparison, so a text looked up under a
    // variant of the name, such as one with a different namespace prefix, shows up as a second
    // entry in the set. The null string returned for other contexts tells Qt that there is no
    // translation here, and the lookup goes on as usual.
    QString translate(const char* context, const char* sourceText, const char* = nullptr,
                      int = -1) const override {
        const QString name = QString::fromLatin1(context);
        if (name.contains(QStringLiteral("TFRMME")))
            screenContexts.insert(name);
        if (name != QLatin1String(TFRMME::staticMetaObject.className()))
            return {};
        return QStringLiteral("«") + QString::fromUtf8(sourceText) + QStringLiteral("»");
    }
    // A QTranslator without a loaded file counts as empty, and installTranslator() then returns
    // before it sends the LanguageChange event. Reporting it as filled makes this one behave like
    // a translator with real content.
    bool isEmpty() const override { return false; }
    // Mutable because translate() is const in QTranslator and still has to record what it was
    // asked.
    mutable QSet<QString> screenContexts;
};

// Installs a translator for the length of a test.
class InstalledTranslator {
public:
    // Holds the translator without owning it, so it must be declared after the translator it
    // installs: locals are destroyed in reverse order, and the removal then happens while the
    // translator still exists. As the removal sits in the destructor, it also runs when a failed
    // check returns from the test early.
    explicit InstalledTranslator(QTranslator* translator) : m_translator(translator) {
        QCoreApplication::installTranslator(m_translator);
    }
    ~InstalledTranslator() { QCoreApplication::removeTranslator(m_translator); }
    // A copy would remove the translator when the first of the two objects is destroyed, while the
    // other still stands for an installed one.
    InstalledTranslator(const InstalledTranslator&) = delete;
    InstalledTranslator& operator=(const InstalledTranslator&) = delete;

private:
    QTranslator* m_translator;
};

// The fields are filled by position in scanViewEnabled(), and scanViewStates() lists them in the
// same order as its "enabled" column. A new field has to be added at the same place in all three.
struct Enabled {
    bool S1, S2, S3, rangeEdits, speed, mode, cursor, plot;
};

// Reads the enabled state of the whole scan view in one go. Controls that belong together are
// represented by one of them: EditW1 stands for both range edits and EditC1 for the cursor edit
// with its up-down.
Enabled scanViewEnabled() {
    TFRMME* s = screen();
    const bool edits = s->EditW1->isEnabled();
    const bool cursor = s->EditC1->isEnabled();
    // QCOMPARE contains a plain "return;" for the failing case, which does not compile in a
    // function that returns a value. The lambda gives it a void function to leave. A mismatch in a
    // pair is still recorded as a failure of the running test, although the struct is returned all
    // the same.
    [&] {
        QCOMPARE(s->EditW2->isEnabled(), edits);
        QCOMPARE(s->UpDown1->isEnabled(), cursor);
    }();
    return {s->ButtonS1->isEnabled(),
            s->ButtonS2->isEnabled(),
            s->ButtonS3->isEnabled(),
            edits,
            s->RadioGroup1->isEnabled(),
            s->RadioGroup2->isEnabled(),
            cursor,
            s->PaintBox1->isEnabled()};
}

} // namespace

// Drives the one shared measurement screen through clicks, key presses and direct calls of its
// timer handler, then compares controls, plot pixels and state. Qt Test runs the slots in the
// order written and calls init() and cleanup() around each data row. A typical test opens the
// screen, loads a reference or sample, enters the scan view and ticks the scan to its end.
// Questions must have their reply set with answer() beforehand, and takeMessages() empties the
// list of messages so that each step can be checked alone.
class MeasurementTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the other slots and must stay ahead of them: it checks the values the
    // controls have at program start, which later tests overwrite.
    void initTestCase() {
        GuiFixture::instance();
        TFRMME* s = screen();
        // The timer runs from program start, with the screen hidden.
        QVERIFY(!s->isVisible());
        QVERIFY(s->Timer1->isActive());
        QCOMPARE(s->Timer1->interval(), 100);
        // Program-start settings of the lamps, speed, mode and readouts.
        QVERIFY(!s->CheckBoxL1->isChecked());
        QVERIFY(!s->CheckBoxL2->isChecked());
        QVERIFY(s->RadioButtonS1->isChecked());
        QVERIFY(s->RadioButtonM1->isChecked());
        QCOMPARE(s->LabelC1->text(), QStringLiteral("Abs = 0.0000"));
        QCOMPARE(s->LabelC2->text(), QStringLiteral("Tra = 0.0000"));
        // isHidden() asks about the panel's own flag. The screen itself is not shown yet, so
        // isVisible() would be false for each of its children and would prove nothing.
        QVERIFY(s->Panel2->isHidden());
        // From here on the tests drive the timer by calling its handler.
        s->Timer1->setInterval(24 * 3600 * 1000);
    }

    // Gives each row the same start: range 200 to 800 nm, Fast, Absorbance and both lamps on.
    // Speed, mode and lamps need this because the screen keeps them over Restart, Return and
    // reopening. The range is only picked up when the screen opens, so a test may still change
    // LastScanStart and LastScanEnd before openMeasurement().
    void init() {
        GuiFixture::instance().reset();
        LastScanStart = 200;
        LastScanEnd = 800;
        screen()->RadioButtonS1->setChecked(true);
        screen()->RadioButtonM1->setChecked(true);
        setLamps(true, true);
    }

    // Runs after each data row. A test that leads to a yes/no question has to prepare its reply
    // with answer(), so a question nobody expected makes the test fail here even if its own checks
    // passed.
    void cleanup() { QVERIFY(!GuiFixture::instance().boxes->unexpectedConfirm); }

    void controlsAtTheirPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("caption");
        // The name serves both as the row's tag and as the object name searched for. An empty
        // caption leaves the text unchecked, which suits controls whose text changes at run time,
        // such as LabelM1 with its title.
        const auto row = [](const char* name, QRect place, const char* caption = "") {
            QTest::newRow(name) << QString::fromLatin1(name) << place << QString::fromUtf8(caption);
        };
        row("ButtonT1", {9, 8, 80, 25}, "Load Sample");
        row("ButtonT2", {93, 8, 85, 25}, "Load Reference");
        row("LabelM1", {182, 8, 220, 25});
        row("ButtonT3", {406, 8, 100, 25}, "Wavelength Scan");
        row("ButtonT4", {512, 8, 100, 25}, "Single Wavelength");
        row("Panel1", {8, 40, 604, 350});
        row("CheckGroup1", {9, 400, 100, 73}, "Lamps On/Off");
        row("CheckBoxL1", {}, " Ultraviolet");
        row("CheckBoxL2", {}, " Visible");
        row("GroupBox1", {131, 400, 189, 73}, "Temperature Control");
        row("LabelT1", {11, 11, 0, 0}, "Target");
        row("EditT1", {63, 8, 40, 21});
        row("LabelT2", {115, 11, 0, 0});
        row("ShapeT1", {130, 22, 15, 29});
        row("LabelT3", {11, 35, 0, 0});
        row("ButtonM1", {532, 414, 80, 25}, "Restart");
        row("ButtonM2", {532, 448, 80, 25}, "Return");
        row("Panel2", {0, 0, 620, 480});
        row("Label3", {178, 1, 229, 20});
        row("GroupBox2", {8, 4, 167, 94}, "Wavelength Scan Control (nm)");
        row("EditW1", {5, 10, 40, 21});
        row("Label1", {54, 14, 0, 0}, "nm  to");
        row("EditW2", {93, 10, 40, 21});
        row("Label2", {141, 14, 0, 0}, "nm.");
        row("Label6", {8, 41, 0, 0}, "Wavelength scan range\nMin = 200,  Max = 800.");
        row("RadioGroup1", {182, 20, 220, 38}, "Scan Speed");
        row("RadioButtonS1", {}, "Fast");
        row("RadioButtonS2", {}, "Medium");
        row("RadioButtonS3", {}, "Slow");
        row("RadioGroup2", {182, 60, 220, 38}, "Measurement Mode");
        row("RadioButtonM1", {}, "Absorbance");
        row("RadioButtonM2", {}, "Transmittance");
        row("GroupBox3", {409, 4, 96, 94}, "Cursor (nm)");
        row("EditC1", {6, 10, 40, 21});
        row("UpDown1", {50, 10, 38, 21});
        row("LabelC1", {12, 41, 0, 0});
        row("LabelC2", {12, 59, 0, 0});
        row("ButtonS1", {514, 4, 100, 25}, "Scan");
        row("ButtonS2", {514, 39, 100, 25}, "Return");
        row("ButtonS3", {514, 73, 100, 25}, "Save and Return");
        row("PaintBox1", {3, 101, 615, 377});
    }

    void controlsAtTheirPlaces() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, caption);
        // findChild() searches all levels below the screen, so controls inside panels and group
        // boxes are found as well. Their positions are relative to the parent: EditT1 at (63, 8)
        // is measured from the corner of its group box, not from the screen's.
        auto* control = screen()->findChild<QWidget*>(name);
        QVERIFY2(control, qPrintable(name));
        if (!place.isNull()) {
            QCOMPARE(control->pos(), place.topLeft());
            if (place.width() > 0)
                QCOMPARE(control->size(), place.size());
        }
        if (caption.isEmpty())
            return;
        // Caption text has a different getter in each class. QAbstractButton covers the push
        // buttons, check boxes and radio buttons; a row that gives a caption for any other kind of
        // control fails instead of passing unchecked.
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            QCOMPARE(button->text(), caption);
        else if (auto* label = qobject_cast<QLabel*>(control))
            QCOMPARE(label->text(), caption);
        else if (auto* box = qobject_cast<QGroupBox*>(control))
            QCOMPARE(box->title(), caption);
        else
            QFAIL("control without a caption");
    }

    void mouseCursors() {
        TFRMME* s = screen();
        for (QWidget* control : std::initializer_list<QWidget*>{
                 s->ButtonT1, s->ButtonT2, s->ButtonT3, s->ButtonT4, s->ButtonM1, s->ButtonM2, s->ButtonS1,
                 s->ButtonS2, s->ButtonS3, s->CheckBoxL1, s->CheckBoxL2, s->RadioButtonS1, s->RadioButtonS2,
                 s->RadioButtonS3, s->RadioButtonM1, s->RadioButtonM2, s->UpDown1, s->EditT1, s->EditC1})
            QVERIFY2(control->cursor().shape() == Qt::PointingHandCursor, qPrintable(control->objectName()));
        QCOMPARE(s->PaintBox1->cursor().shape(), Qt::CrossCursor);
        QCOMPARE(s->windowTitle(), QStringLiteral("Tevra - Orvane 3 - Measurement"));
        // Only the opening and one later passage are checked here, without opening the screen for
        // a material. The full text with the solvent filled in is compared in
        // helpTextNamesTheMaterialsSolvent().
        QVERIFY(
            s->Label5->text().startsWith(QStringLiteral("Load Sample / Load Reference:\n\nThese buttons")));
        QVERIFY(s->Label5->text().contains(QStringLiteral("In the case of \"Load Reference\" the cuvette")));
    }

    void refreshShowsTheMainPanel() {
        // Set before the screen opens, as the refresh takes the range from here. The up-down
        // counts half nanometres from 200 nm: 250 gives (250 - 200) * 2 = 100 and 700 gives (700 -
        // 200) * 2 = 1000. The cursor starts at the lower end, index 100, shown as "250.0".
        LastScanStart = 250;
        LastScanEnd = 700;
        openMeasurement();
        TFRMME* s = screen();
        QVERIFY(s->isVisible());
        QVERIFY(s->Panel1->isVisible());
        QVERIFY(!s->Panel2->isVisible());
        QCOMPARE(s->LabelM1->text(), QStringLiteral("Congo red in water - 3"));
        QCOMPARE(s->Label3->text(), QStringLiteral("Congo red in water - 3"));
        QCOMPARE(s->EditT1->text(), QStringLiteral("20"));
        QCOMPARE(s->LabelT2->text(), QStringLiteral("DegC = 20"));
        QCOMPARE(s->LabelT3->text(), QStringLiteral("Min: 10    Max: 30"));
        QCOMPARE(s->ShapeT1->brushColour(), kGreen);
        QCOMPARE(s->EditW1->text(), QStringLiteral("250"));
        QCOMPARE(s->EditW2->text(), QStringLiteral("700"));
        QCOMPARE(s->UpDown1->minimum(), 100);
        QCOMPARE(s->UpDown1->maximum(), 1000);
        QCOMPARE(s->UpDown1->position(), 100);
        QCOMPARE(s->EditC1->text(), QStringLiteral("250.0"));
        // Without a scan the absorbance is 0, and transmittance is 10 to the power of minus
        // absorbance, so it reads 1 and not 0.
        QCOMPARE(s->LabelC2->text(), QStringLiteral("Tra = 1.0000"));
    }

    // The help panel names the solvent of the material being measured, as the
    // reference caption does; the rest of its text is the same for every material.
    void helpTextNamesTheMaterialsSolvent_data() {
        QTest::addColumn<int>("material");
        QTest::addColumn<QString>("solvent");
        QTest::newRow("Acenaphthene in cyclohexane") << 1 << "cyclohexane";
        QTest::newRow("Anthracene in toluene") << 4 << "toluene";
        QTest::newRow("Fluorescein in ethanol") << 11 << "ethanol";
        QTest::newRow("Congo red in water") << 9 << "water";
    }

    // Builds its own record since openMeasurement() always uses Congo red. Measurement 1 is marked
    // as prepared for the material of the row, and the whole help text is compared, so any change
    // of wording or line break shows.
    void helpTextNamesTheMaterialsSolvent() {
        QFETCH(int, material);
        QFETCH(QString, solvent);
        SessionRecord& record = Session();
        record.CurrentMaterial = material;
        record.CurrentMeasurement[static_cast<std::size_t>(material)] = 1;
        record.StockPrepared[static_cast<std::size_t>(material)] = true;
        record.DilutionPrepared[static_cast<std::size_t>(material)][1] = true;
        ShowScreen(MeasurementScreen);
        const QString expected = QStringLiteral("Load Sample / Load Reference:\n\nThese buttons allow you to "
                                                "place a cuvette containing liquid "
                                                "into the absorption spectrometer.\nIn the case of \"Load "
                                                "Reference\" the cuvette contains the "
                                                "solvent, which in this experiment is\n%1. In the case of "
                                                "\"Load Sample\", the solution prepared "
                                                "in the solution preparation stage\nis loaded.\n\nWavelength "
                                                "Scan:\n\nThis allows you to measure "
                                                "the absorption spectrum of the loaded cuvette. If a "
                                                "reference\nsolution is measured, this will be "
                                                "subtracted from subsequent sample measurements to "
                                                "correct\nfor the cuvette and solvent absorbance. "
                                                "Otherwise the reference absorbance values will be "
                                                "zero,\nwhich is equivalent to using air as a "
                                                "reference.\n\nSingle Wavelength:\n\nThis allows you to "
                                                "monitor a single wavelength and  examine "
                                                "the absorbance and the transmittance.\nYou can select "
                                                "different integration times to improve the "
                                                "precision of the measurements.")
                                     .arg(solvent);
        QCOMPARE(screen()->Label5->text(), expected);
        click(screen()->ButtonT2);
        // The reference caption writes the solvent with a capital letter, "Reference / Water",
        // while the running text has "water"; hence the comparison without regard to case.
        QVERIFY(screen()->LabelM1->text().endsWith(solvent, Qt::CaseInsensitive));
    }

    // The title reads on one line with the captions beside it, and each
    // button of the pair keeps a margin around its caption, in one font.
    void titleAndCaptionsLineUp() {
        openMeasurement();
        TFRMME* s = screen();
        // Works out where the title text itself lies inside its label. The label's geometry alone
        // would not show a wrong vertical alignment. The size is cut to the label's, because a
        // long title may ask for more room than there is. One pixel of difference is allowed, as
        // centres of integer rectangles are rounded.
        const QRect title =
            QStyle::alignedRect(Qt::LeftToRight, s->LabelM1->alignment(),
                                s->LabelM1->sizeHint().boundedTo(s->LabelM1->size()), s->LabelM1->geometry());
        QVERIFY2(
            qAbs(title.center().y() - s->ButtonT3->geometry().center().y()) <= 1,
            qPrintable(
                QString("%1 against %2").arg(title.center().y()).arg(s->ButtonT3->geometry().center().y())));
        QCOMPARE(s->ButtonT3->font(), s->ButtonT4->font());
        for (QPushButton* button : {s->ButtonT3, s->ButtonT4})
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <= button->width() - 14,
                     qPrintable(button->text()));
    }

    // A stored spectrum of huge values: the readouts end in "…" within their
    // labels, and keep the whole texts.
    void hugeStoredValuesStayInsideTheReadouts() {
        SessionRecord& record = Session();
        record.CurrentMaterial = kMaterial;
        record.CurrentMeasurement[kMaterial] = kMeasurement;
        record.StockPrepared[kMaterial] = true;
        record.DilutionPrepared[kMaterial][kMeasurement] = true;
        // Marking the spectrum as measured makes ShowScreen open the stored scan directly, which
        // puts the values below into the readouts without a scan being run.
        record.SpectrumMeasured[kMaterial][kMeasurement] = true;
        record.ScanStart[kMaterial][kMeasurement] = 200;
        record.ScanEnd[kMaterial][kMeasurement] = 800;
        // Close to the largest float, about 3.4e38. Written in fixed notation such a value has 39
        // digits before the decimal point, hence the check for more than 30 characters. The
        // negative sign on the transmittance makes that text longer still.
        record.AbsorbanceSpectrum[kMaterial][kMeasurement].fill(3.0e38f);
        record.TransmittanceSpectrum[kMaterial][kMeasurement].fill(-3.0e38f);
        ShowScreen(MeasurementScreen);
        TFRMME* s = screen();
        QVERIFY(s->Panel2->isVisible());
        for (QLabel* readout : {s->LabelC1, s->LabelC2}) {
            QVERIFY2(readout->text().size() > 30, qPrintable(readout->text()));
            QVERIFY(IsShownElided(readout));
            QVERIFY(readout->fontMetrics().horizontalAdvance(ShownText(readout)) <= readout->width());
            QVERIFY(readout->parentWidget()->rect().contains(readout->geometry()));
        }
        QVERIFY(s->LabelC1->text().startsWith(QStringLiteral("Abs = 3")));
    }

    void mainPanelStates_data() {
        QTest::addColumn<int>("steps"); // 0 refresh, 1 load reference, 2 load sample, 3 reference saved
        QTest::addColumn<QList<bool>>("enabled"); // T1, T2, T3, T4, M1, M2
        QTest::newRow("after refresh") << 0 << QList<bool>{true, true, false, false, true, true};
        QTest::newRow("after Load Reference") << 1 << QList<bool>{false, false, true, true, true, true};
        QTest::newRow("after Load Sample") << 2 << QList<bool>{false, false, true, true, true, true};
        QTest::newRow("after the reference was saved")
            << 3 << QList<bool>{true, false, false, false, true, true};
    }

    // Brings the main panel into one of four states and compares all six buttons at once. The last
    // state differs from the first two loads: after a saved reference only the sample can be
    // loaded, and the scan buttons wait until that is done.
    void mainPanelStates() {
        QFETCH(int, steps);
        QFETCH(QList<bool>, enabled);
        openMeasurement();
        TFRMME* s = screen();
        if (steps == 1)
            click(s->ButtonT2);
        if (steps == 2) {
            // Loading a sample without a reference asks first, so the reply must be in place
            // before the click.
            GuiFixture::instance().answer(true);
            click(s->ButtonT1);
        }
        if (steps == 3)
            acceptReference();
        QVERIFY(s->Panel1->isVisible());
        const QList<bool> actual{s->ButtonT1->isEnabled(), s->ButtonT2->isEnabled(),
                                 s->ButtonT3->isEnabled(), s->ButtonT4->isEnabled(),
                                 s->ButtonM1->isEnabled(), s->ButtonM2->isEnabled()};
        QCOMPARE(actual, enabled);
    }

    void loadReferenceNamesTheSolvent() {
        openMeasurement();
        click(screen()->ButtonT2);
        QVERIFY(!state().SampleLoaded);
        QCOMPARE(screen()->LabelM1->text(), QStringLiteral("Reference / Water"));
        QCOMPARE(screen()->Label3->text(), QStringLiteral("Reference / Water"));
        QVERIFY(GuiFixture::instance().takeMessages().isEmpty());
    }

    void loadSampleWithoutReferenceAsksFirst() {
        openMeasurement();
        TFRMME* s = screen();
        // Refusing must leave everything as it was, which is why the same button can be clicked a
        // second time with the opposite reply and then load the sample.
        GuiFixture::instance().answer(false);
        click(s->ButtonT1);
        QCOMPARE(
            GuiFixture::instance().takeMessages(),
            QStringList{QStringLiteral("Reference not measured.\r\nAre you sure you want to continue?")});
        QVERIFY(!state().SampleLoaded);
        QVERIFY(s->ButtonT1->isEnabled());
        QVERIFY(!s->ButtonT3->isEnabled());

        GuiFixture::instance().answer(true);
        click(s->ButtonT1);
        QVERIFY(state().SampleLoaded);
        QVERIFY(!s->ButtonT1->isEnabled());
        QVERIFY(s->ButtonT3->isEnabled());
    }

    void loadSampleAfterTheReferenceAsksNothing() {
        openMeasurement();
        acceptReference();
        // Throws away whatever the reference steps may have reported, so that the next check
        // covers "Load Sample" alone.
        GuiFixture::instance().takeMessages();
        click(screen()->ButtonT1);
        QVERIFY(GuiFixture::instance().takeMessages().isEmpty());
        QVERIFY(state().SampleLoaded);
        QVERIFY(state().ReferenceMeasured);
    }

    void wavelengthScanWithALampOffAsksFirst_data() {
        QTest::addColumn<bool>("ultraviolet");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("asks");
        QTest::newRow("both on") << true << true << false;
        QTest::newRow("ultraviolet off") << false << true << true;
        QTest::newRow("visible off") << true << false << true;
        QTest::newRow("both off") << false << false << true;
    }

    void wavelengthScanWithALampOffAsksFirst() {
        QFETCH(bool, ultraviolet);
        QFETCH(bool, visible);
        QFETCH(bool, asks);
        openMeasurement();
        TFRMME* s = screen();
        click(s->ButtonT2);
        setLamps(ultraviolet, visible);
        const QString question =
            QStringLiteral("One or more lamps is off.\r\nAre you sure you want to continue?");
        // The refused click comes first and must leave the main panel showing. takeMessages()
        // empties the list, so the accepted click below is seen to ask exactly once more, while a
        // row with both lamps on is seen not to ask at all.
        if (asks) {
            GuiFixture::instance().answer(false);
            click(s->ButtonT3);
            QCOMPARE(GuiFixture::instance().takeMessages(), QStringList{question});
            QVERIFY(s->Panel1->isVisible());
            QVERIFY(!s->Panel2->isVisible());
            GuiFixture::instance().answer(true);
        }
        click(s->ButtonT3);
        QCOMPARE(GuiFixture::instance().takeMessages(), asks ? QStringList{question} : QStringList{});
        QVERIFY(!s->Panel1->isVisible());
        QVERIFY(s->Panel2->isVisible());
    }

    void singleWavelengthIsNotAvailable() {
        openMeasurement();
        TFRMME* s = screen();
        click(s->ButtonT2);
        click(s->ButtonT4);
        QCOMPARE(GuiFixture::instance().takeMessages(),
                 QStringList{QStringLiteral("Not available for this experiment")});
        QVERIFY(s->Panel1->isVisible());
        QVERIFY(s->ButtonT3->isEnabled());
        QVERIFY(s->ButtonT4->isEnabled());
    }

    // One row for each state of the scan view. Saving is possible only after a complete scan: a
    // stopped one offers just Clear and Return. The range and the speed can be changed only while
    // ready, and the cursor and the plot respond only when there is a complete or stored scan to
    // read.
    void scanViewStates_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QList<bool>>("enabled"); // S1, S2, S3, W edits, speed, mode, cursor, plot
        QTest::newRow("Ready") << "ready"
                               << "Scan" << QList<bool>{true, true, false, true, true, true, false, false};
        QTest::newRow("Scanning") << "scanning"
                                  << "Stop"
                                  << QList<bool>{true, false, false, false, false, false, false, false};
        QTest::newRow("Complete") << "complete"
                                  << "Clear" << QList<bool>{true, true, true, false, false, true, true, true};
        QTest::newRow("Stopped") << "stopped"
                                 << "Clear"
                                 << QList<bool>{true, true, false, false, false, false, false, false};
        QTest::newRow("Ready after Clear")
            << "cleared"
            << "Scan" << QList<bool>{true, true, false, true, true, true, false, false};
        // Viewing keeps the caption it had: here "Clear" from the complete scan saved before.
        QTest::newRow("Viewing") << "viewing"
                                 << "Clear"
                                 << QList<bool>{false, true, false, false, false, true, true, true};
    }

    void scanViewStates() {
        QFETCH(QString, path);
        QFETCH(QString, caption);
        QFETCH(QList<bool>, enabled);
        openMeasurement();
        TFRMME* s = screen();
        click(s->ButtonT2);
        openScanView();
        // Each path begins with the same steps and then goes as far as it needs. ButtonS1 starts
        // the scan here, stops it on the "stopped" path and clears it on the "cleared" path.
        if (path != "ready")
            click(s->ButtonS1);
        if (path == "scanning")
            s->Timer1Timer();
        if (path == "complete" || path == "cleared" || path == "viewing")
            tickUntilComplete();
        if (path == "stopped") {
            s->Timer1Timer();
            click(s->ButtonS1);
        }
        if (path == "cleared")
            click(s->ButtonS1);
        // Viewing needs a stored sample, so this path goes through a whole measurement: the
        // reference becomes the baseline, the sample is scanned and saved, and reopening the
        // screen for the same slot shows the stored spectrum. The lamps are still on from
        // openScanView(), so ButtonT3 does not ask.
        if (path == "viewing") {
            click(s->ButtonS3); // reference accepted
            click(s->ButtonT1);
            click(s->ButtonT3);
            scanToTheEnd();
            click(s->ButtonS3); // sample stored, back at session control
            ShowScreen(MeasurementScreen);
        }
        QVERIFY(s->Panel2->isVisible());
        QCOMPARE(s->ButtonS1->text(), caption);
        const Enabled actual = scanViewEnabled();
        const QList<bool> flags{actual.S1,    actual.S2,   actual.S3,     actual.rangeEdits,
                                actual.speed, actual.mode, actual.cursor, actual.plot};
        QCOMPARE(flags, enabled);
        QCOMPARE(state().Scanning, path == "scanning");
    }

    // The reveal as the student sees it; every speed and range end is a case of
    // the instrument's reveal table (tests/core/instrument).
    void fullScanTicks_data() {
        QTest::addColumn<QString>("speed");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("beforeLast"); // scan position after ticks - 1
        // Fast moves 25 nm per tick: 600 / 25 = 24 ticks, and after 23 of them the scan is at 200
        // + 23 * 25 = 775.
        QTest::newRow("Fast 200-800") << "RadioButtonS1" << 200 << 800 << 24 << 775;
        QTest::newRow("Slow 200-800") << "RadioButtonS3" << 200 << 800 << 600 << 799;
        // Medium moves 5 nm per tick, and 12 nm is no multiple of it: the position goes 300, 305,
        // 310 and is then held at 312 instead of running on to 315.
        QTest::newRow("Medium 300-312") << "RadioButtonS2" << 300 << 312 << 3 << 310;
    }

    void fullScanTicks() {
        QFETCH(QString, speed);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, ticks);
        QFETCH(int, beforeLast);
        openMeasurement();
        TFRMME* s = screen();
        click(s->ButtonT2);
        openScanView();
        typeAndEnter(s->EditW2, QString::number(end));
        typeAndEnter(s->EditW1, QString::number(start));
        click(s->findChild<QRadioButton*>(speed));
        click(s->ButtonS1);
        QCOMPARE(state().ScanPosition, start);
        // Runs all ticks but the last, so that the unfinished state can be checked before the
        // final call below completes the scan. Finishing a tick early fails inside the loop.
        for (int tick = 1; tick < ticks; ++tick) {
            s->Timer1Timer();
            QVERIFY(state().Scanning);
        }
        QCOMPARE(state().ScanPosition, beforeLast);
        QVERIFY(!hasGreyTick(s->PaintBox1->picture())); // value ticks only once complete
        QCOMPARE(s->ButtonS1->text(), QStringLiteral("Stop"));
        s->Timer1Timer();
        QVERIFY(!state().Scanning);
        QCOMPARE(state().ScanPosition, end);
        QCOMPARE(s->ButtonS1->text(), QStringLiteral("Clear"));
        QVERIFY(hasGreyTick(s->PaintBox1->picture())); // the last tick redraws
        // The timer goes on after the scan because the same handler also moves the temperature of
        // the cuvette holder.
        QVERIFY(s->Timer1->isActive());
    }

    // What the range edits show; every limit is a case of the instrument's range table.
    void rangeEdits_data() {
        // clang-format off
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("endBefore");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::newRow("start below 200") << "EditW1" << 800 << "150" << "200" << 200 << 800;
        QTest::newRow("start letters") << "EditW1" << 800 << "abc" << "Error" << 200 << 800;
        QTest::newRow("end above 800") << "EditW2" << 800 << "805" << "800" << 200 << 800;
        QTest::newRow("end letters") << "EditW2" << 800 << "x1" << "Error" << 200 << 800;
        // clang-format on
    }

    void rangeEdits() {
        QFETCH(QString, edit);
        QFETCH(int, endBefore);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, start);
        QFETCH(int, end);
        openMeasurement();
        TFRMME* s = screen();
        // The range edits sit in the scan view, and without a saved reference only the limits of
        // 200 and 800 nm apply. Once a reference is kept, its own range limits the sample's, as
        // sampleRangeStaysInsideTheReferenceRange() shows.
        click(s->ButtonT2);
        openScanView();
        typeAndEnter(s->EditW2, QString::number(endBefore));
        auto* target = s->findChild<QLineEdit*>(edit);
        typeAndEnter(target, typed);
        QCOMPARE(target->text(), shown);
        QCOMPARE(state().ScanRangeStart, start);
        QCOMPARE(state().ScanRangeEnd, end);
        // The up-down limits are grid indices, two per nanometre from 200 nm. For the full range
        // they are 0 and (800 - 200) * 2 = 1200. In the "Error" rows they stay put together with
        // the last valid range.
        QCOMPARE(s->UpDown1->minimum(), (start - 200) * 2);
        QCOMPARE(s->UpDown1->maximum(), (end - 200) * 2);
        QVERIFY(GuiFixture::instance().takeMessages().isEmpty());

        // An edit showing "Error" gives no message when it is left; the message comes only when a
        // scan is tried, and the view then stays ready with the caption "Scan".
        click(s->ButtonS1);
        if (shown == QStringLiteral("Error")) {
            QCOMPARE(GuiFixture::instance().takeMessages(),
                     QStringList{QStringLiteral("Error in wavelength values.")});
            QVERIFY(!state().Scanning);
            QCOMPARE(s->ButtonS1->text(), QStringLiteral("Scan"));
        } else {
            QVERIFY(state().Scanning);
        }
    }

    void startEditMovesTheCursorToTheStart() {
        openMeasurement();
        TFRMME* s = screen();
        click(s->ButtonT2);
        openScanView();
        typeAndEnter(s->EditW1, QStringLiteral("350"));
        // 350 nm is (350 - 200) * 2 = 300 on the half-nanometre grid. The state, the up-down and
        // the cursor edit must all agree on it.
        QCOMPARE(state().CursorIndex, 300);
        QCOMPARE(s->UpDown1->position(), 300);
        QCOMPARE(s->EditC1->text(), QStringLiteral("350.0"));
    }

    void leavingAnEditRunsItsExit() {
        openMeasurement();
        TFRMME* s = screen();
        click(s->ButtonT2);
        openScanView();
        // Focus changes reach the edits only in the active window, so the test waits for the
        // activation. Without it, moving the focus would not run the exit handling being tested.
        s->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s));
        s->EditW1->setFocus();
        s->EditW1->selectAll();
        QTest::keyClicks(s->EditW1, QStringLiteral("150"));
        QCOMPARE(state().ScanRangeStart, 200);
        // No Return is pressed here: leaving the edit is what turns the typed 150 into the limit
        // 200. It is tried once with the Tab reason and below with the mouse reason, going to a
        // control of another kind.
        s->EditW2->setFocus(Qt::TabFocusReason);
        QCOMPARE(s->EditW1->text(), QStringLiteral("200"));
        s->EditW2->selectAll();
        QTest::keyClicks(s->EditW2, QStringLiteral("450"));
        s->RadioButtonS2->setFocus(Qt::MouseFocusReason);
        QCOMPARE(state().ScanRangeEnd, 450);
    }

    void sampleRangeStaysInsideTheReferenceRange() {
        openMeasurement();
        TFRMME* s = screen();
        click(s->ButtonT2);
        openScanView();
        typeAndEnter(s->EditW1, QStringLiteral("250"));
        typeAndEnter(s->EditW2, QStringLiteral("700"));
        scanToTheEnd();
        click(s->ButtonS3);
        QCOMPARE(state().ReferenceStart, 250);
        QCOMPARE(state().ReferenceEnd, 700);

        click(s->ButtonT1);
        click(s->ButtonT3);
        QCOMPARE(s->EditW1->text(), QStringLiteral("250"));
        // 220 lies within the instrument's 200 to 800 nm but below the reference, which starts at
        // 250. Instead of being moved silently to the nearest limit, as happens without a
        // reference, the entry is answered with a message and the old value comes back, so the
        // state and the up-down limit keep 250 nm, index 100.
        typeAndEnter(s->EditW1, QStringLiteral("220"));
        QCOMPARE(GuiFixture::instance().takeMessages(),
                 QStringList{QStringLiteral("Can't measure lower than wavelength range of reference.")});
        QCOMPARE(s->EditW1->text(), QStringLiteral("250"));
        QCOMPARE(state().ScanRangeStart, 250);
        QCOMPARE(s->UpDown1->minimum(), 100);

        typeAndEnter(s->EditW2, QStringLiteral("750"));
        QCOMPARE(GuiFixture::instance().takeMessages(),
                 QStringList{QStringLiteral("Can't measure higher than wavelength range of reference.")});
        QCOMPARE(s->EditW2->text(), QStringLiteral("700"));
        QCOMPARE(state().ScanRangeEnd, 700);
        QCOMPARE(s->UpDown1->maximum(), 1000);

        // A narrower range inside the reference's is accepted as typed, without a message.
        typeAndEnter(s->EditW1, QStringLiteral("300"));
        typeAndEnter(s->EditW2, QStringLiteral("650"));
        QVERIFY(GuiFixture::instance().takeMessages().isEmpty());
        QCOMPARE(state().ScanRangeStart, 300);
        QCOMPARE(state().ScanRangeEnd, 650);
    }

    // What the cursor edit shows; the rounding is a case of the instrument's cursor table.
    void cursorEdit_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("shown");
        // 300.25 nm gives (300.25 - 200) * 2 = 200.5, halfway between two grid points. Rounding to
        // the even one gives 200, shown as 300.0; rounding halves up would give 201 and 300.5.
        QTest::newRow("300.25 ties to the even index") << "300.25" << 200 << "300.0";
        QTest::newRow("not a number: the start") << "abc" << 100 << "250.0";
        QTest::newRow("below the range: the start") << "240" << 100 << "250.0";
        QTest::newRow("above the range: the end") << "777" << 1000 << "700.0";
    }

    void cursorEdit() {
        QFETCH(QString, typed);
        QFETCH(int, index);
        QFETCH(QString, shown);
        openMeasurement();
        TFRMME* s = screen();
        click(s->ButtonT2);
        openScanView();
        typeAndEnter(s->EditW1, QStringLiteral("250"));
        typeAndEnter(s->EditW2, QStringLiteral("700"));
        // The cursor edit is off until the scan is complete. The range of 250 to 700 nm set before
        // it gives the limits 100 and 1000 that the rows expect.
        scanToTheEnd();
        QVERIFY(s->EditC1->isEnabled());
        typeAndEnter(s->EditC1, typed);
        QCOMPARE(state().CursorIndex, index);
        QCOMPARE(s->UpDown1->position(), index);
        QCOMPARE(s->EditC1->text(), shown);
        QVERIFY(GuiFixture::instance().takeMessages().isEmpty());
    }

    void upDownMovesTheCursorByOneGridPoint() {
        openMeasurement();
        TFRMME* s = screen();
        click(s->ButtonT2);
        openScanView();
        typeAndEnter(s->EditW1, QStringLiteral("400"));
        typeAndEnter(s->EditW2, QStringLiteral("410"));
        scanToTheEnd();
        // The two halves of the control are its down and up buttons, side by side. Clicking 5
        // pixels in from either edge hits the right one without depending on the exact width.
        const QPoint right(s->UpDown1->width() - 5, s->UpDown1->height() / 2);
        const QPoint left(5, s->UpDown1->height() / 2);
        QTest::mouseClick(s->UpDown1, Qt::LeftButton, {}, right);
        QCOMPARE(state().CursorIndex, 401);
        QCOMPARE(s->EditC1->text(), QStringLiteral("400.5"));
        QTest::mouseClick(s->UpDown1, Qt::LeftButton, {}, left);
        QTest::mouseClick(s->UpDown1, Qt::LeftButton, {}, left);
        QCOMPARE(state().CursorIndex, 400); // held at the scan start, no wrap-around
        typeAndEnter(s->EditC1, QStringLiteral("410"));
        QTest::mouseClick(s->UpDown1, Qt::LeftButton, {}, right);
        QCOMPARE(state().CursorIndex, 420);
        // 410 nm is index (410 - 200) * 2 = 420, the end of the scan, where the step to the right
        // is held as well. The reference is what was scanned, so the readout must show its
        // absorbance at that index with four decimals.
        QCOMPARE(s->LabelC1->text(),
                 QString::fromStdString("Abs = " + FormatFixed(state().ReferenceAbsorbance[420], 4, 6)));
    }

    // Wherever the cursor goes back to the scan start, the up-down goes with
    // it: its next step moves from there, not from where the cursor was before.
    void upDownStepsFromTheCursorAfterItIsReset_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("Clear, then a new scan") << "clear";
        QTest::newRow("reference saved, sample loaded and scanned") << "sample";
    }

    void upDownStepsFromTheCursorAfterItIsReset() {
        QFETCH(QString, way);
        openMeasurement();
        TFRMME* s = screen();
        click(s->ButtonT2);
        openScanView();
        scanToTheEnd();
        typeAndEnter(s->EditC1, QStringLiteral("500"));
        // (500 - 200) * 2 = 600: a position far from the start, so that a step made from a stale
        // value would be noticed below.
        QCOMPARE(s->UpDown1->position(), 600);
        if (way == QStringLiteral("clear")) {
            click(s->ButtonS1); // "Clear"
        } else {
            click(s->ButtonS3); // the reference becomes the baseline
            click(s->ButtonT1);
            click(s->ButtonT3);
        }
        // Both ways return the cursor to index 0 before the new scan. The single click after the
        // scan must then give 1, or 200.5 nm; an up-down that still remembered 600 would give 601.
        QCOMPARE(s->UpDown1->position(), 0);
        scanToTheEnd();
        QTest::mouseClick(s->UpDown1, Qt::LeftButton, {},
                          QPoint(s->UpDown1->width() - 5, s->UpDown1->height() / 2));
        QCOMPARE(state().CursorIndex, 1);
        QCOMPARE(s->EditC1->text(), QStringLiteral("200.5"));
        QVERIFY(GuiFixture::instance().takeMessages().isEmpty());
    }

    void plotClickMovesTheCursor_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("shown");
        QTest::newRow("left edge: the scan start") << 0 << 0 << "200.0";
        // The plot is 615 pixels wide and a full scan covers 1200 grid steps. The expected values
        // fit x * 1200 / 615 rounded down: 307 gives 599.02, so 599, which is 200 + 599 / 2 =
        // 499.5 nm. The last column, 614, gives 1198 and so stops just short of the scan end.
        QTest::newRow("middle") << 307 << 599 << "499.5";
        QTest::newRow("last column") << 614 << 1198 << "799.0";
    }

    void plotClickMovesTheCursor() {
        QFETCH(int, x);
        QFETCH(int, index);
        QFETCH(QString, shown);
        openMeasurement();
        TFRMME* s = screen();
        click(s->ButtonT2);
        openScanView();
        QTest::mouseClick(s->PaintBox1, Qt::LeftButton, {}, QPoint(x, 100));
        QCOMPARE(state().CursorIndex, 0); // a disabled plot takes no clicks
        scanToTheEnd();
        QTest::mouseClick(s->PaintBox1, Qt::LeftButton, {}, QPoint(x, 100));
        QCOMPARE(state().CursorIndex, index);
        QCOMPARE(s->UpDown1->position(), index);
        QCOMPARE(s->EditC1->text(), shown);
        // The cursor line is drawn in black at the column the plot gives it.
        const PlotGeometry geometry;
        QCOMPARE(s->PaintBox1->picture().pixelColor(geometry.cursorX(index), 200), QColor(Qt::black));
    }

    void plotPictureOfACompleteScan() {
        openMeasurement();
        TFRMME* s = screen();
        setLamps(false, false); // dark: the reference reads absorbance 2 everywhere
        click(s->ButtonT2);
        GuiFixture::instance().answer(true);
        // Clicked directly, since openScanView() would switch the lamps on again. With both lamps
        // off the click asks, hence the reply set just before.
        click(s->ButtonT3);
        scanToTheEnd();
        const QImage picture = s->PaintBox1->picture();
        QCOMPARE(picture.size(), QSize(615, 377));
        QCOMPARE(picture.pixelColor(300, 200), QColor(Qt::white));
        // Full scale 2.1: the curve at 2.0 lies on row 18, drawn in lime.
        QCOMPARE(picture.pixelColor(300, 18), QColor(0, 255, 0));
        QCOMPARE(picture.pixelColor(2, 197), QColor(128, 128, 128)); // the 1.0 value tick
        // 50 nm of a 600 nm range on 615 columns is 51.25, so the tick for 250 nm stands in column
        // 51.
        QCOMPARE(picture.pixelColor(51, 3), QColor(Qt::black));      // the 250 nm tick
        QCOMPARE(s->LabelC1->text(), QStringLiteral("Abs = 2.0000"));
        // An absorbance of 2 lets through 10 to the power of -2, or 0.01 of the light.
        QCOMPARE(s->LabelC2->text(), QStringLiteral("Tra = 0.0100"));

        // Transmittance redraws at once: 0.01 of a full scale of 0.021 lies on row 197.
        click(s->RadioButtonM2);
        // The picture is fetched anew; the earlier one is a copy and would still show the
        // absorbance curve. 0.01 of 0.021 is the same share as 1.0 of 2.1, so the curve now lies
        // on the row where the 1.0 tick was, and row 18 must be empty again.
        const QImage transmittance = s->PaintBox1->picture();
        QCOMPARE(transmittance.pixelColor(300, 197), QColor(0, 255, 0));
        QCOMPARE(transmittance.pixelColor(300, 18), QColor(Qt::white));
        QCOMPARE(s->LabelC1->text(), QStringLiteral("Abs = 2.0000"));
    }

    // Clear empties the scan before the plot redraws: the readouts show the
    // emptied scan at once, not the cleared one's values until a repaint.
    void clearShowsTheEmptiedScanAtOnce() {
        openMeasurement();
        TFRMME* s = screen();
        setLamps(false, false); // dark: the reference reads absorbance 2 everywhere
        click(s->ButtonT2);
        GuiFixture::instance().answer(true);
        click(s->ButtonT3);
        scanToTheEnd();
        QCOMPARE(s->LabelC1->text(), QStringLiteral("Abs = 2.0000"));
        click(s->ButtonS1); // "Clear"
        // The emptied scan holds absorbance 0, whose transmittance is 1. The readouts are checked
        // straight after the click, with no repaint forced in between.
        QCOMPARE(s->LabelC1->text(), QStringLiteral("Abs = 0.0000"));
        QCOMPARE(s->LabelC2->text(), QStringLiteral("Tra = 1.0000"));
        QCOMPARE(s->PaintBox1->picture().pixelColor(300, 18), QColor(Qt::white)); // no curve left
    }

    // A dark reference reads 2.0 everywhere: the curve lies on the row of the
    // "2.0" tick, and the cursor a few nanometres into the range crosses the
    // value labels. Both pass behind the labels.
    void tickLabelsStayReadableOverTheCurveAndTheCursor() {
        openMeasurement();
        TFRMME* s = screen();
        setLamps(false, false);
        click(s->ButtonT2);
        GuiFixture::instance().answer(true);
        click(s->ButtonT3);
        scanToTheEnd();
        typeAndEnter(s->EditC1, QStringLiteral("215"));
        // 215 nm is index (215 - 200) * 2 = 30. The check below makes sure that this column really
        // runs through the value labels; if the plot's geometry changes, the test says so here and
        // does not pass by looking at an empty spot.
        const int cursorX = PlotGeometry().cursorX(30);
        QVERIFY(cursorX > 11 && cursorX < 18);
        const QImage picture = s->PaintBox1->picture();
        QCOMPARE(picture.pixelColor(300, 18), QColor(0, 255, 0)); // the curve, away from the labels
        // Row 18 carries the curve across the plot, but over the columns of the "2.0" label no
        // lime pixel may show.
        for (int x = 10; x < 18; ++x)
            QVERIFY2(picture.pixelColor(x, 18) != QColor(0, 255, 0), qPrintable(QString::number(x)));
        // The cursor line is whole below the labels and broken where a label sits.
        QCOMPARE(picture.pixelColor(cursorX, 350), QColor(Qt::black));
        int uncovered = 0;
        // Rows 12 to 22 surround the label centred near row 18. One column that is not black is
        // enough, as the exact pixels depend on the font.
        for (int y = 12; y < 23; ++y)
            uncovered += picture.pixelColor(cursorX, y) != QColor(Qt::black) ? 1 : 0;
        QVERIFY(uncovered > 0);
    }

    // What the temperature edit and reading show; each limit is a case of the
    // instrument's target table.
    void temperatureEdit_data() {
        // clang-format off
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("changing");
        QTest::addColumn<int>("afterTick");
        QTest::addColumn<QString>("reading");
        QTest::newRow("letters") << "warm" << "Error" << 2000 << false << 2000 << "DegC = 20";
        // Temperatures are kept in hundredths of a degree: 35 is limited to 30 and stored as 3000.
        // One tick moves the holder by 1, from 2000 to 2001, which still reads 20.0. The reading
        // uses a colon once the holder moves and an equals sign at rest after opening.
        QTest::newRow("above the maximum") << "35" << "30" << 3000 << true << 2001 << "DegC: 20.0";
        QTest::newRow("inside the limits") << "25" << "25" << 2500 << true << 2001 << "DegC: 20.0";
        QTest::newRow("equal to the present temperature") << "20" << "20" << 2000 << false << 2000 << "DegC = 20";
        // clang-format on
    }

    void temperatureEdit() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, target);
        QFETCH(bool, changing);
        QFETCH(int, afterTick);
        QFETCH(QString, reading);
        openMeasurement();
        TFRMME* s = screen();
        typeAndEnter(s->EditT1, typed);
        QCOMPARE(s->EditT1->text(), shown);
        QCOMPARE(state().TargetTemperature, target);
        QCOMPARE(state().TemperatureChanging, changing);
        s->Timer1Timer();
        QCOMPARE(state().CurrentTemperature, afterTick);
        QCOMPARE(s->LabelT2->text(), reading);
    }

    // At 100 ms per tick, one hundredth of a degree per tick makes a tenth per second, so going
    // from 20 to 21 degrees takes 100 ticks.
    void holderMovesATenthOfADegreePerSecond() {
        openMeasurement();
        TFRMME* s = screen();
        typeAndEnter(s->EditT1, QStringLiteral("21"));
        QColor previous = s->ShapeT1->brushColour();
        for (int tick = 1; tick <= 99; ++tick) {
            s->Timer1Timer();
            const QColor now = s->ShapeT1->brushColour();
            QVERIFY(now == kRed || now == kMaroon);
            QVERIFY(now != previous); // blinks while the holder moves
            previous = now;
            // Ten ticks bring the holder to 2010, the first point checked where the moving decimal
            // changes.
            if (tick == 10)
                QCOMPARE(s->LabelT2->text(), QStringLiteral("DegC: 20.1"));
        }
        QCOMPARE(state().CurrentTemperature, 2099);
        // 20.99 is rounded to one decimal and already reads 21.0, although the holder has not
        // arrived. The arrival is recognised by the whole number, "21", and by the green colour.
        QCOMPARE(s->LabelT2->text(), QStringLiteral("DegC: 21.0"));
        s->Timer1Timer(); // ten seconds: arrived
        QCOMPARE(state().CurrentTemperature, 2100);
        QVERIFY(!state().TemperatureChanging);
        QCOMPARE(s->LabelT2->text(), QStringLiteral("DegC: 21"));
        QCOMPARE(s->ShapeT1->brushColour(), kGreen);
        s->Timer1Timer();
        QCOMPARE(state().CurrentTemperature, 2100);

        // The holder also moves while the screen is hidden, until the next refresh.
        typeAndEnter(s->EditT1, QStringLiteral("10"));
        click(s->ButtonM2);
        QVERIFY(!s->isVisible());
        for (int tick = 0; tick < 5; ++tick)
            s->Timer1Timer();
        // Five ticks towards 10 degrees from 2100 give 2095 with the screen hidden. Opening it
        // again sets the holder to 20 degrees at rest and drops the unfinished change.
        QCOMPARE(state().CurrentTemperature, 2095);
        ShowScreen(MeasurementScreen);
        QCOMPARE(state().CurrentTemperature, 2000);
        QVERIFY(!state().TemperatureChanging);
    }

    void returnFromAnUnsavedScanResetsTheInstrument() {
        openMeasurement();
        TFRMME* s = screen();
        acceptReference();
        QVERIFY(!s->ButtonT2->isEnabled()); // stays off until Restart
        click(s->ButtonT1);
        click(s->ButtonT3);
        scanToTheEnd();
        // Return after an unsaved sample scan goes back to the main panel, not to session control,
        // and drops the accepted reference too: both load buttons are on again. Nothing may have
        // reached the record or the session file.
        click(s->ButtonS2);
        QVERIFY(s->Panel1->isVisible());
        QVERIFY(!s->Panel2->isVisible());
        QVERIFY(!state().ReferenceMeasured);
        QVERIFY(!state().SampleLoaded);
        QVERIFY(s->ButtonT1->isEnabled());
        QVERIFY(s->ButtonT2->isEnabled());
        QVERIFY(!Session().SpectrumMeasured[kMaterial][kMeasurement]);
        QVERIFY(!QFile::exists(GuiFixture::instance().sessionsFolder() + QStringLiteral("/FIXTURE.tvr")));
    }

    void restartDiscardsTheReference() {
        openMeasurement();
        TFRMME* s = screen();
        acceptReference();
        click(s->ButtonM1);
        QVERIFY(!state().ReferenceMeasured);
        QVERIFY(s->ButtonT2->isEnabled());
        QCOMPARE(s->LabelM1->text(), QStringLiteral("Congo red in water - 3"));
    }

    void savedSampleKeepsTheSpeedAtScanAndTheModeAtSave() {
        openMeasurement();
        TFRMME* s = screen();
        acceptReference();
        click(s->ButtonT1);
        click(s->ButtonT3);
        typeAndEnter(s->EditW1, QStringLiteral("300"));
        typeAndEnter(s->EditW2, QStringLiteral("600"));
        click(s->RadioButtonS2);
        click(s->ButtonS1);
        click(s->RadioButtonS3); // the speed buttons are off while scanning
        tickUntilComplete();
        click(s->RadioButtonS3);
        QVERIFY(s->RadioButtonS2->isChecked());
        click(s->RadioButtonM2); // the mode can change once the scan is complete
        // Copied before saving, to be compared further down with what the file holds and with what
        // the cursor reads.
        const GridArray absorbance = state().SampleAbsorbance;
        click(s->ButtonS3);

        QVERIFY(!s->isVisible());
        QVERIFY(ScreenAt(SessionScreen)->isVisible());
        QCOMPARE(LastScanStart, 300);
        QCOMPARE(LastScanEnd, 600);
        // The file is read into a fresh record, so the checks cover what was written and not what
        // is still in memory. The record holds whole spectra for the materials and their
        // measurements, so it is put on the heap instead of the test's stack.
        auto saved = std::make_unique<SessionRecord>();
        QVERIFY(LoadSessionFile(SessionsFolder(), "FIXTURE", *saved));
        QVERIFY(saved->SpectrumMeasured[kMaterial][kMeasurement]);
        // Speed and mode are numbered like their buttons, from 1: Medium and Transmittance are
        // both 2. The speed was fixed when the scan began, the mode was taken when it was saved.
        QCOMPARE(saved->ScanSpeed[kMaterial][kMeasurement], 2);
        QCOMPARE(saved->ScanMode[kMaterial][kMeasurement], 2);
        QCOMPARE(saved->ScanStart[kMaterial][kMeasurement], 300);
        QCOMPARE(saved->ScanEnd[kMaterial][kMeasurement], 600);
        // Compared value for value without a tolerance: the spectrum must come back from the file
        // unchanged.
        QVERIFY(saved->AbsorbanceSpectrum[kMaterial][kMeasurement] == absorbance);

        // Viewing it sets the speed and mode buttons from the stored ones.
        click(s->RadioButtonS1);
        click(s->RadioButtonM1);
        ShowScreen(MeasurementScreen);
        QVERIFY(s->RadioButtonS2->isChecked());
        QVERIFY(s->RadioButtonM2->isChecked());
        QCOMPARE(s->EditW1->text(), QStringLiteral("300"));
        QCOMPARE(s->EditW2->text(), QStringLiteral("600"));
        QCOMPARE(s->UpDown1->minimum(), 200);
        QCOMPARE(s->UpDown1->maximum(), 800);
        QCOMPARE(s->EditC1->text(), QStringLiteral("300.0"));
        QVERIFY(hasGreyTick(s->PaintBox1->picture()));
        // The stored spectrum can be read with the cursor.
        typeAndEnter(s->EditC1, QStringLiteral("497"));
        // 497 nm is index (497 - 200) * 2 = 594. The index counts from 200 nm even though this
        // scan starts at 300.
        QCOMPARE(s->LabelC1->text(), QString::fromStdString("Abs = " + FormatFixed(absorbance[594], 4, 6)));
        // Return from a viewed spectrum leads to session control, unlike Return from a scan that
        // is being taken, which leads to the main panel.
        click(s->ButtonS2);
        QVERIFY(ScreenAt(SessionScreen)->isVisible());
    }

    void settingsSurviveRestartAndReturn() {
        openMeasurement();
        TFRMME* s = screen();
        // A failed check leaves only the lambda, so the steps after it still run, and the test is
        // reported as failed all the same. The values are the opposite of init()'s for the visible
        // lamp, the speed and the mode.
        const auto checkSettings = [s] {
            QVERIFY(s->CheckBoxL1->isChecked());
            QVERIFY(!s->CheckBoxL2->isChecked());
            QVERIFY(s->RadioButtonS3->isChecked());
            QVERIFY(s->RadioButtonM2->isChecked());
        };
        click(s->ButtonT2);
        click(s->CheckBoxL2); // visible lamp off
        GuiFixture::instance().answer(true);
        click(s->ButtonT3);
        click(s->RadioButtonS3);
        click(s->RadioButtonM2);
        click(s->ButtonS2); // Return from the scan view
        QVERIFY(s->Panel1->isVisible());
        checkSettings();
        click(s->ButtonM1); // Restart
        checkSettings();
        click(s->ButtonM2); // Return to session control
        QVERIFY(ScreenAt(SessionScreen)->isVisible());
        ShowScreen(MeasurementScreen);
        checkSettings();
    }

    // The screen's texts, those set in its routines and those kept outside
    // them (the help text, "Error"), go through one translation context: that
    // of the screen's class.
    void textsAreTranslatedInTheScreensContext() {
        MarkingTranslator marking;
        // Declared after the translator, so it is removed first at the end. It also has to be in
        // place before the screen opens, because the refresh looks the texts up.
        const InstalledTranslator installed(&marking);
        openMeasurement();
        TFRMME* s = screen();
        QVERIFY2(s->Label5->text().startsWith(QStringLiteral("«Load Sample / Load Reference:\n\nThese")),
                 qPrintable(s->Label5->text().left(40)));
        // The solvent in its running text is translated too, in the same context.
        QVERIFY(s->Label5->text().contains(QStringLiteral("experiment is\n«water». In the case")));
        QCOMPARE(s->LabelM1->text(), QStringLiteral("«Congo red in water - 3»"));
        QCOMPARE(s->LabelT2->text(), QStringLiteral("«DegC = 20»"));
        click(s->ButtonT2);
        openScanView();
        QCOMPARE(s->ButtonS1->text(), QStringLiteral("«Scan»"));
        typeAndEnter(s->EditW1, QStringLiteral("abc"));
        QCOMPARE(s->EditW1->text(), QStringLiteral("«Error»"));
        // The edit's error is recognised in its translated form.
        click(s->ButtonS1);
        QCOMPARE(GuiFixture::instance().takeMessages(),
                 QStringList{QStringLiteral("«Error in wavelength values.»")});
        QVERIFY(!state().Scanning);
        // Must come last, when all the lookups above have been collected. It fails if even one
        // text was looked up under another context naming the class.
        QCOMPARE(marking.screenContexts,
                 QSet<QString>{QString::fromLatin1(TFRMME::staticMetaObject.className())});
    }

    void teachingInstrumentChoicesAreUsedAndRecorded() {
        TFRMME* s = screen();
        const QList<QWidget*> choices{s->LabelBandwidth, s->ComboBoxBandwidth, s->LabelCuvette,
                                      s->ComboBoxCuvette};
        openMeasurement();
        for (QWidget* control : choices)
            QVERIFY2(!control->isVisible(), qPrintable(control->objectName())); // the specified instrument
        // Takes effect the next time the screen opens, which is why openMeasurement() is called a
        // second time below.
        UseInstrument(InstrumentKind::Teaching);
        // Puts the instrument and its choices back when the scope ends, also after a failed check,
        // which returns from the test early. Without it the following tests would run on the
        // teaching instrument.
        struct Afterwards {
            ~Afterwards() {
                UseInstrument(InstrumentKind::Specified);
                TeachingChoices() = {};
            }
        } restore;
        openMeasurement();
        for (QWidget* control : choices)
            QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
        // Clear of the lamps, the temperature, "Restart" and the library's note.
        for (QWidget* control : choices) {
            for (QWidget* other :
                 std::initializer_list<QWidget*>{s->GroupBox1, s->ButtonM1, s->ButtonM2, s->Panel1})
                QVERIFY2(!control->geometry().intersects(other->geometry()),
                         qPrintable(control->objectName()));
            QVERIFY(control->geometry().bottom() < s->height() - 20);
        }
        // Each caption whole, left of its list.
        for (QLabel* label : {s->LabelBandwidth, s->LabelCuvette}) {
            QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
            QVERIFY(label->geometry().right() < s->ComboBoxBandwidth->x());
        }
        QCOMPARE(s->LabelBandwidth->text(), QStringLiteral("Bandwidth"));
        QCOMPARE(s->ComboBoxBandwidth->currentText(), QStringLiteral("2 nm"));
        QCOMPARE(s->ComboBoxCuvette->currentText(), QStringLiteral("Quartz"));
        s->ComboBoxBandwidth->setFocus();
        QTest::keyClick(s->ComboBoxBandwidth, Qt::Key_Down); // 5 nm
        s->ComboBoxCuvette->setFocus();
        // The list starts at Quartz, and plastic is two entries further down.
        QTest::keyClick(s->ComboBoxCuvette, Qt::Key_Down);
        QTest::keyClick(s->ComboBoxCuvette, Qt::Key_Down); // plastic
        QCOMPARE(TeachingChoices().bandwidthNm, 5);
        QCOMPARE(TeachingChoices().cuvette, CuvetteMaterial::Plastic);
        // Covered by the scan view, they are out of the way.
        acceptReference();
        click(s->ButtonT1);
        openScanView();
        for (QWidget* control : choices)
            QVERIFY(!control->isVisible());
        scanToTheEnd();
        click(s->ButtonS3);
        // The companion data keeps the instrument with the saved spectrum as one text: the kind,
        // the bandwidth in nanometres and the cuvette.
        QCOMPARE(SpectrumInstrument(Companion(), Session(), kMaterial, kMeasurement),
                 std::optional<std::string>("teaching 5 plastic"));
        // The choices stay as they were for the next measurement.
        openMeasurement();
        QCOMPARE(s->ComboBoxCuvette->currentText(), QStringLiteral("Plastic"));
    }

    void closingTheWindowEndsTheProgram() {
        openMeasurement();
        screen()->close();
        // The fixture counts the request to end the program, so the test process goes on and can
        // check that closing made it exactly once.
        QCOMPARE(GuiFixture::instance().endProgramCalls, 1);
    }
};

QTEST_MAIN(MeasurementTest)
#include "measurement_test.moc"
