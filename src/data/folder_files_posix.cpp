#include "data/folder_files.h"
#include "data/folder_files_parts.h"
#include "data/posix_descriptor.h"
#include "data/shared_folder_posix.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

namespace {

using namespace folder_files;

constexpr int kOpenFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// Opens the name without following a link, or through the link where the rule lets it be
// followed; -1 with the reason when it is not opened.
int OpenEntry(int folder, const struct stat& folderStatus, const std::string& name, FileSkip& why) {
    const int fd = openat(folder, name.c_str(), kOpenFlags | O_NOFOLLOW);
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
    return openat(folder, name.c_str(), kOpenFlags);
}

void ReadEntry(int folder, const struct stat& folderStatus, const std::string& name,
               Reading& reading) {
    FileSkip why = FileSkip::Unreadable;
    const Descriptor file(OpenEntry(folder, folderStatus, name, why));
    struct stat status {};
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
    reading.Read(name, {status.st_dev, status.st_ino}, static_cast<std::uint64_t>(status.st_size),
                 [&file](char* data, std::size_t count) -> std::int64_t {
                     for (;;) {
                         const ssize_t n = read(file.Get(), data, count);
                         if (n >= 0 || errno != EINTR) {
                             return n;
                         }
                     }
                 });
}

}  // namespace

FolderFiles ReadFolderFiles(const std::string& folder, std::span<const std::string_view> suffixes,
                            const FolderBudget& budget, const FolderPart& part) {
    Reading reading(budget, part.endAt);
    DIR* listing = opendir(folder.empty() ? "." : folder.c_str());
    if (listing == nullptr) {
        return std::move(reading).Done();
    }
    const int fd = dirfd(listing);
    struct stat folderStatus {};
    std::vector<Entry> entries;
    if (fstat(fd, &folderStatus) == 0) {
        while (const dirent* entry = readdir(listing)) {
            struct stat status {};
            if (NamedWith(entry->d_name, suffixes, part.names) &&
                fstatat(fd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0) {
                entries.push_back({entry->d_name, status.st_mtim.tv_sec * 1'000'000'000LL +
                                                      status.st_mtim.tv_nsec});
            }
        }
    }
    NewestFirst(entries);
    for (const Entry& entry : entries) {
        if (reading.MayOpen(entry.name)) {
            ReadEntry(fd, folderStatus, entry.name, reading);
        }
    }
    closedir(listing);
    return std::move(reading).Done();
}
