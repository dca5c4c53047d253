#include "report/season_chain.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>

#include "data/team_data_reader.h"
#include "data/utf8_path.h"
#include "report/off_season_report.h"
#include "report/season_page.h"

namespace {

bool ByName(const FolderReport& a, const FolderReport& b) {
    return a.name < b.name;
}

FolderReport ReportAt(const std::filesystem::path& path) {
    return {Utf8FromPath(path.filename()), RecordOfPage(ReadWholeFile(Utf8FromPath(path)).bytes)};
}

}  // namespace

std::vector<FolderReport> ReportsIn(const std::string& folder) {
    std::vector<FolderReport> reports;
    std::error_code error;
    const std::filesystem::path path = PathFromUtf8(folder.empty() ? "." : folder);
    for (std::filesystem::directory_iterator entry(path, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = Utf8FromPath(entry->path().filename());
        if (name.size() > kReportSuffix.size() && name.ends_with(kReportSuffix)) {
            reports.push_back(ReportAt(entry->path()));
        }
    }
    std::sort(reports.begin(), reports.end(), ByName);
    return reports;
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

// The report of the season that saved the league of the hash in the given state: the one named
// after its saved league where there are several (a copy of a report); nullptr for none.
const FolderReport* ReportSaving(const std::vector<FolderReport>& reports,
                                 const std::string& sha256, PageRecord::State state) {
    const FolderReport* found = nullptr;
    for (const FolderReport& report : reports) {
        if (report.page.state == state && report.page.record.saved.sha256 == sha256 &&
            (found == nullptr || report.name == ReportPathFor(report.page.record.saved.name))) {
            found = &report;
        }
    }
    return found;
}

// A season's record as a later report carries it, and that report's file name.
struct CarriedSeason {
    const SeasonRecord* record;
    const std::string* carriedBy;
};

// The record without the seasons it carries, as the chain holds it.
SeasonRecord OwnSeason(const SeasonRecord& record) {
    SeasonRecord own = record;
    own.earlier.clear();
    return own;
}

}  // namespace

SeasonChain ChainOf(const std::vector<FolderReport>& reports, const std::string& savedSha256) {
    SeasonChain chain;
    for (const FolderReport& report : reports) {
        if (report.page.state == PageRecord::State::Altered ||
            report.page.state == PageRecord::State::Unreadable) {
            chain.damaged.push_back(report.name);
        }
    }
    // The seasons the reports taken so far carry, by the hash of the league each saved; an older
    // report's over a newer one's, since it goes on where the folder's reports stop.
    std::map<std::string, CarriedSeason> carried;
    std::set<std::string> seen;  // saved hashes, so that a ring of edited files ends
    std::string wanted = savedSha256;
    const FolderReport* altered = nullptr;
    while (seen.insert(wanted).second) {
        const FolderReport* report = ReportSaving(reports, wanted, PageRecord::State::Valid);
        const auto known = carried.find(wanted);
        // A report in the folder is taken when it read the league the later report says this
        // season read: so it can be linked, and the chain before it stays the one proved.
        if (report != nullptr &&
            (known == carried.end() ||
             report->page.record.read.sha256 == known->second.record->read.sha256)) {
            chain.seasons.push_back({OwnSeason(report->page.record), report->name, "", 0});
            for (const SeasonRecord& earlier : report->page.record.earlier) {
                carried[earlier.saved.sha256] = {&earlier, &report->name};
            }
            wanted = report->page.record.read.sha256;
            continue;
        }
        altered =
            report == nullptr ? ReportSaving(reports, wanted, PageRecord::State::Altered) : nullptr;
        if (altered != nullptr || known == carried.end()) {
            break;  // an edited report proves nothing, not even what it carries
        }
        if (report != nullptr) {
            chain.disagreeing.push_back(report->name);
        }
        const SeasonRecord& record = *known->second.record;
        chain.seasons.push_back({record, "", *known->second.carriedBy, 0});
        wanted = record.read.sha256;
    }
    std::reverse(chain.seasons.begin(), chain.seasons.end());
    const int first = chain.seasons.empty() ? 1 : chain.seasons.front().record.season;
    for (std::size_t i = 0; i < chain.seasons.size(); ++i) {
        chain.seasons[i].number = first + static_cast<int>(i);
    }
    chain.altered = altered != nullptr ? altered->name : "";
    chain.broken = altered != nullptr || first > 1;
    return chain;
}

SeasonChain ChainEndingAt(const std::string& folder, const std::string& savedSha256) {
    return ChainOf(ReportsIn(folder), savedSha256);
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
