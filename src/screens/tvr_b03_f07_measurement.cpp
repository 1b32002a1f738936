// SPDX-License-Identifier: GPL-3.0-or-later
#include "tvr_b03_f07_measurement.h"

#include "instrument.h"
#include "label_text.h"
#include "materials.h"
#include "numbertext.h"
#include "scan_control.h"
#include "session_file.h"
#include "tvr_b03.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTimer>
#include <QVarLengthArray>

#include <cmath>

namespace orvane {
namespace {

// Colours as the instrument's panel shows them.
const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);
const QColor kMaroon(128, 0, 0);
const QColor kLime(0, 255, 0);
const QColor kGrey(128, 128, 128);

const QString kErrorText = QStringLiteral("Error");
constexpr int kValueLabelLeft = 9; // pixels; the value ticks run from x = 1 to 4
constexpr int kCaptionMargin = 14; // pixels a button's caption leaves free, both sides together

// The help panel's text; %1 is the solvent of the material measured, in lower case.
const char* const kHelpText =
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
    "different integration times to improve the precision of the measurements.";

template <typename Control> Control* named(Control* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// Children of a group box are placed in its client area, below the caption,
// so their positions count from there.
QWidget* clientArea(QGroupBox* box) {
    auto* client = new QWidget(box);
    client->setObjectName(box->objectName() + QStringLiteral("Client"));
    client->setGeometry(2, 14, box->width() - 4, box->height() - 16);
    return client;
}

QLabel* autoSizeLabel(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* label = named(new QLabel(TvrForm::labelText(text), parent), name);
    label->move(x, y);
    label->adjustSize();
    return label;
}

QString text(const std::string& value) {
    return QString::fromStdString(value);
}

// −1 for the left and down arrows, +1 for the right and up arrows, 0 for other keys.
int arrowKeyDirection(int key) {
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        return -1;
    case Qt::Key_Right:
    case Qt::Key_Up:
        return 1;
    default:
        return 0;
    }
}

// The style's focus frame inside `area`, drawn whenever the control has the
// focus: the custom controls get it from the keyboard only.
void drawFocusFrame(QPainter& painter, const QWidget* control, const QRect& area) {
    QStyleOptionFocusRect frame;
    frame.initFrom(control);
    frame.rect = area.adjusted(1, 1, -2, -2);
    frame.state |= QStyle::State_KeyboardFocusChange | QStyle::State_HasFocus;
    control->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, control);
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
QString helpText(int m) {
    const std::string_view solvent = m == 0 ? std::string_view("Toluene") : SolventName(Material(m).Solvent);
    return TvrForm::labelText(QString::fromUtf8(kHelpText).arg(
        QString::fromUtf8(solvent.data(), static_cast<qsizetype>(solvent.size())).toLower()));
}

bool spectrumStored(int m, int k) {
    return m != 0 && k != 0 &&
           Session().SpectrumMeasured[static_cast<std::size_t>(m)][static_cast<std::size_t>(k)];
}

} // namespace

// ---- Small controls ---------------------------------------------------------

ShapeCircle::ShapeCircle(QWidget* parent) : QWidget(parent) {}

void ShapeCircle::setBrushColour(const QColor& colour) {
    if (colour == m_brush)
        return;
    m_brush = colour;
    update();
}

void ShapeCircle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int diameter = std::min(width(), height()) - 1;
    const QRect circle((width() - diameter) / 2, (height() - diameter) / 2, diameter, diameter);
    painter.setPen(Qt::black);
    painter.setBrush(m_brush);
    painter.drawEllipse(circle);
}

UpDownControl::UpDownControl(QWidget* parent) : QWidget(parent), m_repeat(new QTimer(this)) {
    // Reached with Tab only: a click must leave the focus (and the edit beside it) alone.
    setFocusPolicy(Qt::TabFocus);
    // Held down, an arrow repeats: first after 400 ms, then every 50 ms.
    m_repeat->setInterval(400);
    connect(m_repeat, &QTimer::timeout, this, [this] {
        m_repeat->setInterval(50);
        step();
    });
}

void UpDownControl::setMinimum(int minimum) {
    m_minimum = minimum;
    m_maximum = std::max(m_maximum, m_minimum);
    setPosition(m_position);
}

void UpDownControl::setMaximum(int maximum) {
    m_maximum = maximum;
    m_minimum = std::min(m_minimum, m_maximum);
    setPosition(m_position);
}

void UpDownControl::setPosition(int position) {
    m_position = std::clamp(position, m_minimum, m_maximum);
}

void UpDownControl::step() {
    stepBy(m_pressedDirection);
}

void UpDownControl::stepBy(int direction) {
    setPosition(m_position + direction);
    emit clicked();
}

void UpDownControl::keyPressEvent(QKeyEvent* event) {
    const int direction = arrowKeyDirection(event->key());
    if (direction == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    stepBy(direction);
}

void UpDownControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int half = width() / 2;
    const QRect halves[2] = {QRect(0, 0, half, height()), QRect(half, 0, width() - half, height())};
    const QStyle::PrimitiveElement arrows[2] = {QStyle::PE_IndicatorArrowLeft,
                                                QStyle::PE_IndicatorArrowRight};
    for (int i = 0; i < 2; ++i) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = halves[i];
        const bool pressed = m_pressedDirection == (i == 0 ? -1 : 1);
        button.state |= pressed ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &button, &painter, this);
        QStyleOption arrow;
        arrow.initFrom(this);
        arrow.rect = halves[i].adjusted(3, 4, -3, -4);
        style()->drawPrimitive(arrows[i], &arrow, &painter, this);
    }
    if (hasFocus())
        drawFocusFrame(painter, this, rect());
}

void UpDownControl::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    m_pressedDirection = event->position().x() < width() / 2 ? -1 : 1;
    update();
    step();
    m_repeat->setInterval(400);
    m_repeat->start();
}

void UpDownControl::mouseReleaseEvent(QMouseEvent*) {
    m_repeat->stop();
    m_pressedDirection = 0;
    update();
}

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::TabFocus); // a click sets the cursor, it does not take the focus
}

void PaintBox::keyPressEvent(QKeyEvent* event) {
    const int direction = arrowKeyDirection(event->key());
    if (direction == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    emit stepped(direction);
}

void PaintBox::copyPicture(const QImage& picture) {
    m_picture = picture;
    if (!m_painting)
        update();
}

void PaintBox::paintEvent(QPaintEvent*) {
    m_painting = true;
    if (onPaint)
        onPaint();
    m_painting = false;
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
    if (hasFocus())
        drawFocusFrame(painter, this, rect());
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    m_clickX = static_cast<int>(event->position().x());
    emit clicked();
}

// ---- The screen -------------------------------------------------------------

TFRMME::TFRMME()
    : TvrForm(MeasurementScreen, QStringLiteral("Tevra - Orvane 3 - Measurement")),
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

    Timer1 = named(new QTimer(this), "Timer1");
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TFRMME::Timer1Timer);
    Timer1->start();
}

TFRMME::~TFRMME() = default;

void TFRMME::createMainPanel() {
    auto button = [this](const char* name, const QString& caption, QRect place, void (TFRMME::*handler)()) {
        auto* control = named(new QPushButton(caption, this), name);
        control->setGeometry(place);
        handCursor(control);
        connect(control, &QPushButton::clicked, this, handler);
        return control;
    };
    ButtonT1 = button("ButtonT1", QStringLiteral("Load Sample"), {9, 8, 80, 25}, &TFRMME::ButtonT1Click);
    ButtonT2 = button("ButtonT2", QStringLiteral("Load Reference"), {93, 8, 85, 25}, &TFRMME::ButtonT2Click);

    QFont bold = font();
    bold.setBold(true);
    LabelM1 = named(new QLabel(this), "LabelM1");
    LabelM1->setGeometry(182, 8, 220, 25);
    // Centred in its height, so that it reads on one line with the captions beside it.
    LabelM1->setAlignment(Qt::AlignCenter);
    LabelM1->setFont(bold);
    LabelM1->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));

    ButtonT3 =
        button("ButtonT3", QStringLiteral("Wavelength Scan"), {406, 8, 100, 25}, &TFRMME::ButtonT3Click);
    ButtonT4 =
        button("ButtonT4", QStringLiteral("Single Wavelength"), {512, 8, 100, 25}, &TFRMME::ButtonT4Click);
    // Both captions of the pair in one font that leaves a margin inside the bevel.
    const QFont captions = fontFittingWidth(ButtonT3->font(), {ButtonT3->text(), ButtonT4->text()},
                                            ButtonT4->width() - kCaptionMargin);
    ButtonT3->setFont(captions);
    ButtonT4->setFont(captions);

    Panel1 = named(new QFrame(this), "Panel1");
    Panel1->setGeometry(8, 40, 604, 350);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Label5 = named(new QLabel(helpText(validMaterialOrZero()), Panel1), "Label5");
    Label5->setGeometry(10, 8, 588, 334);
    Label5->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    CheckGroup1 = named(new QGroupBox(QStringLiteral("Lamps On/Off"), this), "CheckGroup1");
    CheckGroup1->setGeometry(9, 400, 100, 73);
    QWidget* lamps = clientArea(CheckGroup1);
    CheckBoxL1 = named(new QCheckBox(QStringLiteral(" Ultraviolet"), lamps), "CheckBoxL1");
    CheckBoxL1->setGeometry(6, 6, 88, 20);
    CheckBoxL2 = named(new QCheckBox(QStringLiteral(" Visible"), lamps), "CheckBoxL2");
    CheckBoxL2->setGeometry(6, 30, 88, 20);
    handCursor(CheckBoxL1);
    handCursor(CheckBoxL2);

    GroupBox1 = named(new QGroupBox(QStringLiteral("Temperature Control"), this), "GroupBox1");
    GroupBox1->setGeometry(131, 400, 189, 73);
    QWidget* holder = clientArea(GroupBox1);
    LabelT1 = autoSizeLabel(holder, "LabelT1", QStringLiteral("Target"), 11, 11);
    EditT1 = named(new QLineEdit(holder), "EditT1");
    EditT1->setGeometry(63, 8, 40, 21);
    handCursor(EditT1);
    LabelT2 = named(new QLabel(holder), "LabelT2");
    LabelT2->setGeometry(115, 11, 70, 13);
    ShapeT1 = named(new ShapeCircle(holder), "ShapeT1");
    ShapeT1->setGeometry(130, 22, 15, 29);
    ShapeT1->setBrushColour(kGreen);
    LabelT3 = named(new QLabel(holder), "LabelT3");
    LabelT3->setGeometry(11, 35, 110, 13);

    ButtonM1 = button("ButtonM1", QStringLiteral("Restart"), {532, 414, 80, 25}, &TFRMME::ButtonM1Click);
    ButtonM2 = button("ButtonM2", QStringLiteral("Return"), {532, 448, 80, 25}, &TFRMME::ButtonM2Click);

    EditT1->installEventFilter(this);
}

void TFRMME::createScanView() {
    Panel2 = named(new QFrame(this), "Panel2");
    Panel2->setGeometry(0, 0, 620, 480);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel2->setAutoFillBackground(true); // covers every control of the main panel
    Panel2->hide();

    QFont bold = font();
    bold.setBold(true);
    Label3 = named(new QLabel(Panel2), "Label3");
    Label3->setGeometry(178, 1, 229, 20);
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label3->setFont(bold);
    Label3->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));

    GroupBox2 = named(new QGroupBox(QStringLiteral("Wavelength Scan Control (nm)"), Panel2), "GroupBox2");
    GroupBox2->setGeometry(8, 4, 167, 94);
    QWidget* range = clientArea(GroupBox2);
    EditW1 = named(new QLineEdit(range), "EditW1");
    EditW1->setGeometry(5, 10, 40, 21);
    Label1 = autoSizeLabel(range, "Label1", QStringLiteral("nm  to"), 54, 14);
    EditW2 = named(new QLineEdit(range), "EditW2");
    EditW2->setGeometry(93, 10, 40, 21);
    Label2 = autoSizeLabel(range, "Label2", QStringLiteral("nm."), 141, 14);
    Label6 = autoSizeLabel(range, "Label6", QStringLiteral("Wavelength scan range\r\nMin = 200,  Max = 800."),
                           8, 41);

    auto radio = [](QWidget* parent, const char* name, const QString& caption, QRect place) {
        auto* control = named(new QRadioButton(caption, parent), name);
        control->setGeometry(place);
        handCursor(control);
        return control;
    };
    RadioGroup1 = named(new QGroupBox(QStringLiteral("Scan Speed"), Panel2), "RadioGroup1");
    RadioGroup1->setGeometry(182, 20, 220, 38);
    QWidget* speeds = clientArea(RadioGroup1);
    RadioButtonS1 = radio(speeds, "RadioButtonS1", QStringLiteral("Fast"), {6, 2, 66, 18});
    RadioButtonS2 = radio(speeds, "RadioButtonS2", QStringLiteral("Medium"), {78, 2, 66, 18});
    RadioButtonS3 = radio(speeds, "RadioButtonS3", QStringLiteral("Slow"), {150, 2, 62, 18});
    RadioButtonS1->setChecked(true);

    RadioGroup2 = named(new QGroupBox(QStringLiteral("Measurement Mode"), Panel2), "RadioGroup2");
    RadioGroup2->setGeometry(182, 60, 220, 38);
    QWidget* modes = clientArea(RadioGroup2);
    RadioButtonM1 = radio(modes, "RadioButtonM1", QStringLiteral("Absorbance"), {6, 2, 100, 18});
    RadioButtonM2 = radio(modes, "RadioButtonM2", QStringLiteral("Transmittance"), {112, 2, 100, 18});
    RadioButtonM1->setChecked(true);
    connect(RadioButtonM1, &QRadioButton::toggled, this, &TFRMME::RadioButtonM1Change);
    connect(RadioButtonM2, &QRadioButton::toggled, this, &TFRMME::RadioButtonM2Change);

    GroupBox3 = named(new QGroupBox(QStringLiteral("Cursor (nm)"), Panel2), "GroupBox3");
    GroupBox3->setGeometry(409, 4, 96, 94);
    QWidget* cursor = clientArea(GroupBox3);
    EditC1 = named(new QLineEdit(cursor), "EditC1");
    EditC1->setGeometry(6, 10, 40, 21);
    handCursor(EditC1);
    UpDown1 = named(new UpDownControl(cursor), "UpDown1");
    UpDown1->setGeometry(50, 10, 38, 21);
    handCursor(UpDown1);
    connect(UpDown1, &UpDownControl::clicked, this, &TFRMME::UpDown1Click);
    // Readouts: a huge stored value ends in "…" and shows whole as the tooltip.
    auto readout = [cursor](const char* name, const QString& initial, int top) {
        QLabel* label = autoSizeLabel(cursor, name, initial, 12, top);
        label->resize(80, label->height());
        ElideLongText(label);
        return label;
    };
    LabelC1 = readout("LabelC1", QStringLiteral("Abs = 0.0000"), 41);
    LabelC2 = readout("LabelC2", QStringLiteral("Tra = 0.0000"), 59);

    auto button = [this](const char* name, const QString& caption, QRect place, void (TFRMME::*handler)()) {
        auto* control = named(new QPushButton(caption, Panel2), name);
        control->setGeometry(place);
        handCursor(control);
        connect(control, &QPushButton::clicked, this, handler);
        return control;
    };
    ButtonS1 = button("ButtonS1", QStringLiteral("Scan"), {514, 4, 100, 25}, &TFRMME::ButtonS1Click);
    ButtonS2 = button("ButtonS2", QStringLiteral("Return"), {514, 39, 100, 25}, &TFRMME::ButtonS2Click);
    ButtonS3 =
        button("ButtonS3", QStringLiteral("Save and Return"), {514, 73, 100, 25}, &TFRMME::ButtonS3Click);

    PaintBox1 = named(new PaintBox(Panel2), "PaintBox1");
    PaintBox1->setGeometry(3, 101, kPlotWidth, kPlotHeight);
    PaintBox1->setCursor(Qt::CrossCursor);
    PaintBox1->onPaint = [this] { PaintBox1Paint(); };
    connect(PaintBox1, &PaintBox::clicked, this, &TFRMME::PaintBox1Click);

    for (QLineEdit* edit : {EditW1, EditW2, EditC1})
        edit->installEventFilter(this);
}

void TFRMME::nameControls() {
    nameForReaders(EditT1, QStringLiteral("Target temperature"),
                   QStringLiteral("In degrees Celsius, from 10 to 30; Enter sets it."));
    nameForReaders(
        ShapeT1, QStringLiteral("Temperature lamp"),
        QStringLiteral("Green at the target temperature; blinks red while the holder heats or cools."));
    nameForReaders(EditW1, QStringLiteral("Scan start"), GroupBox2->title());
    nameForReaders(EditW2, QStringLiteral("Scan end"), GroupBox2->title());
    nameForReaders(EditC1, QStringLiteral("Cursor wavelength"), GroupBox3->title());
    nameForReaders(UpDown1, QStringLiteral("Move cursor"),
                   QStringLiteral("The left and right arrow keys move the cursor by one point, 0.5 nm."));
    nameForReaders(PaintBox1, QStringLiteral("Spectrum plot"),
                   QStringLiteral("The measured spectrum against wavelength, with the cursor line."));
    nameCaptionedControls();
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
    for (QWidget* control : std::initializer_list<QWidget*>{
             ButtonT1, ButtonT2, ButtonT3, ButtonT4, CheckBoxL1, CheckBoxL2, EditT1, ButtonM1, ButtonM2})
        control->setFocusPolicy(covered ? Qt::NoFocus : Qt::StrongFocus);
    QWidget* focused = focusWidget();
    if (covered && focused && !Panel2->isAncestorOf(focused))
        (ButtonS1->isEnabled() ? ButtonS1 : ButtonS2)->setFocus(Qt::OtherFocusReason);
}

QString TFRMME::SampleCaption() const {
    const int m = validMaterialOrZero();
    if (m == 0)
        return {};
    return QString::fromUtf8(Material(m).Name.data(), static_cast<qsizetype>(Material(m).Name.size())) +
           QStringLiteral(" - ") + integerText(Session().CurrentMeasurement[static_cast<std::size_t>(m)]);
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
    // As the instrument resets every main panel button goes off; the step's
    // table then says which come back.
    showMainPanelControls(MainPanelControls{});

    EditT1->setText(QStringLiteral("20"));
    LabelT2->setText(QStringLiteral("DegC = 20"));
    LabelT3->setText(QStringLiteral("Min: 10    Max: 30"));
    ShapeT1->setBrushColour(kGreen);
    showScanRange();

    LabelM1->setText(SampleCaption());
    Label3->setText(SampleCaption());
    Label5->setText(helpText(m));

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
        setScanCaption(QStringLiteral("Scan"));
        break;
    case ScanCaption::Stop:
        setScanCaption(QStringLiteral("Stop"));
        break;
    case ScanCaption::Clear:
        setScanCaption(QStringLiteral("Clear"));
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
        !ConfirmBox(QStringLiteral("Reference not measured.\r\nAre you sure you want to continue?")))
        return;
    const int m = validMaterialOrZero();
    LoadSampleCuvette(state, Session(), m, currentMeasurement(m));
    showStep();
    ButtonT3->setFocus(Qt::OtherFocusReason); // the next step, for the keyboard
}

void TFRMME::ButtonT2Click() {
    const Solvent solvent = LoadReferenceCuvette(Measurement(), validMaterialOrZero());
    showStep();
    ButtonT3->setFocus(Qt::OtherFocusReason);
    const std::string_view label = ReferenceLabel(solvent);
    const QString caption = QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
    LabelM1->setText(caption);
    Label3->setText(caption);
}

void TFRMME::ButtonT3Click() {
    if (!(CheckBoxL1->isChecked() && CheckBoxL2->isChecked()) &&
        !ConfirmBox(QStringLiteral("One or more lamps is off.\r\nAre you sure you want to continue?")))
        return;
    OpenScanView(Measurement());
    showStep();
    UpDown1->setPosition(Measurement().CursorIndex);
    DrawSpectrumPlot();
}

void TFRMME::ButtonT4Click() {
    InfoBox(QStringLiteral("Not available for this experiment"));
}

void TFRMME::ButtonM1Click() {
    RefreshMeasurementScreen();
}

void TFRMME::ButtonM2Click() {
    ShowScreen(SessionScreen);
}

// ---- Scan view --------------------------------------------------------------

void TFRMME::ButtonS1Click() {
    if (EditW1->text() == kErrorText || EditW2->text() == kErrorText) {
        InfoBox(QStringLiteral("Error in wavelength values."));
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
        LabelT2->setText(QStringLiteral("DegC: ") + text(HolderReading(state)));
    }

    const ScanTick scan = AdvanceScan(state);
    if (scan == ScanTick::Completed)
        showStep();
    if (scan != ScanTick::Idle)
        DrawSpectrumPlot();

    Timer1->start();
}

// ---- Edits ------------------------------------------------------------------

void TFRMME::EditW1Exit() {
    MeasurementState& state = Measurement();
    const RangeEdit edit = SetScanStart(state, EditW1->text().toStdString());
    if (edit.outcome == RangeOutcome::NotANumber) {
        EditW1->setText(kErrorText);
        return;
    }
    if (edit.outcome == RangeOutcome::BelowReference) {
        EditW1->setText(integerText(edit.withinLimits));
        InfoBox(QStringLiteral("Can't measure lower than wavelength range of reference."));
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
        EditW2->setText(kErrorText);
        return;
    }
    if (edit.outcome == RangeOutcome::AboveReference) {
        EditW2->setText(integerText(edit.withinLimits));
        InfoBox(QStringLiteral("Can't measure higher than wavelength range of reference."));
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
    if (!edit.number)
        EditT1->setText(kErrorText);
    else if (edit.limited)
        EditT1->setText(integerText(edit.degrees));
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
            labels.append({QPoint(tick.position, 5), text(tick.label)});
        }

        m_curve.resize(frame.curveLength);
        for (int i = 0; i < frame.curveLength; ++i) {
            const PlotPoint& point = frame.curve[static_cast<std::size_t>(i)];
            m_curve[i] = QPoint(point.x, point.y);
        }
        painter.setPen(kLime);
        if (m_curve.size() > 1)
            painter.drawPolyline(m_curve.constData(), static_cast<int>(m_curve.size()));

        for (const PlotTick& tick : frame.valueTicks) {
            painter.setPen(kGrey);
            painter.drawLine(1, tick.position, 4, tick.position);
            // A gap after the short tick, so that it does not read as a minus sign.
            labels.append({QPoint(kValueLabelLeft, tick.position - 7), text(tick.label)});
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

    const QString absorbance = text(frame.readout.absorbance);
    const QString transmittance = text(frame.readout.transmittance);
    LabelC1->setText(absorbance);
    LabelC2->setText(transmittance);
    EditC1->setText(text(frame.readout.wavelength));
    const QString description =
        QStringLiteral("%1 against wavelength; cursor at %2 nm, %3, %4.")
            .arg(checkedMode() == DisplayMode::Absorbance ? QStringLiteral("Absorbance")
                                                          : QStringLiteral("Transmittance"),
                 EditC1->text(), absorbance, transmittance);
    if (PaintBox1->accessibleDescription() != description)
        PaintBox1->setAccessibleDescription(description);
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
