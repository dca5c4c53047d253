#pragma once

// What the POSIX and the Windows ways of replacing a file share: the reasons a save fails, in the
// player's words, and the hidden names under which a save prepares its files.

#include <string>

#include "data/file_replace.h"

namespace file_replace {

inline constexpr char kNoFilePermission[] = "このファイルに書き込む権限がありません。";
inline constexpr char kNoReadPermission[] =
    "このファイルを読む権限がないため、元の内容を控え（.bak）に残せません。";
inline constexpr char kNoFolderPermission[] = "保存先のフォルダーに書き込む権限がありません。";
inline constexpr char kNoFolderAccess[] = "保存先のフォルダーを開く権限がありません。";
inline constexpr char kNoFolder[] = "保存先のフォルダーがありません。";
inline constexpr char kLinkToNothing[] = "リンク先のファイルがありません。";
inline constexpr char kLinkLoop[] = "リンクが多すぎるか循環していて、リンク先をたどれません。";
inline constexpr char kDiskFull[] = "ディスクの空き容量が足りません。";
inline constexpr char kNameTooLong[] = "ファイル名が長すぎます。";
inline constexpr char kInvalidName[] = "ファイル名に使えない文字が含まれています。";
inline constexpr char kReadOnlyDrive[] = "読み取り専用のドライブには保存できません。";
inline constexpr char kDriveNotReady[] = "ドライブの準備ができていません。";
inline constexpr char kDiskError[] = "ディスクの読み書きに失敗しました。";
inline constexpr char kNetworkLost[] = "ネットワーク上のフォルダーとの接続が切れました。";
inline constexpr char kFileTooLarge[] = "ファイルが大きすぎて、このドライブには保存できません。";
inline constexpr char kTooManyFiles[] =
    "開いているファイルが多すぎます。ほかのプログラムを閉じてから、もう一度保存してください。";
inline constexpr char kNoMemory[] = "メモリーが足りません。";
inline constexpr char kIsFolder[] = "同じ名前のフォルダーがあります。";
inline constexpr char kBackupIsFolder[] =
    "控えのファイル（.bak）と同じ名前のフォルダーがあります。";
inline constexpr char kNotAFile[] = "通常のファイルではないため、保存できません。";
inline constexpr char kInUse[] = "ほかのプログラムがこのファイルを使っているため、保存できません。";
inline constexpr char kBusy[] =
    "ほかのプログラムが同じファイルを保存しているところです。少し待ってから、もう一度保存してくだ"
    "さい。";
// Where the file system has no locks, a lock file another computer's save made and has not
// removed: a save there, or one that ended there without removing it.
std::string LockOfAnother(const std::string& computer);
inline constexpr char kHiddenNameTaken[] =
    "保存に使う隠しファイル（.kelvoro-save-）の名前が、ほかのファイルかフォルダーでふさがれていま"
    "す。";
// In a folder that every user may write to, such as /tmp.
inline constexpr char kOthersLink[] =
    "このファイル名は、ほかのユーザーが置いたリンクです。共有のフォルダーでは、ほかのユーザーのリ"
    "ンクはたどりません。";
inline constexpr char kOthersFile[] =
    "ほかのユーザーのファイルのため、この共有のフォルダーでは置き換えられません。";
inline constexpr char kOthersBackup[] =
    "控えのファイル（.bak）の名前に、ほかのユーザーのファイルがあるため、保存できません。";
inline constexpr char kOthersHiddenFile[] =
    "保存に使う隠しファイル（.kelvoro-save-）の名前に、ほかのユーザーのファイルがあるため、保存で"
    "きません。";

// The backup's name is the file's name with this added.
inline constexpr char kBackupSuffix[] = ".bak";

// Every hidden name a save of `fileName` (UTF-8) uses in its folder starts with this:
// ".kelvoro-save-" and a hash of the name.
std::string HiddenNamePrefix(const std::string& fileName);
// The file whose lock a save holds from start to end, so that saves of one name take turns.
std::string LockName(const std::string& fileName);
// A new name for a file a save prepares, different at every call: the prefix, a random part and
// the suffix (".new" for the new contents, ".old" for the backup).
std::string UniqueName(const std::string& fileName, const char* suffix);
// How often a save tries new unique names before it gives up on the folder.
inline constexpr int kUniqueNameTries = 16;
// How long a save waits for another save of the same name to end.
inline constexpr int kLockPatienceMilliseconds = 5000;

// A failure without a text of its own: said in the player's words, with the system's own words
// as a detail.
std::string UnexpectedFailure(const std::string& systemDetail);

inline FileReplaceResult Failed(std::string reason) {
    return {false, std::move(reason)};
}

}  // namespace file_replace
