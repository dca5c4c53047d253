#include "report/json.h"

#include <algorithm>

#include "data/utf8.h"

namespace {

constexpr int kMaxDepth = 8;
constexpr int kMaxDigits = 15;
// Half as much again as a record of a thousand seasons holds; keeps the tree of a hostile file
// small.
constexpr std::size_t kMaxValues = std::size_t{1} << 18;

// Many times the fields of any object of a record: an object of a hostile file is refused at
// once, not sorted.
constexpr std::size_t kMaxKeys = 64;

constexpr char kHexDigits[] = "0123456789abcdef";

class Parser {
  public:
    explicit Parser(std::string_view text) : text_(text) {}

    std::optional<JsonValue> Document() {
        JsonValue value;
        SkipBlanks();
        if (!Value(value, 0)) {
            return std::nullopt;
        }
        SkipBlanks();
        if (at_ != text_.size()) {
            return std::nullopt;
        }
        return value;
    }

  private:
    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t values_ = 0;

    bool AtEnd() const { return at_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[at_]; }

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

    bool Value(JsonValue& value, int depth) {
        if (++values_ > kMaxValues) {
            return false;
        }
        switch (Peek()) {
            case '{':
                return depth < kMaxDepth && Object(value, depth + 1);
            case '[':
                return depth < kMaxDepth && Array(value, depth + 1);
            case '"':
                value.kind = JsonValue::Kind::String;
                return String(value.text);
            default:
                value.kind = JsonValue::Kind::Integer;
                return Integer(value.integer);
        }
    }

    bool Object(JsonValue& value, int depth) {
        value.kind = JsonValue::Kind::Object;
        ++at_;
        SkipBlanks();
        if (Take('}')) {
            return true;
        }
        for (;;) {
            std::string key;
            SkipBlanks();
            if (value.keys.size() == kMaxKeys || !String(key)) {
                return false;
            }
            SkipBlanks();
            if (!Take(':')) {
                return false;
            }
            SkipBlanks();
            JsonValue& member = value.items.emplace_back();
            value.keys.push_back(std::move(key));
            if (!Value(member, depth)) {
                return false;
            }
            SkipBlanks();
            if (Take('}')) {
                return EachKeyOnce(value.keys);
            }
            if (!Take(',')) {
                return false;
            }
        }
    }

    // Each key once, by one sort of the keys once the object is read rather than a comparison
    // of every key with every key before it.
    static bool EachKeyOnce(const std::vector<std::string>& keys) {
        std::vector<std::string_view> sorted(keys.begin(), keys.end());
        std::sort(sorted.begin(), sorted.end());
        return std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
    }

    bool Array(JsonValue& value, int depth) {
        value.kind = JsonValue::Kind::Array;
        ++at_;
        SkipBlanks();
        if (Take(']')) {
            return true;
        }
        for (;;) {
            SkipBlanks();
            if (!Value(value.items.emplace_back(), depth)) {
                return false;
            }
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
            if (++digits > kMaxDigits || (digits == 2 && integer == 0)) {
                return false;  // too long, or a leading zero
            }
            integer = integer * 10 + (Peek() - '0');
            ++at_;
        }
        integer = negative ? -integer : integer;
        return digits > 0;
    }

    // Four hexadecimal digits of a \u escape.
    bool HexQuad(unsigned& code) {
        code = 0;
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
                out.append(bytes, PutUtf8(bytes, code));
                return true;
            }
            default:
                return false;
        }
    }

    // One UTF-8 character of two to four bytes, whole and in its shortest form.
    bool Utf8Character(std::string& out) {
        const Utf8Char character = ReadUtf8(text_, at_);
        if (!character.valid) {
            return false;
        }
        out.append(text_.substr(at_, character.length));
        at_ += character.length;
        return true;
    }

    bool String(std::string& out) {
        if (!Take('"')) {
            return false;
        }
        for (;;) {
            if (AtEnd()) {
                return false;
            }
            const auto c = static_cast<unsigned char>(Peek());
            if (c == '"') {
                ++at_;
                return true;
            }
            if (c < 0x20) {
                return false;
            }
            if (c == '\\') {
                ++at_;
                if (AtEnd() || !Escape(out)) {
                    return false;
                }
            } else if (c < 0x80) {
                out += static_cast<char>(c);
                ++at_;
            } else if (!Utf8Character(out)) {
                return false;
            }
        }
    }
};

}  // namespace

std::string JsonString(std::string_view text) {
    std::string json = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20 || c == '<' || c == '>' || c == '&') {
            json += "\\u00";
            json += kHexDigits[byte >> 4];
            json += kHexDigits[byte & 0x0F];
        } else {
            json += c;
        }
    }
    return json + "\"";
}

const JsonValue* JsonValue::Member(std::string_view key) const {
    if (kind != Kind::Object) {
        return nullptr;
    }
    const auto found = std::find(keys.begin(), keys.end(), key);
    return found == keys.end() ? nullptr : &items[static_cast<std::size_t>(found - keys.begin())];
}

std::optional<JsonValue> ParseJson(std::string_view text) {
    return Parser(text).Document();
}
