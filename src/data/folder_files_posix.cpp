/*
 * Finds the files of a folder to read on a POSIX system and hands each to a `Reading`, which holds
 * the budget and gathers the result. The names are first collected with their own status, links
 * not followed, then sorted and taken one at a time. A name whose status does not settle it is
 * opened relative to the folder's descriptor, and the open file is checked before its bytes are
 * read. That descriptor belongs to the directory listing, so the listing stays open until the last
 * file is done.
 */
#include "data/folder_files.h"
#include "data/folder_files_parts.h"
#include "data/posix_descriptor.h"
#include "data/shared_folder_posix.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <optional>

namespace {

using namespace folder_files;

// O_NONBLOCK lets the opening of a pipe without a writer return at once, and O_NOCTTY keeps a
// terminal from becoming the process's own.
constexpr int kOpenFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// Opens the name without following a link, or through the link where the rule lets it be
// followed; -1 with the reason when it is not opened.
int OpenEntry(int folder, const struct stat& folderStatus, const std::string& name, FileSkip& why) {
    const int fd = openat(folder, name.c_str(), kOpenFlags | O_NOFOLLOW);
    // With O_NOFOLLOW a link fails with ELOOP, the one failure worth another look. `why` is set on
    // success too, as ReadEntry reports it if fstat then fails.
    if (fd >= 0 || errno != ELOOP) {
        why = FileSkip::Unreadable;
        return fd;
    }
    struct stat link {};
    if (fstatat(folder, name.c_str(), &link, AT_SYMLINK_NOFOLLOW) != 0) {
        why = FileSkip::Unreadable;
        return -1;
    }
    if (S_ISLNK(link.st_mode) && IsAnotherUsers(folderStatus, link)) {
        why = FileSkip::OthersLink;
        return -1;
    }
    why = FileSkip::Unreadable;
    // This open follows the link, so ReadEntry must still check what it reached.
    return openat(folder, name.c_str(), kOpenFlags);
}

std::int64_t NanosecondsOf(const timespec& time) {
    return time.tv_sec * 1'000'000'000LL + time.tv_nsec;
}

// The names of the folder to read, with their times: the names given where there are some, else
// every name of the folder's listing.
FileTimes TimesOf(const struct stat& status) {
    // Device and inode together are the same for all hard links to one file, whichever name was
    // opened.
    return {{status.st_dev, status.st_ino},
            static_cast<std::uint64_t>(status.st_size),
            NanosecondsOf(status.st_mtim),
            NanosecondsOf(status.st_ctim)};
}

std::vector<Entry> EntriesOf(DIR* listing, const struct stat& folderStatus,
                             std::span<const std::string_view> suffixes,
                             std::span<const std::string> names) {
    std::vector<Entry> entries;
    const auto add = [&](const char* name) {
        struct stat status {};
        // A name whose status cannot be had, such as one just removed, is dropped without being
        // listed as skipped.
        if (NamedWith(name, suffixes, names) &&
            fstatat(dirfd(listing), name, &status, AT_SYMLINK_NOFOLLOW) == 0) {
            const bool readable = S_ISREG(status.st_mode) && !IsAnotherUsers(folderStatus, status);
            entries.push_back({name, NanosecondsOf(status.st_mtim),
                               readable ? std::optional(TimesOf(status)) : std::nullopt});
        }
    };
    if (!names.empty()) {
        for (const std::string& name : names) {
            // A slash would let fstatat and openat reach outside the folder.
            if (name.find('/') == std::string::npos) {
                add(name.c_str());
            }
        }
        return entries;
    }
    while (const dirent* entry = readdir(listing)) {
        add(entry->d_name);
    }
    return entries;
}

void ReadEntry(int folder, const struct stat& folderStatus, const std::string& name,
               Reading& reading) {
    FileSkip why = FileSkip::Unreadable;
    const Descriptor file(OpenEntry(folder, folderStatus, name, why));
    struct stat status {};
    // fstat asks the open file, not its name, so a rename after the opening cannot change what is
    // judged.
    if (!file.Valid() || fstat(file.Get(), &status) != 0) {
        reading.Skip(name, why);
        return;
    }
    if (!S_ISREG(status.st_mode)) {
        reading.Skip(name, FileSkip::NotAFile);
        return;
    }
    if (IsAnotherUsers(folderStatus, status)) {
        reading.Skip(name, FileSkip::OthersFile);
        return;
    }
    reading.Read(name, TimesOf(status), [&file](char* data, std::size_t count) -> std::int64_t {
        for (;;) {
            const ssize_t n = read(file.Get(), data, count);
            // A read broken off by a signal is repeated; another error returns -1, which ReadUpTo
            // turns into nullopt.
            if (n >= 0 || errno != EINTR) {
                return n;
            }
        }
    });
}

}  // namespace

FolderFiles ReadFolderFiles(const std::string& folder, std::span<const std::string_view> suffixes,
                            const FolderBudget& budget, const FolderPart& part) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    Reading reading(budget, part, NanosecondsOf(now));
    DIR* listing = opendir(folder.empty() ? "." : folder.c_str());
    if (listing == nullptr) {
        return std::move(reading).Done();
    }
    const int fd = dirfd(listing);
    struct stat folderStatus {};
    std::vector<Entry> entries;
    // Without the folder's status no owner could be judged, so no entry is taken.
    if (fstat(fd, &folderStatus) == 0) {
        entries = EntriesOf(listing, folderStatus, suffixes, part.names);
    }
    NewestFirst(entries);
    for (const Entry& entry : entries) {
        if (reading.MayOpen(entry.name) && !reading.TakeUnopened(entry)) {
            ReadEntry(fd, folderStatus, entry.name, reading);
        }
    }
    closedir(listing);
    return std::move(reading).Done();
}
