#pragma once

// The frame every list of the program shares: no row titles, rows and the title row 20 pixels
// high, column titles at 15 points; and the columns of a player's record as the lists show them.

#include <string>
#include <vector>

#include "table/table_view.h"

struct ListColumn {
    const char* title;
    int width;
};

// Sets kind, index, caption and sizes, clears every cell and lays out the given columns.
void LayOutList(TableView& view, TableKind kind, int index, const std::string& caption,
                int rowCount, const std::vector<ListColumn>& columns);

// The columns of a fielder's record from his name on (record columns 2..20), and of a pitcher's
// (record columns 1..12), with the name column as wide as given.
std::vector<ListColumn> FielderRecordColumns(int nameWidth);
std::vector<ListColumn> PitcherRecordColumns(int nameWidth);
