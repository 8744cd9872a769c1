#pragma once
// The box game of the port: a wooden box holds a board of nine columns by six rows on which bottles
// of five kinds lie. Each bottle slides along its own long axis, dragged one cell at a time, while
// the cells in front of it are free. A level is solved when the gold bottle reaches the exit on the
// right of row 3; after the third level the box's locks open. The anchor starts the game; a reset
// button puts the bottles of the level in play back on their start cells.

#include "gfx/FPoint.h"
#include "minigames/common/StartItemDropArea.h"
#include "objects/AnimSprite.h"
#include "objects/ObjMouseListener.h"
#include "scene/MiniGameSceneBase.h"

#include <memory>
#include <string>

namespace Zuvo {

struct ObjectDescription;
class BottleBoard;

class Chapter1_Port_Box_MiniGame : public MiniGameSceneBase {
public:
    static constexpr const char* kSceneKey = "CH1-Port-BoxMG";
    static constexpr const char* kParentKey = "CH1-Port";

    // Scene timers.
    enum Timer {
        kWinTimer = 0,
        kLeaveTimer = 2,
        kAfterMoveTimer = 3,
        kLevelSolvedTimer = 4,
        kNextLevelTimer = 5,
        kAnchorTimer = 6,
        kCoverOpenTimer = 7,
        kAnchorGoneTimer = 8,
    };

    // A bottle's anchor cell and kind.
    struct Placement {
        int col = 0;
        int row = 0;
        int kind = 0;
    };

    // A bottle on the board.
    class Bottle : public AnimSprite, public ObjMouseListener {
    public:
        // Its own timers: the gold bottle slides out of the box; the bottle shows again on its
        // start cell.
        enum Timer { kSlideOutTimer = 0, kShowAtStartTimer = 1 };

        Bottle(Chapter1_Port_Box_MiniGame* game, BottleBoard* board, int id, int kind, int col, int row);

        void OnTimer(int timerId) override;
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;

        // One cell on along the axis (right or down) or back (left or up): true with the new anchor
        // cell and its centre when the cell in front is on the board and free.
        bool TryStepForward(Placement& candidate, FPoint& centre);
        bool TryStepBack(Placement& candidate, FPoint& centre);
        // The centre of the bottle's present cell.
        FPoint GetCellPos();
        void SaveCell() const;
        // False, and nothing changed, when the stored cell would put the bottle off the board or onto
        // another bottle.
        bool RestoreCell();
        void ResetToStart(float seconds);
        void Vanish(float seconds);
        void SetHoverTint(bool on, float seconds);

        int id;
        Placement placement;
        int startCol;
        int startRow;
        FPoint start;

    private:
        bool TryStep(int direction, Placement& candidate, FPoint& centre);

        Chapter1_Port_Box_MiniGame* game_;
        BottleBoard* board_;
    };

    // The invisible surface over the board that carries the pressed bottle along with the pointer.
    class FakeDragObj : public BaseGameObj, public ObjMouseListener {
    public:
        // 0: the direction is chosen again from the pointer at the next drag event; 1: the bottle
        // follows the pointer towards the target cell.
        enum Mode { kChooseMode = 0, kFollowMode = 1 };

        FakeDragObj(Chapter1_Port_Box_MiniGame* game, BottleBoard* board);

        void OnMouseUp(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseDrag(BaseGameObj* object, float x, float y) override;

        void SetActive(bool on);
        // The target cell: the only possible step, or of two the one whose centre is nearer the
        // point; a bottle that cannot move is let go.
        void ChooseTarget(int newMode, float pointX, float pointY);

        bool following = false;
        FPoint target{};
        FPoint current{};
        Placement backward{};
        Placement forward{};
        Placement chosen{};
        int mode = kChooseMode;
        bool active = false;
        Bottle* bottle = nullptr; // owned by the scene

    private:
        void Release();

        Chapter1_Port_Box_MiniGame* game_;
        BottleBoard* board_;
    };

    // The reset button with its pressed picture.
    class ActionObj : public AnimSprite, public ObjMouseListener {
    public:
        using Action = void (Chapter1_Port_Box_MiniGame::*)(ActionObj*);
        // Its own timers: pressed (the action runs), raised again.
        enum Timer { kPressTimer = 0, kRaiseTimer = 1 };

        ActionObj(Chapter1_Port_Box_MiniGame* game, Action action);

        void OnTimer(int timerId) override;
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;

        void SetEnabled(bool on);
        bool IsEnabled() const { return enabled_; }
        AnimSprite* SetPressedSprite(const ObjectDescription& description);
        AnimSprite* GetPressedSprite() const { return pressed_; }

    private:
        Chapter1_Port_Box_MiniGame* game_;
        Action action_;
        bool enabled_ = false;
        bool hoverCursor_ = true;
        AnimSprite* pressed_; // owned by the scene
    };

    class ApplyObj : public StartItemDropArea {
    public:
        explicit ApplyObj(Chapter1_Port_Box_MiniGame* game);

    protected:
        void OnStartItem() override;

    private:
        Chapter1_Port_Box_MiniGame* game_;
    };

    Chapter1_Port_Box_MiniGame(ZuvoAppBase* app, std::string parent);
    ~Chapter1_Port_Box_MiniGame() override;

    BaseGameObj* CreateObject(const std::string& id, const ObjectDescription& description) override;
    void OnSceneLoaded() override;
    void OnTimer(int timerId) override;
    void Skip() override;

    void BuildLayouts();
    void UpdateLockLights(float seconds);
    void ResetAction(ActionObj* button);
    void StartGame();
    void SaveBoard();
    void RestoreBoard();

    BottleBoard& GetBoard() const { return *board_; }
    ActionObj* GetResetButton() const { return resetButton_; }
    FakeDragObj* GetDragSurface() const { return dragSurface_; }

private:
    void FadeSprite(const char* id, int alpha, float seconds, int easing = 0) const;
    void HideSprite(const char* id) const;
    void ShowNextLevelOrWin();

    std::unique_ptr<BottleBoard> board_;
    ActionObj* resetButton_;   // owned by the scene
    FakeDragObj* dragSurface_; // owned by the scene
};

} // namespace Zuvo
