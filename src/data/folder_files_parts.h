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

namespace folder_files {

// A name of the folder to read, and when its file was last changed (any unit, later is larger).
struct Entry {
    std::string name;
    std::int64_t modified = 0;
};

// Whether the name ends in one of the suffixes and is longer than it.
bool NamedWith(std::string_view name, std::span<const std::string_view> suffixes);

// The newest first, then by name, so that a budget spent leaves out the oldest.
void NewestFirst(std::vector<Entry>& entries);

// A file, told apart from every other of its file system whatever its name.
using FileIdentity = std::pair<std::uint64_t, std::uint64_t>;

// Up to `most` + 1 bytes of a file that says it holds `size`, so that one longer than `most`
// shows it; nullopt when it cannot be read. `readSome(data, count)` reads up to `count` bytes to
// `data` and returns how many (0 at the end of the file), or a negative number on an error.
template <typename ReadSome>
std::optional<std::string> ReadUpTo(std::uint64_t size, std::uint64_t most, ReadSome readSome) {
    std::string bytes(static_cast<std::size_t>(std::min(size, most) + 1), '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > most) {
                return bytes;
            }
            bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(2 * filled, most + 1)));
        }
        const std::int64_t n = readSome(bytes.data() + filled, bytes.size() - filled);
        if (n < 0) {
            return std::nullopt;
        }
        if (n == 0) {
            bytes.resize(filled);
            return bytes;
        }
        filled += static_cast<std::size_t>(n);
    }
}

// One reading of a folder: what it found and what its budget still allows.
class Reading {
  public:
    explicit Reading(const FolderBudget& budget) : budget_(budget) {}

    // Whether another file may be opened; else it is named as over the budget.
    bool MayOpen(const std::string& name);
    void Skip(std::string name, FileSkip why) {
        found_.skipped.push_back({std::move(name), why, ""});
    }
    // Reads the file opened under `name`, which says it holds `size` bytes, with `readSome` (as
    // ReadUpTo takes it), unless it was read under another name or the budget does not allow it.
    template <typename ReadSome>
    void Read(const std::string& name, FileIdentity identity, std::uint64_t size,
              ReadSome readSome) {
        if (ReadBefore(name, identity)) {
            return;
        }
        const std::optional<std::uint64_t> allowance = Allowance(name, size);
        if (!allowance) {
            return;
        }
        std::optional<std::string> bytes = ReadUpTo(size, *allowance, readSome);
        if (!bytes) {
            Skip(name, FileSkip::Unreadable);
            return;
        }
        Take(name, std::move(*bytes), *allowance);
    }

    // Both lists by name.
    FolderFiles Done() &&;

  private:
    // Whether the file opened under `name` was already read under another name, which it then
    // names.
    bool ReadBefore(const std::string& name, FileIdentity identity);
    // At most how many bytes the file may hold, given the size it says it has now; nullopt when
    // it is already too large, which it then names.
    std::optional<std::uint64_t> Allowance(const std::string& name, std::uint64_t size);
    // Takes what was read under `name` with the allowance given, or names it as too large.
    void Take(std::string name, std::string bytes, std::uint64_t allowance);

    FolderBudget budget_;
    std::size_t opened_ = 0;
    std::uint64_t read_ = 0;
    std::map<FileIdentity, std::string> names_;  // the name each file was read under
    FolderFiles found_;
};

}  // namespace folder_files
