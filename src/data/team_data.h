#pragma once

// The league in memory: twelve teams with their manager, 16 fielders and 12 pitchers. Every
// field keeps the text of its column in the team data text (UTF-8 in memory, Shift-JIS in files);
// ratings stay letters, speeds and indexes stay digit strings.

#include <array>
#include <string>
#include <string_view>

#include "data/one_based.h"

inline constexpr int kTeamCount = 12;
inline constexpr int kFielderCount = 16;
inline constexpr int kPitcherCount = 12;
inline constexpr int kFielderColumnCount = 20;
inline constexpr int kPitcherColumnCount = 12;
inline constexpr int kManagerRatingCount = 9;

struct ManagerRecord {
    std::string name;
    OneBased<std::string, kManagerRatingCount> ratings;  // タ 投 選 打 バ エ 盗 Ａ 抑

    bool operator==(const ManagerRecord&) const = default;
};

// Columns 1..20 of a fielder line, in file order.
struct FielderRecord {
    std::string slotMark;  // belongs to the roster slot, not to the player
    std::string name;
    std::string batSide;
    std::string batType;
    std::string posC;
    std::string pos1B;
    std::string pos2B;
    std::string pos3B;
    std::string posSS;
    std::string posOF;
    std::string arm;
    std::string run;
    std::string eye;
    std::string jitsu;
    std::string su;
    std::string skill;
    std::string power;
    std::string trust;   // two bytes: a one-byte value carries a trailing space
    std::string vsLeft;  // two bytes, padded the same way
    std::string index;   // a multiple of 10, at least 240
    bool isRookie = false;
    bool isTraded = false;

    bool operator==(const FielderRecord&) const = default;
};

// Columns 1..12 of a pitcher line; the file line starts with a fixed "P" before column 1.
struct PitcherRecord {
    std::string name;
    std::string delivery;
    std::string pitchType;
    std::string speed;
    std::string sharpness;
    std::string control;
    std::string stability;
    std::string quality;
    std::string technique;
    std::string stamina;
    std::string recovery;
    std::string index;  // always "200" once read
    bool isRookie = false;
    bool isTraded = false;

    bool operator==(const PitcherRecord&) const = default;
};

enum class PlayerKind { Fielder, Pitcher };

// A player of a team's roster or of the rookie class: his kind and his slot there (the roster
// slot, the row of the rookie list) from 1. Slot 0 names nobody, as a pick not yet made.
struct PlayerRef {
    PlayerKind kind = PlayerKind::Fielder;
    int slot = 0;

    static constexpr PlayerRef Fielder(int slot) { return {PlayerKind::Fielder, slot}; }
    static constexpr PlayerRef Pitcher(int slot) { return {PlayerKind::Pitcher, slot}; }
    constexpr bool IsPitcher() const { return kind == PlayerKind::Pitcher; }
    constexpr bool IsNobody() const { return slot == 0; }
    bool operator==(const PlayerRef&) const = default;
};

struct TeamRecord {
    std::string name;
    std::string abbreviation;
    std::string mark;
    OneBased<std::string, 2> uniform;
    std::string bgm;
    std::string symbol;  // empty for every team of a layout-1 file
    std::string stadium;
    ManagerRecord manager;
    OneBased<FielderRecord, kFielderCount> fielders;
    OneBased<PitcherRecord, kPitcherCount> pitchers;
    OneBased<PlayerRef, 2> draftPick;  // the rookie of each round; nobody yet at first
    OneBased<int, 2> leavingSlot;      // (1) fielder slot, (2) pitcher slot; 0 = not chosen

    bool operator==(const TeamRecord&) const = default;
};

using League = OneBased<TeamRecord, kTeamCount>;

// Column n (from 1) of a record; an n outside the record's columns throws std::out_of_range. The
// number of a field's column is RecordColumnOf(&FielderRecord::arm) (data/team_data_lines.h).
std::string& FielderColumn(FielderRecord& fielder, int column);
const std::string& FielderColumn(const FielderRecord& fielder, int column);
std::string& PitcherColumn(PitcherRecord& pitcher, int column);
const std::string& PitcherColumn(const PitcherRecord& pitcher, int column);

// The rating letters by value: "-" is 0, "E" 1, and so on up to "S" 6.
inline constexpr std::string_view kRatingLetters = "-EDCBAS";
// The value of each byte that is a rating letter; -1 for every other byte.
inline constexpr std::array<signed char, 256> kRatingOfByte = [] {
    std::array<signed char, 256> values{};
    values.fill(-1);
    for (std::size_t value = 0; value < kRatingLetters.size(); ++value) {
        values[static_cast<unsigned char>(kRatingLetters[value])] = static_cast<signed char>(value);
    }
    return values;
}();

// True for exactly "S", "A", "B", "C", "D", "E" or "-", compared as is.
inline bool IsRatingLetter(const std::string& text) {
    return text.size() == 1 && kRatingOfByte[static_cast<unsigned char>(text[0])] >= 0;
}
