#include "draft/rookie_file.h"

#include <array>
#include <numeric>
#include <optional>
#include <string_view>
#include <vector>

#include "data/sjis.h"
#include "data/team_data_reader.h"
#include "data/text_utils.h"
#include "game/game_end.h"
#include "game/random_source.h"

namespace {

// Where a field sits in a rating line: its 1-based start and its length in Shift-JIS bytes.
struct ByteColumn {
    int start;
    int count;
    int recordColumn;
    bool trimmed;  // trust and vsLeft keep their spaces
};

constexpr std::array<ByteColumn, 18> kFielderColumns = {{
    {1, 2, 3, true},     // batSide
    {4, 2, 4, true},     // batType
    {7, 1, 5, true},     // posC
    {9, 1, 6, true},     // pos1B
    {11, 1, 7, true},    // pos2B
    {13, 1, 8, true},    // pos3B
    {15, 1, 9, true},    // posSS
    {17, 1, 10, true},   // posOF
    {20, 2, 11, true},   // arm
    {23, 2, 12, true},   // run
    {26, 2, 13, true},   // eye
    {29, 2, 14, true},   // jitsu
    {32, 2, 15, true},   // su
    {35, 2, 16, true},   // skill
    {38, 2, 17, true},   // power
    {40, 2, 18, false},  // trust: starts right after power
    {43, 2, 19, false},  // vsLeft
    {46, 4, 20, true},   // index
}};

constexpr std::array<ByteColumn, 11> kPitcherColumns = {{
    {1, 2, 2, true},    // delivery
    {4, 2, 3, true},    // pitchType
    {7, 4, 4, true},    // speed
    {13, 2, 5, true},   // sharpness
    {16, 2, 6, true},   // control
    {19, 2, 7, true},   // stability
    {22, 2, 8, true},   // quality
    {25, 2, 9, true},   // technique
    {28, 2, 10, true},  // stamina
    {31, 2, 11, true},  // recovery
    {34, 4, 12, true},  // index
}};

std::string Cut(std::string_view line, const ByteColumn& column) {
    const auto start = static_cast<std::size_t>(column.start) - 1;
    std::string_view bytes =
        start < line.size() ? line.substr(start, static_cast<std::size_t>(column.count)) : "";
    if (column.trimmed) {
        bytes = TrimShiftJisBlanks(bytes);
    }
    return DecodeShiftJis(bytes);
}

// The entries 1..count of a section, none drawn yet.
std::vector<int> Undrawn(int count) {
    std::vector<int> entries(static_cast<std::size_t>(count));
    std::iota(entries.begin(), entries.end(), 1);
    return entries;
}

// Draws one of the entries not drawn yet, each equally likely, and takes it out.
int Draw(const RandomSource& random, std::vector<int>& undrawn) {
    const auto at = undrawn.begin() + (DrawFrom(random, static_cast<int>(undrawn.size())) - 1);
    const int entry = *at;
    undrawn.erase(at);
    return entry;
}

}  // namespace

FielderRecord RookieFielderFromLine(std::string_view line) {
    FielderRecord fielder;
    for (const ByteColumn& column : kFielderColumns) {
        FielderColumn(fielder, column.recordColumn) = Cut(line, column);
    }
    return fielder;
}

PitcherRecord RookiePitcherFromLine(std::string_view line) {
    PitcherRecord pitcher;
    for (const ByteColumn& column : kPitcherColumns) {
        PitcherColumn(pitcher, column.recordColumn) = Cut(line, column);
    }
    return pitcher;
}

std::optional<RookieFile> LoadRookieFile(const std::string& path) {
    RookieFile file{ReadWholeFile(path), {}};
    const std::string& bytes = file.bytes;
    file.lines.reserve(kRookieFileLines);
    // A line ends at CR LF, LF or CR; the last one needs none.
    for (std::size_t begin = 0;
         begin < bytes.size() && file.lines.size() < static_cast<std::size_t>(kRookieFileLines);) {
        const std::size_t end = FindLineEnd(bytes, begin);
        file.lines.push_back({begin, end - begin});
        const bool crLf = end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n';
        begin = end + (crLf ? 2 : 1);
    }
    if (file.lines.size() < static_cast<std::size_t>(kRookieFileLines)) {
        return std::nullopt;
    }
    return file;
}

bool ReadRookieFile(Game& game) {
    std::optional<RookieFile> read;
    if (game.rookieFile == nullptr) {
        read = LoadRookieFile(MakePathFile(game.programFolder, "Data/Rookie.dat"));
        if (!read) {
            BadGameFileExit(game);
            return false;
        }
    }
    const RookieFile& file = game.rookieFile != nullptr ? *game.rookieFile : *read;
    // Entry n (from 1) of a section, trimmed.
    auto line = [&file](int section, int entry) {
        const RookieFile::Line& at = file.lines[static_cast<std::size_t>(section + entry - 1)];
        return TrimShiftJisBlanks(std::string_view(file.bytes).substr(at.start, at.length));
    };
    constexpr int fielderSection = kRookieNameLines;
    constexpr int pitcherSection = kRookieNameLines + kRookieFielderLines;

    // One list of names for both kinds, so no name line serves twice in a class.
    std::vector<int> namesLeft = Undrawn(kRookieNameLines);
    std::vector<int> fielderLinesLeft = Undrawn(kRookieFielderLines);
    std::vector<int> pitcherLinesLeft = Undrawn(kRookiePitcherLines);
    for (int k = 1; k <= kRookieClassSize; ++k) {
        const std::string_view name = line(0, Draw(game.random, namesLeft));
        RookieFielder& rookie = game.rookieFielders[k];
        rookie.player =
            RookieFielderFromLine(line(fielderSection, Draw(game.random, fielderLinesLeft)));
        rookie.player.name = DecodeShiftJis(name);
        rookie.joiningTeam = 0;
    }
    for (int k = 1; k <= kRookieClassSize; ++k) {
        const std::string_view name = line(0, Draw(game.random, namesLeft));
        RookiePitcher& rookie = game.rookiePitchers[k];
        rookie.player =
            RookiePitcherFromLine(line(pitcherSection, Draw(game.random, pitcherLinesLeft)));
        rookie.player.name = DecodeShiftJis(name);
        rookie.joiningTeam = 0;
    }
    return true;
}
