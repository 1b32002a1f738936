// SPDX-License-Identifier: GPL-3.0-or-later
#include "tvr_b03_f03_session.h"

#include "entry_fields.h"
#include "label_text.h"
#include "local_texts.h"
#include "materials.h"
#include "password.h"
#include "program_identity.h"
#include "session_creation.h"
#include "session_file.h"
#include "session_lock.h"
#include "spectral_library.h"
#include "student_login.h"
#include "supervisor_settings.h"
#include "teaching_instrument.h"
#include "tvr_b03.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QValidator>

#include <array>
#include <utility>

namespace orvane {
namespace {

const char* const kInvalidSupervisorLogin = QT_TRANSLATE_NOOP("orvane::TFRMSC", "Invalid Supervisor Login.");
const char* const kInvalidStudentLogin = QT_TRANSLATE_NOOP("orvane::TFRMSC", "Invalid Student Login.");
const char* const kAskDeleteStock =
    QT_TRANSLATE_NOOP("orvane::TFRMSC", "This will reset the stock solution. It will also delete\r\n"
                                        "all measurements made using the stock solution.\r\nAre you sure?");
const char* const kAskDeleteDilution =
    QT_TRANSLATE_NOOP("orvane::TFRMSC", "This will delete the solution. It will also delete\r\n"
                                        "any measurement made using the solution.\r\nAre you sure?");
const char* const kAskDeleteSpectrum =
    QT_TRANSLATE_NOOP("orvane::TFRMSC", "This will delete the measurements\r\nAre you sure?");
const char* const kAskReset =
    QT_TRANSLATE_NOOP("orvane::TFRMSC", "This will erase all data.\r\nAre you sure?");
const char* const kAskLogOut =
    QT_TRANSLATE_NOOP("orvane::TFRMSC", "This will end your session.\r\nAre you sure?");
const char* const kAskExit =
    QT_TRANSLATE_NOOP("orvane::TFRMSC", "This will end the program.\r\nAre you sure?");
const char* const kSupervisorLoginRefused =
    QT_TRANSLATE_NOOP("orvane::TFRMSC", "Supervisor logins are refused on this computer:\r\n%1.\r\n"
                                        "Run \"orvane3-supervisor check\" in the working folder for help.");
// Stars the disabled password edit shows after a login to a session with a password.
constexpr int kLoggedInPasswordStars = 8;

bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The chosen material m and its measurement number j, when both lie in range.
bool currentItem(int& m, int& j) {
    m = Session().CurrentMaterial;
    if (m < 1 || m > kMaterialCount)
        return false;
    j = Session().CurrentMeasurement[m];
    return j >= 1 && j <= kMeasurementCount;
}

} // namespace

QString TFRMSC::LogOutUnsavedQuestion() {
    return tr("Your work in this session was not saved.\r\n"
              "If you log out now, it is lost.\r\nLog out anyway?");
}
QString TFRMSC::SessionFileUnreadable() {
    return tr("The session file cannot be read.\r\nAsk your supervisor to check it.");
}
QString TFRMSC::LockNotReplaced() {
    return tr("Other computers cannot be shown that this session is open here:\r\n"
              "an old lock file is in the way (%1).\r\n"
              "Ask your supervisor to remove it.");
}
QString TFRMSC::CutSaveCompleted() {
    return tr("The last save of this session was cut short.\r\n"
              "Your work was restored from the complete copy that save kept.");
}
QString TFRMSC::SessionInUseQuestion() {
    return tr("This session is already open on %1.\r\n"
              "If it is open twice, one computer's work can undo the other's.\r\n"
              "Open it here anyway?");
}

QStringList TFRMSC::HelpLines() {
    // Paragraphs, each translated whole; a translation may break its lines
    // anywhere, as the label wraps them too.
    //: The help beside the login. Names in quotes and <…> are the screen's own
    //: labels and buttons: use their translations. Lines may be broken anywhere.
    const QStringList paragraphs{
        tr("Don't forget to read the pdf file:\n"
           "\"Getting Started\", available from the\n"
           "START menu in the Tevra folder."),
        tr("ADVICE FOR DEMO"),
        tr("To run the demonstration session,\n"
           "use \"Session Reference\" = \"DEMO\" \n"
           "and leave the \"Password\" blank (i.e.\n"
           "no password). To start, press the\n"
           "<Student Login> button."),
        tr("ADVICE FOR STUDENTS"),
        tr("Your supervisor will have created a\n"
           "session file specifically tailored for\n"
           "you. To start your measurement\n"
           "session, you will need to enter the\n"
           "\"Session Reference\" and \"Password\"\n"
           "issued to you, then press the\n"
           "<Student Login> button."),
        tr("ADVICE FOR SUPERVISORS"),
        tr("When you login as a supervisor, you\n"
           "can create session files tailored for\n"
           "individual students."),
    };
    return paragraphs.join(QStringLiteral("\n\n")).split(QLatin1Char('\n'));
}

TFRMSC::TFRMSC() : TvrForm(SessionScreen, tr("Tevra - Orvane 3 - Session Control")) {
    setObjectName(QStringLiteral("FRMSC"));

    const auto blue = [](QLabel* member) {
        QPalette look = member->palette();
        look.setColor(QPalette::WindowText, Qt::blue);
        member->setPalette(look);
    };
    const auto edit = [this](QLineEdit* member, int left, int top) {
        member->setGeometry(left, top, 192, 21);
        member->setEnabled(false);
        handCursor(member);
        member->installEventFilter(this);
    };
    const auto button = [this](QPushButton* member, const QString& caption, int left, int top, int width,
                               void (TFRMSC::*handler)()) {
        member->setText(caption);
        member->setGeometry(left, top, width, 25);
        member->setEnabled(false);
        member->setAutoDefault(false);
        handCursor(member);
        connect(member, &QPushButton::clicked, this, handler);
    };
    const auto checkBox = [](QCheckBox* member, const QString& caption, int left, int top) {
        member->setText(caption);
        member->move(left, top);
        member->adjustSize();
        member->setEnabled(false); // display only
        // Yet a tick reads as plainly as on a box one can click: a black mark on white.
        QPalette look = member->palette();
        for (QPalette::ColorRole role : {QPalette::Base, QPalette::Text, QPalette::WindowText})
            look.setColor(QPalette::Disabled, role, look.color(QPalette::Active, role));
        member->setPalette(look);
        handCursor(member);
    };
    const auto comboBox = [this](QComboBox* member, int left, int top, int width,
                                 void (TFRMSC::*handler)(int)) {
        member->setGeometry(left, top, width, 21);
        member->setEnabled(false);
        handCursor(member);
        // Only a choice of the user counts, not the refresh selecting an item.
        connect(member, &QComboBox::activated, this, handler);
    };

    // Frames first, so that they lie beneath the controls they surround.
    ORVANE_CONTROL(BevelA, QFrame, this);
    placeBevel(BevelA, 16, 16, 376, 130);
    ORVANE_CONTROL(BevelB, QFrame, this);
    placeBevel(BevelB, 16, 160, 376, 104);
    ORVANE_CONTROL(BevelC, QFrame, this);
    placeBevel(BevelC, 16, 278, 376, 154);
    ORVANE_CONTROL(BevelM, QFrame, this);
    placeBevel(BevelM, 405, 16, 203, 416);

    ORVANE_CONTROL(LabelA1, QLabel, this);
    //: The name of the student's session file, given by the supervisor.
    placeLabel(LabelA1, tr("Session reference:"), 48, 32);
    ORVANE_CONTROL(LabelA2, QLabel, this);
    placeLabel(LabelA2, tr("Password:"), 48, 59);
    ORVANE_CONTROL(LabelA3, QLabel, this);
    placeLabel(LabelA3, tr("Student name:"), 48, 86);
    ORVANE_CONTROL(EditA1, QLineEdit, this);
    edit(EditA1, 184, 28);
    EditA1->setValidator(new UpperCaseValidator(EditA1));
    ORVANE_CONTROL(EditA2, QLineEdit, this);
    edit(EditA2, 184, 54);
    EditA2->setEchoMode(QLineEdit::Password);
    // Typed characters show as stars, whatever the style's own mask character.
    EditA2->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    // Names up to 32 bytes long: a name too long for the place ends in "…" and
    // shows whole as the label's tooltip.
    ORVANE_CONTROL(LabelA4, QLabel, this);
    placeLabel(LabelA4, QString(), 190, 86);
    LabelA4->resize(192, LabelA1->height());
    ElideLongText(LabelA4);
    ORVANE_CONTROL(ButtonA1, QPushButton, this);
    button(ButtonA1, tr("Supervisor Login"), 48, 112, 100, &TFRMSC::ButtonA1Click);
    ORVANE_CONTROL(ButtonA2, QPushButton, this);
    button(ButtonA2, tr("Student Login"), 276, 112, 100, &TFRMSC::ButtonA2Click);

    ORVANE_CONTROL(LabelB0, QLabel, this);
    placeLabel(LabelB0, tr("Step 1 - Select the sample and prepare a stock solution"), 48, 171);
    blue(LabelB0);
    ORVANE_CONTROL(ComboBoxB1, QComboBox, this);
    comboBox(ComboBoxB1, 48, 199, 200, &TFRMSC::ComboBoxB1Change);
    ORVANE_CONTROL(CheckBoxB1, QCheckBox, this);
    checkBox(CheckBoxB1, tr("Stock solution prepared"), 48, 231);
    ORVANE_CONTROL(ButtonB1G, QPushButton, this);
    //: Starts a step of the work plan (a short button).
    button(ButtonB1G, tr("Go"), 184, 227, 48, &TFRMSC::ButtonB1GClick);
    ORVANE_CONTROL(ButtonB1V, QPushButton, this);
    //: Shows a finished step without changing it (a short button).
    button(ButtonB1V, tr("View"), 254, 227, 48, &TFRMSC::ButtonB1VClick);
    ORVANE_CONTROL(ButtonB1D, QPushButton, this);
    button(ButtonB1D, tr("Delete"), 328, 227, 48, &TFRMSC::ButtonB1DClick);

    ORVANE_CONTROL(LabelC0, QLabel, this);
    placeLabel(LabelC0, tr("Step 2 - Prepare and measure an absorption sample"), 48, 290);
    blue(LabelC0);
    ORVANE_CONTROL(ComboBoxC1, QComboBox, this);
    comboBox(ComboBoxC1, 48, 322, 51, &TFRMSC::ComboBoxC1Change);
    for (int j = 1; j <= kMeasurementCount; ++j)
        ComboBoxC1->addItem(QStringLiteral("%1").arg(j, 2, 10, QLatin1Char('0')));
    ORVANE_CONTROL(LabelC1, QLabel, this);
    placeLabel(LabelC1, tr("Measurement number (01 to 10)"), 112, 326);
    ORVANE_CONTROL(CheckBoxC1, QCheckBox, this);
    checkBox(CheckBoxC1, tr("Dilution prepared"), 48, 362);
    ORVANE_CONTROL(ButtonC1G, QPushButton, this);
    button(ButtonC1G, tr("Go"), 184, 358, 48, &TFRMSC::ButtonC1GClick);
    ORVANE_CONTROL(ButtonC1V, QPushButton, this);
    button(ButtonC1V, tr("View"), 256, 358, 48, &TFRMSC::ButtonC1VClick);
    ORVANE_CONTROL(ButtonC1D, QPushButton, this);
    button(ButtonC1D, tr("Delete"), 328, 358, 48, &TFRMSC::ButtonC1DClick);
    ORVANE_CONTROL(CheckBoxC2, QCheckBox, this);
    checkBox(CheckBoxC2, tr("Spectrum measured"), 48, 402);
    ORVANE_CONTROL(ButtonC2G, QPushButton, this);
    button(ButtonC2G, tr("Go"), 184, 398, 48, &TFRMSC::ButtonC2GClick);
    ORVANE_CONTROL(ButtonC2V, QPushButton, this);
    button(ButtonC2V, tr("View"), 256, 398, 48, &TFRMSC::ButtonC2VClick);
    ORVANE_CONTROL(ButtonC2D, QPushButton, this);
    button(ButtonC2D, tr("Delete"), 328, 398, 48, &TFRMSC::ButtonC2DClick);
    // A caption ends clear of the "Go" beside it (its box keeps the width the caption needs).
    for (const auto& [box, go] : {std::pair{CheckBoxB1, ButtonB1G}, std::pair{CheckBoxC1, ButtonC1G},
                                  std::pair{CheckBoxC2, ButtonC2G}})
        box->resize(std::min(box->width(), go->x() - 2 - box->x()), box->height());

    ORVANE_CONTROL(ButtonM1, QPushButton, this);
    button(ButtonM1, tr("Export"), 16, 448, 75, &TFRMSC::ButtonM1Click);
    ORVANE_CONTROL(ButtonM5, QPushButton, this);
    button(ButtonM5, tr("Results"), 116, 448, 75, &TFRMSC::ButtonM5Click);
    // About the program: its version, licence and credits, at any time, in free room left of "Exit".
    ORVANE_CONTROL(ButtonAbout, QPushButton, this);
    button(ButtonAbout, tr("About"), 450, 448, 75, &TFRMSC::ButtonAboutClick);
    ButtonAbout->setEnabled(true);
    ORVANE_CONTROL(ButtonM2, QPushButton, this);
    button(ButtonM2, tr("Reset"), 216, 448, 75, &TFRMSC::ButtonM2Click);
    ORVANE_CONTROL(ButtonM3, QPushButton, this);
    button(ButtonM3, tr("Log Out"), 317, 448, 75, &TFRMSC::ButtonM3Click);
    ORVANE_CONTROL(LabelM1, QLabel, this);
    LabelM1->setText(HelpLines().join(QLatin1Char('\n')));
    LabelM1->setGeometry(416, 30, 176, 390);
    LabelM1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A translation's longer lines wrap, in a smaller font if the box needs it.
    LabelM1->setWordWrap(true);
    LabelM1->setFont(fontFittingBox(LabelM1->font(), LabelM1->text(), LabelM1->contentsRect().size()));
    ORVANE_CONTROL(ButtonM4, QPushButton, this);
    button(ButtonM4, tr("Exit"), 533, 448, 75, &TFRMSC::ButtonM4Click);

    // Labels, frames and the footer take no focus; the rest follow this order.
    const QList<QWidget*> tabOrder{EditA1,    EditA2,    ButtonA1,   ButtonA2,   ComboBoxB1,  CheckBoxB1,
                                   ButtonB1G, ButtonB1V, ButtonB1D,  ComboBoxC1, CheckBoxC1,  ButtonC1G,
                                   ButtonC1V, ButtonC1D, CheckBoxC2, ButtonC2G,  ButtonC2V,   ButtonC2D,
                                   ButtonM1,  ButtonM5,  ButtonM2,   ButtonM3,   ButtonAbout, ButtonM4};
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // A longer translation keeps to the label's place: before the edits, inside the bevels.
    for (QLabel* label : {LabelA1, LabelA2, LabelA3})
        fitLabel(label, EditA1->x() - 4);
    for (QLabel* label : {LabelB0, LabelC0, LabelC1})
        fitLabel(label, BevelB->geometry().right() - 4);
    fitCaptions();
    nameForReaders(EditA1, LabelA1->text());
    nameForReaders(EditA2, LabelA2->text());
    nameForReaders(ComboBoxB1, tr("Sample"), LabelB0->text());
    nameForReaders(ComboBoxC1, LabelC1->text(), LabelC0->text());
    // The three rows of Go, View and Delete: each button says its step.
    //: A button of the work plan, named for a screen reader: %1 is its caption ("Go", "View", "Delete").
    const QString stock = tr("%1 — stock solution");
    //: A button of the work plan, named for a screen reader: %1 is its caption.
    const QString dilution = tr("%1 — dilution");
    //: A button of the work plan, named for a screen reader: %1 is its caption.
    const QString spectrum = tr("%1 — spectrum");
    for (const auto& [step, row] : {std::pair{stock, std::array{ButtonB1G, ButtonB1V, ButtonB1D}},
                                    std::pair{dilution, std::array{ButtonC1G, ButtonC1V, ButtonC1D}},
                                    std::pair{spectrum, std::array{ButtonC2G, ButtonC2V, ButtonC2D}}})
        for (QPushButton* button : row)
            nameForReaders(button, step.arg(button->text()));
    nameCaptionedControls();
    // The check boxes only show progress and are never enabled; their captions
    // and marks, and the logged-in reference, must still read clearly on aqua.
    readableWhenDisabled(this, QColor(64, 64, 64));

    FormCreate();
}

void TFRMSC::FormCreate() {
    ComboBoxB1->clear();
    for (const MaterialRecord& material : MaterialTable())
        ComboBoxB1->addItem(MaterialName(material.Number));
    ComboBoxB1->setCurrentIndex(0);
}

void TFRMSC::RefreshSessionScreen() {
    // Disabling the focused control moves the focus away; a list just used keeps it.
    QWidget* focused = focusWidget();
    const auto keepFocus = qScopeGuard([this, focused] {
        if (LoggedIn && focused && focused != focusWidget() && focused->isEnabled())
            focused->setFocus();
    });
    // What the screen shows is worked out first and then each control is set
    // once, only where it changes: a control that stays enabled (the list just
    // used) is never disabled on the way, so the focus stays where it is and a
    // screen reader hears no flurry of changes. It starts from the cleared
    // screen (ClearSessionScreen): nothing enabled, item 0 of both lists, no
    // marks, empty edits.
    QList<QWidget*> enabled;
    int material = 0;    // list index
    int measurement = 0; // list index
    bool marks[3] = {};  // stock, dilution, spectrum
    if (!LoggedIn) {
        enabled = {EditA1, EditA2, ButtonA1, ButtonA2, ButtonM4};
    } else {
        const SessionRecord& session = Session();
        // "Results" is enabled exactly when "Export" is.
        enabled = {ButtonM1, ButtonM5, ButtonM2, ButtonM3, ButtonM4};
        int m = 0, j = 0;
        if (currentItem(m, j)) { // a loaded session is sanitized, so this holds
            enabled << ComboBoxB1;
            material = m - 1;
            marks[0] = session.StockPrepared[m];
            if (!marks[0]) {
                enabled << ButtonB1G;
            } else {
                enabled << ButtonB1V << ButtonB1D << ComboBoxC1;
                measurement = j - 1;
                marks[1] = session.DilutionPrepared[m][j];
                if (!marks[1]) {
                    enabled << ButtonC1G;
                } else {
                    enabled << ButtonC1V << ButtonC1D;
                    marks[2] = session.SpectrumMeasured[m][j];
                    if (!marks[2])
                        enabled << ButtonC2G;
                    else
                        enabled << ButtonC2V << ButtonC2D;
                }
            }
        }
    }

    if (LoggedIn) {
        const SessionRecord& session = Session();
        EditA1->setText(StoredText(session.SessionReference));
        // The stored field is a check value, not the password: a session with a
        // password shows a fixed row of stars, one without shows none.
        EditA2->setText(session.SessionPassword.empty() ? QString()
                                                        : QString(kLoggedInPasswordStars, QLatin1Char('*')));
        LabelA4->setText(StoredText(session.StudentNames));
    } else {
        EditA1->clear();
        EditA2->clear();
        LabelA4->clear();
    }
    for (const auto& [list, index] : {std::pair{ComboBoxB1, material}, std::pair{ComboBoxC1, measurement}})
        if (list->currentIndex() != index)
            list->setCurrentIndex(index);
    const std::array boxes{CheckBoxB1, CheckBoxC1, CheckBoxC2};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i]->isChecked() != marks[i])
            boxes[i]->setChecked(marks[i]);
    // Enabled ones first, so that the focus leaving a control that goes off has somewhere to go.
    const QList<QWidget*> controls{EditA1,    EditA2,    ButtonA1,  ButtonA2,   ComboBoxB1,
                                   ButtonB1G, ButtonB1V, ButtonB1D, ComboBoxC1, ButtonC1G,
                                   ButtonC1V, ButtonC1D, ButtonC2G, ButtonC2V,  ButtonC2D,
                                   ButtonM1,  ButtonM5,  ButtonM2,  ButtonM3,   ButtonM4};
    for (QWidget* control : enabled)
        control->setEnabled(true);
    for (QWidget* control : controls)
        if (!enabled.contains(control) && control->isEnabled())
            control->setEnabled(false);
    if (!LoggedIn)
        EditA1->setFocus();
}

void TFRMSC::ButtonA1Click() {
    const std::string name = EditA1->text().toStdString();
    const std::string password = EditA2->text().toStdString();
    const SettingsReading settings = ReadInstallationSettings();
    // Settings that others could have changed are never used, and the supervisor is told why.
    if (settings.status == SettingsStatus::NotTrusted || settings.status == SettingsStatus::Unreadable ||
        settings.status == SettingsStatus::Invalid) {
        InfoBox(tr(kSupervisorLoginRefused).arg(TranslatedText(settings.problemText)));
        return;
    }
    if (!SupervisorLoginValid(settings.settings, name, password)) {
        InfoBox(tr(kInvalidSupervisorLogin));
        return;
    }
    ShowScreen(SupervisorScreen);
    // A misspelt edition is the supervisor's to mend: the program uses the standard one meanwhile.
    if (const DisplayText problem =
            SpectralEditionSettingProblem(settings.setting("SpectralEdition"), settings.file.string());
        problem.text)
        InfoBox(TranslatedText(problem));
    if (const DisplayText problem =
            InstrumentSettingProblem(settings.setting("Instrument"), settings.file.string());
        problem.text)
        InfoBox(TranslatedText(problem));
}

void TFRMSC::ButtonA2Click() {
    const std::string reference = EditA1->text().toStdString();
    const std::string password = EditA2->text().toStdString();
    StudentLogin login = CheckStudentLogin(SessionsFolder(), reference, password, Session());
    if (login.outcome == StudentLoginOutcome::FileUnreadable) {
        InfoBox(SessionFileUnreadable());
        return;
    }
    if (login.outcome != StudentLoginOutcome::Admitted) {
        InfoBox(tr(kInvalidStudentLogin));
        return;
    }
    if (!ClaimSession(reference))
        return;
    const bool cutSaveCompleted = AdmitStudent(std::move(login));
    if (cutSaveCompleted)
        InfoBox(CutSaveCompleted());
    LabelA4->setText(StoredText(Session().StudentNames));
    LoggedIn = true;
    RefreshSessionScreen();
    // On to the work: the sample list, not the first control that stayed enabled.
    ComboBoxB1->setFocus(Qt::OtherFocusReason);
}

bool TFRMSC::ClaimSession(const std::string& reference) {
    const LockHolder me = ThisProgram();
    LockInspection found;
    LockResult taken = TakeSessionLock(SessionsFolder(), reference, me, false, &found);
    if (taken == LockResult::HeldByOther) {
        const QString holder =
            found.holder ? LockHolderText(*found.holder, me.since) : tr("another computer");
        if (!ConfirmBox(SessionInUseQuestion().arg(holder)))
            return false;
        taken = TakeSessionLock(SessionsFolder(), reference, me, true);
    }
    if (taken == LockResult::CannotReplace)
        InfoBox(LockNotReplaced().arg(
            QString::fromStdString(SessionLockPath(SessionsFolder(), reference).string())));
    HoldSessionLock(reference, me);
    return true;
}

void TFRMSC::ButtonB1GClick() {
    PrepareMode = 1;
    ShowScreen(PreparationScreen);
}

void TFRMSC::ButtonB1VClick() {
    PrepareMode = 2;
    ShowScreen(PreparationScreen);
}

void TFRMSC::ButtonB1DClick() {
    int m = 0, j = 0;
    if (!currentItem(m, j) || !ConfirmBox(tr(kAskDeleteStock)))
        return;
    ClearStock(Session(), m);
    SaveSession();
    RefreshSessionScreen();
}

void TFRMSC::ButtonC1GClick() {
    PrepareMode = 3;
    ShowScreen(PreparationScreen);
}

void TFRMSC::ButtonC1VClick() {
    PrepareMode = 4;
    ShowScreen(PreparationScreen);
}

void TFRMSC::ButtonC1DClick() {
    int m = 0, j = 0;
    if (!currentItem(m, j) || !ConfirmBox(tr(kAskDeleteDilution)))
        return;
    ClearDilution(Session(), m, j);
    SaveSession();
    RefreshSessionScreen();
}

// The measurement screen tells making and viewing apart by SpectrumMeasured.
void TFRMSC::ButtonC2GClick() {
    ShowScreen(MeasurementScreen);
}
void TFRMSC::ButtonC2VClick() {
    ShowScreen(MeasurementScreen);
}

void TFRMSC::ButtonC2DClick() {
    int m = 0, j = 0;
    if (!currentItem(m, j) || !ConfirmBox(tr(kAskDeleteSpectrum)))
        return;
    ClearMeasurement(Session(), m, j);
    SaveSession();
    RefreshSessionScreen();
}

void TFRMSC::ButtonM1Click() {
    ShowScreen(ExportScreen);
}

void TFRMSC::ButtonM5Click() {
    ShowScreen(ResultsScreen);
}

void TFRMSC::ButtonM2Click() {
    if (!ConfirmBox(tr(kAskReset)))
        return;
    ResetSession();
    SaveSession();
    RefreshSessionScreen();
}

void TFRMSC::ButtonM3Click() {
    if (!ConfirmBox(tr(kAskLogOut)))
        return;
    // Work that did not reach the disk is never thrown away unasked.
    if (!SaveSession() && !ConfirmBox(LogOutUnsavedQuestion()))
        return;
    DropSessionLock();
    ForgetSessionFile();
    ResetSession();
    LoggedIn = false;
    RefreshSessionScreen();
}

void TFRMSC::ButtonAboutClick() {
    QString text =
        QCoreApplication::translate(kDisplayTextContext, kAboutText)
            .arg(QString::fromStdString(ProgramVersion()), QString::fromStdString(ProgramCopyright()),
                 QString::fromUtf8(kProgramLicenceName.data(), kProgramLicenceName.size()),
                 QString::fromUtf8(kProgramLicenceSpdx.data(), kProgramLicenceSpdx.size()),
                 QString::fromUtf8(kProgramLicenceUrl.data(), kProgramLicenceUrl.size()));
    // Which library new spectra are measured with, as the installation chose it.
    text += QLatin1Char('\n') +
            tr("Spectral library: %1.")
                .arg(TranslatedText(EditionText(SpectralEditionName(SpectralEditionInUse()))));
    InfoBox(text.replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
}

void TFRMSC::ButtonM4Click() {
    if (ConfirmBox(tr(kAskExit)))
        EndProgram();
}

void TFRMSC::ComboBoxB1Change(int index) {
    if (index < 0 || index >= kMaterialCount)
        return;
    Session().CurrentMaterial = index + 1;
    RefreshSessionScreen();
}

void TFRMSC::ComboBoxC1Change(int index) {
    const int m = Session().CurrentMaterial;
    if (index < 0 || index >= kMeasurementCount || m < 1 || m > kMaterialCount)
        return;
    Session().CurrentMeasurement[m] = index + 1;
    RefreshSessionScreen();
}

bool TFRMSC::EditA1KeyPress(int key) {
    if (!isEnter(key))
        return false;
    FocusNextControl(this, EditA1);
    return true;
}

bool TFRMSC::EditA2KeyPress(int key) {
    if (!isEnter(key))
        return false;
    FocusNextControl(this, EditA2);
    return true;
}

bool TFRMSC::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == EditA1)
            return EditA1KeyPress(key);
        if (watched == EditA2)
            return EditA2KeyPress(key);
    }
    return TvrForm::eventFilter(watched, event);
}

} // namespace orvane
