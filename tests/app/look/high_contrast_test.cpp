// SPDX-License-Identifier: GPL-3.0-or-later
// The high-contrast look (the installation setting "Contrast=high"): every
// text of every screen and the measured spectrum reach WCAG 2.1's contrast.
// The look is chosen before the screens are built, as at start-up, so this is
// a test program of its own.

#include "gui_fixture.h"
#include "instrument.h"
#include "session_file.h"
#include "tvr_b03_f07_measurement.h"
#include "tvr_form.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace orvane;
using orvane::testing::GuiFixture;

namespace {

double luminance(const QColor& c) {
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour a style sheet gives a text ("color: #800000"), else the palette's.
QColor textColour(const QWidget* control, QPalette::ColorRole role) {
    const QRegularExpressionMatch styled =
        QRegularExpression(QStringLiteral("(?:^|[ ;])color: *(#[0-9a-fA-F]{6}|[a-z]+)"))
            .match(control->styleSheet());
    return styled.hasMatch() ? QColor(styled.captured(1)) : control->palette().color(QPalette::Active, role);
}

// What is behind a control's text: the nearest widget that fills its background.
QColor behind(const QWidget* control) {
    for (const QWidget* up = control; up; up = up->parentWidget())
        if (up->autoFillBackground() || up->isWindow())
            return up->palette().color(QPalette::Window);
    return Qt::white;
}

} // namespace

class HighContrastTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        UseContrastLook(ContrastLook::High);
        GuiFixture::instance();
    }

    void settingIsRead_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("look"); // -1: not a look
        QTest::newRow("high") << "high" << int(ContrastLook::High);
        QTest::newRow("any case, blanks") << " High " << int(ContrastLook::High);
        QTest::newRow("standard") << "STANDARD" << int(ContrastLook::Standard);
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("other word") << "bright" << -1;
    }
    void settingIsRead() {
        QFETCH(QString, text);
        QFETCH(int, look);
        const std::optional<ContrastLook> read = ParseContrastLook(text.toStdString());
        QCOMPARE(read ? int(*read) : -1, look);
    }

    void everyTextReachesTheContrastForText_data() {
        QTest::addColumn<int>("screen");
        QTest::newRow("session control") << int(SessionScreen);
        QTest::newRow("supervisor") << int(SupervisorScreen);
        QTest::newRow("export") << int(ExportScreen);
        QTest::newRow("bench") << int(PreparationScreen);
        QTest::newRow("measurement") << int(MeasurementScreen);
        QTest::newRow("results") << int(ResultsScreen);
    }
    void everyTextReachesTheContrastForText() {
        QFETCH(int, screen);
        GuiFixture::instance().reset();
        LoggedIn = true;
        ShowScreen(screen);
        QWidget* form = QApplication::activeWindow() ? QApplication::activeWindow() : nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && qobject_cast<TvrForm*>(top))
                form = top;
        QVERIFY(form);
        int checked = 0;
        for (QWidget* control : form->findChildren<QWidget*>()) {
            if (!control->isVisibleTo(form) || !control->isEnabled() ||
                control->objectName() == QLatin1String("EditFooter"))
                continue;
            QColor text, back;
            if (auto* label = qobject_cast<QLabel*>(control)) {
                if (label->text().isEmpty())
                    continue;
                text = textColour(control, QPalette::WindowText);
                back = behind(control);
            } else if (qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control)) {
                text = textColour(control, QPalette::WindowText);
                back = behind(control);
            } else if (qobject_cast<QPushButton*>(control)) {
                text = control->palette().color(QPalette::ButtonText);
                back = control->palette().color(QPalette::Button);
            } else if (qobject_cast<QLineEdit*>(control)) {
                text = control->palette().color(QPalette::Text);
                back = control->palette().color(QPalette::Base);
            } else {
                continue;
            }
            ++checked;
            QVERIFY2(
                contrast(text, back) >= 4.5,
                qPrintable(
                    QStringLiteral("%1: %2 on %3").arg(control->objectName(), text.name(), back.name())));
        }
        QVERIFY(checked >= 3);
    }

    void spectrumReachesTheContrastForGraphics() {
        GuiFixture::instance().reset();
        Session().CurrentMaterial = 20;
        Session().CurrentMeasurement[20] = 1;
        ShowScreen(MeasurementScreen);
        TFRMME* s = GuiFixture::instance().screens.FRMME;
        s->CheckBoxL1->setChecked(false); // dark: the reference reads absorbance 2 everywhere
        s->CheckBoxL2->setChecked(false);
        QTest::mouseClick(s->ButtonT2, Qt::LeftButton);
        GuiFixture::instance().answer(true);
        QTest::mouseClick(s->ButtonT3, Qt::LeftButton);
        QTest::mouseClick(s->ButtonS1, Qt::LeftButton);
        for (int tick = 0; tick < 1000 && Measurement().Scanning; ++tick)
            s->Timer1Timer();
        const QImage plot = s->PaintBox1->picture();
        const qreal ratio = plot.devicePixelRatio();
        const QColor curve = plot.pixelColor(int(300 * ratio), int(18 * ratio)); // the curve at 2.0
        QCOMPARE(curve, CurveColour());
        QVERIFY2(contrast(curve, Qt::white) >= 3.0, qPrintable(curve.name()));
        GuiFixture::instance().takeMessages();
    }
};

QTEST_MAIN(HighContrastTest)
#include "high_contrast_test.moc"
