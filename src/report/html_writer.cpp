/*
 * Builds HTML pages by appending to a string the caller owns. A page is written strictly front to
 * back: BeginPage, then headings, paragraphs and tables in reading order, then EndPage. Text
 * passes through AppendEscaped on its way in, while the extra head markup, the class of a row
 * group and Markup cells are appended as they come. HtmlTable remembers only whether a body and a
 * row are open, and from that each call works out which tags to close first.
 */
#include "report/html_writer.h"

#include <array>
#include <charconv>

namespace {

// Copied unescaped into the style element, so it must not contain a closing style tag. The classes
// number, list, user and group are also spelled out in the HtmlTable methods below, so a rename
// has to be made in both places.
constexpr char kStyle[] =
    R"(body { font-family: sans-serif; margin: 1.5em; color: #222; line-height: 1.5; }
h1 { font-size: 1.5em; border-bottom: 3px solid #357a3b; margin-bottom: .3em; }
h2 { font-size: 1.25em; border-left: 6px solid #8a7be2; padding-left: .4em; margin-top: 1.6em; }
h3 { font-size: 1.1em; }
h4 { font-size: 1em; margin-bottom: .2em; }
p.about { margin-top: 0; color: #444; }
p.break { border: 1px solid #b45309; background: #fff4ec; padding: .3em .6em; }
nav ul { list-style: none; padding: 0; margin: .4em 0; }
nav li { display: inline-block; margin-right: 1.2em; }
table { border-collapse: collapse; margin: .3em 0 1em; }
th, td { border: 1px solid #888; padding: .1em .5em; white-space: nowrap; }
th { background: #ffffc0; font-weight: normal; }
td.number { text-align: right; }
td.list { white-space: normal; }
.name { white-space: nowrap; }
tr.user td { font-weight: bold; background: #fff3e0; }
tr.average td { font-style: italic; }
table.facts th { text-align: left; }
table.facts td { white-space: normal; }
svg.chart { display: block; max-width: 100%; height: auto; margin: .5em 0 1em; }
@media print {
  body { margin: 0; font-size: 10pt; }
  h2, h3, h4 { break-after: avoid; }
  tr, tbody.group, table.small, figure { break-inside: avoid; }
  table.wide { font-size: 8.5pt; }
  table.wide th, table.wide td { padding: 0 .25em; }
  nav { display: none; }
  a { color: inherit; text-decoration: none; }
}
@page { size: A4; margin: 12mm; }
)";

// The character reference HTML needs for a character of text, nullptr for none.
const char* ReferenceFor(char c) {
    // The quotes are covered because escaped text also lands inside double-quoted attributes, such
    // as a heading's id and a table's class.
    switch (c) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '"':
            return "&quot;";
        case '\'':
            return "&#39;";
        default:
            return nullptr;
    }
}

}  // namespace

namespace {

// The length of the invisible control character at the start of `text`, 0 for none: C0 and C1
// controls but the tab and the line end, DEL, and the marks that turn the direction of the text
// around it (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069).
std::size_t ControlAt(std::string_view text, char32_t& code) {
    // Where char is signed, bytes from 0x80 up would compare as negative, hence the cast. The text
    // must not be empty, as byte 0 is read without a check.
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (byte(0) < 0x20 ? text[0] != '\t' && text[0] != '\n' : byte(0) == 0x7F) {
        code = byte(0);
        return 1;
    }
    // In UTF-8 the C1 controls are 0xC2 followed by the code itself: C2 85 is U+0085.
    if (text.size() >= 2 && byte(0) == 0xC2 && byte(1) >= 0x80 && byte(1) <= 0x9F) {
        code = byte(1);
        return 2;
    }
    if (text.size() >= 2 && byte(0) == 0xD8 && byte(1) == 0x9C) {
        code = 0x061C;
        return 2;
    }
    if (text.size() >= 3 && byte(0) == 0xE2 && (byte(1) == 0x80 || byte(1) == 0x81)) {
        // Each later byte carries six bits: E2 80 AE gives 0x2000 + 0 + 0x2E = U+202E, and E2 81
        // A6 gives 0x2000 + 0x40 + 0x26 = U+2066.
        code = 0x2000 + ((byte(1) & 0x3F) << 6) + (byte(2) & 0x3F);
        const bool direction = code == 0x200E || code == 0x200F ||
                               (code >= 0x202A && code <= 0x202E) ||
                               (code >= 0x2066 && code <= 0x2069);
        // Ordinary punctuation shares these first bytes, such as the dash E2 80 94 (U+2014); 0
        // leaves it to be copied. The code is set even then, so it counts only when the length is
        // not 0.
        return direction ? 3 : 0;
    }
    return 0;
}

// Appends a control character as marks that show where it is: [U+202E].
void AppendVisibleMark(std::string& out, char32_t code) {
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    out += "[U+";
    // Four digits, highest first, are enough because ControlAt yields nothing above U+2069; ESC
    // becomes [U+001B].
    for (int shift = 12; shift >= 0; shift -= 4) {
        out += kHexDigits[(code >> shift) & 0xF];
    }
    out += ']';
}

// Whether a byte may start a character that AppendEscaped writes otherwise: the bytes of
// ReferenceFor and the first bytes of ControlAt. Every other byte is copied as it is.
constexpr auto kMayEscape = [] {
    // True only means that the byte needs a closer look: tab, line end and many ordinary
    // characters starting with C2, D8 or E2 are still copied. A byte that ReferenceFor or
    // ControlAt newly handles must be added here too, or AppendEscaped skips it.
    std::array<bool, 256> may{};
    for (int byte = 0; byte < 0x20; ++byte) {
        may[byte] = true;
    }
    for (const unsigned char byte : {'&', '<', '>', '"', '\'', '\x7F', '\xC2', '\xD8', '\xE2'}) {
        may[byte] = true;
    }
    return may;
}();

}  // namespace

void AppendEscaped(std::string& out, std::string_view text) {
    std::size_t plain = 0;  // where the run of characters not yet appended starts
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!kMayEscape[static_cast<unsigned char>(text[i])]) {
            continue;
        }
        char32_t code = 0;
        const char* reference = ReferenceFor(text[i]);
        const std::size_t control = reference == nullptr ? ControlAt(text.substr(i), code) : 0;
        if (reference != nullptr || control > 0) {
            // Flushes the untouched run before the replacement, so plain text is appended in runs
            // rather than byte by byte.
            out.append(text.substr(plain, i - plain));
            if (reference != nullptr) {
                out += reference;
            } else {
                AppendVisibleMark(out, code);
            }
            // Stops on the last byte of the character, as the loop's own step moves past it. A
            // three-byte mark at 5 sets i to 7 and the next run to 8.
            i += control > 0 ? control - 1 : 0;
            plain = i + 1;
        }
    }
    // With nothing to escape, this one call copies the whole text.
    out.append(text.substr(plain));
}

std::string HtmlEscaped(std::string_view text) {
    std::string escaped;
    // A lower bound, since each replacement is longer than what it replaces.
    escaped.reserve(text.size());
    AppendEscaped(escaped, text);
    return escaped;
}

void AppendInteger(std::string& out, long long number) {
    // The longest 64-bit value, -9223372036854775808, takes 20 characters, so the conversion
    // cannot run out of room and its error code is not looked at.
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    out.append(digits, static_cast<std::size_t>(end - digits));
}

std::string RelativeUrl(std::string_view fileName) {
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string url;
    for (const char c : fileName) {
        // Unsigned, so that the shift below gives an index from 0 to 15 for bytes beyond ASCII as
        // well. A slash becomes %2F and a colon %3A, which keeps the result a single path segment
        // without a scheme.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' ||
                                byte == '_' || byte == '~';
        if (unreserved) {
            url += c;
        } else {
            url += '%';
            url += kHexDigits[byte >> 4];
            url += kHexDigits[byte & 0x0F];
        }
    }
    return url;
}

void BeginPage(std::string& page, std::string_view title, std::string_view head) {
    page += "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n";
    // Comes before the caller's head markup, since a policy in a meta element does not govern what
    // precedes it. Without the style-src exception the browser would ignore the inline style
    // sheet.
    page +=
        "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
        "style-src 'unsafe-inline'\">\n";
    page += "<meta name=\"viewport\" content=\"width=device-width\">\n";
    page += head;
    page += "<title>";
    AppendEscaped(page, title);
    page += "</title>\n<style>\n";
    page += kStyle;
    page += "</style>\n</head>\n<body>\n";
}

void Heading(std::string& page, int level, std::string_view text, std::string_view id) {
    // Holds for a single digit only; HTML has levels 1 to 6.
    const char digit = static_cast<char>('0' + level);
    page += "<h";
    page += digit;
    if (!id.empty()) {
        page += " id=\"";
        AppendEscaped(page, id);
        page += '"';
    }
    page += '>';
    AppendEscaped(page, text);
    page += "</h";
    page += digit;
    page += ">\n";
}

void Paragraph(std::string& page, std::string_view text) {
    page += "<p>";
    AppendEscaped(page, text);
    page += "</p>\n";
}

void EndPage(std::string& page) {
    page += "</body>\n</html>\n";
}

// Leaves the title row open so that Title can add columns afterwards. The table keeps a reference
// to the page, which must outlive it.
HtmlTable::HtmlTable(std::string& page, std::initializer_list<std::string_view> titles,
                     std::string_view kind)
    : page_(page) {
    page_ += "<table";
    if (!kind.empty()) {
        page_ += " class=\"";
        AppendEscaped(page_, kind);
        page_ += '"';
    }
    page_ += ">\n<thead><tr>";
    for (const std::string_view title : titles) {
        Title(title);
    }
}

HtmlTable& HtmlTable::Title(std::string_view title) {
    page_ += "<th>";
    AppendEscaped(page_, title);
    page_ += "</th>";
    return *this;
}

// Ends the head, or the group of rows before, and opens a body of rows of the class.
void HtmlTable::OpenBody(std::string_view kind) {
    // The row has to end before the body around it does.
    CloseRow();
    // The first body closes the title row and the head; later ones close the body before them.
    page_ += inBody_ ? "</tbody>\n" : "</tr></thead>\n";
    if (kind.empty()) {
        page_ += "<tbody>\n";
    } else {
        page_ += "<tbody class=\"";
        page_ += kind;
        page_ += "\">\n";
    }
    inBody_ = true;
}

HtmlTable& HtmlTable::Group() {
    // The class matches the print rule that avoids a page break inside the body.
    OpenBody("group");
    return *this;
}

HtmlTable& HtmlTable::Row(bool user) {
    // Only a table without a body gets a plain one here; after Group, rows keep joining that group
    // until the next Group.
    if (!inBody_) {
        OpenBody({});
    }
    CloseRow();
    page_ += user ? "<tr class=\"user\">" : "<tr>";
    rowOpen_ = true;
    return *this;
}

HtmlTable& HtmlTable::Text(std::string_view text, int rowSpan) {
    // A cell spanning several rows takes up its column in the rows below, which must then leave
    // that cell out.
    if (rowSpan > 1) {
        page_ += "<td rowspan=\"";
        AppendInteger(page_, rowSpan);
        page_ += "\">";
    } else {
        page_ += "<td>";
    }
    AppendEscaped(page_, text);
    page_ += "</td>";
    return *this;
}

HtmlTable& HtmlTable::Markup(std::string_view html) {
    // This class lets long content wrap, where other cells stay on one line.
    page_ += "<td class=\"list\">";
    page_ += html;
    page_ += "</td>";
    return *this;
}

HtmlTable& HtmlTable::Number(int number) {
    page_ += "<td class=\"number\">";
    AppendInteger(page_, number);
    page_ += "</td>";
    return *this;
}

HtmlTable& HtmlTable::Figure(std::string_view text) {
    page_ += "<td class=\"number\">";
    AppendEscaped(page_, text);
    page_ += "</td>";
    return *this;
}

HtmlTable& HtmlTable::Signed(int change) {
    // Only the plus is added here, as the conversion writes a minus itself: 5 gives +5, -3 gives
    // -3 and 0 stays 0.
    page_ += change > 0 ? "<td class=\"number\">+" : "<td class=\"number\">";
    AppendInteger(page_, change);
    page_ += "</td>";
    return *this;
}

void HtmlTable::CloseRow() {
    if (rowOpen_) {
        page_ += "</tr>\n";
        rowOpen_ = false;
    }
}

void HtmlTable::End() {
    CloseRow();
    // A table that never got a row still has its head open, so that is closed instead of a body.
    page_ += inBody_ ? "</tbody>\n</table>\n" : "</tr></thead>\n</table>\n";
}
