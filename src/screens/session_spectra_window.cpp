// SPDX-License-Identifier: GPL-3.0-or-later
#include "session_spectra_window.h"

#include "local_texts.h"
#include "session_file.h"
#include "text_safety.h"
#include "tvr_b03_f08_results.h"
#include "tvr_form.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvane {

SessionSpectraWindow::SessionSpectraWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), m_record(std::make_unique<SessionRecord>()) {
    setObjectName(QStringLiteral("SessionSpectra"));
    resize(640, 460);
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, AquaColour());
    setPalette(look);

    auto* materialLabel = new QLabel(tr("Material"), this);
    ORVANE_CONTROL(ComboBoxMaterial, QComboBox, this);
    materialLabel->setBuddy(ComboBoxMaterial);
    connect(ComboBoxMaterial, &QComboBox::currentIndexChanged, this,
            &SessionSpectraWindow::ComboBoxMaterialChange);

    ORVANE_CONTROL(PaintBoxSpectra, ResultsPlot, this);
    PaintBoxSpectra->setMinimumSize(402, 196);
    PaintBoxSpectra->onPaint = [this](QPainter& painter) {
        if (m_model.material() != 0)
            DrawResultsSpectra(painter, PaintBoxSpectra->rect(), m_model, *m_record,
                               m_model.calibrationIndex());
        else
            painter.fillRect(PaintBoxSpectra->rect(), Qt::white);
    };

    ORVANE_CONTROL(LabelSpectra, QLabel, this);
    LabelSpectra->setWordWrap(true);

    ORVANE_CONTROL(ButtonClose, QPushButton, this);
    ButtonClose->setText(tr("Close"));
    ButtonClose->setAutoDefault(false);
    connect(ButtonClose, &QPushButton::clicked, this, &QWidget::close);

    auto* top = new QHBoxLayout;
    top->addWidget(materialLabel);
    top->addWidget(ComboBoxMaterial, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(LabelSpectra, 1);
    bottom->addWidget(ButtonClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(PaintBoxSpectra, 1);
    layout->addLayout(bottom);
}

SessionSpectraWindow::~SessionSpectraWindow() = default;

bool SessionSpectraWindow::Open(const std::string& reference) {
    auto record = std::make_unique<SessionRecord>();
    if (!IsPlainFileName(reference) ||
        ReadSessionFile(SessionsFolder(), reference, *record) != LoadStatus::Loaded)
        return false;
    m_record = std::move(record);
    ReadCompanion(SessionsFolder(), reference, m_companion);
    m_reference = reference;
    m_model = ResultsModel();
    m_model.open(*m_record);
    setWindowTitle(
        tr("Orvane 3 - Spectra of %1 (read only)").arg(QString::fromStdString(VisibleText(reference))));
    const QSignalBlocker quiet(ComboBoxMaterial);
    ComboBoxMaterial->clear();
    for (const int m : m_model.materials())
        ComboBoxMaterial->addItem(MaterialName(m), m);
    if (ComboBoxMaterial->count() > 0) {
        ComboBoxMaterial->setCurrentIndex(0);
        m_model.chooseMaterial(ComboBoxMaterial->itemData(0).toInt());
    }
    showMaterial();
    return true;
}

void SessionSpectraWindow::ComboBoxMaterialChange(int index) {
    if (index < 0)
        return;
    m_model.chooseMaterial(ComboBoxMaterial->itemData(index).toInt());
    showMaterial();
}

void SessionSpectraWindow::showMaterial() {
    QStringList lines;
    for (const int j : m_model.spectra())
        lines << tr("%1: %2 mol/L")
                     .arg(j, 2, 10, QLatin1Char('0'))
                     .arg(ShownNumber(QString::number(m_model.concentration(j), 'g', 4).toStdString()));
    LabelSpectra->setText(
        lines.isEmpty() ? tr("No spectrum measured.")
                        : tr("Measurements %1").arg(lines.join(QStringLiteral(", "))) + QLatin1Char('\n') +
                              TFRMRS::EditionNote(m_companion, *m_record, m_model.material()));
    PaintBoxSpectra->update();
}

} // namespace orvane
