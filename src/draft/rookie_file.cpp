#include "draft/rookie_file.h"

#include <array>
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

// Draws one of the entries not used yet, each equally likely, and marks it used; 1-based.
int DrawUnused(const RandomSource& random, std::vector<bool>& used) {
    int remaining = 0;
    for (bool u : used) {
        remaining += u ? 0 : 1;
    }
    int k = DrawFrom(random, remaining);
    for (std::size_t i = 0; i < used.size(); ++i) {
        if (!used[i] && --k == 0) {
            used[i] = true;
            return static_cast<int>(i) + 1;
        }
    }
    return 0;  // not reached: a class never needs more entries than a section holds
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

    // One list of used names for both kinds, so no name line serves twice in a class.
    std::vector<bool> namesUsed(kRookieNameLines);
    std::vector<bool> fieldersUsed(kRookieFielderLines);
    std::vector<bool> pitchersUsed(kRookiePitcherLines);
    for (int k = 1; k <= kRookieClassSize; ++k) {
        const std::string_view name = line(0, DrawUnused(game.random, namesUsed));
        RookieFielder& rookie = game.rookieFielders[k];
        rookie.player =
            RookieFielderFromLine(line(fielderSection, DrawUnused(game.random, fieldersUsed)));
        rookie.player.name = DecodeShiftJis(name);
        rookie.joiningTeam = 0;
    }
    for (int k = 1; k <= kRookieClassSize; ++k) {
        const std::string_view name = line(0, DrawUnused(game.random, namesUsed));
        RookiePitcher& rookie = game.rookiePitchers[k];
        rookie.player =
            RookiePitcherFromLine(line(pitcherSection, DrawUnused(game.random, pitchersUsed)));
        rookie.player.name = DecodeShiftJis(name);
        rookie.joiningTeam = 0;
    }
    return true;
}
