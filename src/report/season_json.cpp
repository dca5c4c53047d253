#include "report/season_json.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <span>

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
// About the bytes a season with a few events and a roster take written, so that the JSON of a
// record is rarely grown.
constexpr std::size_t kBytesOfASeason = 2048;
constexpr std::size_t kBytesOfARoster = 8192;

// A text as written: cut to kLongestText bytes at the start of a character, so that a long file
// name leaves the record readable.
struct Cut {
    std::string_view text;
};

// A text written whole, as JsonString writes it.
struct Whole {
    std::string_view text;
};

// The parts of the JSON, each appended to `json` as it is written.
void Put(std::string& json, std::string_view part) {
    json += part;
}
void Put(std::string& json, int number) {
    char digits[16];
    json.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}
void Put(std::string& json, Whole whole) {
    AppendJsonString(json, whole.text);
}
void Put(std::string& json, Cut text) {
    std::string_view cut = text.text;
    if (cut.size() > kLongestText) {
        std::size_t end = kLongestText;
        while (end > 0 && (static_cast<unsigned char>(cut[end]) & 0xC0) == 0x80) {
            --end;
        }
        cut = cut.substr(0, end);
    }
    AppendJsonString(json, cut);
}
template <typename... Parts>
void Append(std::string& json, const Parts&... parts) {
    (Put(json, parts), ...);
}

constexpr std::string_view kJoinNames[] = {"first",        "file",       "players",
                                           "otherPlayers", "otherTeams", "tooMany"};

// The names of a player's kind, a fielder's first, and of the ways a rookie came, in the order
// of RookieWay.
constexpr std::string_view kKinds[] = {"fielder", "pitcher"};
constexpr std::string_view kWays[] = {"nomination", "lottery", "substitute"};

std::string_view KindName(bool pitcher) {
    return kKinds[pitcher ? 1 : 0];
}

std::string_view WayName(RookieWay way) {
    return kWays[static_cast<std::size_t>(way)];
}

void AppendFile(std::string& json, const LeagueFileStamp& file) {
    Append(json, "{\"file\": ", Cut{file.name}, ", \"sha256\": ", Whole{file.sha256}, "}");
}

// Lines of one array of the record, each appended by `line`.
template <typename Items, typename Line>
void AppendArray(std::string& json, const Items& items, Line line) {
    if (items.begin() == items.end()) {
        json += "[]";
        return;
    }
    const char* separator = "[\n  ";
    for (const auto& item : items) {
        json += separator;
        line(item);
        separator = ",\n  ";
    }
    json += "\n]";
}

// Reads an object's members by name, each checked for its kind and range; `ok` stays false
// from the first that is not as written.
class Fields {
  public:
    // The object must have the keys and the `more` ones its caller reads, and no others (the
    // parser has refused an object with a key twice).
    Fields(const JsonNode* object, std::span<const std::string_view> keys,
           std::initializer_list<std::string_view> more = {})
        : object_(object), next_(object == nullptr ? nullptr : object + 1) {
        const auto present = [this](std::string_view key) { return Find(key) != nullptr; };
        ok_ = object != nullptr && object->kind == JsonKind::Object &&
              object->count == keys.size() + more.size() &&
              std::all_of(keys.begin(), keys.end(), present) &&
              std::all_of(more.begin(), more.end(), present);
    }
    Fields(const JsonNode* object, std::initializer_list<std::string_view> keys)
        : Fields(object, std::span(keys.begin(), keys.size())) {}

    bool Ok() const { return ok_; }

    Fields& Integer(std::string_view key, int& out, int least, int most) {
        const JsonNode* value = Get(key, JsonKind::Integer);
        if (value != nullptr && value->integer >= least && value->integer <= most) {
            out = static_cast<int>(value->integer);
        } else {
            ok_ = false;
        }
        return *this;
    }

    Fields& Text(std::string_view key, std::string& out) {
        const JsonNode* value = Get(key, JsonKind::String);
        if (value != nullptr && value->text.size() <= kLongestText) {
            out = value->text;
        } else {
            ok_ = false;
        }
        return *this;
    }

    // A text that must be one of the choices; `out` is its index.
    Fields& Choice(std::string_view key, std::span<const std::string_view> choices, int& out) {
        const JsonNode* value = Get(key, JsonKind::String);
        const auto found = value == nullptr
                               ? choices.end()
                               : std::find(choices.begin(), choices.end(), value->text);
        if (found == choices.end()) {
            ok_ = false;
        } else {
            out = static_cast<int>(found - choices.begin());
        }
        return *this;
    }

    Fields& Kind(std::string_view key, bool& pitcher) {
        int kind = 0;
        Choice(key, kKinds, kind);
        pitcher = kind == 1;
        return *this;
    }

    // A pair [first, second] of integers.
    Fields& Pair(std::string_view key, int& first, int& second, int most) {
        const JsonNode* value = Get(key, JsonKind::Array);
        const auto inRange = [most](const JsonNode& item) {
            return item.kind == JsonKind::Integer && item.integer >= 0 && item.integer <= most;
        };
        // An array of two integers holds them in the two nodes after its own.
        if (value != nullptr && value->count == 2 && value->span == 3 && inRange(value[1]) &&
            inRange(value[2])) {
            first = static_cast<int>(value[1].integer);
            second = static_cast<int>(value[2].integer);
        } else {
            ok_ = false;
        }
        return *this;
    }

    // An array member, or nullptr (and not ok) when it is none or too long.
    const JsonNode* Items(std::string_view key, std::size_t most) {
        const JsonNode* value = Get(key, JsonKind::Array);
        if (value == nullptr || value->count > most) {
            ok_ = false;
            return nullptr;
        }
        return value;
    }

    const JsonNode* Object(std::string_view key) { return Get(key, JsonKind::Object); }

  private:
    const JsonNode* object_;
    const JsonNode* next_;  // the member after the one found last
    bool ok_ = false;

    // The object's member of the key, nullptr for none. Members are asked for about in the order
    // they are written, so the search starts after the member found last.
    const JsonNode* Find(std::string_view key) {
        const JsonNode* first = object_ + 1;
        const JsonNode* end = object_ + object_->span;
        for (const JsonNode* member = next_; member != end; member += member->span) {
            if (member->key == key) {
                next_ = member + member->span;
                return member;
            }
        }
        for (const JsonNode* member = first; member != next_; member += member->span) {
            if (member->key == key) {
                next_ = member + member->span;
                return member;
            }
        }
        return nullptr;
    }

    const JsonNode* Get(std::string_view key, JsonKind kind) {
        const JsonNode* value = ok_ ? Find(key) : nullptr;
        if (value == nullptr || value->kind != kind) {
            ok_ = false;
            return nullptr;
        }
        return value;
    }
};

// Only lower-case digits pass, because hashes are compared as text and one hash must have one
// spelling.
bool IsSha256(const std::string& text) {
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// A file's name and hash, or neither where `mayBeNone`: a league may have come from no file.
bool ReadFile(const JsonNode* object, LeagueFileStamp& file, bool mayBeNone) {
    return Fields(object, {"file", "sha256"})
               .Text("file", file.name)
               .Text("sha256", file.sha256)
               .Ok() &&
           (IsSha256(file.sha256) || (mayBeNone && file.name.empty() && file.sha256.empty()));
}

// Each item of the array member read by `read`; false when one is not as written.
template <typename Item, typename Read>
bool ReadEach(Fields& fields, std::string_view key, std::vector<Item>& out, Read read) {
    const JsonNode* items = fields.Items(key, kMostEvents);
    if (items == nullptr) {
        return false;
    }
    out.reserve(items->count);
    for (const JsonNode& item : items->Each()) {
        if (!read(item, out.emplace_back())) {
            return false;
        }
    }
    return true;
}

constexpr int kMostStrength = 1000;  // no team's total comes near it

// The fields of one season, one team or event a line, without the braces around them.
void AppendSeasonFields(std::string& json, const SeasonRecord& record) {
    Append(json, "\"season\": ", record.season, ",\n\"read\": ");
    AppendFile(json, record.read);
    json += ",\n\"saved\": ";
    AppendFile(json, record.saved);
    Append(json, ",\n\"continues\": ", Whole{record.continues}, ",\n\"joined\": {\"how\": \"",
           kJoinNames[static_cast<int>(record.joined.how)],
           "\", \"shared\": ", record.joined.shared, ", \"players\": ", record.joined.players,
           "},\n\"savedAt\": ", Whole{IsoTimeText(record.savedAt)},
           ",\n\"userTeam\": ", record.userTeam, ",\n\"teams\": ");
    AppendArray(json, record.teams, [&json](const SeasonTeam& team) {
        Append(json, "{\"name\": ", Cut{team.name}, ", \"fielders\": [", team.fielderBefore, ", ",
               team.fielderAfter, "], \"pitchers\": [", team.pitcherBefore, ", ", team.pitcherAfter,
               "]}");
    });
    json += ",\n\"rookies\": ";
    AppendArray(json, record.rookies, [&json](const SeasonRookie& rookie) {
        Append(json, "{\"name\": ", Cut{rookie.name}, ", \"kind\": \"", KindName(rookie.pitcher),
               "\", \"round\": ", rookie.round, ", \"way\": \"", WayName(rookie.way),
               "\", \"strength\": ", rookie.strength, "}");
    });
    json += ",\n\"leavers\": ";
    AppendArray(json, record.leavers, [&json](const SeasonLeaver& leaver) {
        Append(json, "{\"name\": ", Cut{leaver.name}, ", \"kind\": \"", KindName(leaver.pitcher),
               "\", \"strength\": ", leaver.strength, "}");
    });
    json += ",\n\"trades\": ";
    AppendArray(json, record.trades, [&json](const SeasonTrade& trade) {
        Append(json, "{\"kind\": \"", KindName(trade.pitchers),
               "\", \"outgoing\": ", Cut{trade.outgoing}, ", \"incoming\": ", Cut{trade.incoming},
               ", \"partnerTeam\": ", trade.partnerTeam, ", \"strength\": ", trade.strength, "}");
    });
    json += ",\n\"raises\": ";
    AppendArray(json, record.raises, [&json](const SeasonRaise& raise) {
        Append(json, "{\"kind\": \"", KindName(raise.pitcher),
               "\", \"player\": ", Cut{raise.player}, ", \"item\": ", Cut{raise.item},
               ", \"before\": ", Cut{raise.before}, ", \"after\": ", Cut{raise.after}, "}");
    });
}

// How the season was joined to the one before; records before version 3 were joined by the
// file alone.
bool ReadJoin(const JsonNode* object, int version, SeasonRecord& record) {
    if (version < kVersion) {
        record.continues = record.season == 1 ? "" : record.read.sha256;
        record.joined.how = record.season == 1 ? SeasonJoin::How::First : SeasonJoin::How::SameFile;
        return true;
    }
    int how = 0;
    const int most = static_cast<int>(kTeamCount * kPlayersOfATeam);
    const bool ok = Fields(object, {"how", "shared", "players"})
                        .Choice("how", kJoinNames, how)
                        .Integer("shared", record.joined.shared, 0, most)
                        .Integer("players", record.joined.players, 0, most)
                        .Ok();
    record.joined.how = static_cast<SeasonJoin::How>(how);
    return ok;
}

// The fields of one season of the version from the object, which has no members but them and
// the `more` ones its caller reads; false for anything not as written.
bool ReadSeason(const JsonNode& object, int version, SeasonRecord& record,
                std::initializer_list<std::string_view> more) {
    // In the order they are written.
    static constexpr std::string_view kKeys[] = {"season",  "read",    "saved",    "continues",
                                                 "joined",  "savedAt", "userTeam", "teams",
                                                 "rookies", "leavers", "trades",   "raises"};
    static constexpr std::string_view kKeysBeforeJoins[] = {
        "season", "read",    "saved",   "savedAt", "userTeam",
        "teams",  "rookies", "leavers", "trades",  "raises"};
    std::string savedAt;
    Fields fields(&object,
                  version == kVersion ? std::span<const std::string_view>(kKeys) : kKeysBeforeJoins,
                  more);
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
    const JsonNode* teams = fields.Items("teams", kTeamCount);
    if (teams == nullptr || teams->count != static_cast<std::size_t>(kTeamCount)) {
        return false;
    }
    int t = 0;
    for (const JsonNode& item : teams->Each()) {
        SeasonTeam& team = record.teams[++t];
        if (!Fields(&item, {"name", "fielders", "pitchers"})
                 .Text("name", team.name)
                 .Pair("fielders", team.fielderBefore, team.fielderAfter, kMostStrength)
                 .Pair("pitchers", team.pitcherBefore, team.pitcherAfter, kMostStrength)
                 .Ok()) {
            return false;
        }
    }
    const bool events =
        ReadEach(fields, "rookies", record.rookies,
                 [](const JsonNode& item, SeasonRookie& rookie) {
                     int way = 0;
                     const bool ok = Fields(&item, {"name", "kind", "round", "way", "strength"})
                                         .Text("name", rookie.name)
                                         .Kind("kind", rookie.pitcher)
                                         .Integer("round", rookie.round, 1, 2)
                                         .Choice("way", kWays, way)
                                         .Integer("strength", rookie.strength, 0, kMostStrength)
                                         .Ok();
                     rookie.way = static_cast<RookieWay>(way);
                     return ok;
                 }) &&
        ReadEach(fields, "leavers", record.leavers,
                 [](const JsonNode& item, SeasonLeaver& leaver) {
                     return Fields(&item, {"name", "kind", "strength"})
                         .Text("name", leaver.name)
                         .Kind("kind", leaver.pitcher)
                         .Integer("strength", leaver.strength, 0, kMostStrength)
                         .Ok();
                 }) &&
        ReadEach(fields, "trades", record.trades,
                 [](const JsonNode& item, SeasonTrade& trade) {
                     return Fields(&item,
                                   {"kind", "outgoing", "incoming", "partnerTeam", "strength"})
                         .Kind("kind", trade.pitchers)
                         .Text("outgoing", trade.outgoing)
                         .Text("incoming", trade.incoming)
                         .Integer("partnerTeam", trade.partnerTeam, 1, kTeamCount)
                         .Integer("strength", trade.strength, 0, kMostStrength)
                         .Ok();
                 }) &&
        ReadEach(fields, "raises", record.raises, [](const JsonNode& item, SeasonRaise& raise) {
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
void AppendRoster(std::string& json, const LeagueRoster& roster) {
    AppendArray(json, roster, [&json](const TeamRoster& team) {
        Append(json, "{\"team\": ", Cut{team.name}, ", \"players\": [");
        const char* separator = "";
        for (const std::string& player : team.players) {
            Append(json, separator, Cut{player});
            separator = ", ";
        }
        json += "]}";
    });
}

// Twelve teams of exactly their fielders and pitchers, as AppendRoster writes them, or none (a
// record read from a version without them, written again).
bool ReadRoster(const JsonNode& teams, LeagueRoster& roster) {
    if (teams.kind != JsonKind::Array ||
        (teams.count != 0 && teams.count != static_cast<std::size_t>(kTeamCount))) {
        return false;
    }
    roster.reserve(teams.count);
    for (const JsonNode& item : teams.Each()) {
        TeamRoster& team = roster.emplace_back();
        Fields fields(&item, {"team", "players"});
        const JsonNode* players = fields.Text("team", team.name).Items("players", kPlayersOfATeam);
        if (!fields.Ok() || players->count != kPlayersOfATeam) {
            return false;
        }
        team.players.reserve(kPlayersOfATeam);
        for (const JsonNode& player : players->Each()) {
            if (player.kind != JsonKind::String || player.text.size() > kLongestText) {
                return false;
            }
            team.players.emplace_back(player.text);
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
bool ReadEarlier(const JsonNode& array, int version, SeasonRecord& record) {
    if (array.kind != JsonKind::Array || array.count > kMostEarlierSeasons) {
        return false;
    }
    record.earlier.reserve(array.count);
    for (const JsonNode& item : array.Each()) {
        if (!ReadSeason(item, version, record.earlier.emplace_back(), {})) {
            return false;
        }
    }
    return ChainUpTo(record.earlier, record);
}

void AppendEarlierSeasons(std::string& json, const std::vector<SeasonRecord>& earlier) {
    const char* separator = "[\n{\n";
    for (const SeasonRecord& season : earlier) {
        json += separator;
        AppendSeasonFields(json, season);
        separator = "\n},\n{\n";
    }
    json += earlier.empty() ? "[]" : "\n}\n]";
}

}  // namespace

std::string EarlierSeasonsJson(const std::vector<SeasonRecord>& earlier) {
    std::string json;
    json.reserve(earlier.size() * kBytesOfASeason);
    AppendEarlierSeasons(json, earlier);
    return json;
}

std::string SeasonRecordJson(const SeasonRecord& record) {
    std::string json;
    json.reserve((record.earlier.size() + 1) * kBytesOfASeason + kBytesOfARoster);
    Append(json, "{\n\"kelvoro2Season\": ", kVersion, ",\n");
    AppendSeasonFields(json, record);
    json += ",\n\"roster\": ";
    AppendRoster(json, record.roster);
    json += ",\n\"earlier\": ";
    AppendEarlierSeasons(json, record.earlier);
    json += "\n}";
    return json;
}

std::optional<SeasonRecord> SeasonRecordFromJson(std::string_view json) {
    const std::optional<JsonDocument> document = ParseJson(json);
    const JsonNode* versionValue = document ? document->Root().Member("kelvoro2Season") : nullptr;
    if (versionValue == nullptr || versionValue->kind != JsonKind::Integer ||
        versionValue->integer < kFirstVersion || versionValue->integer > kVersion) {
        return std::nullopt;
    }
    const int version = static_cast<int>(versionValue->integer);
    SeasonRecord record;
    if (version == kFirstVersion) {
        return ReadSeason(document->Root(), version, record, {"kelvoro2Season"})
                   ? std::optional(record)
                   : std::nullopt;
    }
    std::initializer_list<std::string_view> more = {"kelvoro2Season", "earlier"};
    std::initializer_list<std::string_view> moreWithRoster = {"kelvoro2Season", "earlier",
                                                              "roster"};
    const JsonNode& root = document->Root();
    if (!ReadSeason(root, version, record, version == kCarryingVersion ? more : moreWithRoster)) {
        return std::nullopt;
    }
    if (version == kVersion && !ReadRoster(*root.Member("roster"), record.roster)) {
        return std::nullopt;
    }
    return ReadEarlier(*root.Member("earlier"), version, record) ? std::optional(record)
                                                                 : std::nullopt;
}

bool ReadEarlierSeasons(std::string_view json, SeasonRecord& record) {
    const std::optional<JsonDocument> array = ParseJson(json);
    return record.earlier.empty() && array && ReadEarlier(array->Root(), kVersion, record);
}
