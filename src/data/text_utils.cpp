#include "data/text_utils.h"

#include <algorithm>

#include "data/sjis.h"

namespace {

constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";  // U+3000

// Byte length of the blank at text[at], 0 when the character there is not blank.
std::size_t BlankLength(const std::string& text, std::size_t at) {
    if (text[at] == ' ' || text[at] == '\t') {
        return 1;
    }
    if (text.compare(at, kIdeographicSpace.size(), kIdeographicSpace) == 0) {
        return kIdeographicSpace.size();
    }
    return 0;
}

// Byte length of the UTF-8 character starting at text[at].
std::size_t CharLength(const std::string& text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return std::min(length, text.size() - at);
}

// Position just past the last non-blank character.
std::size_t EndOfNonBlank(const std::string& text) {
    std::size_t end = text.size();
    while (end > 0) {
        if (text[end - 1] == ' ' || text[end - 1] == '\t') {
            --end;
        } else if (end >= kIdeographicSpace.size() &&
                   text.compare(end - kIdeographicSpace.size(), kIdeographicSpace.size(),
                                kIdeographicSpace) == 0) {
            end -= kIdeographicSpace.size();
        } else {
            break;
        }
    }
    return end;
}

}  // namespace

std::string TrimBlanks(const std::string& text) {
    return TrimRightBlanks(TrimLeftBlanks(text));
}

std::string TrimLeftBlanks(const std::string& text) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t blank = BlankLength(text, start);
        if (blank == 0) {
            break;
        }
        start += blank;
    }
    return text.substr(start);
}

std::string TrimRightBlanks(const std::string& text) {
    return text.substr(0, EndOfNonBlank(text));
}

std::vector<std::string> SplitColumns(const std::string& line) {
    std::vector<std::string> columns;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t blank = BlankLength(line, at);
        if (blank > 0) {
            at += blank;
            continue;
        }
        const std::size_t start = at;
        while (at < line.size() && BlankLength(line, at) == 0) {
            at += CharLength(line, at);
        }
        columns.push_back(line.substr(start, at - start));
    }
    return columns;
}

std::string GetColumn(const std::string& line, int n) {
    if (n < 1) {
        return "";
    }
    int runs = 0;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t blank = BlankLength(line, at);
        if (blank > 0) {
            at += blank;
            continue;
        }
        const std::size_t start = at;
        while (at < line.size() && BlankLength(line, at) == 0) {
            at += CharLength(line, at);
        }
        if (++runs == n) {
            return line.substr(start, at - start);
        }
    }
    return "";
}

int ByteLength(const std::string& text) {
    return ShiftJisByteCount(text);
}

std::string PickOutBytes(const std::string& text, int start, int count) {
    const std::string bytes = EncodeShiftJis(text);
    if (start < 1 || count <= 0 || static_cast<std::size_t>(start) > bytes.size()) {
        return "";
    }
    return DecodeShiftJis(std::string_view(bytes).substr(static_cast<std::size_t>(start) - 1,
                                                         static_cast<std::size_t>(count)));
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
        if (++count > 8) {
            return 0;  // more than a 32-bit literal holds
        }
        value = value * 16 + digit;
    }
    // Like a base-16 literal: up to four digits are a 16-bit value, up to eight a 32-bit one.
    if (count <= 4 && value >= 0x8000) {
        value -= 0x10000;
    } else if (count > 4 && value >= 0x80000000LL) {
        value -= 0x100000000LL;
    }
    return static_cast<double>(value);
}

std::string MakePathFile(const std::string& folder, const std::string& relativePath) {
    const bool driveRoot = folder.size() == 3 && folder.compare(1, 2, ":\\") == 0;
    if (folder.empty() || driveRoot || folder.back() == '/') {
        return folder + relativePath;
    }
    return folder + '/' + relativePath;
}
