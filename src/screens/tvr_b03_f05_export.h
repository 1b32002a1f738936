// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Export screen: choose measured spectra on a 25 × 10 grid and write them into a report.

#include "report.h"
#include "tvr_form.h"

#include <array>

class QCheckBox;
class QDateTime;
class QFrame;
class QLabel;
class QLocale;
class QPushButton;

namespace orvane {

class TFRMEX final : public TvrForm {
    Q_OBJECT
public:
    TFRMEX();
    void RefreshOnShow() override { RefreshExportScreen(); }
    // Enables exactly the boxes of measured spectra; check marks stay as they are.
    void RefreshExportScreen();

    QLabel* Label00 = nullptr;
    QFrame* Bevel1 = nullptr;
    QPushButton* ButtonS1 = nullptr; // "Select all"
    QPushButton* ButtonS2 = nullptr; // "Clear all"
    // Label01 .. Label10 at [1..10]: the measurement numbers over the columns.
    std::array<QLabel*, kMeasurementCount + 1> LabelColumn{};
    // LabelA .. LabelY at [1..25]: the material names beside the rows.
    std::array<QLabel*, kMaterialCount + 1> LabelRow{};
    // CheckBoxA01 .. CheckBoxY10 at [m][k]: material m, measurement k.
    std::array<std::array<QCheckBox*, kMeasurementCount + 1>, kMaterialCount + 1> CheckBox{};
    QPushButton* ButtonM1 = nullptr; // "Export"
    QPushButton* ButtonM2 = nullptr; // "Return"

    // Filled from the check marks at the start of each export.
    SpectrumSelection ExportSelection{};

    void ButtonS1Click();
    void ButtonS2Click();
    void ButtonM1Click();
    void ButtonM2Click();

    // "CheckBoxC07" for material 3, measurement 7.
    static QString CheckBoxName(int m, int k);
    // The report's date: the region's short date, a blank, and its long time
    // (hours, minutes, seconds) without the time zone.
    static QString ReportDateText(const QDateTime& now, const QLocale& locale);
    // The save dialog's file name: "export.csv" in DefaultReportFolder() at
    // first, then the last report's.
    QString ReportPath() const { return m_reportPath; }
    // The user's documents folder (else the home folder).
    static QString DefaultReportFolder();

    static QString ReportNotCreated();  // %1: the path
    static QString ReportNotReplaced(); // %1: the path of a file this user may not change
    static QString ReportNotWritten();  // %1: the path
    // The save dialog's third choice: the report as a workbook, numbers as numbers.
    static QString WorkbookFilter();

private:
    QString m_reportPath;
};

} // namespace orvane
