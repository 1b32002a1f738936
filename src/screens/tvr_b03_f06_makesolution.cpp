// SPDX-License-Identifier: GPL-3.0-or-later
#include "tvr_b03_f06_makesolution.h"

#include "accessible_controls.h"
#include "entry_fields.h"
#include "label_text.h"
#include "local_texts.h"
#include "materials.h"
#include "session_file.h"
#include "tvr_b03.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

namespace orvane {
namespace {

// Where the inside of a group box starts, below its caption: the controls of a
// group box are placed relative to this corner.
constexpr int kGroupClientLeft = 2;
constexpr int kGroupClientTop = 14;
constexpr int kLabelAir = 4; // pixels between a label's text and the control or bevel edge beside it

// The material's name, or nothing when no material is chosen.
QString materialName(int m) {
    return MaterialName(m);
}

// The bench model's words that a student reads: its refusals and the lists'
// first item. The model gives them in English; they are marked here so that a
// translation has them. Sizes and volumes are numbers and units and stay as they are.
constexpr const char* kBenchTexts[] = {
    QT_TRANSLATE_NOOP("orvane::TFRMMS", "You need to select a flask size."),
    QT_TRANSLATE_NOOP("orvane::TFRMMS", "You need more than 1.0 mg."),
    QT_TRANSLATE_NOOP("orvane::TFRMMS", "You need more than 1.0 ml."),
    QT_TRANSLATE_NOOP("orvane::TFRMMS", "You need to select a pipette volume."),
    QT_TRANSLATE_NOOP("orvane::TFRMMS", "None"),
};

// A text of the bench model in the program's language.
QString translated(std::string_view english) {
    return TranslatedIfMarked("orvane::TFRMMS", kBenchTexts, english);
}

QString flaskViewText() {
    return TFRMMS::tr("The volumetric flask on the bench, with its graduation mark; "
                      "the liquid rises in it while solvent is added.");
}

QString levelWords(const LevelAtMark& level) {
    switch (level.place) {
    case MarkPlace::NoLiquid:
        return TFRMMS::tr("no liquid in the flask");
    case MarkPlace::AtMark:
        return TFRMMS::tr("liquid at the mark");
    case MarkPlace::Below:
        return level.millimetres == 0
                   ? TFRMMS::tr("liquid just below the mark")
                   : TFRMMS::tr("liquid about %1 mm below the mark").arg(level.millimetres);
    case MarkPlace::Above:
        return level.millimetres == 0
                   ? TFRMMS::tr("liquid just above the mark")
                   : TFRMMS::tr("liquid about %1 mm above the mark").arg(level.millimetres);
    }
    return {};
}

} // namespace

TFRMMS::TFRMMS() : TvrForm(PreparationScreen, tr("Tevra - Orvane 3 - Solutions Preparation")) {
    setObjectName(QStringLiteral("FRMMS"));
    // The View modes show stored values in disabled group boxes: their text
    // must stay readable on aqua.
    readableWhenDisabled(this, QColor(112, 112, 112));

    const auto bevel = [](QFrame* frame, int left, int top, int width, int height) {
        frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
        frame->setGeometry(left, top, width, height);
    };
    const auto label = [](QLabel* control, const QString& caption, int left, int top) {
        control->setText(caption);
        control->move(left, top);
        control->adjustSize();
    };
    const auto button = [](QPushButton* control, const QString& caption, int left, int top, int width,
                           int height) {
        control->setText(caption);
        control->setGeometry(left, top, width, height);
        handCursor(control);
    };
    const auto list = [](QComboBox* control, auto items) {
        for (std::string_view item : items)
            control->addItem(translated(item));
        control->setGeometry(42, 10, 75, 21);
        FitChoiceTexts(control);
        control->setCurrentIndex(0);
        QPalette shown = control->palette(); // the stored choice stays readable when disabled
        shown.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(112, 112, 112));
        control->setPalette(shown);
        handCursor(control);
    };
    // A group box and the panel below its caption that holds its controls.
    const auto group = [](QGroupBox* box, const QString& caption, int left, int top, int width, int height) {
        box->setTitle(caption);
        box->setGeometry(left, top, width, height);
        auto* client = new QWidget(box);
        client->setObjectName(box->objectName() + QStringLiteral("Client"));
        client->setGeometry(kGroupClientLeft, kGroupClientTop, width - 2 * kGroupClientLeft,
                            height - kGroupClientTop - 2);
        return client;
    };

    ORVANE_CONTROL(Bevel1, QFrame, this);
    bevel(Bevel1, 12, 16, 210, 416);
    ORVANE_CONTROL(Bevel2, QFrame, this);
    bevel(Bevel2, 400, 16, 210, 416);

    QFont title(QStringLiteral("Arial"));
    title.setFamilies(
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QApplication::font().family()});
    title.setPixelSize(12);
    title.setBold(true);
    ORVANE_CONTROL(Label1, QLabel, this);
    QPalette red = Label1->palette();
    red.setColor(QPalette::WindowText, TitleColour());
    Label1->setGeometry(17, 27, 200, 14);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(title);
    Label1->setPalette(red);
    m_titleFont = title;
    ORVANE_CONTROL(Label2, QLabel, this);
    Label2->setFont(title);
    Label2->setPalette(red);
    label(Label2, tr("Dilution - %1").arg(1), 423, 24);

    // Stock side.
    ORVANE_CONTROL(GroupBoxA, QGroupBox, this);
    QWidget* a = group(GroupBoxA, tr("Select Flask Size"), 25, 54, 184, 96);
    ORVANE_CONTROL(ComboBoxA1, QComboBox, a);
    list(ComboBoxA1, kFlaskItems);
    ORVANE_CONTROL(ButtonA1, QPushButton, a);
    button(ButtonA1, tr("OK"), 7, 42, 160, 25);

    ORVANE_CONTROL(GroupBoxB, QGroupBox, this);
    QWidget* b = group(GroupBoxB, tr("Weigh Solute (mg)"), 25, 164, 184, 130);
    ORVANE_CONTROL(ButtonB1, QPushButton, b);
    button(ButtonB1, tr("Add solute"), 7, 8, 75, 25);
    ORVANE_CONTROL(ButtonB2, QPushButton, b);
    button(ButtonB2, tr("Stop"), 92, 8, 75, 25);
    ORVANE_CONTROL(LabelB1, QLabel, b);
    LabelB1->setAutoFillBackground(true);
    QPalette aqua = LabelB1->palette();
    aqua.setColor(QPalette::Window, AquaColour());
    LabelB1->setPalette(aqua);
    label(LabelB1, TranslatedReadout(WeightReadout(0.0f, false)), 42, 48);
    ORVANE_CONTROL(ButtonB3, QPushButton, b);
    button(ButtonB3, tr("OK"), 7, 72, 160, 25);

    ORVANE_CONTROL(GroupBoxC, QGroupBox, this);
    QWidget* c = group(GroupBoxC, tr("Fill Flask"), 25, 307, 184, 110);
    ORVANE_CONTROL(ButtonC1, QPushButton, c);
    button(ButtonC1, tr("Add solvent"), 7, 12, 75, 25);
    ORVANE_CONTROL(ButtonC2, QPushButton, c);
    button(ButtonC2, tr("Stop"), 92, 12, 75, 25);
    ORVANE_CONTROL(LabelC1, QLabel, c);
    label(LabelC1, TranslatedReadout(VolumeReadout(0.0f)), 45, 40);
    LabelC1->hide();
    ORVANE_CONTROL(ButtonC3, QPushButton, c);
    button(ButtonC3, tr("OK"), 7, 56, 160, 25);

    // Dilution side.
    ORVANE_CONTROL(GroupBoxD, QGroupBox, this);
    QWidget* d = group(GroupBoxD, tr("Select Flask Size"), 414, 54, 184, 96);
    ORVANE_CONTROL(ComboBoxD1, QComboBox, d);
    list(ComboBoxD1, kFlaskItems);
    ORVANE_CONTROL(ButtonD1, QPushButton, d);
    button(ButtonD1, tr("OK"), 7, 42, 160, 25);

    ORVANE_CONTROL(GroupBoxE, QGroupBox, this);
    QWidget* e = group(GroupBoxE, tr("Pipette Stock Solution"), 414, 164, 184, 96);
    ORVANE_CONTROL(ComboBoxE1, QComboBox, e);
    list(ComboBoxE1, kPipetteItems);
    ORVANE_CONTROL(ButtonE1, QPushButton, e);
    button(ButtonE1, tr("OK"), 7, 42, 160, 25);

    ORVANE_CONTROL(GroupBoxF, QGroupBox, this);
    QWidget* f = group(GroupBoxF, tr("Fill Flask"), 414, 280, 184, 110);
    ORVANE_CONTROL(ButtonF1, QPushButton, f);
    button(ButtonF1, tr("Add solvent"), 8, 12, 75, 25);
    ORVANE_CONTROL(ButtonF2, QPushButton, f);
    button(ButtonF2, tr("Stop"), 92, 12, 75, 25);
    ORVANE_CONTROL(LabelF1, QLabel, f);
    label(LabelF1, TranslatedReadout(VolumeReadout(0.0f)), 47, 42);
    for (QLabel* readout : {LabelB1, LabelC1, LabelF1})
        ElideLongText(readout);
    LabelF1->hide();
    ORVANE_CONTROL(ButtonF3, QPushButton, f);
    button(ButtonF3, tr("OK"), 7, 56, 160, 25);

    // Flask view, heap and speed.
    ORVANE_CONTROL(Image1, PaintedPicture, this);
    Image1->setGeometry(234, 29, kFlaskViewWidth, kFlaskViewHeight);
    Image1->onPaint = [this](QPainter& painter) { Image1Paint(painter); };
    ORVANE_CONTROL(Shape1, TriangleShape, this, Qt::white);
    Shape1->hide();
    ORVANE_CONTROL(TrackBar1, QSlider, this);
    TrackBar1->setOrientation(Qt::Horizontal);
    TrackBar1->setGeometry(234, 434, 151, 25);
    TrackBar1->setRange(0, kSpeedPositions);
    TrackBar1->setSingleStep(1);
    TrackBar1->setPageStep(1);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setTickInterval(1);
    TrackBar1->setValue(0);
    handCursor(TrackBar1);
    ORVANE_CONTROL(Label3, QLabel, this);
    label(Label3, tr("Slow"), 240, 459);
    ORVANE_CONTROL(Label4, QLabel, this);
    label(Label4, tr("Fast"), 350, 459);

    // Bottom row.
    ORVANE_CONTROL(ButtonM1, QPushButton, this);
    button(ButtonM1, tr("Restart"), 25, 448, 75, 25);
    ORVANE_CONTROL(ButtonM2, QPushButton, this);
    button(ButtonM2, tr("Repeat"), 134, 448, 75, 25);
    ORVANE_CONTROL(ButtonM3, QPushButton, this);
    button(ButtonM3, tr("Return"), 416, 448, 75, 25);
    ORVANE_CONTROL(ButtonM4, QPushButton, this);
    button(ButtonM4, tr("Save and Return"), 498, 447, 100, 25);

    ORVANE_CONTROL(Timer1, QTimer, this);
    Timer1->setInterval(100);

    // Keyboard: the steps from top to bottom, then the bottom row from left to right.
    const QList<QWidget*> tabOrder{ComboBoxA1, ButtonA1,   ButtonB1, ButtonB2,   ButtonB3, ButtonC1, ButtonC2,
                                   ButtonC3,   ComboBoxD1, ButtonD1, ComboBoxE1, ButtonE1, ButtonF1, ButtonF2,
                                   ButtonF3,   ButtonM1,   ButtonM2, TrackBar1,  ButtonM3, ButtonM4};
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

    nameForReaders(ComboBoxA1, tr("Stock flask size"), GroupBoxA->title());
    nameForReaders(ComboBoxD1, tr("Dilution flask size"), GroupBoxD->title());
    nameForReaders(ComboBoxE1, tr("Pipette volume"), GroupBoxE->title());
    nameForReaders(
        TrackBar1, tr("Speed"),
        tr("From %1 to %2; the arrow and page keys change it one step.").arg(Label3->text(), Label4->text()));
    nameForReaders(Image1, tr("Flask view"), flaskViewText());
    nameForReaders(Shape1, tr("Solute heap"),
                   tr("The solute weighed into the flask; it grows while solute is added."));
    nameCaptionedControls();
    for (QGroupBox* box : findChildren<QGroupBox*>())
        FitGroupTitle(box);
    fitLabel(Label3, Label4->x() - kLabelAir);
    fitLabel(Label4, ButtonM3->x() - kLabelAir);

    connect(ComboBoxA1, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_bench.stockFlask = index; });
    connect(ComboBoxD1, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_bench.dilutionFlask = index; });
    connect(ComboBoxE1, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_bench.pipette = index; });
    connect(ButtonA1, &QPushButton::clicked, this, &TFRMMS::ButtonA1Click);
    connect(ButtonB1, &QPushButton::clicked, this, &TFRMMS::ButtonB1Click);
    connect(ButtonB2, &QPushButton::clicked, this, &TFRMMS::ButtonB2Click);
    connect(ButtonB3, &QPushButton::clicked, this, &TFRMMS::ButtonB3Click);
    connect(ButtonC1, &QPushButton::clicked, this, &TFRMMS::ButtonC1Click);
    connect(ButtonC2, &QPushButton::clicked, this, &TFRMMS::ButtonC2Click);
    connect(ButtonC3, &QPushButton::clicked, this, &TFRMMS::ButtonC3Click);
    connect(ButtonD1, &QPushButton::clicked, this, &TFRMMS::ButtonD1Click);
    connect(ButtonE1, &QPushButton::clicked, this, &TFRMMS::ButtonE1Click);
    connect(ButtonF1, &QPushButton::clicked, this, &TFRMMS::ButtonF1Click);
    connect(ButtonF2, &QPushButton::clicked, this, &TFRMMS::ButtonF2Click);
    connect(ButtonF3, &QPushButton::clicked, this, &TFRMMS::ButtonF3Click);
    connect(ButtonM1, &QPushButton::clicked, this, &TFRMMS::ButtonM1Click);
    connect(ButtonM2, &QPushButton::clicked, this, &TFRMMS::ButtonM2Click);
    connect(ButtonM3, &QPushButton::clicked, this, &TFRMMS::ButtonM3Click);
    connect(ButtonM4, &QPushButton::clicked, this, &TFRMMS::ButtonM4Click);
    connect(Timer1, &QTimer::timeout, this, &TFRMMS::Timer1Timer);

    FormCreate();
}

#undef ORVANE_CONTROL

void TFRMMS::FormCreate() {
    TheFlaskProfile(); // built once, here
    const FlaskPictureAlpha& alpha = FlaskPicture();
    m_picture = QImage(kFlaskViewWidth, kFlaskViewHeight, QImage::Format_ARGB32);
    for (int y = 0; y < kFlaskViewHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(m_picture.scanLine(y));
        for (int x = 0; x < kFlaskViewWidth; ++x)
            line[x] = qRgba(0, 0, 0, alpha[static_cast<std::size_t>(y * kFlaskViewWidth + x)]);
    }
}

void TFRMMS::RefreshBench() {
    Timer1->stop();
    const int m = Session().CurrentMaterial;
    m_bench.open(PrepareMode, Session(), m);
    TrackBar1->setValue(0);
    Shape1->hide();

    Label1->setText(materialName(m));
    // A long name takes a smaller font rather than losing its ends.
    Label1->setFont(fontFittingWidth(m_titleFont, {Label1->text()}, Label1->width()));
    // Longer still, it ends in "…" and shows whole as the tooltip.
    ElideWhenTooLong(Label1);
    const int k =
        m >= 1 && m <= kMaterialCount ? Session().CurrentMeasurement[static_cast<std::size_t>(m)] : 0;
    Label2->setText(tr("Dilution - %1").arg(k));
    Label2->setFont(m_titleFont);
    Label2->adjustSize();
    fitLabel(Label2, Bevel2->x() + Bevel2->width() - kLabelAir);

    const bool stock = m_bench.layout().stockSide;
    for (QGroupBox* box : {GroupBoxA, GroupBoxB, GroupBoxC})
        box->setVisible(stock);
    for (QGroupBox* box : {GroupBoxD, GroupBoxE, GroupBoxF})
        box->setVisible(!stock);
    Label2->setVisible(!stock);

    showBench();
    DrawFlask();

    if (m_bench.layout().viewOnly)
        ButtonM3->setFocus();
    else if (stock)
        ComboBoxA1->setFocus();
    else
        ComboBoxD1->setFocus();
}

void TFRMMS::showBench() {
    QGroupBox* const groups[] = {GroupBoxA, GroupBoxB, GroupBoxC, GroupBoxD, GroupBoxE, GroupBoxF};
    const int active = m_bench.activeGroup();
    for (int i = 0; i < 6; ++i)
        groups[i]->setEnabled(i == active);

    ButtonM1->setEnabled(m_bench.restartEnabled());
    ButtonM2->setEnabled(m_bench.repeatEnabled());
    ButtonM3->setEnabled(true);
    ButtonM4->setEnabled(m_bench.saveEnabled());

    // A huge stored value ends in "…" inside its group, and shows whole as the tooltip.
    LabelB1->setText(TranslatedReadout(m_bench.weightShown));
    SizeToTextWithinParent(LabelB1);
    LabelC1->setText(TranslatedReadout(m_bench.stockVolumeShown));
    SizeToTextWithinParent(LabelC1);
    LabelF1->setText(TranslatedReadout(m_bench.dilutionVolumeShown));
    SizeToTextWithinParent(LabelF1);

    const std::pair<QComboBox*, int> choices[] = {
        {ComboBoxA1, m_bench.stockFlask}, {ComboBoxD1, m_bench.dilutionFlask}, {ComboBoxE1, m_bench.pipette}};
    for (const auto& [list, index] : choices) {
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(index);
    }
}

void TFRMMS::afterConfirm(BenchMessage message) {
    if (message != BenchMessage::None) {
        InfoBox(translated(MessageText(message)));
        return;
    }
    TrackBar1->setValue(0);
    showBench();
    DrawFlask();
    focusNextStep();
}

void TFRMMS::focusNextStep() {
    QWidget* const first[] = {ComboBoxA1, ButtonB1, ButtonC1, ComboBoxD1, ComboBoxE1, ButtonF1};
    const int active = m_bench.activeGroup();
    if (active >= 0 && active < 6)
        first[active]->setFocus(Qt::OtherFocusReason);
    else if (ButtonM4->isEnabled())
        ButtonM4->setFocus(Qt::OtherFocusReason);
}

void TFRMMS::describeLevel(const FlaskOverlay& overlay, bool announce) {
    const QString words = levelWords(LevelAgainstMark(overlay));
    if (words == m_levelWords)
        return;
    m_levelWords = words;
    Image1->setAccessibleDescription(QStringLiteral("%1 %2.").arg(flaskViewText(), words));
    if (announce)
        Announce(this, words);
}

void TFRMMS::announceStep() {
    QGroupBox* const groups[] = {GroupBoxA, GroupBoxB, GroupBoxC, GroupBoxD, GroupBoxE, GroupBoxF};
    const int active = m_bench.activeGroup();
    if (active >= 0 && active < 6)
        Announce(this, CaptionWithoutMnemonics(groups[active]->title()));
}

void TFRMMS::DrawFlask() {
    const FlaskOverlay overlay = orvane::DrawFlask(m_bench.state, TheFlaskProfile());
    // Said while solvent runs in (drawn by the timer); otherwise only described.
    describeLevel(overlay, m_ticking);
    if (overlay.heap == HeapChange::Show) {
        const HeapShape& heap = overlay.heapShape;
        Shape1->setGeometry(Image1->x() + heap.left, Image1->y() + heap.top, heap.width, heap.height);
        Shape1->show();
        Shape1->raise();
    } else if (overlay.heap == HeapChange::Hide) {
        Shape1->hide();
    }
    Image1->update();
}

void TFRMMS::Image1Paint(QPainter& painter) {
    painter.drawImage(0, 0, m_picture);
    const FlaskOverlay overlay = orvane::DrawFlask(m_bench.state, TheFlaskProfile());
    for (int i = 0; i < overlay.lineCount; ++i) {
        const FlaskLine& line = overlay.lines[static_cast<std::size_t>(i)];
        painter.fillRect(line.x1, line.row, line.x2 - line.x1, 1, line.black ? Qt::black : Qt::white);
    }
}

void TFRMMS::ButtonA1Click() {
    afterConfirm(m_bench.confirmStockFlask());
}

void TFRMMS::ButtonB1Click() {
    const int m = Session().CurrentMaterial;
    m_bench.startWeighing(m >= 1 && m <= kMaterialCount ? Material(m).MaxSolutePerMl : 0.0f);
    Timer1->start();
}

void TFRMMS::ButtonB2Click() {
    Timer1->stop();
    m_bench.stopWeighing();
}

void TFRMMS::ButtonB3Click() {
    Timer1->stop();
    afterConfirm(m_bench.confirmWeight());
}

void TFRMMS::ButtonC1Click() {
    m_bench.startStockFill();
    Timer1->start();
}

void TFRMMS::ButtonC2Click() {
    Timer1->stop();
    m_bench.stopStockFill();
    Announce(this, m_levelWords);
}

void TFRMMS::ButtonC3Click() {
    Timer1->stop();
    afterConfirm(m_bench.confirmStockFill());
}

void TFRMMS::ButtonD1Click() {
    afterConfirm(m_bench.confirmDilutionFlask());
}

void TFRMMS::ButtonE1Click() {
    afterConfirm(m_bench.confirmPipette());
}

void TFRMMS::ButtonF1Click() {
    m_bench.startDilutionFill();
    Timer1->start();
}

void TFRMMS::ButtonF2Click() {
    Timer1->stop();
    m_bench.stopDilutionFill();
    Announce(this, m_levelWords);
}

void TFRMMS::ButtonF3Click() {
    Timer1->stop();
    afterConfirm(m_bench.confirmDilutionFill());
}

void TFRMMS::ButtonM1Click() {
    Timer1->stop();
    RefreshBench();
    announceStep();
}

void TFRMMS::ButtonM2Click() {
    Timer1->stop();
    m_bench.repeat();
    showBench();
    DrawFlask();
    announceStep();
}

void TFRMMS::ButtonM3Click() {
    Timer1->stop();
    ShowScreen(SessionScreen);
}

void TFRMMS::ButtonM4Click() {
    Timer1->stop();
    if (m_bench.saveEnabled() && m_bench.store(Session(), Session().CurrentMaterial))
        SaveSession();
    ShowScreen(SessionScreen);
}

void TFRMMS::Timer1Timer() {
    Timer1->stop();
    m_bench.tick(TrackBar1->value());
    LabelB1->setText(TranslatedReadout(m_bench.weightShown));
    SizeToTextWithinParent(LabelB1);
    LabelC1->setText(TranslatedReadout(m_bench.stockVolumeShown));
    LabelF1->setText(TranslatedReadout(m_bench.dilutionVolumeShown));
    m_ticking = true;
    DrawFlask();
    m_ticking = false;
    Timer1->start();
}

void TFRMMS::FormClose() {
    Timer1->stop();
}

} // namespace orvane
