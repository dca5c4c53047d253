/*
 * Text helpers for UTF-8 strings: finding blanks, trimming, cutting lines into columns, narrowing
 * full-width ASCII, reading hexadecimal digits, joining paths and searching. Trimming and column
 * cutting share one idea of a blank. BlankLength tests for it going forward, EndOfNonBlank repeats
 * the test going backward, and IsOneColumn lists the bytes that can start one, so a new kind of
 * blank has to be added in all three places. No state is kept between calls.
 */
#include "data/text_utils.h"

#include <algorithm>
#include <functional>

#include "data/sjis.h"
#include "data/utf8.h"

namespace {

// Byte length of the blank at text[at], 0 when the character there is not blank. The full-width
// space U+3000 is E3 80 80 in UTF-8.
std::size_t BlankLength(std::string_view text, std::size_t at) {
    const char c = text[at];
    if (c == ' ' || c == '\t') {
        return 1;
    }
    // The length test comes first, so a text cut off inside a character is not read past its end.
    // E3 also leads kana such as U+3042 (E3 81 82), so both following bytes must match.
    if (c == '\xE3' && at + 2 < text.size() && text[at + 1] == '\x80' && text[at + 2] == '\x80') {
        return 3;
    }
    return 0;
}

// Position of the first non-blank character, or text.size() when the text is empty or all blanks;
// IsFilled and TrimBlanks rely on that end value.
std::size_t StartOfNonBlank(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t blank = BlankLength(text, start);
        if (blank == 0) {
            break;
        }
        start += blank;
    }
    return start;
}

// Position just past the last non-blank character.
std::size_t EndOfNonBlank(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0) {
        // Each step drops one whole blank. "A", a full-width space and a half-width space make 5
        // bytes, and end goes 5, 4, 1.
        if (text[end - 1] == ' ' || text[end - 1] == '\t') {
            --end;
        } else if (end >= 3 && text[end - 3] == '\xE3' && text[end - 2] == '\x80' &&
                   text[end - 1] == '\x80') {
            end -= 3;
        } else {
            break;
        }
    }
    return end;
}

// The end of the column that starts at `at`. Bytes can be scanned one by one: a blank's first
// byte is never part of another UTF-8 character.
std::size_t EndOfColumn(std::string_view line, std::size_t at) {
    while (at < line.size() && BlankLength(line, at) == 0) {
        ++at;
    }
    return at;
}

}  // namespace

std::string TrimBlanks(const std::string& text) {
    const std::size_t start = StartOfNonBlank(text);
    // For a text of blanks alone EndOfNonBlank gives 0, which lies before start, and the unsigned
    // subtraction below would wrap.
    if (start == text.size()) {
        return "";
    }
    return text.substr(start, EndOfNonBlank(text) - start);
}

std::string TrimLeftBlanks(const std::string& text) {
    return text.substr(StartOfNonBlank(text));
}

std::string TrimRightBlanks(const std::string& text) {
    return text.substr(0, EndOfNonBlank(text));
}

bool IsFilled(std::string_view text) {
    return StartOfNonBlank(text) < text.size();
}

std::vector<std::string> SplitColumns(const std::string& line) {
    std::vector<std::string> columns;
    std::size_t at = 0;
    while (at < line.size()) {
        if (const std::size_t blank = BlankLength(line, at); blank > 0) {
            at += blank;
            continue;
        }
        // The character at `at` is not blank here, so the column has at least one byte and the
        // loop moves on.
        const std::size_t end = EndOfColumn(line, at);
        columns.push_back(line.substr(at, end - at));
        at = end;
    }
    return columns;
}

bool IsOneColumn(std::string_view text) {
    // The usual value has no byte that can start a blank.
    if (std::none_of(text.begin(), text.end(),
                     [](char c) { return c == ' ' || c == '\t' || c == '\xE3'; })) {
        return true;
    }
    // Kana share the lead byte E3, so Japanese text gets here without holding a blank. Outer
    // blanks are left out, and the text is one column when its first column reaches the last
    // non-blank character. Empty or blank text counts as one column too.
    const std::size_t start = StartOfNonBlank(text);
    const std::size_t end = EndOfNonBlank(text);
    return start >= end || EndOfColumn(text, start) == end;
}

std::string GetColumn(const std::string& line, int n) {
    int runs = 0;
    std::size_t at = 0;
    // An n below 1 skips the loop and gives "", as does an n beyond the last column.
    while (n >= 1 && at < line.size()) {
        if (const std::size_t blank = BlankLength(line, at); blank > 0) {
            at += blank;
            continue;
        }
        const std::size_t end = EndOfColumn(line, at);
        if (++runs == n) {
            return line.substr(at, end - at);
        }
        at = end;
    }
    return "";
}

std::string NarrowFullWidthAscii(std::string_view utf8) {
    std::string narrow;
    narrow.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const Utf8Char c = ReadUtf8(utf8, i);
        if (c.valid && c.value >= 0xFF01 && c.value <= 0xFF5E) {
            // The full-width forms lie in ASCII order at a fixed distance: U+FF21 less 0xFEE0 is
            // 0x41, "A".
            narrow += static_cast<char>(c.value - 0xFEE0);
        } else {
            // Malformed bytes are copied unchanged, and ReadUtf8 gives a length of at least 1, so
            // the loop ends.
            narrow.append(utf8, i, c.length);
        }
        i += c.length;
    }
    return narrow;
}

int ByteLength(const std::string& text) {
    return ShiftJisByteCount(text);
}

double HexValue(const std::string& digits) {
    long long value = 0;
    std::size_t count = 0;
    for (const char c : digits) {
        int digit = 0;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else {
            break;
        }
        // Leading zeros count as digits, so nine digits give 0 whatever their value.
        if (++count > 8) {
            return 0;  // more than a 32-bit literal holds
        }
        value = value * 16 + digit;
    }
    // Like a base-16 literal: up to four digits are a 16-bit value, up to eight a 32-bit one.
    if (count <= 4 && value >= 0x8000) {
        // The digit count picks the width, not the value: "FFFF" gives -1, but "0FFFF" has five
        // digits and stays 65535.
        value -= 0x10000;
    } else if (count > 4 && value >= 0x80000000LL) {
        value -= 0x100000000LL;
    }
    return static_cast<double>(value);
}

std::string MakePathFile(const std::string& folder, const std::string& relativePath) {
    const bool driveRoot = folder.size() == 3 && folder.compare(1, 2, ":\\") == 0;
    // An empty folder gets no slash, which would turn the relative path into an absolute one.
    if (folder.empty() || driveRoot || folder.back() == '/') {
        return folder + relativePath;
    }
    return folder + '/' + relativePath;
}

std::size_t FindMark(std::string_view text, std::string_view what, std::size_t from) {
    if (from > text.size()) {
        return std::string_view::npos;
    }
    const auto found = std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(),
                                   std::boyer_moore_horspool_searcher(what.begin(), what.end()));
    // An empty mark is found at `from`, even when that is the end of the text, so reaching the end
    // means failure only for a mark with characters.
    return found == text.end() && !what.empty() ? std::string_view::npos
                                                : static_cast<std::size_t>(found - text.begin());
}
