/*
 * Builds the fixed input of a draft test and turns the state after a draft into text. Rating lines
 * are laid out by byte column, joined with names into the 630 lines of a rookie file and written
 * as Shift-JIS into a temporary program folder, while a league is rated so that teams 2 to 12 each
 * lack two chosen items. The DraftTable constructor brings these together with a scripted screen
 * and random source, and its click methods then drive the game. Line order, ability positions and
 * team needs depend on one another, so changing one shifts the picks.
 */
#include "draft_fixture.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "data/sjis.h"
#include "draft/draft_lists.h"
#include "table/list_columns.h"
#include "test_league.h"

namespace {

std::string TwoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

std::string Ascii(std::size_t length) {
    return std::string(length, ' ');
}

// Columns count from 1, so start 7 overwrites from index 6. The line keeps its length only while
// the value ends inside it; a longer value would extend it.
void Put(std::string& bytes, int start, const std::string& value) {
    bytes.replace(static_cast<std::size_t>(start) - 1, value.size(), value);
}

// For a text of spaces alone the search gives npos, and npos + 1 wraps to 0, so the result is
// empty.
std::string TrimRight(std::string text) {
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// Rookie k of each kind is rated A (k = 1..5) or B (k = 6..10) on the k-th need item of his kind
// and E elsewhere; rookies 11 and 12 are C all round. The need items are abilities 1, 2, 3, 6 and
// 7 of a fielder (arm, run, eye, skill, power) and 1..5 of a pitcher.
std::vector<std::string> DesignedAbilities(int k, const std::vector<int>& needPositions,
                                           int count) {
    std::vector<std::string> abilities(static_cast<std::size_t>(count), k > 10 ? "C" : "E");
    if (k <= 10) {
        // Rookies k and k + 5 share an item: 4 and 9 both take needPositions[3], which for
        // fielders is index 5, the sixth ability; 4 gets A there and 9 gets B.
        abilities[static_cast<std::size_t>(needPositions[static_cast<std::size_t>((k - 1) % 5)])] =
            k <= 5 ? "A" : "B";
    }
    return abilities;
}

}  // namespace

std::string FielderRatingLine(const std::string& positions,
                              const std::vector<std::string>& abilities, const std::string& trust,
                              const std::string& vsLeft, const std::string& index) {
    // The first 5 bytes are only placeholders, cut off again at the end. The two full-width fields
    // and the space between them take 5 bytes in Shift-JIS but 7 in UTF-8, so the columns come out
    // right only once the line is encoded.
    std::string bytes = Ascii(49);
    for (std::size_t p = 0; p < positions.size(); ++p) {
        Put(bytes, 7 + 2 * static_cast<int>(p), positions.substr(p, 1));
    }
    for (std::size_t a = 0; a < abilities.size(); ++a) {
        // Seven abilities start at columns 20, 23 and so on up to 38, which leaves 40 free for
        // trust.
        Put(bytes, 20 + 3 * static_cast<int>(a), abilities[a]);
    }
    Put(bytes, 40, trust);
    Put(bytes, 43, vsLeft);
    Put(bytes, 46, index);
    // Bytes 1..5 are the two full-width fields batSide and batType.
    return "右 普" + TrimRight(bytes.substr(5));
}

std::string PitcherRatingLine(const std::string& speed, const std::vector<std::string>& abilities,
                              const std::string& recovery, const std::string& index) {
    std::string bytes = Ascii(37);
    Put(bytes, 7, speed);
    for (std::size_t a = 0; a < abilities.size(); ++a) {
        // Six abilities, stamina included, fill columns 13 to 28 in steps of 3; a seventh would
        // land on recovery at 31.
        Put(bytes, 13 + 3 * static_cast<int>(a), abilities[a]);
    }
    Put(bytes, 31, recovery);
    Put(bytes, 34, index);
    return "上 本" + TrimRight(bytes.substr(5));
}

std::vector<std::string> DesignedRookieLines() {
    std::vector<std::string> lines;
    for (int k = 1; k <= 12; ++k) {
        lines.push_back("新人野手" + TwoDigits(k));
    }
    for (int k = 1; k <= 12; ++k) {
        lines.push_back("新人投手" + TwoDigits(k));
    }
    while (lines.size() < 380) {
        lines.push_back("予備" + std::to_string(lines.size() + 1));
    }
    for (int k = 1; k <= 100; ++k) {
        lines.push_back(FielderRatingLine("D-----", DesignedAbilities(k, {0, 1, 2, 5, 6}, 7), " 3",
                                          " 4", "250"));
    }
    for (int k = 1; k <= 150; ++k) {
        std::vector<std::string> abilities = DesignedAbilities(k, {0, 1, 2, 3, 4}, 5);
        abilities.push_back("D");  // stamina
        lines.push_back(PitcherRatingLine("140", abilities, "C", "200"));
    }
    return lines;
}

std::string ProgramFolderWithRookies(const std::vector<std::string>& lines) {
    // The folders of one test program, removed when it ends.
    static struct TemporaryFolders {
        // Runs at program exit, because the list is a function-local static. The error_code
        // overload keeps a failed removal from throwing out of the destructor.
        ~TemporaryFolders() {
            for (const auto& folder : made) {
                std::error_code ignored;
                std::filesystem::remove_all(folder, ignored);
            }
        }
        std::vector<std::filesystem::path> made;
    } folders;
    // The count is read before this folder is added, so names within a process end in _0, _1 and
    // so on; the process id keeps test programs running side by side apart.
    const auto folder =
        std::filesystem::temp_directory_path() /
        ("kelvoro_draft_" + std::to_string(::getpid()) + "_" + std::to_string(folders.made.size()));
    folders.made.push_back(folder);
    std::filesystem::create_directories(folder / "Data");
    std::ofstream file(folder / "Data" / "Rookie.dat", std::ios::binary);
    for (const std::string& line : lines) {
        file << EncodeShiftJis(line) << "\r\n";
    }
    return folder.string();
}

// Every item of a team is C (fielder totals 48, pitcher totals 36) but its two needs: the round-1
// need rated E (fielders, 16) or D (pitchers, 24), the round-2 need of the other kind rated D.
// Round 1: teams 12, 11, 10 name rookie fielder 1 (arm), 9 fielder 2, 8 fielder 3, 7 fielder 4;
// 6 and 5 pitcher 1 (sharpness), 4 pitcher 2, 3 pitcher 3, 2 pitcher 4.
League DesignedLeague() {
    League teams = UniformLeague("C", "C");
    struct Needs {
        int team;
        Ability first;
        Ability second;
    };
    using F = FielderRecord;
    using P = PitcherRecord;
    const Needs needs[] = {
        {12, AbilityOf(&F::arm), AbilityOf(&P::stability)},
        {11, AbilityOf(&F::arm), AbilityOf(&P::stability)},
        {10, AbilityOf(&F::arm), AbilityOf(&P::quality)},
        {9, AbilityOf(&F::run), AbilityOf(&P::sharpness)},
        {8, AbilityOf(&F::eye), AbilityOf(&P::technique)},
        {7, AbilityOf(&F::skill), AbilityOf(&P::technique)},
        {6, AbilityOf(&P::sharpness), AbilityOf(&F::run)},
        {5, AbilityOf(&P::sharpness), AbilityOf(&F::run)},
        {4, AbilityOf(&P::control), AbilityOf(&F::eye)},
        {3, AbilityOf(&P::stability), AbilityOf(&F::skill)},
        {2, AbilityOf(&P::quality), AbilityOf(&F::power)},
    };
    // Team 1 has no row and keeps its uniform ratings.
    for (const Needs& n : needs) {
        RateTeamItem(teams, n.team, n.first, n.first.kind == PlayerKind::Pitcher ? "D" : "E");
        RateTeamItem(teams, n.team, n.second, "D");
    }
    return teams;
}

// The game is built from screen and random, so the header must go on declaring it after them:
// members are constructed in declaration order and destroyed in reverse.
DraftTable::DraftTable()
    : game(std::make_unique<Game>(screen, random.Source(),
                                  ProgramFolderWithRookies(DesignedRookieLines()))) {
    game->teams = DesignedLeague();
    game->userTeam = 1;
}

const TableView& DraftTable::List(const std::string& caption) const {
    return screen.openTables.at(screen.FindTable(caption));
}

bool DraftTable::ClickName(const std::string& caption, int row, MessageResult answer) {
    return Click(caption, row, ColumnOf(List(caption), ColumnRole::Name), answer);
}

bool DraftTable::Click(const std::string& caption, int row, int column, MessageResult answer) {
    // Queued before the click, since a question is answered while ClickCell runs. The size is
    // taken after the push, so an unchanged size means nothing was asked.
    screen.answers.push_back(answer);
    const std::size_t unanswered = screen.answers.size();
    screen.ClickCell(*game, caption, row, column);
    if (screen.answers.size() == unanswered) {
        // Left in the queue, the unused answer would be given to a later question.
        screen.answers.pop_back();
        return false;
    }
    return true;
}

namespace {

// A pick as the summaries write it: the number of the rookie's row, a pitcher's plus 100.
std::string PickNumber(PlayerRef pick) {
    // Slot 3 gives 3 for a fielder and 103 for a pitcher.
    return std::to_string((pick.IsPitcher() ? 100 : 0) + pick.slot);
}

}  // namespace

std::string DraftSummary(const Game& game) {
    std::string text;
    for (int team = 1; team <= kTeamCount; ++team) {
        const TeamRecord& t = game.teams[team];
        text += "team " + std::to_string(team) + " " + t.name + ": " + PickNumber(t.draftPick[1]) +
                " " + RookieName(game, t.draftPick[1]) + ", " + PickNumber(t.draftPick[2]) + " " +
                RookieName(game, t.draftPick[2]) + "\n";
    }
    // The results window, as the conference left its descriptor.
    const TableView& results = game.draft.infoView;
    for (int row = 1; row <= results.rowCount; ++row) {
        text += "result row " + std::to_string(row) + ":";
        for (int column = 1; column <= results.columnCount; ++column) {
            text += " " + results.Cell(row, column).text;
        }
        text += "\n";
    }
    // Rookies are listed by index, whether picked or not, so the order of picking doesn't show
    // here.
    for (int k = 1; k <= kRookieClassSize; ++k) {
        text += "fielder " + std::to_string(k) + " " + game.draft.rookieFielders[k].player.name +
                " -> " + std::to_string(game.draft.rookieFielders[k].joiningTeam) + "\n";
    }
    for (int k = 1; k <= kRookieClassSize; ++k) {
        text += "pitcher " + std::to_string(k) + " " + game.draft.rookiePitchers[k].player.name +
                " -> " + std::to_string(game.draft.rookiePitchers[k].joiningTeam) + "\n";
    }
    return text;
}
