#include "report/season_json.h"

#include <algorithm>
#include <initializer_list>

#include "report/json.h"
#include "report/save_time.h"

namespace {

// Version 2 carries the seasons before the record's own ("earlier"), version 3 how each season
// was joined to the one before ("continues", "joined") and the players of the league saved
// ("roster"); reports of the versions before are still read.
constexpr int kVersion = 3;
constexpr int kFirstVersion = 1;
constexpr int kCarryingVersion = 2;
constexpr std::size_t kLongestText = 256;  // bytes; names are far shorter, file names are cut
constexpr std::size_t kMostEvents = 64;
constexpr std::size_t kPlayersOfATeam = kFielderCount + kPitcherCount;

// The text as written: cut to kLongestText bytes at the start of a character, so that a long
// file name leaves the record readable.
std::string TextJson(std::string_view text) {
    if (text.size() > kLongestText) {
        std::size_t end = kLongestText;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
            --end;
        }
        text = text.substr(0, end);
    }
    return JsonString(text);
}

constexpr std::string_view kJoinNames[] = {"first",        "file",       "players",
                                           "otherPlayers", "otherTeams", "tooMany"};

const char* KindName(bool pitcher) {
    return pitcher ? "pitcher" : "fielder";
}

const char* WayName(RookieWay way) {
    switch (way) {
        case RookieWay::Lottery:
            return "lottery";
        case RookieWay::Substitute:
            return "substitute";
        case RookieWay::Nomination:
            break;
    }
    return "nomination";
}

std::string FileJson(const LeagueFileStamp& file) {
    return "{\"file\": " + TextJson(file.name) + ", \"sha256\": " + JsonString(file.sha256) + "}";
}

// Lines of one array of the record, each made by `line`.
template <typename Items, typename Line>
std::string ArrayJson(const Items& items, Line line) {
    if (items.begin() == items.end()) {
        return "[]";
    }
    std::string json = "[";
    const char* separator = "\n  ";
    for (const auto& item : items) {
        json += separator + line(item);
        separator = ",\n  ";
    }
    return json + "\n]";
}

// Reads an object's members by name, each checked for its kind and range; `ok` stays false
// from the first that is not as written.
class Fields {
  public:
    // The object must have the keys and the `more` ones its caller reads, and no others.
    Fields(const JsonValue* object, const std::vector<std::string_view>& keys,
           std::initializer_list<std::string_view> more = {})
        : object_(object) {
        const auto present = [object](std::string_view key) { return object->Member(key); };
        ok_ = object != nullptr && object->kind == JsonValue::Kind::Object &&
              object->keys.size() == keys.size() + more.size() &&
              std::all_of(keys.begin(), keys.end(), present) &&
              std::all_of(more.begin(), more.end(), present);
    }

    bool Ok() const { return ok_; }

    Fields& Integer(std::string_view key, int& out, int least, int most) {
        const JsonValue* value = Get(key, JsonValue::Kind::Integer);
        if (value != nullptr && value->integer >= least && value->integer <= most) {
            out = static_cast<int>(value->integer);
        } else {
            ok_ = false;
        }
        return *this;
    }

    Fields& Text(std::string_view key, std::string& out) {
        const JsonValue* value = Get(key, JsonValue::Kind::String);
        if (value != nullptr && value->text.size() <= kLongestText) {
            out = value->text;
        } else {
            ok_ = false;
        }
        return *this;
    }

    // A text that must be one of the choices; `out` is its index.
    Fields& Choice(std::string_view key, const std::vector<std::string_view>& choices, int& out) {
        std::string text;
        Text(key, text);
        const auto found = std::find(choices.begin(), choices.end(), text);
        if (found == choices.end()) {
            ok_ = false;
        } else {
            out = static_cast<int>(found - choices.begin());
        }
        return *this;
    }

    Fields& Kind(std::string_view key, bool& pitcher) {
        int kind = 0;
        Choice(key, {"fielder", "pitcher"}, kind);
        pitcher = kind == 1;
        return *this;
    }

    // A pair [first, second] of integers.
    Fields& Pair(std::string_view key, int& first, int& second, int most) {
        const JsonValue* value = Get(key, JsonValue::Kind::Array);
        const auto inRange = [most](const JsonValue& item) {
            return item.kind == JsonValue::Kind::Integer && item.integer >= 0 &&
                   item.integer <= most;
        };
        if (value != nullptr && value->items.size() == 2 && inRange(value->items[0]) &&
            inRange(value->items[1])) {
            first = static_cast<int>(value->items[0].integer);
            second = static_cast<int>(value->items[1].integer);
        } else {
            ok_ = false;
        }
        return *this;
    }

    // The items of an array member, or nullptr (and not ok) when it is none or too long.
    const std::vector<JsonValue>* Items(std::string_view key, std::size_t most) {
        const JsonValue* value = Get(key, JsonValue::Kind::Array);
        if (value == nullptr || value->items.size() > most) {
            ok_ = false;
            return nullptr;
        }
        return &value->items;
    }

    const JsonValue* Object(std::string_view key) { return Get(key, JsonValue::Kind::Object); }

  private:
    const JsonValue* object_;
    bool ok_ = false;

    const JsonValue* Get(std::string_view key, JsonValue::Kind kind) {
        const JsonValue* value = ok_ ? object_->Member(key) : nullptr;
        if (value == nullptr || value->kind != kind) {
            ok_ = false;
            return nullptr;
        }
        return value;
    }
};

bool IsSha256(const std::string& text) {
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// A file's name and hash, or neither where `mayBeNone`: a league may have come from no file.
bool ReadFile(const JsonValue* object, LeagueFileStamp& file, bool mayBeNone) {
    return Fields(object, {"file", "sha256"})
               .Text("file", file.name)
               .Text("sha256", file.sha256)
               .Ok() &&
           (IsSha256(file.sha256) || (mayBeNone && file.name.empty() && file.sha256.empty()));
}

// Each item of the array member read by `read`; false when one is not as written.
template <typename Item, typename Read>
bool ReadEach(Fields& fields, std::string_view key, std::vector<Item>& out, Read read) {
    const std::vector<JsonValue>* items = fields.Items(key, kMostEvents);
    if (items == nullptr) {
        return false;
    }
    for (const JsonValue& item : *items) {
        if (!read(item, out.emplace_back())) {
            return false;
        }
    }
    return true;
}

constexpr int kMostStrength = 1000;  // no team's total comes near it

// The fields of one season, one team or event a line, without the braces around them.
std::string SeasonFieldsJson(const SeasonRecord& record) {
    std::string json = "\"season\": " + std::to_string(record.season) + ",\n";
    json += "\"read\": " + FileJson(record.read) + ",\n";
    json += "\"saved\": " + FileJson(record.saved) + ",\n";
    json += "\"continues\": " + JsonString(record.continues) + ",\n";
    json += "\"joined\": {\"how\": \"" +
            std::string(kJoinNames[static_cast<int>(record.joined.how)]) +
            "\", \"shared\": " + std::to_string(record.joined.shared) +
            ", \"players\": " + std::to_string(record.joined.players) + "},\n";
    json += "\"savedAt\": " + JsonString(IsoTimeText(record.savedAt)) + ",\n";
    json += "\"userTeam\": " + std::to_string(record.userTeam) + ",\n";
    json += "\"teams\": " + ArrayJson(record.teams, [](const SeasonTeam& team) {
                return "{\"name\": " + TextJson(team.name) + ", \"fielders\": [" +
                       std::to_string(team.fielderBefore) + ", " +
                       std::to_string(team.fielderAfter) + "], \"pitchers\": [" +
                       std::to_string(team.pitcherBefore) + ", " +
                       std::to_string(team.pitcherAfter) + "]}";
            });
    json += ",\n\"rookies\": " + ArrayJson(record.rookies, [](const SeasonRookie& rookie) {
                return "{\"name\": " + TextJson(rookie.name) + ", \"kind\": \"" +
                       KindName(rookie.pitcher) + "\", \"round\": " + std::to_string(rookie.round) +
                       ", \"way\": \"" + WayName(rookie.way) +
                       "\", \"strength\": " + std::to_string(rookie.strength) + "}";
            });
    json += ",\n\"leavers\": " + ArrayJson(record.leavers, [](const SeasonLeaver& leaver) {
                return "{\"name\": " + TextJson(leaver.name) + ", \"kind\": \"" +
                       KindName(leaver.pitcher) +
                       "\", \"strength\": " + std::to_string(leaver.strength) + "}";
            });
    json += ",\n\"trades\": " + ArrayJson(record.trades, [](const SeasonTrade& trade) {
                return std::string("{\"kind\": \"") + KindName(trade.pitchers) +
                       "\", \"outgoing\": " + TextJson(trade.outgoing) +
                       ", \"incoming\": " + TextJson(trade.incoming) +
                       ", \"partnerTeam\": " + std::to_string(trade.partnerTeam) +
                       ", \"strength\": " + std::to_string(trade.strength) + "}";
            });
    json += ",\n\"raises\": " + ArrayJson(record.raises, [](const SeasonRaise& raise) {
                return std::string("{\"kind\": \"") + KindName(raise.pitcher) +
                       "\", \"player\": " + TextJson(raise.player) +
                       ", \"item\": " + TextJson(raise.item) +
                       ", \"before\": " + TextJson(raise.before) +
                       ", \"after\": " + TextJson(raise.after) + "}";
            });
    return json;
}

// How the season was joined to the one before; records before version 3 were joined by the
// file alone.
bool ReadJoin(const JsonValue* object, int version, SeasonRecord& record) {
    if (version < kVersion) {
        record.continues = record.season == 1 ? "" : record.read.sha256;
        record.joined.how = record.season == 1 ? SeasonJoin::How::First : SeasonJoin::How::SameFile;
        return true;
    }
    int how = 0;
    const int most = static_cast<int>(kTeamCount * kPlayersOfATeam);
    const bool ok =
        Fields(object, {"how", "shared", "players"})
            .Choice("how", std::vector(std::begin(kJoinNames), std::end(kJoinNames)), how)
            .Integer("shared", record.joined.shared, 0, most)
            .Integer("players", record.joined.players, 0, most)
            .Ok();
    record.joined.how = static_cast<SeasonJoin::How>(how);
    return ok;
}

// The fields of one season of the version from the object, which has no members but them and
// the `more` ones its caller reads; false for anything not as written.
bool ReadSeason(const JsonValue& object, int version, SeasonRecord& record,
                std::initializer_list<std::string_view> more) {
    std::string savedAt;
    std::vector<std::string_view> keys = {"season", "read",    "saved",   "savedAt", "userTeam",
                                          "teams",  "rookies", "leavers", "trades",  "raises"};
    if (version == kVersion) {
        keys.insert(keys.end(), {"continues", "joined"});
    }
    Fields fields(&object, keys, more);
    fields.Integer("season", record.season, 1, kMostSeasons)
        .Text("savedAt", savedAt)
        .Integer("userTeam", record.userTeam, 1, kTeamCount);
    if (version == kVersion) {
        fields.Text("continues", record.continues);
    }
    const std::optional<SaveTime> time = SaveTimeFromIso(savedAt);
    if (!fields.Ok() || !time || !ReadFile(fields.Object("read"), record.read, true) ||
        !ReadFile(fields.Object("saved"), record.saved, false) ||
        !ReadJoin(version == kVersion ? fields.Object("joined") : nullptr, version, record) ||
        !(record.continues.empty() || IsSha256(record.continues))) {
        return false;
    }
    record.savedAt = *time;
    const std::vector<JsonValue>* teams = fields.Items("teams", kTeamCount);
    if (teams == nullptr || teams->size() != static_cast<std::size_t>(kTeamCount)) {
        return false;
    }
    for (int t = 1; t <= kTeamCount; ++t) {
        SeasonTeam& team = record.teams[t];
        if (!Fields(&(*teams)[static_cast<std::size_t>(t - 1)], {"name", "fielders", "pitchers"})
                 .Text("name", team.name)
                 .Pair("fielders", team.fielderBefore, team.fielderAfter, kMostStrength)
                 .Pair("pitchers", team.pitcherBefore, team.pitcherAfter, kMostStrength)
                 .Ok()) {
            return false;
        }
    }
    const bool events =
        ReadEach(fields, "rookies", record.rookies,
                 [](const JsonValue& item, SeasonRookie& rookie) {
                     int way = 0;
                     const bool ok =
                         Fields(&item, {"name", "kind", "round", "way", "strength"})
                             .Text("name", rookie.name)
                             .Kind("kind", rookie.pitcher)
                             .Integer("round", rookie.round, 1, 2)
                             .Choice("way", {"nomination", "lottery", "substitute"}, way)
                             .Integer("strength", rookie.strength, 0, kMostStrength)
                             .Ok();
                     rookie.way = static_cast<RookieWay>(way);
                     return ok;
                 }) &&
        ReadEach(fields, "leavers", record.leavers,
                 [](const JsonValue& item, SeasonLeaver& leaver) {
                     return Fields(&item, {"name", "kind", "strength"})
                         .Text("name", leaver.name)
                         .Kind("kind", leaver.pitcher)
                         .Integer("strength", leaver.strength, 0, kMostStrength)
                         .Ok();
                 }) &&
        ReadEach(fields, "trades", record.trades,
                 [](const JsonValue& item, SeasonTrade& trade) {
                     return Fields(&item,
                                   {"kind", "outgoing", "incoming", "partnerTeam", "strength"})
                         .Kind("kind", trade.pitchers)
                         .Text("outgoing", trade.outgoing)
                         .Text("incoming", trade.incoming)
                         .Integer("partnerTeam", trade.partnerTeam, 1, kTeamCount)
                         .Integer("strength", trade.strength, 0, kMostStrength)
                         .Ok();
                 }) &&
        ReadEach(fields, "raises", record.raises, [](const JsonValue& item, SeasonRaise& raise) {
            return Fields(&item, {"kind", "player", "item", "before", "after"})
                .Kind("kind", raise.pitcher)
                .Text("player", raise.player)
                .Text("item", raise.item)
                .Text("before", raise.before)
                .Text("after", raise.after)
                .Ok();
        });
    return events && fields.Ok();
}

// The players of the league saved, a team a line.
std::string RosterJson(const LeagueRoster& roster) {
    return ArrayJson(roster, [](const TeamRoster& team) {
        std::string json = "{\"team\": " + TextJson(team.name) + ", \"players\": [";
        for (std::size_t i = 0; i < team.players.size(); ++i) {
            json += (i == 0 ? "" : ", ") + TextJson(team.players[i]);
        }
        return json + "]}";
    });
}

// Twelve teams of exactly their fielders and pitchers, as RosterJson writes them, or none (a
// record read from a version without them, written again).
bool ReadRoster(const std::vector<JsonValue>* teams, LeagueRoster& roster) {
    if (teams == nullptr ||
        (!teams->empty() && teams->size() != static_cast<std::size_t>(kTeamCount))) {
        return false;
    }
    for (const JsonValue& item : *teams) {
        TeamRoster& team = roster.emplace_back();
        Fields fields(&item, {"team", "players"});
        const std::vector<JsonValue>* players =
            fields.Text("team", team.name).Items("players", kPlayersOfATeam);
        if (!fields.Ok() || players->size() != kPlayersOfATeam) {
            return false;
        }
        for (const JsonValue& player : *players) {
            if (player.kind != JsonValue::Kind::String || player.text.size() > kLongestText) {
                return false;
            }
            team.players.push_back(player.text);
        }
    }
    return true;
}

// As the chain proved them: each season continued the league the one before saved, and was
// numbered after it, up to `record`.
bool ChainUpTo(const std::vector<SeasonRecord>& earlier, const SeasonRecord& record) {
    for (std::size_t i = 0; i < earlier.size(); ++i) {
        const SeasonRecord& next = i + 1 < earlier.size() ? earlier[i + 1] : record;
        if (earlier[i].season + 1 != next.season || earlier[i].saved.sha256 != next.continues) {
            return false;
        }
    }
    return true;
}

// The carried seasons of the version from the array, which must chain up to `record`.
bool ReadEarlier(const JsonValue& array, int version, SeasonRecord& record) {
    if (array.kind != JsonValue::Kind::Array || array.items.size() > kMostEarlierSeasons) {
        return false;
    }
    for (const JsonValue& item : array.items) {
        if (!ReadSeason(item, version, record.earlier.emplace_back(), {})) {
            return false;
        }
    }
    return ChainUpTo(record.earlier, record);
}

}  // namespace

std::string EarlierSeasonsJson(const std::vector<SeasonRecord>& earlier) {
    std::string json = "[";
    const char* separator = "\n{\n";
    for (const SeasonRecord& season : earlier) {
        json += separator + SeasonFieldsJson(season);
        separator = "\n},\n{\n";
    }
    return json + (earlier.empty() ? "]" : "\n}\n]");
}

std::string SeasonRecordJson(const SeasonRecord& record) {
    return "{\n\"kelvoro2Season\": " + std::to_string(kVersion) + ",\n" + SeasonFieldsJson(record) +
           ",\n\"roster\": " + RosterJson(record.roster) +
           ",\n\"earlier\": " + EarlierSeasonsJson(record.earlier) + "\n}";
}

std::optional<SeasonRecord> SeasonRecordFromJson(std::string_view json) {
    const std::optional<JsonValue> document = ParseJson(json);
    const JsonValue* versionValue = document ? document->Member("kelvoro2Season") : nullptr;
    if (versionValue == nullptr || versionValue->kind != JsonValue::Kind::Integer ||
        versionValue->integer < kFirstVersion || versionValue->integer > kVersion) {
        return std::nullopt;
    }
    const int version = static_cast<int>(versionValue->integer);
    SeasonRecord record;
    if (version == kFirstVersion) {
        return ReadSeason(*document, version, record, {"kelvoro2Season"}) ? std::optional(record)
                                                                          : std::nullopt;
    }
    std::initializer_list<std::string_view> more = {"kelvoro2Season", "earlier"};
    std::initializer_list<std::string_view> moreWithRoster = {"kelvoro2Season", "earlier",
                                                              "roster"};
    if (!ReadSeason(*document, version, record,
                    version == kCarryingVersion ? more : moreWithRoster)) {
        return std::nullopt;
    }
    const JsonValue* roster = document->Member("roster");
    if (version == kVersion &&
        (roster->kind != JsonValue::Kind::Array || !ReadRoster(&roster->items, record.roster))) {
        return std::nullopt;
    }
    return ReadEarlier(*document->Member("earlier"), version, record) ? std::optional(record)
                                                                      : std::nullopt;
}

bool ReadEarlierSeasons(std::string_view json, SeasonRecord& record) {
    const std::optional<JsonValue> array = ParseJson(json);
    return record.earlier.empty() && array && ReadEarlier(*array, kVersion, record);
}
