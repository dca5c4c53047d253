/*
 * Converts a rookie file to CSV text and back, with both directions taking their cell order from
 * RookieColumnsOf. Export cuts the file's lines into fields and writes them as rows under a fixed
 * heading. Import decodes the text, splits it into rows, compares the heading, turns the rows into
 * lines grouped by section, and joins the groups once their sizes fit the shape. The first fault
 * ends an import. The CSV line numbers gathered on the way let CsvPlaceOf point a later complaint
 * about the file back to a cell.
 */
#include "draft/rookie_csv.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/check_text.h"
#include "data/sjis.h"
#include "data/text_utils.h"
#include "data/utf8.h"
#include "table/list_columns.h"

namespace {

// Export puts this mark first and import strips it, since it would otherwise become part of the
// first heading and make the comparison fail.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Section indexes this array, the collected sections and the counts of the shape, so all of them
// must keep the order names, fielders, pitchers, which is also the order of the file's lines.
constexpr std::array<const char*, 3> kSections = {"名前", "野手", "投手"};
enum Section { Name, Fielder, Pitcher };

// Column numbers count from 1 as the player sees them, while cells count from 0; hence the - 1
// wherever a column picks a cell.
constexpr int kSectionColumn = 1;
constexpr int kNameColumn = 2;
// The first column of each kind's fields: 18 of a fielder, 11 of a pitcher (RookieColumnsOf).
constexpr int kFielderColumn = 3;
// 3 + 18 = 21, so the last pitcher column below is 21 + 11 - 1 = 31. The 18 and 11 must match the
// sizes of the tables behind RookieColumnsOf, or cells and headings drift apart.
constexpr int kPitcherColumn = kFielderColumn + 18;
constexpr int kCsvColumns = kPitcherColumn + 11 - 1;

// The first CSV column of a kind's fields.
int FirstColumnOf(PlayerKind kind) {
    return kind == PlayerKind::Pitcher ? kPitcherColumn : kFielderColumn;
}

std::vector<std::string> Headings() {
    std::vector<std::string> headings = {"区分", "名前"};
    for (const PlayerKind kind : {PlayerKind::Fielder, PlayerKind::Pitcher}) {
        const bool pitcher = kind == PlayerKind::Pitcher;
        // Same order as in PutRatingRow and RatingLine, so a heading stands over its own field.
        // The result has 2 + 18 + 11 = 31 entries, which DescribeCsvFault relies on when it
        // indexes by column.
        for (const RookieColumn& column : RookieColumnsOf(kind)) {
            headings.push_back(std::string(pitcher ? "投手 " : "野手 ") +
                               TitleOfRecordColumn(pitcher, column.column));
        }
    }
    return headings;
}

// --- Writing ---

void PutCell(std::string& csv, const std::string& value) {
    // Blanks at the ends force quotes as well, so that they stay visible as part of the value. An
    // empty value is written as nothing at all.
    const bool quoted = value.find_first_of(",\"\r\n") != std::string::npos ||
                        (!value.empty() && TrimBlanks(value) != value);
    if (!quoted) {
        csv += value;
        return;
    }
    csv += '"';
    for (const char c : value) {
        // A quote inside the value is doubled: a"b is written as "a""b", which ReadCell turns back
        // into a"b.
        csv += c == '"' ? "\"\"" : std::string(1, c);
    }
    csv += '"';
}

void PutRow(std::string& csv, const std::vector<std::string>& cells) {
    for (std::size_t c = 0; c < cells.size(); ++c) {
        if (c > 0) {
            csv += ',';
        }
        PutCell(csv, cells[c]);
    }
    csv += "\r\n";
}

template <typename Record>
void PutRatingRow(std::string& csv, const Record& record, PlayerKind kind, Section section) {
    // All 31 cells exist from the start, and those outside the kind's range stay empty, as AddRow
    // demands when the row is read again.
    std::vector<std::string> cells(kCsvColumns);
    cells[0] = kSections[section];
    // A position from 0: a fielder's fields start at cell 2, a pitcher's at cell 20.
    int at = FirstColumnOf(kind) - 1;
    for (const RookieColumn& column : RookieColumnsOf(kind)) {
        cells[static_cast<std::size_t>(at++)] = PlayerColumn(record, column.column);
    }
    PutRow(csv, cells);
}

// --- Reading ---

struct CsvRow {
    int line = 0;  // where the row starts
    std::vector<std::string> cells;
};

// The text as UTF-8: after a byte order mark, or when it is UTF-8 throughout, as it stands; else
// read as Shift-JIS.
std::string CsvText(std::string_view csv) {
    if (csv.starts_with(kByteOrderMark)) {
        return std::string(csv.substr(kByteOrderMark.size()));
    }
    // A single invalid sequence sends the whole text, not just the rest, to the Shift-JIS decoder.
    // Text made up of ASCII alone passes as UTF-8.
    for (std::size_t at = 0; at < csv.size();) {
        const Utf8Char c = ReadUtf8(csv, at);
        if (!c.valid) {
            return DecodeShiftJis(csv);
        }
        at += c.length;
    }
    return std::string(csv);
}

// Reads the text once from front to back. at_ and line_ move together, so that a fault can name
// its line. The reader holds a view, so the text must outlive it; the cells it hands out are
// copies.
class CsvReader {
  public:
    explicit CsvReader(std::string_view text) : text_(text) {}

    // The rows of the text, or the fault that ends the reading.
    std::optional<RookieCsvFault> ReadRows(std::vector<CsvRow>& rows) {
        // A line end after the last row starts no further row, whereas a blank line in between
        // gives a row with one empty cell.
        while (at_ < text_.size()) {
            CsvRow row{line_, {}};
            for (;;) {
                std::string cell;
                const int column = static_cast<int>(row.cells.size()) + 1;
                if (std::optional<RookieCsvFault> fault = ReadCell(cell, column)) {
                    return fault;
                }
                row.cells.push_back(std::move(cell));
                // After a successful ReadCell, at_ stands on a comma, on a line end or at the end
                // of the text. A comma promises another cell even when nothing follows: "a," gives
                // two cells, the second empty.
                if (at_ < text_.size() && text_[at_] == ',') {
                    ++at_;
                    continue;
                }
                break;
            }
            SkipLineEnd();
            rows.push_back(std::move(row));
        }
        return std::nullopt;
    }

  private:
    // Reads text_[at_] without a check, so callers first make sure that at_ is inside the text.
    bool AtLineEnd() const { return text_[at_] == '\r' || text_[at_] == '\n'; }

    // Steps over CR LF, LF or CR at at_ and counts the line.
    void SkipLineEnd() {
        if (at_ >= text_.size()) {
            return;
        }
        // CR LF is taken as one step; otherwise it would count as two lines and shift later line
        // numbers.
        at_ += text_.compare(at_, 2, "\r\n") == 0 ? 2 : 1;
        ++line_;
    }

    // Reads one cell and returns nothing on success. A cell counts as quoted only if the quote is
    // its very first character: with a blank before it, the quote is met in the plain branch and
    // refused.
    std::optional<RookieCsvFault> ReadCell(std::string& cell, int column) {
        if (at_ >= text_.size() || text_[at_] != '"') {
            for (; at_ < text_.size() && text_[at_] != ',' && !AtLineEnd(); ++at_) {
                if (text_[at_] == '"') {
                    return RookieCsvFault{line_, column,
                                          "\" を含む値は全体を \" で囲み、\" を \"\" と書きます"};
                }
                cell += text_[at_];
            }
            return std::nullopt;
        }
        // A missing closing quote shows up only at the end of the text, perhaps many lines later,
        // so the fault names the line where the value began.
        const int startLine = line_;
        for (++at_;;) {
            if (at_ >= text_.size()) {
                return RookieCsvFault{startLine, column,
                                      "\" で始まった値が \" で閉じられていません"};
            }
            if (text_[at_] == '"') {
                // Two quotes in a row stand for one quote in the value; a single one closes it.
                if (text_.compare(at_, 2, "\"\"") != 0) {
                    break;
                }
                cell += '"';
                at_ += 2;
            } else if (AtLineEnd()) {
                // The break is kept in the value exactly as written, and SkipLineEnd still counts
                // it, so the lines after it keep their right numbers.
                const std::size_t from = at_;
                SkipLineEnd();
                cell += text_.substr(from, at_ - from);
            } else {
                cell += text_[at_++];
            }
        }
        ++at_;
        // Only a comma, a line end or the end of the text may follow the closing quote; "a"b is
        // refused.
        if (at_ < text_.size() && text_[at_] != ',' && !AtLineEnd()) {
            return RookieCsvFault{line_, column, "閉じる \" のあとに , か改行がありません"};
        }
        return std::nullopt;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    int line_ = 1;
};

// A row of nothing but commas counts as empty. A cell holding a single blank does not, so such a
// row goes on to AddRow.
bool AllEmpty(const CsvRow& row) {
    for (const std::string& cell : row.cells) {
        if (!cell.empty()) {
            return false;
        }
    }
    return true;
}

// The value's Shift-JIS bytes, or why a line of the file cannot hold it.
std::optional<std::string> CellFault(const std::string& value) {
    // What comes back is the reason for a refusal, and nothing when the value can be held. Quoted
    // cells can contain breaks, but a break would split the line of the rookie file.
    if (value.find_first_of("\r\n") != std::string::npos) {
        return "値の中で改行はできません";
    }
    // A character that does not survive encoding and decoding makes the two texts differ.
    if (DecodeShiftJis(EncodeShiftJis(value)) != value) {
        return "Shift-JIS にない文字があります";
    }
    return std::nullopt;
}

// A rating line of the row's cells, or the fault of the first cell it cannot hold.
template <typename Record>
std::optional<RookieCsvFault> RatingLine(const CsvRow& row, std::string& line) {
    constexpr PlayerKind kind =
        std::is_same_v<Record, PitcherRecord> ? PlayerKind::Pitcher : PlayerKind::Fielder;
    const std::span<const RookieColumn> columns = RookieColumnsOf(kind);
    // A row may end early; the cells it lacks read as empty values.
    const auto cellAt = [&row](std::size_t n) -> std::string {
        const std::size_t at = static_cast<std::size_t>(FirstColumnOf(kind)) - 1 + n;
        return at < row.cells.size() ? row.cells[at] : "";
    };
    Record record;
    for (std::size_t n = 0; n < columns.size(); ++n) {
        const RookieColumn& column = columns[n];
        const int csvColumn = FirstColumnOf(kind) + static_cast<int>(n);
        const std::string value = column.trimmed ? TrimBlanks(cellAt(n)) : cellAt(n);
        if (const std::optional<std::string> fault = CellFault(value)) {
            return RookieCsvFault{row.line, csvColumn, *fault};
        }
        // The limit is in bytes, not characters: a width of 2 holds two ASCII letters or one
        // kanji.
        if (ShiftJisByteCount(value) > column.count) {
            return RookieCsvFault{row.line, csvColumn,
                                  QuotedValue(value) + " は長すぎます(" +
                                      std::to_string(column.count) + "バイトまで)"};
        }
        PlayerColumn(record, column.column) = value;
    }
    // The finished line is trimmed and cut again as the draft does it, to prove that the values
    // come back from their own columns. With an empty first value and a second one at byte 4, the
    // line starts with three spaces; trimming removes them, the second value moves to byte 1, and
    // the comparison below reports the first column.
    Record cut;
    if constexpr (std::is_same_v<Record, PitcherRecord>) {
        line = RookiePitcherLine(record);
        cut = RookiePitcherFromLine(TrimShiftJisBlanks(line));
    } else {
        line = RookieFielderLine(record);
        cut = RookieFielderFromLine(TrimShiftJisBlanks(line));
    }
    for (std::size_t n = 0; n < columns.size(); ++n) {
        const int field = columns[n].column;
        // A value of trust or vsLeft loses the spaces after it at the end of the line, as the
        // draft reads it.
        if (TrimRightBlanks(PlayerColumn(cut, field)) !=
            TrimRightBlanks(PlayerColumn(record, field))) {
            return RookieCsvFault{
                row.line, FirstColumnOf(kind) + static_cast<int>(n),
                "評価の行に書くと別の値に読まれます(行の最初の値は空にできません)"};
        }
    }
    return std::nullopt;
}

// The lines of one section as the rows give them, and the CSV line of each.
struct SectionLines {
    // The two lists grow together: entry n of one belongs to entry n of the other.
    std::vector<std::string> lines;
    std::vector<int> csvLines;
};

std::optional<RookieCsvFault> AddRow(const CsvRow& row, std::array<SectionLines, 3>& sections) {
    // ReadRows gives a row at least one cell, so this access needs no check. The name is compared
    // untrimmed, and a blank beside it makes the section unknown.
    const std::string& name = row.cells[0];
    int section = 0;
    while (section < 3 && name != kSections[static_cast<std::size_t>(section)]) {
        ++section;
    }
    if (section == 3) {
        return RookieCsvFault{row.line, kSectionColumn, "区分は 名前、野手、投手 のどれかです"};
    }
    const int first = section == Name      ? kNameColumn
                      : section == Fielder ? kFielderColumn
                                           : kPitcherColumn;
    const int last = section == Name      ? kNameColumn
                     : section == Fielder ? kPitcherColumn - 1
                                          : kCsvColumns;
    // Starts after the section column. A fielder row may fill columns 3 to 20, so a value in
    // column 2 or 21 is refused. Empty cells pass anywhere, even past column 31, but a lone blank
    // counts as a value.
    for (int c = 2; c <= static_cast<int>(row.cells.size()); ++c) {
        if ((c < first || c > last) && !row.cells[static_cast<std::size_t>(c) - 1].empty()) {
            return RookieCsvFault{
                row.line, c,
                std::string(c > kCsvColumns ? "見出しのない列です"
                                            : "この列は" + name + "の行のものではありません") +
                    "(値 " + QuotedValue(row.cells[static_cast<std::size_t>(c) - 1]) + ")"};
        }
    }
    std::string line;
    if (section == Name) {
        // A row that ends after its section cell gives an empty name.
        const std::string value = row.cells.size() > 1 ? TrimBlanks(row.cells[1]) : "";
        if (const std::optional<std::string> fault = CellFault(value)) {
            return RookieCsvFault{row.line, kNameColumn, *fault};
        }
        line = EncodeShiftJis(value);
    } else if (std::optional<RookieCsvFault> fault = section == Fielder
                                                         ? RatingLine<FielderRecord>(row, line)
                                                         : RatingLine<PitcherRecord>(row, line)) {
        return fault;
    }
    // Reached only by a row without faults, so sections never receives half a row.
    SectionLines& lines = sections[static_cast<std::size_t>(section)];
    lines.lines.push_back(std::move(line));
    lines.csvLines.push_back(row.line);
    return std::nullopt;
}

}  // namespace

std::string RookieCsvBytes(const RookieFile& file, RookieFileShape shape) {
    std::string csv(kByteOrderMark);
    PutRow(csv, Headings());
    // n runs through the lines of all sections, and the shape's counts decide where one section
    // ends and the next begins.
    for (int n = 1; n <= shape.Lines(); ++n) {
        // Trimmed before it is cut, as the draft does, because the byte positions of the fields
        // count from the first character that is not blank.
        const std::string_view line = TrimShiftJisBlanks(RookieFileLine(file, n));
        if (n <= shape.names) {
            std::vector<std::string> cells(kCsvColumns);
            cells[0] = kSections[Name];
            cells[1] = DecodeShiftJis(line);
            PutRow(csv, cells);
        } else if (n <= shape.names + shape.fielders) {
            PutRatingRow(csv, RookieFielderFromLine(line), PlayerKind::Fielder, Fielder);
        } else {
            PutRatingRow(csv, RookiePitcherFromLine(line), PlayerKind::Pitcher, Pitcher);
        }
    }
    return csv;
}

std::string DescribeCsvFault(const RookieCsvFault& fault) {
    std::string text = std::to_string(fault.line) + "行目 " + std::to_string(fault.column) + "列目";
    // A stray value can stand beyond column 31, where there is no heading; the text then gives the
    // numbers alone.
    if (fault.column >= 1 && fault.column <= kCsvColumns) {
        text += "(" + Headings()[static_cast<std::size_t>(fault.column) - 1] + ")";
    }
    return text + ": " + fault.reason;
}

RookieCsvImport RookieFileFromCsv(std::string_view csv, RookieFileShape shape) {
    RookieCsvImport import;
    // Kept in a variable because the reader only views it.
    const std::string text = CsvText(csv);
    std::vector<CsvRow> rows;
    if (std::optional<RookieCsvFault> fault = CsvReader(text).ReadRows(rows)) {
        import.fault = *fault;
        return import;
    }
    const std::vector<std::string> headings = Headings();
    // A missing row or cell compares as empty, so an empty CSV is refused at its first heading.
    // Heading cells beyond the 31 expected ones are not looked at.
    for (std::size_t c = 0; c < headings.size(); ++c) {
        const std::string found = rows.empty() || c >= rows[0].cells.size() ? "" : rows[0].cells[c];
        if (found != headings[c]) {
            import.fault = {1, static_cast<int>(c) + 1,
                            "見出しの行が違います: この列は " + QuotedValue(headings[c]) +
                                " です(" + QuotedValue(found) + " があります)"};
            return import;
        }
    }
    std::array<SectionLines, 3> sections;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        if (AllEmpty(rows[r])) {
            continue;
        }
        if (std::optional<RookieCsvFault> fault = AddRow(rows[r], sections)) {
            import.fault = *fault;
            return import;
        }
    }
    // Missing rows have no line of their own, so their fault points to the line after the start of
    // the last row.
    const int endLine = rows.empty() ? 1 : rows.back().line + 1;
    const std::array<int, 3> counts = {shape.names, shape.fielders, shape.pitchers};
    std::vector<std::string> lines;
    // Sections are checked in file order: a wrong number of names is reported before a wrong
    // number of fielders.
    for (std::size_t s = 0; s < 3; ++s) {
        const SectionLines& section = sections[s];
        const auto count = static_cast<std::size_t>(counts[s]);
        const std::string need =
            std::string(kSections[s]) + "の行は" + std::to_string(count) + "行です";
        // csvLines counts from 0, so index count is the first row too many: with 12 allowed,
        // csvLines[12] is the thirteenth row.
        if (section.lines.size() > count) {
            import.fault = {section.csvLines[count], kSectionColumn,
                            need + "(" + std::to_string(section.lines.size()) + "行あります)"};
            return import;
        }
        if (section.lines.size() < count) {
            import.fault = {
                endLine, kSectionColumn,
                need + "(" + std::to_string(section.lines.size()) + "行しかありません)"};
            return import;
        }
        // Appending section by section restores the file's order however the CSV mixes its rows.
        // csvLines is extended in step, so its entry n - 1 belongs to line n of the file.
        lines.insert(lines.end(), section.lines.begin(), section.lines.end());
        import.csvLines.insert(import.csvLines.end(), section.csvLines.begin(),
                               section.csvLines.end());
    }
    import.file = RookieFileOfLines(lines);
    return import;
}

// The fault must come from this import's own file, because its line number indexes csvLines. A
// start of 0 marks a fault in a name, which has a single column.
RookieCsvFault CsvPlaceOf(const RookieCsvImport& import, const RookieFault& fault) {
    int column = kNameColumn;
    if (fault.start > 0) {
        const PlayerKind kind =
            fault.section == kSections[Pitcher] ? PlayerKind::Pitcher : PlayerKind::Fielder;
        column = FirstColumnOf(kind);
        // Counts columns until the field with the fault's start byte is met. For a pitcher fault
        // at byte 16, four fields come before it, which gives column 21 + 4 = 25.
        for (const RookieColumn& field : RookieColumnsOf(kind)) {
            if (field.start == fault.start) {
                break;
            }
            ++column;
        }
    }
    return {import.csvLines[static_cast<std::size_t>(fault.line) - 1], column,
            "ゲームで使えない値です: " + RookieFaultValue(fault)};
}
