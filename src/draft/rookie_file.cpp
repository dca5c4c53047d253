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
template <typename Record>
struct ByteColumn {
    int start;
    int count;
    std::string Record::*field;
    bool trimmed;  // trust and vsLeft keep their spaces
};

constexpr std::array<ByteColumn<FielderRecord>, 18> kFielderColumns = {{
    {1, 2, &FielderRecord::batSide, true},
    {4, 2, &FielderRecord::batType, true},
    {7, 1, &FielderRecord::posC, true},
    {9, 1, &FielderRecord::pos1B, true},
    {11, 1, &FielderRecord::pos2B, true},
    {13, 1, &FielderRecord::pos3B, true},
    {15, 1, &FielderRecord::posSS, true},
    {17, 1, &FielderRecord::posOF, true},
    {20, 2, &FielderRecord::arm, true},
    {23, 2, &FielderRecord::run, true},
    {26, 2, &FielderRecord::eye, true},
    {29, 2, &FielderRecord::jitsu, true},
    {32, 2, &FielderRecord::su, true},
    {35, 2, &FielderRecord::skill, true},
    {38, 2, &FielderRecord::power, true},
    {40, 2, &FielderRecord::trust, false},  // starts right after power
    {43, 2, &FielderRecord::vsLeft, false},
    {46, 4, &FielderRecord::index, true},
}};

constexpr std::array<ByteColumn<PitcherRecord>, 11> kPitcherColumns = {{
    {1, 2, &PitcherRecord::delivery, true},
    {4, 2, &PitcherRecord::pitchType, true},
    {7, 4, &PitcherRecord::speed, true},
    {13, 2, &PitcherRecord::sharpness, true},
    {16, 2, &PitcherRecord::control, true},
    {19, 2, &PitcherRecord::stability, true},
    {22, 2, &PitcherRecord::quality, true},
    {25, 2, &PitcherRecord::technique, true},
    {28, 2, &PitcherRecord::stamina, true},
    {31, 2, &PitcherRecord::recovery, true},
    {34, 4, &PitcherRecord::index, true},
}};

// Decodes every column of the line straight into its field of the record.
template <typename Record, std::size_t N>
Record RecordFromLine(std::string_view line, const std::array<ByteColumn<Record>, N>& columns) {
    Record record;
    for (const ByteColumn<Record>& column : columns) {
        const auto start = static_cast<std::size_t>(column.start) - 1;
        std::string_view bytes =
            start < line.size() ? line.substr(start, static_cast<std::size_t>(column.count)) : "";
        if (column.trimmed) {
            bytes = TrimShiftJisBlanks(bytes);
        }
        DecodeShiftJisInto(record.*column.field, bytes);
    }
    return record;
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
    return RecordFromLine(line, kFielderColumns);
}

PitcherRecord RookiePitcherFromLine(std::string_view line) {
    return RecordFromLine(line, kPitcherColumns);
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
        RookieFielder& rookie = game.draft.rookieFielders[k];
        rookie.player =
            RookieFielderFromLine(line(fielderSection, Draw(game.random, fielderLinesLeft)));
        DecodeShiftJisInto(rookie.player.name, name);
        rookie.joiningTeam = 0;
    }
    for (int k = 1; k <= kRookieClassSize; ++k) {
        const std::string_view name = line(0, Draw(game.random, namesLeft));
        RookiePitcher& rookie = game.draft.rookiePitchers[k];
        rookie.player =
            RookiePitcherFromLine(line(pitcherSection, Draw(game.random, pitcherLinesLeft)));
        DecodeShiftJisInto(rookie.player.name, name);
        rookie.joiningTeam = 0;
    }
    return true;
}
