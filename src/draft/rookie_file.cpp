#include "draft/rookie_file.h"

#include <array>
#include <filesystem>
#include <numeric>
#include <optional>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "data/check_text.h"
#include "data/sjis.h"
#include "data/team_data_lines.h"
#include "data/team_data_reader.h"
#include "data/text_utils.h"
#include "data/utf8_path.h"
#include "game/game_end.h"
#include "game/random_source.h"
#include "table/list_columns.h"

namespace {

constexpr std::array<RookieColumn, 18> kFielderColumns = {{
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

constexpr std::array<RookieColumn, 11> kPitcherColumns = {{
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
Record RecordFromLine(std::string_view line, const std::array<RookieColumn, N>& columns) {
    Record record;
    for (const RookieColumn& column : columns) {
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
    return TrimShiftJisBlanks(RookieFileLine(file, section + entry));
}

// How many lines come before the fielder and the pitcher section.
constexpr int FielderSection(RookieFileShape shape) {
    return shape.names;
}
constexpr int PitcherSection(RookieFileShape shape) {
    return shape.names + shape.fielders;
}

// The line of the record's fields at their columns (a field too long for its column is cut by
// the next one), without the trailing spaces that the draft trims.
template <typename Record, std::size_t N>
std::string LineOf(const Record& record, const std::array<RookieColumn, N>& columns) {
    std::string line;
    for (const RookieColumn& column : columns) {
        line.resize(static_cast<std::size_t>(column.start) - 1, ' ');
        line += EncodeShiftJis(PlayerColumn(record, column.column));
    }
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// The faults of one rating line, cut as the draft cuts it.
template <typename Record, std::size_t N>
void AddLineFaults(std::vector<RookieFault>& faults, const RookieFile& file, int section, int entry,
                   const std::array<RookieColumn, N>& columns, const char* kind) {
    constexpr bool pitcher = std::is_same_v<Record, PitcherRecord>;
    const Record record = RecordFromLine<Record>(EntryOf(file, section, entry), columns);
    for (const RookieColumn& column : columns) {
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
    // The decoded name is copied rather than decoded again, so both checks see the same text. The
    // pitcher check runs only if the fielder check passes, which keeps it to one fault a name.
    pitcher.name = fielder.name;
    ValueFault fault = SavedValueFault(fielder, kFielderNameColumn);
    if (!fault) {
        fault = SavedValueFault(pitcher, kPitcherNameColumn);
    }
    if (fault) {
        // The start of 0 marks a name, and DescribeRookieFault then leaves out the byte position
        // and the heading.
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
    // DrawFrom counts from 1, hence the - 1. With {1, 4, 7} left and a draw of 2, entry 4 is
    // returned and {1, 7} stays. The list must not be empty.
    const auto at = undrawn.begin() + (DrawFrom(random, static_cast<int>(undrawn.size())) - 1);
    // The number is copied first because erase invalidates the iterator.
    const int entry = *at;
    undrawn.erase(at);
    return entry;
}

// A name as the saved league holds it: the save drops the blanks inside a name.
std::string SavedName(const std::string& name) {
    std::string saved;
    for (const std::string& part : SplitColumns(name)) {
        saved += part;
    }
    return saved;
}

// The name lines a class draws from.
struct NamePool {
    std::vector<std::string> names;        // of each line, decoded
    std::vector<std::string> savedNames;   // of each line, as saved
    std::vector<int> undrawn;              // the lines not drawn yet
    std::unordered_set<std::string> held;  // by the league's players and the class so far, as saved
};

NamePool NamePoolOf(const RookieFile& file, const League& teams) {
    NamePool pool;
    pool.undrawn = Undrawn(kRookieNameLines);
    for (const int line : pool.undrawn) {
        pool.names.push_back(DecodeShiftJis(EntryOf(file, 0, line)));
        pool.savedNames.push_back(SavedName(pool.names.back()));
    }
    for (const TeamRecord& team : teams) {
        for (const FielderRecord& fielder : team.fielders) {
            pool.held.insert(SavedName(fielder.name));
        }
        for (const PitcherRecord& pitcher : team.pitchers) {
            pool.held.insert(SavedName(pitcher.name));
        }
    }
    return pool;
}

// A name line not drawn yet whose name nobody holds, each equally likely; only when there is none
// left, any line not drawn yet. Its name is then held.
const std::string& DrawName(const RandomSource& random, NamePool& pool) {
    std::vector<int> unheld;
    for (const int line : pool.undrawn) {
        if (!pool.held.contains(pool.savedNames[static_cast<std::size_t>(line) - 1])) {
            unheld.push_back(line);
        }
    }
    int line = 0;
    if (unheld.empty()) {
        line = Draw(random, pool.undrawn);
    } else {
        line = Draw(random, unheld);
        std::erase(pool.undrawn, line);
    }
    const auto at = static_cast<std::size_t>(line) - 1;
    pool.held.insert(pool.savedNames[at]);
    return pool.names[at];
}

// Draws this year's class from the rookie file: every name line and every rating line serves at
// most once.
void DrawClass(Game& game, const RookieFile& file) {
    // One pool of names for both kinds, so no name line serves twice in a class.
    NamePool names = NamePoolOf(file, game.teams);
    std::vector<int> fielderLinesLeft = Undrawn(kRookieFielderLines);
    std::vector<int> pitcherLinesLeft = Undrawn(kRookiePitcherLines);
    for (int k = 1; k <= kRookieClassSize; ++k) {
        const std::string& name = DrawName(game.random, names);
        RookieFielder& rookie = game.draft.rookieFielders[k];
        rookie.player = RookieFielderFromLine(
            EntryOf(file, FielderSection(kRookieFileShape), Draw(game.random, fielderLinesLeft)));
        rookie.player.name = name;
        rookie.joiningTeam = 0;
    }
    for (int k = 1; k <= kRookieClassSize; ++k) {
        const std::string& name = DrawName(game.random, names);
        RookiePitcher& rookie = game.draft.rookiePitchers[k];
        rookie.player = RookiePitcherFromLine(
            EntryOf(file, PitcherSection(kRookieFileShape), Draw(game.random, pitcherLinesLeft)));
        rookie.player.name = name;
        rookie.joiningTeam = 0;
    }
}

// The first place of the file (which has the shape's lines) that the draft cannot use; "" when
// there is none.
std::string FirstUnusablePlace(const RookieFile& file, RookieFileShape shape) {
    const std::vector<RookieFault> faults = ListRookieFaults(file, shape);
    return faults.empty() ? "" : DescribeRookieFault(faults.front());
}

// Fills the pools with the player's own class as it stands: fielder k is name k with fielder line
// k, pitcher k name 12 + k with pitcher line k.
void FillWithClass(Game& game, const RookieFile& file) {
    for (int k = 1; k <= kRookieClassSize; ++k) {
        RookieFielder& fielder = game.draft.rookieFielders[k];
        fielder.player = RookieFielderFromLine(EntryOf(file, FielderSection(kRookieClassShape), k));
        DecodeShiftJisInto(fielder.player.name, EntryOf(file, 0, k));
        fielder.joiningTeam = 0;
        RookiePitcher& pitcher = game.draft.rookiePitchers[k];
        pitcher.player = RookiePitcherFromLine(EntryOf(file, PitcherSection(kRookieClassShape), k));
        DecodeShiftJisInto(pitcher.player.name, EntryOf(file, 0, kRookieClassSize + k));
        pitcher.joiningTeam = 0;
    }
}

// Ends the program at a place of the file that the draft cannot use; false.
bool RefuseFile(Game& game, const char* path, const std::string& place, const char* checkOption) {
    BadGameFileExit(game, std::string(path) + " " + Shortened(place, kMessagePlaceBytes) + "\r" +
                              "すべての箇所は kelvoro-check " + checkOption +
                              " で確かめられます。");
    return false;
}

// This year's class is the player's own, read anew; false when it cannot be used (the program
// then ends).
bool TakeRookieClass(Game& game) {
    const std::optional<RookieFile> file =
        LoadRookieFile(MakePathFile(game.programFolder, kRookieClassPath), kRookieClassShape);
    if (!file) {
        BadGameFileExit(game);
        return false;
    }
    if (!file->unusablePlace.empty()) {
        return RefuseFile(game, kRookieClassPath, file->unusablePlace, "--rookie-class");
    }
    FillWithClass(game, *file);
    game.screen.SetGameExplanation(std::string("今年の新人選手は、") + kRookieClassPath +
                                   " の自作のクラスです。");
    return true;
}

}  // namespace

FielderRecord RookieFielderFromLine(std::string_view line) {
    return RecordFromLine<FielderRecord>(line, kFielderColumns);
}

PitcherRecord RookiePitcherFromLine(std::string_view line) {
    return RecordFromLine<PitcherRecord>(line, kPitcherColumns);
}

std::span<const RookieColumn> RookieColumnsOf(PlayerKind kind) {
    if (kind == PlayerKind::Pitcher) {
        return kPitcherColumns;
    }
    return kFielderColumns;
}

std::string RookieFielderLine(const FielderRecord& fielder) {
    return LineOf(fielder, kFielderColumns);
}

std::string RookiePitcherLine(const PitcherRecord& pitcher) {
    return LineOf(pitcher, kPitcherColumns);
}

std::vector<RookieFault> ListRookieFaults(const RookieFile& file, RookieFileShape shape) {
    std::vector<RookieFault> faults;
    for (int entry = 1; entry <= shape.names; ++entry) {
        AddNameFault(faults, file, entry);
    }
    for (int entry = 1; entry <= shape.fielders; ++entry) {
        AddLineFaults<FielderRecord>(faults, file, FielderSection(shape), entry, kFielderColumns,
                                     "野手");
    }
    for (int entry = 1; entry <= shape.pitchers; ++entry) {
        AddLineFaults<PitcherRecord>(faults, file, PitcherSection(shape), entry, kPitcherColumns,
                                     "投手");
    }
    return faults;
}

std::string DescribeRookieFault(const RookieFault& fault) {
    std::string text = std::to_string(fault.line) + "行目 " + fault.section;
    if (fault.start > 0) {
        text += " " + std::to_string(fault.start) + "バイト目(" + fault.heading + ")";
    }
    return text + ": " + RookieFaultValue(fault);
}

std::string RookieFaultValue(const RookieFault& fault) {
    std::string text = QuotedValue(fault.value);
    if (fault.fault.kind == ValueFault::TooLong) {
        text += " (" + std::to_string(fault.fault.room) + "バイトまで)";
    }
    return text;
}

RookieFile SplitRookieFile(std::string bytes, RookieFileShape shape) {
    RookieFile file{std::move(bytes), {}, ""};
    const std::string& text = file.bytes;
    const auto lines = static_cast<std::size_t>(shape.Lines());
    file.lines.reserve(lines);
    for (std::size_t begin = 0; begin < text.size() && file.lines.size() < lines;) {
        const std::size_t end = FindLineEnd(text, begin);
        file.lines.push_back({begin, end - begin});
        const bool crLf = end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n';
        begin = end + (crLf ? 2 : 1);
    }
    return file;
}

RookieFile RookieFileOfLines(const std::vector<std::string>& lines) {
    RookieFile file;
    file.lines.reserve(lines.size());
    for (const std::string& line : lines) {
        file.lines.push_back({file.bytes.size(), line.size()});
        file.bytes += line;
    }
    return file;
}

std::string RookieFileBytes(const RookieFile& file) {
    std::string bytes;
    bytes.reserve(file.bytes.size() + 2 * file.lines.size());
    for (std::size_t n = 1; n <= file.lines.size(); ++n) {
        bytes += RookieFileLine(file, static_cast<int>(n));
        bytes += "\r\n";
    }
    return bytes;
}

std::string_view RookieFileLine(const RookieFile& file, int n) {
    const RookieFile::Line& at = file.lines[static_cast<std::size_t>(n) - 1];
    return std::string_view(file.bytes).substr(at.start, at.length);
}

std::string MissingLinesFault(const RookieFile& file, RookieFileShape shape) {
    if (file.lines.size() >= static_cast<std::size_t>(shape.Lines())) {
        return "";
    }
    return std::to_string(file.lines.size()) + "行しかありません（" +
           std::to_string(shape.Lines()) + "行が必要です）";
}

std::optional<RookieFile> LoadRookieFile(const std::string& path, RookieFileShape shape) {
    WholeFile read = ReadWholeFile(path);
    if (read.status == WholeFile::Status::Unreadable ||
        read.status == WholeFile::Status::TooLarge) {
        return std::nullopt;
    }
    RookieFile file = SplitRookieFile(std::move(read.bytes), shape);
    file.unusablePlace = MissingLinesFault(file, shape);
    if (file.unusablePlace.empty()) {
        file.unusablePlace = FirstUnusablePlace(file, shape);
    }
    return file;
}

bool HasRookieClass(const std::string& programFolder) {
    std::error_code error;
    return std::filesystem::exists(PathFromUtf8(MakePathFile(programFolder, kRookieClassPath)),
                                   error);
}

bool ReadRookieFile(Game& game) {
    if (game.rookieFile == nullptr && HasRookieClass(game.programFolder)) {
        return TakeRookieClass(game);
    }
    std::optional<RookieFile> read;
    if (game.rookieFile == nullptr) {
        read = LoadRookieFile(MakePathFile(game.programFolder, kRookieFilePath));
        if (!read) {
            BadGameFileExit(game);
            return false;
        }
    }
    const RookieFile& file = game.rookieFile != nullptr ? *game.rookieFile : *read;
    if (!file.unusablePlace.empty()) {
        return RefuseFile(game, kRookieFilePath, file.unusablePlace, "--rookies");
    }
    DrawClass(game, file);
    return true;
}
