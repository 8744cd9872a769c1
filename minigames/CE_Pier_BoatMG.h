#pragma once
// The tiling puzzle in the pier's boat: a desk of 4 rows by 7 columns of picture chips (anchor,
// shell, ship) is to be covered by twelve square pieces of four quarters, each quarter a picture or
// empty. Eight pieces are dominoes, four are L-shapes. A piece is picked up from the board, turned
// by a click and dropped on the desk, where it stays when every picture quarter lies on a free chip
// of the same picture. The mermaid, complete, opens the desk's cover; the covered desk wins.

#include "minigames/common/StartItemDropArea.h"
#include "objects/AnimSprite.h"
#include "objects/ObjMouseListener.h"
#include "scene/MiniGameSceneBase.h"

#include <array>
#include <string>
#include <vector>

namespace Zuvo {

class CE_Pier_BoatMG : public MiniGameSceneBase {
public:
    static constexpr const char* kSceneKey = "CE-Pier-BoatMG";
    static constexpr const char* kParentKey = "CE-Pier";
    static constexpr int kRows = 4;
    static constexpr int kColumns = 7;
    static constexpr int kCellCount = 12;

    // Pictures of a quarter or a chip.
    static constexpr int kAnchor = 0;
    static constexpr int kShell = 1;
    static constexpr int kShip = 2;
    static constexpr int kNone = 3;
    // Quarters clockwise from the top left.
    using Pattern = std::array<int, 4>;

    // Scene timers.
    enum Timer { kWinTimer = 0, kLeaveTimer = 1, kResetBackTimer = 2, kCoverTimer = 3, kDeselectTimer = 4 };

    // A piece on the board: it only takes the mouse; its four quarter pictures show it.
    class Cell : public AnimSprite, public ObjMouseListener {
    public:
        Cell(CE_Pier_BoatMG* game, int cellIndex);

        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseUp(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;

        void SetPictures(const Pattern& values);
        void UpdatePictures() { SetPictures(pattern); }
        // Fades an unfilled piece's quarters; an empty quarter never shows more than faintly.
        void FadePictures(int alpha, float seconds);
        // The same for a filled piece too.
        void SetPictureAlpha(int alpha) { FadeQuarters(alpha, 0.0f); }
        void Rotate();
        void ResetPattern();

        int index; // 1..12
        std::array<AnimSprite*, 4> quarters{}; // owned by the scene
        Pattern pattern;
        bool filled = false;

    private:
        void FadeQuarters(int alpha, float seconds);

        CE_Pier_BoatMG* game_;
    };

    // The large copy of the selected piece that follows the pointer over the desk.
    class VisualChip : public AnimSprite {
    public:
        explicit VisualChip(CE_Pier_BoatMG* game);

        void SetPictures(const Pattern& values);
        void UpdatePictures() { SetPictures(pattern); }
        void FadeAll(int alpha, float seconds);
        void CopyPattern(const Cell& cell) { pattern = cell.pattern; }
        static FPoint GetQuarterOffset(int quarter);

        std::array<AnimSprite*, 4> quarters{}; // owned by the scene
        Pattern pattern = {kNone, kNone, kNone, kNone};
    };

    // A chip of the desk: its element's picture covers the chip's picture once a piece lies on it.
    class VisualChipOnDesk : public AnimSprite, public ObjMouseListener {
    public:
        VisualChipOnDesk(CE_Pier_BoatMG* game, int chipRow, int chipColumn);

        void OnMouseUp(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;

        int row;    // 1..4
        int column; // 1..7
        int picture;
        int coveringCell = 0; // the index of the piece on it, 0 for none
        bool used = false;

    private:
        CE_Pier_BoatMG* game_;
    };

    // An invisible cover over the screen that takes the drag and the release of a picked-up piece.
    class BigObj : public AnimSprite, public ObjMouseListener {
    public:
        explicit BigObj(CE_Pier_BoatMG* game);

        void OnMouseUp(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseDrag(BaseGameObj* object, float x, float y) override;

        float pressX = 0.0f;
        float pressY = 0.0f;

    private:
        bool NearPress(float x, float y) const;

        CE_Pier_BoatMG* game_;
    };

    class ResetButton : public AnimSprite, public ObjMouseListener {
    public:
        explicit ResetButton(CE_Pier_BoatMG* game);

        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;

    private:
        CE_Pier_BoatMG* game_;
    };

    class ApplyObj : public StartItemDropArea {
    public:
        explicit ApplyObj(CE_Pier_BoatMG* game);

    protected:
        bool IsStartItem(const std::u16string& held) const override;
        void OnStartItem() override;

    private:
        CE_Pier_BoatMG* game_;
    };

    CE_Pier_BoatMG(ZuvoAppBase* app, std::string parent);

    BaseGameObj* CreateObject(const std::string& id, const ObjectDescription& description) override;
    void OnSceneLoaded() override;
    void OnTick(double gameClock) override;
    void OnTimer(int timerId) override;
    void Skip() override;

    // The picture of the desk at a row 1..4 and column 1..7; kNone elsewhere.
    static int GetDeskChipPicture(int column, int row);
    static FPoint GetCellPosition(int cellIndex);
    static FPoint GetCellQuarterPosition(int cellIndex, int quarter);
    static Pattern GetStartPattern(int cellIndex);

    VisualChipOnDesk* FindDeskChip(int row, int column) const;
    void UpdateDeskChips();
    void UpdateCells();
    void SaveBoard() const;
    void LoadBoard();
    void ResetBoard();
    void HidePatches();
    // The selected piece dropped with quarter 0's place (or a domino's left or upper chip) on the chip.
    void PlaceSelectedOn(VisualChipOnDesk& chip);

    // For the tests' eyes.
    const std::vector<Cell*>& GetCells() const { return cells_; }
    const std::vector<VisualChipOnDesk*>& GetDeskChips() const { return deskChips_; }
    Cell* GetSelected() const { return selected_; }
    VisualChip* GetCopy() const { return copy_; }
    BigObj* GetDragCatcher() const { return dragCatcher_; }

private:
    friend class BigObj;
    friend class Cell;

    void CreateCells();
    bool Accepts(const VisualChipOnDesk& chip, const Pattern& pattern) const;
    void MarkDeskChipsUsed(VisualChipOnDesk& chip, const Pattern& pattern, int cellIndex);
    void PickUp(Cell& cell, float pointerX, float pointerY);
    void DragSelected(float x, float y);
    void ReleaseSelected(bool click);
    void ShowWin();
    void LockInput() { SetGuiLayerCount(1); }

    std::vector<Cell*> cells_;                // owned by the scene
    std::vector<VisualChipOnDesk*> deskChips_; // owned by the scene
    VisualChip* copy_ = nullptr;               // owned by the scene
    Cell* selected_ = nullptr;
    BigObj* dragCatcher_ = nullptr;    // owned by the scene
    ResetButton* resetButton_ = nullptr; // owned by the scene
    bool copyShown_ = false;
    // The win's timer is set; the tick must not set it again before it fires.
    bool winPending_ = false;
};

} // namespace Zuvo
