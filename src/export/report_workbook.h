// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The export report as a spreadsheet workbook (.xlsx): the same head and
// blocks as the comma-separated report, one line a row and one field a cell,
// with every number stored as a number. A spreadsheet in any language then
// reads 1.518770307E-02 as 0.01518770307, which the text file cannot promise
// where the decimal separator is a comma.

#include "report_file.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

struct WorkbookCell {
    std::string text;             // the field's text
    std::optional<double> number; // its value when the field is a number
    bool operator==(const WorkbookCell&) const = default;
};
using WorkbookRow = std::vector<WorkbookCell>;

// The rows of a report made by BuildReport. The head lines and each block's
// title line are one text cell each (a student's name may hold a comma: the
// report quotes such a head line, the cell holds it without its quotes); the
// other lines are split at commas. An empty line is an empty row.
std::vector<WorkbookRow> ReportRows(std::string_view report);

// The number a field holds: blanks around it allowed, nothing else; no value
// for anything that is not a finite decimal number.
std::optional<double> FieldNumber(std::string_view field);

// Writes the rows as a workbook with one sheet, "Report", whole or not at all
// as WriteFileWhole does (`error` as there). `scratchFolder` holds the
// workbook while it is assembled.
FileWriteResult WriteReportWorkbook(const std::string& path, const std::vector<WorkbookRow>& rows,
                                    const std::string& scratchFolder, int* error = nullptr);
// The same with the one sheet named `sheetName` (at most 31 characters).
FileWriteResult WriteWorkbook(const std::string& path, const std::vector<WorkbookRow>& rows,
                              const std::string& sheetName, const std::string& scratchFolder,
                              int* error = nullptr);

} // namespace orvane
