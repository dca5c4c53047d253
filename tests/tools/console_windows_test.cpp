// The Windows tools in a console window, read back from the console's screen: started from
// Explorer (a console of their own, as a double click or a file dropped on them gives) they say
// what they are and wait for Enter; in a command prompt's console they print what they print to
// a file, as whole characters, and end at once.

// windows.h stays in this file: its macros and its `byte` would reach every includer.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "data/utf8_path.h"
#include "tool_runner.h"

namespace {

const std::string kCheck = KELVORO_CHECK_TOOL;
const std::string kAutoplay = KELVORO_AUTOPLAY_TOOL;
constexpr char kEnterQuestion[] = "Enter キーを押すと閉じます。";

std::string Utf8(const std::wstring& text) {
    return Utf8FromPath(std::filesystem::path(text));
}

std::wstring CommandLine(const std::string& tool, const std::vector<std::string>& arguments) {
    std::wstring command = L"\"" + PathFromUtf8(tool).native() + L"\"";
    for (const std::string& argument : arguments) {
        command += L" \"" + PathFromUtf8(argument).native() + L"\"";
    }
    return command;
}

// Waits for the condition for up to 30 seconds, which a slow start under Wine takes at most.
template <typename Condition>
bool WaitFor(Condition condition) {
    for (int tries = 0; tries < 300; ++tries) {
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// A command run in a console window of its own, which this test then shares to read its screen
// and type into it.
class ConsoleWindow {
  public:
    // Shares the console only after the wait: the test's process in it counts for the console's
    // processes, which tell a tool whether Explorer or a command prompt started it.
    ConsoleWindow(std::wstring command, std::chrono::milliseconds wait) {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        // Rows wide enough for every line, which the screen then shows unwrapped.
        startup.dwFlags = STARTF_USECOUNTCHARS;
        startup.dwXCountChars = 200;
        startup.dwYCountChars = 100;
        if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NEW_CONSOLE,
                            nullptr, nullptr, &startup, &process_)) {
            ADD_FAILURE() << "cannot start " << Utf8(command) << " (Windows error "
                          << GetLastError() << ")";
            return;
        }
        std::this_thread::sleep_for(wait);
        FreeConsole();
        WaitFor([this] {
            attached_ = AttachConsole(process_.dwProcessId) != 0;
            return attached_ || !Running();
        });
    }

    ~ConsoleWindow() {
        if (attached_) {
            FreeConsole();
        }
        if (process_.hProcess != nullptr) {
            TerminateProcess(process_.hProcess, 99);
            CloseHandle(process_.hProcess);
            CloseHandle(process_.hThread);
        }
    }

    ConsoleWindow(const ConsoleWindow&) = delete;
    ConsoleWindow& operator=(const ConsoleWindow&) = delete;

    // The rows of the screen down to the cursor's, without the blanks that fill them out.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        const HANDLE screen = Open(L"CONOUT$");
        CONSOLE_SCREEN_BUFFER_INFO info{};
        if (GetConsoleScreenBufferInfo(screen, &info)) {
            std::wstring row(static_cast<std::size_t>(info.dwSize.X), L' ');
            for (SHORT y = 0; y <= info.dwCursorPosition.Y; ++y) {
                DWORD read = 0;
                ReadConsoleOutputCharacterW(screen, row.data(), info.dwSize.X, COORD{0, y}, &read);
                const std::wstring text = row.substr(0, read);
                rows.push_back(Utf8(text.substr(0, text.find_last_not_of(L' ') + 1)));
            }
        }
        CloseHandle(screen);
        return rows;
    }

    // Whether the row shows before the process ends.
    bool ShowsRow(const std::string& text) const {
        const auto shown = [&] {
            const std::vector<std::string> rows = Rows();
            return std::find(rows.begin(), rows.end(), text) != rows.end();
        };
        WaitFor([&] { return shown() || !Running(); });
        return shown();
    }

    bool Running() const { return WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT; }

    void PressEnter() const {
        INPUT_RECORD keys[2]{};
        for (int i = 0; i < 2; ++i) {
            keys[i].EventType = KEY_EVENT;
            keys[i].Event.KeyEvent.bKeyDown = i == 0;
            keys[i].Event.KeyEvent.wRepeatCount = 1;
            keys[i].Event.KeyEvent.wVirtualKeyCode = VK_RETURN;
            keys[i].Event.KeyEvent.uChar.UnicodeChar = L'\r';
        }
        const HANDLE input = Open(L"CONIN$");
        DWORD written = 0;
        WriteConsoleInputW(input, keys, 2, &written);
        CloseHandle(input);
    }

    // The exit code once the process has ended, or -1 when it goes on.
    int ExitCode() const {
        if (WaitForSingleObject(process_.hProcess, 30000) != WAIT_OBJECT_0) {
            return -1;
        }
        DWORD code = 0;
        GetExitCodeProcess(process_.hProcess, &code);
        return static_cast<int>(code);
    }

  private:
    static HANDLE Open(const wchar_t* name) {
        return CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                           nullptr, OPEN_EXISTING, 0, nullptr);
    }

    PROCESS_INFORMATION process_{};
    bool attached_ = false;
};

// The command in a console window of its own, once its screen shows the row while it runs, or
// the last one started. Started again, and shared after a longer wait, when it ended first: a
// tool that already counts the test's process in its console ends as in a command prompt.
std::unique_ptr<ConsoleWindow> StartShowing(const std::wstring& command, const std::string& row) {
    std::unique_ptr<ConsoleWindow> window;
    for (auto wait = std::chrono::seconds(1); wait <= std::chrono::seconds(16); wait *= 2) {
        window.reset();  // its console let go of before the next is shared
        window = std::make_unique<ConsoleWindow>(command, wait);
        if (window->ShowsRow(row) || window->Running()) {
            break;
        }
    }
    return window;
}

// A league the loader refuses at one rating, in a Japanese folder, so that the check prints
// Japanese lines.
class ConsoleTools : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directory(folder_.path() / PathFromUtf8("白砂リーグ"));
        std::vector<std::string> lines =
            SplitLines(ReadBytes(std::string(KELVORO_SOURCE_DIR) + "/samples/league_layout1.txt"));
        lines[101] = WithColumn(lines[101], 14, "X");
        WriteBytes(PathFromUtf8(refused_), JoinLines(lines));
    }

    const ScratchFolder folder_;
    const std::string refused_ = Utf8FromPath(folder_.path()) + "/白砂リーグ/一箇所違い.txt";
};

// The lines of a run's output and error, as a file receives them.
std::vector<std::string> OutputLines(const ToolRun& run) {
    std::vector<std::string> lines = TextLines(run.out);
    const std::vector<std::string> errors = TextLines(run.err);
    lines.insert(lines.end(), errors.begin(), errors.end());
    return lines;
}

std::vector<std::string> Concatenated(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const std::vector<std::string>& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

TEST_F(ConsoleTools, StartedFromExplorerTheySayWhatTheyAreAndWaitForEnter) {
    struct Case {
        std::string tool;
        std::vector<std::string> arguments;
        std::string introduction;  // its first line
        int exitCode;
    };
    const std::vector<Case> cases = {
        // A league dropped on the checker: its verdict stays to be read.
        {kCheck,
         {refused_},
         "kelvoro-check: チームデータテキストをゲームが読み込めるかを確かめ、",
         1},
        // A double click: no arguments, so the usage under the introduction.
        {kAutoplay,
         {},
         "kelvoro-autoplay: リーグのオフシーズンを、すべてのチームを規則どおりに",
         2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.tool);
        const std::vector<std::string> output = OutputLines(RunTool(test.tool, test.arguments));
        const std::unique_ptr<ConsoleWindow> window =
            StartShowing(CommandLine(test.tool, test.arguments), kEnterQuestion);
        ASSERT_TRUE(window->Running()) << "ended without waiting for Enter";
        const std::vector<std::string> rows = window->Rows();
        ASSERT_GE(rows.size(), 5u);
        EXPECT_EQ(rows.front(), test.introduction);
        // The introduction, a blank row, what a file would get, a blank row and the question.
        const std::vector<std::string> expected =
            Concatenated({std::vector<std::string>(rows.begin(), rows.begin() + 4),
                          {""},
                          output,
                          {""},
                          {kEnterQuestion}});
        EXPECT_EQ(rows, expected);
        window->PressEnter();
        EXPECT_EQ(window->ExitCode(), test.exitCode);
    }
}

TEST_F(ConsoleTools, InACommandPromptTheyPrintWholeCharactersAndEndAtOnce) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> runs = {
        {kCheck, {refused_}},  // the read error on the standard output
        {kAutoplay, {refused_, refused_ + ".out", "--team", "3"}},  // and on the error
    };
    for (const auto& [tool, arguments] : runs) {
        SCOPED_TRACE(tool);
        const ToolRun toFiles = RunTool(tool, arguments);
        const std::vector<std::string> output = OutputLines(toFiles);
        // The prompt's pause keeps the console once the tool has ended; its question is the last
        // row, and the prompt ends with the tool's exit code.
        const std::unique_ptr<ConsoleWindow> window = StartShowing(
            L"cmd.exe /c \"" + CommandLine(tool, arguments) + L" & pause\"", output.back());
        ASSERT_TRUE(WaitFor([&] { return window->Rows().size() > output.size(); }))
            << ::testing::PrintToString(window->Rows());
        std::vector<std::string> rows = window->Rows();
        rows.pop_back();
        EXPECT_EQ(rows, output);
        window->PressEnter();
        EXPECT_EQ(window->ExitCode(), toFiles.exitCode);
    }
}

}  // namespace
