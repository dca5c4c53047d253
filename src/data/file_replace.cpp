#include "data/file_replace_parts.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace file_replace {

std::string TemporaryName(const std::string& fileName, const char* suffix) {
    std::uint64_t hash = 14695981039346656037u;  // FNV-1a
    for (const char c : fileName) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
    }
    std::array<char, 17> hex{};
    std::snprintf(hex.data(), hex.size(), "%016llx", static_cast<unsigned long long>(hash));
    return std::string(".kelvoro-save-") + hex.data() + suffix;
}

std::string UnexpectedFailure(const std::string& detail) {
    return "保存できませんでした（" + detail + "）。";
}

}  // namespace file_replace
