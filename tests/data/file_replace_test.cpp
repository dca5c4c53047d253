// Replacing a file on a real file system: permissions, links, owner, backup, long names, killed
// saves and the reasons given when a save fails.

#include "data/file_replace.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif
#ifdef __linux__
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <cstddef>
#endif

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "data/file_replace_parts.h"
#include "data/team_data_reader.h"
#include "data/utf8_path.h"
#include "tool_runner.h"

namespace {

namespace fs = std::filesystem;

std::set<std::string> Entries(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(Utf8FromPath(entry.path().filename()));
    }
    return names;
}

std::string Reason(const fs::path& path, const std::string& bytes) {
    const FileReplaceResult result = ReplaceFileContents(Utf8FromPath(path), bytes);
    EXPECT_EQ(result.ok, result.reason.empty()) << result.reason;
    return result.reason;
}

struct FileReplace : ::testing::Test {
    ScratchFolder scratch;
    void SetUp() override { fs::permissions(scratch.path(), fs::perms(0755)); }
};

// A league saved again and again in a Japanese folder under a Japanese name: one backup, the
// names as the player gave them, and a file the loader reads.
TEST_F(FileReplace, KeepsOneBackupUnderJapaneseNames) {
    const fs::path folder = scratch.path() / PathFromUtf8("ベストプレー野球のリーグ");
    fs::create_directory(folder);
    const fs::path file = folder / PathFromUtf8("白砂リーグ 2024.txt");
    EXPECT_EQ(Reason(file, "first"), "");
    EXPECT_EQ(Entries(folder), std::set<std::string>{"白砂リーグ 2024.txt"});
    EXPECT_EQ(Reason(file, "second"), "");
    EXPECT_EQ(Reason(file, "third"), "");
    EXPECT_EQ(Entries(folder),
              (std::set<std::string>{"白砂リーグ 2024.txt", "白砂リーグ 2024.txt.bak"}));
    EXPECT_EQ(ReadWholeFile(Utf8FromPath(file)).bytes, "third");
    EXPECT_EQ(ReadWholeFile(Utf8FromPath(file) + ".bak").bytes, "second");
}

// What a save killed half-way leaves under the hidden names is cleared by the next save.
TEST_F(FileReplace, ASaveClearsWhatAKilledOneLeft) {
    const fs::path file = scratch / "league.txt";
    WriteBytes(file, "old league");
    using namespace file_replace;
    for (const std::string& name :
         {UniqueName("league.txt", ".new"), UniqueName("league.txt", ".old"),
          LockName("league.txt"), HiddenNamePrefix("league.txt") + ".new"}) {
        WriteBytes(scratch / name, "half a save");
    }
    EXPECT_EQ(Entries(scratch.path()).size(), 5u);
    EXPECT_EQ(Reason(file, "new league"), "");
    EXPECT_EQ(Entries(scratch.path()), (std::set<std::string>{"league.txt", "league.txt.bak"}));
    EXPECT_EQ(ReadBytes(scratch / "league.txt.bak"), "old league");
}

TEST_F(FileReplace, SaysWhyInPlainWords) {
    fs::create_directory(scratch / "folder.txt");
    fs::create_directory(scratch / "league.txt.bak");
    WriteBytes(scratch / "league.txt", "old league");
    const struct {
        fs::path path;
        std::string reason;
    } cases[] = {
        {scratch / "none" / "league.txt", "保存先のフォルダーがありません。"},
        {scratch / "league.txt" / "x.txt", "保存先のフォルダーがありません。"},
        {scratch / "folder.txt", "同じ名前のフォルダーがあります。"},
        {scratch / "league.txt", "控えのファイル（.bak）と同じ名前のフォルダーがあります。"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Reason(c.path, "new league"), c.reason) << c.path;
    }
    EXPECT_EQ(ReadBytes(scratch / "league.txt"), "old league");
    EXPECT_EQ(Entries(scratch.path()),
              (std::set<std::string>{"folder.txt", "league.txt", "league.txt.bak"}));
}

#ifndef _WIN32

constexpr int kSkipped = 77;

// A child process running a body, and the pipe on which it tells what the body returned.
struct Child {
    pid_t pid = -1;
    int said = -1;
};

// Forks a child that, given a pipe `release`, waits until the pipe is closed, then runs `body`.
// With `user`, a child of root first becomes that user, so that file permissions apply to it; a
// child that cannot exits with kSkipped.
Child Spawn(const std::function<std::string()>& body, const char* user,
            const int* release = nullptr) {
    int channel[2];
    if (pipe(channel) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(channel[0]);
        if (user != nullptr && geteuid() == 0) {
            const passwd* account = getpwnam(user);
            if (account == nullptr || setgroups(0, nullptr) != 0 || setgid(account->pw_gid) != 0 ||
                setuid(account->pw_uid) != 0) {
                _exit(kSkipped);
            }
        }
        if (release != nullptr) {
            close(release[1]);
            char go = 0;
            while (read(release[0], &go, 1) > 0) {
            }
        }
        const std::string out = body();
        const bool written =
            write(channel[1], out.data(), out.size()) == static_cast<ssize_t>(out.size());
        _exit(written ? 0 : 1);
    }
    close(channel[1]);
    return {pid, channel[0]};
}

// What the child's body returned, or nullopt when the child exited with kSkipped.
std::optional<std::string> Collect(const Child& child) {
    std::string out;
    char buffer[512];
    for (ssize_t n; (n = read(child.said, buffer, sizeof buffer)) > 0;) {
        out.append(buffer, static_cast<std::size_t>(n));
    }
    close(child.said);
    int status = 0;
    waitpid(child.pid, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kSkipped) {
        return std::nullopt;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    return out;
}

// Runs `body` in a child process, as `user` when the test runs as root.
std::optional<std::string> InChild(const std::function<std::string()>& body,
                                   const char* user = nullptr) {
    return Collect(Spawn(body, user));
}

#endif

// Runs the bodies at one moment, each in a process of its own (on Windows in a thread of its
// own), and returns what each returned.
std::vector<std::string> AllAtOnce(const std::vector<std::function<std::string()>>& bodies) {
    std::vector<std::string> said(bodies.size());
#ifdef _WIN32
    std::atomic<bool> go = false;
    std::vector<std::thread> threads;
    for (std::size_t n = 0; n < bodies.size(); ++n) {
        threads.emplace_back([&, n] {
            while (!go) {
                std::this_thread::yield();
            }
            said[n] = bodies[n]();
        });
    }
    go = true;
    for (std::thread& thread : threads) {
        thread.join();
    }
#else
    int release[2];
    if (pipe(release) != 0) {
        ADD_FAILURE() << "no pipe";
        return said;
    }
    std::vector<Child> children;
    for (const auto& body : bodies) {
        children.push_back(Spawn(body, nullptr, release));
    }
    close(release[0]);
    close(release[1]);  // every child reads end of file now
    for (std::size_t n = 0; n < children.size(); ++n) {
        said[n] = Collect(children[n]).value_or("");
    }
#endif
    return said;
}

// One save's contents: recognisably complete or not.
std::string Version(int n) {
    return std::string(256 * 1024, static_cast<char>('a' + n % 26)) + "#" + std::to_string(n);
}

#ifdef __linux__
// Makes flock fail in this process as it fails on a file system without locks.
bool WithoutFlock() {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_flock, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOLCK),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{sizeof filter / sizeof filter[0], filter};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}
#endif

// How the saves of a round start: at one moment or a few milliseconds apart, and whether the file
// system has locks.
struct Start {
    bool staggered = false;
    bool withoutFlock = false;
};

std::string SaveInTurn(const fs::path& file, const std::string& bytes, Start start, int n) {
    if (start.staggered) {
        std::this_thread::sleep_for(std::chrono::microseconds(700 * n));
    }
#ifdef __linux__
    if (start.withoutFlock && !WithoutFlock()) {
        return "no seccomp";
    }
#endif
    const FileReplaceResult result = ReplaceFileContents(Utf8FromPath(file), bytes);
    return result.ok ? std::string("ok") : result.reason;
}

// Saves of one name that start at the same moment or one after another take turns, with locks or
// without. After every round the file is the league of a save that said it succeeded; the backup
// is the league that save replaced, so it is another successful save's of the round when there
// was one, and the file of before the round otherwise; and a save that did not go ahead said why.
// With two saves a round, that shows every successful save's league in one of the two files.
TEST_F(FileReplace, SavesThatMeetTakeTurns) {
    const fs::path file = scratch / "league.txt";
    const fs::path backup = scratch / "league.txt.bak";
    int next = 0;
    ASSERT_EQ(Reason(file, Version(next++)), "");
    ASSERT_EQ(Reason(file, Version(next++)), "");
    const struct {
        int saves;
        int rounds;
        Start start;
    } cases[] = {
        {2, 60, {}},
        {5, 20, {}},
        {5, 20, {.staggered = true}},
#ifdef __linux__
        {2, 40, {.withoutFlock = true}},
        {5, 20, {.withoutFlock = true}},
        {5, 20, {.staggered = true, .withoutFlock = true}},
#endif
    };
    int refused = 0;
    for (const auto& c : cases) {
        for (int round = 0; round < c.rounds && !HasFailure(); ++round) {
            SCOPED_TRACE(std::to_string(c.saves) + " saves" +
                         (c.start.staggered ? ", staggered" : "") +
                         (c.start.withoutFlock ? ", without flock" : "") + ", round " +
                         std::to_string(round));
            const std::string before = ReadBytes(file);
            const std::string backupBefore = ReadBytes(backup);
            std::vector<std::string> versions;
            std::vector<std::function<std::string()>> saves;
            for (int n = 0; n < c.saves; ++n) {
                versions.push_back(Version(next++));
                saves.push_back([&file, bytes = versions.back(), start = c.start, n] {
                    return SaveInTurn(file, bytes, start, n);
                });
            }
            const std::vector<std::string> said = AllAtOnce(saves);
            std::set<std::string> succeeded;
            for (std::size_t n = 0; n < said.size(); ++n) {
                if (said[n] == "ok") {
                    succeeded.insert(versions[n]);
                } else {
                    EXPECT_EQ(said[n], file_replace::kBusy);
                    ++refused;
                }
            }
            const std::string now = ReadBytes(file);
            const std::string backupNow = ReadBytes(backup);
            if (succeeded.empty()) {
                EXPECT_TRUE(now == before && backupNow == backupBefore);
            } else {
                EXPECT_TRUE(succeeded.count(now)) << "the file is no successful save's";
                if (succeeded.size() == 1) {
                    EXPECT_TRUE(backupNow == before) << "the backup is not the file replaced";
                } else {
                    EXPECT_TRUE(succeeded.count(backupNow) && backupNow != now)
                        << "the backup is not the league of the save before the last";
                }
            }
            EXPECT_EQ(Entries(scratch.path()),
                      (std::set<std::string>{"league.txt", "league.txt.bak"}));
        }
    }
    EXPECT_EQ(refused, 0) << "saves of a few milliseconds each waited in vain";
}

#ifdef _WIN32

// Windows keeps no permissions but read-only; a file another program holds open is in use.
TEST_F(FileReplace, AReadOnlyFileOrOneInUseIsRefused) {
    const fs::path file = scratch / "league.txt";
    WriteBytes(file, "old league");
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(Reason(file, "new league"), "このファイルに書き込む権限がありません。");
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
    {
        const std::ofstream held(file, std::ios::app);  // shares neither deleting nor renaming
        EXPECT_EQ(Reason(file, "new league"),
                  "ほかのプログラムがこのファイルを使っているため、保存できません。");
    }
    EXPECT_EQ(ReadBytes(file), "old league");
    EXPECT_EQ(Entries(scratch.path()), std::set<std::string>{"league.txt"});
    EXPECT_EQ(Reason(file, "new league"), "");
}

// A whole path takes up to 259 characters on Windows: NAME.bak is kept only when it fits too.
TEST_F(FileReplace, AnyNameTheSystemTakesSaves) {
    const std::size_t fits = 259 - scratch.path().native().size() - 1;  // the longest name
    const struct {
        std::size_t length;
        bool backup;
    } cases[] = {{fits - 4, true}, {fits - 3, false}, {fits, false}};
    for (const auto& c : cases) {
        const fs::path file = scratch / std::string(c.length, 'a');
        EXPECT_EQ(Reason(file, "first"), "") << c.length;
        EXPECT_EQ(Reason(file, "second"), "") << c.length;
        EXPECT_EQ(ReadBytes(file), "second");
        EXPECT_EQ(Entries(scratch.path()).size(), c.backup ? 2u : 1u) << c.length;
        fs::remove(file);
        fs::remove(file.native() + L".bak");
    }
}

#else  // Permissions, owners, links, pipes, mounted drives and killed processes of POSIX.

// Holds the turn at the file for a moment, saying "two at once" when another holder is in it.
std::string HoldTurn(const fs::path& file, const fs::path& marker) {
    const SaveLock turn(Utf8FromPath(file));
    if (!turn.Held()) {
        return turn.Reason();
    }
    const int fd = open(marker.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) {
        return "two at once";
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    close(fd);
    unlink(marker.c_str());
    return "ok";
}

// A save waiting for the lock while its holder removes the lock file and lets go, and a save that
// starts just after: the waiting one finds the file it waited on gone and takes its turn with the
// later one, not beside it. The holder is a process of its own, so that no other inherits its lock.
TEST_F(FileReplace, ASaveThatWaitedOnARemovedLockTakesTurnsWithALaterOne) {
    const fs::path file = scratch / "league.txt";
    const fs::path marker = scratch / "in turn";
    for (int round = 0; round < 5; ++round) {
        int held[2];
        int release[2];
        ASSERT_EQ(pipe(held), 0);
        ASSERT_EQ(pipe(release), 0);
        const pid_t holder = fork();
        if (holder == 0) {
            close(held[0]);
            close(release[1]);
            {
                const SaveLock turn(Utf8FromPath(file));
                const char said = turn.Held() ? 'y' : 'n';
                char go = 0;
                if (write(held[1], &said, 1) != 1 || read(release[0], &go, 1) != 1) {
                    _exit(1);
                }
            }
            _exit(0);
        }
        close(held[1]);
        close(release[0]);
        char said = 0;
        ASSERT_EQ(read(held[0], &said, 1), 1);
        close(held[0]);
        ASSERT_EQ(said, 'y');
        const Child waiting = Spawn([&] { return HoldTurn(file, marker); }, nullptr);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));  // waiting on the lock file
        const char go = 'g';  // the waiting save holds the pipe open too: a byte, not its end
        ASSERT_EQ(write(release[1], &go, 1), 1);
        close(release[1]);
        waitpid(holder, nullptr, 0);
        const Child later = Spawn([&] { return HoldTurn(file, marker); }, nullptr);
        EXPECT_EQ(Collect(waiting), "ok") << round;
        EXPECT_EQ(Collect(later), "ok") << round;
    }
    EXPECT_TRUE(Entries(scratch.path()).empty());
}

#ifdef __linux__
// Where the file system has no locks, a lock file left by a save of this computer whose process
// is gone is removed by the next save; one of another computer is left for the player to judge.
TEST_F(FileReplace, WithoutLocksALockFileLeftBehindIsJudgedByItsMaker) {
    const fs::path file = scratch / "league.txt";
    const fs::path lock = scratch / file_replace::LockName("league.txt");
    std::array<char, 256> computer{};
    ASSERT_EQ(gethostname(computer.data(), computer.size() - 1), 0);
    const pid_t gone = fork();
    if (gone == 0) {
        _exit(0);
    }
    waitpid(gone, nullptr, 0);
    const auto saveWithoutFlock = [&] {
        return InChild([&] { return WithoutFlock() ? Reason(file, "new league") : "no seccomp"; })
            .value_or("skipped");
    };
    WriteBytes(lock, std::to_string(gone) + " " + computer.data());
    EXPECT_EQ(saveWithoutFlock(), "");
    EXPECT_EQ(Entries(scratch.path()), std::set<std::string>{"league.txt"});

    WriteBytes(lock, "1 another-computer\x1b[2J");
    EXPECT_EQ(saveWithoutFlock(), file_replace::LockOfAnother("another-computer2J"));
    EXPECT_EQ(ReadBytes(lock), "1 another-computer\x1b[2J");
}
#endif

TEST_F(FileReplace, WriteProtectionIsRespected) {
    const struct {
        const char* what;
        fs::perms folderMode;
        std::optional<fs::perms> fileMode;  // none: no file yet
        std::string reason;
    } cases[] = {
        {"read-only file", fs::perms(0777), fs::perms(0444),
         "このファイルに書き込む権限がありません。"},
        {"write-only file", fs::perms(0777), fs::perms(0222),
         "このファイルを読む権限がないため、元の内容を控え（.bak）に残せません。"},
        {"read-only folder", fs::perms(0555), fs::perms(0666),
         "保存先のフォルダーに書き込む権限がありません。"},
        {"new file, read-only folder", fs::perms(0555), std::nullopt,
         "保存先のフォルダーに書き込む権限がありません。"},
        {"closed folder", fs::perms(0000), fs::perms(0666),
         "保存先のフォルダーを開く権限がありません。"},
    };
    for (const auto& c : cases) {
        const fs::path folder = scratch / c.what;
        fs::create_directory(folder);
        const fs::path file = folder / "league.txt";
        if (c.fileMode) {
            WriteBytes(file, "old league");
            fs::permissions(file, *c.fileMode);
        }
        fs::permissions(folder, c.folderMode);
        const auto reason = InChild([&] { return Reason(file, "new league"); }, "nobody");
        fs::permissions(folder, fs::perms(0777));
        if (!reason) {
            GTEST_SKIP() << "running as root, and the user nobody cannot be taken on";
        }
        EXPECT_EQ(*reason, c.reason) << c.what;
        EXPECT_EQ(Entries(folder).size(), c.fileMode ? 1u : 0u) << c.what;
        if (c.fileMode) {
            fs::permissions(file, fs::perms(0644));
            EXPECT_EQ(ReadBytes(file), "old league") << c.what;
        }
    }
}

// A folder that every user may write to and only owners may remove from, as /tmp, owned by root,
// with the player and another user in it: two accounts of the system other than root.
struct SharedFolder : FileReplace {
    std::string player;
    std::string other = "nobody";
    fs::path shared;
    fs::path home;  // a folder of the player's own, elsewhere

    void SetUp() override {
        FileReplace::SetUp();
        if (geteuid() != 0) {
            GTEST_SKIP() << "acting as two other users needs root";
        }
        for (const passwd* account = getpwent(); account != nullptr; account = getpwent()) {
            if (account->pw_uid != 0 && account->pw_name != other) {
                player = account->pw_name;
                break;
            }
        }
        endpwent();
        if (player.empty() || getpwnam(other.c_str()) == nullptr) {
            GTEST_SKIP() << "no two accounts besides root on this system";
        }
        shared = scratch / "shared";
        home = scratch / "home";
        fs::create_directory(shared);
        fs::permissions(shared, fs::perms(01777));
        fs::create_directory(home);
        GiveTo(home, player);
    }

    static void GiveTo(const fs::path& path, const std::string& user) {
        const passwd* account = getpwnam(user.c_str());
        ASSERT_NE(account, nullptr);
        ASSERT_EQ(lchown(path.c_str(), account->pw_uid, account->pw_gid), 0) << path;
    }
    // A file or a link of the other user's.
    void Plant(const fs::path& path, const std::string& bytes) const {
        WriteBytes(path, bytes);
        fs::permissions(path, fs::perms(0666));
        GiveTo(path, other);
    }
    void PlantLink(const fs::path& path, const fs::path& to) const {
        fs::create_symlink(to, path);
        GiveTo(path, other);
    }
    // The reason the player's save gives.
    std::string SaveAsPlayer(const fs::path& path, const std::string& bytes) const {
        return InChild([&] { return Reason(path, bytes); }, player.c_str()).value_or("skipped");
    }
};

// A link another user put in the player's way is not followed, whatever the kernel would do; the
// player's own links and the folder owner's are.
TEST_F(SharedFolder, AnotherUsersLinkIsNotFollowed) {
    for (const std::string name : {"league.txt", "league.txt.report.html"}) {
        WriteBytes(home / name, "the player's league");
        GiveTo(home / name, player);
        PlantLink(shared / name, home / name);
        EXPECT_EQ(SaveAsPlayer(shared / name, "planted"), file_replace::kOthersLink) << name;
        EXPECT_EQ(ReadBytes(home / name), "the player's league") << name;
    }
    fs::create_symlink(home / "league.txt", shared / "own link.txt");
    GiveTo(shared / "own link.txt", player);
    EXPECT_EQ(SaveAsPlayer(shared / "own link.txt", "through the player's link"), "");
    fs::create_symlink(home / "league.txt", shared / "root's link.txt");
    EXPECT_EQ(SaveAsPlayer(shared / "root's link.txt", "through root's link"), "");
    EXPECT_EQ(ReadBytes(home / "league.txt"), "through root's link");
    EXPECT_EQ(ReadBytes(home / "league.txt.bak"), "through the player's link");
}

// Another user's files under the hidden names of a save are neither used nor removed: the save
// takes names of its own.
TEST_F(SharedFolder, AnotherUsersHiddenNamesAreLeftAlone) {
    const fs::path file = shared / "league.txt";
    ASSERT_EQ(SaveAsPlayer(file, "old league"), "");
    const std::string prefix = file_replace::HiddenNamePrefix("league.txt");
    const std::set<std::string> planted = {prefix + ".new", prefix + ".old",
                                           file_replace::UniqueName("league.txt", ".new")};
    for (const std::string& name : planted) {
        Plant(shared / name, "theirs");
    }
    EXPECT_EQ(SaveAsPlayer(file, "new league"), "");
    EXPECT_EQ(ReadBytes(file), "new league");
    EXPECT_EQ(ReadBytes(shared / "league.txt.bak"), "old league");
    std::set<std::string> expected = planted;
    expected.insert({"league.txt", "league.txt.bak"});
    EXPECT_EQ(Entries(shared), expected);
    for (const std::string& name : planted) {
        EXPECT_EQ(ReadBytes(shared / name), "theirs") << name;
    }
}

// Where a save cannot take another name, another user's file makes it refuse, saying so, and
// leaves both files as they were; once it is gone the player simply saves again.
TEST_F(SharedFolder, AnotherUsersFileInTheWayIsNamed) {
    const struct {
        std::string name;
        fs::perms mode;
        std::string reason;
    } cases[] = {
        {"league.txt.bak", fs::perms(0666), file_replace::kOthersBackup},
        {file_replace::LockName("league.txt"), fs::perms(0666), file_replace::kOthersHiddenFile},
        {file_replace::LockName("league.txt"), fs::perms(0600), file_replace::kOthersHiddenFile},
        {file_replace::LockName("league.txt"), fs::perms(0), file_replace::kOthersHiddenFile},
    };
    const fs::path file = shared / "league.txt";
    ASSERT_EQ(SaveAsPlayer(file, "old league"), "");
    for (const auto& c : cases) {
        Plant(shared / c.name, "theirs");
        fs::permissions(shared / c.name, c.mode);
        EXPECT_EQ(SaveAsPlayer(file, "new league"), c.reason) << c.name;
        EXPECT_EQ(ReadBytes(file), "old league");
        EXPECT_EQ(ReadBytes(shared / c.name), "theirs");
        EXPECT_EQ(Entries(shared), (std::set<std::string>{"league.txt", c.name}));
        fs::remove(shared / c.name);
    }
    EXPECT_EQ(SaveAsPlayer(file, "new league"), "");
    EXPECT_EQ(ReadBytes(shared / "league.txt.bak"), "old league");

    // The other user's own league of that name is theirs to replace.
    Plant(shared / "theirs.txt", "their league");
    EXPECT_EQ(SaveAsPlayer(shared / "theirs.txt", "new league"), file_replace::kOthersFile);
    EXPECT_EQ(ReadBytes(shared / "theirs.txt"), "their league");
}

// The rule holds for whoever saves and wherever others may write: the superuser and the folder's
// owner, who could, leave another user's files alone as the player does, and a folder others may
// write to that is not sticky is as shared as one that is.
TEST_F(SharedFolder, AnotherUsersNamesAreLeftAloneByEveryoneInEveryFolderOthersMayWriteTo) {
    const struct {
        const char* what;
        fs::perms mode;
        bool playersFolder;
        bool asRoot;
    } cases[] = {
        {"root saving in root's sticky folder", fs::perms(01777), false, true},
        {"its owner saving in a sticky folder", fs::perms(01777), true, false},
        {"the player saving in a folder that is not sticky", fs::perms(0777), false, false},
        {"root saving in a folder that is not sticky", fs::perms(0777), false, true},
    };
    WriteBytes(home / "private.txt", "the player's file");
    GiveTo(home / "private.txt", player);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = scratch / c.what;
        fs::create_directory(folder);
        fs::permissions(folder, c.mode);
        if (c.playersFolder) {
            GiveTo(folder, player);
        }
        const auto save = [&](const std::string& name, const std::string& bytes) {
            return c.asRoot ? Reason(folder / name, bytes) : SaveAsPlayer(folder / name, bytes);
        };
        // Their league, its report and its history, and their link to the player's file.
        const std::set<std::string> theirs = {"theirs.txt", "theirs.txt.report.html",
                                              "theirs.txt.history.html"};
        for (const std::string& name : theirs) {
            Plant(folder / name, "their " + name);
            EXPECT_EQ(save(name, "replaced"), file_replace::kOthersFile) << name;
            EXPECT_EQ(ReadBytes(folder / name), "their " + name);
            EXPECT_EQ(fs::status(folder / name).permissions(), fs::perms(0666));
        }
        PlantLink(folder / "link.txt", home / "private.txt");
        EXPECT_EQ(save("link.txt", "through their link"), file_replace::kOthersLink);
        EXPECT_EQ(ReadBytes(home / "private.txt"), "the player's file");
        // Their files under the hidden names of a save of the saver's league stay.
        const std::string prefix = file_replace::HiddenNamePrefix("mine.txt");
        const std::set<std::string> hidden = {prefix + ".new", prefix + ".old",
                                              file_replace::UniqueName("mine.txt", ".new")};
        for (const std::string& name : hidden) {
            Plant(folder / name, "theirs");
        }
        EXPECT_EQ(save("mine.txt", "old league"), "");
        EXPECT_EQ(save("mine.txt", "new league"), "");
        std::set<std::string> expected = theirs;
        expected.insert(hidden.begin(), hidden.end());
        expected.insert({"link.txt", "mine.txt", "mine.txt.bak"});
        EXPECT_EQ(Entries(folder), expected);
    }
}

TEST_F(FileReplace, KeepsOneBackupWithTheModeOfTheFile) {
    const fs::path file = scratch / "league.txt";
    EXPECT_EQ(Reason(file, "first"), "");
    EXPECT_EQ(Entries(scratch.path()), std::set<std::string>{"league.txt"});
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(static_cast<mode_t>(fs::status(file).permissions()), 0666 & ~mask);

    fs::permissions(file, fs::perms(0640));
    EXPECT_EQ(Reason(file, "second"), "");
    EXPECT_EQ(Reason(file, "third"), "");
    EXPECT_EQ(Entries(scratch.path()), (std::set<std::string>{"league.txt", "league.txt.bak"}));
    EXPECT_EQ(ReadBytes(file), "third");
    EXPECT_EQ(ReadBytes(scratch / "league.txt.bak"), "second");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0640));
    EXPECT_EQ(fs::status(scratch / "league.txt.bak").permissions(), fs::perms(0640));
}

// As a save killed between keeping the backup and replacing the file leaves them.
TEST_F(FileReplace, ABackupThatIsASecondNameOfTheFileIsKeptAsTheOldContents) {
    const fs::path file = scratch / "league.txt";
    WriteBytes(file, "old league");
    fs::create_hard_link(file, scratch / "league.txt.bak");

    EXPECT_EQ(Reason(file, "new league"), "");
    EXPECT_EQ(ReadBytes(file), "new league");
    EXPECT_EQ(ReadBytes(scratch / "league.txt.bak"), "old league");
    EXPECT_EQ(Entries(scratch.path()), (std::set<std::string>{"league.txt", "league.txt.bak"}));
}

TEST_F(FileReplace, AsRootTheFileKeepsItsOwnerAndGroup) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "giving a file to another user needs root";
    }
    const passwd* nobody = getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    const fs::path file = scratch / "league.txt";
    WriteBytes(file, "old league");
    ASSERT_EQ(chown(file.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    fs::permissions(file, fs::perms(0440));  // root may write it all the same

    EXPECT_EQ(Reason(file, "new league"), "");
    for (const fs::path& written : {file, scratch / "league.txt.bak"}) {
        struct stat status {};
        ASSERT_EQ(stat(written.c_str(), &status), 0);
        EXPECT_EQ(status.st_uid, nobody->pw_uid) << written;
        EXPECT_EQ(status.st_gid, nobody->pw_gid) << written;
        EXPECT_EQ(status.st_mode & 07777, 0440u) << written;
    }
    EXPECT_EQ(ReadBytes(file), "new league");
}

TEST_F(FileReplace, FollowsLinksToTheFileTheyLeadTo) {
    const fs::path games = scratch / "games";
    const fs::path links = scratch / "links";
    fs::create_directories(games);
    fs::create_directories(links);
    WriteBytes(games / "league.txt", "old league");
    fs::create_hard_link(games / "league.txt", games / "other name.txt");
    fs::create_symlink("../games/league.txt", links / "middle.txt");
    fs::create_symlink("middle.txt", links / "chosen.txt");

    EXPECT_EQ(Reason(links / "chosen.txt", "new league"), "");
    EXPECT_EQ(ReadBytes(games / "league.txt"), "new league");
    EXPECT_EQ(ReadBytes(games / "league.txt.bak"), "old league");
    EXPECT_EQ(ReadBytes(games / "other name.txt"), "old league");  // hard links keep the old one
    EXPECT_EQ(Entries(games),
              (std::set<std::string>{"league.txt", "league.txt.bak", "other name.txt"}));
    EXPECT_EQ(Entries(links), (std::set<std::string>{"chosen.txt", "middle.txt"}));
    EXPECT_TRUE(fs::is_symlink(links / "chosen.txt"));
    EXPECT_TRUE(fs::is_symlink(links / "middle.txt"));

    fs::create_symlink("missing.txt", links / "dangling.txt");
    EXPECT_EQ(Reason(links / "dangling.txt", "new league"), "リンク先のファイルがありません。");
    fs::create_symlink("loop b", links / "loop a");
    fs::create_symlink("loop a", links / "loop b");
    EXPECT_EQ(Reason(links / "loop a", "new league"),
              "リンクが多すぎるか循環していて、リンク先をたどれません。");
    EXPECT_EQ(Entries(links).size(), 5u);
}

TEST_F(FileReplace, AnyNameTheFileSystemTakesSaves) {
    std::string kanji;
    for (int n = 0; n < 83; ++n) {
        kanji += "漢";
    }
    const struct {
        std::string name;
        bool backup;  // NAME.bak still fits in 255 bytes
    } cases[] = {{kanji + "ab", true}, {kanji + "abcd", false}, {kanji + "漢字", false}};
    for (const auto& c : cases) {
        ASSERT_LE(c.name.size(), 255u);
        const fs::path file = scratch / c.name;
        EXPECT_EQ(Reason(file, "first"), "") << c.name.size();
        EXPECT_EQ(Reason(file, "second"), "") << c.name.size();
        EXPECT_EQ(ReadBytes(file), "second");
        EXPECT_EQ(ReadBytes(scratch / (c.name + ".bak")), c.backup ? "first" : "");
        EXPECT_EQ(Entries(scratch.path()).size(), c.backup ? 2u : 1u) << c.name.size();
        fs::remove(file);
        if (c.backup) {
            fs::remove(scratch / (c.name + ".bak"));
        }
    }
    EXPECT_EQ(Reason(scratch / (kanji + "漢字x"), "x"), "ファイル名が長すぎます。");
}

TEST_F(FileReplace, ANamedPipeIsNoFile) {
    ASSERT_EQ(mkfifo((scratch / "pipe.txt").c_str(), 0644), 0);
    EXPECT_EQ(Reason(scratch / "pipe.txt", "new league"),
              "通常のファイルではないため、保存できません。");
    EXPECT_EQ(Entries(scratch.path()), std::set<std::string>{"pipe.txt"});
}

// A full disk and a read-only drive, on a small file system of the test's own.
TEST_F(FileReplace, AFullOrReadOnlyDriveIsNamed) {
    const fs::path drive = scratch / "drive";
    fs::create_directory(drive);
    const auto reasons = InChild([&]() -> std::string {
        if (unshare(CLONE_NEWNS) != 0 ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", drive.c_str(), "tmpfs", 0, "size=64k") != 0) {
            _exit(kSkipped);
        }
        const std::string full = Reason(drive / "league.txt", std::string(256 * 1024, 'x'));
        const std::size_t left = Entries(drive).size();
        WriteBytes(drive / "league.txt", "old league");
        mount(nullptr, drive.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr);
        const std::string readOnly = Reason(drive / "league.txt", "new league");
        return full + "|" + std::to_string(left) + "|" + readOnly + "|" +
               ReadBytes(drive / "league.txt");
    });
    if (!reasons) {
        GTEST_SKIP() << "mounting a small file system needs root";
    }
    EXPECT_EQ(*reasons,
              "ディスクの空き容量が足りません。|0|読み取り専用のドライブには保存できません。|old "
              "league");
}

bool IsCompleteVersion(const std::string& bytes) {
    const std::size_t mark = bytes.rfind('#');
    return mark != std::string::npos && bytes == Version(std::stoi(bytes.substr(mark + 1)));
}

// A process saving in a loop, killed at random moments: the file is always one whole version,
// and one good save afterwards leaves the file and its backup, nothing else.
TEST_F(FileReplace, KilledSavesLeaveNothingAfterTheNextOne) {
    const fs::path file = scratch / "league.txt";
    ASSERT_EQ(Reason(file, Version(0)), "");
    ASSERT_EQ(Reason(file, Version(1)), "");
    std::mt19937 random(11);
    int interrupted = 0;  // kills that left a temporary file
    int kills = 0;
    for (; kills < 100 || (interrupted < 3 && kills < 2000); ++kills) {
        const pid_t child = fork();
        if (child == 0) {
            for (int n = kills * 1000 + 1;; ++n) {
                ReplaceFileContents(file.string(), Version(n));
            }
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<>(0, 5000)(random)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        ASSERT_TRUE(IsCompleteVersion(ReadBytes(file))) << "after kill " << kills;
        ASSERT_TRUE(IsCompleteVersion(ReadBytes(scratch / "league.txt.bak")));
        interrupted += Entries(scratch.path()).size() > 2 ? 1 : 0;
    }
    EXPECT_GE(interrupted, 3) << "in " << kills << " kills";

    EXPECT_EQ(Reason(file, Version(7)), "");
    EXPECT_EQ(ReadBytes(file), Version(7));
    EXPECT_TRUE(IsCompleteVersion(ReadBytes(scratch / "league.txt.bak")));
    EXPECT_EQ(Entries(scratch.path()), (std::set<std::string>{"league.txt", "league.txt.bak"}));
}

#endif

}  // namespace
