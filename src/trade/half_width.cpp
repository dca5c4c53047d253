#include "trade/trade.h"

// U+FF01..U+FF5E are EF BC 81..EF BC BF and EF BD 80..EF BD 9E in UTF-8, and map to
// U+0021..U+007E by subtracting 0xFEE0.
std::string NarrowFullWidthAscii(const std::string& utf8) {
    std::string narrow;
    narrow.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead == 0xEF && i + 2 < utf8.size()) {
            const auto second = static_cast<unsigned char>(utf8[i + 1]);
            const auto third = static_cast<unsigned char>(utf8[i + 2]);
            const unsigned codePoint =
                ((lead & 0x0Fu) << 12) | ((second & 0x3Fu) << 6) | (third & 0x3Fu);
            const bool continuation = (second & 0xC0u) == 0x80u && (third & 0xC0u) == 0x80u;
            if (continuation && codePoint >= 0xFF01 && codePoint <= 0xFF5E) {
                narrow += static_cast<char>(codePoint - 0xFEE0);
                i += 2;
                continue;
            }
        }
        narrow += utf8[i];
    }
    return narrow;
}
