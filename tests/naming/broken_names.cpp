// Names that break the naming rule, one of each kind the check must find.
namespace {

enum class Step { find, Open };

struct Cell {
    int Text = 0;
};

int row_count(int Column) {
    return Column;
}

}  // namespace
