/*
 * Gives access to a record's fields by column number, using the line formats of the file as the
 * only map from number to field. The returned reference points into the record passed in, so
 * writing through it changes that record.
 */
#include "data/team_data.h"

#include <stdexcept>
#include <string>

#include "data/team_data_lines.h"

namespace {

static_assert(kFielderLine.columns.size() == kFielderColumnCount);
static_assert(kPitcherLine.columns.size() == kPitcherColumnCount);

// The record columns are the columns of the record's file line.
template <typename Record>
const FieldRef<Record>& FieldOf(const LineFormat<Record>& format, int column) {
    // Tested while still signed, because column 0 minus 1 would wrap to a huge index. Column 11 of
    // a fielder reads columns[10], his arm.
    if (column < 1 || column > static_cast<int>(format.columns.size())) {
        throw std::out_of_range("record column " + std::to_string(column));
    }
    return format.columns[static_cast<std::size_t>(column) - 1].field;
}

}  // namespace

std::string& FielderColumn(FielderRecord& fielder, int column) {
    return FieldOf(kFielderLine, column)(fielder);
}
const std::string& FielderColumn(const FielderRecord& fielder, int column) {
    return FieldOf(kFielderLine, column)(fielder);
}
std::string& PitcherColumn(PitcherRecord& pitcher, int column) {
    return FieldOf(kPitcherLine, column)(pitcher);
}
const std::string& PitcherColumn(const PitcherRecord& pitcher, int column) {
    return FieldOf(kPitcherLine, column)(pitcher);
}
