// The version information and the manifest of the Windows programs, read as Explorer and the
// system's loader read them.

// windows.h stays in this file: its macros and its `byte` would reach every includer.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/utf8_path.h"
#include "kelvoro_version.h"

namespace {

// A program to examine. The path opens it, and the two texts are what its version information must
// give; the file name also labels failures in the traces.
struct Program {
    std::string path;
    std::string fileName;
    std::string description;
};

// Built afresh at each call. The game is in the list only when the build defines KELVORO_GAME, so
// a build without it still checks both tools.
std::vector<Program> Programs() {
    std::vector<Program> programs = {
        {KELVORO_CHECK_TOOL, "kelvoro-check.exe", "The Kelvoro 2 チームデータテキストの確認"},
        {KELVORO_AUTOPLAY_TOOL, "kelvoro-autoplay.exe", "The Kelvoro 2 オフシーズンの自動進行"},
    };
#ifdef KELVORO_GAME
    programs.push_back(
        {KELVORO_GAME, "kelvoro.exe", "The Kelvoro 2 リーグのオフシーズンを遊ぶゲーム"});
#endif
    return programs;
}

// Resource types by number: their names of windows.h are narrow ones here.
const wchar_t* const kManifest = MAKEINTRESOURCEW(24);
const wchar_t* const kGroupIcon = MAKEINTRESOURCEW(14);

// On Windows a path's native form is wide, so the path conversion serves for any UTF-8 text, the
// query keys of the version block included.
std::wstring Wide(const std::string& utf8) {
    return PathFromUtf8(utf8).native();
}

// The version information block of a program, as Explorer's properties read it.
class VersionInformation {
  public:
    // A size of 0, for a program with no version information or one that cannot be read, leaves
    // the block empty; a failed read empties it again. Present() thus answers for both failures,
    // and the readers below need no other check.
    explicit VersionInformation(const std::string& program) {
        const std::wstring path = Wide(program);
        DWORD ignored = 0;
        block_.resize(GetFileVersionInfoSizeW(path.c_str(), &ignored));
        if (block_.empty() ||
            !GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(block_.size()),
                                 block_.data())) {
            block_.clear();
        }
    }

    bool Present() const { return !block_.empty(); }

    // The key names one table of texts by language and code page in hexadecimal: 0411 and 04B0,
    // which is 1200, the pair the test expects from Translation(). A missing text gives "(none)",
    // which a text that is present but empty does not.
    std::string Text(const std::string& name) const {
        void* value = nullptr;
        UINT length = 0;
        const std::wstring key = Wide("\\StringFileInfo\\041104B0\\" + name);
        if (!Present() || !VerQueryValueW(block_.data(), key.c_str(), &value, &length)) {
            return "(none)";
        }
        return Utf8FromPath(std::filesystem::path(static_cast<const wchar_t*>(value)));
    }

    // The result points into block_, so it lasts only as long as this object. It is null without a
    // block or when the entry is shorter than the structure.
    const VS_FIXEDFILEINFO* Fixed() const {
        void* value = nullptr;
        UINT length = 0;
        return Present() && VerQueryValueW(block_.data(), L"\\", &value, &length) &&
                       length >= sizeof(VS_FIXEDFILEINFO)
                   ? static_cast<const VS_FIXEDFILEINFO*>(value)
                   : nullptr;
    }

    // The language and code page of the texts.
    std::pair<WORD, WORD> Translation() const {
        void* value = nullptr;
        UINT length = 0;
        if (!Present() ||
            !VerQueryValueW(block_.data(), L"\\VarFileInfo\\Translation", &value, &length) ||
            length < 4) {
            return {0, 0};
        }
        // The entry is a row of word pairs, language first. Only the first pair is read, which
        // takes the four bytes checked above.
        const auto* words = static_cast<const WORD*>(value);
        return {words[0], words[1]};
    }

  private:
    std::vector<char> block_;
};

std::string VersionOf(DWORD high, DWORD low) {
    return std::to_string(HIWORD(high)) + "." + std::to_string(LOWORD(high)) + "." +
           std::to_string(HIWORD(low)) + "." + std::to_string(LOWORD(low));
}

// A resource of the program, loaded as data, or "" when it has none.
std::string Resource(const std::string& program, const wchar_t* type, const wchar_t* name) {
    // Loading as data runs none of the program's code and resolves none of its imports.
    const HMODULE module = LoadLibraryExW(
        Wide(program).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    std::string bytes;
    // A module that did not load is passed over here, so it gives "" just as a missing resource
    // does.
    if (const HRSRC found = module ? FindResourceW(module, name, type) : nullptr) {
        // The locked data lies inside the loaded module, so it is copied out before FreeLibrary
        // unmaps it.
        const auto* data = static_cast<const char*>(LockResource(LoadResource(module, found)));
        bytes.assign(data, SizeofResource(module, found));
    }
    if (module != nullptr) {
        FreeLibrary(module);
    }
    return bytes;
}

TEST(WindowsResources, ExplorerShowsTheProductItsVersionAndWhatEachProgramDoes) {
    const std::string fourPartVersion = std::string(kKelvoroVersion) + ".0";
    for (const Program& program : Programs()) {
        SCOPED_TRACE(program.fileName);
        const VersionInformation information(program.path);
        ASSERT_TRUE(information.Present());
        EXPECT_EQ(information.Text("ProductName"), "The Kelvoro 2");
        EXPECT_EQ(information.Text("ProductVersion"), kKelvoroVersion);
        EXPECT_EQ(information.Text("FileVersion"), kKelvoroVersion);
        EXPECT_EQ(information.Text("FileDescription"), program.description);
        EXPECT_EQ(information.Text("OriginalFilename"), program.fileName);
        EXPECT_NE(information.Text("LegalCopyright"), "(none)");
        EXPECT_EQ(information.Translation(), (std::pair<WORD, WORD>{0x0411, 1200}));

        const VS_FIXEDFILEINFO* fixed = information.Fixed();
        // Ends the test here when the block is missing, as the lines below read through the
        // pointer.
        ASSERT_NE(fixed, nullptr);
        // The signature that marks a VS_FIXEDFILEINFO.
        EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
        EXPECT_EQ(VersionOf(fixed->dwFileVersionMS, fixed->dwFileVersionLS), fourPartVersion);
        EXPECT_EQ(VersionOf(fixed->dwProductVersionMS, fixed->dwProductVersionLS), fourPartVersion);
        EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
    }
}

TEST(WindowsResources, EachProgramCarriesAManifestTheSystemAccepts) {
    for (const Program& program : Programs()) {
        SCOPED_TRACE(program.fileName);
        // An executable's own manifest has the resource number 1. A missing one comes back as "",
        // which fails the first search below, though the check for an absent dpiAware would pass.
        const std::string manifest = Resource(program.path, kManifest, MAKEINTRESOURCEW(1));
        // Windows 10 and 11, the player's own rights, the common controls of version 6.
        EXPECT_NE(manifest.find(R"(<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>)"),
                  std::string::npos);
        EXPECT_NE(manifest.find(R"(level="asInvoker")"), std::string::npos);
        EXPECT_NE(manifest.find(R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")"),
                  std::string::npos);
        // Qt sets the DPI awareness itself; a manifest's would override it.
        EXPECT_EQ(manifest.find("<dpiAware"), std::string::npos);
        EXPECT_NE(manifest.find(R"(version=")" + std::string(kKelvoroVersion) + R"(.0")"),
                  std::string::npos);

        // The system's own reader of manifests takes it.
        const std::wstring path = Wide(program.path);
        // The flag makes the call read lpResourceName and take the manifest from inside the
        // program. The source points into path, which therefore has to outlive the call.
        ACTCTXW context{};
        context.cbSize = sizeof context;
        context.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
        context.lpSource = path.c_str();
        context.lpResourceName = MAKEINTRESOURCEW(1);
        const HANDLE activation = CreateActCtxW(&context);
        EXPECT_NE(activation, INVALID_HANDLE_VALUE) << "Windows error " << GetLastError();
        // Failure is INVALID_HANDLE_VALUE here, not null, and only a context that was created may
        // be released.
        if (activation != INVALID_HANDLE_VALUE) {
            ReleaseActCtx(activation);
        }
    }
}

// Every program, the tools too, shows the game's icon.
TEST(WindowsResources, EachProgramCarriesTheGamesIcon) {
    for (const Program& program : Programs()) {
        SCOPED_TRACE(program.fileName);
        // The icon group is looked up by its name, where the manifest is looked up by number.
        EXPECT_FALSE(Resource(program.path, kGroupIcon, L"IDI_ICON1").empty());
    }
}

}  // namespace
