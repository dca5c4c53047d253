#include "data/sjis.h"

#include <iconv.h>

#include <algorithm>
#include <array>

namespace {

// Characters for bytes that code page 932 does not define: plane 15, private use.
constexpr char32_t kStrayBase = 0xF0000;

// Lead bytes 0x80..0x9F and 0xE0..0xFC numbered 0..60.
constexpr int kLeadCount = 0x20 + 0x1D;
constexpr int LeadIndex(unsigned char lead) {
    return lead <= 0x9F ? lead - 0x80 : lead - 0xE0 + 0x20;
}

// An iconv descriptor opened once per thread and closed with it.
class Converter {
  public:
    Converter(const char* to, const char* from) : descriptor_(iconv_open(to, from)) {}
    ~Converter() {
        if (valid()) {
            iconv_close(descriptor_);
        }
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool valid() const { return descriptor_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() {
        iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
        return descriptor_;
    }

  private:
    iconv_t descriptor_;
};

// The one character the bytes decode to, or 0 when they are not exactly one character.
char32_t DecodeOne(Converter& toUtf32, const unsigned char* bytes, std::size_t count) {
    if (!toUtf32.valid()) {
        return 0;
    }
    char* in = reinterpret_cast<char*>(const_cast<unsigned char*>(bytes));
    std::size_t inLeft = count;
    std::array<unsigned char, 8> out{};
    char* outPtr = reinterpret_cast<char*>(out.data());
    std::size_t outLeft = out.size();
    const std::size_t result = iconv(toUtf32.get(), &in, &inLeft, &outPtr, &outLeft);
    if (result == static_cast<std::size_t>(-1) || inLeft != 0 || outLeft != out.size() - 4) {
        return 0;
    }
    return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
}

// A character in UTF-8, ready to copy.
struct Utf8Char {
    std::array<char, 4> bytes{};
    unsigned char length = 0;
};

Utf8Char ToUtf8(char32_t c) {
    Utf8Char u;
    const auto put = [&u](unsigned value) { u.bytes[u.length++] = static_cast<char>(value); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | c >> 6);
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | c >> 12);
        put(0x80 | (c >> 6 & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | c >> 18);
        put(0x80 | (c >> 12 & 0x3F));
        put(0x80 | (c >> 6 & 0x3F));
        put(0x80 | (c & 0x3F));
    }
    return u;
}

// Every single byte and every lead-trail pair decoded once through iconv.
struct DecodeTable {
    std::array<Utf8Char, 256> singles{};
    std::array<std::array<Utf8Char, 256>, kLeadCount> pairs{};
    std::array<Utf8Char, 256> loneLeads{};  // a lead byte without a trail byte after it

    DecodeTable() {
        Converter toUtf32("UTF-32LE", "CP932");
        for (int byte = 0; byte < 256; ++byte) {
            const auto b = static_cast<unsigned char>(byte);
            const char32_t decoded = byte == 0 ? 0 : DecodeOne(toUtf32, &b, 1);
            singles[b] = ToUtf8(decoded != 0 || byte == 0 ? decoded : kStrayBase + b);
            loneLeads[b] = ToUtf8(kStrayBase + b);
        }
        for (int lead = 0; lead < 256; ++lead) {
            if (!IsShiftJisLeadByte(static_cast<unsigned char>(lead))) {
                continue;
            }
            auto& row =
                pairs[static_cast<std::size_t>(LeadIndex(static_cast<unsigned char>(lead)))];
            for (int trail = 0; trail < 256; ++trail) {
                if (!IsShiftJisTrailByte(static_cast<unsigned char>(trail))) {
                    continue;
                }
                const std::array<unsigned char, 2> pair = {static_cast<unsigned char>(lead),
                                                           static_cast<unsigned char>(trail)};
                const char32_t decoded = DecodeOne(toUtf32, pair.data(), pair.size());
                row[static_cast<std::size_t>(trail)] = ToUtf8(
                    decoded != 0 ? decoded : kStrayBase + static_cast<char32_t>(lead << 8 | trail));
            }
        }
    }
};

const DecodeTable& Table() {
    static const DecodeTable table;
    return table;
}

// The code point starting at text[at] and its length in bytes; a malformed sequence is one
// invalid byte.
struct CodePoint {
    char32_t value;
    std::size_t length;
    bool valid;
};

CodePoint ReadUtf8(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (length == 1 || at + length > text.size()) {
        return {0, 1, false};
    }
    char32_t value = lead & (0x3F >> (length - 1));
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            return {0, 1, false};
        }
        value = value << 6 | (next & 0x3F);
    }
    return {value, length, true};
}

// The bytes a stray-byte character stands for, or 0 bytes when it is not one.
std::size_t StrayBytes(char32_t c, std::array<char, 2>& bytes) {
    if (c < kStrayBase) {
        return 0;
    }
    const char32_t code = c - kStrayBase;
    if (code >= 0x80 && code <= 0xFF) {
        bytes[0] = static_cast<char>(code);
        return 1;
    }
    if (code >= 0x8000 && code <= 0xFFFF &&
        IsShiftJisLeadByte(static_cast<unsigned char>(code >> 8)) &&
        IsShiftJisTrailByte(static_cast<unsigned char>(code & 0xFF))) {
        bytes[0] = static_cast<char>(code >> 8);
        bytes[1] = static_cast<char>(code & 0xFF);
        return 2;
    }
    return 0;
}

// Encodes a run of non-ASCII UTF-8 through iconv, writing "?" for what code page 932 lacks.
void EncodeRun(std::string_view run, std::string& out) {
    thread_local Converter toCp932("CP932", "UTF-8");
    std::size_t done = 0;
    while (done < run.size()) {
        if (toCp932.valid()) {
            char* in = const_cast<char*>(run.data() + done);
            std::size_t inLeft = run.size() - done;
            const std::size_t start = out.size();
            out.resize(start + inLeft);  // never more bytes than the UTF-8 form
            char* outPtr = out.data() + start;
            std::size_t outLeft = inLeft;
            iconv(toCp932.get(), &in, &inLeft, &outPtr, &outLeft);
            out.resize(static_cast<std::size_t>(outPtr - out.data()));
            done = run.size() - inLeft;
            if (done == run.size()) {
                return;
            }
        }
        const CodePoint c = ReadUtf8(run, done);
        std::array<char, 2> stray{};
        const std::size_t strayLength = c.valid ? StrayBytes(c.value, stray) : 0;
        if (strayLength > 0) {
            out.append(stray.data(), strayLength);
        } else {
            out += '?';
        }
        done += c.length;
    }
}

}  // namespace

std::string DecodeShiftJis(std::string_view bytes) {
    const DecodeTable& table = Table();
    // No byte or pair gives more than four bytes of UTF-8. Lines are short: their scratch space
    // is kept for the next line; a long text gets its own.
    constexpr std::size_t kKeptScratch = 4096;
    thread_local std::string lineScratch(kKeptScratch, '\0');
    std::string longScratch;
    if (bytes.size() * 4 > kKeptScratch) {
        longScratch.resize(bytes.size() * 4);
    }
    std::string& text = longScratch.empty() ? lineScratch : longScratch;
    char* out = text.data();
    const auto put = [&out](const Utf8Char& c) {
        std::copy_n(c.bytes.data(), c.length, out);
        out += c.length;
    };
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80) {
            std::size_t end = i + 1;
            while (end < bytes.size() && static_cast<unsigned char>(bytes[end]) < 0x80) {
                ++end;
            }
            out = std::copy(bytes.data() + i, bytes.data() + end, out);
            i = end - 1;
        } else if (!IsShiftJisLeadByte(byte)) {
            put(table.singles[byte]);
        } else if (i + 1 < bytes.size() &&
                   IsShiftJisTrailByte(static_cast<unsigned char>(bytes[i + 1]))) {
            const auto trail = static_cast<unsigned char>(bytes[++i]);
            put(table.pairs[static_cast<std::size_t>(LeadIndex(byte))][trail]);
        } else {
            put(table.loneLeads[byte]);
        }
    }
    return std::string(text.data(), out);
}

std::string EncodeShiftJis(std::string_view utf8) {
    std::string bytes;
    bytes.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::size_t end = i;
        while (end < utf8.size() && static_cast<unsigned char>(utf8[end]) < 0x80) {
            ++end;
        }
        bytes.append(utf8.substr(i, end - i));
        i = end;
        while (end < utf8.size() && static_cast<unsigned char>(utf8[end]) >= 0x80) {
            ++end;
        }
        if (end > i) {
            EncodeRun(utf8.substr(i, end - i), bytes);
            i = end;
        }
    }
    return bytes;
}

int ShiftJisByteCount(std::string_view utf8) {
    for (const char c : utf8) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return static_cast<int>(EncodeShiftJis(utf8).size());
        }
    }
    return static_cast<int>(utf8.size());
}
