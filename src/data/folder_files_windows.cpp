#include "data/folder_files.h"
#include "data/folder_files_parts.h"
#include "data/utf8_path.h"

// windows.h stays in this file: its macros and its `byte` would reach every includer.
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <optional>

namespace {

namespace fs = std::filesystem;

using namespace folder_files;

class Handle {
  public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() {
        if (Valid()) {
            CloseHandle(handle_);
        }
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE Get() const { return handle_; }
    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }

  private:
    HANDLE handle_;
};

// Nanoseconds since 1970 of a time in 100 nanoseconds since 1601, as Windows keeps them.
std::int64_t NanosecondsOf(std::int64_t windowsTime) {
    constexpr std::int64_t kFrom1601To1970 = 116'444'736'000'000'000;
    return (windowsTime - kFrom1601To1970) * 100;
}

// A link or another reparse point is opened itself, not followed, and is no file to read.
void ReadEntry(const fs::path& folder, const std::string& name, Reading& reading) {
    const Handle file(CreateFileW((folder / PathFromUtf8(name)).c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    BY_HANDLE_FILE_INFORMATION information{};
    if (!file.Valid() || !GetFileInformationByHandle(file.Get(), &information)) {
        // A folder is not opened as a file at all.
        const DWORD attributes = GetFileAttributesW((folder / PathFromUtf8(name)).c_str());
        const bool isFolder =
            attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        reading.Skip(name, isFolder ? FileSkip::NotAFile : FileSkip::Unreadable);
        return;
    }
    if (GetFileType(file.Get()) != FILE_TYPE_DISK ||
        (information.dwFileAttributes &
         (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
        reading.Skip(name, FileSkip::NotAFile);
        return;
    }
    // The change time moves with every change of the file, its contents, name or attributes; a
    // file system that keeps none (FAT) leaves it 0, and its files get no stamp.
    FILE_BASIC_INFO times{};
    const bool timed =
        GetFileInformationByHandleEx(file.Get(), FileBasicInfo, &times, sizeof times) &&
        times.ChangeTime.QuadPart > 0;
    const FileTimes status{
        {information.dwVolumeSerialNumber,
         (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow},
        (std::uint64_t{information.nFileSizeHigh} << 32) | information.nFileSizeLow,
        NanosecondsOf(times.LastWriteTime.QuadPart),
        timed ? NanosecondsOf(times.ChangeTime.QuadPart)
              : std::numeric_limits<std::int64_t>::max()};
    reading.Read(name, status, [&file](char* data, std::size_t count) -> std::int64_t {
        DWORD read = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(count, 1u << 30));
        return ReadFile(file.Get(), data, chunk, &read, nullptr) ? read : -1;
    });
}

}  // namespace

FolderFiles ReadFolderFiles(const std::string& folder, std::span<const std::string_view> suffixes,
                            const FolderBudget& budget, const FolderPart& part) {
    FILETIME now{};
    GetSystemTimePreciseAsFileTime(&now);
    Reading reading(budget, part,
                    NanosecondsOf(static_cast<std::int64_t>(
                        (std::uint64_t{now.dwHighDateTime} << 32) | now.dwLowDateTime)));
    const fs::path path = PathFromUtf8(folder.empty() ? "." : folder);
    std::vector<Entry> entries;
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((path / L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return std::move(reading).Done();
    }
    do {
        const std::string name = Utf8FromPath(fs::path(found.cFileName));
        if (NamedWith(name, suffixes, part.names)) {
            entries.push_back({name,
                               static_cast<std::int64_t>(
                                   (std::uint64_t{found.ftLastWriteTime.dwHighDateTime} << 32) |
                                   found.ftLastWriteTime.dwLowDateTime),
                               std::nullopt});
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
    NewestFirst(entries);
    for (const Entry& entry : entries) {
        if (reading.MayOpen(entry.name)) {
            ReadEntry(path, entry.name, reading);
        }
    }
    return std::move(reading).Done();
}
