#include "report/json.h"

#include <algorithm>
#include <array>

#include "data/utf8.h"

namespace {

// Objects and arrays may nest eight deep; the eighth may hold strings and integers but no further
// object or array.
constexpr int kMaxDepth = 8;
// Fifteen nines are far below the limit of a 64-bit integer, about 9.2e18, so neither the sum in
// Integer nor its negation can overflow.
constexpr int kMaxDigits = 15;
// Half as much again as a record of a thousand seasons holds; keeps the values of a hostile file
// small.
constexpr std::size_t kMaxValues = std::size_t{1} << 18;

// Many times the fields of any object of a record: an object of a hostile file is refused at
// once, not sorted.
constexpr std::size_t kMaxKeys = 64;

constexpr char kHexDigits[] = "0123456789abcdef";

// The bytes a string holds as they stand: no quote, backslash, control character, nor a byte of
// a character beyond ASCII, which is checked as UTF-8.
constexpr std::array<bool, 256> kPlainBytes = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) {
        plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    }
    return plain;
}();

class Parser {
  public:
    explicit Parser(std::string_view text) : text_(text) {
        // About the values a record's text holds, so that the list is rarely grown.
        document_.nodes.reserve(std::min(text.size() / 8, kMaxValues));
    }

    std::optional<JsonDocument> Document() {
        SkipBlanks();
        if (!Value({}, 0)) {
            return std::nullopt;
        }
        SkipBlanks();
        if (at_ != text_.size()) {
            return std::nullopt;
        }
        return std::move(document_);
    }

  private:
    // A key with its length and first and last bytes, which tell most keys apart without
    // comparing them.
    struct Key {
        std::uint64_t head = 0;
        std::string_view text;
        bool operator<(const Key& other) const {
            return head != other.head ? head < other.head : text < other.text;
        }
        bool operator==(const Key& other) const { return head == other.head && text == other.text; }
    };

    std::string_view text_;
    std::size_t at_ = 0;
    JsonDocument document_;
    std::vector<Key> keys_;  // the keys of the objects being read, the innermost last

    bool AtEnd() const { return at_ >= text_.size(); }
    // The '\0' at the end matches no character the grammar looks for, so callers can compare
    // without testing for the end first.
    char Peek() const { return AtEnd() ? '\0' : text_[at_]; }

    // Moves on only when the character matches, so a failed Take leaves the position for the next
    // alternative.
    bool Take(char c) {
        if (AtEnd() || text_[at_] != c) {
            return false;
        }
        ++at_;
        return true;
    }

    void SkipBlanks() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\n' || Peek() == '\r' || Peek() == '\t')) {
            ++at_;
        }
    }

    // The value at the text's position, named `key` in the object it is a member of. The nodes
    // are addressed by index, since a value within this one may grow the list.
    bool Value(std::string_view key, int depth) {
        std::vector<JsonNode>& nodes = document_.nodes;
        if (nodes.size() == kMaxValues) {
            return false;
        }
        const std::size_t index = nodes.size();
        nodes.emplace_back().key = key;
        bool ok = false;
        switch (Peek()) {
            case '{':
                ok = depth < kMaxDepth && Object(index, depth + 1);
                break;
            case '[':
                ok = depth < kMaxDepth && Array(index, depth + 1);
                break;
            case '"':
                nodes[index].kind = JsonKind::String;
                ok = String(nodes[index].text);
                break;
            default:
                nodes[index].kind = JsonKind::Integer;
                ok = Integer(nodes[index].integer);
        }
        nodes[index].span = static_cast<std::uint32_t>(nodes.size() - index);
        return ok;
    }

    bool Object(std::size_t index, int depth) {
        document_.nodes[index].kind = JsonKind::Object;
        ++at_;
        SkipBlanks();
        if (Take('}')) {
            return true;
        }
        const std::size_t firstKey = keys_.size();
        for (std::uint32_t count = 1;; ++count) {
            std::string_view key;
            SkipBlanks();
            if (count > kMaxKeys || !String(key)) {
                return false;
            }
            keys_.push_back(KeyOf(key));
            SkipBlanks();
            if (!Take(':')) {
                return false;
            }
            SkipBlanks();
            if (!Value(key, depth)) {
                return false;
            }
            document_.nodes[index].count = count;
            SkipBlanks();
            if (Take('}')) {
                return EachKeyOnce(firstKey);
            }
            if (!Take(',')) {
                return false;
            }
        }
    }

    static Key KeyOf(std::string_view text) {
        const auto byte = [text](std::size_t at) {
            return static_cast<std::uint64_t>(static_cast<unsigned char>(text[at]));
        };
        return {text.size() << 16 | (text.empty() ? 0 : byte(0) << 8 | byte(text.size() - 1)),
                text};
    }

    // Each key once, by one sort of the object's keys once it is read rather than a comparison
    // of every key with every key before it.
    bool EachKeyOnce(std::size_t firstKey) {
        const auto first = keys_.begin() + static_cast<std::ptrdiff_t>(firstKey);
        std::sort(first, keys_.end());
        const bool once = std::adjacent_find(first, keys_.end()) == keys_.end();
        keys_.erase(first, keys_.end());
        return once;
    }

    bool Array(std::size_t index, int depth) {
        document_.nodes[index].kind = JsonKind::Array;
        ++at_;
        SkipBlanks();
        if (Take(']')) {
            return true;
        }
        for (std::uint32_t count = 1;; ++count) {
            SkipBlanks();
            if (!Value({}, depth)) {
                return false;
            }
            document_.nodes[index].count = count;
            SkipBlanks();
            if (Take(']')) {
                return true;
            }
            if (!Take(',')) {
                return false;
            }
        }
    }

    bool Integer(std::int64_t& integer) {
        const bool negative = Take('-');
        int digits = 0;
        integer = 0;
        while (!AtEnd() && Peek() >= '0' && Peek() <= '9') {
            // At the second digit a value of 0 means the first was a zero: "07" fails, while "10"
            // has 1 there and goes on. A lone "0" passes.
            if (++digits > kMaxDigits || (digits == 2 && integer == 0)) {
                return false;  // too long, or a leading zero
            }
            integer = integer * 10 + (Peek() - '0');
            ++at_;
        }
        integer = negative ? -integer : integer;
        // False for a lone minus. Reading stops at the first character that is no digit, so "1.5"
        // gives 1 here and fails in the caller, which finds a point where a comma, a bracket or
        // the end should be.
        return digits > 0;
    }

    // Four hexadecimal digits of a \u escape.
    bool HexQuad(unsigned& code) {
        code = 0;
        // The position moves past each digit accepted, and after four it stands behind the escape.
        for (int i = 0; i < 4; ++i, ++at_) {
            const char c = Peek();  // '\0' at the end, no digit
            const int value = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (value < 0) {
                return false;
            }
            code = code * 16 + static_cast<unsigned>(value);
        }
        return true;
    }

    // String has already passed the backslash and made sure a character follows, so the step below
    // stays within the text.
    bool Escape(std::string& out) {
        const char c = Peek();
        ++at_;
        switch (c) {
            case '"':
            case '\\':
            case '/':
                out += c;
                return true;
            case 'b':
                out += '\b';
                return true;
            case 'f':
                out += '\f';
                return true;
            case 'n':
                out += '\n';
                return true;
            case 'r':
                out += '\r';
                return true;
            case 't':
                out += '\t';
                return true;
            case 'u': {
                unsigned code = 0;
                // Surrogates stand for characters the writer never escapes.
                if (!HexQuad(code) || (code >= 0xD800 && code <= 0xDFFF)) {
                    return false;
                }
                char bytes[4];
                // Four hexadecimal digits reach at most FFFF, which takes no more than three bytes
                // in UTF-8, so the buffer is large enough.
                out.append(bytes, PutUtf8(bytes, code));
                return true;
            }
            default:
                return false;
        }
    }

    // A string as a view of the text; one with escapes is read into the document's own texts,
    // from its first escape on.
    bool String(std::string_view& out) {
        if (!Take('"')) {
            return false;
        }
        const std::size_t start = at_;
        std::string* unescaped = nullptr;
        std::size_t copied = start;  // the text before it is in `unescaped`
        for (;;) {
            while (at_ < text_.size() && kPlainBytes[static_cast<unsigned char>(text_[at_])]) {
                ++at_;
            }
            if (AtEnd()) {
                return false;
            }
            const auto c = static_cast<unsigned char>(text_[at_]);
            if (c == '"') {
                if (unescaped == nullptr) {
                    out = text_.substr(start, at_ - start);
                } else {
                    unescaped->append(text_.substr(copied, at_ - copied));
                    out = *unescaped;
                }
                ++at_;
                return true;
            }
            if (c < 0x20) {
                return false;
            }
            if (c == '\\') {
                if (unescaped == nullptr) {
                    unescaped = &document_.unescaped.emplace_back();
                }
                unescaped->append(text_.substr(copied, at_ - copied));
                ++at_;
                if (AtEnd() || !Escape(*unescaped)) {
                    return false;
                }
                copied = at_;
            } else {
                // One UTF-8 character of two to four bytes, whole and in its shortest form.
                const Utf8Char character = ReadUtf8(text_, at_);
                if (!character.valid) {
                    return false;
                }
                at_ += character.length;
            }
        }
    }
};

}  // namespace

void AppendJsonString(std::string& json, std::string_view text) {
    json += '"';
    std::size_t plain = 0;  // the text before it is in `json`
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        const bool backslashed = c == '"' || c == '\\';
        if (!backslashed && byte >= 0x20 && c != '<' && c != '>' && c != '&') {
            continue;
        }
        json.append(text.substr(plain, i - plain));
        plain = i + 1;
        if (backslashed) {
            json += '\\';
            json += c;
        } else {
            const char escape[] = {
                '\\', 'u', '0', '0', kHexDigits[byte >> 4], kHexDigits[byte & 0x0F]};
            json.append(escape, sizeof escape);
        }
    }
    json.append(text.substr(plain));
    json += '"';
}

std::string JsonString(std::string_view text) {
    std::string json;
    AppendJsonString(json, text);
    return json;
}

const JsonNode* JsonNode::Member(std::string_view name) const {
    if (kind != JsonKind::Object) {
        return nullptr;
    }
    for (const JsonNode& member : Each()) {
        if (member.key == name) {
            return &member;
        }
    }
    return nullptr;
}

std::optional<JsonDocument> ParseJson(std::string_view text) {
    return Parser(text).Document();
}
