/*
 * Helpers for tests that work with files and folders: they write bytes, split text into lines and
 * join it again, and change single columns. SplitLines, WithColumn and JoinLines form a chain that
 * decodes a file, edits a line in UTF-8 and encodes it back. Two classes tie a folder to a scope
 * and undo their effect in the destructor.
 */
#include "tool_runner.h"

#include <fstream>
#include <random>
#include <stdexcept>

#include "data/sjis.h"
#include "data/text_utils.h"

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    // Binary mode keeps CR LF and LF as given; text mode would turn LF into CR LF on Windows.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
}

int ConsoleColumns(const std::string& line) {
    return ByteLength(line);
}

// The old folder is stored before the switch. The current folder belongs to the whole process, so
// nested objects must end in reverse order.
CurrentFolder::CurrentFolder(const std::filesystem::path& folder)
    : before_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
}

CurrentFolder::~CurrentFolder() {
    // The error_code overload keeps a failure from throwing out of the destructor, which would end
    // the program.
    std::error_code error;
    std::filesystem::current_path(before_, error);
}

// Text after the last LF is dropped: "a\nb" gives just "a".
std::vector<std::string> TextLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

std::vector<std::string> SplitLines(const std::string& shiftJisBytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = shiftJisBytes.find("\r\n", start)) != std::string::npos;
         start = end + 2) {
        // Splitting before decoding works because CR and LF never occur as the second byte of a
        // Shift-JIS character.
        lines.push_back(DecodeShiftJis(std::string_view(shiftJisBytes).substr(start, end - start)));
    }
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += EncodeShiftJis(line) + "\r\n";
    }
    return bytes;
}

// n must lie between 1 and the number of columns, as it isn't checked. For "a b c" and n 2, "x"
// gives "a x c" and an empty value gives "a c".
std::string WithColumn(const std::string& line, int n, const std::string& value) {
    std::vector<std::string> columns = SplitColumns(line);
    const auto at = columns.begin() + (n - 1);
    if (value.empty()) {
        columns.erase(at);
    } else {
        *at = value;
    }
    std::string joined;
    for (const std::string& column : columns) {
        joined += (joined.empty() ? "" : " ") + column;
    }
    return joined;
}

ScratchFolder::ScratchFolder() {
    // A short name, as mkdtemp gives: the tests show the path in windows of limited width.
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        path_ = std::filesystem::temp_directory_path() /
                ("kelvoro-test-" + std::to_string(random() % 1000000));
        // Returns false if the folder already exists, so another test's folder is never taken over
        // and a new number is tried.
        if (std::filesystem::create_directory(path_)) {
            return;
        }
    }
    throw std::runtime_error("cannot make a scratch folder");
}

// Removes the contents too. A CurrentFolder inside it should be declared later, so that it leaves
// the folder first.
ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
