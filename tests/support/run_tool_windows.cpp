// Runs a tool as a Windows process, its standard output and error caught in files.

// windows.h stays in this file: its macros and its `byte` would reach every includer.
#include <windows.h>

#include <stdexcept>
#include <string>

#include "data/utf8_path.h"
#include "tool_runner.h"

namespace {

std::wstring Wide(const std::string& utf8) {
    return PathFromUtf8(utf8).native();
}

// One word of a command line as the C runtime splits it again: in quotes, with the backslashes
// before a quote doubled.
std::wstring Quoted(const std::wstring& word) {
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : word) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L"\"";
}

// A file the child process writes its output to.
HANDLE InheritableOutput(const std::filesystem::path& path) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

ToolRun RunTool(const std::string& program, const std::vector<std::string>& arguments) {
    const ScratchFolder folder;
    std::wstring command = Quoted(Wide(program));
    for (const std::string& argument : arguments) {
        command += L" " + Quoted(Wide(argument));
    }

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = InheritableOutput(folder / "stdout");
    startup.hStdError = InheritableOutput(folder / "stderr");
    PROCESS_INFORMATION process{};
    // Under Wine a start can fail now and then while a fresh prefix is still being set up
    // around it; a few tries a second apart tell that from a program that cannot start.
    bool started = false;
    DWORD error = 0;
    for (int attempt = 0; attempt < 3 && !started; ++attempt) {
        if (attempt > 0) {
            Sleep(1000);
        }
        started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                 nullptr, &startup, &process) != 0;
        error = GetLastError();
    }
    CloseHandle(startup.hStdOutput);
    CloseHandle(startup.hStdError);
    if (!started) {
        throw std::runtime_error("cannot start " + program + " (Windows error " +
                                 std::to_string(error) + ")");
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);

    ToolRun run;
    run.exitCode = static_cast<int>(exitCode);
    run.out = ReadBytes(folder / "stdout");
    run.err = ReadBytes(folder / "stderr");
    return run;
}
