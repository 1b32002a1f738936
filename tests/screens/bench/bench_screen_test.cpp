// SPDX-License-Identifier: GPL-3.0-or-later
// The solutions preparation screen, driven through its real controls.

#include "gui_fixture.h"
#include "label_text.h"
#include "marking_translator.h"
#include "random.h"
#include "session_file.h"
#include "tvr_b03_f06_makesolution.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

using namespace orvane;
using orvane::testing::GuiFixture;

namespace {

constexpr int kFluoresceinInWater = 12;
constexpr int kCobaltNitrate = 8;

const QColor kAqua(0, 255, 255);
const QColor kInkOnAqua(0, 191, 191); // black at 25 % over aqua

TFRMMS* bench() {
    return GuiFixture::instance().screens.FRMMS;
}

template <typename T> T* control(const char* name) {
    return orvane::testing::FindControl<T>(bench(), QString::fromLatin1(name));
}

QPushButton* button(const char* name) {
    return control<QPushButton>(name);
}
QGroupBox* group(const char* name) {
    return control<QGroupBox>(name);
}
QComboBox* list(const char* name) {
    return control<QComboBox>(name);
}
QLabel* label(const char* name) {
    return control<QLabel>(name);
}
QSlider* speed() {
    return control<QSlider>("TrackBar1");
}
QWidget* flaskView() {
    return control<QWidget>("Image1");
}
QWidget* heap() {
    return control<QWidget>("Shape1");
}

void click(const char* name) {
    QTest::mouseClick(button(name), Qt::LeftButton);
}

// Every tick draws the same uniform value, so each increment is known.
void constantDraws(double u) {
    SetRandomSource(std::make_unique<ScriptedRandomSource>(std::vector<std::uint32_t>{drawForUniform(u)}));
}

// Opens the bench for material m, measurement k, in a PrepareMode.
void openBench(int mode, int m = kFluoresceinInWater, int k = 1) {
    Session().CurrentMaterial = m;
    Session().CurrentMeasurement[static_cast<std::size_t>(m)] = k;
    PrepareMode = mode;
    ShowScreen(PreparationScreen);
}

void ticks(int count) {
    for (int i = 0; i < count; ++i)
        bench()->Timer1Timer();
}

// Stock Go, from the flask choice to a finished fill.
void makeStock(int flask, int weighPosition, int weighTicks, int fillPosition, int fillTicks) {
    list("ComboBoxA1")->setCurrentIndex(flask);
    click("ButtonA1");
    speed()->setValue(weighPosition);
    click("ButtonB1");
    ticks(weighTicks);
    click("ButtonB2");
    click("ButtonB3");
    speed()->setValue(fillPosition);
    click("ButtonC1");
    ticks(fillTicks);
    click("ButtonC2");
    click("ButtonC3");
}

// Dilution Go, from the flask choice to a finished fill.
void makeDilution(int flask, int pipette, int fillPosition, int fillTicks) {
    list("ComboBoxD1")->setCurrentIndex(flask);
    click("ButtonD1");
    list("ComboBoxE1")->setCurrentIndex(pipette);
    click("ButtonE1");
    speed()->setValue(fillPosition);
    click("ButtonF1");
    ticks(fillTicks);
    click("ButtonF3");
}

QImage flaskPicture() {
    return flaskView()->grab().toImage();
}
QImage formPicture() {
    return bench()->grab().toImage();
}

QByteArray sessionFile() {
    return orvane::testing::SessionFileBytes(QStringLiteral("FIXTURE"));
}

QByteArray image(const SessionRecord& record) {
    return orvane::testing::SessionImage(record);
}

// Something in every field of every material, so a stray write shows.
void fillSession() {
    SessionRecord& r = Session();
    for (std::size_t m = 1; m <= kMaterialCount; ++m) {
        r.CurrentMeasurement[m] = 2;
        r.StockPrepared[m] = true;
        r.StockWeight[m] = 3.0f;
        r.StockFlask[m] = 4;
        r.StockFill[m] = 99.0f;
        r.StockConcentration[m] = 0.06f;
        for (std::size_t k = 1; k <= kMeasurementCount; ++k) {
            r.DilutionPrepared[m][k] = true;
            r.DilutionPipette[m][k] = 2;
            r.DilutionFlask[m][k] = 3;
            r.DilutionFill[m][k] = 97.0f;
            r.DilutionRatio[m][k] = 0.002f;
            r.SpectrumMeasured[m][k] = true;
        }
    }
}

} // namespace

class BenchScreenTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { GuiFixture::instance(); }
    void init() {
        GuiFixture::instance().reset();
        constantDraws(0.5);
    }
    void cleanup() {
        bench()->Timer1->stop();
        QVERIFY(!GuiFixture::instance().boxes->unexpectedConfirm);
        QCOMPARE(GuiFixture::instance().takeMessages(), QStringList()); // every message was expected
    }

    // --- Make-up ------------------------------------------------------------

    void controlsAtTheirPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("caption");
        const struct {
            const char* name;
            QRect place;
            const char* caption;
        } rows[] = {
            {"Bevel1", {12, 16, 210, 416}, ""},
            {"Bevel2", {400, 16, 210, 416}, ""},
            {"Label1", {17, 27, 200, 14}, ""},
            {"GroupBoxA", {25, 54, 184, 96}, "Select Flask Size"},
            {"ComboBoxA1", {42, 10, 75, 21}, ""},
            {"ButtonA1", {7, 42, 160, 25}, "OK"},
            {"GroupBoxB", {25, 164, 184, 130}, "Weigh Solute (mg)"},
            {"ButtonB1", {7, 8, 75, 25}, "Add solute"},
            {"ButtonB2", {92, 8, 75, 25}, "Stop"},
            {"ButtonB3", {7, 72, 160, 25}, "OK"},
            {"GroupBoxC", {25, 307, 184, 110}, "Fill Flask"},
            {"ButtonC1", {7, 12, 75, 25}, "Add solvent"},
            {"ButtonC2", {92, 12, 75, 25}, "Stop"},
            {"ButtonC3", {7, 56, 160, 25}, "OK"},
            {"GroupBoxD", {414, 54, 184, 96}, "Select Flask Size"},
            {"ComboBoxD1", {42, 10, 75, 21}, ""},
            {"ButtonD1", {7, 42, 160, 25}, "OK"},
            {"GroupBoxE", {414, 164, 184, 96}, "Pipette Stock Solution"},
            {"ComboBoxE1", {42, 10, 75, 21}, ""},
            {"ButtonE1", {7, 42, 160, 25}, "OK"},
            {"GroupBoxF", {414, 280, 184, 110}, "Fill Flask"},
            {"ButtonF1", {8, 12, 75, 25}, "Add solvent"},
            {"ButtonF2", {92, 12, 75, 25}, "Stop"},
            {"ButtonF3", {7, 56, 160, 25}, "OK"},
            {"Image1", {234, 29, 151, 391}, ""},
            {"TrackBar1", {234, 434, 151, 25}, ""},
            {"ButtonM1", {25, 448, 75, 25}, "Restart"},
            {"ButtonM2", {134, 448, 75, 25}, "Repeat"},
            {"ButtonM3", {416, 448, 75, 25}, "Return"},
            {"ButtonM4", {498, 447, 100, 25}, "Save and Return"},
            {"EditFooter", {0, 479, 620, 21}, ""},
        };
        for (const auto& row : rows)
            QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.place
                                    << QString::fromLatin1(row.caption);
    }
    void controlsAtTheirPlaces() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, caption);
        QWidget* widget = bench()->findChild<QWidget*>(name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), place);
        if (auto* b = qobject_cast<QPushButton*>(widget)) {
            QCOMPARE(b->text(), caption);
            QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
        }
        if (auto* g = qobject_cast<QGroupBox*>(widget))
            QCOMPARE(g->title(), caption);
        if (qobject_cast<QComboBox*>(widget) || qobject_cast<QSlider*>(widget))
            QCOMPARE(widget->cursor().shape(), Qt::PointingHandCursor);
    }

    void labelsListsSpeedAndTimer() {
        QCOMPARE(bench()->windowTitle(), QStringLiteral("Tevra - Orvane 3 - Solutions Preparation"));
        QCOMPARE(label("Label3")->pos(), QPoint(240, 459));
        QCOMPARE(label("Label3")->text(), QStringLiteral("Slow"));
        QCOMPARE(label("Label4")->pos(), QPoint(350, 459));
        QCOMPARE(label("Label4")->text(), QStringLiteral("Fast"));
        QCOMPARE(label("Label2")->pos(), QPoint(423, 24));
        QCOMPARE(label("LabelB1")->pos(), QPoint(42, 48));
        QCOMPARE(label("LabelC1")->pos(), QPoint(45, 40));
        QCOMPARE(label("LabelF1")->pos(), QPoint(47, 42));
        QVERIFY(label("Label1")->font().bold());
        QCOMPARE(label("Label1")->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(label("Label2")->palette().color(QPalette::WindowText), QColor(Qt::red));

        const QStringList flasks{"None", "5 ml", "10 ml", "25 ml", "50 ml", "100 ml"};
        const QStringList pipettes{
            QStringLiteral("None"),        QStringLiteral("25 \u00b5l"),  QStringLiteral("50 \u00b5l"),
            QStringLiteral("75 \u00b5l"),  QStringLiteral("100 \u00b5l"), QStringLiteral("125 \u00b5l"),
            QStringLiteral("150 \u00b5l"), QStringLiteral("175 \u00b5l"), QStringLiteral("200 \u00b5l")};
        for (const char* name : {"ComboBoxA1", "ComboBoxD1", "ComboBoxE1"}) {
            QStringList items;
            for (int i = 0; i < list(name)->count(); ++i)
                items << list(name)->itemText(i);
            QCOMPARE(items, QString::fromLatin1(name) == QStringLiteral("ComboBoxE1") ? pipettes : flasks);
        }
        QCOMPARE(speed()->minimum(), 0);
        QCOMPARE(speed()->maximum(), 10);
        QCOMPARE(speed()->singleStep(), 1);
        QCOMPARE(speed()->pageStep(), 1);
        QCOMPARE(bench()->Timer1->interval(), 100);
    }

    // --- Opening --------------------------------------------------------------

    void refreshBenchByMode_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("stockSide");
        QTest::addColumn<QString>("enabledGroup");
        QTest::addColumn<bool>("restartAndRepeat");
        QTest::addColumn<QString>("focus");
        QTest::newRow("1 stock Go") << 1 << true << "GroupBoxA" << true << "ComboBoxA1";
        QTest::newRow("2 stock View") << 2 << true << "" << false << "ButtonM3";
        QTest::newRow("3 dilution Go") << 3 << false << "GroupBoxD" << true << "ComboBoxD1";
        QTest::newRow("4 dilution View") << 4 << false << "" << false << "ButtonM3";
        QTest::newRow("0 counts as dilution View") << 0 << false << "" << false << "ButtonM3";
    }
    void refreshBenchByMode() {
        QFETCH(int, mode);
        QFETCH(bool, stockSide);
        QFETCH(QString, enabledGroup);
        QFETCH(bool, restartAndRepeat);
        QFETCH(QString, focus);
        // Left over from an earlier visit: a moved speed and a started timer.
        speed()->setValue(7);
        bench()->Timer1->start();
        openBench(mode);
        QVERIFY(bench()->isVisible());
        QVERIFY(!bench()->Timer1->isActive());
        QCOMPARE(speed()->value(), 0);
        QVERIFY(heap()->isHidden());
        for (const char* name : {"GroupBoxA", "GroupBoxB", "GroupBoxC"})
            QCOMPARE(group(name)->isVisible(), stockSide);
        for (const char* name : {"GroupBoxD", "GroupBoxE", "GroupBoxF"})
            QCOMPARE(group(name)->isVisible(), !stockSide);
        QCOMPARE(label("Label2")->isVisible(), !stockSide);
        for (const char* name :
             {"GroupBoxA", "GroupBoxB", "GroupBoxC", "GroupBoxD", "GroupBoxE", "GroupBoxF"})
            QCOMPARE(group(name)->isEnabled(), enabledGroup == QString::fromLatin1(name));
        QCOMPARE(button("ButtonM1")->isEnabled(), restartAndRepeat);
        QCOMPARE(button("ButtonM2")->isEnabled(), restartAndRepeat);
        QVERIFY(button("ButtonM3")->isEnabled());
        QVERIFY(!button("ButtonM4")->isEnabled());
        QVERIFY(!label("LabelC1")->isVisible());
        QVERIFY(!label("LabelF1")->isVisible());
        QCOMPARE(bench()->focusWidget() ? bench()->focusWidget()->objectName() : QString(), focus);
    }

    void labelsNameTheMaterialAndTheMeasurement_data() {
        QTest::addColumn<int>("material");
        QTest::addColumn<int>("measurement");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("dilution");
        QTest::newRow("measurement 1") << kCobaltNitrate << 1 << "Cobalt nitrate in water"
                                       << "Dilution - 1";
        QTest::newRow("measurement 10") << kFluoresceinInWater << 10 << "Fluorescein in water"
                                        << "Dilution - 10";
    }
    void labelsNameTheMaterialAndTheMeasurement() {
        QFETCH(int, material);
        QFETCH(int, measurement);
        QFETCH(QString, name);
        QFETCH(QString, dilution);
        openBench(3, material, measurement);
        QCOMPARE(label("Label1")->text(), name);
        QCOMPARE(label("Label2")->text(), dilution);
        QVERIFY(label("Label2")->isVisible());
    }

    // Every word of the bench that a student reads comes from the translation, in
    // the bench's own context, the model's refusals and the lists' "None" too;
    // sizes and volumes stay as they are.
    void theBenchsWordsComeFromTheTranslation() {
        const orvane::testing::MarkingTranslator translation;
        const auto marked = [](const char* text) {
            return orvane::testing::MarkingTranslator::marked("orvane::TFRMMS", QString::fromUtf8(text));
        };
        {
            const TFRMMS fresh; // made while the translation is in place
            RegisterScreen(PreparationScreen, bench());
            QCOMPARE(fresh.windowTitle(), marked("Tevra - Orvane 3 - Solutions Preparation"));
            QCOMPARE(fresh.GroupBoxB->title(), marked("Weigh Solute (mg)"));
            QCOMPARE(fresh.ButtonM4->text(), marked("Save and Return"));
            QCOMPARE(fresh.Label4->text(), marked("Fast"));
            QCOMPARE(fresh.ComboBoxA1->itemText(0), marked("None"));
            QCOMPARE(fresh.ComboBoxA1->itemText(5), QString("100 ml"));
            QCOMPARE(fresh.ComboBoxE1->itemText(0), marked("None"));
            QCOMPARE(fresh.ComboBoxE1->itemText(8), QString::fromUtf8("200 µl"));
            QCOMPARE(fresh.TrackBar1->accessibleDescription(),
                     marked("From %1 to %2; the arrow and page keys change it one step.")
                         .arg(marked("Slow"), marked("Fast")));
        }
        openBench(3, kFluoresceinInWater, 7);
        QCOMPARE(label("Label2")->text(), marked("Dilution - %1").arg(7));
        click("ButtonD1");
        QCOMPARE(GuiFixture::instance().takeMessages(),
                 QStringList{marked("You need to select a flask size.")});
    }

    // --- Stock --------------------------------------------------------------

    void stockStepsWithTheirMessages() {
        openBench(1);
        click("ButtonA1");
        QCOMPARE(GuiFixture::instance().takeMessages(), QStringList{"You need to select a flask size."});
        QVERIFY(group("GroupBoxA")->isEnabled());

        list("ComboBoxA1")->setCurrentIndex(3);
        speed()->setValue(4);
        click("ButtonA1");
        QVERIFY(GuiFixture::instance().takeMessages().isEmpty());
        QCOMPARE(speed()->value(), 0);
        QVERIFY(!group("GroupBoxA")->isEnabled());
        QVERIFY(group("GroupBoxB")->isEnabled());

        click("ButtonB3");
        QCOMPARE(GuiFixture::instance().takeMessages(), QStringList{"You need more than 1.0 mg."});
        QVERIFY(group("GroupBoxB")->isEnabled());

        speed()->setValue(6);
        click("ButtonB1");
        QVERIFY(bench()->Timer1->isActive());
        ticks(3);
        QVERIFY(bench()->Timer1->isActive());
        const QString weighed = label("LabelB1")->text();
        QVERIFY2(weighed.startsWith(QStringLiteral("Weight = ")) &&
                     !weighed.endsWith(QStringLiteral("(max)")),
                 qPrintable(weighed));
        const float weight = bench()->BenchModel().state.SoluteWeight;
        QVERIFY(heap()->isVisible());
        click("ButtonB2");
        QVERIFY(!bench()->Timer1->isActive());
        click("ButtonB1"); // Add, Stop, Add goes on from the weight reached
        ticks(1);
        QVERIFY(bench()->BenchModel().state.SoluteWeight > weight);
        click("ButtonB3");
        QVERIFY(!bench()->Timer1->isActive());
        QVERIFY(GuiFixture::instance().takeMessages().isEmpty());
        QCOMPARE(speed()->value(), 0);
        QVERIFY(group("GroupBoxC")->isEnabled());
        QVERIFY(!group("GroupBoxB")->isEnabled());

        click("ButtonC3");
        QCOMPARE(GuiFixture::instance().takeMessages(), QStringList{"You need more than 1.0 ml."});

        speed()->setValue(10);
        click("ButtonC1");
        ticks(5);
        QVERIFY(!label("LabelC1")->isVisible()); // the fill has no readout
        click("ButtonC3");
        QVERIFY(!bench()->Timer1->isActive());
        QVERIFY(GuiFixture::instance().takeMessages().isEmpty());
        QCOMPARE(speed()->value(), 0);
        QVERIFY(!group("GroupBoxC")->isEnabled());
        QVERIFY(!button("ButtonM2")->isEnabled());
        QVERIFY(button("ButtonM4")->isEnabled());
        QVERIFY(button("ButtonM1")->isEnabled());
    }

    void weighingStopsAtTheLimitWithMax_data() {
        QTest::addColumn<int>("material");
        QTest::addColumn<int>("flask");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("readout");
        QTest::newRow("fluorescein in water, 5 ml") << kFluoresceinInWater << 1 << 1 << "Weight = 4.00 (max)";
        QTest::newRow("cobalt nitrate, 100 ml") << kCobaltNitrate << 5 << 60 << "Weight = 1000.00 (max)";
    }
    void weighingStopsAtTheLimitWithMax() {
        QFETCH(int, material);
        QFETCH(int, flask);
        QFETCH(int, ticks);
        QFETCH(QString, readout);
        openBench(1, material);
        list("ComboBoxA1")->setCurrentIndex(flask);
        click("ButtonA1");
        speed()->setValue(10);
        click("ButtonB1");
        ::ticks(ticks);
        QCOMPARE(label("LabelB1")->text(), readout);
        ::ticks(2);
        QCOMPARE(label("LabelB1")->text(), readout);
        QVERIFY(bench()->Timer1->isActive()); // the limit is no error
        QVERIFY(GuiFixture::instance().takeMessages().isEmpty());
    }

    void trackBarSetsTheNextIncrement() {
        constantDraws(0.0); // each increment is exactly f
        openBench(1, kCobaltNitrate);
        list("ComboBoxA1")->setCurrentIndex(5);
        click("ButtonA1");
        click("ButtonB1");
        ticks(1);
        QCOMPARE(label("LabelB1")->text(), QStringLiteral("Weight = 0.02"));
        speed()->setValue(10);
        ticks(1);
        QCOMPARE(label("LabelB1")->text(), QStringLiteral("Weight = 15.74")); // 0.02 + 0.02 × 785.8
    }

    void saveAndReturnStoresTheStockOnly() {
        fillSession();
        Session().CurrentMaterial = kCobaltNitrate;
        const auto before = std::make_unique<SessionRecord>(Session());
        openBench(1, kCobaltNitrate, 2);
        makeStock(3, 8, 4, 10, 9);
        QVERIFY(button("ButtonM4")->isEnabled());
        const Bench& model = bench()->BenchModel();
        const float weight = model.state.SoluteWeight;
        const float level = model.state.StockLevel;
        QVERIFY(weight >= 1.0f);
        QVERIFY(level > 4.0f && level <= 103.4f);

        click("ButtonM4");
        QVERIFY(!bench()->Timer1->isActive());
        QVERIFY(!bench()->isVisible());
        QVERIFY(ScreenAt(SessionScreen)->isVisible());

        const std::size_t m = kCobaltNitrate;
        SessionRecord& r = Session();
        QVERIFY(r.StockPrepared[m]);
        QCOMPARE(r.StockWeight[m], weight);
        QCOMPARE(label("LabelB1")->text(),
                 QStringLiteral("Weight = %1").arg(static_cast<double>(weight), 0, 'f', 2));
        QCOMPARE(r.StockFlask[m], 3);
        QCOMPARE(r.StockFill[m], level);
        QCOMPARE(r.StockConcentration[m], static_cast<float>((static_cast<double>(weight) / 25.0) *
                                                             (100.0 / static_cast<double>(level))));

        // Those five fields and nothing else; the file is the record.
        const auto expected = std::make_unique<SessionRecord>(*before);
        expected->StockPrepared[m] = true;
        expected->StockWeight[m] = weight;
        expected->StockFlask[m] = 3;
        expected->StockFill[m] = level;
        expected->StockConcentration[m] = r.StockConcentration[m];
        QVERIFY(image(r) == image(*expected));
        QVERIFY(sessionFile() == image(r));
        QCOMPARE(QDir(GuiFixture::instance().sessionsFolder()).entryList(QDir::Files),
                 QStringList{"FIXTURE.tvr"});
        QVERIFY(GuiFixture::instance().takeMessages().isEmpty());
    }

    // --- Dilution -------------------------------------------------------------

    void dilutionStepsWithTheirMessages() {
        openBench(3);
        click("ButtonD1");
        QCOMPARE(GuiFixture::instance().takeMessages(), QStringList{"You need to select a flask size."});
        list("ComboBoxD1")->setCurrentIndex(2);
        click("ButtonD1");
        QVERIFY(group("GroupBoxE")->isEnabled());
        QVERIFY(!group("GroupBoxD")->isEnabled());
        click("ButtonE1");
        QCOMPARE(GuiFixture::instance().takeMessages(), QStringList{"You need to select a pipette volume."});
        list("ComboBoxE1")->setCurrentIndex(4);
        speed()->setValue(3);
        click("ButtonE1");
        QCOMPARE(speed()->value(), 0);
        QVERIFY(group("GroupBoxF")->isEnabled());
        click("ButtonF3");
        QCOMPARE(GuiFixture::instance().takeMessages(), QStringList{"You need more than 1.0 ml."});
        speed()->setValue(9);
        click("ButtonF1");
        QVERIFY(bench()->Timer1->isActive());
        ticks(3);
        click("ButtonF2");
        QVERIFY(!bench()->Timer1->isActive());
        click("ButtonF3");
        QVERIFY(GuiFixture::instance().takeMessages().isEmpty());
        QVERIFY(!group("GroupBoxF")->isEnabled());
        QVERIFY(button("ButtonM4")->isEnabled());
        QVERIFY(!button("ButtonM2")->isEnabled());
        QVERIFY(!label("LabelF1")->isVisible());
    }

    void saveAndReturnStoresTheDilutionOfTheCurrentMeasurementOnly() {
        fillSession();
        const auto before = std::make_unique<SessionRecord>(Session());
        openBench(3, kFluoresceinInWater, 10);
        before->CurrentMeasurement[kFluoresceinInWater] = 10;
        before->CurrentMaterial = kFluoresceinInWater;
        makeDilution(2, 4, 10, 12);
        const float level = bench()->BenchModel().state.DilutionLevel;
        QVERIFY(level > 10.0f);
        click("ButtonM4");
        QVERIFY(ScreenAt(SessionScreen)->isVisible());

        const std::size_t m = kFluoresceinInWater;
        SessionRecord& r = Session();
        QVERIFY(r.DilutionPrepared[m][10]);
        QCOMPARE(r.DilutionPipette[m][10], 4);
        QCOMPARE(r.DilutionFlask[m][10], 2);
        QCOMPARE(r.DilutionFill[m][10], level);
        QCOMPARE(r.DilutionRatio[m][10],
                 static_cast<float>((0.0001 / 0.01) * (100.0 / static_cast<double>(level))));
        QCOMPARE(r.StockConcentration[m], before->StockConcentration[m]);

        const auto expected = std::make_unique<SessionRecord>(*before);
        expected->DilutionPrepared[m][10] = true;
        expected->DilutionPipette[m][10] = 4;
        expected->DilutionFlask[m][10] = 2;
        expected->DilutionFill[m][10] = level;
        expected->DilutionRatio[m][10] = r.DilutionRatio[m][10];
        QVERIFY(image(r) == image(*expected));
        QVERIFY(sessionFile() == image(r));
        QCOMPARE(QDir(GuiFixture::instance().sessionsFolder()).entryList(QDir::Files),
                 QStringList{"FIXTURE.tvr"});
    }

    // --- Repeat, Restart, Return, close -------------------------------------------

    void repeatUndoesTheCurrentStep_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("step");
        QTest::newRow("1 flask") << 1 << 1;
        QTest::newRow("2 weight") << 1 << 2;
        QTest::newRow("3 stock fill") << 1 << 3;
        QTest::newRow("4 flask") << 3 << 4;
        QTest::newRow("5 pipette") << 3 << 5;
        QTest::newRow("6 dilution fill") << 3 << 6;
    }
    void repeatUndoesTheCurrentStep() {
        QFETCH(int, mode);
        QFETCH(int, step);
        openBench(mode);
        // Work up to the step, leaving something to undo in it.
        if (mode == 1) {
            list("ComboBoxA1")->setCurrentIndex(2);
            if (step >= 2) {
                click("ButtonA1");
                speed()->setValue(8);
                click("ButtonB1");
                ticks(2);
            }
            if (step >= 3) {
                click("ButtonB3");
                speed()->setValue(8);
                click("ButtonC1");
                ticks(2);
            }
        } else {
            list("ComboBoxD1")->setCurrentIndex(2);
            if (step >= 5) {
                click("ButtonD1");
                list("ComboBoxE1")->setCurrentIndex(3);
            }
            if (step >= 6) {
                click("ButtonE1");
                speed()->setValue(8);
                click("ButtonF1");
                ticks(2);
            }
        }
        const QString weightBefore = label("LabelB1")->text();
        QCOMPARE(bench()->BenchModel().state.BenchStep, step);
        speed()->setValue(8);

        click("ButtonM2");

        QVERIFY(!bench()->Timer1->isActive());
        QCOMPARE(bench()->BenchModel().state.BenchStep, step);
        QCOMPARE(speed()->value(), 8); // Repeat does not touch the speed
        QCOMPARE(list("ComboBoxA1")->currentIndex(), step == 1 ? 0 : (mode == 1 ? 2 : 0));
        QCOMPARE(list("ComboBoxD1")->currentIndex(), step == 4 ? 0 : (mode == 3 ? 2 : 0));
        QCOMPARE(list("ComboBoxE1")->currentIndex(), step == 5 ? 0 : (step == 6 ? 3 : 0));
        QCOMPARE(label("LabelB1")->text(), step == 2 ? QStringLiteral("Weight = 0.00") : weightBefore);
        QCOMPARE(group(mode == 1 ? "GroupBoxA" : "GroupBoxD")->isEnabled(), step == 1 || step == 4);
        const QImage view = flaskPicture();
        QCOMPARE(view.pixelColor(75, 386), kAqua); // no liquid left
        if (step == 2) {
            QVERIFY(heap()->isVisible()); // a heap of no size
            QCOMPARE(heap()->size(), QSize(0, 0));
        }
        if (step == 3)
            QVERIFY(heap()->isHidden()); // hidden by the first liquid, it stays hidden
        QVERIFY(GuiFixture::instance().takeMessages().isEmpty());
    }

    void afterRepeatWeighingOkIsRefusedUntilWeighedAgain() {
        openBench(1);
        list("ComboBoxA1")->setCurrentIndex(5);
        click("ButtonA1");
        speed()->setValue(7);
        click("ButtonB1");
        ticks(2);
        click("ButtonM2");
        click("ButtonB3");
        QCOMPARE(GuiFixture::instance().takeMessages(), QStringList{"You need more than 1.0 mg."});
        speed()->setValue(7);
        click("ButtonB1");
        ticks(1);
        click("ButtonB3");
        QVERIFY(GuiFixture::instance().takeMessages().isEmpty());
        QVERIFY(group("GroupBoxC")->isEnabled());
    }

    void restartGoesBackToTheFirstStepAndStoresNothing() {
        fillSession();
        openBench(1, kCobaltNitrate);
        const QByteArray before = image(Session());
        makeStock(2, 8, 2, 10, 5);
        QVERIFY(button("ButtonM4")->isEnabled());
        speed()->setValue(5);
        click("ButtonM1");
        QVERIFY(bench()->isVisible());
        QCOMPARE(bench()->BenchModel().state.BenchStep, 1);
        QCOMPARE(list("ComboBoxA1")->currentIndex(), 0);
        QCOMPARE(label("LabelB1")->text(), QStringLiteral("Weight = 0.00"));
        QVERIFY(group("GroupBoxA")->isEnabled());
        QVERIFY(!button("ButtonM4")->isEnabled());
        QVERIFY(button("ButtonM2")->isEnabled());
        QCOMPARE(speed()->value(), 0);
        QCOMPARE(flaskPicture().pixelColor(75, 386), kAqua);
        QVERIFY(image(Session()) == before);
        QVERIFY(sessionFile().isEmpty());
    }

    void returnAfterAFinishedFillStoresNothing() {
        fillSession();
        openBench(3);
        const QByteArray before = image(Session());
        makeDilution(1, 8, 10, 10);
        click("ButtonM3");
        QVERIFY(!bench()->isVisible());
        QVERIFY(ScreenAt(SessionScreen)->isVisible());
        QVERIFY(image(Session()) == before);
        QVERIFY(sessionFile().isEmpty());
        openBench(3); // opening again starts from the first step
        QCOMPARE(bench()->BenchModel().state.BenchStep, 4);
        QVERIFY(group("GroupBoxD")->isEnabled());
    }

    void closingStopsTheTimerAndEndsTheProgram() {
        openBench(1);
        list("ComboBoxA1")->setCurrentIndex(1);
        click("ButtonA1");
        click("ButtonB1");
        QVERIFY(bench()->Timer1->isActive());
        bench()->close();
        QVERIFY(!bench()->Timer1->isActive());
        QCOMPARE(GuiFixture::instance().endProgramCalls, 1);
        QVERIFY(bench()->isVisible()); // the window itself is not closed
    }

    // --- View modes -------------------------------------------------------------

    void stockViewShowsTheStoredStock() {
        fillSession();
        const std::size_t m = kFluoresceinInWater;
        Session().StockWeight[m] = 12.5f;
        Session().StockFlask[m] = 3;
        Session().StockFill[m] = 100.0f;
        openBench(2, kFluoresceinInWater);
        const QByteArray before = image(Session());
        QCOMPARE(label("LabelB1")->text(), QStringLiteral("Weight = 12.50"));
        QCOMPARE(list("ComboBoxA1")->currentText(), QStringLiteral("25 ml"));
        QVERIFY(!label("LabelC1")->isVisible());
        for (const char* name : {"GroupBoxA", "GroupBoxB", "GroupBoxC"})
            QVERIFY(!group(name)->isEnabled());
        QVERIFY(!button("ButtonM1")->isEnabled());
        QVERIFY(!button("ButtonM2")->isEnabled());
        QVERIFY(!button("ButtonM4")->isEnabled());
        const QImage view = flaskPicture();
        QCOMPARE(view.pixelColor(75, 146), QColor(Qt::white)); // filled to the mark
        QCOMPARE(view.pixelColor(75, 145), QColor(Qt::black));
        QCOMPARE(view.pixelColor(75, 140), kAqua);
        click("ButtonM3");
        QVERIFY(ScreenAt(SessionScreen)->isVisible());
        QVERIFY(image(Session()) == before);
        QVERIFY(sessionFile().isEmpty());
    }

    // A huge stored weight stays inside its group: the readout ends in "…" and
    // keeps the whole text; an ordinary one shows whole.
    void hugeStoredWeightStaysInsideItsGroup_data() {
        QTest::addColumn<float>("weight");
        QTest::addColumn<bool>("elided");
        QTest::newRow("ordinary") << 12.5f << false;
        QTest::newRow("huge") << 3.0e38f << true;
    }

    void hugeStoredWeightStaysInsideItsGroup() {
        QFETCH(float, weight);
        QFETCH(bool, elided);
        fillSession();
        const std::size_t m = kFluoresceinInWater;
        Session().StockWeight[m] = weight;
        Session().StockFlask[m] = 3;
        Session().StockFill[m] = 100.0f;
        openBench(2, kFluoresceinInWater);
        QLabel* readout = label("LabelB1");
        QVERIFY(readout->text().startsWith(QStringLiteral("Weight = ")));
        QCOMPARE(IsShownElided(readout), elided);
        QVERIFY(readout->parentWidget()->rect().contains(readout->geometry()));
        QVERIFY(readout->fontMetrics().horizontalAdvance(ShownText(readout)) <= readout->width());
        click("ButtonM3");
    }

    void dilutionViewShowsTheStoredDilution() {
        fillSession();
        const std::size_t m = kCobaltNitrate;
        Session().DilutionFlask[m][10] = 5;
        Session().DilutionPipette[m][10] = 8;
        Session().DilutionFill[m][10] = 50.0f;
        openBench(4, kCobaltNitrate, 10);
        const QByteArray before = image(Session());
        QCOMPARE(list("ComboBoxD1")->currentText(), QStringLiteral("100 ml"));
        QCOMPARE(list("ComboBoxE1")->currentText(), QStringLiteral("200 \u00b5l"));
        QCOMPARE(label("Label2")->text(), QStringLiteral("Dilution - 10"));
        for (const char* name : {"GroupBoxD", "GroupBoxE", "GroupBoxF"})
            QVERIFY(!group(name)->isEnabled());
        QVERIFY(!button("ButtonM4")->isEnabled());
        const QImage view = flaskPicture();
        QCOMPARE(view.pixelColor(75, 330), QColor(Qt::white)); // 50 % has its surface on row 329
        QCOMPARE(view.pixelColor(75, 329), kAqua);
        QCOMPARE(view.pixelColor(75, 145), QColor(Qt::black));
        click("ButtonM3");
        QVERIFY(image(Session()) == before);
        QVERIFY(sessionFile().isEmpty());
    }

    // --- The flask view -----------------------------------------------------------

    void flaskViewIsTheLineDrawingOnAqua() {
        openBench(1);
        const QImage view = flaskPicture();
        QCOMPARE(view.size(), QSize(151, 391));
        QCOMPARE(view.pixelColor(75, 386), kAqua); // empty flask: the aqua shows through
        QCOMPARE(view.pixelColor(75, 300), kAqua);
        QCOMPARE(view.pixelColor(61, 200), kInkOnAqua); // neck wall
        QCOMPARE(view.pixelColor(75, 145), kInkOnAqua); // the mark, before any liquid
        QCOMPARE(view.pixelColor(2, 5), kAqua);
    }

    void firstLiquidFillsTheBottomRowAndDrawsTheMark() {
        constantDraws(0.0);
        openBench(3);
        list("ComboBoxD1")->setCurrentIndex(1);
        click("ButtonD1");
        list("ComboBoxE1")->setCurrentIndex(1);
        click("ButtonE1");
        QCOMPARE(flaskPicture().pixelColor(75, 145), kInkOnAqua); // level 0: nothing drawn
        click("ButtonF1");
        ticks(1); // 0.01 %, the smallest level there is
        const QImage view = flaskPicture();
        QCOMPARE(view.pixelColor(23, 386), QColor(Qt::white));
        QCOMPARE(view.pixelColor(75, 386), QColor(Qt::white));
        QCOMPARE(view.pixelColor(127, 386), QColor(Qt::white));
        QCOMPARE(view.pixelColor(75, 385), kAqua);
        QCOMPARE(view.pixelColor(21, 385), QColor(Qt::white)); // meniscus at the wall
        QCOMPARE(view.pixelColor(62, 145), QColor(Qt::black));
        QCOMPARE(view.pixelColor(75, 145), QColor(Qt::black));
        QCOMPARE(view.pixelColor(88, 145), QColor(Qt::black));
    }

    void heapStaysInTheFlaskUntilTheFirstLiquid() {
        constantDraws(0.0);
        openBench(1, kCobaltNitrate);
        list("ComboBoxA1")->setCurrentIndex(5);
        click("ButtonA1");
        const QPoint heapFoot = flaskView()->pos() + QPoint(76, 386);
        QCOMPARE(formPicture().pixelColor(heapFoot), kAqua);
        speed()->setValue(6);
        click("ButtonB1");
        ticks(5); // 5 × 1.092 mg: a heap 2 × 6 wide and 6 high
        click("ButtonB2");
        QCOMPARE(heap()->geometry(), QRect(flaskView()->pos() + QPoint(70, 381), QSize(12, 6)));
        QCOMPARE(formPicture().pixelColor(heapFoot), QColor(Qt::white));
        click("ButtonB3");
        QVERIFY(heap()->isVisible());
        QCOMPARE(formPicture().pixelColor(heapFoot), QColor(Qt::white));
        click("ButtonC1");
        QVERIFY(heap()->isVisible()); // no liquid yet
        ticks(1);
        QVERIFY(heap()->isHidden());
        const QImage form = formPicture();
        QCOMPARE(form.pixelColor(heapFoot), QColor(Qt::white));     // now liquid, not heap
        QCOMPARE(form.pixelColor(heapFoot + QPoint(0, -2)), kAqua); // only the meniscus above it
    }

    void levelCapsAtTheCollar() {
        constantDraws(0.99);
        openBench(1, kCobaltNitrate);
        list("ComboBoxA1")->setCurrentIndex(1);
        click("ButtonA1");
        speed()->setValue(6);
        click("ButtonB1");
        ticks(1);
        click("ButtonB3");
        speed()->setValue(10);
        click("ButtonC1");
        ticks(15);
        QCOMPARE(bench()->BenchModel().state.StockLevel, 103.4f);
        const QImage view = flaskPicture();
        QCOMPARE(view.pixelColor(75, 50), QColor(Qt::white)); // liquid up to row 50
        QCOMPARE(view.pixelColor(75, 49), kAqua);
        QCOMPARE(view.pixelColor(63, 46), QColor(Qt::white)); // meniscus reaches the collar
        QCOMPARE(view.pixelColor(75, 145), QColor(Qt::black));
        QVERIFY(!label("LabelC1")->isVisible());
    }
};

QTEST_MAIN(BenchScreenTest)
#include "bench_screen_test.moc"
