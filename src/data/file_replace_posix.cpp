#include "data/file_replace.h"
#include "data/file_replace_parts.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

using namespace file_replace;

// Links followed before giving up, as the system does.
constexpr int kMaxLinks = 40;

// Where a failure happened decides what a refused permission means.
enum class Step { find, open, write, backup };

std::string Reason(Step step, int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return kDiskFull;
        case ENAMETOOLONG:
            return kNameTooLong;
        case EROFS:
            return kReadOnlyDrive;
        case ELOOP:
            return kLinkLoop;
        case ENOENT:
        case ENOTDIR:
            return kNoFolder;
        case EISDIR:
        case ENOTEMPTY:
            return step == Step::backup ? kBackupIsFolder : kIsFolder;
        case EACCES:
        case EPERM:
            return step == Step::find   ? kNoFolderAccess
                   : step == Step::open ? kNoFilePermission
                                        : kNoFolderPermission;
        default:
            return UnexpectedFailure(std::strerror(error));
    }
}

class Descriptor {
  public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now, reporting what close reports (a late write error on some file systems).
    int Close() {
        const int result = close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

  private:
    int fd_;
};

// The file a path names, symbolic links at its end followed.
struct Target {
    std::string path;
    bool exists = false;
    bool throughLink = false;
    struct stat status {};
};

int FindTarget(const std::string& chosen, Target& target) {
    target.path = chosen;
    for (int links = 0; links <= kMaxLinks; ++links) {
        if (lstat(target.path.c_str(), &target.status) != 0) {
            // A missing file, or a folder on the way that is not one: a new file, which the
            // folder then refuses.
            return errno == ENOENT || errno == ENOTDIR ? 0 : errno;
        }
        if (!S_ISLNK(target.status.st_mode)) {
            target.exists = true;
            return 0;
        }
        std::string leadsTo(PATH_MAX, '\0');
        const ssize_t length = readlink(target.path.c_str(), leadsTo.data(), leadsTo.size());
        if (length < 0) {
            return errno;
        }
        if (static_cast<std::size_t>(length) == leadsTo.size()) {
            return ENAMETOOLONG;
        }
        leadsTo.resize(static_cast<std::size_t>(length));
        // A relative link leads on from its own folder.
        target.path = (fs::path(target.path).parent_path() / leadsTo).string();
        target.throughLink = true;
    }
    return ELOOP;
}

int WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return 0;
}

int CopyAll(int from, int to) {
    std::array<char, 64 * 1024> buffer;  // filled by read before any use
    for (;;) {
        const ssize_t n = read(from, buffer.data(), buffer.size());
        if (n == 0) {
            return 0;
        }
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (const int error = WriteAll(to, buffer.data(), static_cast<std::size_t>(n))) {
            return error;
        }
    }
}

// Creates the file afresh, whatever an earlier save left under its name, fills it, gives it the
// mode and owner of `like` (when there is a file it stands in for) and flushes it to disk.
template <typename Fill>
int WriteNewFile(const std::string& path, const struct stat* like, Fill fill) {
    unlink(path.c_str());
    Descriptor fd(
        open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, like != nullptr ? 0600 : 0666));
    if (!fd.valid()) {
        return errno;
    }
    if (like != nullptr) {
        // The owner and group where the process may give them, else at least the group, else
        // the file stays the process's own. The mode comes after: a change of owner clears the
        // set-id bits.
        [[maybe_unused]] const bool owned =
            fchown(fd.get(), like->st_uid, like->st_gid) == 0 ||
            fchown(fd.get(), static_cast<uid_t>(-1), like->st_gid) == 0;
        fchmod(fd.get(), like->st_mode & 07777);
    }
    if (const int error = fill(fd.get())) {
        return error;
    }
    if (fsync(fd.get()) != 0) {
        return errno;
    }
    return fd.Close();
}

// NAME.bak beside the file, when the folder allows a name that long.
bool BackupNameFits(const std::string& folder, const std::string& fileName) {
    const long longest = pathconf(folder.c_str(), _PC_NAME_MAX);
    return fileName.size() + std::strlen(kBackupSuffix) <=
           static_cast<std::size_t>(longest > 0 ? longest : 255);
}

void SyncFolder(const std::string& folder) {
    const Descriptor fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid()) {
        fsync(fd.get());
    }
}

}  // namespace

FileReplaceResult ReplaceFileContents(const std::string& path, std::string_view bytes,
                                      FileReplaceOptions options) {
    Target target;
    if (const int error = FindTarget(path, target)) {
        return Failed(Reason(Step::find, error));
    }
    if (!target.exists && target.throughLink) {
        return Failed(kLinkToNothing);
    }
    if (target.exists && S_ISDIR(target.status.st_mode)) {
        return Failed(kIsFolder);
    }
    if (target.exists && !S_ISREG(target.status.st_mode)) {
        return Failed(kNotAFile);
    }
    // Opened through the given path as any program would open it, so the system's rules for write
    // protection and for links apply; the old contents are read for the backup.
    const Descriptor old(
        target.exists ? open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC) : -1);
    if (target.exists) {
        if (!old.valid()) {
            const int error = errno;
            if (error == EACCES && Descriptor(open(path.c_str(), O_WRONLY | O_CLOEXEC)).valid()) {
                return Failed(kNoReadPermission);
            }
            return Failed(Reason(Step::open, error));
        }
        if (fstat(old.get(), &target.status) != 0) {
            return Failed(Reason(Step::open, errno));
        }
    }

    const fs::path file(target.path);
    const std::string folder = file.has_parent_path() ? file.parent_path().string() : ".";
    const std::string name = file.filename().string();
    const std::string fresh = (fs::path(folder) / TemporaryName(name, ".new")).string();
    const std::string kept = (fs::path(folder) / TemporaryName(name, ".old")).string();
    const struct stat* like = target.exists ? &target.status : nullptr;
    const auto fail = [&](Step step, int error) {
        unlink(fresh.c_str());
        unlink(kept.c_str());
        return Failed(Reason(step, error));
    };

    unlink(kept.c_str());  // what a save killed while keeping the backup left
    if (const int error = WriteNewFile(
            fresh, like, [bytes](int fd) { return WriteAll(fd, bytes.data(), bytes.size()); })) {
        return fail(Step::write, error);
    }
    if (options.keepBackup && target.exists && BackupNameFits(folder, name)) {
        // The old file itself becomes the backup, under a second name; a copy only where the
        // file system has no hard links.
        if (link(target.path.c_str(), kept.c_str()) != 0) {
            if (const int error =
                    WriteNewFile(kept, like, [&old](int fd) { return CopyAll(old.get(), fd); })) {
                return fail(Step::write, error);
            }
        }
        if (std::rename(kept.c_str(), (target.path + kBackupSuffix).c_str()) != 0) {
            return fail(Step::backup, errno);
        }
        // A rename between two names of one file does nothing: so it is when a killed save left
        // the backup a second name of the file.
        unlink(kept.c_str());
    }
    if (std::rename(fresh.c_str(), target.path.c_str()) != 0) {
        return fail(Step::write, errno);
    }
    SyncFolder(folder);  // makes the renames themselves durable
    return {true, ""};
}
