#include "data/file_replace.h"
#include "data/file_replace_parts.h"
#include "data/posix_descriptor.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <thread>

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
        case EILSEQ:
        case EINVAL:  // what FAT drives say of a name they cannot hold
            return kInvalidName;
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
        case EEXIST:  // renaming over a folder on some systems; else every new name was taken
            return step == Step::backup ? kBackupIsFolder : kHiddenNameTaken;
        case EACCES:
        case EPERM:
            return step == Step::find   ? kNoFolderAccess
                   : step == Step::open ? kNoFilePermission
                                        : kNoFolderPermission;
        case EIO:
            return kDiskError;
        case EFBIG:
            return kFileTooLarge;
        case EMFILE:
        case ENFILE:
            return kTooManyFiles;
        case ENOMEM:
            return kNoMemory;
        case EBUSY:
        case ETXTBSY:
        case EAGAIN:
            return kInUse;
        case ESTALE:
        case ENETDOWN:
        case ENETUNREACH:
        case EHOSTUNREACH:
        case ECONNRESET:
        case ETIMEDOUT:
        case ENOTCONN:
            return kNetworkLost;
        default:
            return UnexpectedFailure(std::strerror(error));
    }
}

std::string FolderOf(const std::string& path) {
    const fs::path file(path);
    return file.has_parent_path() ? file.parent_path().string() : ".";
}

// A folder, and what it lets one user do to the names of another.
struct Folder {
    std::string path;
    struct stat status {};

    // Every user may add names and only owners may remove them, as in /tmp. The kernel follows a
    // link there only when it belongs to the follower or to the folder's owner; a save treats
    // every name it uses there alike, so another user's name is neither followed nor reused.
    bool BelongsToAnother(const struct stat& entry) const {
        const bool shared = (status.st_mode & S_ISVTX) != 0 && (status.st_mode & S_IWOTH) != 0;
        return shared && entry.st_uid != geteuid() && entry.st_uid != status.st_uid;
    }
    // In a sticky folder a name is replaced only by its owner, the folder's or the superuser.
    bool MayReplace(const struct stat& entry) const {
        const uid_t self = geteuid();
        return (status.st_mode & S_ISVTX) == 0 || entry.st_uid == self || status.st_uid == self ||
               self == 0;
    }
    // A rename the sticky folder refused: another user's file has taken the name.
    bool RefusedForAnother(int error) const {
        return (error == EPERM || error == EACCES) && (status.st_mode & S_ISVTX) != 0;
    }
    std::string Join(const std::string& name) const { return (fs::path(path) / name).string(); }
};

// "" when the folder is there, else why not.
std::string FindFolder(const std::string& path, Folder& folder) {
    folder.path = path;
    if (stat(path.c_str(), &folder.status) != 0) {
        return Reason(Step::find, errno);
    }
    return S_ISDIR(folder.status.st_mode) ? "" : kNoFolder;
}

// The file a path names, symbolic links at its end followed.
struct Target {
    std::string path;
    bool exists = false;
    bool throughLink = false;
    struct stat status {};
};

// "" when the chain of links ends in a file or a free name, else why it cannot be followed.
std::string FindTarget(const std::string& chosen, Target& target) {
    target = Target{chosen};
    for (int links = 0; links <= kMaxLinks; ++links) {
        if (lstat(target.path.c_str(), &target.status) != 0) {
            // A missing file, or a folder on the way that is not one: a new file, which the
            // folder then refuses.
            return errno == ENOENT || errno == ENOTDIR ? "" : Reason(Step::find, errno);
        }
        if (!S_ISLNK(target.status.st_mode)) {
            target.exists = true;
            return "";
        }
        Folder folder;
        if (const std::string reason = FindFolder(FolderOf(target.path), folder); !reason.empty()) {
            return reason;
        }
        if (folder.BelongsToAnother(target.status)) {
            return kOthersLink;
        }
        std::string leadsTo(PATH_MAX, '\0');
        const ssize_t length = readlink(target.path.c_str(), leadsTo.data(), leadsTo.size());
        if (length < 0) {
            return Reason(Step::find, errno);
        }
        if (static_cast<std::size_t>(length) == leadsTo.size()) {
            return kNameTooLong;
        }
        leadsTo.resize(static_cast<std::size_t>(length));
        // A relative link leads on from its own folder.
        target.path = (fs::path(target.path).parent_path() / leadsTo).string();
        target.throughLink = true;
    }
    return kLinkLoop;
}

// The lock that saves of one name take turns by: an advisory lock on a hidden file of the folder
// (LockName), held from the start of a save to its end. The system lets it go when the process
// ends, however it ends, so whatever a save of that name left under its hidden names is stale
// once the lock is held. The holder removes the file before it lets go; a save that was waiting
// on the removed file then finds the name gone or leading to another file, and tries again.
class SaveLock {
  public:
    SaveLock() = default;
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;
    ~SaveLock() { Release(); }

    // "" once held, else why not: another save holds it for longer than a save takes, or another
    // user's file stands in its place. A file system without locks is saved to without one.
    std::string Take(const Folder& folder, const std::string& fileName) {
        const std::string path = folder.Join(LockName(fileName));
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(kLockPatienceMilliseconds);
        for (;;) {
            Release();
            if (const std::string reason = Open(folder, path); !reason.empty()) {
                return reason;
            }
            if (flock(file_.get(), LOCK_EX | LOCK_NB) != 0) {
                if (errno != EWOULDBLOCK && errno != EINTR) {
                    path_ = path;  // no locks here: the file is only removed again
                    return "";
                }
                if (std::chrono::steady_clock::now() >= deadline) {
                    file_.Reset();
                    return kBusy;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                continue;
            }
            struct stat locked {};
            struct stat named {};
            if (fstat(file_.get(), &locked) == 0 && lstat(path.c_str(), &named) == 0 &&
                locked.st_dev == named.st_dev && locked.st_ino == named.st_ino) {
                path_ = path;
                return "";
            }
        }
    }

    void Release() {
        if (!path_.empty()) {
            unlink(path_.c_str());
            path_.clear();
        }
        file_.Reset();
    }

  private:
    // Opens the lock file, creating it when there is none; a file of another user's is not used.
    std::string Open(const Folder& folder, const std::string& path) {
        const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        file_.Reset(open(path.c_str(), O_RDWR | O_CREAT | flags, 0666));
        const int error = errno;
        if (!file_.valid()) {
            // Another user's file may still be opened for reading, to be told apart.
            file_.Reset(open(path.c_str(), O_RDONLY | flags));
        }
        struct stat status {};
        if (!file_.valid()) {
            if (lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
                return folder.BelongsToAnother(status) ? kOthersHiddenFile : kHiddenNameTaken;
            }
            return Reason(Step::write, error);
        }
        if (fstat(file_.get(), &status) != 0) {
            return Reason(Step::write, errno);
        }
        if (folder.BelongsToAnother(status)) {
            return kOthersHiddenFile;
        }
        return S_ISREG(status.st_mode) ? "" : kHiddenNameTaken;
    }

    Descriptor file_;
    std::string path_;  // the lock file to remove on release; "" while none is held
};

// What killed saves of the name left behind, now that none can be running: every hidden name of
// the name's but the lock, unless it is another user's.
void RemoveLeftovers(const Folder& folder, const std::string& fileName) {
    DIR* entries = opendir(folder.path.c_str());
    if (entries == nullptr) {
        return;
    }
    const std::string prefix = HiddenNamePrefix(fileName);
    const std::string lock = LockName(fileName);
    while (const dirent* entry = readdir(entries)) {
        const std::string_view name = entry->d_name;
        if (!name.starts_with(prefix) || name == lock) {
            continue;
        }
        const std::string path = folder.Join(std::string(name));
        struct stat status {};
        if (lstat(path.c_str(), &status) == 0 && !folder.BelongsToAnother(status)) {
            unlink(path.c_str());
        }
    }
    closedir(entries);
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

// Calls `make` with new hidden names of the folder until one is free; `made` is the name once
// `make` has made it. `make` returns 0 when it made the name, else -1 with errno set.
template <typename Make>
int MakeUnder(const Folder& folder, const std::string& fileName, const char* suffix,
              std::string& made, Make make) {
    for (int tries = 1;; ++tries) {
        const std::string path = folder.Join(UniqueName(fileName, suffix));
        if (make(path) == 0) {
            made = path;
            return 0;
        }
        if (errno != EEXIST || tries == kUniqueNameTries) {
            return errno;
        }
    }
}

// Creates a file under a new hidden name, fills it, gives it the mode and owner of `like` (when
// there is a file it stands in for) and flushes it to disk; `made` is its name once created.
template <typename Fill>
int WriteNewFile(const Folder& folder, const std::string& fileName, const char* suffix,
                 const struct stat* like, std::string& made, Fill fill) {
    Descriptor fd;
    const int error = MakeUnder(folder, fileName, suffix, made, [&](const std::string& path) {
        fd.Reset(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                      like != nullptr ? 0600 : 0666));
        return fd.valid() ? 0 : -1;
    });
    if (error != 0) {
        return error;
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
    if (const int failed = fill(fd.get())) {
        return failed;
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

// "" when NAME.bak may take the old contents: it is free, or a file the save may replace.
std::string BackupReplaceable(const Folder& folder, const std::string& backup) {
    struct stat status {};
    if (lstat(backup.c_str(), &status) != 0) {
        return "";
    }
    if (S_ISDIR(status.st_mode)) {
        return kBackupIsFolder;
    }
    return folder.BelongsToAnother(status) || !folder.MayReplace(status) ? kOthersBackup : "";
}

void SyncFolder(const std::string& folder) {
    const Descriptor fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid()) {
        fsync(fd.get());
    }
}

// Takes the lock of the file the path leads to, and finds that file again under the lock: what a
// save before it did is then seen.
std::string LockTarget(const std::string& path, Target& target, Folder& folder, SaveLock& lock) {
    for (int tries = 0; tries <= kMaxLinks; ++tries) {
        Target before;
        std::string reason = FindTarget(path, before);
        if (reason.empty()) {
            reason = FindFolder(FolderOf(before.path), folder);
        }
        if (reason.empty()) {
            reason = lock.Take(folder, fs::path(before.path).filename().string());
        }
        if (reason.empty()) {
            reason = FindTarget(path, target);
        }
        if (!reason.empty() || target.path == before.path) {
            return reason;
        }
        lock.Release();  // the links were changed meanwhile: lock where they lead now
    }
    return kBusy;
}

}  // namespace

FileReplaceResult ReplaceFileContents(const std::string& path, std::string_view bytes,
                                      FileReplaceOptions options) {
    Target target;
    Folder folder;
    SaveLock lock;
    if (const std::string reason = LockTarget(path, target, folder, lock); !reason.empty()) {
        return Failed(reason);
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
    if (target.exists && !folder.MayReplace(target.status)) {
        return Failed(kOthersFile);
    }
    // Opened as any program would open it to change it, so the system's rules for write
    // protection apply; the old contents are read for the backup.
    const Descriptor old(target.exists ? open(target.path.c_str(), O_RDWR | O_NOFOLLOW | O_NOCTTY |
                                                                       O_NONBLOCK | O_CLOEXEC)
                                       : -1);
    if (target.exists) {
        if (!old.valid()) {
            const int error = errno;
            if (error == EACCES &&
                Descriptor(open(target.path.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC)).valid()) {
                return Failed(kNoReadPermission);
            }
            return Failed(Reason(Step::open, error));
        }
        if (fstat(old.get(), &target.status) != 0) {
            return Failed(Reason(Step::open, errno));
        }
    }

    const std::string name = fs::path(target.path).filename().string();
    const std::string backup = target.path + kBackupSuffix;
    const bool keepBackup =
        options.keepBackup && target.exists && BackupNameFits(folder.path, name);
    if (keepBackup) {
        if (const std::string reason = BackupReplaceable(folder, backup); !reason.empty()) {
            return Failed(reason);
        }
    }
    const struct stat* like = target.exists ? &target.status : nullptr;
    std::string fresh;
    std::string kept;
    const auto fail = [&](std::string reason) {
        for (const std::string* made : {&fresh, &kept}) {
            if (!made->empty()) {
                unlink(made->c_str());
            }
        }
        return Failed(std::move(reason));
    };

    RemoveLeftovers(folder, name);
    if (const int error = WriteNewFile(folder, name, ".new", like, fresh, [bytes](int fd) {
            return WriteAll(fd, bytes.data(), bytes.size());
        })) {
        return fail(Reason(Step::write, error));
    }
    if (keepBackup) {
        // The old file itself becomes the backup, under a second name; a copy only where the
        // file system has no hard links.
        const int linked = MakeUnder(folder, name, ".old", kept, [&](const std::string& at) {
            return link(target.path.c_str(), at.c_str());
        });
        if (linked != 0) {
            if (const int error = WriteNewFile(folder, name, ".old", like, kept,
                                               [&old](int fd) { return CopyAll(old.get(), fd); })) {
                return fail(Reason(Step::write, error));
            }
        }
        if (std::rename(kept.c_str(), backup.c_str()) != 0) {
            const int error = errno;
            // Another user's file may have taken the name since it was looked at.
            return fail(folder.RefusedForAnother(error) ? kOthersBackup
                                                        : Reason(Step::backup, error));
        }
        // A rename between two names of one file does nothing: so it is when a killed save left
        // the backup a second name of the file.
        unlink(kept.c_str());
        kept.clear();
    }
    if (std::rename(fresh.c_str(), target.path.c_str()) != 0) {
        const int error = errno;
        return fail(folder.RefusedForAnother(error) ? kOthersFile : Reason(Step::write, error));
    }
    SyncFolder(folder.path);  // makes the renames themselves durable
    return {true, ""};
}
