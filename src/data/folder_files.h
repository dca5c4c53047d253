#pragma once

// Reading the files of a folder whose names end in given suffixes (the reports beside a league),
// within a budget, so that a folder anybody may write to costs no more than an ordinary one.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct FolderFile {
    std::string name;   // the file's name in the folder (UTF-8)
    std::string bytes;  // its contents, whole or up to FolderPart::endAt
    bool cut = false;   // whether the reading ended at FolderPart::endAt
    // What tells the file's present contents without reading them: its file system, number, size
    // and times of change. "" where none tells them: a file changed so lately that a change now
    // might leave its times as they are, or a system whose files have no such times.
    std::string stamp;
    bool unchanged = false;  // not read, having the stamp FolderPart::unchanged gives it
};

// A file as an earlier reading found it.
struct StampedName {
    std::string name;
    std::string stamp;

    auto operator<=>(const StampedName&) const = default;
};

// Why a file of the folder was not read.
enum class FileSkip {
    TooLarge,    // over the budget's bytes for one file
    NotAFile,    // a folder, a pipe, a device or a link to one
    OthersLink,  // in a folder others may write to, another user's link
    OthersFile,  // in a folder others may write to, another user's file
    Unreadable,  // it could not be opened or read
    OverBudget,  // the files or bytes of the budget were spent before it
    SecondName,  // another name of a file read under `sameAs`
};

struct SkippedFile {
    std::string name;
    FileSkip why = FileSkip::Unreadable;
    std::string sameAs;  // for SecondName
};

struct FolderFiles {
    std::vector<FolderFile> files;     // by name
    std::vector<SkippedFile> skipped;  // by name
};

// What one reading of a folder may spend: every file named with a suffix counts against `files`,
// read or not, and every file read against `bytes`. The files are taken the newest first, so a
// budget spent leaves out the oldest, whose seasons newer reports carry.
struct FolderBudget {
    std::size_t files = 4096;
    std::uint64_t bytes = std::uint64_t{64} << 20;
    // As the report's reader takes; where only a file's start is read (FolderPart::endAt), what
    // is read before the end, however large the file.
    std::uint64_t bytesPerFile = std::uint64_t{16} << 20;
    // A file changed within this time before the reading gets no stamp: the times of a file
    // system move by steps of up to two seconds, so a change within the same step would leave
    // the stamp as it was.
    std::int64_t settledNanoseconds = 2'000'000'000;
};

// Which of the files a reading takes, and how much of each: a reader that needs only the start of
// a file then reads no more of it.
struct FolderPart {
    // Each file up to the first place it holds this text, which is left out ("" for all of it).
    std::string_view endAt;
    // Only the files of these names (none: every file named with a suffix).
    std::span<const std::string> names;
    // Files an earlier reading found, sorted: one that still has the stamp it had then is not
    // read again.
    std::span<const StampedName> unchanged;
};

// The files of `folder` (UTF-8; "" for the current one) whose names end in one of `suffixes` and
// are longer than it, in name order, each read once. A file is opened without following a link
// and without waiting on a pipe; the file opened is then checked itself, so that one swapped in
// meanwhile is judged as what it is. A link is followed to a file only where it is the process's
// or the folder owner's or where others may not write to the folder; there another user's file
// is not read either. A file of several names is read under the first and named under the
// others. Files not read are named with the reason; a folder that cannot be listed has none.
FolderFiles ReadFolderFiles(const std::string& folder, std::span<const std::string_view> suffixes,
                            const FolderBudget& budget = {}, const FolderPart& part = {});
