#include "command_line.h"

// windows.h stays in this file: its macros and its `byte` would reach every includer.
#include <windows.h>
// shellapi.h needs the types of windows.h first.
#include <shellapi.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <filesystem>

#include "console_windows.h"
#include "data/utf8_path.h"

std::vector<std::string> ToolArguments(int, char**) {
    // To a file or a pipe the same bytes as on other systems: UTF-8, and lines ended by LF alone.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    WriteConsolesAsUtf16();
    // The narrow arguments are in the system's code page: the wide ones lose nothing.
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i) {
        arguments.push_back(Utf8FromPath(std::filesystem::path(wide[i])));
    }
    LocalFree(wide);
    return arguments;
}

std::string ExecutableFolder(const char*) {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) {
            return "";
        }
        if (length < name.size()) {
            name.resize(length);
            return Utf8FromPath(std::filesystem::path(name).parent_path());
        }
        name.resize(name.size() * 2);
    }
}
