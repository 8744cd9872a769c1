#pragma once
// The board of the port's box game: the three level layouts, the bottles of the level in play and
// the grid of cells that knows which bottle covers each cell.

#include "minigames/Chapter1_Port_Box_MiniGame.h"

#include <array>
#include <optional>
#include <vector>

namespace Zuvo {

// How a bottle of one kind lies: its axis, the cells it covers before and after its anchor cell
// along that axis, its picture and its centre's offset from the anchor cell's centre.
struct BottleShape {
    bool horizontal;
    int cellsBefore;
    int cellsAfter;
    const char16_t* image;
    float width, height;
    int layer;
    float offsetX, offsetY;
};

const BottleShape& ShapeOf(int kind);

class BottleBoard {
public:
    using Bottle = Chapter1_Port_Box_MiniGame::Bottle;
    using Placement = Chapter1_Port_Box_MiniGame::Placement;
    using Layout = std::vector<Placement>;

    static constexpr int kWidth = 9;
    static constexpr int kHeight = 6;
    static constexpr int kLevelCount = 3;
    static constexpr int kFree = -1;
    static constexpr int kGoldKind = 0;
    // Where the gold bottle's anchor stands when it has reached the exit.
    static constexpr int kExitCol = 7;
    static constexpr int kExitRow = 3;

    explicit BottleBoard(Chapter1_Port_Box_MiniGame* scene);

    void SetLayouts(const std::array<Layout, kLevelCount>& levelLayouts) { layouts = levelLayouts; }

    // True when the cell is on the board and free.
    bool IsCellFree(int col, int row) const;
    // Off-board cells are ignored; a set fills only a free cell, a clear frees only the bottle's own.
    void SetCell(int col, int row, int id, bool set);
    int Occupant(int col, int row) const;
    // The centre of a bottle of the piece's kind anchored on the cell; with the check, none unless
    // the cell is on the board and free.
    std::optional<FPoint> CellToPos(const Bottle& piece, int col, int row, bool check) const;
    // True when every cell the piece would cover anchored there is on the board and free.
    bool CanPut(const Bottle& piece, int col, int row) const;
    void Lift(const Bottle& piece);
    void Put(Bottle& piece, int col, int row);
    void MoveBottle(Bottle& piece, int col, int row);
    Bottle* FindGold() const;
    bool IsSolved() const;
    void ClearGrid();
    // The bottles of the level in play removed and the level's bottles made on their start cells.
    void BuildLevel(int newLevel);
    void Save() const;
    // The level and its bottles as saved; a level the game never reaches (a damaged save) starts the
    // first from its layout, and so, in play, does a bottle saved off the board or onto another.
    void Restore();
    void ResetAll(float seconds);
    void VanishAll();
    void SetAllAlpha(bool opaque, float seconds);

    int GetLevel() const { return level; }
    const std::vector<Bottle*>& GetBottles() const { return bottles; }

private:
    struct Cell {
        int occupant = kFree;
        int col = 0;
        int row = 0;
    };
    template <class Visit>
    static void ForEachCovered(const Placement& placement, Visit visit);

    Chapter1_Port_Box_MiniGame* scene; // owns this board
    std::array<Layout, kLevelCount> layouts;
    std::vector<Bottle*> bottles; // owned by the scene
    std::array<std::array<Cell, kWidth>, kHeight> grid;
    int level = 0;
};

} // namespace Zuvo
