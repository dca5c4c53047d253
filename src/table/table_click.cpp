#include "table/table_click.h"

// Placeholder body until the click routing lands.
void TableClick(Game&, int, int, TableKind, int) {}
