/*
 * Builds the hidden names and detailed messages a save needs, and saves a single file in one call.
 * The lock and the prepared files share HiddenNamePrefix, so leftovers can be found by it.
 * ReplaceFileContents takes the turn, then hands over to the overload that needs it held.
 */
#include "data/file_replace_parts.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <random>

namespace file_replace {

namespace {

std::string Hex(std::uint64_t value) {
    // Sixteen digits and the closing null; zero padding fixes the width, so 255 gives
    // 00000000000000ff.
    std::array<char, 17> hex{};
    std::snprintf(hex.data(), hex.size(), "%016llx", static_cast<unsigned long long>(value));
    return hex.data();
}

}  // namespace

std::string HiddenNamePrefix(const std::string& fileName) {
    std::uint64_t hash = 14695981039346656037u;  // FNV-1a
    for (const char c : fileName) {
        // Without the cast, bytes from 0x80 up could be sign-extended, and builds differing in
        // char's signedness would lock different names for one file.
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
    }
    return ".kelvoro-save-" + Hex(hash);
}

std::string LockName(const std::string& fileName) {
    return HiddenNamePrefix(fileName) + ".lock";
}

std::string UniqueName(const std::string& fileName, const char* suffix) {
    // Drawn from the system each time, so that forked processes differ too.
    std::random_device random;
    const std::uint64_t drawn = (std::uint64_t{random()} << 32) ^ random();
    return HiddenNamePrefix(fileName) + "-" + Hex(drawn) + suffix;
}

std::string LockOfAnother(const std::string& computer) {
    return "ほかのコンピューター（" + computer +
           "）のプログラムが同じファイルを保存しているところか、そこでの保存が途中で終わったため"
           "、保存に使う隠しファイル（.kelvoro-save-）が残っています。そのコンピューターでの保存"
           "が終わっているなら、その隠しファイルを消してから、もう一度保存してください。";
}

std::string UnexpectedFailure(const std::string& systemDetail) {
    return "思いがけないエラーのため、保存できませんでした（システムの報告: " + systemDetail +
           "）。";
}

}  // namespace file_replace

FileReplaceResult ReplaceFileContents(const std::string& path, std::string_view bytes,
                                      FileReplaceOptions options) {
    // Lives until the result is made, so the turn covers the whole replacement.
    const SaveLock lock(path);
    return lock.Held() ? ReplaceFileContents(lock, path, bytes, options)
                       : file_replace::Failed(lock.Reason());
}
