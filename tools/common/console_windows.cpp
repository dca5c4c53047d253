#include "console_windows.h"

#include "command_line.h"
#include "data/utf8.h"

// windows.h stays in this file: its macros and its `byte` would reach every includer.
#include <windows.h>

#include <cstdlib>
#include <iostream>
#include <streambuf>
#include <string>

namespace {

bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

// How many bytes from the start of the text make whole UTF-8 characters: a character cut in two
// at its end waits for its other bytes.
std::size_t WholeCharacters(std::string_view text) {
    for (std::size_t back = 1; back <= 4 && back <= text.size(); ++back) {
        const auto byte = static_cast<unsigned char>(text[text.size() - back]);
        if ((byte & 0xC0) == 0x80) {
            continue;  // a byte inside a character
        }
        return back < Utf8LengthOfLead(byte) ? text.size() - back : text.size();
    }
    return text.size();
}

// Takes a tool's UTF-8 text and writes it to a console as UTF-16, a whole line at a time, and
// what is left when the stream is flushed. A console given UTF-8 a few bytes at a time shows
// each cut character as replacement marks; UTF-16 it shows whatever its code page.
class ConsoleLineWriter : public std::streambuf {
  public:
    explicit ConsoleLineWriter(HANDLE console) : console_(console) {}

  protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) {
            return traits_type::not_eof(c);
        }
        const char byte = traits_type::to_char_type(c);
        return Add(std::string_view(&byte, 1)) ? c : traits_type::eof();
    }

    std::streamsize xsputn(const char* text, std::streamsize size) override {
        return Add(std::string_view(text, static_cast<std::size_t>(size))) ? size : 0;
    }

    int sync() override { return Write(WholeCharacters(pending_)) ? 0 : -1; }

  private:
    bool Add(std::string_view text) {
        pending_ += text;
        const std::size_t lineEnd = pending_.rfind('\n');
        return lineEnd == std::string::npos || Write(lineEnd + 1);
    }

    // Writes the first `length` bytes of the pending text.
    bool Write(std::size_t length) {
        const int size = static_cast<int>(length);
        std::wstring wide(MultiByteToWideChar(CP_UTF8, 0, pending_.data(), size, nullptr, 0),
                          L'\0');
        MultiByteToWideChar(CP_UTF8, 0, pending_.data(), size, wide.data(),
                            static_cast<int>(wide.size()));
        pending_.erase(0, length);
        for (std::size_t sent = 0; sent < wide.size();) {
            DWORD written = 0;
            if (!WriteConsoleW(console_, wide.data() + sent, static_cast<DWORD>(wide.size() - sent),
                               &written, nullptr) ||
                written == 0) {
                return false;
            }
            sent += written;
        }
        return true;
    }

    HANDLE console_;
    std::string pending_;
};

void WaitForEnter() {
    // Keys pressed while the tool ran close nothing: only an Enter after the question does.
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    FlushConsoleInputBuffer(input);
    std::cerr.flush();
    std::cout << "\nEnter キーを押すと閉じます。" << std::flush;
    // In line input a read ends with Enter, or with a piece of a longer line.
    wchar_t typed[256];
    DWORD count = 0;
    while (ReadConsoleW(input, typed, 256, &count, nullptr) && count > 0 &&
           typed[count - 1] != L'\n') {
    }
}

}  // namespace

void WriteConsolesAsUtf16() {
    // The writers are never deleted: the standard streams are flushed for the last time after
    // every other static object is gone.
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if (IsConsole(output)) {
        std::cout.rdbuf(new ConsoleLineWriter(output));
    }
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    if (IsConsole(error)) {
        std::cerr.rdbuf(new ConsoleLineWriter(error));
        // Each line goes out when it ends, the rest when the tool ends, not each piece alone.
        std::cerr.unsetf(std::ios::unitbuf);
    }
}

void HoldOwnConsoleWindow(std::string_view introduction) {
    // The window of a console that no command prompt shares: Explorer opened it for this tool,
    // and closes it as the tool ends. A console without a window is no player's to read.
    DWORD processes[2];
    if (GetConsoleWindow() == nullptr || GetConsoleProcessList(processes, 2) != 1 ||
        !IsConsole(GetStdHandle(STD_INPUT_HANDLE)) || !IsConsole(GetStdHandle(STD_OUTPUT_HANDLE))) {
        return;
    }
    std::cout << introduction << '\n';
    std::atexit(WaitForEnter);
}
