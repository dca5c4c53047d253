// kelvoro-check FILE [--write OUT [--arrange]]
// kelvoro-check --rookies FILE
// kelvoro-check --rookie-class FILE
// kelvoro-check --rookies-to-csv FILE CSV | --rookies-from-csv CSV FILE
// kelvoro-check --rookie-class-to-csv FILE CSV | --rookie-class-from-csv CSV FILE
// kelvoro-check --version
//
// Tells whether the game accepts a team data text, reading it exactly as the game's loader does,
// in Japanese for the player at a command prompt, the file named first (it may have been dropped
// on the tool). Accepted: "FILE: ゲームが読み込めます（レイアウト1）" and exit 0; with --write the
// league is written to OUT as the game saves it (--arrange orders the pitching staffs first, as
// saving does). Refused: "FILE: ゲームは読み込めません", the game's read error and one line for
// each place that failed; exits 1. With --rookies, FILE is a rookie file (Data/Rookie.dat),
// checked as the draft checks it;
// with --rookie-class, a class of the player's own (Data/RookieClass.dat). The CSV options write
// such a file as CSV for a spreadsheet, or the file of a CSV, through the game's own safe save; a
// CSV that is refused, or holds a value the draft cannot use, writes nothing and exits 1. Bad
// arguments: prints the usage and exits 2.

#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "data/check_text.h"
#include "data/file_replace.h"
#include "data/team_data_reader.h"
#include "data/team_data_writer.h"
#include "draft/rookie_csv.h"
#include "draft/rookie_file.h"
#include "flow/load_verdict.h"

namespace {

constexpr char kUsage[] =
    "使い方: kelvoro-check ファイル [--write 書き出し先 [--arrange]]\n"
    "        kelvoro-check --rookies ファイル\n"
    "        kelvoro-check --version\n"
    "  ファイル            確かめるチームデータテキスト\n"
    "  --write 書き出し先  読み込めたリーグを、ゲームが保存するとおりに書き出す\n"
    "  --arrange           書き出す前に、保存と同じく各チームの投手を並べ替える\n"
    "  --rookies           ファイルを新人のファイル（Data/Rookie.dat）として、\n"
    "                      ドラフトと同じく確かめる\n"
    "  --version           バージョンを表示する\n";

// The rookie options, in the players' language.
constexpr char kRookieUsage[] =
    "        kelvoro-check --rookie-class ファイル\n"
    "        kelvoro-check --rookies-to-csv ファイル CSV\n"
    "        kelvoro-check --rookies-from-csv CSV ファイル\n"
    "        kelvoro-check --rookie-class-to-csv ファイル CSV\n"
    "        kelvoro-check --rookie-class-from-csv CSV ファイル\n"
    "  --rookie-class      ファイルを自作の新人クラス（Data/RookieClass.dat）として\n"
    "                      確かめる\n"
    "  --rookies-to-csv    新人のファイルを表計算ソフト用の CSV に書き出す\n"
    "                      （UTF-8、BOM 付き。1行に1人、1つのセルに1つの評価）\n"
    "  --rookies-from-csv  CSV（UTF-8 か Shift-JIS）から新人のファイルを書く。\n"
    "                      CSV がおかしいか、ゲームで使えない値があるときは、\n"
    "                      CSV の行と列を示して何も書かない\n"
    "  --rookie-class-to-csv, --rookie-class-from-csv\n"
    "                      同じことを自作の新人クラスについて行う\n"
    "  書き換えたファイルの前の中身は、名前に .bak を足したファイルに残る\n";

// What a player who started the tool from Explorer reads first.
constexpr char kIntroduction[] =
    "kelvoro-check: チームデータテキストをゲームが読み込めるかを確かめ、\n"
    "読み込めないときはどのチームの何行目のどの列がおかしいかを表示します。\n"
    "コマンドプロンプトでこのフォルダに移り「kelvoro-check.exe ファイル名」と\n"
    "打つか、チームデータテキストをこの kelvoro-check.exe の上にドロップします。\n";

struct Arguments {
    std::string file;
    std::optional<std::string> writeTo;
    bool arrange = false;
    bool rookies = false;
    RookieFileShape shape = kRookieFileShape;  // with rookies
};

// A rookie file to CSV or back: the file's shape, and from where to where.
struct CsvJob {
    bool toCsv = false;
    RookieFileShape shape = kRookieFileShape;
    std::string from;
    std::string to;
};

std::optional<CsvJob> ParseCsvJob(const std::vector<std::string>& args) {
    const struct {
        const char* option;
        bool toCsv;
        RookieFileShape shape;
    } jobs[] = {
        {"--rookies-to-csv", true, kRookieFileShape},
        {"--rookies-from-csv", false, kRookieFileShape},
        {"--rookie-class-to-csv", true, kRookieClassShape},
        {"--rookie-class-from-csv", false, kRookieClassShape},
    };
    for (const auto& job : jobs) {
        if (args.size() == 3 && args[0] == job.option && !args[1].starts_with("--") &&
            !args[2].starts_with("--")) {
            return CsvJob{job.toCsv, job.shape, args[1], args[2]};
        }
    }
    return std::nullopt;
}

std::optional<Arguments> ParseArguments(const std::vector<std::string>& args) {
    Arguments arguments;
    bool haveFile = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view argument = args[i];
        if (argument == "--write" && i + 1 < args.size() && !arguments.writeTo) {
            arguments.writeTo = args[++i];
        } else if (argument == "--arrange" && !arguments.arrange) {
            arguments.arrange = true;
        } else if ((argument == "--rookies" || argument == "--rookie-class") &&
                   !arguments.rookies) {
            arguments.rookies = true;
            arguments.shape = argument == "--rookies" ? kRookieFileShape : kRookieClassShape;
        } else if (!argument.starts_with("--") && !haveFile) {
            arguments.file = argument;
            haveFile = true;
        } else {
            return std::nullopt;
        }
    }
    if (!haveFile || (arguments.arrange && !arguments.writeTo) ||
        (arguments.rookies && arguments.writeTo)) {
        return std::nullopt;
    }
    return arguments;
}

int CheckRookieFile(const std::string& file, RookieFileShape shape) {
    const std::vector<std::string> report = RookieFileReport(file, shape);
    if (report.empty()) {
        std::cout << file << ": ドラフトに使えます（名前" << shape.names << "行、野手"
                  << shape.fielders << "行、投手" << shape.pitchers << "行）\n";
        return 0;
    }
    std::cout << file << ": ドラフトには使えません\n";
    for (const std::string& line : report) {
        std::cout << line << '\n';
    }
    return 1;
}

// Writes the bytes as the game saves, the old file kept as .bak; false, said on stderr, when it
// cannot.
bool Written(const std::string& path, const std::string& bytes) {
    const FileReplaceResult result = ReplaceFileContents(path, bytes);
    if (!result.ok) {
        std::cerr << path << ": " << result.reason << '\n';
    }
    return result.ok;
}

// The bytes of the file to read, or "" (said) when there are none.
std::string BytesToRead(const std::string& path) {
    WholeFile read = ReadWholeFile(path);
    if (read.status != WholeFile::Status::Read) {
        std::cout << path << ": " << UnreadReason(read, path) << '\n';
    }
    return std::move(read.bytes);
}

int RookieFileToCsv(const CsvJob& job) {
    const std::string bytes = BytesToRead(job.from);
    if (bytes.empty()) {
        return 1;
    }
    const RookieFile file = SplitRookieFile(bytes, job.shape);
    if (const std::string fault = MissingLinesFault(file, job.shape); !fault.empty()) {
        std::cout << job.from << ": " << fault << '\n';
        return 1;
    }
    if (!Written(job.to, RookieCsvBytes(file, job.shape))) {
        return 1;
    }
    std::cout << job.to << " を書きました(" << job.shape.Lines() << "行)\n";
    const std::vector<RookieFault> faults = ListRookieFaults(file, job.shape);
    if (!faults.empty()) {
        std::cout << job.from << " にはゲームで使えない箇所があります(CSV で直せます):\n";
        for (const RookieFault& fault : faults) {
            std::cout << DescribeRookieFault(fault) << '\n';
        }
    }
    return 0;
}

int RookieFileFromCsvFile(const CsvJob& job) {
    const std::string bytes = BytesToRead(job.from);
    if (bytes.empty()) {
        return 1;
    }
    const RookieCsvImport import = RookieFileFromCsv(bytes, job.shape);
    if (!import.file) {
        std::cout << job.from << " " << DescribeCsvFault(import.fault) << '\n';
        return 1;
    }
    const std::vector<RookieFault> faults = ListRookieFaults(*import.file, job.shape);
    for (const RookieFault& fault : faults) {
        std::cout << job.from << " " << DescribeCsvFault(CsvPlaceOf(import, fault)) << '\n';
    }
    if (!faults.empty() || !Written(job.to, RookieFileBytes(*import.file))) {
        return 1;
    }
    std::cout << job.to << " を書きました\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args = ToolArguments(argc, argv);
    HoldOwnConsoleWindow(kIntroduction);
    if (PrintVersionIfAsked(args, "kelvoro-check")) {
        return 0;
    }
    if (const std::optional<CsvJob> job = ParseCsvJob(args)) {
        return job->toCsv ? RookieFileToCsv(*job) : RookieFileFromCsvFile(*job);
    }
    const std::optional<Arguments> arguments = ParseArguments(args);
    if (!arguments) {
        std::cerr << kUsage << kRookieUsage;
        return 2;
    }

    if (arguments->rookies) {
        return CheckRookieFile(arguments->file, arguments->shape);
    }

    League teams;
    const LoadVerdict verdict = LoadAsTheGameDoes(teams, arguments->file);
    if (verdict.readError != 0) {
        std::cout << arguments->file << ": ゲームは読み込めません\n";
        for (const std::string& line : verdict.report) {
            std::cout << line << '\n';
        }
        return 1;
    }
    std::cout << arguments->file << ": ゲームが読み込めます（レイアウト" << verdict.layout
              << "）\n";

    if (arguments->writeTo) {
        if (arguments->arrange) {
            ArrangePitchingStaff(teams);
        }
        const WriteResult result = WriteTeamData(teams, 1, *arguments->writeTo);
        if (!result.ok) {
            std::cerr << *arguments->writeTo << ": " << result.reason << '\n';
            return 1;
        }
    }
    return 0;
}
