// SPDX-License-Identifier: GPL-3.0-or-later
#include "tvr_b03_f07_measurement.h"

#include "accessible_controls.h"
#include "display_text.h"
#include "entry_fields.h"
#include "instrument.h"
#include "label_text.h"
#include "local_texts.h"
#include "materials.h"
#include "scan_control.h"
#include "session_file.h"
#include "spectral_library.h"
#include "teaching_instrument.h"
#include "tvr_b03.h"
#include "wavelength_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVarLengthArray>

namespace orvane {
namespace {

// Colours as the instrument's panel shows them.
const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);
const QColor kMaroon(128, 0, 0);
const QColor kGrey(128, 128, 128);

// What an edit shows for a value that is not a whole number.
const char* const kErrorText = QT_TRANSLATE_NOOP("orvane::TFRMME", "Error");
constexpr int kValueLabelLeft = 9; // pixels; the value ticks run from x = 1 to 4
constexpr int kCaptionMargin = 14; // pixels a button's caption leaves free, both sides together
constexpr int kLabelAir = 2;       // pixels a label's text keeps clear of the control beside it

// The help panel's text, translated where it is shown; %1 is the solvent of the material measured, in lower
// case.
const char* const kHelpText = QT_TRANSLATE_NOOP(
    "orvane::TFRMME",
    "Load Sample / Load Reference:\r\n\r\nThese buttons allow you to place a cuvette containing liquid into "
    "the "
    "absorption spectrometer.\r\nIn the case of \"Load Reference\" the cuvette contains the solvent, which "
    "in this "
    "experiment is\r\n%1. In the case of \"Load Sample\", the solution prepared in the solution preparation "
    "stage\r\nis loaded.\r\n\r\nWavelength Scan:\r\n\r\nThis allows you to measure the absorption spectrum "
    "of the "
    "loaded cuvette. If a reference\r\nsolution is measured, this will be subtracted from subsequent sample "
    "measurements to correct\r\nfor the cuvette and solvent absorbance. Otherwise the reference absorbance "
    "values "
    "will be zero,\r\nwhich is equivalent to using air as a reference.\r\n\r\nSingle Wavelength:\r\n\r\nThis "
    "allows "
    "you to monitor a single wavelength and  examine the absorbance and the transmittance.\r\nYou can select "
    "different integration times to improve the precision of the measurements.");

// A group box with its title at its place, and the panel below the title that
// holds its controls: their positions count from there.
QWidget* groupClient(QGroupBox* box, const QString& title, QRect place) {
    box->setTitle(title);
    box->setGeometry(place);
    auto* client = new QWidget(box);
    client->setObjectName(box->objectName() + QStringLiteral("Client"));
    client->setGeometry(2, 14, box->width() - 4, box->height() - 16);
    return client;
}

// A label sized to its text, with its top left corner at (x, y).
void autoSizeLabel(QLabel* label, const QString& text, int x, int y) {
    label->setText(TvrForm::labelText(text));
    label->move(x, y);
    label->adjustSize();
}

QString integerText(int value) {
    return QString::number(value);
}

int validMaterialOrZero() {
    const int m = Session().CurrentMaterial;
    return m >= 1 && m <= kMaterialCount ? m : 0;
}

int currentMeasurement(int m) {
    if (m == 0)
        return 0;
    const int k = Session().CurrentMeasurement[static_cast<std::size_t>(m)];
    return k >= 1 && k <= kMeasurementCount ? k : 0;
}

// The help text naming the solvent of material m (toluene when no material is chosen).
// The solvents as the help text names them in its running sentence; the
// material names themselves are data and stay as they are.
constexpr const char* kSolventsInHelp[] = {
    //: A solvent named in the measurement help's running text ("… in this experiment is %1.")
    QT_TRANSLATE_NOOP("orvane::TFRMME", "cyclohexane"),
    QT_TRANSLATE_NOOP("orvane::TFRMME", "ethanol"),
    QT_TRANSLATE_NOOP("orvane::TFRMME", "toluene"),
    QT_TRANSLATE_NOOP("orvane::TFRMME", "water"),
};

QString helpText(int m) {
    const std::string_view solvent = m == 0 ? std::string_view("Toluene") : SolventName(Material(m).Solvent);
    const QString named = QString::fromUtf8(solvent.data(), static_cast<qsizetype>(solvent.size())).toLower();
    return TvrForm::labelText(TFRMME::tr(kHelpText).arg(
        TranslatedIfMarked("orvane::TFRMME", kSolventsInHelp, named.toStdString())));
}

bool spectrumStored(int m, int k) {
    return m != 0 && k != 0 &&
           Session().SpectrumMeasured[static_cast<std::size_t>(m)][static_cast<std::size_t>(k)];
}

} // namespace

// ---- The screen -------------------------------------------------------------

TFRMME::TFRMME()
    : TvrForm(MeasurementScreen, tr("Tevra - Orvane 3 - Measurement")),
      m_frame(std::make_unique<PlotFrame>()) {
    setObjectName(QStringLiteral("FRMME"));
    // Settings shown in disabled controls (the range, speed and mode of a scan)
    // stay readable on aqua.
    readableWhenDisabled(this, QColor(96, 96, 96));
    m_curve.reserve(kGridPoints);
    createMainPanel();
    createScanView();
    nameControls();
    Panel2->installEventFilter(this);

    ORVANE_CONTROL(Timer1, QTimer, this);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TFRMME::Timer1Timer);
    Timer1->start();
}

TFRMME::~TFRMME() = default;

void TFRMME::createMainPanel() {
    const auto button = [this](QPushButton* control, const QString& caption, QRect place,
                               void (TFRMME::*handler)()) {
        control->setText(caption);
        control->setGeometry(place);
        handCursor(control);
        connect(control, &QPushButton::clicked, this, handler);
    };
    const auto checkBox = [](QCheckBox* control, const QString& caption, QRect place) {
        control->setText(caption);
        control->setGeometry(place);
    };
    ORVANE_CONTROL(ButtonT1, QPushButton, this);
    button(ButtonT1, tr("Load Sample"), {9, 8, 80, 25}, &TFRMME::ButtonT1Click);
    ORVANE_CONTROL(ButtonT2, QPushButton, this);
    button(ButtonT2, tr("Load Reference"), {93, 8, 85, 25}, &TFRMME::ButtonT2Click);

    QFont bold = font();
    bold.setBold(true);
    ORVANE_CONTROL(LabelM1, QLabel, this);
    LabelM1->setGeometry(182, 8, 220, 25);
    // Centred in its height, so that it reads on one line with the captions beside it.
    LabelM1->setAlignment(Qt::AlignCenter);
    LabelM1->setFont(bold);
    LabelM1->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(TitleColour().name()));

    ORVANE_CONTROL(ButtonT3, QPushButton, this);
    button(ButtonT3, tr("Wavelength Scan"), {406, 8, 100, 25}, &TFRMME::ButtonT3Click);
    ORVANE_CONTROL(ButtonT4, QPushButton, this);
    button(ButtonT4, tr("Single Wavelength"), {512, 8, 100, 25}, &TFRMME::ButtonT4Click);
    // Both captions of the pair in one font that leaves a margin inside the bevel.
    const QFont captions = fontFittingWidth(ButtonT3->font(), {ButtonT3->text(), ButtonT4->text()},
                                            ButtonT4->width() - kCaptionMargin);
    ButtonT3->setFont(captions);
    ButtonT4->setFont(captions);

    ORVANE_CONTROL(Panel1, QFrame, this);
    Panel1->setGeometry(8, 40, 604, 350);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    ORVANE_CONTROL(Label5, QLabel, Panel1);
    Label5->setText(helpText(validMaterialOrZero()));
    Label5->setGeometry(10, 8, 588, 334);
    Label5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FitNote(Label5, font());

    ORVANE_CONTROL(CheckGroup1, QGroupBox, this);
    QWidget* lamps = groupClient(CheckGroup1, tr("Lamps On/Off"), {9, 400, 100, 73});
    ORVANE_CONTROL(CheckBoxL1, QCheckBox, lamps);
    checkBox(CheckBoxL1, tr(" Ultraviolet"), {6, 6, 88, 20});
    ORVANE_CONTROL(CheckBoxL2, QCheckBox, lamps);
    checkBox(CheckBoxL2, tr(" Visible"), {6, 30, 88, 20});
    handCursor(CheckBoxL1);
    handCursor(CheckBoxL2);

    ORVANE_CONTROL(GroupBox1, QGroupBox, this);
    QWidget* holder = groupClient(GroupBox1, tr("Temperature Control"), {131, 400, 189, 73});
    ORVANE_CONTROL(LabelT1, QLabel, holder);
    autoSizeLabel(LabelT1, tr("Target"), 11, 11);
    ORVANE_CONTROL(EditT1, QLineEdit, holder);
    EditT1->setGeometry(63, 8, 40, 21);
    handCursor(EditT1);
    fitLabel(LabelT1, EditT1->x() - kLabelAir);
    ORVANE_CONTROL(LabelT2, QLabel, holder);
    LabelT2->setGeometry(115, 11, 70, 13);
    ORVANE_CONTROL(ShapeT1, ShapeCircle, holder);
    ShapeT1->setGeometry(130, 22, 15, 29);
    ShapeT1->setBrushColour(kGreen);
    ORVANE_CONTROL(LabelT3, QLabel, holder);
    LabelT3->setGeometry(11, 35, 110, 13);

    ORVANE_CONTROL(ButtonM1, QPushButton, this);
    button(ButtonM1, tr("Restart"), {532, 414, 80, 25}, &TFRMME::ButtonM1Click);
    ORVANE_CONTROL(ButtonM2, QPushButton, this);
    button(ButtonM2, tr("Return"), {532, 448, 80, 25}, &TFRMME::ButtonM2Click);

    // The library new spectra are measured with, as the installation chose it.
    ORVANE_CONTROL(LabelEdition, QLabel, this);
    // Two lines for a longer translation, ending level with "Return".
    LabelEdition->setGeometry(330, 436, 196, 34);
    LabelEdition->setWordWrap(true);
    LabelEdition->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    LabelEdition->setText(tr("Spectral library: %1")
                              .arg(TranslatedText(EditionText(SpectralEditionName(SpectralEditionInUse())))));

    createTeachingChoices();
    EditT1->installEventFilter(this);
}

void TFRMME::createTeachingChoices() {
    // Above the library's note, where the cuvette is loaded: the slit and the
    // cuvette of the teaching instrument.
    const auto choice = [this](QLabel* label, const QString& caption, QComboBox* box, int top) {
        label->setText(caption);
        label->setGeometry(330, top + 3, 84, 14);
        box->setGeometry(416, top, 110, 21);
        handCursor(box);
        fitLabel(label, box->x() - kLabelAir);
    };
    ORVANE_CONTROL(LabelBandwidth, QLabel, this);
    ORVANE_CONTROL(ComboBoxBandwidth, QComboBox, this);
    choice(LabelBandwidth, tr("Bandwidth"), ComboBoxBandwidth, 398);
    for (const int nm : kTeachingBandwidths)
        ComboBoxBandwidth->addItem(tr("%1 nm").arg(nm), nm);
    ORVANE_CONTROL(LabelCuvette, QLabel, this);
    ORVANE_CONTROL(ComboBoxCuvette, QComboBox, this);
    choice(LabelCuvette, tr("Cuvette"), ComboBoxCuvette, 421);
    ComboBoxCuvette->addItem(tr("Quartz"), static_cast<int>(CuvetteMaterial::Quartz));
    ComboBoxCuvette->addItem(tr("Glass"), static_cast<int>(CuvetteMaterial::Glass));
    ComboBoxCuvette->addItem(tr("Plastic"), static_cast<int>(CuvetteMaterial::Plastic));
    FitChoiceTexts(ComboBoxBandwidth);
    FitChoiceTexts(ComboBoxCuvette);
    LabelBandwidth->setBuddy(ComboBoxBandwidth);
    LabelCuvette->setBuddy(ComboBoxCuvette);
    showTeachingChoices();
    connect(ComboBoxBandwidth, &QComboBox::activated, this,
            [this] { TeachingChoices().bandwidthNm = ComboBoxBandwidth->currentData().toInt(); });
    connect(ComboBoxCuvette, &QComboBox::activated, this, [this] {
        TeachingChoices().cuvette = static_cast<CuvetteMaterial>(ComboBoxCuvette->currentData().toInt());
    });
}

void TFRMME::showTeachingChoices() {
    const TeachingSettings& chosen = TeachingChoices();
    ComboBoxBandwidth->setCurrentIndex(ComboBoxBandwidth->findData(chosen.bandwidthNm));
    ComboBoxCuvette->setCurrentIndex(ComboBoxCuvette->findData(static_cast<int>(chosen.cuvette)));
    const bool teaching =
        InstrumentInUse() == InstrumentKind::Teaching && !(Panel2 && Panel2->isVisibleTo(this));
    for (QWidget* control :
         std::initializer_list<QWidget*>{LabelBandwidth, ComboBoxBandwidth, LabelCuvette, ComboBoxCuvette})
        control->setVisible(teaching);
}

void TFRMME::createScanView() {
    // A panel of its own for assistive technology, not a window's frame.
    ORVANE_CONTROL(Panel2, NamedPanel, this);
    Panel2->setGeometry(0, 0, 620, 480);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel2->setAutoFillBackground(true); // covers every control of the main panel
    Panel2->hide();

    QFont bold = font();
    bold.setBold(true);
    ORVANE_CONTROL(Label3, QLabel, Panel2);
    Label3->setGeometry(178, 1, 229, 20);
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label3->setFont(bold);
    Label3->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(TitleColour().name()));

    ORVANE_CONTROL(GroupBox2, QGroupBox, Panel2);
    QWidget* range = groupClient(GroupBox2, tr("Wavelength Scan Control (nm)"), {8, 4, 167, 94});
    ORVANE_CONTROL(EditW1, QLineEdit, range);
    EditW1->setGeometry(5, 10, 40, 21);
    ORVANE_CONTROL(Label1, QLabel, range);
    autoSizeLabel(Label1, tr("nm  to"), 54, 14);
    ORVANE_CONTROL(EditW2, QLineEdit, range);
    EditW2->setGeometry(93, 10, 40, 21);
    ORVANE_CONTROL(Label2, QLabel, range);
    autoSizeLabel(Label2, tr("nm."), 141, 14);
    ORVANE_CONTROL(Label6, QLabel, range);
    autoSizeLabel(Label6, tr("Wavelength scan range\r\nMin = 200,  Max = 800."), 8, 41);
    fitLabel(Label1, EditW2->x() - kLabelAir);
    for (QLabel* label : {Label2, Label6})
        fitLabel(label, range->width() - kLabelAir);

    const auto radio = [](QRadioButton* control, const QString& caption, QRect place) {
        control->setText(caption);
        control->setGeometry(place);
        handCursor(control);
    };
    ORVANE_CONTROL(RadioGroup1, QGroupBox, Panel2);
    QWidget* speeds = groupClient(RadioGroup1, tr("Scan Speed"), {182, 20, 220, 38});
    ORVANE_CONTROL(RadioButtonS1, QRadioButton, speeds);
    radio(RadioButtonS1, tr("Fast"), {6, 2, 66, 18});
    ORVANE_CONTROL(RadioButtonS2, QRadioButton, speeds);
    radio(RadioButtonS2, tr("Medium"), {78, 2, 66, 18});
    ORVANE_CONTROL(RadioButtonS3, QRadioButton, speeds);
    radio(RadioButtonS3, tr("Slow"), {150, 2, 62, 18});
    RadioButtonS1->setChecked(true);

    ORVANE_CONTROL(RadioGroup2, QGroupBox, Panel2);
    QWidget* modes = groupClient(RadioGroup2, tr("Measurement Mode"), {182, 60, 220, 38});
    ORVANE_CONTROL(RadioButtonM1, QRadioButton, modes);
    radio(RadioButtonM1, tr("Absorbance"), {6, 2, 100, 18});
    ORVANE_CONTROL(RadioButtonM2, QRadioButton, modes);
    radio(RadioButtonM2, tr("Transmittance"), {112, 2, 100, 18});
    RadioButtonM1->setChecked(true);
    connect(RadioButtonM1, &QRadioButton::toggled, this, &TFRMME::RadioButtonM1Change);
    connect(RadioButtonM2, &QRadioButton::toggled, this, &TFRMME::RadioButtonM2Change);

    ORVANE_CONTROL(GroupBox3, QGroupBox, Panel2);
    QWidget* cursor = groupClient(GroupBox3, tr("Cursor (nm)"), {409, 4, 96, 94});
    ORVANE_CONTROL(EditC1, QLineEdit, cursor);
    EditC1->setGeometry(6, 10, 40, 21);
    handCursor(EditC1);
    ORVANE_CONTROL(UpDown1, UpDownControl, cursor);
    // Read as the cursor's wavelength in nm.
    UpDown1->valueForReaders = [this] {
        return AccessibleRange{WavelengthOfIndex(UpDown1->position()), WavelengthOfIndex(UpDown1->minimum()),
                               WavelengthOfIndex(UpDown1->maximum()), 0.5};
    };
    UpDown1->setGeometry(50, 10, 38, 21);
    handCursor(UpDown1);
    connect(UpDown1, &UpDownControl::clicked, this, &TFRMME::UpDown1Click);
    // Readouts: a huge stored value ends in "…" and shows whole as the tooltip.
    const auto readout = [](QLabel* label, const QString& initial, int top) {
        autoSizeLabel(label, initial, 12, top);
        label->resize(80, label->height());
        ElideLongText(label);
    };
    ORVANE_CONTROL(LabelC1, QLabel, cursor);
    readout(LabelC1, tr("Abs = 0.0000"), 41);
    ORVANE_CONTROL(LabelC2, QLabel, cursor);
    readout(LabelC2, tr("Tra = 0.0000"), 59);

    const auto button = [this](QPushButton* control, const QString& caption, QRect place,
                               void (TFRMME::*handler)()) {
        control->setText(caption);
        control->setGeometry(place);
        handCursor(control);
        connect(control, &QPushButton::clicked, this, handler);
    };
    ORVANE_CONTROL(ButtonS1, QPushButton, Panel2);
    button(ButtonS1, tr("Scan"), {514, 4, 100, 25}, &TFRMME::ButtonS1Click);
    ORVANE_CONTROL(ButtonS2, QPushButton, Panel2);
    button(ButtonS2, tr("Return"), {514, 39, 100, 25}, &TFRMME::ButtonS2Click);
    ORVANE_CONTROL(ButtonS3, QPushButton, Panel2);
    button(ButtonS3, tr("Save and Return"), {514, 73, 100, 25}, &TFRMME::ButtonS3Click);

    ORVANE_CONTROL(PaintBox1, PaintBox, Panel2);
    PaintBox1->valueForReaders = UpDown1->valueForReaders; // its arrow keys move the cursor too
    PaintBox1->setGeometry(3, 101, kPlotWidth, kPlotHeight);
    PaintBox1->setCursor(Qt::CrossCursor);
    PaintBox1->onPaint = [this] { PaintBox1Paint(); };
    connect(PaintBox1, &PaintBox::clicked, this, &TFRMME::PaintBox1Click);

    for (QLineEdit* edit : {EditW1, EditW2, EditC1})
        edit->installEventFilter(this);
}

void TFRMME::nameControls() {
    nameForReaders(Panel2, tr("Wavelength scan"));
    nameForReaders(EditT1, tr("Target temperature"), tr("In degrees Celsius, from 10 to 30; Enter sets it."));
    nameForReaders(ShapeT1, tr("Temperature lamp"),
                   tr("Green at the target temperature; blinks red while the holder heats or cools."));
    nameForReaders(EditW1, tr("Scan start"), GroupBox2->title());
    nameForReaders(EditW2, tr("Scan end"), GroupBox2->title());
    nameForReaders(EditC1, tr("Cursor wavelength"), GroupBox3->title());
    // Its value is the cursor's wavelength; the description, set with the plot, the readouts there.
    nameForReaders(UpDown1, tr("Move cursor"));
    nameForReaders(PaintBox1, tr("Spectrum plot"),
                   tr("The measured spectrum against wavelength, with the cursor line."));
    nameCaptionedControls();
    for (QGroupBox* box : findChildren<QGroupBox*>())
        FitGroupTitle(box);
    connect(PaintBox1, &PaintBox::stepped, this, [this](int direction) {
        UpDown1->setPosition(UpDown1->position() + direction);
        UpDown1Click();
    });
}

void TFRMME::moveCursorTo(int index) {
    Measurement().CursorIndex = index;
    UpDown1->setPosition(index);
}

void TFRMME::setScanCaption(const QString& caption) {
    ButtonS1->setText(caption);
    ButtonS1->setAccessibleName(caption);
}

void TFRMME::followCoveringPanel() {
    const bool covered = Panel2->isVisibleTo(this);
    // Covered, the main panel's controls are hidden: Tab passes them by, and
    // assistive technology does not offer them.
    QWidget* focused = focusWidget();
    if (covered && focused && !Panel2->isAncestorOf(focused))
        (ButtonS1->isEnabled() ? ButtonS1 : ButtonS2)->setFocus(Qt::OtherFocusReason);
    for (QWidget* control : std::initializer_list<QWidget*>{ButtonT1, ButtonT2, LabelM1, ButtonT3, ButtonT4,
                                                            CheckGroup1, GroupBox1, ButtonM1, ButtonM2})
        control->setVisible(!covered);
    showTeachingChoices();
    focused = focusWidget();
    if (covered && focused && !Panel2->isAncestorOf(focused))
        (ButtonS1->isEnabled() ? ButtonS1 : ButtonS2)->setFocus(Qt::OtherFocusReason);
}

QString TFRMME::SampleCaption() const {
    const int m = validMaterialOrZero();
    if (m == 0)
        return {};
    return tr("%1 - %2").arg(MaterialName(m),
                             integerText(Session().CurrentMeasurement[static_cast<std::size_t>(m)]));
}

ScanSpeed TFRMME::checkedSpeed() const {
    if (RadioButtonS3->isChecked())
        return ScanSpeed::Slow;
    if (RadioButtonS2->isChecked())
        return ScanSpeed::Medium;
    return ScanSpeed::Fast;
}

DisplayMode TFRMME::checkedMode() const {
    return RadioButtonM2->isChecked() ? DisplayMode::Transmittance : DisplayMode::Absorbance;
}

bool TFRMME::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Panel2 && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        followCoveringPanel();
    // Exit: the focus moved to another control of this screen (not away from the window).
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (watched == EditW1)
                EditW1Exit();
            else if (watched == EditW2)
                EditW2Exit();
            else if (watched == EditC1)
                EditC1Exit();
            else if (watched == EditT1)
                EditT1Exit();
        }
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == EditW1)
                EditW1KeyPress('\r');
            else if (watched == EditW2)
                EditW2KeyPress('\r');
            else if (watched == EditC1)
                EditC1KeyPress('\r');
            else if (watched == EditT1)
                EditT1KeyPress('\r');
        }
    }
    return TvrForm::eventFilter(watched, event);
}

void TFRMME::RefreshMeasurementScreen() {
    MeasurementState& state = Measurement();
    const int m = validMaterialOrZero();
    const int k = currentMeasurement(m);

    ResetMeasurement(state);
    Panel1->hide();
    Panel2->hide();
    showTeachingChoices();
    // As the instrument resets every main panel button goes off and the step's
    // table says which come back: worked out first and set once, so that a
    // button that stays on (the focused one) is not switched off on the way.
    if (spectrumStored(m, k) || EnabledControls(state.Step).scanViewShown)
        showMainPanelControls(MainPanelControls{});

    EditT1->setText(QStringLiteral("20"));
    LabelT2->setText(tr("DegC = 20"));
    LabelT3->setText(tr("Min: 10    Max: 30"));
    ShapeT1->setBrushColour(kGreen);
    showScanRange();

    LabelM1->setText(SampleCaption());
    Label3->setText(SampleCaption());
    for (QLabel* caption : {LabelM1, Label3})
        ElideWhenTooLong(caption);
    Label5->setText(helpText(m));
    FitNote(Label5, font());

    if (!spectrumStored(m, k)) {
        showStep();
    } else {
        const StoredScanSettings stored = ViewStored(state, Session(), m, k);
        showStep();
        QRadioButton* const speeds[] = {RadioButtonS1, RadioButtonS2, RadioButtonS3};
        speeds[CodeOf(stored.speed) - 1]->setChecked(true);
        (stored.mode == DisplayMode::Transmittance ? RadioButtonM2 : RadioButtonM1)->setChecked(true);
        showScanRange();
    }
    DrawSpectrumPlot();
}

void TFRMME::showStep() {
    const InstrumentControls controls = EnabledControls(Measurement().Step);
    if (controls.scanViewShown) {
        Panel1->hide();
        Panel2->show();
        showScanViewControls(controls.scanView);
    } else {
        Panel2->hide();
        Panel1->show();
        showMainPanelControls(controls.mainPanel);
    }
    switch (controls.caption) {
    case ScanCaption::Keep:
        break;
    case ScanCaption::Scan:
        setScanCaption(tr("Scan"));
        break;
    case ScanCaption::Stop:
        setScanCaption(tr("Stop"));
        break;
    case ScanCaption::Clear:
        setScanCaption(tr("Clear"));
        break;
    }
}

void TFRMME::showMainPanelControls(const MainPanelControls& enabled) {
    ButtonT1->setEnabled(enabled.loadSample);
    ButtonT2->setEnabled(enabled.loadReference);
    ButtonT3->setEnabled(enabled.wavelengthScan);
    ButtonT4->setEnabled(enabled.singleWavelength);
    ButtonM1->setEnabled(enabled.restart);
    ButtonM2->setEnabled(enabled.leave);
}

void TFRMME::showScanViewControls(const ScanViewControls& enabled) {
    ButtonS1->setEnabled(enabled.scan);
    EditW1->setEnabled(enabled.range);
    EditW2->setEnabled(enabled.range);
    RadioGroup1->setEnabled(enabled.speed);
    RadioGroup2->setEnabled(enabled.mode);
    EditC1->setEnabled(enabled.cursor);
    UpDown1->setEnabled(enabled.cursor);
    ButtonS2->setEnabled(enabled.leave);
    ButtonS3->setEnabled(enabled.save);
    PaintBox1->setEnabled(enabled.plot);
}

void TFRMME::showScanRange() {
    const MeasurementState& state = Measurement();
    EditW1->setText(integerText(state.ScanRangeStart));
    EditW2->setText(integerText(state.ScanRangeEnd));
    UpDown1->setMinimum(IndexOfWholeWavelength(state.ScanRangeStart));
    UpDown1->setMaximum(IndexOfWholeWavelength(state.ScanRangeEnd));
    UpDown1->setPosition(state.CursorIndex);
}

// ---- Main panel -------------------------------------------------------------

void TFRMME::ButtonT1Click() {
    MeasurementState& state = Measurement();
    if (!state.ReferenceMeasured &&
        !ConfirmBox(tr("Reference not measured.\r\nAre you sure you want to continue?")))
        return;
    const int m = validMaterialOrZero();
    LoadSampleCuvette(state, Session(), m, currentMeasurement(m));
    showStep();
    Announce(this, tr("Loaded: %1").arg(SampleCaption()));
    ButtonT3->setFocus(Qt::OtherFocusReason); // the next step, for the keyboard
}

void TFRMME::ButtonT2Click() {
    const Solvent solvent = LoadReferenceCuvette(Measurement(), validMaterialOrZero());
    showStep();
    ButtonT3->setFocus(Qt::OtherFocusReason);
    // The labels are marked for translation where the material table is written.
    const QString caption = QCoreApplication::translate(kDisplayTextContext, ReferenceLabel(solvent).data());
    LabelM1->setText(caption);
    Label3->setText(caption);
    Announce(this, tr("Loaded: %1").arg(caption));
}

void TFRMME::ButtonT3Click() {
    if (!(CheckBoxL1->isChecked() && CheckBoxL2->isChecked()) &&
        !ConfirmBox(tr("One or more lamps is off.\r\nAre you sure you want to continue?")))
        return;
    OpenScanView(Measurement());
    showStep();
    UpDown1->setPosition(Measurement().CursorIndex);
    DrawSpectrumPlot();
}

void TFRMME::ButtonT4Click() {
    InfoBox(tr("Not available for this experiment"));
}

void TFRMME::ButtonM1Click() {
    RefreshMeasurementScreen();
}

void TFRMME::ButtonM2Click() {
    ShowScreen(SessionScreen);
}

// ---- Scan view --------------------------------------------------------------

void TFRMME::ButtonS1Click() {
    if (EditW1->text() == tr(kErrorText) || EditW2->text() == tr(kErrorText)) {
        InfoBox(tr("Error in wavelength values."));
        return;
    }
    MeasurementState& state = Measurement();
    switch (state.Step) {
    case InstrumentStep::ScanReady:
        StartScan(state, CheckBoxL1->isChecked(), CheckBoxL2->isChecked(), checkedSpeed());
        break;
    case InstrumentStep::Scanning:
        StopScan(state);
        break;
    case InstrumentStep::ScanStopped:
    case InstrumentStep::ScanComplete:
        ClearScanView(state);
        UpDown1->setPosition(state.CursorIndex);
        break;
    default:
        return;
    }
    showStep();
    DrawSpectrumPlot();
}

void TFRMME::ButtonS2Click() {
    const int m = validMaterialOrZero();
    if (spectrumStored(m, currentMeasurement(m)))
        ShowScreen(SessionScreen);
    else
        RefreshMeasurementScreen();
}

void TFRMME::ButtonS3Click() {
    MeasurementState& state = Measurement();
    RememberRange(state);
    if (state.SampleLoaded) {
        const int m = validMaterialOrZero();
        StoreSampleAndSave(state, m, currentMeasurement(m), checkedSpeed(), checkedMode());
        ShowScreen(SessionScreen);
        return;
    }
    AcceptReference(state);
    showStep();
    LabelM1->setText(SampleCaption());
    Label3->setText(SampleCaption());
    for (QLabel* caption : {LabelM1, Label3})
        ElideWhenTooLong(caption);
    ButtonT1->setFocus(Qt::OtherFocusReason);
}

// ---- Timer: the holder's temperature and the scan reveal --------------------

void TFRMME::Timer1Timer() {
    Timer1->stop();
    MeasurementState& state = Measurement();

    const HolderTick holder = StepTemperature(state);
    if (holder != HolderTick::Still) {
        if (holder == HolderTick::Arrived)
            ShapeT1->setBrushColour(kGreen);
        else
            ShapeT1->setBrushColour(ShapeT1->brushColour() == kRed ? kMaroon : kRed);
        LabelT2->setText(tr("DegC: %1").arg(ShownNumber(HolderReading(state))));
    }

    const ScanTick scan = AdvanceScan(state);
    if (scan == ScanTick::Completed) {
        showStep();
        Announce(this, tr("Scan complete"));
    }
    if (scan != ScanTick::Idle)
        DrawSpectrumPlot();

    Timer1->start();
}

// ---- Edits ------------------------------------------------------------------

void TFRMME::EditW1Exit() {
    MeasurementState& state = Measurement();
    const RangeEdit edit = SetScanStart(state, EditW1->text().toStdString());
    if (edit.outcome == RangeOutcome::NotANumber) {
        EditW1->setText(tr(kErrorText));
        announceError(EditW1);
        return;
    }
    if (edit.outcome == RangeOutcome::BelowReference) {
        EditW1->setText(integerText(edit.withinLimits));
        InfoBox(tr("Can't measure lower than wavelength range of reference."));
    }
    EditW1->setText(integerText(state.ScanRangeStart));
    UpDown1->setMinimum(IndexOfWholeWavelength(state.ScanRangeStart));
    UpDown1->setPosition(state.CursorIndex);
    DrawSpectrumPlot();
}

void TFRMME::EditW2Exit() {
    MeasurementState& state = Measurement();
    const RangeEdit edit = SetScanEnd(state, EditW2->text().toStdString());
    if (edit.outcome == RangeOutcome::NotANumber) {
        EditW2->setText(tr(kErrorText));
        announceError(EditW2);
        return;
    }
    if (edit.outcome == RangeOutcome::AboveReference) {
        EditW2->setText(integerText(edit.withinLimits));
        InfoBox(tr("Can't measure higher than wavelength range of reference."));
    }
    EditW2->setText(integerText(state.ScanRangeEnd));
    UpDown1->setMaximum(IndexOfWholeWavelength(state.ScanRangeEnd));
    DrawSpectrumPlot();
}

void TFRMME::EditC1Exit() {
    SetCursorFromText(Measurement(), EditC1->text().toStdString());
    UpDown1->setPosition(Measurement().CursorIndex);
    DrawSpectrumPlot();
}

void TFRMME::EditT1Exit() {
    const TargetEdit edit = SetTargetTemperature(Measurement(), EditT1->text().toStdString());
    if (!edit.number) {
        EditT1->setText(tr(kErrorText));
        announceError(EditT1);
    } else if (edit.limited)
        EditT1->setText(integerText(edit.degrees));
}

void TFRMME::announceError(QLineEdit* edit) {
    Announce(this, tr("%1: %2").arg(edit->accessibleName(), edit->text()));
}

void TFRMME::EditW1KeyPress(char key) {
    if (key == '\r')
        EditW1Exit();
}

void TFRMME::EditW2KeyPress(char key) {
    if (key == '\r')
        EditW2Exit();
}

void TFRMME::EditC1KeyPress(char key) {
    if (key == '\r')
        EditC1Exit();
}

void TFRMME::EditT1KeyPress(char key) {
    if (key == '\r')
        EditT1Exit();
}

void TFRMME::UpDown1Click() {
    Measurement().CursorIndex = UpDown1->position();
    DrawSpectrumPlot();
}

void TFRMME::RadioButtonM1Change() {
    if (RadioButtonM1->isChecked())
        DrawSpectrumPlot();
}

void TFRMME::RadioButtonM2Change() {
    if (RadioButtonM2->isChecked())
        DrawSpectrumPlot();
}

// ---- The plot ---------------------------------------------------------------

void TFRMME::DrawSpectrumPlot() {
    const int width = PaintBox1->width();
    const int height = PaintBox1->height();
    PlotFrame& frame = *m_frame;
    ComputePlotFrame(Measurement(), checkedMode(), width, height, frame);
    const int bottom = frame.geometry.scaleHeight();

    // Drawn at the display's pixel ratio, so that text and lines stay sharp on a
    // scaled display; the drawing itself is in the plot's own pixels.
    const qreal ratio = PaintBox1->devicePixelRatio();
    QImage picture(QSize(width, height) * ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.setFont(PaintBox1->font());
        const QColor textColour = PaintBox1->palette().color(QPalette::WindowText);

        // Tick labels go on last, each on a white patch of its own size, so
        // that neither the curve nor the cursor line runs through their digits.
        struct TickLabel {
            QPoint topLeft;
            QString text;
        };
        QVarLengthArray<TickLabel, 32> labels;
        for (const PlotTick& tick : frame.wavelengthTicks) {
            painter.setPen(Qt::black);
            painter.drawLine(tick.position, 1, tick.position, 5);
            labels.append({QPoint(tick.position, 5), ShownNumber(tick.label)});
        }

        m_curve.resize(frame.curveLength);
        for (int i = 0; i < frame.curveLength; ++i) {
            const PlotPoint& point = frame.curve[static_cast<std::size_t>(i)];
            m_curve[i] = QPoint(point.x, point.y);
        }
        painter.setPen(CurveColour());
        if (m_curve.size() > 1)
            painter.drawPolyline(m_curve.constData(), static_cast<int>(m_curve.size()));

        for (const PlotTick& tick : frame.valueTicks) {
            painter.setPen(kGrey);
            painter.drawLine(1, tick.position, 4, tick.position);
            // A gap after the short tick, so that it does not read as a minus sign.
            labels.append({QPoint(kValueLabelLeft, tick.position - 7), ShownNumber(tick.label)});
        }

        painter.setPen(Qt::black);
        painter.drawLine(frame.cursorX, 1, frame.cursorX, bottom);

        painter.setPen(textColour);
        for (const TickLabel& label : labels) {
            const QRect place(label.topLeft, QSize(60, 20));
            const QRect used = painter.boundingRect(place, Qt::AlignLeft | Qt::AlignTop, label.text);
            painter.fillRect(used, Qt::white);
            painter.drawText(place, Qt::AlignLeft | Qt::AlignTop, label.text);
        }
    }

    const QString absorbance = TranslatedReadout(frame.readout.absorbanceShown);
    const QString transmittance = TranslatedReadout(frame.readout.transmittanceShown);
    LabelC1->setText(absorbance);
    LabelC2->setText(transmittance);
    EditC1->setText(ShownNumber(frame.readout.wavelength));
    const QString description =
        tr("%1 against wavelength; cursor at %2 nm, %3, %4.")
            .arg(checkedMode() == DisplayMode::Absorbance ? tr("Absorbance") : tr("Transmittance"),
                 EditC1->text(), absorbance, transmittance);
    if (PaintBox1->accessibleDescription() != description) {
        PaintBox1->setAccessibleDescription(description);
        UpDown1->setAccessibleDescription(tr("%1, %2").arg(absorbance, transmittance));
    }
    if (Measurement().CursorIndex != m_toldCursor) {
        m_toldCursor = Measurement().CursorIndex;
        TellValueChanged(PaintBox1);
    }
    PaintBox1->copyPicture(picture);
}

void TFRMME::PaintBox1Paint() {
    DrawSpectrumPlot();
}

void TFRMME::PaintBox1Click() {
    MeasurementState& state = Measurement();
    const PlotGeometry geometry(PaintBox1->width(), PaintBox1->height(), state.ScanRangeStart,
                                state.ScanRangeEnd);
    moveCursorTo(geometry.indexAtX(PaintBox1->clickX()));
    DrawSpectrumPlot();
}

} // namespace orvane
