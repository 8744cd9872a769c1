#pragma once
// The maze of the caves: the player steers a chip through a maze of corridors with four arrow
// buttons, one cell per press. Stepping onto a lever's cell throws that lever, and the gates it drives
// slide, each freeing one passage and blocking another. The exit at the top leads on to the meadow;
// the reset button throws every lever back and returns the chip to its start. There is no start
// item: the first visit starts the game.

#include "gfx/FPoint.h"
#include "hud/windows/MgToolButtonListener.h"
#include "objects/AnimSprite.h"
#include "scene/MiniGameSceneBase.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Zuvo {

class CH3_CavesLabyrinth_MG : public MiniGameSceneBase, public MgToolButtonListener {
public:
    // Scene timers.
    static constexpr int kLeaveTimer = 0;
    static constexpr int kResetTimer = 1;
    // The buttons' ids.
    static constexpr int kUp = 0;
    static constexpr int kDown = 1;
    static constexpr int kLeft = 2;
    static constexpr int kRight = 3;
    static constexpr int kReset = 4;

    // The cell grid, row by row from the top.
    struct Maze {
        // Cell values.
        static constexpr int32_t kCorridor = 0;
        static constexpr int32_t kWall = 1;
        static constexpr int32_t kExit = 2;
        static constexpr int32_t kStart = 3;
        static constexpr int32_t kBlockedGate = 4;
        static constexpr int32_t kFreeGate = 5;
        static constexpr int32_t kLever = 6;

        struct CellRef {
            int column;
            int row;
        };

        // The caller tests the bounds first.
        int32_t& At(int column, int row);
        int32_t At(int column, int row) const;
        // Negative steps fall outside as well.
        bool InBounds(int column, int row) const;
        // Where the chip stands on the cell.
        FPoint CellPosition(int column, int row) const;
        // The first start cell row by row; (0, 0) when there is none.
        CellRef FindStart() const;
        static bool IsPassable(int32_t value) { return value != kWall && value != kBlockedGate; }

        std::vector<int32_t> cells;
        unsigned columns = 0;
        unsigned rows = 0;
        FPoint origin;
        FPoint cellSize;
    };

    // A sliding gate over one or two cells: while open it frees the cells that a closed gate blocks
    // and blocks the others.
    class Gate : public AnimSprite {
    public:
        Gate(CH3_CavesLabyrinth_MG* game, int gateId);

        void AddCell(int column, int row, bool freeWhenClosed);
        // The gate stands closed where it is now, and open by the offset from there.
        void SetOpenOffset(float dx, float dy);
        // From now on the gate stands open while its lever is off; it flips at once.
        void SetInverted();
        // What the lever asks for; an inverted gate does the opposite.
        void SetOpen(bool requested, float seconds);
        void Save() const;
        void Load();

        int GetGateId() const { return gateId_; }
        bool IsOpen() const { return open_; }
        FPoint GetOpenPos() const { return openPos_; }
        FPoint GetClosedPos() const { return closedPos_; }

    private:
        struct Cell {
            int column;
            int row;
            bool freeWhenClosed;
        };
        void ApplyCells() const;

        CH3_CavesLabyrinth_MG* game_;
        int gateId_;
        bool open_ = false;
        FPoint openPos_;
        FPoint closedPos_;
        bool inverted_ = false;
        std::vector<Cell> cells_;
    };

    // A lever on a cell of its own; it shows that it is on by standing upside down.
    class Lever : public AnimSprite {
    public:
        Lever(CH3_CavesLabyrinth_MG* game, int leverId);

        void SetCell(int column, int row);
        // The gate follows this lever from now on; a missing gate is left out.
        void LinkGate(int gateId);
        // Over seconds above 0 the throw is heard and holds the input until it ends, also when the
        // lever stands as asked already.
        void SetState(bool state, float seconds);
        void Toggle(float seconds) { SetState(!on_, seconds); }
        bool IsAt(int column, int row) const { return column == column_ && row == row_; }
        void Save() const;
        void Load();
        void OnTimer(int timerId) override;

        int GetLeverId() const { return leverId_; }
        bool IsOn() const { return on_; }
        const std::vector<Gate*>& GetGates() const { return gates_; }

    private:
        CH3_CavesLabyrinth_MG* game_;
        int leverId_;
        bool on_ = false;
        std::vector<Gate*> gates_; // owned by the scene
        int column_ = 0;
        int row_ = 0;
    };

    // The chip the player steers; its rotation shows its heading (0 or 360 up, 90 right, 180 down,
    // 270 left).
    class Character : public AnimSprite {
    public:
        // Placed from the profile at once.
        explicit Character(CH3_CavesLabyrinth_MG* game);

        // False, with nothing changed, for a cell outside the maze, its own cell, a wall or a blocked
        // gate. Over seconds above 0 the step holds the input until it ends.
        bool MoveToCell(int column, int row, float seconds);
        bool MoveBy(int columnStep, int rowStep, float seconds);
        void Save() const;
        void Load();
        void ReturnToStart();
        void OnTimer(int timerId) override;

        int GetColumn() const { return column_; }
        int GetRow() const { return row_; }

    private:
        // The visible turn to the heading is the short one.
        void TurnTo(float target, float seconds);

        CH3_CavesLabyrinth_MG* game_;
        int column_ = 0;
        int row_ = 0;
    };

    CH3_CavesLabyrinth_MG(ZuvoAppBase* app, std::string parentLocation);

    BaseGameObj* CreateObject(const std::string& id, const ObjectDescription& description) override;
    void OnSceneLoaded() override;
    void OnTimer(int timerId) override;
    // The player goes on to the meadow without a solved picture.
    void Skip() override;

    void OnToolButtonClick(int buttonId, MgToolButton* button) override;
    void OnToolButtonEnter(int buttonId, MgToolButton* button) override;
    void OnToolButtonLeave(int buttonId, MgToolButton* button) override;

    // The chip's and the levers' movements hold the arrows and the reset button.
    void OnCharacterMoveBegin();
    void OnCharacterMoveEnd();
    void ToggleLever(int leverId);
    void OnLeverMoveBegin();
    void OnLeverMoveEnd();

    void SaveBoard() const;
    void RestoreBoard();
    void ResetBoard();
    // The chip reached the exit: solved, and on to the meadow.
    void Finish();

    Gate* FindGate(int gateId) const;
    Lever* FindLever(int leverId) const;
    Lever* FindLeverAt(int column, int row) const;

    Maze& GetMaze() const { return *maze_; }
    Character* GetCharacter() const { return character_; }
    const std::vector<Gate*>& GetGates() const { return gates_; }
    const std::vector<Lever*>& GetLevers() const { return levers_; }

private:
    void BuildMaze();
    void PlaceLevers();
    void SetUpGates();
    void LinkGates();
    // The arrows and the reset button take the pointer again, unless the game is over.
    void ReleaseInput();

    std::unique_ptr<Maze> maze_;
    std::vector<Gate*> gates_;   // owned by the scene
    std::vector<Lever*> levers_; // owned by the scene
    Character* character_ = nullptr; // owned by the scene
};

} // namespace Zuvo
