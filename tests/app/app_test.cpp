// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the splash screen, the screen switcher and the message boxes.

#include "gui_fixture.h"
#include "program.h"
#include "tvr_b03_f01_splash.h"
#include "tvr_form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

using namespace orvane;
using orvane::testing::GuiFixture;

namespace {

const int kAllNumbers[] = {1, 3, 4, 5, 6, 7, 8};

struct ScreenSnapshot {
    bool visible;
    bool enabled;
    QPoint place;
    bool operator==(const ScreenSnapshot&) const = default;
};

std::vector<ScreenSnapshot> snapshot() {
    std::vector<ScreenSnapshot> all;
    for (int n : kAllNumbers)
        all.push_back({ScreenAt(n)->isVisible(), ScreenAt(n)->isEnabled(), ScreenAt(n)->pos()});
    return all;
}

} // namespace

class AppTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { GuiFixture::instance(); }
    void init() { GuiFixture::instance().reset(); }

    // Runs first: the screens are fresh and only the splash has been created visible-ready.
    void splashFillsItsBarAndSwitchesOnTheFiftiethTick() {
        TFRMSP* splash = GuiFixture::instance().screens.FRMSP;
        splash->show();
        splash->FormCreate();
        QVERIFY(splash->Timer1->isActive());
        for (int tick = 1; tick <= 49; ++tick) {
            splash->Timer1Timer();
            QCOMPARE(splash->ProgressBar1->value(), 2 * tick);
            QVERIFY(splash->Timer1->isActive());
            QVERIFY(splash->isVisible());
        }
        const QPoint splashPlace = splash->pos();
        splash->Timer1Timer();
        QCOMPARE(splash->ProgressBar1->value(), 100);
        QVERIFY(!splash->Timer1->isActive());
        QVERIFY(!splash->isVisible());
        QVERIFY(ScreenAt(SessionScreen)->isVisible());
        QVERIFY(ScreenAt(SessionScreen)->isEnabled());
        QCOMPARE(ScreenAt(SessionScreen)->pos(), splashPlace);
    }

    // The splash's last line in Tahoma 19 pixels, whole within its place.
    void splashSubtitleKeepsItsSize() {
        TFRMSP* splash = GuiFixture::instance().screens.FRMSP;
        QCOMPARE(splash->Label4->font().pixelSize(), 19);
        QVERIFY(splash->Label4->fontMetrics().horizontalAdvance(splash->Label4->text()) <=
                splash->Label4->width());
        QCOMPARE(splash->Label4->geometry(), QRect(120, 430, 386, 23));
    }

    void resultsFeedbackSetting_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("shown");
        QTest::newRow("not set") << "" << true;
        QTest::newRow("on") << "on" << true;
        QTest::newRow("off") << "off" << false;
        QTest::newRow("Off") << "Off" << false;
        QTest::newRow("no") << "no" << false;
        QTest::newRow("false") << "FALSE" << false;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("anything else") << "maybe" << true;
    }
    void resultsFeedbackSetting() {
        QFETCH(QString, setting);
        QFETCH(bool, shown);
        QCOMPARE(ResultsFeedbackShown(setting.toStdString()), shown);
    }

    void showScreenIgnoresNumbersOutsideThreeToEight_data() {
        QTest::addColumn<int>("number");
        for (int n : {0, 1, 2, 9, -1, 100})
            QTest::addRow("%d", n) << n;
    }
    void showScreenIgnoresNumbersOutsideThreeToEight() {
        QFETCH(int, number);
        ShowScreen(SessionScreen);
        const auto before = snapshot();
        ShowScreen(number);
        QCOMPARE(snapshot() == before, true);
    }

    void showScreenShowsExactlyOneEnabledScreenAtThePlaceOfTheLast_data() {
        QTest::addColumn<int>("number");
        for (int n : {3, 4, 5, 6, 7, 8})
            QTest::addRow("%d", n) << n;
    }
    void showScreenShowsExactlyOneEnabledScreenAtThePlaceOfTheLast() {
        QFETCH(int, number);
        ShowScreen(SessionScreen);
        ScreenAt(SessionScreen)->move(137, 91);
        const QPoint place = ScreenAt(SessionScreen)->pos();
        ShowScreen(number);
        for (int n : kAllNumbers) {
            QCOMPARE(ScreenAt(n)->isVisible(), n == number);
            QCOMPARE(ScreenAt(n)->isEnabled(), n == number);
            QCOMPARE(ScreenAt(n)->pos(), place);
        }
        ShowScreen(SessionScreen);
        QCOMPARE(ScreenAt(SessionScreen)->pos(), place);
    }

    void everyScreenHasItsCaptionSizeAndFooter_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("caption");
        QTest::addRow("splash") << 1 << "Brenvale Limited - Orvane 3";
        QTest::addRow("session") << 3 << "Tevra - Orvane 3 - Session Control";
        QTest::addRow("supervisor") << 4 << "Orvane 3 - Supervisor Screen";
        QTest::addRow("export") << 5 << "Tevra - Orvane 3 - Export";
        QTest::addRow("preparation") << 6 << "Tevra - Orvane 3 - Solutions Preparation";
        QTest::addRow("measurement") << 7 << "Tevra - Orvane 3 - Measurement";
    }
    void everyScreenHasItsCaptionSizeAndFooter() {
        QFETCH(int, number);
        QFETCH(QString, caption);
        TvrForm* form = ScreenAt(number);
        QCOMPARE(form->windowTitle(), caption);
        QCOMPARE(form->size(), QSize(620, 500));
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
        if (number == SplashScreen) {
            QVERIFY(form->EditFooter == nullptr);
        } else {
            QVERIFY(form->EditFooter != nullptr);
            QCOMPARE(form->EditFooter->objectName(), QStringLiteral("EditFooter"));
            QCOMPARE(form->EditFooter->geometry(), QRect(0, 479, 620, 21));
            QVERIFY(!form->EditFooter->isEnabled());
            QCOMPARE(form->EditFooter->focusPolicy(), Qt::NoFocus);
        }
        // The program's icon for the task bar, in the sizes the menu has.
        const QList<QSize> sizes = form->windowIcon().availableSizes();
        for (int side : {16, 32, 48, 256})
            QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
    }

    void closingAnyScreenEndsTheProgramWithoutAQuestion_data() {
        QTest::addColumn<int>("number");
        for (int n : kAllNumbers)
            QTest::addRow("%d", n) << n;
    }
    void closingAnyScreenEndsTheProgramWithoutAQuestion() {
        QFETCH(int, number);
        GuiFixture& fixture = GuiFixture::instance();
        QCloseEvent close;
        QApplication::sendEvent(ScreenAt(number), &close);
        QVERIFY(!close.isAccepted());
        QCOMPARE(fixture.endProgramCalls, 1);
        QVERIFY(fixture.takeMessages().isEmpty());
    }

    // The real boxes: caption, icon, buttons, Yes as default, and only Yes counts.
    void desktopConfirmBoxAnswersNoAndYes_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("expected");
        QTest::addRow("yes") << int(QMessageBox::Yes) << true;
        QTest::addRow("no") << int(QMessageBox::No) << false;
        QTest::addRow("escape") << -1 << false;
    }
    void desktopConfirmBoxAnswersNoAndYes() {
        QFETCH(int, button);
        QFETCH(bool, expected);
        auto previous = SetMessageBoxes(MakeDesktopMessageBoxes());
        QString caption, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QAbstractButton* defaultButton = nullptr;
        QMessageBox::StandardButton defaultWhich = QMessageBox::NoButton;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            caption = box->windowTitle();
            text = box->text();
            icon = box->icon();
            defaultButton = box->defaultButton();
            defaultWhich = box->standardButton(defaultButton);
            if (button < 0)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->button(QMessageBox::StandardButton(button))->click();
        });
        const bool answer = ConfirmBox(QStringLiteral("This will end the program.\r\nAre you sure?"));
        SetMessageBoxes(std::move(previous));
        QCOMPARE(answer, expected);
        QCOMPARE(caption, QStringLiteral("Tevra - Orvane 3"));
        QCOMPARE(text, QStringLiteral("This will end the program.\nAre you sure?"));
        QCOMPARE(icon, QMessageBox::Warning);
        QCOMPARE(defaultWhich, QMessageBox::Yes);
    }

    void suffixOfAFileTypeFilter_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("text") << "Text file (*.txt)"
                              << "txt";
        QTest::newRow("spreadsheet") << "Spreadsheet / CSV file (*.csv)"
                                     << "csv";
        QTest::newRow("first of two patterns") << "Text (*.txt *.text)"
                                               << "txt";
        QTest::newRow("any file") << "All files (*)"
                                  << "";
    }
    void suffixOfAFileTypeFilter() {
        QFETCH(QString, filter);
        QFETCH(QString, suffix);
        QCOMPARE(SuffixOfFilter(filter), suffix);
    }

    // The desktop save dialog as a user works it: choose a file type, type a
    // name, press Enter.
    void desktopSaveDialogTakesTheExtensionOfTheChosenType_data() {
        QTest::addColumn<int>("type"); // 0 CSV, 1 text
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("text, no extension typed") << 1 << "marks"
                                                  << "marks.txt";
        QTest::newRow("CSV, no extension typed") << 0 << "marks"
                                                 << "marks.csv";
        QTest::newRow("text, an extension typed") << 1 << "marks.csv"
                                                  << "marks.csv";
    }
    void desktopSaveDialogTakesTheExtensionOfTheChosenType() {
        QFETCH(int, type);
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        const QString folder = GuiFixture::instance().workingFolder();
        const SaveDialogRequest request{
            folder + "/report.csv", {"Spreadsheet / CSV file (*.csv)", "Text file (*.txt)"}, "csv"};
        int nameWidth = 0, dateWidth = 0, dateTextWidth = 0, columnsWidth = 0, viewWidth = 0;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            auto* view = dialog->findChild<QTreeView*>("treeView");
            QVERIFY(view);
            QHeaderView* header = view->header();
            nameWidth = header->sectionSize(0);
            dateWidth = header->sectionSize(3);
            // A date as the view writes it, late in a year and in the evening.
            dateTextWidth = view->fontMetrics().horizontalAdvance(QLocale::system().toString(
                QDateTime(QDate(2026, 12, 28), QTime(23, 58, 58)), QLocale::ShortFormat));
            for (int column = 0; column < header->count(); ++column)
                columnsWidth += header->isSectionHidden(column) ? 0 : header->sectionSize(column);
            viewWidth = view->viewport()->width();

            auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
            QVERIFY(types);
            types->setFocus();
            if (type == 1)
                QTest::keyClick(types, Qt::Key_Down);
            QCOMPARE(types->currentIndex(), type);
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            QVERIFY(name);
            name->setFocus();
            name->selectAll();
            QTest::keyClicks(name, typed);
            QTest::keyClick(name, Qt::Key_Return);
        });
        const QString path = DesktopSaveDialog(nullptr, request);
        QCOMPARE(QFileInfo(path).fileName(), saved);
        // Every column shows whole: the date's is wider than a date with room
        // for its padding, and together they fit the view.
        QVERIFY2(dateWidth >= dateTextWidth + 12,
                 qPrintable(QString("%1 < %2 + 12").arg(dateWidth).arg(dateTextWidth)));
        QVERIFY(nameWidth > 100);
        QVERIFY2(columnsWidth <= viewWidth, qPrintable(QString("%1 > %2").arg(columnsWidth).arg(viewWidth)));
    }

    // F1 runs the desktop's opener on the guide; when that fails the student
    // is told where the guide is. Openers stand in for xdg-open: a script
    // that succeeds only when handed the guide as one argument, one that
    // fails as xdg-open does with no PDF viewer, one that crashes, and one
    // that is not installed.
    void f1TellsWhereTheGuideIsWhenTheOpenerFails_data() {
        QTest::addColumn<QString>("openerScript"); // body of a shell script; empty: no such program
        QTest::addColumn<bool>("guideThere");
        QTest::addColumn<bool>("toldWhere");
        QTest::newRow("viewer opens it")
            << QStringLiteral("[ \"$#\" = 1 ] && [ -f \"$1\" ]") << true << false;
        QTest::newRow("no PDF viewer") << QStringLiteral("exit 3") << true << true;
        QTest::newRow("opener crashes") << QStringLiteral("kill -SEGV $$") << true << true;
        QTest::newRow("no xdg-open") << QString() << true << true;
        QTest::newRow("guide not installed") << QStringLiteral("exit 0") << false << false;
    }
    void f1TellsWhereTheGuideIsWhenTheOpenerFails() {
        QFETCH(QString, openerScript);
        QFETCH(bool, guideThere);
        QFETCH(bool, toldWhere);
        QTemporaryDir folder;
        const QString opener = folder.filePath(QStringLiteral("opener"));
        if (!openerScript.isEmpty()) {
            QFile script(opener);
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\n" + openerScript.toUtf8() + "\n");
            script.close();
            QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }
        // A path with a space, handed over as one argument.
        const QString guide = folder.filePath(QStringLiteral("doc folder/Getting_Started.pdf"));
        QVERIFY(QDir().mkpath(QFileInfo(guide).path()));
        QFile pdf(guide);
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        pdf.close();
        auto fixtureGuide = SetOpenGuide([&] { OpenGuideWith(opener, guideThere ? guide : QString()); });

        TvrForm* form = ScreenAt(SessionScreen);
        ShowScreen(SessionScreen);
        form->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), form);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form, Qt::Key_F1);
        // The opener has ended and been cleaned up.
        QTRY_VERIFY(QCoreApplication::instance()->findChildren<QProcess*>().isEmpty());
        SetOpenGuide(std::move(fixtureGuide));

        const QStringList messages = GuiFixture::instance().takeMessages();
        if (!guideThere) {
            QCOMPARE(messages.size(), 1);
            QVERIFY2(messages[0].contains(QStringLiteral("Getting_Started.pdf")), qPrintable(messages[0]));
        } else if (toldWhere) {
            QCOMPARE(messages.size(), 1);
            QVERIFY2(messages[0].contains(QStringLiteral("\r\n") + guide + QStringLiteral("\r\n")),
                     qPrintable(messages[0]));
            QVERIFY2(messages[0].contains(QStringLiteral("PDF viewer")), qPrintable(messages[0]));
        } else {
            QCOMPARE(messages, QStringList());
        }
    }

    void desktopInfoBoxHasOneOkButtonAndTheInformationIcon() {
        auto previous = SetMessageBoxes(MakeDesktopMessageBoxes());
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int buttons = 0;
        QString caption;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            icon = box->icon();
            buttons = int(box->buttons().size());
            caption = box->windowTitle();
            box->button(QMessageBox::Ok)->click();
        });
        InfoBox(QStringLiteral("File creation failed."));
        SetMessageBoxes(std::move(previous));
        QCOMPARE(icon, QMessageBox::Information);
        QCOMPARE(buttons, 1);
        QCOMPARE(caption, QStringLiteral("Tevra - Orvane 3"));
    }
};

QTEST_MAIN(AppTest)
#include "app_test.moc"
