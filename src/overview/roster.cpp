// SPDX-License-Identifier: GPL-3.0-or-later
#include "roster.h"

#include "session_file.h"
#include "text_safety.h"

#include <map>

namespace orvane {
namespace {

// Reads a class roster, a CSV file of references, student names and optional passwords, into
// session headers ready to be stored. ParseRoster settles the encoding, then the separator, then
// splits the text and checks row after row; a row ends up as an entry, as a problem with its line
// number, or is skipped as blank, comment or heading. When the file does not name its separator,
// it is split both ways and the two results are compared by line number. FillMissingPasswords is a
// separate step afterwards, for entries that came without a password.
struct CsvField {
    std::string text;
    // Kept because quotes change the meaning: a quoted field keeps its outer blanks, and a quoted
    // "#" does not start a comment.
    bool quoted = false;
};

struct CsvRow {
    // The line on which the row starts, counted from 1. A quoted field may span lines, so row
    // number and line number can differ.
    int line = 0;
    std::vector<CsvField> fields;
    bool strayText = false; // text after a closing quote
};

struct CsvResult {
    std::vector<CsvRow> rows;
    int unterminatedQuoteLine = 0; // non-zero: the row starting there has an open quote
};

// Splits CSV text into rows of fields (RFC 4180, lenient about "\r").
CsvResult splitCsv(std::string_view text, char separator) {
    // A single pass over the characters with two states: inside quotes, where separators and line
    // breaks are plain text, and after a closing quote, where only blanks should follow until the
    // field ends.
    CsvResult result;
    CsvRow row;
    CsvField field;
    int line = 1;
    row.line = 1;
    bool inQuotes = false;
    bool afterQuote = false;
    // The field is moved away, so it is reset before the next one is filled.
    const auto endField = [&] {
        row.fields.push_back(std::move(field));
        field = {};
        afterQuote = false;
    };
    // Closes the last field first, so each row has at least one field; skippedRow and the heading
    // tests rely on that when they read the first.
    const auto endRow = [&] {
        endField();
        result.rows.push_back(std::move(row));
        row = {};
        row.line = line;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inQuotes) {
            if (c == '"') {
                // A doubled quote inside quotes stands for one quote; the second is stepped over
                // so that it does not close the field.
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field.text += '"';
                    ++i;
                } else {
                    inQuotes = false;
                    afterQuote = true;
                }
            } else {
                if (c == '\n')
                    ++line;
                field.text += c;
            }
            continue;
        }
        if (c == separator) {
            endField();
        } else if (c == '\n') {
            // Counted before endRow, which gives the new row the current line number.
            ++line;
            endRow();
        } else if (c == '\r') {
            // Part of "\r\n"; a lone "\r" counts as a control character below.
            if (i + 1 >= text.size() || text[i + 1] != '\n')
                field.text += c;
        } else if (afterQuote) {
            // Text after the closing quote is dropped, but the row is marked so that ParseRoster
            // can refuse it.
            if (c != ' ' && c != '\t')
                row.strayText = true;
        } else if (c == '"' && field.text.find_first_not_of(" \t") == std::string::npos) {
            // A quote opens a quoted field only when nothing but blanks came before it, and those
            // blanks are discarded. Anywhere else it is an ordinary character.
            field.text.clear();
            field.quoted = true;
            inQuotes = true;
        } else {
            field.text += c;
        }
    }
    if (inQuotes) {
        // The open row is not returned, since its quote may have swallowed the rest of the file.
        // The rows before it are kept.
        result.unterminatedQuoteLine = row.line;
        return result;
    }
    // Adds a last row that has no line break after it. A text that ends with a line break leaves
    // nothing here, so no empty row appears. The quoted test catches a last field that is just "".
    if (!row.fields.empty() || !field.text.empty() || field.quoted)
        endRow();
    return result;
}

std::string trimmed(const CsvField& field) {
    if (field.quoted)
        return field.text;
    const auto first = field.text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = field.text.find_last_not_of(" \t");
    return field.text.substr(first, last - first + 1);
}

std::string lowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string quotedForMessage(const std::string& text) {
    return "\"" + text + "\"";
}

// Windows-1252 bytes 0x80..0x9F as Unicode; the five the code page leaves
// undefined stay C1 control characters, which no session text may hold.
constexpr char16_t kWindows1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                           0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Writes one to three bytes, enough for code points below 0x10000, which covers what
// Windows1252ToUtf8 passes in. 0xE9 gives C3 A9, and 0x20AC gives E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The first line that holds a row (not blank, not a comment) decides: more
// semicolons than commas outside quotes make a semicolon-separated file.
char guessSeparator(std::string_view text) {
    // In a first row such as A1;"x, y";z the comma lies within quotes, so two semicolons against
    // no comma give ';'. A tie gives ','.
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string_view::npos || line[first] == '#')
            continue;
        int commas = 0, semicolons = 0;
        bool quoted = false;
        for (const char c : line) {
            if (c == '"')
                quoted = !quoted;
            else if (!quoted && c == ',')
                ++commas;
            else if (!quoted && c == ';')
                ++semicolons;
        }
        return semicolons > commas ? ';' : ',';
    }
    return ',';
}

// A row's fields as the roster reads them: blanks around unquoted fields
// trimmed, a spreadsheet's extra empty fields at the end dropped.
std::vector<std::string> rowFields(const CsvRow& row) {
    std::vector<std::string> fields;
    for (const CsvField& field : row.fields)
        fields.push_back(trimmed(field));
    // Stops at three fields: "A1,x,,," has five and keeps three, the last an empty password. A row
    // with filled fields beyond the third stays too long and is refused later.
    while (fields.size() > 3 && fields.back().empty())
        fields.pop_back();
    return fields;
}

bool skippedRow(const CsvRow& row, const std::vector<std::string>& fields) {
    // An empty line splits into one empty unquoted field. A line holding just "" is not blank and
    // goes on to the checks.
    const bool blank = fields.size() == 1 && fields[0].empty() && !row.fields[0].quoted;
    return blank || (!fields.empty() && !row.fields[0].quoted && fields[0].rfind('#', 0) == 0);
}

// Whether a row split one way gives a row the roster takes: two or three
// fields, the first a reference a session may have, and no quote inside an
// unquoted field (a split that cut through a quoted field).
bool readsAsSession(const CsvRow& row) {
    for (const CsvField& field : row.fields)
        if (!field.quoted && field.text.find('"') != std::string::npos)
            return false;
    // The reference is tested in capitals, as ParseRoster tests it, so that both judge a row
    // alike.
    const std::vector<std::string> fields = rowFields(row);
    return !row.strayText && fields.size() >= 2 && fields.size() <= 3 &&
           SessionReferenceProblem(UpperCaseLetters(fields[0])).empty();
}

// The separator, when the file itself tells it: a heading row whose first
// field is "reference" split at it, or rows that read as a session split at
// one separator only, and none that reads so split at the other only.
// 0 when the file leaves it open.
char evidentSeparator(const CsvResult& commas, const CsvResult& semicolons) {
    // Only the first row that is not skipped may be the heading, so each split is left after that
    // row. The comma split is looked at first and wins if both show a heading.
    for (const auto& [split, separator] : {std::pair{&commas, ','}, std::pair{&semicolons, ';'}})
        for (const CsvRow& row : split->rows) {
            const std::vector<std::string> fields = rowFields(row);
            if (skippedRow(row, fields))
                continue;
            if (lowerAscii(fields[0]) == "reference")
                return separator;
            break;
        }
    // Quoted fields can make the two splits break into rows differently, so rows are paired by
    // starting line and not by position.
    std::map<int, const CsvRow*> semicolonRows;
    for (const CsvRow& row : semicolons.rows)
        semicolonRows.emplace(row.line, &row);
    int onlyCommas = 0, onlySemicolons = 0;
    for (const CsvRow& row : commas.rows) {
        const auto other = semicolonRows.find(row.line);
        const bool asComma = readsAsSession(row);
        const bool asSemicolon = other != semicolonRows.end() && readsAsSession(*other->second);
        // A row that reads as a session both ways or neither way says nothing and counts for no
        // side. Evidence on both sides, say three rows for the comma and one for the semicolon,
        // leaves the question open.
        onlyCommas += asComma && !asSemicolon;
        onlySemicolons += asSemicolon && !asComma;
    }
    if (onlyCommas > 0 && onlySemicolons == 0)
        return ',';
    if (onlySemicolons > 0 && onlyCommas == 0)
        return ';';
    return 0;
}

} // namespace

// Bytes below 0x80 and from 0xA0 up have the same number in Unicode; only the range between needs
// the table. The bytes are made unsigned first, since a plain char may be negative.
std::string Windows1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (const char byte : text) {
        const auto b = static_cast<unsigned char>(byte);
        if (b < 0x80)
            out += byte;
        else if (b < 0xA0)
            appendUtf8(out, kWindows1252High[b - 0x80]);
        else
            appendUtf8(out, b);
    }
    return out;
}

Roster ParseRoster(std::string_view csv) {
    Roster roster;
    // Declared out here because csv may become a view of it and is read until the end of the
    // function.
    std::string decoded;
    // A byte order mark settles the encoding as UTF-8. Without one, text that is not valid UTF-8
    // is taken as Windows-1252.
    if (csv.substr(0, 3) == "\xEF\xBB\xBF") {
        csv.remove_prefix(3);
    } else if (!IsValidUtf8(csv)) {
        decoded = Windows1252ToUtf8(csv);
        csv = decoded;
        roster.encoding = RosterEncoding::Windows1252;
    }
    int skippedLines = 0;
    // Split at the other separator, when the file does not settle which it
    // uses: a row that reads as a session both ways, differently, is refused.
    CsvResult otherSplit;
    // True when neither a "sep=" line nor the rows decide. The separator is then guessed, and only
    // then are rows compared with the other split.
    bool separatorOpen = false;
    // A spreadsheet's "sep=;" line names the separator.
    if (csv.size() >= 5 && lowerAscii(std::string(csv.substr(0, 4))) == "sep=" && csv[4] != '\r' &&
        csv[4] != '\n' && (csv.size() == 5 || csv[5] == '\r' || csv[5] == '\n')) {
        // Any single character that is not a line break is accepted here, not just comma and
        // semicolon.
        roster.separator = csv[4];
        const auto end = csv.find('\n');
        csv.remove_prefix(end == std::string_view::npos ? csv.size() : end + 1);
        // The removed line still counts in the file, so the line numbers are raised by one below
        // to match what the user sees in an editor.
        skippedLines = 1;
    } else {
        CsvResult commas = splitCsv(csv, ',');
        CsvResult semicolons = splitCsv(csv, ';');
        roster.separator = evidentSeparator(commas, semicolons);
        separatorOpen = roster.separator == 0;
        if (separatorOpen)
            roster.separator = guessSeparator(csv);
        // The split not chosen is kept for the comparison; the chosen one is made again below,
        // which also serves the "sep=" case.
        otherSplit = std::move(roster.separator == ',' ? semicolons : commas);
    }
    std::map<int, const CsvRow*> otherRows;
    // Filled only when no "sep=" line was removed, so these line numbers match those of the chosen
    // split.
    if (separatorOpen)
        for (const CsvRow& row : otherSplit.rows)
            otherRows.emplace(row.line, &row);
    const char otherSeparator = roster.separator == ',' ? ';' : ',';
    CsvResult split = splitCsv(csv, roster.separator);
    for (CsvRow& row : split.rows)
        row.line += skippedLines;
    if (split.unterminatedQuoteLine != 0)
        split.unterminatedQuoteLine += skippedLines;

    std::map<std::string, int> firstLineOfReference;
    bool firstRow = true;
    for (const CsvRow& row : split.rows) {
        std::vector<std::string> fields = rowFields(row);
        if (skippedRow(row, fields))
            continue;
        // A row starting with "reference" is a heading only as the first row that counts; further
        // down it is checked like any other.
        const bool header = firstRow && lowerAscii(fields[0]) == "reference";
        firstRow = false;
        if (header)
            continue;

        // Records the problem only; each caller must itself go on to the next row.
        const auto refuse = [&](const std::string& message) {
            roster.problems.push_back({row.line, message});
        };
        if (const auto other = otherRows.find(row.line);
            other != otherRows.end() && readsAsSession(row) && readsAsSession(*other->second)) {
            const std::vector<std::string> otherFields = rowFields(*other->second);
            // Two readings with the same fields are harmless; a difference would let the guess
            // decide who gets which session, so the row is refused.
            if (otherFields != fields) {
                refuse("reads two ways: reference " + quotedForMessage(UpperCaseLetters(fields[0])) +
                       " split at \"" + roster.separator + "\", " +
                       quotedForMessage(UpperCaseLetters(otherFields[0])) + " split at \"" + otherSeparator +
                       "\" (a first line sep=, or sep=; tells which)");
                continue;
            }
        }
        if (row.strayText) {
            refuse("text after a closing quote");
            continue;
        }
        if (fields.size() < 2 || fields.size() > 3) {
            refuse("expected reference,student names[,password] but found " + std::to_string(fields.size()) +
                   (fields.size() == 1 ? " field" : " fields"));
            continue;
        }
        bool textOk = true;
        for (const std::string& text : fields) {
            // Needed for a file with a byte order mark, which was not decoded above even if it
            // holds bad bytes. Only the affected row is refused.
            if (!IsValidUtf8(text)) {
                refuse("the row is not UTF-8 text");
                textOk = false;
                break;
            }
            if (const std::string problem = SessionTextProblem(text); !problem.empty()) {
                refuse(problem + " inside a field");
                textOk = false;
                break;
            }
        }
        if (!textOk)
            continue;

        const std::string reference = UpperCaseLetters(fields[0]);
        if (const std::string problem = SessionReferenceProblem(reference); !problem.empty()) {
            refuse("reference " + quotedForMessage(reference) + ": " + problem);
            continue;
        }
        // Lengths are in bytes of UTF-8, not characters: a letter such as é takes two. A missing
        // password is a null pointer and is passed over.
        const std::pair<const char*, const std::string*> lengths[] = {
            {"reference", &reference},
            {"student names", &fields[1]},
            {"password", fields.size() > 2 ? &fields[2] : nullptr}};
        bool tooLong = false;
        for (const auto& [what, text] : lengths) {
            if (text && text->size() > kTextCapacity) {
                refuse(std::string(what) + " is " + std::to_string(text->size()) +
                       " bytes long; a session stores at most 32");
                tooLong = true;
                break;
            }
        }
        if (tooLong)
            continue;
        // Comes after the other checks, so a refused row does not claim its reference and a
        // corrected one further down is accepted. References are compared in capitals; of two
        // equal ones the first keeps its place.
        const auto [earlier, inserted] = firstLineOfReference.emplace(reference, row.line);
        if (!inserted) {
            refuse("reference " + quotedForMessage(reference) + " is already used on line " +
                   std::to_string(earlier->second));
            continue;
        }
        RosterEntry entry;
        entry.line = row.line;
        // An empty third field counts as no password, so FillMissingPasswords may supply one.
        entry.passwordGiven = fields.size() > 2 && !fields[2].empty();
        entry.header =
            StoredSessionHeader(reference, entry.passwordGiven ? fields[2] : std::string(), fields[1]);
        roster.entries.push_back(std::move(entry));
    }
    // Added after the loop, so this problem stands last in the list.
    if (split.unterminatedQuoteLine != 0)
        roster.problems.push_back({split.unterminatedQuoteLine, "a quoted field is not closed"});
    return roster;
}

// Makes two groups of four characters joined by "-", nine in all, from eight random bytes. The
// alphabet leaves out l, o, 0 and 1, which are easily misread.
std::string GenerateReadablePassword(const RandomBytesFunction& randomBytes) {
    // 32 characters, so each byte's low five bits choose one without bias.
    static constexpr char kAlphabet[] = "abcdefghijkmnpqrstuvwxyz23456789";
    // The mask below yields 0 to 31, so the alphabet must have exactly 32 characters; the 1 taken
    // off is the closing null.
    static_assert(sizeof kAlphabet - 1 == 32);
    unsigned char bytes[8];
    randomBytes(bytes, sizeof bytes);
    std::string password;
    for (std::size_t i = 0; i < sizeof bytes; ++i) {
        if (i == 4)
            password += '-';
        // Byte 0x25 gives 5 and so 'f'; 0xFF gives 31 and so '9'.
        password += kAlphabet[bytes[i] & 31u];
    }
    return password;
}

// passwordGiven stays false after filling, so it still tells generated passwords from those in the
// file. The test for an empty password keeps a second call from replacing one already made.
void FillMissingPasswords(Roster& roster, const RandomBytesFunction& randomBytes) {
    for (RosterEntry& entry : roster.entries)
        if (!entry.passwordGiven && entry.header.Password.empty())
            entry.header.Password = GenerateReadablePassword(randomBytes);
}

} // namespace orvane
