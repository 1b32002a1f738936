// SPDX-License-Identifier: GPL-3.0-or-later
// The fitting helpers of the screens: a text that fits keeps its font (English
// looks as it did), a longer one fits its place afterwards, and the controls
// beside or inside it keep theirs.

#include "controls.h"
#include "label_text.h"
#include "text_fit.h"

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <memory>

using namespace orvane;

namespace {

// A window of the screens' look: Tahoma-like 11 px text.
std::unique_ptr<QWidget> window() {
    // Controls created with this window as parent take over its font unless they set their own,
    // which makes 11 px the baseline of the checks below. The window also owns them, so the tests
    // create them with a plain new.
    auto w = std::make_unique<QWidget>();
    QFont font = QApplication::font();
    // The size is pinned, so the results do not follow the desktop's font size; the family stays
    // that of the application.
    font.setPixelSize(11);
    w->setFont(font);
    w->resize(400, 300);
    return w;
}

// Asks for the size really used. QFont::pixelSize gives -1 for a font whose size was set in
// points.
int pixelSize(const QFont& font) {
    return QFontInfo(font).pixelSize();
}

} // namespace

// Each test puts controls in places of fixed size, calls the fitting helper and lets
// testing::ClippedTexts judge the result. The rows come in kinds: a text that fits, which must
// leave the font alone, and a longer one, which must trigger the remedy.
class FittingTest : public QObject {
    Q_OBJECT
private slots:
    void groupTitle_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("smaller");
        QTest::newRow("fits") << QStringLiteral("Fill Flask") << false;
        QTest::newRow("too long") << QStringLiteral("Wellenlängenabtastung (nm)") << true;
    }
    void groupTitle() {
        QFETCH(QString, title);
        QFETCH(bool, smaller);
        auto w = window();
        auto* box = new QGroupBox(title, w.get());
        box->setGeometry(8, 4, 150, 94);
        // The edit sits two levels down, in a client widget inside the box. A font set on the box
        // would pass to both by inheritance, which the last check of this test guards against.
        auto* client = new QWidget(box);
        client->setGeometry(2, 14, 146, 78);
        auto* edit = new QLineEdit(client);
        edit->setGeometry(5, 10, 40, 21);
        // A copy taken before the call, since the helper may change the box's font.
        const QFont before = box->font();

        FitGroupTitle(box);

        // The window is never shown in this test. ClippedTexts asks isVisibleTo, which is true for
        // children that are not hidden themselves.
        QVERIFY2(testing::ClippedTexts(w.get()).isEmpty(),
                 qPrintable(testing::ClippedTexts(w.get()).join('\n')));
        QCOMPARE(pixelSize(box->font()) < pixelSize(before), smaller);
        // WA_SetFont marks a widget with a font of its own. A title that fits must leave the box
        // inheriting, so it would still follow a later change of the window's font.
        if (!smaller)
            QVERIFY(!box->testAttribute(Qt::WA_SetFont));
        // The controls inside keep the screen's font.
        QCOMPARE(pixelSize(edit->font()), pixelSize(before));
    }

    void note_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wraps");
        QTest::addColumn<bool>("smaller");
        QTest::newRow("fits") << QStringLiteral("Load Sample:\n\nThese buttons place a cuvette.") << false
                              << false;
        QTest::newRow("too wide, wraps")
            << QStringLiteral("Échantillon :\n\n") + QStringLiteral("Ces boutons placent une cuve dans le "
                                                                    "spectromètre d'absorption que voici.")
            << true << false;
        // The sentence is repeated three times, so that wrapping alone cannot fit it into 220 by
        // 90 px and the font has to shrink as well.
        QTest::newRow("too much, smaller")
            << (QStringLiteral("Probe laden:\n") +
                QStringLiteral("Diese Schaltflächen setzen eine Küvette in das Spektrometer ein. ")
                    .repeated(3))
            << true << true;
    }
    void note() {
        QFETCH(QString, text);
        QFETCH(bool, wraps);
        QFETCH(bool, smaller);
        auto w = window();
        auto* label = new QLabel(text, w.get());
        label->setGeometry(10, 10, 220, 90);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);

        // The font to start from is passed in separately. That lets the second call below return
        // to 11 px even after the first one has made the label's font smaller.
        FitNote(label, w->font());

        QVERIFY2(testing::ClippedTexts(w.get()).isEmpty(),
                 qPrintable(testing::ClippedTexts(w.get()).join('\n')));
        // Wrapping and shrinking are checked apart: the middle row must wrap at full size, so a
        // helper that shrinks too early fails here.
        QCOMPARE(label->wordWrap(), wraps);
        QCOMPARE(pixelSize(label->font()) < 11, smaller);
        // A shorter text afterwards takes the screen's font again, unwrapped.
        label->setText(QStringLiteral("Short."));
        FitNote(label, w->font());
        QVERIFY(!label->wordWrap());
        QCOMPARE(pixelSize(label->font()), 11);
    }

    void richTable_data() {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<bool>("smaller");
        QTest::newRow("fits") << QStringLiteral("Intercept") << false;
        QTest::newRow("too wide") << QStringLiteral("Ordonnée à l'origine de la droite d'étalon") << true;
    }
    void richTable() {
        QFETCH(QString, heading);
        QFETCH(bool, smaller);
        auto w = window();
        auto* label = new QLabel(w.get());
        label->setGeometry(12, 10, 318, 50);
        label->setTextFormat(Qt::RichText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Only the heading of the third column varies between the rows. A long one widens the
        // whole table, which has to stay within the label's 318 px.
        label->setText(QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\"><tr><td></td><td>ε</td>"
                                      "<td>%1</td><td>R²</td></tr><tr><td>Fit</td><td>9190.9</td>"
                                      "<td>-2.0E-08</td><td>1.0000</td></tr></table>")
                           .arg(heading));

        FitRichText(label, w->font());

        // For rich text the check lays out the HTML again in the label's final font, so it
        // measures the table rather than the markup.
        QVERIFY2(testing::ClippedTexts(w.get()).isEmpty(),
                 qPrintable(testing::ClippedTexts(w.get()).join('\n')));
        QCOMPARE(pixelSize(label->font()) < 11, smaller);
    }

    void choiceTexts_data() {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<bool>("smaller");
        QTest::newRow("fits") << QStringList{"Absorbance", "Transmittance"} << false;
        QTest::newRow("one too long") << QStringList{"Absorbance", "Durchlässigkeit"} << true;
    }
    void choiceTexts() {
        QFETCH(QStringList, items);
        QFETCH(bool, smaller);
        auto w = window();
        auto* box = new QComboBox(w.get());
        box->addItems(items);
        // The 104 px include the drop-down arrow, so the text itself has less room than that.
        box->setGeometry(10, 10, 104, 21);

        FitChoiceTexts(box);

        for (int i = 0; i < box->count(); ++i) { // whichever item is chosen fits
            // ClippedTexts measures just the current item, so each one has to be made current in
            // turn.
            box->setCurrentIndex(i);
            QVERIFY2(testing::ClippedTexts(w.get()).isEmpty(),
                     qPrintable(testing::ClippedTexts(w.get()).join('\n')));
        }
        QCOMPARE(pixelSize(box->font()) < 11, smaller);
    }

    // A name too long for its fixed place ends in "…" and shows whole as the tooltip; a short one is drawn as
    // it is. The text check counts a cut name as a text that does not fit: it hides its meaning.
    void longName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("elided");
        QTest::newRow("fits") << QStringLiteral("Acenaphthene in cyclohexane") << false;
        QTest::newRow("too long") << QStringLiteral("Potassium hexacyanoferrate(III) in aqueous buffer pH 7")
                                  << true;
    }
    void longName() {
        QFETCH(QString, name);
        QFETCH(bool, elided);
        auto w = window();
        auto* label = new QLabel(name, w.get());
        label->setGeometry(10, 10, 200, 14);
        label->setAlignment(Qt::AlignCenter);

        ElideWhenTooLong(label);

        // Two separate questions with the same answer here: whether the label has been set to
        // elide, and whether its text is cut at its present size.
        QCOMPARE(ElidesLongText(label), elided);
        QCOMPARE(IsShownElided(label), elided);
        QCOMPARE(label->text(), name); // the whole name stays the label's text, for the tooltip and readers
        // The label keeps its whole name as text, and that is what ClippedTexts measures. An
        // elided name is therefore reported, and the list is empty just for the one that fits.
        QCOMPARE(testing::ClippedTexts(w.get()).isEmpty(), !elided);
        if (elided)
            QVERIFY(ShownText(label).endsWith(QChar(0x2026)));
    }

    void columnTitles_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("changed");
        QTest::newRow("fits") << QStringLiteral("Residual") << false;
        QTest::newRow("too long") << QStringLiteral("Écarts rés.") << true;
    }
    // A fixed table takes a smaller font for its titles; a table in a growing window widens the column.
    void columnTitles() {
        QFETCH(QString, title);
        QFETCH(bool, changed);
        auto w = window();
        auto* fixed = new QTableWidget(0, 3, w.get());
        auto* growing = new QTableWidget(0, 3, w.get());
        fixed->setGeometry(10, 10, 300, 100);
        growing->setGeometry(10, 120, 300, 100);
        // Both tables start out identical, with 60 px columns, so a difference afterwards comes
        // from the helper called on each.
        for (QTableWidget* table : {fixed, growing}) {
            table->setHorizontalHeaderLabels({QStringLiteral("No."), title, QStringLiteral("Note")});
            // Without the row header the three columns, 180 px together, have the table's 300 px
            // to themselves, which leaves space for one to widen.
            table->verticalHeader()->hide();
            for (int column = 0; column < 3; ++column)
                table->setColumnWidth(column, 60);
        }
        // Here the window is really shown and waited for, so the headers are laid out before their
        // widths are read and changed.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // Column 1 holds the title under test; its neighbours "No." and "Note" are the same in
        // both rows.
        const int columnBefore = growing->columnWidth(1);

        FitColumnTitles(fixed->horizontalHeader());
        WidenColumnsToTitles(growing->horizontalHeader());

        QVERIFY2(testing::ClippedTexts(w.get()).isEmpty(),
                 qPrintable(testing::ClippedTexts(w.get()).join('\n')));
        QCOMPARE(pixelSize(fixed->horizontalHeader()->font()) < 11, changed);
        QCOMPARE(growing->columnWidth(1) > columnBefore, changed);
        // Holds in both rows: the growing table must solve a long title by width, never by a
        // smaller font.
        QCOMPARE(pixelSize(growing->horizontalHeader()->font()), 11);
        QCOMPARE(fixed->columnWidth(1), 60); // the fixed table's columns stay where they are
    }
};

// The QApplication made here exists before the first test runs; window() needs it for
// QApplication::font().
QTEST_MAIN(FittingTest)
#include "fitting_test.moc"
