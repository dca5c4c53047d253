#pragma once

// Runs the command-line tools as a player would, and edits sample files line by line, for the
// tests of the tools.

#include <filesystem>
#include <string>
#include <vector>
#include "file_text.h"

struct ToolRun {
    int exitCode = -1;
    std::string out;  // standard output
    std::string err;  // standard error
};

// Runs the program with the arguments (each passed as one word, whatever it holds).
ToolRun RunTool(const std::string& program, const std::vector<std::string>& arguments);

void WriteBytes(const std::filesystem::path& path, const std::string& bytes);

// The columns a line of UTF-8 takes in a Japanese console: two for a wide character, as many as
// its bytes in Shift-JIS, the console's code page.
int ConsoleColumns(const std::string& line);
// The widest a tool's line may be, so that an 80-column console never breaks it.
inline constexpr int kToolLineColumns = 78;

// Runs the rest of a scope in another current folder, where a tool is given names as a player
// types them.
class CurrentFolder {
  public:
    explicit CurrentFolder(const std::filesystem::path& folder);
    ~CurrentFolder();
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

  private:
    std::filesystem::path before_;
};

// The lines of a text, each ended by LF (a program's output, a stored log), without their LF.
std::vector<std::string> TextLines(const std::string& text);

// The lines of a CR LF file, decoded to UTF-8, and back.
std::vector<std::string> SplitLines(const std::string& shiftJisBytes);
std::string JoinLines(const std::vector<std::string>& lines);

// The line with column n (from 1) replaced by value, or removed when value is empty; columns are
// joined with one space, which reads the same as the writer's padding.
std::string WithColumn(const std::string& line, int n, const std::string& value);

// A folder of its own below the temporary folder, removed with the object.
class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};
