// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_workbook.h"

#include "whole_file.h"

#include <xlsxwriter.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace orvane {
namespace {

constexpr std::string_view kBlockTitleMark = "- measurement number: ";

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// A head cell that the report quotes (it holds a comma, semicolon or quote)
// without its quotes, doubled quotes made single again.
std::string unquoted(std::string_view cell) {
    if (cell.size() < 2 || cell.front() != '"' || cell.back() != '"')
        return std::string(cell);
    std::string text;
    cell = cell.substr(1, cell.size() - 2);
    for (std::size_t i = 0; i < cell.size(); ++i) {
        text += cell[i];
        if (cell[i] == '"' && i + 1 < cell.size() && cell[i + 1] == '"')
            ++i;
    }
    return text;
}

WorkbookCell cellOf(std::string_view field) {
    return {std::string(field), FieldNumber(field)};
}

bool assemble(const std::string& file, const std::vector<WorkbookRow>& rows, const std::string& sheetName) {
    lxw_workbook* workbook = workbook_new(file.c_str());
    if (!workbook)
        return false;
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, sheetName.c_str());
    bool good = sheet != nullptr;
    if (good)
        worksheet_set_column(sheet, 0, 0, 30, nullptr);
    for (std::size_t r = 0; good && r < rows.size(); ++r)
        for (std::size_t c = 0; good && c < rows[r].size(); ++c) {
            const WorkbookCell& cell = rows[r][c];
            const auto row = static_cast<lxw_row_t>(r);
            const auto column = static_cast<lxw_col_t>(c);
            lxw_error error = LXW_NO_ERROR;
            if (cell.number)
                error = worksheet_write_number(sheet, row, column, *cell.number, nullptr);
            else if (!cell.text.empty())
                error = worksheet_write_string(sheet, row, column, cell.text.c_str(), nullptr);
            good = error == LXW_NO_ERROR;
        }
    // Closing writes the file and frees the workbook in every case.
    return workbook_close(workbook) == LXW_NO_ERROR && good;
}

} // namespace

std::optional<double> FieldNumber(std::string_view field) {
    field = trimmed(field);
    if (field.empty())
        return std::nullopt;
    double value = 0.0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::vector<WorkbookRow> ReportRows(std::string_view report) {
    std::vector<WorkbookRow> rows;
    bool inHead = true;
    while (!report.empty()) {
        std::size_t end = report.find('\n');
        std::string_view line = report.substr(0, end);
        report = end == std::string_view::npos ? std::string_view{} : report.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const bool blockTitle = line.find(kBlockTitleMark) != std::string_view::npos;
        if (blockTitle)
            inHead = false;
        WorkbookRow row;
        if (line.empty()) {
            // an empty row
        } else if (inHead) {
            row.push_back({unquoted(line), std::nullopt});
        } else if (blockTitle) {
            row.push_back({std::string(line), std::nullopt});
        } else {
            for (std::size_t start = 0;;) {
                const std::size_t comma = line.find(',', start);
                row.push_back(
                    cellOf(line.substr(start, comma == std::string_view::npos ? comma : comma - start)));
                if (comma == std::string_view::npos)
                    break;
                start = comma + 1;
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

FileWriteResult WriteReportWorkbook(const std::string& path, const std::vector<WorkbookRow>& rows,
                                    const std::string& scratchFolder, int* error) {
    return WriteWorkbook(path, rows, "Report", scratchFolder, error);
}

FileWriteResult WriteWorkbook(const std::string& path, const std::vector<WorkbookRow>& rows,
                              const std::string& sheetName, const std::string& scratchFolder, int* error) {
    const std::string scratch = MakeScratchFile(scratchFolder, "orvane3-workbook-").string();
    if (scratch.empty())
        return FileWriteResult::CannotWrite;
    std::string bytes;
    // A workbook of a report is a few hundred kilobytes at most.
    constexpr std::size_t kMaxWorkbookBytes = 64 * 1024 * 1024;
    const bool assembled = assemble(scratch, rows, sheetName) &&
                           ReadRegularFile(scratch, kMaxWorkbookBytes, bytes) == OpenStatus::Opened;
    RemoveEntry(scratch);
    if (!assembled || bytes.empty())
        return FileWriteResult::CannotWrite;
    return WriteFileWhole(path, bytes, error);
}

} // namespace orvane
