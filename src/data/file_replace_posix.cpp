#include "data/file_replace.h"
#include "data/file_replace_parts.h"
#include "data/posix_descriptor.h"
#include "data/shared_folder_posix.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string_view>
#include <thread>

namespace {

namespace fs = std::filesystem;

using namespace file_replace;

// Links followed before giving up, as the system does.
constexpr int kMaxLinks = 40;

// Where a failure happened decides what a refused permission means.
enum class Step { Find, Open, Write, Backup };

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
            return step == Step::Backup ? kBackupIsFolder : kIsFolder;
        case EEXIST:  // renaming over a folder on some systems; else every new name was taken
            return step == Step::Backup ? kBackupIsFolder : kHiddenNameTaken;
        case EACCES:
        case EPERM:
            return step == Step::Find   ? kNoFolderAccess
                   : step == Step::Open ? kNoFilePermission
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

    // The shared folder's rule (data/shared_folder_posix.h): another user's name is neither
    // followed nor used.
    bool BelongsToAnother(const struct stat& entry) const { return IsAnotherUsers(status, entry); }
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
        return Reason(Step::Find, errno);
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
            return errno == ENOENT || errno == ENOTDIR ? "" : Reason(Step::Find, errno);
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
            return Reason(Step::Find, errno);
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

// The lock that saves of one name take turns by, on a hidden file of the folder (LockName), held
// from the start of a save to its end.
// - Where the file system has locks, a `flock` on that file, which the system lets go when the
//   process ends, however it ends. The holder removes the file before it lets go; a save that
//   was waiting on the removed file then finds the name gone or leading to another file, and
//   tries again.
// - Where it has none (some network file systems), the file itself: made only where there is
//   none, holding its maker's process and computer, and removed by its maker at the end. One
//   made by a process of this computer that is gone is removed by the next save.
// Once it is held, whatever a save of that name left under its hidden names is stale.
class LockFile {
  public:
    LockFile() = default;
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;
    ~LockFile() { Release(); }

    // "" once held, else why not: another save holds it for longer than a save takes, or another
    // user's file stands in its place.
    std::string Take(const Folder& folder, const std::string& fileName) {
        const std::string path = folder.Join(LockName(fileName));
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(kLockPatienceMilliseconds);
        for (;;) {
            Release();
            bool made = false;
            if (const std::string reason = Open(folder, path, made); !reason.empty()) {
                return reason;
            }
            // Waits on the file opened: its holder may remove it meanwhile.
            while (flock(file_.Get(), LOCK_EX | LOCK_NB) != 0) {
                const int error = errno;
                if (error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS) {
                    return TakeWithoutLocks(folder, fileName, path, made, deadline);
                }
                if (error != EWOULDBLOCK && error != EINTR) {
                    file_.Reset();
                    return Reason(Step::Write, error);
                }
                if (std::chrono::steady_clock::now() >= deadline) {
                    file_.Reset();
                    return kBusy;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            if (StillNamed(path)) {
                path_ = path;
                return "";
            }
        }
    }

    void Release() {
        // Without locks the name is the lock: it is removed only while it is still this one.
        if (!path_.empty() && (!withoutLocks_ || StillNamed(path_))) {
            unlink(path_.c_str());
        }
        path_.clear();
        withoutLocks_ = false;
        file_.Reset();
    }

  private:
    // Opens the lock file, making it when there is none (`made` then says so); a file of another
    // user's is not used.
    std::string Open(const Folder& folder, const std::string& path, bool& made) {
        const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        int error = 0;
        // A lock file removed by its holder between the two opens is made again.
        for (int tries = 0; tries < kUniqueNameTries; ++tries) {
            file_.Reset(open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | flags, 0666));
            made = file_.Valid();
            if (made || errno != EEXIST) {
                error = errno;
                break;
            }
            file_.Reset(open(path.c_str(), O_RDWR | flags));
            // Another user's file may still be opened for reading, to be told apart.
            if (!file_.Valid() && (errno == EACCES || errno == EPERM)) {
                file_.Reset(open(path.c_str(), O_RDONLY | flags));
            }
            error = errno;
            if (file_.Valid() || error != ENOENT) {
                break;
            }
        }
        struct stat status {};
        if (!file_.Valid()) {
            if (lstat(path.c_str(), &status) != 0) {
                return Reason(Step::Write, error);
            }
            // Another user's file of any mode is in the way, whether or not it may be opened.
            if (folder.BelongsToAnother(status) ||
                ((error == EACCES || error == EPERM) && status.st_uid != geteuid())) {
                return kOthersHiddenFile;
            }
            return S_ISLNK(status.st_mode) ? kHiddenNameTaken : Reason(Step::Write, error);
        }
        if (fstat(file_.Get(), &status) != 0) {
            return Reason(Step::Write, errno);
        }
        if (folder.BelongsToAnother(status)) {
            return kOthersHiddenFile;
        }
        return S_ISREG(status.st_mode) ? "" : kHiddenNameTaken;
    }

    // Whether the lock's name still leads to the file held open.
    bool StillNamed(const std::string& path) const {
        struct stat held {};
        struct stat named {};
        return fstat(file_.Get(), &held) == 0 && lstat(path.c_str(), &named) == 0 &&
               held.st_dev == named.st_dev && held.st_ino == named.st_ino;
    }

    // The lock where the file system has no `flock`: the lock file made by this save is held; one
    // made by another is waited on, or removed when its maker is a process of this computer that
    // is gone.
    std::string TakeWithoutLocks(const Folder& folder, const std::string& fileName,
                                 const std::string& path, bool made,
                                 std::chrono::steady_clock::time_point deadline) {
        for (;;) {
            if (made) {
                const std::string holder = Holder(getpid());
                if (const int error = WriteAll(file_.Get(), holder.data(), holder.size())) {
                    file_.Reset();
                    unlink(path.c_str());
                    return Reason(Step::Write, error);
                }
                path_ = path;
                withoutLocks_ = true;
                return "";
            }
            if (LeftByAProcessGone()) {
                RemoveStale(folder, fileName, path);
            } else if (std::chrono::steady_clock::now() >= deadline) {
                const std::string computer = HeldOnComputer();
                file_.Reset();
                return computer.empty() || computer == ThisComputer() ? kBusy
                                                                      : LockOfAnother(computer);
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            if (const std::string reason = Open(folder, path, made); !reason.empty()) {
                return reason;
            }
        }
    }

    static std::string ThisComputer() {
        std::array<char, 256> name{};
        return gethostname(name.data(), name.size() - 1) == 0 ? name.data() : "";
    }
    // What the lock file made without locks holds: "PROCESS COMPUTER".
    static std::string Holder(pid_t process) {
        return std::to_string(process) + " " + ThisComputer();
    }
    std::string Contents() const {
        std::array<char, 300> bytes{};
        const ssize_t n = pread(file_.Get(), bytes.data(), bytes.size() - 1, 0);
        return n > 0 ? std::string(bytes.data(), static_cast<std::size_t>(n)) : "";
    }
    // The computer named in the lock file, with only the letters a computer's name is made of,
    // since anybody may have written the file.
    std::string HeldOnComputer() const {
        const std::string holder = Contents();
        const std::size_t space = holder.find(' ');
        std::string computer;
        for (std::size_t i = space + 1; space != std::string::npos && i < holder.size(); ++i) {
            const char c = holder[i];
            if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_') {
                computer += c;
            }
        }
        return computer;
    }
    // Whether the lock file held open was made by a process of this computer that is gone, or
    // was left empty by a maker killed at once longer ago than a save may wait.
    bool LeftByAProcessGone() const {
        const std::string holder = Contents();
        struct stat status {};
        if (holder.empty()) {
            return fstat(file_.Get(), &status) == 0 &&
                   std::time(nullptr) - status.st_mtime > 2 * kLockPatienceMilliseconds / 1000;
        }
        const long process = std::atol(holder.c_str());
        return process > 0 && holder == Holder(static_cast<pid_t>(process)) &&
               kill(static_cast<pid_t>(process), 0) != 0 && errno == ESRCH;
    }
    // Removes the stale lock file held open, and only it: the name is first taken away under a
    // name of this save's, and put back when another save's new lock file had taken it meanwhile.
    void RemoveStale(const Folder& folder, const std::string& fileName, const std::string& path) {
        const std::string aside = folder.Join(UniqueName(fileName, ".old"));
        if (std::rename(path.c_str(), aside.c_str()) == 0) {
            if (!StillNamed(aside)) {
                link(aside.c_str(), path.c_str());
            }
            unlink(aside.c_str());
        }
        file_.Reset();
    }

    Descriptor file_;
    std::string path_;  // the lock file to remove on release; "" while none is held
    bool withoutLocks_ = false;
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
        return fd.Valid() ? 0 : -1;
    });
    if (error != 0) {
        return error;
    }
    if (like != nullptr) {
        // The owner and group where the process may give them, else at least the group, else
        // the file stays the process's own. The mode comes after: a change of owner clears the
        // set-id bits.
        [[maybe_unused]] const bool owned =
            fchown(fd.Get(), like->st_uid, like->st_gid) == 0 ||
            fchown(fd.Get(), static_cast<uid_t>(-1), like->st_gid) == 0;
        fchmod(fd.Get(), like->st_mode & 07777);
    }
    if (const int failed = fill(fd.Get())) {
        return failed;
    }
    if (fsync(fd.Get()) != 0) {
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
    if (fd.Valid()) {
        fsync(fd.Get());
    }
}

// Whether the file the path leads to may take the new contents: it is none, or a regular file
// that is no other user's; "" when it may, else why not.
std::string Replaceable(const Folder& folder, const Target& target) {
    if (!target.exists) {
        return target.throughLink ? kLinkToNothing : "";
    }
    if (S_ISDIR(target.status.st_mode)) {
        return kIsFolder;
    }
    if (!S_ISREG(target.status.st_mode)) {
        return kNotAFile;
    }
    return folder.BelongsToAnother(target.status) || !folder.MayReplace(target.status) ? kOthersFile
                                                                                       : "";
}

}  // namespace

// The lock of the file the path leads to, and the folder and file it was taken for.
struct SaveLock::State {
    Folder folder;
    std::string target;  // the file's path, links followed
    LockFile lock;
    std::string reason;  // "" while held
};

// Takes the lock of the file the path leads to and finds that file again under the lock: what a
// save before it did is then seen; where the links were changed meanwhile, it locks where they
// lead now.
SaveLock::SaveLock(const std::string& path) : state_(std::make_unique<State>()) {
    std::string& reason = state_->reason;
    for (int tries = 0; tries <= kMaxLinks; ++tries) {
        Target before;
        Target after;
        reason = FindTarget(path, before);
        if (reason.empty()) {
            reason = FindFolder(FolderOf(before.path), state_->folder);
        }
        if (reason.empty()) {
            reason = state_->lock.Take(state_->folder, fs::path(before.path).filename().string());
        }
        if (reason.empty()) {
            reason = FindTarget(path, after);
        }
        if (!reason.empty() || after.path == before.path) {
            state_->target = before.path;
            return;
        }
        state_->lock.Release();
    }
    reason = kBusy;
}

SaveLock::~SaveLock() = default;

const std::string& SaveLock::Reason() const {
    return state_->reason;
}

FileReplaceResult ReplaceFileContents(const SaveLock& lock, const std::string& path,
                                      std::string_view bytes, FileReplaceOptions options) {
    if (!lock.Held()) {
        return Failed(lock.Reason());
    }
    Target target;
    if (const std::string reason = FindTarget(path, target); !reason.empty()) {
        return Failed(reason);
    }
    // The links were changed since the turn was taken: it is another file's turn.
    if (target.path != lock.state_->target) {
        return Failed(kBusy);
    }
    const Folder& folder = lock.state_->folder;
    if (const std::string reason = Replaceable(folder, target); !reason.empty()) {
        return Failed(reason);
    }
    // Opened as any program would open it to change it, so the system's rules for write
    // protection apply; the old contents are read for the backup.
    const Descriptor old(target.exists ? open(target.path.c_str(), O_RDWR | O_NOFOLLOW | O_NOCTTY |
                                                                       O_NONBLOCK | O_CLOEXEC)
                                       : -1);
    if (target.exists) {
        if (!old.Valid()) {
            const int error = errno;
            if (error == EACCES &&
                Descriptor(open(target.path.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC)).Valid()) {
                return Failed(kNoReadPermission);
            }
            return Failed(Reason(Step::Open, error));
        }
        if (fstat(old.Get(), &target.status) != 0) {
            return Failed(Reason(Step::Open, errno));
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
        return fail(Reason(Step::Write, error));
    }
    if (keepBackup) {
        // The old file itself becomes the backup, under a second name; a copy only where the
        // file system has no hard links.
        const int linked = MakeUnder(folder, name, ".old", kept, [&](const std::string& at) {
            return link(target.path.c_str(), at.c_str());
        });
        if (linked != 0) {
            if (const int error = WriteNewFile(folder, name, ".old", like, kept,
                                               [&old](int fd) { return CopyAll(old.Get(), fd); })) {
                return fail(Reason(Step::Write, error));
            }
        }
        if (std::rename(kept.c_str(), backup.c_str()) != 0) {
            const int error = errno;
            // Another user's file may have taken the name since it was looked at.
            return fail(folder.RefusedForAnother(error) ? kOthersBackup
                                                        : Reason(Step::Backup, error));
        }
        // A rename between two names of one file does nothing: so it is when a killed save left
        // the backup a second name of the file.
        unlink(kept.c_str());
        kept.clear();
    }
    if (std::rename(fresh.c_str(), target.path.c_str()) != 0) {
        const int error = errno;
        return fail(folder.RefusedForAnother(error) ? kOthersFile : Reason(Step::Write, error));
    }
    SyncFolder(folder.path);  // makes the renames themselves durable
    return {true, ""};
}
