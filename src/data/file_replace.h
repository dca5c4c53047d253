#pragma once

// Replacing a file's whole contents in one atomic, durable step, as a careful editor saves.

#include <memory>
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
// - Saves of one file take turns, whichever programs make them: each holds the file's SaveLock
//   from start to end. It prepares the new contents and the backup under hidden names of its own
//   (".kelvoro-save-", a hash of the name, a random part, ".new" or ".old"); what a killed save
//   left under them goes with the next save of that name.
// - In a folder that other users may write to (as /tmp, sticky or not), a link is followed only
//   when it is the process's or the folder owner's, and another user's file is never used,
//   removed or replaced, by the superuser neither: under NAME, NAME.bak or the lock's name it
//   refuses the save.
// The reason never names a file: the caller names the one the player chose.
FileReplaceResult ReplaceFileContents(const std::string& path, std::string_view bytes,
                                      FileReplaceOptions options = {});

// A save's turn at a file: while one is held, no other save of the file (in any program) runs.
// It is a lock on a hidden file beside the file a path leads to (".kelvoro-save-", a hash of the
// name, ".lock"): a `flock` on Linux, or where the file system has none, the file itself, made
// only when it is not there and holding its maker's process and computer (one left by a process
// of this computer that is gone is removed); on Windows the file held open unshared. Taking it
// waits a few seconds for another save to end before it gives up, saying so. Several files
// written as one save (the league, and its report and history beside it) are written under the
// league's one lock, so that no other save of the league comes between them.
class SaveLock {
  public:
    // Takes the turn at the file `path` (UTF-8) leads to.
    explicit SaveLock(const std::string& path);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    // "" while the turn is held, else why it was not had, in plain words.
    const std::string& Reason() const;
    bool Held() const { return Reason().empty(); }

    struct State;  // the system's own: the lock and what it was taken for

  private:
    std::unique_ptr<State> state_;
    friend FileReplaceResult ReplaceFileContents(const SaveLock&, const std::string&,
                                                 std::string_view, FileReplaceOptions);
};

// Replaces the file as above under the turn `lock` holds, which must be the turn at `path`.
FileReplaceResult ReplaceFileContents(const SaveLock& lock, const std::string& path,
                                      std::string_view bytes, FileReplaceOptions options = {});
