/*
 * Turns what the file checks found into text for the player. ShownValue passes ordinary values to
 * QuotedValue, which escapes them through Printable. Shortened and UnreadReason work on their own,
 * without that escaping.
 */
#include "data/check_text.h"

#include "data/text_utils.h"
#include "data/utf8.h"

std::string Printable(const std::string& text) {
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string printable;
    for (const char c : text) {
        // Unsigned, since a signed char would make UTF-8 bytes from 0x80 up negative and so escape
        // them below.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            printable += "\\x";
            printable += kHexDigits[byte >> 4];
            printable += kHexDigits[byte & 0x0F];
        } else {
            printable += c;
        }
    }
    return printable;
}

std::string QuotedValue(const std::string& value) {
    return value.empty() ? "(空)" : "\"" + Printable(value) + "\"";
}

std::string ShownValue(const std::string& value) {
    return value == kEndMarker ? "(ファイルの終わり)" : QuotedValue(value);
}

std::string Shortened(const std::string& text, int bytes) {
    if (ByteLength(text) <= bytes) {
        return text;
    }
    const std::string ellipsis = "…";
    std::string shortened;
    // The ellipsis is counted first, so the result fits: for three 2-byte characters in 5 bytes, 2
    // + 2 fits but 6 does not, leaving one character and "…". A budget smaller than the ellipsis
    // still returns it alone.
    int used = ByteLength(ellipsis);
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = ReadUtf8(text, i).length;
        const std::string character = text.substr(i, length);
        used += ByteLength(character);
        if (used > bytes) {
            break;
        }
        shortened += character;
        i += length;
    }
    return shortened + ellipsis;
}

std::string UnreadReason(const WholeFile& file, const std::string& fileName) {
    switch (file.status) {
        case WholeFile::Status::Read:
            return "";
        case WholeFile::Status::Empty:
            return "ファイルが空です";
        case WholeFile::Status::Unreadable:
            return "ファイルを開けません: " + fileName;
        case WholeFile::Status::TooLarge:
            // Shifting by 20 bits turns bytes into whole megabytes.
            return "ファイルが大きすぎます(" + std::to_string(kMaxFileBytes >> 20) + "MBまで)";
    }
    return "";
}
