#include "draft/rookie_file.h"

#include <array>
#include <numeric>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/check_text.h"
#include "data/sjis.h"
#include "data/team_data_lines.h"
#include "data/team_data_reader.h"
#include "data/text_utils.h"
#include "game/game_end.h"
#include "game/random_source.h"
#include "table/list_columns.h"

namespace {

// Where a field sits in a rating line: its 1-based start and its length in Shift-JIS bytes, and
// the record column of the field it fills.
struct ByteColumn {
    int start;
    int count;
    int column;
    bool trimmed;  // trust and vsLeft keep their spaces
};

constexpr std::array<ByteColumn, 18> kFielderColumns = {{
    {1, 2, RecordColumnOf(&FielderRecord::batSide), true},
    {4, 2, RecordColumnOf(&FielderRecord::batType), true},
    {7, 1, RecordColumnOf(&FielderRecord::posC), true},
    {9, 1, RecordColumnOf(&FielderRecord::pos1B), true},
    {11, 1, RecordColumnOf(&FielderRecord::pos2B), true},
    {13, 1, RecordColumnOf(&FielderRecord::pos3B), true},
    {15, 1, RecordColumnOf(&FielderRecord::posSS), true},
    {17, 1, RecordColumnOf(&FielderRecord::posOF), true},
    {20, 2, RecordColumnOf(&FielderRecord::arm), true},
    {23, 2, RecordColumnOf(&FielderRecord::run), true},
    {26, 2, RecordColumnOf(&FielderRecord::eye), true},
    {29, 2, RecordColumnOf(&FielderRecord::jitsu), true},
    {32, 2, RecordColumnOf(&FielderRecord::su), true},
    {35, 2, RecordColumnOf(&FielderRecord::skill), true},
    {38, 2, RecordColumnOf(&FielderRecord::power), true},
    {40, 2, RecordColumnOf(&FielderRecord::trust), false},  // right after power
    {43, 2, RecordColumnOf(&FielderRecord::vsLeft), false},
    {46, 4, RecordColumnOf(&FielderRecord::index), true},
}};

constexpr std::array<ByteColumn, 11> kPitcherColumns = {{
    {1, 2, RecordColumnOf(&PitcherRecord::delivery), true},
    {4, 2, RecordColumnOf(&PitcherRecord::pitchType), true},
    {7, 4, RecordColumnOf(&PitcherRecord::speed), true},
    {13, 2, RecordColumnOf(&PitcherRecord::sharpness), true},
    {16, 2, RecordColumnOf(&PitcherRecord::control), true},
    {19, 2, RecordColumnOf(&PitcherRecord::stability), true},
    {22, 2, RecordColumnOf(&PitcherRecord::quality), true},
    {25, 2, RecordColumnOf(&PitcherRecord::technique), true},
    {28, 2, RecordColumnOf(&PitcherRecord::stamina), true},
    {31, 2, RecordColumnOf(&PitcherRecord::recovery), true},
    {34, 4, RecordColumnOf(&PitcherRecord::index), true},
}};

constexpr int kFielderNameColumn = RecordColumnOf(&FielderRecord::name);
constexpr int kPitcherNameColumn = RecordColumnOf(&PitcherRecord::name);

// Decodes every column of the line straight into its field of the record.
template <typename Record, std::size_t N>
Record RecordFromLine(std::string_view line, const std::array<ByteColumn, N>& columns) {
    Record record;
    for (const ByteColumn& column : columns) {
        const auto start = static_cast<std::size_t>(column.start) - 1;
        std::string_view bytes =
            start < line.size() ? line.substr(start, static_cast<std::size_t>(column.count)) : "";
        if (column.trimmed) {
            bytes = TrimShiftJisBlanks(bytes);
        }
        DecodeShiftJisInto(PlayerColumn(record, column.column), bytes);
    }
    return record;
}

// Entry n (from 1) of the section that starts after `section` lines, trimmed.
std::string_view EntryOf(const RookieFile& file, int section, int entry) {
    const RookieFile::Line& at = file.lines[static_cast<std::size_t>(section + entry - 1)];
    return TrimShiftJisBlanks(std::string_view(file.bytes).substr(at.start, at.length));
}

constexpr int kFielderSection = kRookieNameLines;
constexpr int kPitcherSection = kRookieNameLines + kRookieFielderLines;

// The faults of one rating line, cut as the draft cuts it.
template <typename Record, std::size_t N>
void AddLineFaults(std::vector<RookieFault>& faults, const RookieFile& file, int section, int entry,
                   const std::array<ByteColumn, N>& columns, const char* kind) {
    constexpr bool pitcher = std::is_same_v<Record, PitcherRecord>;
    const Record record = RecordFromLine<Record>(EntryOf(file, section, entry), columns);
    for (const ByteColumn& column : columns) {
        if (const ValueFault fault = SavedValueFault(record, column.column)) {
            faults.push_back({section + entry, kind, column.start,
                              TitleOfRecordColumn(pitcher, column.column),
                              PlayerColumn(record, column.column), fault});
        }
    }
}

// A name serves a fielder or a pitcher: it must do for both.
void AddNameFault(std::vector<RookieFault>& faults, const RookieFile& file, int entry) {
    FielderRecord fielder;
    DecodeShiftJisInto(fielder.name, EntryOf(file, 0, entry));
    PitcherRecord pitcher;
    pitcher.name = fielder.name;
    ValueFault fault = SavedValueFault(fielder, kFielderNameColumn);
    if (!fault) {
        fault = SavedValueFault(pitcher, kPitcherNameColumn);
    }
    if (fault) {
        faults.push_back({entry, "名前", 0, TitleOfRecordColumn(false, kFielderNameColumn),
                          fielder.name, fault});
    }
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
    return RecordFromLine<FielderRecord>(line, kFielderColumns);
}

PitcherRecord RookiePitcherFromLine(std::string_view line) {
    return RecordFromLine<PitcherRecord>(line, kPitcherColumns);
}

std::vector<RookieFault> ListRookieFaults(const RookieFile& file) {
    std::vector<RookieFault> faults;
    for (int entry = 1; entry <= kRookieNameLines; ++entry) {
        AddNameFault(faults, file, entry);
    }
    for (int entry = 1; entry <= kRookieFielderLines; ++entry) {
        AddLineFaults<FielderRecord>(faults, file, kFielderSection, entry, kFielderColumns, "野手");
    }
    for (int entry = 1; entry <= kRookiePitcherLines; ++entry) {
        AddLineFaults<PitcherRecord>(faults, file, kPitcherSection, entry, kPitcherColumns, "投手");
    }
    return faults;
}

std::string DescribeRookieFault(const RookieFault& fault) {
    std::string text = std::to_string(fault.line) + "行目 " + fault.section;
    if (fault.start > 0) {
        text += " " + std::to_string(fault.start) + "バイト目(" + fault.heading + ")";
    }
    text += ": " + QuotedValue(fault.value);
    if (fault.fault.kind == ValueFault::tooLong) {
        text += " (" + std::to_string(fault.fault.room) + "バイトまで)";
    }
    return text;
}

RookieFile SplitRookieFile(std::string bytes) {
    RookieFile file{std::move(bytes), {}, ""};
    const std::string& text = file.bytes;
    file.lines.reserve(kRookieFileLines);
    // A line ends at CR LF, LF or CR; the last one needs none.
    for (std::size_t begin = 0;
         begin < text.size() && file.lines.size() < static_cast<std::size_t>(kRookieFileLines);) {
        const std::size_t end = FindLineEnd(text, begin);
        file.lines.push_back({begin, end - begin});
        const bool crLf = end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n';
        begin = end + (crLf ? 2 : 1);
    }
    return file;
}

std::string MissingRookieLines(const RookieFile& file) {
    if (file.lines.size() >= static_cast<std::size_t>(kRookieFileLines)) {
        return "";
    }
    return std::to_string(file.lines.size()) + "行しかありません（" +
           std::to_string(kRookieFileLines) + "行が必要です）";
}

std::optional<RookieFile> LoadRookieFile(const std::string& path) {
    WholeFile read = ReadWholeFile(path);
    if (read.status == WholeFile::Status::unreadable ||
        read.status == WholeFile::Status::tooLarge) {
        return std::nullopt;
    }
    RookieFile file = SplitRookieFile(std::move(read.bytes));
    file.unusablePlace = MissingRookieLines(file);
    if (!file.unusablePlace.empty()) {
        return file;
    }
    if (const std::vector<RookieFault> faults = ListRookieFaults(file); !faults.empty()) {
        file.unusablePlace = DescribeRookieFault(faults.front());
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
    if (!file.unusablePlace.empty()) {
        BadGameFileExit(game, "Data/Rookie.dat " +
                                  Shortened(file.unusablePlace, kMessagePlaceBytes) + "\r" +
                                  "すべての箇所は kelvoro-check --rookies で確かめられます。");
        return false;
    }

    // One list of names for both kinds, so no name line serves twice in a class.
    std::vector<int> namesLeft = Undrawn(kRookieNameLines);
    std::vector<int> fielderLinesLeft = Undrawn(kRookieFielderLines);
    std::vector<int> pitcherLinesLeft = Undrawn(kRookiePitcherLines);
    for (int k = 1; k <= kRookieClassSize; ++k) {
        const std::string_view name = EntryOf(file, 0, Draw(game.random, namesLeft));
        RookieFielder& rookie = game.draft.rookieFielders[k];
        rookie.player = RookieFielderFromLine(
            EntryOf(file, kFielderSection, Draw(game.random, fielderLinesLeft)));
        DecodeShiftJisInto(rookie.player.name, name);
        rookie.joiningTeam = 0;
    }
    for (int k = 1; k <= kRookieClassSize; ++k) {
        const std::string_view name = EntryOf(file, 0, Draw(game.random, namesLeft));
        RookiePitcher& rookie = game.draft.rookiePitchers[k];
        rookie.player = RookiePitcherFromLine(
            EntryOf(file, kPitcherSection, Draw(game.random, pitcherLinesLeft)));
        DecodeShiftJisInto(rookie.player.name, name);
        rookie.joiningTeam = 0;
    }
    return true;
}
