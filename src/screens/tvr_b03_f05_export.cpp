// SPDX-License-Identifier: GPL-3.0-or-later
#include "tvr_b03_f05_export.h"

#include "local_texts.h"
#include "materials.h"
#include "report_file.h"
#include "report_workbook.h"
#include "session_file.h"
#include "tvr_b03.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStandardPaths>

#include <cerrno>

namespace orvane {
namespace {

constexpr int kGridLeft = 230; // first column's box and label
constexpr int kColumnStep = 35;
constexpr int kRowStep = 15;
constexpr int kRowLabelLeft = 60;
constexpr int kRowLabelGap = 8; // at least, between a material's name and its first box

QChar rowLetter(int m) {
    return QChar(u'A' + (m - 1));
}

// The long time format with its time-zone fields (t .. tttt) taken out, so the
// report carries hours, minutes and seconds only.
QString longTimeWithoutZone(const QLocale& locale) {
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString kept;
    bool quoted = false;
    for (QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't')
            continue;
        kept += c;
    }
    return kept.simplified();
}

} // namespace

QString TFRMEX::ReportNotCreated() {
    return tr("The report file could not be created:\r\n%1\r\n"
              "Check that the folder exists and that you may write to it.");
}
QString TFRMEX::WorkbookFilter() {
    //: A file type of the save dialog: keep the pattern in brackets as it is.
    return tr("Spreadsheet workbook (*.xlsx)");
}
QString TFRMEX::ReportNotReplaced() {
    return tr("The report file could not be replaced:\r\n%1\r\n"
              "You may not change this file (it is read-only or belongs to someone else).\r\n"
              "Choose another name.");
}
QString TFRMEX::ReportNotWritten() {
    return tr("The report file could not be written:\r\n%1\r\nNo report was saved.");
}

TFRMEX::TFRMEX()
    : TvrForm(ExportScreen, tr("Tevra - Orvane 3 - Export")),
      m_reportPath(QDir(DefaultReportFolder()).filePath(QStringLiteral("export.csv"))) {
    setObjectName(QStringLiteral("FRMEX"));
    setWindowFlag(Qt::WindowStaysOnTopHint);

    const auto button = [this](QPushButton* member, const QString& text, QRect place,
                               void (TFRMEX::*handler)()) {
        member->setText(text);
        member->setGeometry(place);
        handCursor(member);
        connect(member, &QPushButton::clicked, this, handler);
    };

    ORVANE_CONTROL(Label00, QLabel, this);
    Label00->setText(tr("The export function allows information about the various measurement "
                        "sections to be output. Either \".txt\" or \".csv\"\n"
                        "files can be saved. The \".csv\" files can be read by spreadsheets. "
                        "Check boxes to select sections - then press <Export>."));
    Label00->setTextFormat(Qt::PlainText);
    Label00->setGeometry(26, 3, 577, 26);
    // A longer translation takes a smaller font, its lines kept in the label's place.
    if (const QStringList lines = Label00->text().split(QLatin1Char('\n'));
        fontFittingWidth(Label00->font(), lines, Label00->contentsRect().width()).pixelSize() <
        Label00->fontInfo().pixelSize())
        Label00->setFont(fontFittingWidth(Label00->font(), lines, Label00->contentsRect().width()));

    ORVANE_CONTROL(Bevel1, QFrame, this);
    placeBevel(Bevel1, 26, 33, 570, 410);

    ORVANE_CONTROL(ButtonS1, QPushButton, this);
    button(ButtonS1, tr("Select all"), {60, 40, 60, 20}, &TFRMEX::ButtonS1Click);
    ORVANE_CONTROL(ButtonS2, QPushButton, this);
    button(ButtonS2, tr("Clear all"), {128, 40, 60, 20}, &TFRMEX::ButtonS2Click);

    for (int k = 1; k <= kMeasurementCount; ++k) {
        const QString number = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
        QLabel*& column = LabelColumn[static_cast<std::size_t>(k)];
        column = NamedControl<QLabel>(this, QStringLiteral("Label") + number);
        placeLabel(column, number, kGridLeft + kColumnStep * (k - 1), 44);
    }
    // FormCreate: the row labels carry the material names, all in one font: the
    // screen's, unless a name would not end clear of the first column, then
    // the largest that lets every name do so.
    QStringList names;
    for (int m = 1; m <= kMaterialCount; ++m)
        names << MaterialName(m);
    const QFont rowFont = fontFittingWidth(font(), names, kGridLeft - kRowLabelLeft - kRowLabelGap);
    // A box that can be marked is white; one without a measured spectrum is
    // an empty frame on the background, its mark (if any) grey.
    QPalette boxLook = palette();
    boxLook.setColor(QPalette::Active, QPalette::Base, Qt::white);
    boxLook.setColor(QPalette::Inactive, QPalette::Base, Qt::white);
    boxLook.setColor(QPalette::Disabled, QPalette::Base, boxLook.color(QPalette::Active, QPalette::Window));
    boxLook.setColor(QPalette::Active, QPalette::Text, Qt::black);
    boxLook.setColor(QPalette::Inactive, QPalette::Text, Qt::black);
    boxLook.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    for (int m = 1; m <= kMaterialCount; ++m) {
        QLabel*& row = LabelRow[static_cast<std::size_t>(m)];
        row = NamedControl<QLabel>(this, QStringLiteral("Label") + rowLetter(m));
        placeLabel(row, names[m - 1], kRowLabelLeft, 64 + kRowStep * (m - 1));
        row->setFont(rowFont);
        row->adjustSize();
        for (int k = 1; k <= kMeasurementCount; ++k) {
            auto* box = NamedControl<QCheckBox>(this, CheckBoxName(m, k));
            box->setPalette(boxLook);
            box->setGeometry(kGridLeft + kColumnStep * (k - 1), 63 + kRowStep * (m - 1), 20, 19);
            handCursor(box);
            nameForReaders(box, tr("%1, measurement %2").arg(names[m - 1]).arg(k, 2, 10, QLatin1Char('0')));
            CheckBox[static_cast<std::size_t>(m)][static_cast<std::size_t>(k)] = box;
        }
    }

    ORVANE_CONTROL(ButtonM1, QPushButton, this);
    button(ButtonM1, tr("Export"), {26, 448, 100, 25}, &TFRMEX::ButtonM1Click);
    ORVANE_CONTROL(ButtonM2, QPushButton, this);
    button(ButtonM2, tr("Return"), {496, 448, 100, 25}, &TFRMEX::ButtonM2Click);
    fitCaptions();
    nameCaptionedControls();

    RefreshExportScreen();
}

QString TFRMEX::CheckBoxName(int m, int k) {
    return QStringLiteral("CheckBox%1%2").arg(rowLetter(m)).arg(k, 2, 10, QLatin1Char('0'));
}

void TFRMEX::RefreshExportScreen() {
    const SessionRecord& record = Session();
    for (int m = 1; m <= kMaterialCount; ++m)
        for (int k = 1; k <= kMeasurementCount; ++k)
            CheckBox[static_cast<std::size_t>(m)][static_cast<std::size_t>(k)]->setEnabled(
                record.SpectrumMeasured[m][k]);
}

void TFRMEX::ButtonS1Click() {
    for (int m = 1; m <= kMaterialCount; ++m)
        for (int k = 1; k <= kMeasurementCount; ++k)
            if (QCheckBox* box = CheckBox[static_cast<std::size_t>(m)][static_cast<std::size_t>(k)];
                box->isEnabled())
                box->setChecked(true);
}

void TFRMEX::ButtonS2Click() {
    for (int m = 1; m <= kMaterialCount; ++m)
        for (int k = 1; k <= kMeasurementCount; ++k)
            if (QCheckBox* box = CheckBox[static_cast<std::size_t>(m)][static_cast<std::size_t>(k)];
                box->isEnabled())
                box->setChecked(false);
}

void TFRMEX::ButtonM1Click() {
    const SaveDialogRequest request{
        m_reportPath,
        {//: A file type of the save dialog: keep the pattern in brackets as it is.
         tr("Spreadsheet / CSV file (*.csv)"), tr("Text file (*.txt)"), WorkbookFilter()},
        QStringLiteral("csv")};
    const QString path = RunSaveDialog(this, request);
    if (path.isEmpty())
        return;
    m_reportPath = path;

    // A marked box whose spectrum is no longer measured (disabled) is not exported.
    ExportSelection = {};
    for (int m = 1; m <= kMaterialCount; ++m)
        for (int k = 1; k <= kMeasurementCount; ++k) {
            const QCheckBox* box = CheckBox[static_cast<std::size_t>(m)][static_cast<std::size_t>(k)];
            ExportSelection[static_cast<std::size_t>(m)][static_cast<std::size_t>(k)] =
                box->isChecked() && box->isEnabled();
        }

    const std::string report =
        BuildReport(Session(), ExportSelection,
                    ReportDateText(QDateTime::currentDateTime(), QLocale::system()).toStdString());
    // A name ending in .xlsx gets the workbook, any other the report's text.
    const std::string file = QFile::encodeName(path).toStdString();
    const bool workbook = path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive);
    int error = 0;
    const FileWriteResult result =
        workbook ? WriteReportWorkbook(file, ReportRows(report),
                                       QFile::encodeName(QDir::tempPath()).toStdString(), &error)
                 : WriteFileWhole(file, report, &error);
    switch (result) {
    case FileWriteResult::Written:
        break;
    case FileWriteResult::CannotCreate:
        // An existing file this user may not change is not a missing folder.
        if ((error == EACCES || error == EPERM) && QFileInfo(path).isFile())
            InfoBox(ReportNotReplaced().arg(path));
        else
            InfoBox(ReportNotCreated().arg(path));
        break;
    case FileWriteResult::CannotWrite:
        InfoBox(ReportNotWritten().arg(path));
        break;
    }
}

void TFRMEX::ButtonM2Click() {
    ShowScreen(SessionScreen);
}

QString TFRMEX::DefaultReportFolder() {
    // The user's own documents, not the working folder that a class may share.
    for (const QStandardPaths::StandardLocation place :
         {QStandardPaths::DocumentsLocation, QStandardPaths::HomeLocation}) {
        const QString folder = QStandardPaths::writableLocation(place);
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::currentPath();
}

QString TFRMEX::ReportDateText(const QDateTime& now, const QLocale& locale) {
    return locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(now.time(), longTimeWithoutZone(locale));
}

} // namespace orvane
