#pragma once

// The little JSON the season record of a report is written in: objects, arrays, strings and
// integers, nothing else. The reader is strict, since it reads files anybody may have edited:
// anything but one well-formed value of those kinds, within fixed limits, is refused.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text as a JSON string, quotes included. <, > and & are written as \u escapes, so the
// string can stand in a page's <script> block without ending it.
std::string JsonString(std::string_view text);

struct JsonValue {
    enum class Kind { Object, Array, String, Integer };
    Kind kind = Kind::Integer;
    std::string text;               // a string
    std::int64_t integer = 0;       // an integer
    std::vector<JsonValue> items;   // an array's items, an object's values
    std::vector<std::string> keys;  // an object's keys, keys[i] naming items[i]

    // An object's value of the key, nullptr when it has none (or is no object).
    const JsonValue* Member(std::string_view key) const;
};

// One value with nothing but blanks around it; nullopt for anything else. Objects and arrays
// nest at most 8 deep and hold at most 2^18 values in all, an object at most 64 keys, each once,
// integers have at most 15 digits, and strings must be UTF-8.
std::optional<JsonValue> ParseJson(std::string_view text);
