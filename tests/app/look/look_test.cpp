// SPDX-License-Identifier: GPL-3.0-or-later
// What every screen shares beyond its controls: its own palette under a dark
// desktop theme, bold titles that are drawn bold, the "Arial" face, F1 for
// the guide, and the About box of the session control screen.

#include "gui_fixture.h"
#include "program_look.h"
#include "session_file.h"
#include "tvr_b03_f01_splash.h"
#include "tvr_b03_f03_session.h"
#include "tvr_b03_f04_supervisor.h"
#include "tvr_b03_f06_makesolution.h"
#include "tvr_b03_f07_measurement.h"
#include "tvr_form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace orvane;
using orvane::testing::GuiFixture;

namespace {

// Hands out the forms held by the one GuiFixture instance, so the helpers and tests here act on
// the same windows.
ProgramScreens& screens() {
    return GuiFixture::instance().screens;
}

// Shows screen n with enough of a session in memory for it to fill its controls.
TvrForm* open(int n) {
    // The reset comes first, so the session values below are set on a fresh state and are what the
    // screen finds when it is shown.
    GuiFixture::instance().reset();
    // The splash is shown through its own pointer and returns before session values are set. A
    // caller that opens it also has to hide it itself.
    if (n == SplashScreen) {
        screens().FRMSP->show();
        return screens().FRMSP;
    }
    // Material 1 with its measurement 1 becomes the current choice. This has to precede
    // ShowScreen, or the form would be shown without them.
    Session().CurrentMaterial = 1;
    Session().CurrentMeasurement[1] = 1;
    PrepareMode = 1;
    ShowScreen(n);
    return ScreenAt(n);
}

// Activation is asynchronous: the window system answers later. QTRY_COMPARE keeps running the
// event loop until the form is the active window or the wait times out, so a key sent afterwards
// meets a form that can have focus.
void activate(QWidget* form) {
    form->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), form);
}

// WCAG contrast ratio of two colours, 1 to 21.
double contrast(const QColor& a, const QColor& b) {
    // Relative luminance: each channel is made linear first, then weighted. The weights add up to
    // 1, so white gives 1 and black 0. Grey 239 is 0.937 as a fraction and about 0.863 once
    // linear.
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // Taking the lighter colour on top makes the order of the arguments irrelevant. The 0.05 keeps
    // the divisor above zero: white on black gives 1.05 / 0.05 = 21, equal colours give 1, and
    // black on grey 239 about 18.3.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour behind a control: the nearest widget up the chain that paints its background.
QColor background(const QWidget* control) {
    // The walk starts at the parent, so a background of the control's own is not considered here.
    // It stops at the window at the latest, even if that does not fill its background itself.
    for (const QWidget* up = control->parentWidget(); up; up = up->parentWidget())
        if (up->autoFillBackground() || up->isWindow())
            return up->palette().color(QPalette::Window);
    // Reached when the control has no parent widget; its own window colour then stands in.
    return control->palette().color(QPalette::Window);
}

// How much red is drawn: the sum over pixels of red above green. Aqua, grey
// and white count nothing; red text counts by its coverage.
long long redInk(const QImage& image) {
    long long ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // A fully red pixel adds 255, one half covered over grey 239 about 127. Clamping at
            // zero keeps greenish pixels from cancelling the ink of others.
            ink += std::max(0, qRed(pixel) - qGreen(pixel));
        }
    return ink;
}

QPalette darkDesktopPalette() {
    // The two arguments are the button colour and the window colour, in that order; QPalette
    // computes the other roles from them. The roles the tests look at are then set explicitly.
    QPalette dark(QColor(Qt::white), QColor(32, 32, 32));
    dark.setColor(QPalette::Base, QColor(42, 42, 42));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, Qt::white);
    // The disabled colours must come last: setColor without a group writes a role in every group,
    // so an earlier disabled colour would be overwritten.
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(110, 110, 110));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(110, 110, 110));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(110, 110, 110));
    return dark;
}

} // namespace

// Qt Test runs each private slot as a test, once for each row its _data slot adds. The tests work
// on the fixture's shared forms and on program globals, so each one sets the state it needs before
// it shows a screen.
class LookTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { GuiFixture::instance(); }
    // Runs before every data row too. The F1 test relies on this: it expects exactly one guide
    // opening and an empty message list in each row.
    void init() { GuiFixture::instance().reset(); }

    void f1OpensTheGuideOnEveryScreen_data() {
        QTest::addColumn<int>("screen");
        QTest::newRow("splash") << int(SplashScreen);
        QTest::newRow("session control") << int(SessionScreen);
        QTest::newRow("supervisor") << int(SupervisorScreen);
        QTest::newRow("export") << int(ExportScreen);
        QTest::newRow("bench") << int(PreparationScreen);
        QTest::newRow("measurement") << int(MeasurementScreen);
    }
    void f1OpensTheGuideOnEveryScreen() {
        QFETCH(int, screen);
        TvrForm* form = open(screen);
        activate(form);
        // The key goes to the focused control, as a real key press would, so F1 has to work from
        // inside a control as well. The form is the target when nothing has focus.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form;
        QTest::keyClick(target, Qt::Key_F1);
        // Exactly one: a key handled both by a control and by its form would count twice.
        QCOMPARE(GuiFixture::instance().guideOpenCalls, 1);
        QCOMPARE(GuiFixture::instance().takeMessages(), QStringList());
        // Nothing else happened: the same screen is still the one shown.
        QVERIFY(form->isVisible());
        // The splash was not opened through ShowScreen, so it is taken away here before the next
        // row opens another screen.
        if (screen == SplashScreen)
            form->hide();
    }

    void aboutBoxNamesVersionAndLicence_data() {
        QTest::addColumn<bool>("loggedIn");
        QTest::newRow("logged out") << false;
        QTest::newRow("logged in") << true;
    }
    void aboutBoxNamesVersionAndLicence() {
        QFETCH(bool, loggedIn);
        // Set before the screen is shown, so the form comes up in the login state of this row. It
        // is put back to false at the end.
        LoggedIn = loggedIn;
        TFRMSC* s = screens().FRMSC;
        ShowScreen(SessionScreen);
        auto* about = s->findChild<QPushButton*>(QStringLiteral("ButtonAbout"));
        QVERIFY(about);
        QVERIFY(about->isVisible() && about->isEnabled());
        QTest::mouseClick(about, Qt::LeftButton);
        const QStringList shown = GuiFixture::instance().takeMessages();
        QCOMPARE(shown.size(), 1);
        // Each fragment doubles as the failure message, so a failing run names the part that is
        // absent from the box.
        for (const char* part : {"Orvane 3, version 1.01", "Copyright (C) 2026 The Orvane 3 developers",
                                 "GNU General Public License, version 3 or later", "GPL-3.0-or-later",
                                 "NO WARRANTY", "Tahoma from Wine", "F1"})
            QVERIFY2(shown.front().contains(QLatin1String(part)), part);
        QVERIFY(shown.front().contains(QStringLiteral("\r\n")));
        QVERIFY(s->isVisible());
        LoggedIn = false;
    }

    // The About button sits in the free stretch of the bottom row and covers no control.
    void aboutButtonCoversNoControl() {
        TFRMSC* s = screens().FRMSC;
        ShowScreen(SessionScreen);
        // The button covers x 450 to 524 and y 448 to 472. A neighbour starting at x 525 touches
        // it without intersecting.
        QCOMPARE(s->ButtonAbout->geometry(), QRect(450, 448, 75, 25));
        // Direct children only: a geometry is relative to the parent, so just these siblings share
        // the button's coordinates.
        for (QWidget* control : s->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // QLabel is itself a QFrame, hence the second cast: frames, which may surround the
            // button, are skipped, while labels are still checked.
            if (control == s->ButtonAbout ||
                (qobject_cast<QFrame*>(control) && !qobject_cast<QLabel*>(control)))
                continue;
            QVERIFY2(!control->geometry().intersects(s->ButtonAbout->geometry()),
                     qPrintable(control->objectName()));
        }
    }

    // Started under a dark desktop theme, every text still reads on its background.
    void darkThemeKeepsTextsReadable_data() {
        QTest::addColumn<int>("screen");
        QTest::newRow("session control") << int(SessionScreen);
        QTest::newRow("supervisor") << int(SupervisorScreen);
        QTest::newRow("export") << int(ExportScreen);
        QTest::newRow("bench") << int(PreparationScreen);
        QTest::newRow("measurement") << int(MeasurementScreen);
    }
    void darkThemeKeepsTextsReadable() {
        QFETCH(int, screen);
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        // The order is that of a program start: first the desktop's palette, then the program's
        // look over it, then the screen. Opening the screen earlier would not show whether the
        // look wins.
        QApplication::setPalette(darkDesktopPalette());
        ApplyProgramLook(*app);
        TvrForm* form = open(screen);
        // Counts the controls really measured, so that the test cannot pass by skipping
        // everything.
        int checked = 0;
        for (QWidget* control : form->findChildren<QWidget*>()) {
            // A control with a style sheet may take its colours from there, and its palette would
            // then say nothing about what is drawn.
            if (!control->isVisibleTo(form) || !control->styleSheet().isEmpty())
                continue;
            // The group is chosen by the enabled state rather than by the palette's current group,
            // so the result does not depend on which window is active.
            const QPalette::ColorGroup group = control->isEnabled() ? QPalette::Active : QPalette::Disabled;
            QColor text, behind;
            // These are judged as text on their surroundings: the text colour is their own, the
            // background that of an ancestor.
            if (qobject_cast<QLabel*>(control) || qobject_cast<QCheckBox*>(control) ||
                qobject_cast<QRadioButton*>(control)) {
                if (qobject_cast<QLabel*>(control) && static_cast<QLabel*>(control)->text().isEmpty())
                    continue;
                text = control->palette().color(group, QPalette::WindowText);
                behind = background(control);
            } else if (qobject_cast<QPushButton*>(control)) {
                // A push button paints its own face, so both colours come from its own palette.
                text = control->palette().color(group, QPalette::ButtonText);
                behind = control->palette().color(group, QPalette::Button);
            } else if (qobject_cast<QLineEdit*>(control) &&
                       control->objectName() != QLatin1String("EditFooter")) {
                text = control->palette().color(group, QPalette::Text);
                behind = control->palette().color(group, QPalette::Base);
            } else {
                continue;
            }
            ++checked;
            // White text left over from the desktop on the program's grey 239 would give about
            // 1.05 / 0.913 = 1.15, below both limits.
            const double ratio = contrast(text, behind);
            // Disabled controls are meant to look faint, yet not vanish.
            const double needed = control->isEnabled() ? 3.0 : 1.3;
            QVERIFY2(ratio >= needed, qPrintable(QStringLiteral("%1: %2 on %3, contrast %4")
                                                     .arg(control->objectName(), text.name(), behind.name())
                                                     .arg(ratio, 0, 'f', 2)));
        }
        QVERIFY(checked > 3);
        // The program's palette is the light one, whatever the desktop said.
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(239, 239, 239));
        QCOMPARE(QApplication::palette().color(QPalette::WindowText), QColor(Qt::black));
    }

    // Checked on the drawn pixels: a bold title carries clearly more ink than
    // the same text drawn at regular weight in the same face.
    void boldTitlesAreDrawnBold_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("name");
        QTest::newRow("supervisor title") << int(SupervisorScreen) << QStringLiteral("LabelA1");
        QTest::newRow("bench material") << int(PreparationScreen) << QStringLiteral("Label1");
        QTest::newRow("bench dilution") << int(PreparationScreen) << QStringLiteral("Label2");
        QTest::newRow("measurement title") << int(MeasurementScreen) << QStringLiteral("LabelM1");
        QTest::newRow("measurement panel title") << int(MeasurementScreen) << QStringLiteral("Label3");
    }
    void boldTitlesAreDrawnBold() {
        QFETCH(int, screen);
        QFETCH(QString, name);
        TvrForm* form = open(screen);
        auto* title = form->findChild<QLabel*>(name);
        QVERIFY(title);
        // A title that depends on the session may be empty here. The sample text gives both
        // drawings something to compare.
        if (title->text().isEmpty())
            title->setText(QStringLiteral("Potassium permanganate"));
        const QImage drawn = title->grab().toImage();

        QImage regular(drawn.size(), QImage::Format_RGB32);
        // Filled with the colour behind the title, so that the smoothed edges of the letters blend
        // with the same background in both images.
        regular.fill(background(title));
        QPainter painter(&regular);
        // A copy of the title's own font, so family and size match and weight is the one
        // difference. The red pen matters too, because redInk counts nothing else.
        QFont face = title->font();
        face.setBold(false);
        painter.setFont(face);
        painter.setPen(Qt::red);
        painter.drawText(regular.rect().adjusted(title->contentsMargins().left(), 0, 0, 0),
                         title->alignment(), title->text());
        painter.end();

        const long long boldInk = redInk(drawn), regularInk = redInk(regular);
        // Without this, a title drawn in another colour could pass as zero ink against zero.
        QVERIFY(regularInk > 0);
        // At least 1.2 times the regular ink. Multiplying before dividing keeps the fraction in
        // whole numbers: 1000 needs 1200, whereas 6 / 5 on its own would be 1.
        QVERIFY2(boldInk >= regularInk * 6 / 5,
                 qPrintable(QStringLiteral("%1 in %2: bold ink %3, regular %4")
                                .arg(title->text(), QFontInfo(title->font()).family())
                                .arg(boldInk)
                                .arg(regularInk)));
    }

    // "Arial" is drawn in Liberation Sans, its metric twin, where Debian has it.
    void arialTitlesUseLiberationSans() {
        open(PreparationScreen);
        // QFontInfo reports the face really used after substitution; the QFont itself would still
        // name the one asked for.
        const QFontInfo face(screens().FRMMS->Label1->font());
        if (!QFontDatabase::families().contains(QStringLiteral("Liberation Sans")))
            QSKIP("fonts-liberation2 is not installed");
        QCOMPARE(face.family(), QStringLiteral("Liberation Sans"));
        QVERIFY(face.bold());
    }
};

// Creates the QApplication and runs the slots. The moc output is included below because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(LookTest)
#include "look_test.moc"
