#pragma once
// The altar game's rules on the colours of the board alone, apart from the pictures: the lines that
// burst, whether a swap can make one, and the colour a new board gives a cell.

#include <array>
#include <vector>

namespace Zuvo::altargems {

inline constexpr int kRows = 8;
inline constexpr int kColumns = 9;
inline constexpr int kColourCount = 4;
// What a cell holds besides a gem colour 0..3, as the profile keeps it.
inline constexpr int kGoldHeadMark = 4;
inline constexpr int kEmptyMark = -2;
inline constexpr int kUncoloured = -1;

struct CellIndex {
    int row;
    int column;
    bool operator==(const CellIndex&) const = default;
};

// By row and column: a colour 0..3, the gold head, an empty cell or a gem not yet coloured.
using BoardColours = std::array<std::array<int, kColumns>, kRows>;

inline bool IsGemColour(int colour)
{
    return colour >= 0 && colour < kColourCount;
}

// The cells in lines of three or more of one colour: the rows' runs first, row by row from the left,
// then the columns' cells not listed yet, column by column from the top. Anything but a gem colour
// breaks a run.
std::vector<CellIndex> FindLines(const BoardColours& board);

// Whether one swap of two neighbouring gems of different colours lines the moved gem up with the two
// beyond it (or beside it, across the swap). A swap that puts the moved gem in the middle of a line
// is not looked for. Only gems are swapped: empty cells and the gold head are not.
bool HasLineMakingSwap(const BoardColours& board);

// The colour a new board gives the cell, which the cells before it (to its left and above) already
// have: the drawn colour, raised past any colour that would end a line of three there.
int FillColour(const BoardColours& board, int row, int column, int drawn);

} // namespace Zuvo::altargems
