#pragma once

// A rookie file (Data/Rookie.dat or the player's own class) as CSV for a spreadsheet, and back.
//
// The CSV has a heading row, then one row a line of the file in file order. Column 1 holds the
// section (名前, 野手 or 投手); column 2 the name of a name row; columns 3..20 the fields of a
// fielder rating line and columns 21..31 those of a pitcher rating line, cut as the draft cuts
// them (RookieColumnsOf), one value a cell. A row fills only the columns of its section.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "draft/rookie_file.h"

// The CSV of the file's first shape.Lines() lines (it has them): UTF-8 with a byte order mark and
// CR LF, as spreadsheets on Windows read it. A value with a blank at either end, a comma, a quote
// or a line break is quoted (RFC 4180), so that its blanks are kept.
std::string RookieCsvBytes(const RookieFile& file, RookieFileShape shape = kRookieFileShape);

// Where a CSV is refused and why (Japanese, for the player).
struct RookieCsvFault {
    int line = 0;    // of the CSV text, from 1
    int column = 0;  // from 1
    std::string reason;
};

// The place and the reason: 12行目 11列目(野手 肩): ...
std::string DescribeCsvFault(const RookieCsvFault& fault);

struct RookieCsvImport {
    std::optional<RookieFile> file;  // nothing when the CSV is refused
    RookieCsvFault fault;            // why, for a refused CSV
    std::vector<int> csvLines;       // the CSV line of each line of the file
};

// The file of a CSV in the layout above, UTF-8 (with a byte order mark or without) or Shift-JIS
// (told apart by whether the bytes are UTF-8). Quoting follows RFC 4180; lines may end in CR LF,
// LF or CR; rows of empty cells are skipped; the rows of each section may stand in any order
// among the others, and keep their own order. Blanks around a value are dropped, except for
// trust and vsLeft, which the draft keeps as cut. The first fault refuses the CSV: a heading row
// other than RookieCsvBytes writes, a quote out of place, an unknown section, a value outside its
// section's columns, a line break or a character Shift-JIS has not in a value, a value too long
// for its column or one the draft would cut back otherwise, or a section of too few or too many
// rows for the shape. Values the draft cannot use (ListRookieFaults) are not refused here.
// A CSV that RookieCsvBytes wrote is imported as the file it was written from (its lines as
// RookieFielderLine and RookiePitcherLine write them), and exported again byte for byte.
RookieCsvImport RookieFileFromCsv(std::string_view csv, RookieFileShape shape = kRookieFileShape);

// Where a place of the imported file that the draft cannot use stands in the CSV, and its value.
RookieCsvFault CsvPlaceOf(const RookieCsvImport& import, const RookieFault& fault);
