#pragma once

// The one rule for a folder that other users may write to (as /tmp, or a folder made writable to
// all, sticky or not), which both replacing a file and reading a folder's files keep: there a
// name that is neither the process's nor the folder owner's is another user's, and another
// user's link is not followed, nor is another user's file used, read, removed or replaced, by
// any process, the superuser's too.

#include <sys/stat.h>
#include <unistd.h>

inline bool OthersMayWrite(const struct stat& folder) {
    return (folder.st_mode & S_IWOTH) != 0;
}

inline bool IsAnotherUsers(const struct stat& folder, const struct stat& entry) {
    return OthersMayWrite(folder) && entry.st_uid != geteuid() && entry.st_uid != folder.st_uid;
}
