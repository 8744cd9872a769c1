#pragma once
// The gem game on the cliff's altar: a board of 8 rows and 9 columns of gems in four colours. The
// player swaps two neighbouring gems; three or more of one colour in a line burst, the gems above
// fall into the gaps and new ones drop in from the top. A gold head walks a fixed path of ten cells
// across the board, stepping into each cell ahead of it once that cell has been cleared; the game is
// won when it has walked off the board's far side. The altar's key opens the lid over the board.

#include "minigames/CH3_CliffAltar_MG2Rules.h"
#include "minigames/common/StartItemDropArea.h"
#include "objects/AnimSprite.h"
#include "objects/ObjMouseListener.h"
#include "objects/Sprite.h"
#include "scene/MiniGameSceneBase.h"

#include <array>
#include <string>
#include <vector>

namespace Zuvo {

class CH3_CliffAltar_MG2 : public MiniGameSceneBase {
public:
    static constexpr const char* kSceneKey = "CH3-Cliff-AltarMG2";
    static constexpr const char* kParentKey = "CH3-Cliff";
    static constexpr int kRows = altargems::kRows;
    static constexpr int kColumns = altargems::kColumns;
    static constexpr int kPathLength = 10;
    // Where the spare gems wait, out of sight.
    static constexpr float kOffBoard = -200.0f;

    enum Timer {
        kWinTimer = 0,
        kLeaveTimer = 2,
        kLidTimer = 3,
        kInputBackTimer = 4,
        kResolveTimer = 5,
        kGoldHeadStepTimer = 6,
        kNewBoardTimer = 8,
        kRefillTimer = 10,
        kGoldHeadHomeTimer = 11,
    };

    using CellIndex = altargems::CellIndex;

    class Gem : public Sprite, public ObjMouseListener {
    public:
        Gem(CH3_CliffAltar_MG2* game, int colour);
        // A new colour shows its picture; colours that are no gem's only store the value.
        void SetType(int newColour);
        int GetType() const { return colour_; }

        void OnMoveFinished() override;
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;

        // The cell a falling gem (or the walking gold head) takes when its move ends.
        CellIndex target{0, 0};

    protected:
        CH3_CliffAltar_MG2* game_;
        int colour_;
    };

    class GoldHead : public Gem {
    public:
        static constexpr float kStartX = 188.0f;
        static constexpr float kStartY = 249.0f;
        static constexpr float kEndX = 1072.94f;
        static constexpr float kEndY = 315.0f;
        static constexpr std::array<CellIndex, kPathLength> kPath = {{
            {3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {4, 4}, {4, 5}, {4, 6}, {4, 7}, {4, 8},
        }};

        explicit GoldHead(CH3_CliffAltar_MG2* game);
        void OnMoveFinished() override;
        // It is walked, never swapped.
        void OnMouseDown(BaseGameObj*, float, float, int, int) override {}
        void OnMouseEnter(BaseGameObj*) override {}
        void OnMouseLeave(BaseGameObj*) override {}
        // The cell's place on the path, -1 when it is not on it.
        static int PathIndexOf(CellIndex cell);

        // -1 before it has entered the board.
        int pathIndex = -1;
    };

    class ResetBtn : public AnimSprite, public ObjMouseListener {
    public:
        static constexpr int kRestartTimer = 9;

        ResetBtn(CH3_CliffAltar_MG2* game, const ObjectDescription& description);
        void OnTimer(int timerId) override;
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;

        BaseGameObj* highlight = nullptr; // owned by the scene

    private:
        CH3_CliffAltar_MG2* game_;
    };

    // The altar's key opens the lid and deals the first board.
    class ApplyObj : public StartItemDropArea {
    public:
        explicit ApplyObj(CH3_CliffAltar_MG2* game);

    protected:
        void OnStartItem() override;
        void OnOtherItem(const std::u16string& held) override;

    private:
        CH3_CliffAltar_MG2* game_;
    };

    struct Cell {
        Gem* gem = nullptr; // owned by the scene
        float x = 0.0f;
        float y = 0.0f;
    };

    CH3_CliffAltar_MG2(ZuvoAppBase* app, std::string parent);

    BaseGameObj* CreateObject(const std::string& id, const ObjectDescription& description) override;
    void OnSceneLoaded() override;
    void OnTimer(int timerId) override;
    void Skip() override;

    void SaveState() const;
    // False when the profile holds no whole board: a cell without a value, or a gold head off its path.
    bool LoadState();
    void RandomFill();
    std::vector<CellIndex> FindMatches() const;
    bool HasPossibleMove() const;
    bool AreNeighbours(const Gem* first, const Gem* second) const;
    void SwapGems(Gem* first, Gem* second);
    void Refill();
    void StartWin();
    void RestartBoard();

    // For the tests' eyes.
    const Cell& GetCell(int row, int column) const { return board_[row][column]; }
    GoldHead* GetGoldHead() const { return goldHead_; }
    ResetBtn* GetResetButton() const { return resetButton_; }
    Gem* GetSelected() const { return selected_; }
    const std::vector<Gem*>& GetSpareGems() const { return spareGems_; }
    altargems::BoardColours Colours() const;
    // A board of these colours, each cell's gem at the cell's centre (tests set up their puzzles).
    void PutColours(const altargems::BoardColours& colours);

private:
    void CreatePieces();
    // Fills until a swap can make a line, and keeps the board.
    void DealPlayableBoard();
    void OpenLid();
    void SelectGem(Gem* gem);
    void PressGem(Gem* gem);
    void Resolve();
    void BurstLines();
    void StepGoldHead();
    void OnGoldHeadArrived();
    void OnGemLanded(Gem* gem);
    void ShowNewBoard();
    void LeaveBoard(CellIndex cell);
    Gem* TakeSpareGem();
    bool FindCell(const Gem* gem, CellIndex& cell) const;
    void ListEmptyCells();
    void LockInput() { SetGuiLayerCount(1); }
    void UnlockInput() { SetGuiLayerCount(0); }

    std::array<std::array<Cell, kColumns>, kRows> board_{};
    Gem* selected_ = nullptr;
    Gem* partner_ = nullptr;
    GoldHead* goldHead_ = nullptr;
    std::vector<Gem*> spareGems_;
    std::vector<CellIndex> emptyCells_;
    int falling_ = 0;
    int swapMoves_ = 0;
    ResetBtn* resetButton_ = nullptr;
    // Won or skipped: the win runs, nothing else.
    bool finished_ = false;
};

} // namespace Zuvo
