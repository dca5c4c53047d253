/*
 * Runs a command-line program for the tests and hands back what it printed and how it ended, with
 * helpers to prepare its input files and take its output apart. A run builds one quoted shell
 * command, drains standard output through a pipe and collects standard error through a file in a
 * temporary folder that lives as long as the call. The line helpers turn Shift-JIS bytes into
 * decoded lines and back, so a test can change one column and write the file again.
 */
#include "tool_runner.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "data/sjis.h"
#include "data/text_utils.h"

namespace {

// Inside single quotes the shell leaves everything alone but the quote itself, so each one closes
// the string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
std::string ShellQuoted(const std::string& word) {
    std::string quoted = "'";
    for (char c : word) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

}  // namespace

ToolRun RunTool(const std::string& program, const std::vector<std::string>& arguments) {
    const ScratchFolder folder;
    const std::filesystem::path errPath = folder / "stderr";
    std::string command = ShellQuoted(program);
    for (const std::string& argument : arguments) {
        command += " " + ShellQuoted(argument);
    }
    // popen in read mode carries standard output only, so standard error needs its own file.
    command += " 2>" + ShellQuoted(errPath.string());

    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        throw std::runtime_error("cannot start " + program);
    }
    char chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) {
        run.out.append(chunk, n);
    }
    // pclose waits for the command to end, so the error file is read only after this. An end other
    // than a normal exit gives -1.
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = ReadBytes(errPath);
    return run;
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
}

// Text after the last newline is dropped: "a\nb" gives just "a".
std::vector<std::string> TextLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

// Splitting before decoding works because no Shift-JIS trail byte equals CR or LF. As in
// TextLines, an unterminated last line is left out.
std::vector<std::string> SplitLines(const std::string& shiftJisBytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = shiftJisBytes.find("\r\n", start)) != std::string::npos;
         start = end + 2) {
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

// Columns count from 1 and n must name an existing one. An empty value removes the column: "a b c"
// with n = 2 becomes "a c".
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
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvoro-test-XXXXXX");
    // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a scratch folder");
    }
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // With an error code remove_all reports failure without throwing a filesystem error out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
