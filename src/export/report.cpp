// SPDX-License-Identifier: GPL-3.0-or-later
#include "report.h"

#include "numbertext.h"
#include "text_safety.h"

#include <algorithm>
#include <cstring>

namespace orvane {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kTitle = "Brenvale - Orvane - 3";
constexpr std::string_view kDateLead = "Report  : ";
constexpr std::string_view kSessionLead = "Session : ";
constexpr std::string_view kStudentLead = "Student : ";
constexpr std::string_view kMeasurementLead = "- measurement number: ";
constexpr std::string_view kWeightLead = "Solute weight (mg),";
constexpr std::string_view kFlask1Lead = "Flask 1 volume (ml),";
constexpr std::string_view kPipetteLead = "Pipette volume (ul),";
constexpr std::string_view kFlask2Lead = "Flask 2 volume (ml),";
constexpr std::string_view kColumnHeads = "Wavelength,Absorbance,Transmittance";

// "200.0,<absorbance>,<transmittance>" and its line end.
constexpr std::size_t kDataLineLength = 5 + 1 + 16 + 1 + 16 + 2;

constexpr std::array<std::string_view, kFlaskChoices + 1> kFlaskVolumes{"",     "5.0",  "10.0",
                                                                        "25.0", "50.0", "100.0"};
constexpr std::array<std::string_view, kPipetteChoices + 1> kPipetteVolumes{
    "", "25.0", "50.0", "75.0", "100.0", "125.0", "150.0", "175.0", "200.0"};

// The grid indices a block's data lines cover: from ScanStart to ScanEnd in nm,
// kept inside the grid; empty (first > last) when the end lies below the start.
struct IndexRange {
    int first;
    int last;
};

IndexRange dataRange(const SessionRecord& record, int m, int k) {
    // Clamped in nm first so that no stored value can overflow the index sum.
    const int first =
        IndexOfWholeWavelength(std::clamp(record.ScanStart[m][k], kGridFirstNm, kGridLastNm + 1));
    const int last = IndexOfWholeWavelength(std::clamp(record.ScanEnd[m][k], kGridFirstNm - 1, kGridLastNm));
    return {first, last};
}

// A head line is one cell: its lead and a text from the session file. A
// control character in the text would break the report's lines, so it shows
// as a blank; a comma or a quote would split the cell (a semicolon too, where
// a spreadsheet's locale makes that the separator), so then the cell is quoted
// as RFC 4180 says. A cell never starts with a formula sign: its lead starts
// it; and should a spreadsheet split it all the same, no piece starts with one
// either (FormulaSafeText).
void appendHeadLine(std::string& out, std::string_view lead, std::string_view text) {
    std::string cell(lead);
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        cell += byte < 0x20 || byte == 0x7F ? ' ' : c;
    }
    cell = FormulaSafeText(cell);
    const bool quoted = cell.find_first_of(",;\"") != std::string::npos;
    if (quoted)
        out += '"';
    for (char c : cell) {
        if (c == '"')
            out += "\"\"";
        else
            out += c;
    }
    if (quoted)
        out += '"';
}

void appendLine(std::string& out, std::string_view lead, std::string_view value) {
    out += lead;
    out += value;
    out += kLineEnd;
}

// One data line, always kDataLineLength bytes: grid wavelengths are 200.0 to
// 800.0, so the one-decimal text is three digits, a point and 0 or 5.
char* writeDataLine(char* out, int index, float absorbance, float transmittance) {
    const int whole = kGridFirstNm + index / 2;
    out[0] = static_cast<char>('0' + whole / 100);
    out[1] = static_cast<char>('0' + whole / 10 % 10);
    out[2] = static_cast<char>('0' + whole % 10);
    out[3] = '.';
    out[4] = (index & 1) != 0 ? '5' : '0';
    out[5] = ',';
    FormatExponentTo(absorbance, out + 6);
    out[22] = ',';
    FormatExponentTo(transmittance, out + 23);
    out[39] = '\r';
    out[40] = '\n';
    return out + kDataLineLength;
}

void appendBlock(std::string& out, const SessionRecord& record, int m, int k) {
    out += Material(m).Name;
    out += kMeasurementLead;
    out += FormatInteger(k);
    out += kLineEnd;
    appendLine(out, kWeightLead, FormatFixed(record.StockWeight[m], 2, 4));
    appendLine(out, kFlask1Lead, FlaskVolumeText(record.StockFlask[m]));
    appendLine(out, kPipetteLead, PipetteVolumeText(record.DilutionPipette[m][k]));
    appendLine(out, kFlask2Lead, FlaskVolumeText(record.DilutionFlask[m][k]));
    appendLine(out, kColumnHeads, {});

    const IndexRange range = dataRange(record, m, k);
    if (range.last >= range.first) {
        const std::size_t start = out.size();
        const auto lines = static_cast<std::size_t>(range.last - range.first + 1);
        out.resize(start + lines * kDataLineLength);
        char* cursor = out.data() + start;
        const GridArray& absorbance = record.AbsorbanceSpectrum[m][k];
        const GridArray& transmittance = record.TransmittanceSpectrum[m][k];
        for (int g = range.first; g <= range.last; ++g)
            cursor = writeDataLine(cursor, g, absorbance[static_cast<std::size_t>(g)],
                                   transmittance[static_cast<std::size_t>(g)]);
    }
    out += kLineEnd;
}

// A generous upper bound of the report's size, so that it grows only once.
std::size_t reportCapacity(const SessionRecord& record, const SpectrumSelection& selection,
                           std::string_view dateText) {
    // Quoting and "'" before formula signs at most double a head text.
    std::size_t size =
        200 + 2 * (dateText.size() + record.SessionReference.size() + record.StudentNames.size());
    for (int m = 1; m <= kMaterialCount; ++m)
        for (int k = 1; k <= kMeasurementCount; ++k)
            if (IsReported(record, selection, m, k)) {
                const IndexRange range = dataRange(record, m, k);
                size += 300 +
                        static_cast<std::size_t>(std::max(range.last - range.first + 1, 0)) * kDataLineLength;
            }
    return size;
}

} // namespace

std::string_view FlaskVolumeText(int choice) {
    return choice >= 1 && choice <= kFlaskChoices ? kFlaskVolumes[static_cast<std::size_t>(choice)]
                                                  : std::string_view{};
}

std::string_view PipetteVolumeText(int choice) {
    return choice >= 1 && choice <= kPipetteChoices ? kPipetteVolumes[static_cast<std::size_t>(choice)]
                                                    : std::string_view{};
}

bool IsReported(const SessionRecord& record, const SpectrumSelection& selection, int m, int k) {
    if (m < 1 || m > kMaterialCount || k < 1 || k > kMeasurementCount)
        return false;
    return selection[static_cast<std::size_t>(m)][static_cast<std::size_t>(k)] &&
           record.SpectrumMeasured[m][k];
}

std::string BuildReport(const SessionRecord& record, const SpectrumSelection& selection,
                        std::string_view dateText) {
    std::string out;
    out.reserve(reportCapacity(record, selection, dateText));

    appendLine(out, kTitle, {});
    out += kLineEnd;
    appendHeadLine(out, kDateLead, dateText);
    out += kLineEnd;
    appendHeadLine(out, kSessionLead, record.SessionReference);
    out += kLineEnd;
    appendHeadLine(out, kStudentLead, record.StudentNames);
    out += kLineEnd;
    out += kLineEnd;

    for (int m = 1; m <= kMaterialCount; ++m)
        for (int k = 1; k <= kMeasurementCount; ++k)
            if (IsReported(record, selection, m, k))
                appendBlock(out, record, m, k);
    return out;
}

} // namespace orvane
