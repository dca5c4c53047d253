#pragma once

// Replacing a file's whole contents in one atomic, durable step, as a careful editor saves.

#include <string>
#include <string_view>

struct FileReplaceOptions {
    // Keeps the old contents as NAME.bak; off for a file that is made again from others.
    bool keepBackup = true;
};

struct FileReplaceResult {
    bool ok = false;
    std::string reason;  // why not, in plain words for the player; empty when ok
};

// Makes `bytes` the contents of the file at `path` (UTF-8). A kill or a crash at any moment leaves
// the file with either its old contents or all of the new ones.
// - A symbolic link (or a chain of them) is followed, and the file it leads to is replaced in
//   that file's folder; the link stays a link. A link that leads to no file is refused.
// - An existing file must be a regular file the process may open for reading and writing. It
//   keeps its mode and, where the process may set them, its owner and group. Its old contents
//   are kept beside it as NAME.bak (one generation) when the options ask for it, unless NAME.bak
//   would be longer than the folder allows names to be. Other hard links to it keep the old
//   contents.
// - On Windows, where links are the system's business, a read-only file and one that another
//   program holds open without letting it be replaced are refused (one held for a moment, as a
//   reader holds it, is waited for up to a second); the file keeps its hidden, system and archive
//   attributes.
// - Saves of one file take turns, whichever programs make them: each holds a lock on a hidden file
//   beside it (".kelvoro-save-", a hash of the name, ".lock") from start to end, and waits a few
//   seconds for another save to end before it gives up, saying so. It prepares the new contents
//   and the backup under hidden names of its own (the same beginning, a random part, ".new" or
//   ".old"); what a killed save left under them goes with the next save of that name.
// - In a folder that every user may write to and only owners may remove from (as /tmp), a link
//   is followed only when it is the process's or the folder owner's, and another user's file is
//   never used, removed or replaced: under NAME.bak or the lock's name it refuses the save.
// The reason never names a file: the caller names the one the player chose.
FileReplaceResult ReplaceFileContents(const std::string& path, std::string_view bytes,
                                      FileReplaceOptions options = {});
