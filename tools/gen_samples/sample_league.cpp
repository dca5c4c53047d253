/*
 * Fills a league with invented teams, taking all its chance from the one SampleRandom the caller
 * passes in. DrawSampleLeague goes team by team: the theme's fixed texts, the manager, the
 * fielders in slot order, then the pitching staff, with names from the shared PlayerNames. Each
 * draw moves the stream on, so adding, dropping or reordering one shifts what the later draws get.
 * A player's talent picks the weights for his ability letters, and a fielder's batting type and
 * index are worked out from his finished ratings.
 */
#include "sample_league.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "data/ratings.h"
#include "data/team_data_lines.h"
#include "data/team_data_notation.h"

namespace {

using namespace notation;

// How good a player is overall; it shifts every rating he draws.
enum class Talent { Reserve, Regular, Star };

// Percent weights of the letters E, D, C, B, A, S.
using LetterWeights = std::array<int, 6>;

// Rows follow the order of Talent, and each adds up to 100, the range DrawLetter rolls in.
constexpr LetterWeights kAbilityWeights[] = {
    {8, 45, 37, 9, 1, 0},    // reserve
    {4, 28, 45, 19, 4, 0},   // regular
    {1, 12, 38, 34, 13, 2},  // star
};
// Nobody is an E at his main position, and only a star can be an S there.
constexpr LetterWeights kMainPositionWeights[] = {
    {0, 30, 55, 15, 0, 0},
    {0, 10, 50, 32, 8, 0},
    {0, 0, 35, 45, 17, 3},
};
constexpr LetterWeights kOtherPositionWeights = {35, 50, 15, 0, 0, 0};
constexpr LetterWeights kStarterStaminaWeights = {0, 0, 30, 47, 20, 3};
constexpr LetterWeights kRelieverStaminaWeights = {25, 55, 20, 0, 0, 0};

// Takes the weights one after another off a roll of 0 to 99; the letter whose weight brings it
// below zero is drawn. With the reserve ability weights a roll of 60 falls to 52, to 7 and then to
// -30, so the third letter, C, comes out. A weight of 0 can never be the one drawn.
std::string DrawLetter(SampleRandom& random, const LetterWeights& weights) {
    int roll = random.Below(100);
    for (int value = 1; value <= 6; ++value) {
        roll -= weights[static_cast<std::size_t>(value - 1)];
        if (roll < 0) {
            return RatingLetter(value);
        }
    }
    // Reached only with weights that add up to less than 100, which no table here does.
    return RatingLetter(3);
}

const LetterWeights& AbilityWeights(Talent talent) {
    return kAbilityWeights[static_cast<int>(talent)];
}

// Every entry counts the same, so callers weight a choice by repeating it: kOverhand fills three
// of the eight pitching styles.
template <std::size_t N>
std::string_view DrawFrom(SampleRandom& random, const std::array<std::string_view, N>& choices) {
    return choices[static_cast<std::size_t>(random.Below(static_cast<int>(N)))];
}

Talent DrawTalent(SampleRandom& random, bool regular) {
    if (!regular) {
        return random.Chance(15) ? Talent::Regular : Talent::Reserve;
    }
    return random.Chance(30) ? Talent::Star : Talent::Regular;
}

// Fielding positions in column order: C, 1B, 2B, 3B, SS, OF.
enum Position { Catcher, First, Second, Third, Shortstop, Outfield };

// Positions a player of the main position may also be able to play.
constexpr std::array<std::array<Position, 2>, 6> kNeighbourPositions = {{
    {First, Catcher},
    {Third, Outfield},
    {Shortstop, Third},
    {First, Second},
    {Second, Third},
    {First, Outfield},
}};

// The main position of each roster slot: a batting order of nine, then the bench.
constexpr std::array<Position, kFielderCount> kSlotPositions = {
    Outfield, Second,  Outfield,  First, Third,    Outfield, Shortstop, Catcher,
    Outfield, Catcher, Shortstop, Third, Outfield, Second,   First,     Outfield,
};
constexpr int kRegularSlots = 9;

// A Position is also the offset of its column, so the enum must keep the order of the columns.
std::string& PositionRating(FielderRecord& fielder, Position position) {
    return FielderColumn(fielder, kFielderPositions.first + position);
}

// Each point of strength and main position above 18 adds 20, and the roll adds 0 to 30. A strength
// of 20 with a main position of 4 scores 6 and gives 360 to 390; a score of zero or less gives 240
// to 270. The abilities must be drawn before this is called.
std::string DrawFielderIndex(SampleRandom& random, const FielderRecord& fielder, int mainValue) {
    const int score = FielderStrength(fielder) + mainValue - 18;
    return std::to_string(240 + std::max(0, score) * 20 + random.Below(4) * 10);
}

FielderRecord DrawFielder(SampleRandom& random, int slot, std::string name) {
    const Talent talent = DrawTalent(random, slot <= kRegularSlots);
    FielderRecord fielder;
    fielder.slotMark = slot <= kRegularSlots ? std::to_string(slot) : "*";
    fielder.name = std::move(name);
    // Of the 38 in 100 who do not bat right, 88 in 100 bat left, about 33 in all, which leaves
    // nearly 5 for both sides.
    fielder.batSide = random.Chance(62) ? kBatsRight : (random.Chance(88) ? kBatsLeft : kBatsBoth);

    const Position main = kSlotPositions[static_cast<std::size_t>(slot - 1)];
    for (int position = Catcher; position <= Outfield; ++position) {
        PositionRating(fielder, static_cast<Position>(position)) = "-";
    }
    PositionRating(fielder, main) =
        DrawLetter(random, kMainPositionWeights[static_cast<int>(talent)]);
    for (Position other : kNeighbourPositions[main]) {
        // The pairs of Catcher and Outfield name the position itself. Without the first test its
        // letter could be overwritten by one from the weaker weights.
        if (other != main && random.Chance(45)) {
            PositionRating(fielder, other) = DrawLetter(random, kOtherPositionWeights);
        }
    }

    for (int column = kFielderAbilities.first; column <= kFielderAbilities.last; ++column) {
        FielderColumn(fielder, column) = DrawLetter(random, AbilityWeights(talent));
    }
    // The first match wins: a fielder with a B or better in both power and run is a power hitter.
    if (RatingValue(fielder.power) >= 4) {
        fielder.batType = kPowerHitter;
    } else if (RatingValue(fielder.run) >= 4) {
        fielder.batType = kSpeedHitter;
    } else if (RatingValue(fielder.eye) >= 4) {
        fielder.batType = kContactHitter;
    } else {
        fielder.batType = kPlainHitter;
    }
    constexpr std::array trust = {kNoMark, kNoMark,  kNoMark,     kNoMark,
                                  kNoMark, kTrustUp, kTrustUpTwo, kTrustDown};
    constexpr std::array vsLeft = {kNoMark, kNoMark,          kNoMark,
                                   kNoMark, kGoodAgainstLeft, kPoorAgainstLeft};
    fielder.trust = DrawFrom(random, trust);
    fielder.vsLeft = DrawFrom(random, vsLeft);
    fielder.index = DrawFielderIndex(random, fielder, RatingValue(PositionRating(fielder, main)));
    return fielder;
}

// Starters go deep, relievers do not; the two relief aces have the best stuff of the bullpen.
enum class PitcherRole { Starter, Reliever, Ace };

PitcherRecord DrawPitcher(SampleRandom& random, PitcherRole role, std::string name) {
    // An ace is a star without a draw. A starter has a regular fielder's chances, a reliever those
    // of the bench.
    const Talent talent =
        role == PitcherRole::Ace ? Talent::Star : DrawTalent(random, role == PitcherRole::Starter);
    PitcherRecord pitcher;
    pitcher.name = std::move(name);
    pitcher.delivery = random.Chance(72) ? kThrowsRight : kThrowsLeft;
    constexpr std::array styles = {kOverhand,     kOverhand,     kOverhand, kThreeQuarter,
                                   kThreeQuarter, kThreeQuarter, kSidearm,  kUnderhand};
    pitcher.pitchType = DrawFrom(random, styles);

    // The roll gives 136 to 148, or 141 to 153 for an ace, and the two lower deliveries lose 6.
    // The result is 130 to 153, so the clamp acts only if these numbers change.
    int speed = 136 + random.Below(13) + (role == PitcherRole::Ace ? 5 : 0);
    if (pitcher.pitchType == kSidearm || pitcher.pitchType == kUnderhand) {
        speed -= 6;
    }
    pitcher.speed = std::to_string(std::clamp(speed, 130, 155));

    // The abilities but stamina, which the role draws.
    for (int column = kPitcherAbilities.first; column < kPitcherAbilities.last; ++column) {
        PitcherColumn(pitcher, column) = DrawLetter(random, AbilityWeights(talent));
    }
    pitcher.stamina = DrawLetter(
        random, role == PitcherRole::Starter ? kStarterStaminaWeights : kRelieverStaminaWeights);
    constexpr auto& recovery = kRecoveries;  // "A" soonest .. "D"
    // One starter in three gets the third recovery and the others the fourth; relievers and aces
    // share the first two in the same way.
    constexpr std::array starterRecovery = {recovery[2], recovery[3], recovery[3]};
    constexpr std::array relieverRecovery = {recovery[0], recovery[1], recovery[1]};
    pitcher.recovery = role == PitcherRole::Starter ? DrawFrom(random, starterRecovery)
                                                    : DrawFrom(random, relieverRecovery);
    pitcher.index = "200";
    return pitcher;
}

// Six starters, four relievers and two aces, handed in no particular order, as a season's
// export leaves them before the staff is arranged.
void DrawPitchingStaff(SampleRandom& random, PlayerNames& names, TeamRecord& team, bool foreigner) {
    std::array<PitcherRole, kPitcherCount> roles{};
    std::fill(roles.begin(), roles.begin() + 6, PitcherRole::Starter);
    std::fill(roles.begin() + 6, roles.begin() + 10, PitcherRole::Reliever);
    std::fill(roles.begin() + 10, roles.end(), PitcherRole::Ace);
    // Each place, from the last down, swaps with one drawn from those up to and including itself.
    // std::shuffle may use the engine differently in each library, which would break the
    // reproducible draw.
    for (int i = kPitcherCount - 1; i > 0; --i) {
        std::swap(roles[static_cast<std::size_t>(i)],
                  roles[static_cast<std::size_t>(random.Below(i + 1))]);
    }
    for (int slot = 1; slot <= kPitcherCount; ++slot) {
        // The foreign pitcher's slot is fixed but his role is not, as the roles are already
        // shuffled.
        std::string name =
            foreigner && slot == 1 ? names.NextForeignName() : names.NextFamilyName();
        team.pitchers[slot] =
            DrawPitcher(random, roles[static_cast<std::size_t>(slot - 1)], std::move(name));
    }
}

void DrawManager(SampleRandom& random, const TeamTheme& theme, ManagerRecord& manager) {
    constexpr std::array<std::string_view, 3> styles = {"攻", "守", "機"};
    constexpr LetterWeights weights = {5, 25, 45, 20, 5, 0};
    manager.name = theme.manager;
    // Ratings count from 1: the first holds a style, the rest hold letters.
    manager.ratings[1] = DrawFrom(random, styles);
    for (int rating = 2; rating <= kManagerRatingCount; ++rating) {
        manager.ratings[rating] = DrawLetter(random, weights);
    }
}

}  // namespace

// Joins every head with every tail unless the two are the same, at most 40 times 32, or 1280
// names, and shuffles them once. The names can then be handed out in plain order, with no draw for
// each.
PlayerNames::PlayerNames(SampleRandom& random) {
    for (std::string_view head : kFamilyNameHeads) {
        for (std::string_view tail : kFamilyNameTails) {
            if (head != tail) {
                familyNames.push_back(std::string(head) + std::string(tail));
            }
        }
    }
    for (std::size_t i = familyNames.size() - 1; i > 0; --i) {
        std::swap(familyNames[i],
                  familyNames[static_cast<std::size_t>(random.Below(static_cast<int>(i + 1)))]);
    }
}

// Throws when the list is used up, since starting over would hand out a name twice.
std::string PlayerNames::NextFamilyName() {
    if (nextFamily == familyNames.size()) {
        throw std::runtime_error("out of family names");
    }
    return familyNames[nextFamily++];
}

std::string PlayerNames::NextForeignName() {
    if (nextForeign == kForeignNames.size()) {
        throw std::runtime_error("out of foreign names");
    }
    return std::string(kForeignNames[nextForeign++]);
}

League DrawSampleLeague(const LeagueTheme& theme, bool withSymbols, SampleRandom& random,
                        PlayerNames& names) {
    League teams;
    for (int number = 1; number <= kTeamCount; ++number) {
        const TeamTheme& teamTheme = theme[static_cast<std::size_t>(number - 1)];
        TeamRecord& team = teams[number];
        team.name = teamTheme.name;
        team.abbreviation = teamTheme.abbreviation;
        team.mark = teamTheme.mark;
        team.stadium = teamTheme.stadium;
        // Each team has three numbers of its own, 3 to 5 for the first and 6 to 8 for the second,
        // so no two teams of a league share this value.
        team.uniform[1] = std::to_string(number * 3 + random.Below(3));
        team.uniform[2] = std::to_string(random.Below(40));
        team.bgm = std::to_string(1 + random.Below(30));
        team.symbol = withSymbols ? "S" + std::to_string(100 + number) : "";
        DrawManager(random, teamTheme, team.manager);

        // Eight teams of each league have one player from abroad, alternately a fielder and a
        // pitcher.
        const bool foreignFielder = number <= 8 && number % 2 == 1;
        const bool foreignPitcher = number <= 8 && number % 2 == 0;
        for (int slot = 1; slot <= kFielderCount; ++slot) {
            // Slot 4 is a first baseman among the regulars, so a fielder from abroad is never
            // drawn as a reserve.
            std::string name =
                foreignFielder && slot == 4 ? names.NextForeignName() : names.NextFamilyName();
            team.fielders[slot] = DrawFielder(random, slot, std::move(name));
        }
        DrawPitchingStaff(random, names, team, foreignPitcher);
    }
    return teams;
}
