#include "report/season_chain.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

#include "data/team_data_reader.h"
#include "data/utf8_path.h"
#include "report/off_season_report.h"
#include "report/season_page.h"

namespace {

constexpr std::string_view kReportSuffix = ".report.html";

struct FolderReport {
    std::string name;
    PageRecord page;
};

// Every report of the folder, by file name.
std::vector<FolderReport> ReportsIn(const std::string& folder) {
    std::vector<FolderReport> reports;
    std::error_code error;
    const std::filesystem::path path = PathFromUtf8(folder.empty() ? "." : folder);
    for (std::filesystem::directory_iterator entry(path, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = Utf8FromPath(entry->path().filename());
        if (name.size() > kReportSuffix.size() && name.ends_with(kReportSuffix)) {
            reports.push_back({name, RecordOfPage(ReadWholeFile(Utf8FromPath(entry->path())))});
        }
    }
    std::sort(reports.begin(), reports.end(),
              [](const FolderReport& a, const FolderReport& b) { return a.name < b.name; });
    return reports;
}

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

}  // namespace

SeasonChain ChainEndingAt(const std::string& folder, const std::string& savedSha256) {
    const std::vector<FolderReport> reports = ReportsIn(folder);
    SeasonChain chain;
    for (const FolderReport& report : reports) {
        if (report.page.state == PageRecord::State::Altered ||
            report.page.state == PageRecord::State::Unreadable) {
            chain.damaged.push_back(report.name);
        }
    }
    std::set<std::string> seen;  // saved hashes, so that a ring of edited files ends
    std::string wanted = savedSha256;
    while (seen.insert(wanted).second) {
        const FolderReport* report = ReportSaving(reports, wanted, PageRecord::State::Valid);
        if (report == nullptr) {
            break;
        }
        chain.seasons.push_back({report->page.record, report->name, 0});
        wanted = report->page.record.read.sha256;
    }
    std::reverse(chain.seasons.begin(), chain.seasons.end());
    const int first = chain.seasons.empty() ? 1 : chain.seasons.front().record.season;
    for (std::size_t i = 0; i < chain.seasons.size(); ++i) {
        chain.seasons[i].number = first + static_cast<int>(i);
    }
    const FolderReport* altered = ReportSaving(reports, wanted, PageRecord::State::Altered);
    chain.altered = altered != nullptr ? altered->name : "";
    chain.broken = altered != nullptr || first > 1;
    return chain;
}
