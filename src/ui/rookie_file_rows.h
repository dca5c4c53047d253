#pragma once

// The rookie editor's rows of a rookie file and the file of its rows: each section's entries as
// the draft reads them, a row's values in the order of the section's columns (RookieColumns),
// and where in those rows the draft's faults lie.

#include <array>
#include <string>
#include <vector>

#include "draft/rookie_file.h"
#include "ui/rookie_table_model.h"

// The rows of the names, the fielder lines and the pitcher lines, by RookieSection.
using RookieFileRows = std::array<std::vector<std::vector<std::string>>, 3>;

// The rows of the file's first shape.Lines() lines; a line the file lacks is a row of blanks.
RookieFileRows RowsOfRookieFile(const RookieFile& file, RookieFileShape shape);
// The file the draft reads the rows from: each rating row laid out at the draft's columns.
RookieFile RookieFileOfRows(const RookieFileRows& rows);

// A place of the file that the draft cannot use, as the editor marks it.
struct RookieRowFault {
    RookieSection section;
    int row = 0;       // from 0
    int column = 0;    // of the section's columns, from 0
    std::string text;  // DescribeRookieFault
};
// The places of the rows' file that the draft cannot use, in file order.
std::vector<RookieRowFault> RowFaultsOf(const RookieFileRows& rows);
