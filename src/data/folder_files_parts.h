#pragma once

// What the POSIX and the Windows readings of a folder share: which names are read, in which
// order, and what the budget still allows.

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/folder_files.h"
#include "data/text_utils.h"

namespace folder_files {

// A file, told apart from every other of its file system whatever its name.
using FileIdentity = std::pair<std::uint64_t, std::uint64_t>;

// What a file's stamp is made of (FolderFile::stamp); times in nanoseconds since 1970.
struct FileTimes {
    FileIdentity identity;
    std::uint64_t size = 0;
    std::int64_t modified = 0;
    std::int64_t changed = 0;  // when its contents, name or attributes last changed
};

// The stamp of the file, "" where it changed within `settled` before `now`.
std::string StampOf(const FileTimes& file, std::int64_t now, std::int64_t settled);

// A name of the folder to read, and when its file was last changed (any unit, later is larger).
struct Entry {
    std::string name;
    std::int64_t modified = 0;
    // What the name's status tells of its file without opening it, where it names a file that
    // may be read (not a link, not another user's in a folder others may write to): enough to
    // know it unchanged.
    std::optional<FileTimes> status;
};

// Whether the name ends in one of the suffixes and is longer than it, and is one of `names`
// where any are given.
bool NamedWith(std::string_view name, std::span<const std::string_view> suffixes,
               std::span<const std::string> names);

// The newest first, then by name, so that a budget spent leaves out the oldest.
void NewestFirst(std::vector<Entry>& entries);

// What a file read holds: all of it, or its start up to the text it was to end at.
struct FileStart {
    std::string bytes;
    bool cut = false;
};

// How much of a file is read at once where only its start is wanted.
inline constexpr std::uint64_t kStartChunk = 16 * 1024;

// Up to `most` + 1 bytes of a file that says it holds `size`, so that one longer than `most`
// shows it, or its bytes before the first `endAt` where that is given and found; nullopt when it
// cannot be read. `readSome(data, count)` reads up to `count` bytes to `data` and returns how
// many (0 at the end of the file), or a negative number on an error.
template <typename ReadSome>
std::optional<FileStart> ReadUpTo(std::uint64_t size, std::uint64_t most, std::string_view endAt,
                                  ReadSome readSome) {
    const std::uint64_t first = endAt.empty() ? size : std::min(size, kStartChunk);
    std::string bytes(static_cast<std::size_t>(std::min(first, most) + 1), '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > most) {
                return FileStart{std::move(bytes), false};
            }
            bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(2 * filled, most + 1)));
        }
        const std::int64_t n = readSome(bytes.data() + filled, bytes.size() - filled);
        if (n < 0) {
            return std::nullopt;
        }
        if (n == 0) {
            bytes.resize(filled);
            return FileStart{std::move(bytes), false};
        }
        const std::size_t searched = filled > endAt.size() ? filled - endAt.size() : 0;
        filled += static_cast<std::size_t>(n);
        if (!endAt.empty()) {
            const std::size_t end =
                FindMark(std::string_view(bytes.data(), filled), endAt, searched);
            if (end != std::string_view::npos) {
                bytes.resize(end);
                return FileStart{std::move(bytes), true};
            }
        }
    }
}

// One reading of a folder: what it found and what its budget still allows.
class Reading {
  public:
    Reading(const FolderBudget& budget, const FolderPart& part, std::int64_t now)
        : budget_(budget), endAt_(part.endAt), unchanged_(part.unchanged), now_(now) {}

    // Whether another file may be opened; else it is named as over the budget.
    bool MayOpen(const std::string& name);
    void Skip(std::string name, FileSkip why) {
        found_.skipped.push_back({std::move(name), why, ""});
    }
    // Reads the file opened under `name`, which says it holds `size` bytes, with `readSome` (as
    // ReadUpTo takes it), unless it was read under another name or the budget does not allow it.
    template <typename ReadSome>
    void Read(const std::string& name, const FileTimes& file, ReadSome readSome) {
        if (ReadBefore(name, file.identity)) {
            return;
        }
        Stamped stamped = StampedOf(name, file);
        if (stamped.unchanged) {
            TakeUnchanged(name, std::move(stamped.stamp));
            return;
        }
        const std::uint64_t size = file.size;
        const std::optional<std::uint64_t> allowance = Allowance(name, size);
        if (!allowance) {
            return;
        }
        std::optional<FileStart> bytes = ReadUpTo(size, *allowance, endAt_, readSome);
        if (!bytes) {
            Skip(name, FileSkip::Unreadable);
            return;
        }
        Take(name, std::move(*bytes), *allowance, std::move(stamped.stamp));
    }

    // Takes the entry without opening its file where its status tells enough: another name of a
    // file read already, or a file still stamped as an earlier reading found it; whether it did.
    bool TakeUnopened(const Entry& entry);

    // Both lists by name.
    FolderFiles Done() &&;

  private:
    // Whether the file opened under `name` was already read under another name, which it then
    // names.
    bool ReadBefore(const std::string& name, FileIdentity identity);
    // At most how many bytes the file may hold, given the size it says it has now; nullopt when
    // it is already too large, which it then names.
    std::optional<std::uint64_t> Allowance(const std::string& name, std::uint64_t size);
    // A file's stamp, and whether it is the one an earlier reading found the file with.
    struct Stamped {
        std::string stamp;
        bool unchanged = false;
    };
    Stamped StampedOf(const std::string& name, const FileTimes& file) const;
    void TakeUnchanged(const std::string& name, std::string stamp);
    // Takes what was read under `name` with the allowance given, or names it as too large.
    void Take(std::string name, FileStart bytes, std::uint64_t allowance, std::string stamp);

    FolderBudget budget_;
    std::string_view endAt_;
    std::span<const StampedName> unchanged_;
    std::int64_t now_;
    std::size_t opened_ = 0;
    std::uint64_t read_ = 0;
    std::map<FileIdentity, std::string> names_;  // the name each file was read under
    FolderFiles found_;
};

}  // namespace folder_files
