/*
 * Compares a test's text with a stored file byte for byte and reports the first differing line.
 * MatchesGolden looks at the environment first: an update request writes the golden and skips the
 * comparison. Otherwise a missing or different golden leaves the text in the .actual file, while a
 * match deletes that file.
 */
#include "golden.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

bool UpdateRequested() {
    const char* update = std::getenv("KELVORO_UPDATE_GOLDEN");
    // Any other value, such as 0 or true, leaves the comparison on.
    return update != nullptr && std::string(update) == "1";
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The 1-based number and both versions of the first line that differs.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
    std::istringstream e(expected);
    std::istringstream a(actual);
    std::string el;
    std::string al;
    for (int line = 1;; ++line) {
        // Both streams are read before either result is tested, so the line number holds for both.
        const bool moreExpected = static_cast<bool>(std::getline(e, el));
        const bool moreActual = static_cast<bool>(std::getline(a, al));
        if (!moreExpected && !moreActual) {
            // getline drops the line end, so a text with a final newline and the same text without
            // it end up here.
            return "texts differ only in the last line end";
        }
        if (!moreExpected || !moreActual || el != al) {
            return "first difference at line " + std::to_string(line) +
                   "\n  golden: " + (moreExpected ? el : "<end>") +
                   "\n  actual: " + (moreActual ? al : "<end>");
        }
    }
}

}  // namespace

::testing::AssertionResult MatchesGolden(const std::string& text, const std::string& goldenPath) {
    const std::string actualPath = goldenPath + ".actual";
    if (UpdateRequested()) {
        WriteFile(goldenPath, text);
        // Removes what an earlier failure left; a file that is not there is no error.
        std::filesystem::remove(actualPath);
        return ::testing::AssertionSuccess() << "golden rewritten";
    }
    std::ifstream golden(goldenPath, std::ios::binary);
    if (!golden) {
        WriteFile(actualPath, text);
        return ::testing::AssertionFailure()
               << "no golden file " << goldenPath << "; the output is in " << actualPath
               << " (run with KELVORO_UPDATE_GOLDEN=1 to store it)";
    }
    // The braces are needed: with parentheses this would declare a function.
    const std::string expected{std::istreambuf_iterator<char>(golden),
                               std::istreambuf_iterator<char>()};
    if (expected == text) {
        std::filesystem::remove(actualPath);
        return ::testing::AssertionSuccess();
    }
    WriteFile(actualPath, text);
    return ::testing::AssertionFailure()
           << goldenPath << " does not match; " << FirstDifference(expected, text) << "\n  diff "
           << goldenPath << " " << actualPath;
}
