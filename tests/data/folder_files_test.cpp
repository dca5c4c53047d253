// Reading the files of a folder named with given suffixes, within a budget: what is read, what is
// not and why, on a real file system.

#include "data/folder_files.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/utf8_path.h"
#include "tool_runner.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kReports[] = {".report.html", ".report.html.bak"};

// What a reading found, as "name=bytes" for each file read and "name:why" for each skipped.
std::map<std::string, std::string> Found(const FolderFiles& found) {
    std::map<std::string, std::string> said;
    for (const FolderFile& file : found.files) {
        said[file.name] = file.unchanged ? "unchanged" : "=" + file.bytes;
    }
    for (const SkippedFile& file : found.skipped) {
        static const char* const kWhy[] = {"too large",      "not a file", "another's link",
                                           "another's file", "unreadable", "over budget",
                                           "second name of "};
        said[file.name] = std::string(":") + kWhy[static_cast<int>(file.why)] + file.sameAs;
    }
    return said;
}

std::map<std::string, std::string> Read(const fs::path& folder, const FolderBudget& budget = {}) {
    return Found(ReadFolderFiles(Utf8FromPath(folder), kReports, budget));
}

struct FolderFilesTest : ::testing::Test {
    ScratchFolder scratch;
    // Each file written a second after the one before, so that the newest is known.
    void Write(const std::string& name, const std::string& bytes) {
        const fs::path path = scratch.path() / PathFromUtf8(name);
        WriteBytes(path, bytes);
        fs::last_write_time(path, written_ += std::chrono::seconds(1));
    }
    fs::file_time_type written_ = fs::file_time_type::clock::now() - std::chrono::hours(1);
};

TEST_F(FolderFilesTest, ReadsTheFilesNamedWithASuffixInNameOrder) {
    Write("b.txt.report.html", "b");
    Write("a.txt.report.html", "a");
    Write("a.txt.report.html.bak", "a before");
    Write("白砂.txt.report.html", "白砂");
    Write(".report.html", "only the suffix");
    Write("a.txt", "a league");
    Write("a.txt.history.html", "a history");
    fs::create_directory(scratch / "folder.report.html");
    const FolderFiles found = ReadFolderFiles(Utf8FromPath(scratch.path()), kReports);
    std::vector<std::string> names;
    for (const FolderFile& file : found.files) {
        names.push_back(file.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a.txt.report.html", "a.txt.report.html.bak",
                                               "b.txt.report.html", "白砂.txt.report.html"}));
    EXPECT_EQ(Read(scratch.path()), (std::map<std::string, std::string>{
                                        {"a.txt.report.html", "=a"},
                                        {"a.txt.report.html.bak", "=a before"},
                                        {"b.txt.report.html", "=b"},
                                        {"folder.report.html", ":not a file"},
                                        {"白砂.txt.report.html", "=白砂"},
                                    }));
    EXPECT_TRUE(ReadFolderFiles(Utf8FromPath(scratch / "none"), kReports).files.empty());
}

// A reading of the files' starts ends each at the text given, wherever a read of the file ends;
// a reading of some names reads only those.
TEST_F(FolderFilesTest, ReadsTheStartOfEachFileOrTheFilesNamed) {
    const std::string mark = "<!-- the end -->";
    const std::string longStart(100000, 's');  // beyond the first read of a start
    Write("short.report.html", "before" + mark + "after");
    Write("long.report.html", longStart + mark + std::string(100000, 'a'));
    Write("none.report.html", "no mark at all");
    Write("cut.report.html", "<!-- the en");
    const FolderFiles starts =
        ReadFolderFiles(Utf8FromPath(scratch.path()), kReports, {}, {mark, {}, {}});
    std::map<std::string, std::pair<bool, bool>> read;  // the start as written, and cut there
    for (const FolderFile& file : starts.files) {
        const std::map<std::string, std::string> written = {{"cut.report.html", "<!-- the en"},
                                                            {"long.report.html", longStart},
                                                            {"none.report.html", "no mark at all"},
                                                            {"short.report.html", "before"}};
        read[file.name] = {file.bytes == written.at(file.name), file.cut};
    }
    EXPECT_EQ(read, (std::map<std::string, std::pair<bool, bool>>{
                        {"cut.report.html", {true, false}},
                        {"long.report.html", {true, true}},
                        {"none.report.html", {true, false}},
                        {"short.report.html", {true, true}},
                    }));
    EXPECT_TRUE(starts.skipped.empty());

    const std::string names[] = {"short.report.html", "missing.report.html"};
    EXPECT_EQ(
        Found(ReadFolderFiles(Utf8FromPath(scratch.path()), kReports, {}, {{}, names, {}})),
        (std::map<std::string, std::string>{{"short.report.html", "=before" + mark + "after"}}));
}

// Where only the starts are read, a file's budget holds what is read of it: a file larger than
// the budget is read up to its mark, one that holds no mark within the budget is too large.
TEST_F(FolderFilesTest, AStartIsHeldToTheBudgetOfAFile) {
    const std::string mark = "<!-- the end -->";
    Write("early.report.html", "own" + mark + std::string(50000, 'c'));
    Write("late.report.html", std::string(50000, 's') + mark);
    EXPECT_EQ(Found(ReadFolderFiles(Utf8FromPath(scratch.path()), kReports, {.bytesPerFile = 1000},
                                    {mark, {}, {}})),
              (std::map<std::string, std::string>{{"early.report.html", "=own"},
                                                  {"late.report.html", ":too large"}}));
}

// The budget is spent on the newest files first: what it leaves out is the oldest, named.
TEST_F(FolderFilesTest, KeepsToItsBudget) {
    Write("old.report.html", "12345");
    Write("large.report.html", "1234567890");
    Write("new.report.html", "123");
    Write("newest.report.html", "1234");
    const struct {
        const char* what;
        FolderBudget budget;
        std::map<std::string, std::string> found;
    } cases[] = {
        {"bytes per file",
         {.files = 10, .bytes = 100, .bytesPerFile = 5},
         {{"newest.report.html", "=1234"},
          {"new.report.html", "=123"},
          {"large.report.html", ":too large"},
          {"old.report.html", "=12345"}}},
        {"bytes",
         {.files = 10, .bytes = 12, .bytesPerFile = 100},
         {{"newest.report.html", "=1234"},
          {"new.report.html", "=123"},
          {"large.report.html", ":over budget"},
          {"old.report.html", "=12345"}}},
        {"files",
         {.files = 2, .bytes = 100, .bytesPerFile = 100},
         {{"newest.report.html", "=1234"},
          {"new.report.html", "=123"},
          {"large.report.html", ":over budget"},
          {"old.report.html", ":over budget"}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Read(scratch.path(), c.budget), c.found) << c.what;
    }
}

#ifndef _WIN32

// A file of many names costs one reading: its other names say which one was read.
TEST_F(FolderFilesTest, AFileStillAsAnEarlierReadingFoundItIsNotReadAgain) {
    Write("kept.report.html", "kept");
    Write("changed.report.html", "before");
    Write("renamed.report.html", "renamed");
    const std::string folder = Utf8FromPath(scratch.path());
    // Just written: a change now might leave the times as they are, so nothing is stamped yet.
    for (const FolderFile& file : ReadFolderFiles(folder, kReports).files) {
        EXPECT_EQ(file.stamp, "") << file.name;
    }
    const FolderBudget settledAtOnce{.settledNanoseconds = 0};
    std::vector<StampedName> found;
    for (const FolderFile& file : ReadFolderFiles(folder, kReports, settledAtOnce).files) {
        found.push_back({file.name, file.stamp});
    }
    ASSERT_EQ(found.size(), 3u);
    for (const StampedName& file : found) {
        ASSERT_NE(file.stamp, "") << file.name;
    }
    WriteBytes(scratch.path() / "changed.report.html", "BEFORE");  // as many bytes, in place
    fs::rename(scratch.path() / "renamed.report.html", scratch.path() / "moved.report.html");
    WriteBytes(scratch.path() / "new.report.html", "new");
    EXPECT_EQ(Found(ReadFolderFiles(folder, kReports, settledAtOnce, {{}, {}, found})),
              (std::map<std::string, std::string>{{"changed.report.html", "=BEFORE"},
                                                  {"kept.report.html", "unchanged"},
                                                  {"moved.report.html", "=renamed"},
                                                  {"new.report.html", "=new"}}));
}

TEST_F(FolderFilesTest, AFileOfManyNamesIsReadOnce) {
    Write("a.report.html", "one report");
    std::map<std::string, std::string> expected = {{"a.report.html", "=one report"}};
    for (int n = 0; n < 200; ++n) {
        const std::string name = "link" + std::to_string(n) + ".report.html";
        fs::create_hard_link(scratch / "a.report.html", scratch / name);
        expected[name] = ":second name of a.report.html";
    }
    // The budget holds the file once, not two hundred times.
    EXPECT_EQ(Read(scratch.path(), {.files = 300, .bytes = 10, .bytesPerFile = 10}), expected);
}

// A pipe is not waited on, a device not read, a link followed only to a file (the link is newer
// than the file, so the file is read under the link's name).
TEST_F(FolderFilesTest, OnlyFilesAreRead) {
    Write("league.txt.report.html", "report");
    ASSERT_EQ(mkfifo((scratch / "pipe.report.html").c_str(), 0644), 0);
    fs::create_symlink(scratch / "pipe.report.html", scratch / "to pipe.report.html");
    fs::create_symlink("/dev/zero", scratch / "device.report.html");
    fs::create_symlink("league.txt.report.html", scratch / "own link.report.html");
    fs::create_symlink("missing", scratch / "dangling.report.html");
    alarm(10);  // a reading that waits on the pipe ends the test instead of holding it
    const std::map<std::string, std::string> found = Read(scratch.path());
    alarm(0);
    EXPECT_EQ(found, (std::map<std::string, std::string>{
                         {"dangling.report.html", ":unreadable"},
                         {"device.report.html", ":not a file"},
                         {"league.txt.report.html", ":second name of own link.report.html"},
                         {"own link.report.html", "=report"},
                         {"pipe.report.html", ":not a file"},
                         {"to pipe.report.html", ":not a file"},
                     }));
}

// In a folder others may write to, sticky or not, another user's file or link is not read, the
// superuser's reading too; the folder owner's link is followed.
TEST_F(FolderFilesTest, AnotherUsersNamesInASharedFolderAreNotRead) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "giving files to another user needs root";
    }
    const passwd* other = getpwnam("nobody");
    ASSERT_NE(other, nullptr);
    const fs::path mine = scratch / "mine";
    fs::create_directory(mine);
    WriteBytes(mine / "private.txt", "a private file");
    for (const fs::perms mode : {fs::perms(01777), fs::perms(0777), fs::perms(0755)}) {
        const fs::path shared = scratch / ("shared " + std::to_string(static_cast<int>(mode)));
        fs::create_directory(shared);
        fs::permissions(shared, mode);
        WriteBytes(shared / "theirs.report.html", "their report");
        fs::create_symlink(mine / "private.txt", shared / "their link.report.html");
        fs::create_symlink(mine / "private.txt", shared / "owner's link.report.html");
        for (const char* name : {"theirs.report.html", "their link.report.html"}) {
            ASSERT_EQ(lchown((shared / name).c_str(), other->pw_uid, other->pw_gid), 0);
        }
        const bool othersMayWrite = (mode & fs::perms::others_write) != fs::perms::none;
        EXPECT_EQ(
            Read(shared),
            (std::map<std::string, std::string>{
                {"owner's link.report.html", "=a private file"},
                {"their link.report.html",
                 othersMayWrite ? ":another's link" : ":second name of owner's link.report.html"},
                {"theirs.report.html", othersMayWrite ? ":another's file" : "=their report"},
            }))
            << static_cast<int>(mode);
    }
}

#endif

}  // namespace
