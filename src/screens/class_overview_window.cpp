// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_overview_window.h"

#include "class_results.h"
#include "controls.h"
#include "entry_fields.h"
#include "local_texts.h"
#include "password.h"
#include "session_creation.h"
#include "session_file.h"
#include "session_spectra_window.h"
#include "text_safety.h"
#include "tvr_b03.h"
#include "tvr_form.h"
#include "whole_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPen>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <ctime>

namespace orvane {
namespace {

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

// A file name as the supervisor sees it: controls and invisible characters
// shown, so that no file passes for another student's session.
QString shown(const std::string& fileName) {
    return qt(VisibleText(fileName));
}

// The words of the class folder's model that the supervisor reads, a file's
// state and a failed write: the model gives them in English; they are marked
// here so that a translation has them.
constexpr const char* kModelTexts[] = {
    QT_TRANSLATE_NOOP("orvane::ClassOverviewWindow", "Short file"),
    QT_TRANSLATE_NOOP("orvane::ClassOverviewWindow", "Not a regular file"),
    QT_TRANSLATE_NOOP("orvane::ClassOverviewWindow", "Unreadable"),
    QT_TRANSLATE_NOOP("orvane::ClassOverviewWindow", "Not a session"),
    QT_TRANSLATE_NOOP("orvane::ClassOverviewWindow", "File creation failed."),
};

// A text of the model in the program's language.
QString translated(std::string_view english) {
    return TranslatedIfMarked("orvane::ClassOverviewWindow", kModelTexts, english);
}

// An item that sorts by number.
QTableWidgetItem* numberItem(int value) {
    auto* item = new QTableWidgetItem;
    item->setData(Qt::DisplayRole, value);
    return item;
}

QTableWidgetItem* textItem(const QString& text) {
    return new QTableWidgetItem(text);
}

QString savedText(std::int64_t seconds) {
    if (seconds <= 0)
        return {};
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

RosterFileDialog& rosterFileDialog() {
    static RosterFileDialog dialog = [](QWidget* parent) {
        return QFileDialog::getOpenFileName(
            parent, ClassOverviewWindow::tr("Sessions from a Class Roster"), QString(),
            ClassOverviewWindow::tr("Class roster (*.csv *.txt);;All files (*)"));
    };
    return dialog;
}

SlipPrintDialog& slipPrintDialog() {
    static SlipPrintDialog dialog = [](QWidget* parent, QPrinter& printer) {
        QPrintDialog box(&printer, parent);
        box.setWindowTitle(ClassOverviewWindow::tr("Print Password Slips"));
        return box.exec() == QDialog::Accepted;
    };
    return dialog;
}

// A button of the window's rows: Return and Enter stay with the table and the filter.
void button(QPushButton* control, const QString& caption) {
    control->setText(caption);
    control->setAutoDefault(false);
}

} // namespace

SlipPrintDialog SetSlipPrintDialog(SlipPrintDialog dialog) {
    SlipPrintDialog previous = std::move(slipPrintDialog());
    slipPrintDialog() = std::move(dialog);
    return previous;
}

RosterFileDialog SetRosterFileDialog(RosterFileDialog dialog) {
    RosterFileDialog previous = std::move(rosterFileDialog());
    rosterFileDialog() = std::move(dialog);
    return previous;
}

ClassOverviewWindow::ClassOverviewWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), randomBytes(FillRandomBytes),
      m_reader(std::make_unique<OverviewReader>()) {
    setObjectName(QStringLiteral("ClassOverview"));
    setWindowTitle(tr("Orvane 3 - Class Overview"));
    resize(860, 520);
    // The program's look: the screens' aqua behind white tables.
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, AquaColour());
    setPalette(look);

    auto* filterLabel = new QLabel(tr("Filter"), this);
    ORVANE_CONTROL(EditFilter, QLineEdit, this);
    EditFilter->setPlaceholderText(tr("Reference, names or material"));
    EditFilter->setClearButtonEnabled(true);
    filterLabel->setBuddy(EditFilter);
    connect(EditFilter, &QLineEdit::textChanged, this, &ClassOverviewWindow::FilterChanged);

    ORVANE_CONTROL(TableSessions, QTableWidget, this);
    TableSessions->setColumnCount(ColumnCount);
    // The headers on screen; the class results file has its own, which stay as they are.
    TableSessions->setHorizontalHeaderLabels({tr("Reference"), tr("Student names"), tr("Material"),
                                              tr("Stock solutions"), tr("Dilutions"), tr("Spectra"),
                                              tr("Last saved"), tr("Open now on"), tr("File")});
    TableSessions->setSelectionBehavior(QAbstractItemView::SelectRows);
    TableSessions->setSelectionMode(QAbstractItemView::SingleSelection);
    TableSessions->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TableSessions->verticalHeader()->hide();
    TableSessions->horizontalHeader()->setStretchLastSection(true);
    // A longer translation of a title widens its column; the table scrolls to it.
    WidenColumnsToTitles(TableSessions->horizontalHeader());
    TableSessions->setSortingEnabled(true);
    TableSessions->sortByColumn(ColReference, Qt::AscendingOrder);
    connect(TableSessions, &QTableWidget::itemSelectionChanged, this, &ClassOverviewWindow::SelectionChanged);

    ORVANE_CONTROL(LabelStatus, QLabel, this);

    button(ORVANE_CONTROL(ButtonRefresh, QPushButton, this), tr("Refresh"));
    button(ORVANE_CONTROL(ButtonResults, QPushButton, this), tr("Export Class Results..."));
    button(ORVANE_CONTROL(ButtonPassword, QPushButton, this), tr("New Password..."));
    button(ORVANE_CONTROL(ButtonDelete, QPushButton, this), tr("Delete Session..."));
    button(ORVANE_CONTROL(ButtonRoster, QPushButton, this), tr("Sessions from Roster..."));
    button(ORVANE_CONTROL(ButtonSpectra, QPushButton, this), tr("View Spectra..."));
    connect(ButtonRefresh, &QPushButton::clicked, this, &ClassOverviewWindow::Refresh);
    connect(ButtonResults, &QPushButton::clicked, this, &ClassOverviewWindow::ButtonResultsClick);
    connect(ButtonPassword, &QPushButton::clicked, this, &ClassOverviewWindow::ButtonPasswordClick);
    connect(ButtonDelete, &QPushButton::clicked, this, &ClassOverviewWindow::ButtonDeleteClick);
    connect(ButtonRoster, &QPushButton::clicked, this, &ClassOverviewWindow::ButtonRosterClick);
    connect(ButtonSpectra, &QPushButton::clicked, this, &ClassOverviewWindow::ButtonSpectraClick);

    auto* top = new QHBoxLayout;
    top->addWidget(filterLabel);
    top->addWidget(EditFilter, 1);
    top->addWidget(ButtonRefresh);
    auto* actions = new QHBoxLayout;
    actions->addWidget(ButtonSpectra);
    actions->addWidget(ButtonPassword);
    actions->addWidget(ButtonDelete);
    actions->addStretch(1);
    actions->addWidget(ButtonRoster);
    actions->addWidget(ButtonResults);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(TableSessions, 1);
    layout->addWidget(LabelStatus);
    layout->addLayout(actions);

    m_fillTimer = new QTimer(this);
    m_fillTimer->setInterval(0);
    connect(m_fillTimer, &QTimer::timeout, this, [this] {
        if (!FillTick())
            m_fillTimer->stop();
    });
    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setSingleShot(true);
    m_refreshTimer->setInterval(400);
    connect(m_refreshTimer, &QTimer::timeout, this, &ClassOverviewWindow::RefreshTick);
    m_pollTimer = new QTimer(this);
    m_pollTimer->setInterval(3000);
    connect(m_pollTimer, &QTimer::timeout, this, &ClassOverviewWindow::PollTick);
    m_watcher = new QFileSystemWatcher(this);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &ClassOverviewWindow::FolderChanged);

    SelectionChanged();
}

ClassOverviewWindow::~ClassOverviewWindow() = default;

void ClassOverviewWindow::Refresh() {
    m_keepSelected = SelectedFile();
    const QString folder = qt(SessionsFolder().string());
    if (!m_watcher->directories().contains(folder))
        m_watcher->addPath(folder);
    if (OnNetworkFileSystem(SessionsFolder()) != m_pollTimer->isActive()) {
        if (m_pollTimer->isActive())
            m_pollTimer->stop();
        else
            m_pollTimer->start();
    }
    m_folderRead = ListSessionFiles(SessionsFolder(), m_pending, &m_lockNames);
    m_next = 0;
    m_refreshAfterFill = false;
    m_known.clear();
    for (OverviewRow& row : m_rows)
        m_known.emplace(row.fileName, std::move(row));
    m_rows.clear();
    m_bytesRead = 0;
    TableSessions->setSortingEnabled(false);
    TableSessions->setRowCount(0);
    showStatus();
    if (Filling())
        m_fillTimer->start();
    else
        FillTick();
}

bool ClassOverviewWindow::FillTick() {
    const LockView locks{ThisProgram(), static_cast<std::int64_t>(std::time(nullptr)), ProcessRuns,
                         &m_lockNames};
    std::vector<OverviewRow> rows =
        m_reader->read(SessionsFolder(), m_pending, m_next, kRowsPerTick, locks, &m_bytesRead,
                       [this](const std::string& fileName) -> const OverviewRow* {
                           const auto known = m_known.find(fileName);
                           return known == m_known.end() ? nullptr : &known->second;
                       });
    m_next += rows.size();
    for (OverviewRow& row : rows) {
        m_rows.push_back(std::move(row));
        addRow(m_rows.back());
    }
    if (Filling()) {
        showStatus();
        return true;
    }
    m_known.clear();
    if (m_refreshAfterFill)
        m_refreshTimer->start();
    TableSessions->setSortingEnabled(true);
    for (int r = 0; r < TableSessions->rowCount(); ++r)
        if (TableSessions->item(r, ColReference)->data(Qt::UserRole).toString() == m_keepSelected)
            TableSessions->selectRow(r);
    FilterChanged();
    showStatus();
    return false;
}

void ClassOverviewWindow::addRow(const OverviewRow& row) {
    const int r = TableSessions->rowCount();
    TableSessions->insertRow(r);
    const bool session = row.status == HeadStatus::Session;
    auto* reference = textItem(shown(row.reference));
    reference->setData(Qt::UserRole, qt(row.fileName));
    TableSessions->setItem(r, ColReference, reference);
    TableSessions->setItem(r, ColNames, textItem(qt(row.studentNames)));
    // Every material worked with, in the program's language, in full where the column cuts the list short.
    QStringList used;
    for (const int m : row.materialsUsed)
        used << MaterialName(m);
    auto* materials = textItem(session ? used.join(QStringLiteral("; ")) : QString());
    materials->setToolTip(materials->text());
    TableSessions->setItem(r, ColMaterial, materials);
    TableSessions->setItem(r, ColStocks, session ? numberItem(row.progress.stocks) : textItem({}));
    TableSessions->setItem(r, ColDilutions, session ? numberItem(row.progress.dilutions) : textItem({}));
    TableSessions->setItem(r, ColSpectra, session ? numberItem(row.progress.spectra) : textItem({}));
    TableSessions->setItem(r, ColSaved, textItem(savedText(row.lastSaved)));
    TableSessions->setItem(r, ColOpen,
                           textItem(qt(LockText(row.lock, static_cast<std::int64_t>(std::time(nullptr))))));
    QString status = shown(row.fileName);
    if (!session)
        status = tr("%1: %2").arg(shown(row.fileName), translated(HeadStatusText(row.status)));
    else if (!row.referenceMatches())
        status = tr("%1: holds session %2").arg(shown(row.fileName), qt(row.storedReference));
    TableSessions->setItem(r, ColStatus, textItem(status));
    if (!session)
        for (int c = 0; c < ColumnCount; ++c)
            TableSessions->item(r, c)->setForeground(Qt::darkRed);
}

void ClassOverviewWindow::showStatus() {
    QString text;
    if (!m_folderRead)
        text = tr("The Sessions folder cannot be read.");
    else if (Filling())
        text = tr("Reading %1 of %n files...", nullptr, static_cast<int>(m_pending.size())).arg(m_next);
    else
        text = tr("%n files in %1.", nullptr, static_cast<int>(m_rows.size()))
                   .arg(qt(SessionsFolder().string()));
    LabelStatus->setText(text);
}

void ClassOverviewWindow::FolderChanged() {
    if (Filling())
        m_refreshAfterFill = true;
    else
        m_refreshTimer->start();
}

void ClassOverviewWindow::RefreshTick() {
    m_refreshTimer->stop();
    if (Filling())
        m_refreshAfterFill = true;
    else
        Refresh();
}

void ClassOverviewWindow::PollTick() {
    if (!Filling() && !m_refreshTimer->isActive())
        Refresh();
}

bool ClassOverviewWindow::Polling() const {
    return m_pollTimer->isActive();
}

void ClassOverviewWindow::FilterChanged() {
    const QString filter = EditFilter->text().trimmed();
    for (int r = 0; r < TableSessions->rowCount(); ++r) {
        bool match = filter.isEmpty();
        for (int c = 0; c < ColumnCount && !match; ++c)
            match = TableSessions->item(r, c)->text().contains(filter, Qt::CaseInsensitive);
        TableSessions->setRowHidden(r, !match);
    }
    SelectionChanged();
}

QString ClassOverviewWindow::SelectedFile() const {
    const QList<QTableWidgetItem*> items = TableSessions->selectedItems();
    for (QTableWidgetItem* item : items)
        if (item->column() == ColReference && !TableSessions->isRowHidden(item->row()))
            return item->data(Qt::UserRole).toString();
    return {};
}

const OverviewRow* ClassOverviewWindow::selectedRow() const {
    const std::string file = SelectedFile().toStdString();
    for (const OverviewRow& row : m_rows)
        if (!file.empty() && row.fileName == file)
            return &row;
    return nullptr;
}

void ClassOverviewWindow::SelectionChanged() {
    const OverviewRow* row = selectedRow();
    ButtonDelete->setEnabled(row && row->status != HeadStatus::NotRegular);
    ButtonPassword->setEnabled(row && row->status == HeadStatus::Session && row->referenceMatches());
    ButtonSpectra->setEnabled(row && row->status == HeadStatus::Session && row->progress.spectra > 0);
}

void ClassOverviewWindow::ButtonDeleteClick() {
    const OverviewRow* row = selectedRow();
    if (!row)
        return;
    const OverviewRow chosen = *row;
    QString question = chosen.studentNames.empty()
                           ? tr("Delete the session file %1?\r\nAll the work saved in it will be lost.")
                                 .arg(shown(chosen.fileName))
                           : tr("Delete the session file %1 of %2?\r\nAll the work saved in it will be lost.")
                                 .arg(shown(chosen.fileName), qt(chosen.studentNames));
    if (chosen.lock.state == LockState::HeldByOther)
        question += QStringLiteral("\r\n") +
                    tr("It is open now on %1.")
                        .arg(qt(LockText(chosen.lock, static_cast<std::int64_t>(std::time(nullptr)))));
    if (!ConfirmBox(question))
        return;
    if (!DeleteSessionFile(SessionsFolder(), chosen.fileName))
        InfoBox(tr("The session file %1 could not be deleted.").arg(shown(chosen.fileName)));
    Refresh();
}

void ClassOverviewWindow::ButtonSpectraClick() {
    const OverviewRow* row = selectedRow();
    if (!row || row->status != HeadStatus::Session)
        return;
    if (!Spectra)
        Spectra = new SessionSpectraWindow(this);
    if (!Spectra->Open(row->reference)) {
        InfoBox(tr("The session %1 cannot be read.").arg(shown(row->reference)));
        return;
    }
    Spectra->show();
    Spectra->raise();
    Spectra->activateWindow();
}

void ClassOverviewWindow::ButtonPasswordClick() {
    const OverviewRow* row = selectedRow();
    if (!row || row->status != HeadStatus::Session)
        return;
    const std::string reference = row->reference;
    QString question = tr("Give the session %1 a new password?\r\nThe old password will no longer open it.")
                           .arg(shown(reference));
    if (row->lock.state == LockState::HeldByOther)
        question += QStringLiteral("\r\n") +
                    tr("It is open now on %1: ask the student to log out first.")
                        .arg(qt(LockText(row->lock, static_cast<std::int64_t>(std::time(nullptr)))));
    if (!ConfirmBox(question))
        return;
    const std::string password = GenerateReadablePassword(randomBytes);
    if (!ChangeSessionPassword(SessionsFolder(), reference, password)) {
        InfoBox(tr("The password of session %1 could not be changed.").arg(shown(reference)));
        return;
    }
    InfoBox(tr("The new password of session %1 is:\r\n%2").arg(shown(reference), qt(password)));
    Refresh();
}

void ClassOverviewWindow::ButtonResultsClick() {
    const QString path = RunSaveDialog(
        this,
        {QStringLiteral("class-results.csv"), {tr("Spreadsheet / CSV file (*.csv)")}, QStringLiteral("csv")});
    if (path.isEmpty())
        return;
    if (path.endsWith(QStringLiteral(".tvr"), Qt::CaseInsensitive)) {
        InfoBox(tr("The class results go to a .csv file, never over a session file."));
        return;
    }
    const ClassResults results = CollectClassResults(SessionsFolder());
    ReplaceOptions options;
    const std::filesystem::path target(path.toStdString());
    options.temporaryStem = target.filename().string();
    if (!results.folderRead || !ReplaceFileWhole(target, results.csv, options).ok()) {
        InfoBox(translated(kFileCreationFailed));
        return;
    }
    //: %1 is "%n spectra", %2 is "%n sessions"
    QString told = tr("Class results written: %1 of %2.")
                       .arg(tr("%n spectra", nullptr, static_cast<int>(results.spectra)),
                            tr("%n sessions", nullptr, static_cast<int>(results.sessions)));
    if (!results.skipped.empty())
        told += QStringLiteral("\r\n") + tr("%n files that are no readable session were left out.", nullptr,
                                            static_cast<int>(results.skipped.size()));
    InfoBox(told);
}

void ClassOverviewWindow::ButtonRosterClick() {
    const QString path = rosterFileDialog() ? rosterFileDialog()(this) : QString();
    if (path.isEmpty())
        return;
    // A class roster is a few kilobytes; this only keeps a wrong file from being read whole.
    constexpr std::size_t kMaxRosterBytes = 4 * 1024 * 1024;
    std::string text;
    int error = 0;
    if (ReadRegularFile(path.toStdString(), kMaxRosterBytes, text, &error) != OpenStatus::Opened) {
        InfoBox(tr("The roster %1 cannot be read.").arg(path));
        return;
    }
    Roster roster = ParseRoster(text);
    std::vector<std::string> existing;
    for (const RosterEntry& entry : roster.entries)
        if (SessionFileExists(SessionsFolder(), entry.header.SessionReference))
            existing.push_back(entry.header.SessionReference);
    const QString preview = qt(RosterPreviewText(roster, existing));
    if (!roster.problems.empty() || roster.entries.empty()) {
        InfoBox(preview + QStringLiteral("\r\n") +
                tr("No session was created: correct the roster and try again."));
        return;
    }
    QString question = preview + QStringLiteral("\r\n") + tr("Create these sessions?");
    if (!existing.empty())
        question += QStringLiteral("\r\n") +
                    tr("%1 of them already exist: replacing them erases the work saved in them.")
                        .arg(existing.size());
    if (!ConfirmBox(question))
        return;

    FillMissingPasswords(roster, randomBytes);
    std::vector<NewSessionHeader> headers;
    for (const RosterEntry& entry : roster.entries)
        headers.push_back(entry.header);
    // All or nothing: a full disk halfway leaves the folder as it was.
    const BatchCreation made = CreateSessionFiles(SessionsFolder(), headers);
    Refresh();
    if (!made.ok) {
        QString told = translated(kFileCreationFailed);
        if (!made.keptNew.empty()) {
            told += QStringLiteral("\r\n") + tr("These sessions were replaced and keep their new passwords:");
            for (const NewSessionHeader& header : headers)
                if (std::find(made.keptNew.begin(), made.keptNew.end(), header.SessionReference) !=
                    made.keptNew.end())
                    told +=
                        QStringLiteral("\r\n  %1  %2").arg(qt(header.SessionReference), qt(header.Password));
        } else {
            told += QStringLiteral("\r\n") + tr("No session was created.");
        }
        InfoBox(told);
        return;
    }
    // The passwords exist nowhere else in the clear: listed, then offered as slips until they are kept.
    QString list =
        tr("%n sessions created.", nullptr, static_cast<int>(headers.size())) + QStringLiteral("\r\n");
    for (const NewSessionHeader& header : headers)
        list += QStringLiteral("\r\n%1  %2  %3")
                    .arg(qt(header.SessionReference), qt(header.Password), qt(header.StudentNames));
    InfoBox(list);
    if (ConfirmBox(tr("Print the password slips to hand out?")) && PrintPasswordSlips(headers))
        return;
    while (ConfirmBox(tr(
        "Save the password slips to hand out as a PDF file?\r\nThe passwords are not kept anywhere else."))) {
        if (SavePasswordSlips(headers))
            break;
    }
}

namespace {

// The slips two a row, dashed lines to cut along. A row that does not fit
// below the last goes whole onto a new page: no slip is ever cut by a page.
void printSlips(const std::vector<NewSessionHeader>& sessions, QPrinter& printer) {
    printer.setDocName(ClassOverviewWindow::tr("Orvane 3 password slips"));
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    // In points: the program's font is sized in screen pixels, tiny on paper.
    QFont plain = painter.font();
    plain.setPointSize(12);
    QFont bold = plain;
    bold.setBold(true);
    const QRectF page(0, 0, printer.width(), printer.height());
    const double slipWidth = page.width() / 2;
    const double pad = printer.resolution() * 0.18; // about 5 mm
    const double textWidth = slipWidth - 2 * pad;

    struct Part {
        QString text;
        const QFont* font;
    };
    const auto partsOf = [&](const NewSessionHeader& s) {
        const QString password = s.Password.empty() ? ClassOverviewWindow::tr("(none)") : qt(s.Password);
        return std::vector<Part>{
            {QStringLiteral("Orvane 3 \u2014 %1").arg(ClassOverviewWindow::tr("your session")), &bold},
            {ClassOverviewWindow::tr("Session reference:") + QLatin1Char(' ') + qt(s.SessionReference),
             &plain},
            {ClassOverviewWindow::tr("Password:") + QLatin1Char(' ') + password, &bold},
            {ClassOverviewWindow::tr("Student names:") + QLatin1Char(' ') + qt(s.StudentNames), &plain}};
    };
    const auto heightOf = [&](const Part& part) {
        return QFontMetricsF(*part.font, &printer)
                   .boundingRect(QRectF(0, 0, textWidth, 1e6), Qt::TextWordWrap, part.text)
                   .height() +
               pad / 3;
    };
    const auto slipHeight = [&](const NewSessionHeader& s) {
        double height = 2 * pad;
        for (const Part& part : partsOf(s))
            height += heightOf(part);
        return height;
    };

    QPen dashed(QColor(0x88, 0x88, 0x88));
    dashed.setStyle(Qt::DashLine);
    double y = 0;
    for (std::size_t i = 0; i < sessions.size(); i += 2) {
        double rowHeight = slipHeight(sessions[i]);
        if (i + 1 < sessions.size())
            rowHeight = std::max(rowHeight, slipHeight(sessions[i + 1]));
        if (y > 0 && y + rowHeight > page.height()) {
            printer.newPage();
            y = 0;
        }
        for (std::size_t k = i; k < i + 2 && k < sessions.size(); ++k) {
            const QRectF slip(page.left() + static_cast<double>(k - i) * slipWidth, y, slipWidth, rowHeight);
            painter.setPen(dashed);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(slip);
            painter.setPen(Qt::black);
            double line = slip.top() + pad;
            for (const Part& part : partsOf(sessions[k])) {
                painter.setFont(*part.font);
                const double height = heightOf(part);
                painter.drawText(QRectF(slip.left() + pad, line, textWidth, height),
                                 Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, part.text);
                line += height;
            }
        }
        y += rowHeight;
    }
    painter.end();
}

} // namespace

bool ClassOverviewWindow::PrintPasswordSlips(const std::vector<NewSessionHeader>& sessions) {
    QPrinter printer(QPrinter::HighResolution);
    if (!slipPrintDialog() || !slipPrintDialog()(this, printer))
        return false;
    printSlips(sessions, printer);
    return true;
}

bool ClassOverviewWindow::SavePasswordSlips(const std::vector<NewSessionHeader>& sessions) {
    const QString path = RunSaveDialog(
        this, {QStringLiteral("password-slips.pdf"), {tr("PDF file (*.pdf)")}, QStringLiteral("pdf")});
    if (path.isEmpty())
        return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printSlips(sessions, printer);
    if (!QFileInfo(path).isFile() || QFileInfo(path).size() == 0) {
        InfoBox(translated(kFileCreationFailed));
        return false;
    }
    return true;
}

} // namespace orvane
