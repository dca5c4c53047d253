// The program's start and end against a bare Qt Widgets window, timed the same way: each is
// started as a fresh process on the offscreen platform with first_paint_probe preloaded, which
// reports the first paint of the main window and then closes it. Start is the time from the
// process's launch to that paint, quit the time from the close to the end of the process.
// Rounds run the three programs in turn so that a busy machine slows all of them alike; the
// medians and their ratios are printed at the end. Usage: startup_bench [ROUNDS]

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Program {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<double> start;  // milliseconds
    std::vector<double> quit;
};

// The caller's environment with the offscreen platform and the probe. In a build with
// AddressSanitizer the probe needs the sanitizer's runtime loaded before it, as the programs have
// it first among their libraries.
std::vector<std::string> ProbeEnvironment() {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (std::strncmp(*entry, "QT_QPA_PLATFORM=", 16) != 0 &&
            std::strncmp(*entry, "LD_PRELOAD=", 11) != 0) {
            environment.emplace_back(*entry);
        }
    }
    environment.emplace_back("QT_QPA_PLATFORM=offscreen");
#ifdef KELVORO_SANITIZER_RUNTIME
    environment.emplace_back(std::string("LD_PRELOAD=") + KELVORO_SANITIZER_RUNTIME + ":" +
                             KELVORO_FIRST_PAINT_PROBE);
#else
    environment.emplace_back(std::string("LD_PRELOAD=") + KELVORO_FIRST_PAINT_PROBE);
#endif
    return environment;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& text : strings) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// A program that keeps the harness waiting this long has gone wrong.
constexpr int kPatienceMilliseconds = 30000;

// Reads the probe's next line.
std::string ReadLine(int descriptor) {
    std::string line;
    char c = 0;
    while (true) {
        pollfd ready{descriptor, POLLIN, 0};
        if (poll(&ready, 1, kPatienceMilliseconds) != 1 || read(descriptor, &c, 1) != 1) {
            throw std::runtime_error("the probe did not report");
        }
        if (c == '\n') {
            return line;
        }
        line += c;
    }
}

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

void RunOnce(Program& program, std::vector<std::string>& environment) {
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        throw std::runtime_error("no pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, report[1], 3);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> arguments = Pointers(program.arguments);
    std::vector<char*> variables = Pointers(environment);

    const Clock::time_point launched = Clock::now();
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), variables.data());
    posix_spawn_file_actions_destroy(&actions);
    close(report[1]);
    if (spawned != 0) {
        close(report[0]);
        throw std::runtime_error(std::string("cannot start ") + arguments[0]);
    }
    try {
        if (ReadLine(report[0]) != "painted") {
            throw std::runtime_error("unexpected report");
        }
        const Clock::time_point painted = Clock::now();
        if (ReadLine(report[0]) != "closed") {
            throw std::runtime_error("unexpected report");
        }
        const Clock::time_point closed = Clock::now();
        const int process = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
        pollfd ended{process, POLLIN, 0};
        const bool gone = process >= 0 && poll(&ended, 1, kPatienceMilliseconds) == 1;
        const Clock::time_point end = Clock::now();
        if (process >= 0) {
            close(process);
        }
        if (!gone) {
            throw std::runtime_error(std::string(program.name) + " did not end");
        }
        int status = 0;
        waitpid(child, &status, 0);
        close(report[0]);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            throw std::runtime_error(std::string(program.name) + " did not end well");
        }
        program.start.push_back(Milliseconds(painted - launched));
        program.quit.push_back(Milliseconds(end - closed));
    } catch (...) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(report[0]);
        throw;
    }
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 21;
    if (rounds < 1) {
        std::cerr << "usage: startup_bench [ROUNDS]\n";
        return 2;
    }
    Program kelvoro{"kelvoro", {KELVORO_PROGRAM}, {}, {}};
    Program menu{
        "bare window with the Japanese menu bar", {KELVORO_BARE_WINDOW, "--japanese-menu"}, {}, {}};
    Program plain{"bare window without text", {KELVORO_BARE_WINDOW, "--no-text"}, {}, {}};
    std::vector<Program*> programs{&kelvoro, &menu, &plain};
    std::vector<std::string> environment = ProbeEnvironment();
    try {
        // One round first to bring the files into the page cache; its times are not counted.
        for (int round = 0; round <= rounds; ++round) {
            for (Program* program : programs) {
                RunOnce(*program, environment);
                if (round == 0) {
                    program->start.clear();
                    program->quit.clear();
                }
            }
        }
    } catch (const std::exception& error) {
        std::cerr << "startup_bench: " << error.what() << "\n";
        return 1;
    }

    std::printf(
        "medians of %d runs, offscreen, from launch to the main window's first paint and "
        "from its close to the end of the process:\n",
        rounds);
    for (const Program* program : programs) {
        std::printf("  %-40s start %7.1f ms   quit %7.1f ms\n", program->name,
                    Median(program->start), Median(program->quit));
    }
    const double start = Median(kelvoro.start);
    std::printf(
        "start: kelvoro = %.2f x the bare window with the Japanese menu bar (goal <= 1.15)"
        ", %.2f x the bare window without text\n",
        start / Median(menu.start), start / Median(plain.start));
    std::printf("quit: kelvoro = %.2f x the bare window with the Japanese menu bar\n",
                Median(kelvoro.quit) / Median(menu.quit));
    return 0;
}
