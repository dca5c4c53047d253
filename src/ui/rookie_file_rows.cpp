/*
 * Turns a rookie file into three tables of cell strings and back, and places the draft's faults on
 * table cells. Both directions walk the columns from RookieColumns, so a value's position in its
 * row decides which record field it belongs to. Lines are ordered names first, then fielders, then
 * pitchers, and the reading, the writing and the fault mapping all rely on that order. Faults are
 * found by writing the rows out as a file again and checking that file, so they describe the rows
 * as they stand.
 */
#include "ui/rookie_file_rows.h"

#include <algorithm>
#include <string_view>

#include "data/sjis.h"

namespace {

template <typename Record>
std::vector<std::string> ValuesOf(const Record& record, RookieSection section) {
    std::vector<std::string> values;
    for (const RookieSectionColumn& column : RookieColumns(section)) {
        values.push_back(PlayerColumn(record, column.cut.column));
    }
    return values;
}

// The inverse of ValuesOf. The row needs at least as many values as the section has columns;
// record fields without a column keep what the default constructor gave them.
template <typename Record>
Record RecordOf(const std::vector<std::string>& values, RookieSection section) {
    Record record;
    const std::vector<RookieSectionColumn>& columns = RookieColumns(section);
    for (std::size_t n = 0; n < columns.size(); ++n) {
        PlayerColumn(record, columns[n].cut.column) = values[n];
    }
    return record;
}

}  // namespace

RookieFileRows RowsOfRookieFile(const RookieFile& file, RookieFileShape shape) {
    RookieFileRows rows;
    for (int line = 1; line <= shape.Lines(); ++line) {
        // Lines count from 1. Past the file's end an empty text still goes through the same
        // parsing, so the row gets its full set of columns.
        const std::string_view text = line <= static_cast<int>(file.lines.size())
                                          ? TrimShiftJisBlanks(RookieFileLine(file, line))
                                          : std::string_view();
        if (line <= shape.names) {
            rows[0].push_back({DecodeShiftJis(text)});
        } else if (line <= shape.names + shape.fielders) {
            rows[1].push_back(ValuesOf(RookieFielderFromLine(text), RookieSection::Fielders));
        } else {
            rows[2].push_back(ValuesOf(RookiePitcherFromLine(text), RookieSection::Pitchers));
        }
    }
    return rows;
}

RookieFile RookieFileOfRows(const RookieFileRows& rows) {
    std::vector<std::string> lines;
    for (const std::vector<std::string>& name : rows[0]) {
        lines.push_back(EncodeShiftJis(name.front()));
    }
    for (const std::vector<std::string>& fielder : rows[1]) {
        lines.push_back(
            RookieFielderLine(RecordOf<FielderRecord>(fielder, RookieSection::Fielders)));
    }
    for (const std::vector<std::string>& pitcher : rows[2]) {
        lines.push_back(
            RookiePitcherLine(RecordOf<PitcherRecord>(pitcher, RookieSection::Pitchers)));
    }
    return RookieFileOfLines(lines);
}

std::vector<RookieRowFault> RowFaultsOf(const RookieFileRows& rows) {
    // The shape is counted from the rows themselves, so it matches the file built from them.
    const RookieFileShape shape = {static_cast<int>(rows[0].size()),
                                   static_cast<int>(rows[1].size()),
                                   static_cast<int>(rows[2].size())};
    std::vector<RookieRowFault> faults;
    for (const RookieFault& fault : ListRookieFaults(RookieFileOfRows(rows), shape)) {
        RookieSection section = RookieSection::Names;
        int row = fault.line - 1;
        // Pitchers are tested first, because a pitcher's row would also pass the fielders' test
        // below.
        if (row >= shape.names + shape.fielders) {
            section = RookieSection::Pitchers;
            row -= shape.names + shape.fielders;
        } else if (row >= shape.names) {
            section = RookieSection::Fielders;
            row -= shape.names;
        }
        const std::vector<RookieSectionColumn>& columns = RookieColumns(section);
        const auto column =
            std::find_if(columns.begin(), columns.end(), [&](const RookieSectionColumn& c) {
                // A name has a single column, so its fault matches at once; a rating fault is
                // matched by where its field starts on the line.
                return section == RookieSection::Names || c.cut.start == fault.start;
            });
        faults.push_back(
            {section, row, static_cast<int>(column - columns.begin()), DescribeRookieFault(fault)});
    }
    return faults;
}
