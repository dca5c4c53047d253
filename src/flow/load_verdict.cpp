#include "flow/load_verdict.h"

#include "data/check_text.h"
#include "data/sha256.h"
#include "data/team_data_format.h"
#include "data/team_data_reader.h"
#include "data/utf8_path.h"
#include "draft/rookie_file.h"
#include "flow/game_flow.h"
#include "game/game_end.h"

namespace {

std::string ReadErrorLine(int readError) {
    const ReadErrorMessage error = ReadErrorOf(readError);
    return error.title + ": " + error.text;
}

// Why the file has no layout: it was not read, or the line after its first separator is not a
// team comment.
std::string HeaderFault(const WholeFile& file, const std::string& fileName) {
    if (std::string fault = UnreadReason(file, fileName); !fault.empty()) {
        return fault;
    }
    const std::string header = FirstHeaderLineOfBytes(file.bytes);
    if (header.empty()) {
        // Described rather than quoted: quoted whole, the separator alone would fill the line
        // the game's message has for the reason.
        return "最初の500行に区切り行(\";\" のあとに \"-\" が" +
               std::to_string(kSeparatorLine.size() - 1) + "個の行)がないか、その次の行が空です";
    }
    return "最初の区切り行の次の行がチームのコメント行ではありません: \"" + Printable(header) +
           "\"";
}

std::string SectionName(const CheckFailure& failure) {
    switch (failure.section) {
        case CheckSection::Block:
            return "チームのブロック";
        case CheckSection::TeamLine:
            return "チーム行";
        case CheckSection::StadiumLine:
            return "球場行";
        case CheckSection::UniformLine:
            return "UNIFORM行";
        case CheckSection::Manager:
            return "監督";
        case CheckSection::Fielder:
            return "野手" + std::to_string(failure.slot);
        case CheckSection::Pitcher:
            return "投手" + std::to_string(failure.slot);
        case CheckSection::Symbol:
            return "SYMBOL";
    }
    return "";
}

// The number the reader gives the end of the file: one past the last line with a line end.
int EndOfFileLine(std::string_view bytes) {
    TextBuffer buffer{bytes};
    while (buffer.next <= buffer.bytes.size()) {
        ReadNextLine(buffer);
    }
    return buffer.lineNumber;
}

bool SameRecord(const CheckFailure& a, const CheckFailure& b) {
    return a.team == b.team && a.section == b.section && a.slot == b.slot;
}

// The team, the line and the record: チーム3「白砂タートルズ」 57行目 野手7
std::string RecordPlace(const CheckFailure& failure) {
    std::string text =
        "チーム" + std::to_string(failure.team) + "「" + Printable(failure.teamName) + "」 ";
    if (failure.line > 0) {
        text += std::to_string(failure.line) + "行目 ";
    }
    return text + SectionName(failure);
}

// One failed check: チーム3「白砂タートルズ」 57行目 野手7 14列目(実): "X"
std::string DescribeFailure(const CheckFailure& failure) {
    std::string text = RecordPlace(failure);
    if (failure.section == CheckSection::Block) {
        return text + "がファイルにありません";
    }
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
    const WholeFile file = ReadWholeFile(fileName);
    const std::string& bytes = file.bytes;
    ReadTrace trace;
    const LoadResult loaded = LoadLeague(teams, bytes, &trace);
    LoadVerdict verdict{loaded.layout,
                        loaded.readError,
                        {},
                        {Utf8FromPath(PathFromUtf8(fileName).filename()), Sha256Hex(bytes)}};
    if (loaded.readError == 0) {
        return verdict;
    }
    const int layout = loaded.layout;
    if (layout == 0) {
        verdict.report = {ReadErrorLine(3), HeaderFault(file, fileName)};
        return verdict;
    }
    verdict.report.push_back(ReadErrorLine(layout));
    // A record the reader took from the end of the file fails in every column; one line says why.
    const int endOfFile = EndOfFileLine(bytes);
    const CheckFailure* previous = nullptr;
    for (const CheckFailure& failure : ListCheckFailures(teams, layout, &trace)) {
        if (failure.line != endOfFile) {
            verdict.report.push_back(DescribeFailure(failure));
        } else if (previous == nullptr || !SameRecord(*previous, failure)) {
            verdict.report.push_back(
                RecordPlace(failure) +
                ": ファイルが終わっています(行末のない最後の行は読まれません)");
        }
        previous = &failure;
    }
    return verdict;
}

std::vector<std::string> RookieFileReport(const std::string& fileName, RookieFileShape shape) {
    WholeFile read = ReadWholeFile(fileName);
    std::string fault = UnreadReason(read, fileName);
    const RookieFile file = SplitRookieFile(std::move(read.bytes), shape);
    if (fault.empty()) {
        fault = MissingLinesFault(file, shape);
    }
    if (!fault.empty()) {
        return {kBadGameFileText, fault};
    }
    std::vector<std::string> report;
    for (const RookieFault& place : ListRookieFaults(file, shape)) {
        report.push_back(DescribeRookieFault(place));
    }
    if (!report.empty()) {
        report.insert(report.begin(), kBadGameFileText);
    }
    return report;
}
