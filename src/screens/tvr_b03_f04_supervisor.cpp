// SPDX-License-Identifier: GPL-3.0-or-later
#include "tvr_b03_f04_supervisor.h"

#include "class_overview_window.h"
#include "entry_fields.h"
#include "label_text.h"
#include "session_creation.h"
#include "session_file.h"
#include "tvr_b03.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

#include <algorithm>

namespace orvane {
namespace {} // namespace

QString TFRMSU::ReplaceQuestion() {
    return tr("A session file with this reference already exists.\r\n"
              "Replacing it will erase all the work saved in it.\r\nAre you sure?");
}

TFRMSU::TFRMSU() : TvrForm(SupervisorScreen, tr("Orvane 3 - Supervisor Screen")) {
    setObjectName(QStringLiteral("FRMSU"));

    const auto edit = [this](QLineEdit* member, int left, int top) {
        member->setGeometry(left, top, 280, 21);
        handCursor(member);
        member->installEventFilter(this);
    };

    ORVANE_CONTROL(BevelA, QFrame, this);
    placeBevel(BevelA, 80, 16, 458, 88);
    ORVANE_CONTROL(BevelB, QFrame, this);
    placeBevel(BevelB, 80, 117, 458, 104);

    ORVANE_CONTROL(LabelA1, QLabel, this);
    placeLabel(LabelA1, tr("Supervisor Session Creation Screen"), 102, 24);
    QFont title = LabelA1->font();
    title.setPixelSize(16);
    title.setBold(true);
    LabelA1->setFont(title);
    QPalette red = LabelA1->palette();
    red.setColor(QPalette::WindowText, TitleColour());
    LabelA1->setPalette(red);
    LabelA1->adjustSize();

    ORVANE_CONTROL(LabelA2, QLabel, this);
    LabelA2->setText(
        tr("A different session can be created for each student or group of students running\n"
           "the experiment. To create a session file, simply fill in the details in the form below\n"
           "then press the <Generate session file> button."));
    LabelA2->setGeometry(102, 56, 389, 39);
    LabelA2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // As wide and as tall as its lines need, so that no line is cut off, and
    // inside the bevel (a smaller font only if a wide font would not fit).
    const int room = BevelA->geometry().right() - 8 - LabelA2->x();
    const QStringList lines = LabelA2->text().split(QLatin1Char('\n'));
    LabelA2->setFont(fontFittingWidth(LabelA2->font(), lines, room));
    // The lines with room between them: up to 1.4 times the font's height apart,
    // as far as the bevel's height allows.
    const int fontHeight = LabelA2->fontMetrics().height();
    const int lineCount = static_cast<int>(lines.size());
    const int lineHeight =
        std::max(fontHeight, std::min(qRound(fontHeight * 1.4),
                                      (BevelA->geometry().bottom() - 3 - LabelA2->y()) / lineCount));
    SpaceLines(LabelA2, lineHeight);
    LabelA2->resize(LabelA2->sizeHint().expandedTo(QSize(LabelA2->width(), lineHeight * lineCount)));

    ORVANE_CONTROL(LabelB1, QLabel, this);
    placeLabel(LabelB1, tr("Session reference"), 102, 133);
    ORVANE_CONTROL(EditB1, QLineEdit, this);
    edit(EditB1, 239, 128);
    EditB1->setValidator(new UpperCaseValidator(EditB1));
    ORVANE_CONTROL(LabelB2, QLabel, this);
    placeLabel(LabelB2, tr("Password"), 102, 162);
    ORVANE_CONTROL(EditB2, QLineEdit, this);
    edit(EditB2, 239, 157);
    ORVANE_CONTROL(LabelB3, QLabel, this);
    placeLabel(LabelB3, tr("Student name"), 102, 191);
    ORVANE_CONTROL(EditB3, QLineEdit, this);
    edit(EditB3, 239, 184);

    ORVANE_CONTROL(Button1, QPushButton, this);
    Button1->setText(tr("Generate session file"));
    Button1->setGeometry(80, 437, 168, 25);
    Button1->setAutoDefault(false);
    handCursor(Button1);
    connect(Button1, &QPushButton::clicked, this, &TFRMSU::Button1Click);

    ORVANE_CONTROL(CheckBox1, QCheckBox, this);
    CheckBox1->setText(tr("Save Text Record"));
    CheckBox1->move(264, 441);
    CheckBox1->adjustSize();
    CheckBox1->setChecked(false);
    handCursor(CheckBox1);

    ORVANE_CONTROL(Button2, QPushButton, this);
    Button2->setText(tr("Return"));
    Button2->setGeometry(463, 437, 75, 25);
    Button2->setAutoDefault(false);
    handCursor(Button2);
    connect(Button2, &QPushButton::clicked, this, &TFRMSU::Button2Click);

    // In the free space below the form.
    ORVANE_CONTROL(ButtonClassOverview, QPushButton, this);
    ButtonClassOverview->setText(tr("Class Overview"));
    ButtonClassOverview->setGeometry(370, 236, 168, 25);
    ButtonClassOverview->setAutoDefault(false);
    handCursor(ButtonClassOverview);
    connect(ButtonClassOverview, &QPushButton::clicked, this, &TFRMSU::ButtonClassOverviewClick);

    QWidget::setTabOrder(EditB1, EditB2);
    QWidget::setTabOrder(EditB2, EditB3);
    QWidget::setTabOrder(EditB3, CheckBox1);
    QWidget::setTabOrder(CheckBox1, Button1);
    QWidget::setTabOrder(Button1, Button2);
    QWidget::setTabOrder(Button2, ButtonClassOverview);

    // A longer translation keeps to the label's place: before the edits, inside the bevel.
    for (QLabel* label : {LabelB1, LabelB2, LabelB3})
        fitLabel(label, EditB1->x() - 4);
    fitLabel(LabelA1, BevelA->geometry().right() - 8);
    fitCaptions();
    nameForReaders(EditB1, LabelB1->text());
    nameForReaders(EditB2, LabelB2->text());
    nameForReaders(EditB3, LabelB3->text());
    nameCaptionedControls();
}

void TFRMSU::RefreshOnShow() {
    ClearSupervisorScreen();
    ResetSession();
    // Sessions made here replace a file only after the question below.
    ForgetSessionFile();
}

void TFRMSU::ClearSupervisorScreen() {
    EditB1->clear();
    EditB2->clear();
    EditB3->clear();
}

void TFRMSU::Button1Click() {
    Session().ProductTag = kProductTag;
    const std::string reference = EditB1->text().toStdString();
    if (!IsPlainFileName(reference)) {
        EditB1->setFocus();
        InfoBox(QCoreApplication::translate(kDisplayTextContext, kInvalidFilename));
        return;
    }
    const NewSessionHeader header =
        StoredSessionHeader(reference, EditB2->text().toStdString(), EditB3->text().toStdString());
    // A typo must not wipe out a student's saved work unasked.
    if (SessionFileExists(SessionsFolder(), header.SessionReference) && !ConfirmBox(ReplaceQuestion()))
        return;

    ApplySessionHeader(Session(), header);
    EditB1->setText(StoredText(header.SessionReference));
    EditB2->setText(StoredText(header.Password));
    EditB3->setText(StoredText(header.StudentNames));
    if (SaveSession())
        InfoBox(QCoreApplication::translate(kDisplayTextContext, kSessionFileCreated));
    if (CheckBox1->isChecked())
        WriteSessionTextRecord(SessionsFolder(), header); // fails silently
}

void TFRMSU::ButtonClassOverviewClick() {
    if (!ClassOverview)
        ClassOverview = new ClassOverviewWindow(this);
    ClassOverview->show();
    ClassOverview->raise();
    ClassOverview->activateWindow();
    ClassOverview->Refresh();
}

void TFRMSU::Button2Click() {
    ShowScreen(SessionScreen);
}

bool TFRMSU::EditKeyPress(QLineEdit* edit, int key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    FocusNextControl(this, edit);
    return true;
}

bool TFRMSU::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == EditB1 || watched == EditB2 || watched == EditB3))
        return EditKeyPress(static_cast<QLineEdit*>(watched), static_cast<QKeyEvent*>(event)->key());
    return TvrForm::eventFilter(watched, event);
}

} // namespace orvane
