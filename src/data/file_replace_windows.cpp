#include "data/file_replace.h"
#include "data/file_replace_parts.h"
#include "data/utf8_path.h"

// windows.h stays in this file: its macros and its `byte` would reach every includer.
#include <windows.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

using namespace file_replace;

// The longest name of one file or folder on the file systems Windows writes to.
constexpr std::size_t kLongestName = 255;
// The attributes of the replaced file that the new contents keep (a read-only one is refused).
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                  FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// Where a failure happened decides what a refused access means.
enum class Step { Find, Open, Write, Backup };

std::string Utf8(const std::wstring& text) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), length,
                        nullptr, nullptr);
    return utf8;
}

// The system's own words for an error, in the system's language.
std::string SystemMessage(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message(text != nullptr ? text : L"", length);
    LocalFree(text);
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' ||
                                message.back() == L'.' || message.back() == L'。')) {
        message.pop_back();
    }
    return "エラー " + std::to_string(error) + (message.empty() ? "" : ": " + Utf8(message));
}

std::string Reason(Step step, DWORD error) {
    switch (error) {
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return kDiskFull;
        case ERROR_FILENAME_EXCED_RANGE:
            return kNameTooLong;
        case ERROR_INVALID_NAME:
        case ERROR_BAD_PATHNAME:
            return kInvalidName;
        case ERROR_WRITE_PROTECT:
            return kReadOnlyDrive;
        case ERROR_CANT_RESOLVE_FILENAME:
            return kLinkLoop;
        case ERROR_FILE_NOT_FOUND:
            // The name was there a moment before: a link that leads to no file.
            return step == Step::Open ? kLinkToNothing : kNoFolder;
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
            return kNoFolder;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return kInUse;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:  // every new hidden name was taken
            return kHiddenNameTaken;
        case ERROR_NOT_READY:
            return kDriveNotReady;
        case ERROR_CRC:
        case ERROR_SEEK:
        case ERROR_SECTOR_NOT_FOUND:
        case ERROR_WRITE_FAULT:
        case ERROR_READ_FAULT:
        case ERROR_GEN_FAILURE:
        case ERROR_IO_DEVICE:
            return kDiskError;
        case ERROR_FILE_TOO_LARGE:
            return kFileTooLarge;
        case ERROR_TOO_MANY_OPEN_FILES:
            return kTooManyFiles;
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY:
            return kNoMemory;
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
        case ERROR_NETNAME_DELETED:
        case ERROR_UNEXP_NET_ERR:
        case ERROR_NETWORK_UNREACHABLE:
            return kNetworkLost;
        case ERROR_ACCESS_DENIED:
            return step == Step::Find   ? kNoFolderAccess
                   : step == Step::Open ? kNoFilePermission
                                        : kNoFolderPermission;
        default:
            return UnexpectedFailure(SystemMessage(error));
    }
}

class Handle {
  public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
    ~Handle() { Reset(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    HANDLE Get() const { return handle_; }
    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    void Reset(HANDLE handle = INVALID_HANDLE_VALUE) {
        if (Valid()) {
            CloseHandle(handle_);
        }
        handle_ = handle;
    }
    // Closes now, reporting what closing reports.
    DWORD Close() {
        const bool closed = CloseHandle(handle_) != 0;
        handle_ = INVALID_HANDLE_VALUE;
        return closed ? ERROR_SUCCESS : GetLastError();
    }

  private:
    HANDLE handle_;
};

// Every access of another program is shared, so that opening the file to save it blocks nobody.
HANDLE OpenExisting(const fs::path& path, DWORD access) {
    return CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

DWORD WriteAll(HANDLE file, const char* data, std::size_t size) {
    while (size > 0) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, data, chunk, &written, nullptr)) {
            return GetLastError();
        }
        data += written;
        size -= written;
    }
    return ERROR_SUCCESS;
}

DWORD CopyAll(HANDLE from, HANDLE to) {
    std::array<char, 64 * 1024> buffer{};
    for (;;) {
        DWORD read = 0;
        if (!ReadFile(from, buffer.data(), static_cast<DWORD>(buffer.size()), &read, nullptr)) {
            return GetLastError();
        }
        if (read == 0) {
            return ERROR_SUCCESS;
        }
        if (const DWORD error = WriteAll(to, buffer.data(), read)) {
            return error;
        }
    }
}

// Creates a file under a new hidden name of the folder with the attributes given, fills it and
// flushes it to disk; `made` is its name once created.
template <typename Fill>
DWORD WriteNewFile(const fs::path& folder, const std::string& fileName, const char* suffix,
                   DWORD attributes, fs::path& made, Fill fill) {
    Handle file;
    for (int tries = 1; !file.Valid(); ++tries) {
        const fs::path path = folder / PathFromUtf8(UniqueName(fileName, suffix));
        file.Reset(
            CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, attributes, nullptr));
        const DWORD error = GetLastError();
        if (file.Valid()) {
            made = path;
        } else if (error != ERROR_FILE_EXISTS || tries == kUniqueNameTries) {
            return error;
        }
    }
    if (const DWORD error = fill(file.Get())) {
        return error;
    }
    if (!FlushFileBuffers(file.Get())) {
        return GetLastError();
    }
    return file.Close();
}

// The lock that saves of one name take turns by: a hidden file of the folder (LockName) that one
// save at a time holds open, sharing it with nobody, from its start to its end. The system removes
// it once it is closed, however the save ends; whatever a save of that name left under its hidden
// names is stale once the lock is held. "" once held, else why not: another save holds it for
// longer than a save takes, or something else stands under its name.
std::string TakeLock(Handle& file, const fs::path& folder, const std::string& fileName) {
    const fs::path path = folder / PathFromUtf8(LockName(fileName));
    const ULONGLONG deadline = GetTickCount64() + kLockPatienceMilliseconds;
    for (;;) {
        file.Reset(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr,
                               OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE,
                               nullptr));
        if (file.Valid()) {
            return "";
        }
        const DWORD error = GetLastError();
        // Held open, or still being removed by the save that held it.
        const bool taken = error == ERROR_SHARING_VIOLATION ||
                           (error == ERROR_ACCESS_DENIED &&
                            GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES);
        if (!taken) {
            return Reason(Step::Write, error);
        }
        if (GetTickCount64() >= deadline) {
            return error == ERROR_SHARING_VIOLATION ? kBusy : kHiddenNameTaken;
        }
        Sleep(2);
    }
}

// What killed saves of the name left behind, now that none can be running: every hidden name of
// the name's but the lock.
void RemoveLeftovers(const fs::path& folder, const std::string& fileName) {
    const fs::path pattern = folder / PathFromUtf8(HiddenNamePrefix(fileName) + "*");
    const std::wstring lock = PathFromUtf8(LockName(fileName)).native();
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        if (found.cFileName != lock && (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
            DeleteFileW((folder / found.cFileName).c_str());
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

// NAME.bak beside the file, when both its name and its whole path fit the system's limits.
bool BackupNameFits(const fs::path& file) {
    const std::size_t added = std::strlen(kBackupSuffix);
    std::error_code error;
    const fs::path whole = fs::absolute(file, error);
    return file.filename().native().size() + added <= kLongestName &&
           (error || whole.native().size() + added < MAX_PATH);
}

bool IsFolder(const fs::path& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Windows neither opens for replacing nor renames over a file that another program holds open
// without sharing its deletion, as a program reading it for a moment holds it (another save
// reading the folder's reports for its history, a virus scanner). So the open and the rename are
// tried again while they fail for it, for up to a second; the last error stays the attempt's.
constexpr ULONGLONG kReaderPatienceMilliseconds = 1000;

template <typename Attempt>
bool WaitingForReaders(Attempt attempt, std::initializer_list<DWORD> errorsOfAReader) {
    const ULONGLONG deadline = GetTickCount64() + kReaderPatienceMilliseconds;
    for (;;) {
        if (attempt()) {
            return true;
        }
        const DWORD error = GetLastError();
        if (std::find(errorsOfAReader.begin(), errorsOfAReader.end(), error) ==
                errorsOfAReader.end() ||
            GetTickCount64() >= deadline) {
            SetLastError(error);
            return false;
        }
        Sleep(2);
    }
}

// The file to replace, opened to be read, written and replaced.
HANDLE OpenToReplace(const fs::path& path) {
    HANDLE file = INVALID_HANDLE_VALUE;
    WaitingForReaders(
        [&] {
            file = OpenExisting(path, GENERIC_READ | GENERIC_WRITE | DELETE);
            return file != INVALID_HANDLE_VALUE;
        },
        {ERROR_SHARING_VIOLATION});
    return file;
}

// Renames in one step, over a file of the new name, and returns once the rename is on disk.
bool MoveOver(const fs::path& from, const fs::path& to) {
    return WaitingForReaders(
        [&] {
            return MoveFileExW(from.c_str(), to.c_str(),
                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
        },
        {ERROR_ACCESS_DENIED, ERROR_SHARING_VIOLATION});
}

fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(L".");
}

}  // namespace

// The lock of a file, and the file it was taken for.
struct SaveLock::State {
    fs::path target;
    Handle lock;
    std::string reason;  // "" while held
};

SaveLock::SaveLock(const std::string& path) : state_(std::make_unique<State>()) {
    state_->target = PathFromUtf8(path);
    state_->reason =
        TakeLock(state_->lock, FolderOf(state_->target), Utf8FromPath(state_->target.filename()));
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
    const fs::path target = PathFromUtf8(path);
    // Another file's turn.
    if (target != lock.state_->target) {
        return Failed(kBusy);
    }
    const fs::path folder = FolderOf(target);
    const std::string name = Utf8FromPath(target.filename());
    const DWORD attributes = GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (!exists) {
        // A missing file, or a missing folder on the way: a new file, which the folder then
        // refuses.
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) {
            return Failed(Reason(Step::Find, error));
        }
    }
    if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return Failed(kIsFolder);
    }
    // Windows keeps every program, an administrator's too, from changing a read-only file; said
    // here first, so that Wine run as root refuses it alike.
    if (exists && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return Failed(kNoFilePermission);
    }
    // Opened as any program would open it to change and then replace it, so a file the player may
    // not change, or one another program holds open without letting it be replaced (longer than a
    // reader's moment), is refused here; the old contents are read for the backup.
    Handle old(exists ? OpenToReplace(target) : INVALID_HANDLE_VALUE);
    if (exists && !old.Valid()) {
        const DWORD error = GetLastError();
        if (error == ERROR_ACCESS_DENIED && Handle(OpenExisting(target, GENERIC_WRITE)).Valid()) {
            return Failed(kNoReadPermission);
        }
        return Failed(Reason(Step::Open, error));
    }
    if (exists && GetFileType(old.Get()) != FILE_TYPE_DISK) {
        return Failed(kNotAFile);
    }

    const fs::path backup = PathFromUtf8(path + kBackupSuffix);
    const DWORD newAttributes =
        exists ? (attributes & kKeptAttributes) | FILE_ATTRIBUTE_NORMAL : FILE_ATTRIBUTE_NORMAL;
    fs::path fresh;
    fs::path kept;
    const auto fail = [&](std::string reason) {
        for (const fs::path* made : {&fresh, &kept}) {
            if (!made->empty()) {
                DeleteFileW(made->c_str());
            }
        }
        return Failed(std::move(reason));
    };
    const bool keepBackup = options.keepBackup && exists && BackupNameFits(target);

    RemoveLeftovers(folder, name);
    if (const DWORD error = WriteNewFile(
            folder, name, ".new", newAttributes, fresh,
            [bytes](HANDLE file) { return WriteAll(file, bytes.data(), bytes.size()); })) {
        return fail(Reason(Step::Write, error));
    }
    if (keepBackup) {
        if (const DWORD error =
                WriteNewFile(folder, name, ".old", newAttributes, kept,
                             [&old](HANDLE file) { return CopyAll(old.Get(), file); })) {
            return fail(Reason(Step::Write, error));
        }
    }
    // The file is let go before it is replaced: Windows renames nothing over an open file.
    if (old.Valid()) {
        old.Close();
    }
    if (keepBackup) {
        if (!MoveOver(kept, backup)) {
            const DWORD error = GetLastError();
            return fail(IsFolder(backup) ? kBackupIsFolder : Reason(Step::Backup, error));
        }
        kept.clear();
    }
    if (!MoveOver(fresh, target)) {
        return fail(Reason(Step::Write, GetLastError()));
    }
    return {true, ""};
}
