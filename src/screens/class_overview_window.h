// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Class overview window: every session of the Sessions folder at a glance for
// the supervisor, with the changes a supervisor makes to a class (each asked
// first) and the class results export. Rows are read from the head of each
// file only, a few per tick of a timer, so the window answers while a large
// folder on a file server fills the table.

#include "class_overview.h"
#include "roster.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QTableWidget;
class QTimer;

namespace orvane {

// Asks for a class roster file to read; empty when cancelled (tests replace it).
using RosterFileDialog = std::function<QString(QWidget* parent)>;
RosterFileDialog SetRosterFileDialog(RosterFileDialog dialog);

// Asks where to print (the desktop print dialog); false when cancelled (tests replace it).
using SlipPrintDialog = std::function<bool(QWidget* parent, QPrinter& printer)>;
SlipPrintDialog SetSlipPrintDialog(SlipPrintDialog dialog);

class SessionSpectraWindow;

class ClassOverviewWindow final : public QWidget {
    Q_OBJECT
public:
    explicit ClassOverviewWindow(QWidget* parent = nullptr);
    ~ClassOverviewWindow() override;

    // Columns of the table.
    enum Column {
        ColReference,
        ColNames,
        ColMaterial,
        ColStocks,
        ColDilutions,
        ColSpectra,
        ColSaved,
        ColOpen,
        ColStatus,
        ColumnCount
    };
    // Heads read per tick of the fill timer, all at once (OverviewReader).
    static constexpr int kRowsPerTick = OverviewReader::kReaders;

    // Reads the folder anew: lists its files at once, then fills the rows tick by tick.
    void Refresh();
    // One tick of the fill: reads up to kRowsPerTick heads. True while files remain.
    bool FillTick();
    bool Filling() const { return m_next < m_pending.size(); }
    // The folder changed on disk: a refresh follows shortly (changes come in
    // bursts), or once the fill under way is done: a fill never starts over
    // halfway. A refresh reads again only the heads of files that changed.
    void FolderChanged();
    void RefreshTick();
    // On a network folder, where no change made by another computer is ever
    // reported, the folder is looked at every few seconds instead (a refresh
    // reading only the heads that changed).
    void PollTick();
    bool Polling() const;

    void FilterChanged();
    void SelectionChanged();
    void ButtonResultsClick();
    void ButtonPasswordClick();
    void ButtonDeleteClick();
    void ButtonRosterClick();
    void ButtonSpectraClick();
    // Password slips of the sessions just made, one per session, to cut and
    // hand out: saved as a PDF file chosen in the save dialog. False when
    // cancelled or not written.
    bool SavePasswordSlips(const std::vector<NewSessionHeader>& sessions);
    // The same slips sent to a printer chosen in the print dialog. False when cancelled.
    bool PrintPasswordSlips(const std::vector<NewSessionHeader>& sessions);

    // The file name of the selected row ("" when none).
    QString SelectedFile() const;
    const std::vector<OverviewRow>& Rows() const { return m_rows; }
    std::uint64_t BytesRead() const { return m_bytesRead; }

    // Where new passwords draw their random bytes (tests replace it).
    RandomBytesFunction randomBytes;

    QLineEdit* EditFilter = nullptr;
    QTableWidget* TableSessions = nullptr;
    QLabel* LabelStatus = nullptr;
    QPushButton* ButtonRefresh = nullptr;
    QPushButton* ButtonResults = nullptr;
    QPushButton* ButtonPassword = nullptr;
    QPushButton* ButtonDelete = nullptr;
    QPushButton* ButtonRoster = nullptr;
    QPushButton* ButtonSpectra = nullptr;
    // The selected student's spectra, read only (made on first use).
    SessionSpectraWindow* Spectra = nullptr;

private:
    const OverviewRow* selectedRow() const;
    void addRow(const OverviewRow& row);
    void showStatus();

    QTimer* m_fillTimer = nullptr;
    QTimer* m_refreshTimer = nullptr;
    QTimer* m_pollTimer = nullptr;
    QFileSystemWatcher* m_watcher = nullptr;
    std::vector<std::string> m_pending;
    std::size_t m_next = 0;
    bool m_folderRead = true;
    std::vector<OverviewRow> m_rows;
    // The rows of the last fill by file name, reused while their file is unchanged.
    std::unordered_map<std::string, OverviewRow> m_known;
    std::unordered_set<std::string> m_lockNames; // listed with m_pending
    bool m_refreshAfterFill = false;
    std::uint64_t m_bytesRead = 0;
    std::unique_ptr<OverviewReader> m_reader;
    QString m_keepSelected;
};

} // namespace orvane
