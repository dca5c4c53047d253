/*
 * Measures how many players two league rosters have in common, team by team, and decides from the
 * counts whether one league follows on from the other. MatchOf first demands the same teams in the
 * same order, then pairs teams by position and adds up the shared names. Continues reads only
 * those counts, so the limits stay apart from the counting.
 */
#include "report/roster_match.h"

#include <algorithm>
#include <string_view>

namespace {

// The name without ASCII spaces, tabs and ideographic spaces (U+3000).
std::string Bare(std::string_view name) {
    static constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";
    std::string bare;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Near the end substr gives a shorter view, which cannot match, so nothing is read past
        // the name.
        if (name.substr(i, kIdeographicSpace.size()) == kIdeographicSpace) {
            // Skips two of the three bytes; the loop's own step skips the third.
            i += kIdeographicSpace.size() - 1;
        } else if (name[i] != ' ' && name[i] != '\t') {
            bare += name[i];
        }
    }
    return bare;
}

std::vector<std::string> SortedBare(const std::vector<std::string>& names) {
    std::vector<std::string> bare;
    for (const std::string& name : names) {
        bare.push_back(Bare(name));
    }
    std::sort(bare.begin(), bare.end());
    return bare;
}

// How many of the names the two lists have in common, a name as often as both have it.
int SharedNames(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    const std::vector<std::string> left = SortedBare(a);
    const std::vector<std::string> right = SortedBare(b);
    std::vector<std::string> common;
    // Needs both lists sorted. A name twice in one list and once in the other counts once.
    std::set_intersection(left.begin(), left.end(), right.begin(), right.end(),
                          std::back_inserter(common));
    return static_cast<int>(common.size());
}

}  // namespace

RosterMatch MatchOf(const LeagueRoster& read, const LeagueRoster& saved) {
    RosterMatch match;
    match.sameTeams = !read.empty() && read.size() == saved.size() &&
                      std::equal(read.begin(), read.end(), saved.begin(),
                                 [](const TeamRoster& a, const TeamRoster& b) {
                                     return Bare(a.name) == Bare(b.name);
                                 });
    // The counts stay 0 here, and Continues refuses the match by sameTeams.
    if (!match.sameTeams) {
        return match;
    }
    // A starting value no lower than the first team's shared count, so the first pass replaces it
    // or equals it.
    match.fewestOfATeam = static_cast<int>(read.front().players.size());
    for (std::size_t t = 0; t < read.size(); ++t) {
        const int shared = SharedNames(read[t].players, saved[t].players);
        match.shared += shared;
        match.players += static_cast<int>(read[t].players.size());
        match.fewestOfATeam = std::min(match.fewestOfATeam, shared);
    }
    return match;
}

bool Continues(const RosterMatch& match) {
    // The difference is the number of new players: 336 read with 324 shared gives 12, which still
    // passes; 323 shared does not.
    return match.sameTeams && match.fewestOfATeam >= kLeastKeptOfATeam &&
           match.players - match.shared <= kMostNewPlayers;
}
