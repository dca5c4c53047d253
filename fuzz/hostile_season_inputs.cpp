// Writes the reports that cost the season record's reader the most its limits allow to the folder
// given, each as a page (NAME.html) and as its record block alone (NAME.json), for the fuzz
// target to read within its time limit per input. Exits 1 when the largest record is no longer
// one the reader takes, since it would then cost the reader less than it could.

#include <filesystem>
#include <iostream>
#include <string>
#include <utility>

#include "hostile_reports.h"
#include "report/season_page.h"
#include "tool_runner.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: hostile_season_inputs FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const std::pair<const char*, std::string> reports[] = {
        {"many_keys", ReportOfManyKeys(250'000)},
        {"deepest", ReportOfDeepestValues()},
        {"largest", ReportOfLargestRecord()},
    };
    for (const auto& [name, page] : reports) {
        WriteBytes(folder / (std::string(name) + ".html"), page);
        WriteBytes(folder / (std::string(name) + ".json"), RecordBlockOf(page));
    }
    if (RecordOfPage(reports[2].second).state != PageRecord::State::Valid) {
        std::cerr << "the largest record is not read\n";
        return 1;
    }
    return 0;
}
