/*
 * Loads a league text and, when it is refused, explains the refusal in lines for the player. The
 * header line settles the layout first; without a layout no team is read, and the report says what
 * is wrong with the file or its header. Otherwise the teams are read and checked, and only a
 * failed check has its failures listed, with the trace filled during the read, and worded one line
 * each.
 */
#include "check_report.h"

#include <filesystem>
#include <fstream>

#include "data/team_data_format.h"
#include "data/team_data_reader.h"

namespace {

// The loader's titles and messages, as the game shows them.
constexpr char kInvalidFileMessage[] = "不正なデータファイルです。";
constexpr char kMissingOrInvalidFileMessage[] = "ファイルが存在しないか、不正なデータファイルです。";

std::string ReadErrorLine(int readError) {
    return "読み込みエラー" + std::to_string(readError) + ": " +
           (readError == 3 ? kMissingOrInvalidFileMessage : kInvalidFileMessage);
}

bool CanBeOpened(const std::string& fileName) {
    std::ifstream file(fileName, std::ios::binary);
    // Opening a directory as a stream can succeed on some systems, so being open is not enough.
    return file.is_open() && !std::filesystem::is_directory(fileName);
}

// Why the file has no layout: the line after its first separator is not a team comment.
std::string HeaderFault(const std::string& fileName, const std::string& header) {
    if (!CanBeOpened(fileName)) {
        return "ファイルを開けません: " + fileName;
    }
    if (header.empty()) {
        return "最初の500行に区切り行 \"" + std::string(kSeparatorLine) +
               "\" がないか、その次の行が空です";
    }
    return "最初の区切り行の次の行がチームのコメント行ではありません: \"" + header + "\"";
}

std::string SectionName(const CheckFailure& failure) {
    switch (failure.section) {
        case CheckSection::block:
            return "チームのブロック";
        case CheckSection::teamLine:
            return "チーム行";
        case CheckSection::stadiumLine:
            return "球場行";
        case CheckSection::uniformLine:
            return "UNIFORM行";
        case CheckSection::manager:
            return "監督";
        case CheckSection::fielder:
            return "野手" + std::to_string(failure.slot);
        case CheckSection::pitcher:
            return "投手" + std::to_string(failure.slot);
        case CheckSection::symbol:
            return "SYMBOL";
    }
    return "";
}

// The value as found; the reader's end-of-file marker and an empty value are named, since
// neither would show between quotes.
std::string ShownValue(const std::string& value) {
    if (value == kEndMarker) {
        return "(ファイルの終わり)";
    }
    if (value.empty()) {
        return "(空)";
    }
    return "\"" + value + "\"";
}

// One failed check: チーム3「白砂タートルズ」 57行目 野手7 14列目(実): "X"
std::string DescribeFailure(const CheckFailure& failure) {
    std::string text = "チーム" + std::to_string(failure.team) + "「" + failure.teamName + "」 ";
    if (failure.line > 0) {
        text += std::to_string(failure.line) + "行目 ";
    }
    text += SectionName(failure);
    // A missing block has no column or value to show, so the line ends here.
    if (failure.section == CheckSection::block) {
        return text + "がファイルにありません";
    }
    // Column 0 leaves out both column and label, as for a fault of a whole line; the label appears
    // only after a column, as in 14列目(実).
    if (failure.column > 0) {
        text += " " + std::to_string(failure.column) + "列目";
        if (!failure.label.empty()) {
            text += "(" + failure.label + ")";
        }
    }
    return text + ": " + ShownValue(failure.value);
}

}  // namespace

LoadVerdict LoadAsTheGameDoes(League& teams, const std::string& fileName) {
    LoadVerdict verdict;
    const std::string header = FirstHeaderLine(fileName);
    const int layout = HeaderLayout(header);
    if (layout == 0) {
        verdict.readError = 3;
        verdict.report = {ReadErrorLine(3), HeaderFault(fileName, header)};
        return verdict;
    }
    verdict.layout = layout;
    ReadTrace trace;
    // The caller's league is filled before it is checked, so after a refusal here it may already
    // hold what was read.
    ReadTeamData(teams, fileName, layout, &trace);
    // The check passes only by answering with the layout just read. For layout 2, an answer of 2
    // accepts the league; any other makes the read error 2, while 3 is kept for a file with no
    // layout.
    if (CheckTeamData(teams) == layout) {
        return verdict;
    }
    verdict.readError = layout;
    verdict.report.push_back(ReadErrorLine(layout));
    for (const CheckFailure& failure : ListCheckFailures(teams, layout, &trace)) {
        verdict.report.push_back(DescribeFailure(failure));
    }
    return verdict;
}
