#pragma once

// The little JSON the season record of a report is written in: objects, arrays, strings and
// integers, nothing else. The reader is strict, since it reads files anybody may have edited:
// anything but one well-formed value of those kinds, within fixed limits, is refused.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text as a JSON string, quotes included. <, > and & are written as \u escapes, so the
// string can stand in a page's <script> block without ending it.
std::string JsonString(std::string_view text);
// The same at the end of `json`.
void AppendJsonString(std::string& json, std::string_view text);

enum class JsonKind { Object, Array, String, Integer };

// One value of a document as it was read, followed in the document by the values within it.
struct JsonNode {
    JsonKind kind = JsonKind::Integer;
    std::uint32_t count = 0;  // an array's items, an object's members
    std::uint32_t span = 1;   // this value and the values within it
    std::int64_t integer = 0;
    std::string_view key;   // its key, for a member of an object
    std::string_view text;  // a string

    // The items of an array or the members of an object, in order.
    class Items {
      public:
        class Iterator {
          public:
            explicit Iterator(const JsonNode* node) : node_(node) {}
            const JsonNode& operator*() const { return *node_; }
            Iterator& operator++() {
                node_ += node_->span;
                return *this;
            }
            bool operator==(const Iterator&) const = default;

          private:
            const JsonNode* node_;
        };

        explicit Items(const JsonNode& container) : container_(container) {}
        Iterator begin() const { return Iterator(&container_ + 1); }
        Iterator end() const { return Iterator(&container_ + container_.span); }

      private:
        const JsonNode& container_;
    };
    Items Each() const { return Items(*this); }

    // An object's value of the key, nullptr when it has none (or is no object).
    const JsonNode* Member(std::string_view key) const;
};

// A document as read: its values in the order of the text, the whole document first. A string
// is a view of the text unless it has escapes, so the text must outlive the document.
struct JsonDocument {
    // Moved, never copied: a copy's strings would view the texts of the document copied.
    JsonDocument() = default;
    JsonDocument(JsonDocument&&) = default;
    JsonDocument& operator=(JsonDocument&&) = default;

    std::vector<JsonNode> nodes;
    std::deque<std::string> unescaped;  // the strings with escapes, as they read

    const JsonNode& Root() const { return nodes.front(); }
};

// One value with nothing but blanks around it; nullopt for anything else. Objects and arrays
// nest at most 8 deep and hold at most 2^18 values in all, an object at most 64 keys, each once,
// integers have at most 15 digits, and strings must be UTF-8.
std::optional<JsonDocument> ParseJson(std::string_view text);
