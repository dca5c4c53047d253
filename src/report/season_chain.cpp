#include "report/season_chain.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>

#include "report/off_season_report.h"
#include "report/roster_match.h"
#include "report/season_page.h"

namespace {

constexpr std::string_view kBackupSuffix = ".bak";
constexpr std::string_view kReportBackupSuffix = ".report.html.bak";
// What a report holds before the seasons it carries (its own season's page and record) is some
// tens of kilobytes, however many seasons it carries: a file that holds more before them, or
// carries none in more, is not read, so that a large file costs a save no more than a report.
constexpr std::uint64_t kMostOwnSeasonBytes = std::uint64_t{1} << 20;

bool ByName(const FolderReport& a, const FolderReport& b) {
    return a.name < b.name;
}

bool Usable(const FolderReport& report) {
    return report.page.state == PageRecord::State::Valid ||
           report.page.state == PageRecord::State::PageEdited;
}

// The usable reports whose carried seasons are still to be read and that the chain may need them
// from: the newest of each history (no other report continued its season), which carry every
// season before them, and those after a gap (no report saved the season they continued), which
// carry the seasons of the gap. The others' carried seasons are those of reports in the folder.
std::vector<std::string> CarryingReports(const std::vector<FolderReport>& reports) {
    std::set<std::string_view> continued;
    std::set<std::string_view> saved;
    for (const FolderReport& report : reports) {
        if (Usable(report)) {
            continued.insert(report.page.record.continues);
            saved.insert(report.page.record.saved.sha256);
        }
    }
    std::vector<std::string> carrying;
    for (const FolderReport& report : reports) {
        const SeasonRecord& record = report.page.record;
        if (Usable(report) && !report.page.carriedSeal.empty() && !report.page.carriedRead &&
            (!continued.contains(record.saved.sha256) ||
             (!record.continues.empty() && !saved.contains(record.continues)))) {
            carrying.push_back(report.name);
        }
    }
    return carrying;
}

const std::string_view kReportSuffixes[] = {kReportSuffix, kReportBackupSuffix};

// The reports of the folder as the report of the league read found them, with that report
// itself, by name and stamp: each as the record of its season that report carries tells it.
struct UnchangedReports {
    std::vector<StampedName> stamps;    // sorted
    std::vector<FolderReport> reports;  // in the order of the stamps
};

UnchangedReports UnchangedBeside(const std::string& folder, const LeagueFileStamp& read) {
    if (read.name.empty() || read.sha256.empty()) {
        return {};
    }
    const std::string names[] = {ReportPathFor(read.name)};
    FolderFiles files = ReadFolderFiles(folder, kReportSuffixes, {}, {{}, names, {}});
    if (files.files.size() != 1) {
        return {};
    }
    FolderFile& file = files.files.front();
    FolderReport newest{file.name, RecordOfPage(file.bytes), file.stamp};
    const SeasonRecord& record = newest.page.record;
    if (newest.page.state != PageRecord::State::Valid || record.saved.sha256 != read.sha256) {
        return {};
    }
    std::vector<FolderReport> reports;
    for (const KnownReport& known : KnownReportsIn(file.bytes)) {
        const auto season =
            std::find_if(record.earlier.begin(), record.earlier.end(), [&](const SeasonRecord& e) {
                return e.season == known.season && e.saved.sha256 == known.savedSha256;
            });
        if (season != record.earlier.end() && !known.stamp.empty() && known.name != newest.name) {
            PageRecord page;
            page.state =
                known.pageEdited ? PageRecord::State::PageEdited : PageRecord::State::Valid;
            page.record = *season;
            page.carriedRead = true;  // carries only what the newest report carries
            reports.push_back({known.name, std::move(page), known.stamp});
        }
    }
    if (!newest.stamp.empty()) {
        reports.push_back(std::move(newest));  // else changed so lately that it is read again
    }
    const auto byStamp = [](const FolderReport& a, const FolderReport& b) {
        return StampedName{a.name, a.stamp} < StampedName{b.name, b.stamp};
    };
    std::sort(reports.begin(), reports.end(), byStamp);
    UnchangedReports unchanged;
    for (const FolderReport& report : reports) {
        unchanged.stamps.push_back({report.name, report.stamp});
    }
    unchanged.reports = std::move(reports);
    return unchanged;
}

}  // namespace

FolderReports ReportsIn(const std::string& folder, const LeagueFileStamp& read) {
    UnchangedReports unchanged = UnchangedBeside(folder, read);
    // Every other report up to the seasons it carries: its own season is told and checked before
    // them.
    FolderFiles files =
        ReadFolderFiles(folder, kReportSuffixes, {.bytesPerFile = kMostOwnSeasonBytes},
                        {CarriedSeasonsStart(), {}, unchanged.stamps});
    FolderReports found{{}, std::move(files.skipped)};
    for (FolderFile& file : files.files) {
        if (file.unchanged) {
            const auto at = std::lower_bound(unchanged.stamps.begin(), unchanged.stamps.end(),
                                             StampedName{file.name, file.stamp});
            found.reports.push_back(std::move(unchanged.reports[at - unchanged.stamps.begin()]));
            continue;
        }
        found.reports.push_back({file.name,
                                 file.cut ? RecordOfPageHead(file.bytes) : RecordOfPage(file.bytes),
                                 std::move(file.stamp)});
    }
    // The carried seasons only of the reports the chain may need them from.
    const std::vector<std::string> carrying = CarryingReports(found.reports);
    if (!carrying.empty()) {
        for (const FolderFile& file :
             ReadFolderFiles(folder, kReportSuffixes, {}, {{}, carrying, {}}).files) {
            const auto report = std::find_if(
                found.reports.begin(), found.reports.end(),
                [&file](const FolderReport& candidate) { return candidate.name == file.name; });
            ReadCarriedSeasons(report->page, file.bytes);
        }
    }
    return found;
}

void PutReport(std::vector<FolderReport>& reports, FolderReport report) {
    const auto at = std::lower_bound(reports.begin(), reports.end(), report, ByName);
    if (at != reports.end() && at->name == report.name) {
        *at = std::move(report);
    } else {
        reports.insert(at, std::move(report));
    }
}

namespace {

// The same season, whichever file tells it.
bool SameSeason(const SeasonRecord& a, const SeasonRecord& b) {
    return a.saved.sha256 == b.saved.sha256 && a.continues == b.continues && a.savedAt == b.savedAt;
}

// The record without the seasons it carries and its roster, as the chain holds it, copied without
// them (every field named, so that one added is not left out unnoticed).
SeasonRecord OwnSeason(const SeasonRecord& record) {
    return {record.season,
            record.read,
            record.saved,
            record.continues,
            record.joined,
            record.savedAt,
            record.userTeam,
            record.teams,
            record.rookies,
            record.leavers,
            record.trades,
            record.raises,
            {},
            {}};
}

// A season's record as a report carries it, and that report's file name.
struct CarriedSeason {
    const SeasonRecord* record;
    const std::string* carriedBy;
};

// Every season the folder's usable reports tell, by the hash of the league each saved.
class KnownSeasons {
  public:
    explicit KnownSeasons(const std::vector<FolderReport>& reports) {
        for (const FolderReport& report : reports) {
            if (Usable(report)) {
                own_.push_back(&report);
                saving_.emplace(report.page.record.saved.sha256, &report);
                Carry(report);
            }
        }
    }

    const std::vector<const FolderReport*>& Own() const { return own_; }

    // The reports that tell the season, whatever else they tell.
    std::vector<const FolderReport*> Telling(const SeasonRecord& season) const {
        std::vector<const FolderReport*> telling;
        const auto [first, last] = saving_.equal_range(season.saved.sha256);
        for (auto at = first; at != last; ++at) {
            if (SameSeason(at->second->page.record, season)) {
                telling.push_back(at->second);
            }
        }
        // In the folder's order, as the reports are.
        std::sort(telling.begin(), telling.end());
        return telling;
    }

    // The report saving the league that is best linked: the one whose season continued
    // `continues` where it is given, named after its league, not a .bak.
    const FolderReport* ReportSaving(const std::string& sha256) const {
        const FolderReport* found = nullptr;
        const auto rank = [](const FolderReport& report) {
            return (report.name == ReportPathFor(report.page.record.saved.name) ? 2 : 0) +
                   (report.name.ends_with(kBackupSuffix) ? 0 : 1);
        };
        const auto [first, last] = saving_.equal_range(sha256);
        std::vector<const FolderReport*> saving;
        for (auto at = first; at != last; ++at) {
            saving.push_back(at->second);
        }
        std::sort(saving.begin(), saving.end());  // the first of the best in the folder's order
        for (const FolderReport* report : saving) {
            if (found == nullptr || rank(*report) > rank(*found)) {
                found = report;
            }
        }
        return found;
    }

    const CarriedSeason* Carried(const std::string& sha256) const {
        const auto found = carried_.find(sha256);
        return found == carried_.end() ? nullptr : &found->second;
    }

    // What a report of the chain carries goes over what another report does.
    void Carry(const FolderReport& report) {
        for (const SeasonRecord& earlier : report.page.record.earlier) {
            carried_[earlier.saved.sha256] = {&earlier, &report.name};
        }
    }

    // Every season known, each once, with the report that tells it.
    std::vector<std::pair<const SeasonRecord*, const std::string*>> All() const {
        std::vector<std::pair<const SeasonRecord*, const std::string*>> all;
        for (const FolderReport* report : own_) {
            all.emplace_back(&report->page.record, &report->name);
        }
        for (const auto& entry : carried_) {
            const CarriedSeason& season = entry.second;
            if (Telling(*season.record).empty()) {
                all.emplace_back(season.record, season.carriedBy);
            }
        }
        return all;
    }

  private:
    std::vector<const FolderReport*> own_;
    std::unordered_multimap<std::string_view, const FolderReport*> saving_;
    std::map<std::string, CarriedSeason> carried_;
};

void NameUnused(const std::vector<FolderReport>& reports, SeasonChain& chain) {
    std::set<std::string_view> used;
    for (const ChainedSeason& season : chain.seasons) {
        used.insert(season.reports.begin(), season.reports.end());
    }
    for (const UndoneSeason& season : chain.undone) {
        used.insert(season.report);
    }
    for (const FolderReport& report : reports) {
        switch (report.page.state) {
            case PageRecord::State::Altered:
                chain.unused.push_back({report.name, UnusedReport::Why::Edited});
                break;
            case PageRecord::State::Unreadable:
                chain.unused.push_back({report.name, UnusedReport::Why::Unreadable});
                break;
            case PageRecord::State::None:
                chain.unused.push_back({report.name, UnusedReport::Why::NoRecord});
                break;
            case PageRecord::State::Valid:
            case PageRecord::State::PageEdited: {
                if (!used.contains(report.name)) {
                    chain.unused.push_back({report.name, UnusedReport::Why::OtherLeague});
                } else if (report.page.state == PageRecord::State::PageEdited) {
                    chain.pagesEdited.push_back(report.name);
                }
                break;
            }
        }
    }
}

// The seasons known that continued the same season as one of the chain, and so were replaced.
void NameUndone(const KnownSeasons& seasons, SeasonChain& chain) {
    const auto all = seasons.All();
    std::unordered_map<std::string_view, std::vector<std::size_t>> continuing;
    for (std::size_t at = 0; at < all.size(); ++at) {
        continuing[all[at].first->continues].push_back(at);
    }
    for (std::size_t i = 0; i < chain.seasons.size(); ++i) {
        const SeasonRecord& kept = chain.seasons[i].record;
        const auto same = continuing.find(kept.continues);
        if (same == continuing.end()) {
            continue;
        }
        for (const std::size_t at : same->second) {
            const SeasonRecord* record = all[at].first;
            const std::string* teller = all[at].second;
            const bool sibling =
                !SameSeason(*record, kept) &&
                (!kept.continues.empty() || record->read.sha256 == kept.read.sha256) &&
                std::none_of(chain.seasons.begin(), chain.seasons.end(),
                             [&](const ChainedSeason& season) {
                                 return season.record.saved.sha256 == record->saved.sha256;
                             });
            if (sibling) {
                chain.undone.push_back({chain.seasons[i].number, record->savedAt, *teller});
            }
        }
    }
}

}  // namespace

SeasonChain ChainOf(const std::vector<FolderReport>& reports, const std::string& savedSha256) {
    SeasonChain chain;
    KnownSeasons known(reports);
    std::set<std::string> seen;  // saved hashes, so that a ring of edited files ends
    std::string wanted = savedSha256;
    while (!wanted.empty() && seen.insert(wanted).second) {
        const FolderReport* report = known.ReportSaving(wanted);
        const CarriedSeason* carried = known.Carried(wanted);
        // A report in the folder is taken when it continued the season the later report says
        // this season continued: so it can be linked, and the chain before it stays the one
        // proved.
        if (report != nullptr &&
            (carried == nullptr || report->page.record.continues == carried->record->continues)) {
            ChainedSeason season{OwnSeason(report->page.record), {}, "", 0};
            for (const FolderReport* other : known.Telling(report->page.record)) {
                season.reports.push_back(other->name);
            }
            std::stable_partition(
                season.reports.begin(), season.reports.end(),
                [report](const std::string& name) { return name == report->name; });
            chain.seasons.push_back(std::move(season));
            known.Carry(*report);
            wanted = report->page.record.continues;
            continue;
        }
        if (carried == nullptr) {
            break;
        }
        if (report != nullptr) {
            chain.disagreeing.push_back(report->name);
        }
        chain.seasons.push_back({OwnSeason(*carried->record), {}, *carried->carriedBy, 0});
        wanted = carried->record->continues;
    }
    std::reverse(chain.seasons.begin(), chain.seasons.end());
    const int first = chain.seasons.empty() ? 1 : chain.seasons.front().record.season;
    for (std::size_t i = 0; i < chain.seasons.size(); ++i) {
        chain.seasons[i].number = first + static_cast<int>(i);
    }
    chain.broken = first > 1;
    NameUndone(known, chain);
    NameUnused(reports, chain);
    return chain;
}

SeasonChain ChainEndingAt(const std::string& folder, const std::string& savedSha256) {
    const FolderReports found = ReportsIn(folder);
    SeasonChain chain = ChainOf(found.reports, savedSha256);
    chain.unread = found.skipped;
    return chain;
}

namespace {

// The season whose league the league read has the same teams and most players of, and the
// closest match of all.
struct RosterCandidate {
    const SeasonRecord* record = nullptr;
    RosterMatch match;
};

bool Closer(const RosterMatch& a, const RosterMatch& b) {
    return a.sameTeams != b.sameTeams ? a.sameTeams : a.shared > b.shared;
}

Continuation Continuing(const std::vector<FolderReport>& reports, std::string continues,
                        SeasonJoin joined) {
    Continuation continuation{ChainOf(reports, continues), std::move(continues), joined};
    if (continuation.chain.NextNumber() > kMostSeasons) {
        return {{}, "", {SeasonJoin::How::TooMany}};
    }
    return continuation;
}

}  // namespace

Continuation ContinuationOf(const std::vector<FolderReport>& reports, const LeagueFileStamp& read,
                            const LeagueRoster& roster) {
    const KnownSeasons known(reports);
    if (read.sha256.empty()) {
        return {};
    }
    if (known.ReportSaving(read.sha256) != nullptr || known.Carried(read.sha256) != nullptr) {
        return Continuing(reports, read.sha256, {SeasonJoin::How::SameFile});
    }
    // The league a season read, read again: that season played once more.
    for (const auto& [record, teller] : known.All()) {
        if (record->read.sha256 == read.sha256) {
            return Continuing(reports, record->continues, record->joined);
        }
    }
    RosterCandidate best;
    for (const FolderReport* report : known.Own()) {
        const SeasonRecord& record = report->page.record;
        if (record.roster.empty()) {
            continue;  // saved before the records kept the players
        }
        const RosterMatch match = MatchOf(roster, record.roster);
        if (best.record == nullptr || Closer(match, best.match) ||
            (match.shared == best.match.shared && match.sameTeams == best.match.sameTeams &&
             record.savedAt.unixSeconds > best.record->savedAt.unixSeconds)) {
            best = {&record, match};
        }
    }
    if (best.record == nullptr) {
        return {};
    }
    if (Continues(best.match)) {
        return Continuing(reports, best.record->saved.sha256,
                          {SeasonJoin::How::SamePlayers, best.match.shared, best.match.players});
    }
    return {{},
            "",
            {best.match.sameTeams ? SeasonJoin::How::OtherPlayers : SeasonJoin::How::OtherTeams,
             best.match.shared, best.match.players}};
}

std::vector<KnownReport> KnownReportsOf(const SeasonChain& chain,
                                        const std::vector<FolderReport>& reports) {
    // The reports are by name, as ReportsIn and PutReport keep them.
    std::vector<KnownReport> known;
    for (const ChainedSeason& season : chain.seasons) {
        for (const std::string& name : season.reports) {
            const auto report =
                std::lower_bound(reports.begin(), reports.end(), name,
                                 [](const FolderReport& read, const std::string& wanted) {
                                     return read.name < wanted;
                                 });
            if (report != reports.end() && report->name == name && !report->stamp.empty()) {
                known.push_back({name, report->stamp, season.number, season.record.saved.sha256,
                                 report->page.state == PageRecord::State::PageEdited});
            }
        }
    }
    return known;
}

std::vector<SeasonRecord> EarlierSeasonsOf(const SeasonChain& chain) {
    const std::size_t skipped =
        chain.seasons.size() > kMostEarlierSeasons ? chain.seasons.size() - kMostEarlierSeasons : 0;
    std::vector<SeasonRecord> earlier;
    for (std::size_t i = skipped; i < chain.seasons.size(); ++i) {
        earlier.push_back(chain.seasons[i].record);
        earlier.back().season = chain.seasons[i].number;
    }
    return earlier;
}
