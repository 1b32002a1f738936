// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_safety.h"

namespace orvane {
namespace {

// Decodes the UTF-8 character at text[i]; its length, or 0 where the bytes are
// not UTF-8 (overlong forms, surrogates and values above U+10FFFF included).
std::size_t decode(std::string_view text, std::size_t i, char32_t& c) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    if (lead < 0x80) {
        c = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
    } else {
        return 0;
    }
    if (i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(text[i + k]);
        if ((byte & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (byte & 0x3F);
    }
    if ((length == 3 && c < 0x800) || (length == 4 && (c < 0x10000 || c > 0x10FFFF)) ||
        (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const std::size_t length = decode(text, i, c);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

bool IsControlCharacter(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

bool IsBidiControl(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

std::string SessionTextProblem(std::string_view text) {
    if (!IsValidUtf8(text))
        return "the text is not UTF-8";
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        i += decode(text, i, c);
        if (IsControlCharacter(c))
            return "line breaks and control characters are not allowed";
        if (IsBidiControl(c))
            return "invisible right-to-left or left-to-right controls are not allowed";
    }
    return {};
}

namespace {

// `text` with its bidirectional controls dropped; with `oneLine`, control
// characters and bytes that are not UTF-8 shown as "?".
std::string filtered(std::string_view text, bool oneLine) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const std::size_t length = decode(text, i, c);
        if (length == 0) {
            out += oneLine ? '?' : text[i];
            ++i;
            continue;
        }
        if (oneLine && IsControlCharacter(c))
            out += '?';
        else if (!IsBidiControl(c))
            out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

} // namespace

std::string WithoutBidiControls(std::string_view text) {
    return filtered(text, false);
}

std::string SingleLineText(std::string_view text) {
    return filtered(text, true);
}

bool IsInvisibleCharacter(char32_t c) {
    return IsBidiControl(c) || c == 0x00AD || c == 0x034F || c == 0x115F || c == 0x1160 || c == 0x17B4 ||
           c == 0x17B5 || c == 0x180E || c == 0x200B || (c >= 0x2060 && c <= 0x2064) ||
           (c >= 0x206A && c <= 0x206F) || c == 0x3164 || c == 0xFEFF || c == 0xFFA0 ||
           (c >= 0xFFF9 && c <= 0xFFFB) || (c >= 0x1D173 && c <= 0x1D17A) || (c >= 0xE0000 && c <= 0xE007F);
}

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

void appendByteEscape(std::string& out, unsigned char byte) {
    out += "\\x";
    out += kHexDigits[byte >> 4];
    out += kHexDigits[byte & 0x0F];
}

void appendCodePoint(std::string& out, char32_t c) {
    constexpr char kUpperHex[] = "0123456789ABCDEF";
    std::string digits;
    for (; c > 0 || digits.size() < 4; c >>= 4)
        digits.insert(digits.begin(), kUpperHex[c & 0x0F]);
    out += "<U+" + digits + ">";
}

} // namespace

std::string VisibleText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const std::size_t length = decode(text, i, c);
        if (length == 0) {
            appendByteEscape(out, static_cast<unsigned char>(text[i]));
            ++i;
            continue;
        }
        if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c < 0x20 || c == 0x7F)
            appendByteEscape(out, static_cast<unsigned char>(c));
        else if (IsControlCharacter(c) || IsInvisibleCharacter(c))
            appendCodePoint(out, c);
        else
            out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

std::string FormulaSafeText(std::string_view text) {
    constexpr std::string_view kFormulaStarts = "=+-@\t\r";
    constexpr std::string_view kSplitters = ",;\t\r\n";
    std::string out;
    out.reserve(text.size() + 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool cellStart = i == 0 || kSplitters.find(text[i - 1]) != std::string_view::npos;
        if (cellStart && kFormulaStarts.find(text[i]) != std::string_view::npos)
            out += '\'';
        out += text[i];
    }
    return out;
}

} // namespace orvane
