#pragma once

// What the POSIX and the Windows ways of replacing a file share: the reasons a save fails, in the
// player's words, and the names under which a save prepares its files.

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
inline constexpr char kReadOnlyDrive[] = "読み取り専用のドライブには保存できません。";
inline constexpr char kIsFolder[] = "同じ名前のフォルダーがあります。";
inline constexpr char kBackupIsFolder[] =
    "控えのファイル（.bak）と同じ名前のフォルダーがあります。";
inline constexpr char kNotAFile[] = "通常のファイルではないため、保存できません。";
inline constexpr char kInUse[] = "ほかのプログラムがこのファイルを使っているため、保存できません。";

// The backup's name is the file's name with this added.
inline constexpr char kBackupSuffix[] = ".bak";

// The fixed hidden name under which saving `fileName` (UTF-8) prepares a file of its folder:
// ".kelvoro-save-", a hash of the name, then the suffix.
std::string TemporaryName(const std::string& fileName, const char* suffix);

// "保存できませんでした（detail）。", for a failure without a reason of its own.
std::string UnexpectedFailure(const std::string& detail);

inline FileReplaceResult Failed(std::string reason) {
    return {false, std::move(reason)};
}

}  // namespace file_replace
