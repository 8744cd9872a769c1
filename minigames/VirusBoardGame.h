#pragma once
// The virus board in the medical dummy's body, and its registry-only twin: nine cells joined by
// twelve passages with a virus on each. Once the heart is in the dummy a pill stands on the top
// cell; moved from cell to cell along the passages, each passage once in either direction, it
// destroys the virus of every passage it travels. All twelve gone, the chest opens on the snake,
// whose taking finishes the game; the pill stranded on the bottom cell with viruses left, or the
// reset button, builds the board afresh. The two games differ only in their rules below.

#include "minigames/VirusBoardKeys.h"
#include "minigames/common/StartItemDropArea.h"
#include "objects/ObjMouseListener.h"
#include "objects/Sprite.h"
#include "scene/MiniGameSceneBase.h"

#include <string>
#include <vector>

namespace Zuvo {

class PickUpObject;

// What sets the two games apart.
struct VirusBoardRules {
    const char16_t* ambient;
    // The hint objectives of the heart, the cure and the snake.
    bool completesObjectives;
    // The sounds of a move and of the reset button.
    bool playsSounds;
    // A press on the bare board blinks the pill in every state, not only while playing.
    bool boardAnswersInEveryState;
    // The game counts as solved the moment it is entered, and leaves again at once.
    bool solvedOnEntry;
};

class VirusBoardGame : public MiniGameSceneBase {
public:
    // A cell of the board; a press on it asks the board to move the pill there.
    class EmptyCell : public Sprite, public ObjMouseListener {
    public:
        EmptyCell(VirusBoardGame* scene, int index, float x, float y);
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;

        int index;
        // The cells from which a passage leads here, or -1 where it has been travelled.
        std::vector<int> neighbours;
        float centreX, centreY;

    private:
        VirusBoardGame* game_;
    };

    // A virus on a passage's midpoint; it takes no presses.
    class Virus : public Sprite {
    public:
        Virus(VirusBoardGame* scene, int index, float x, float y);

        int index;
        float centreX, centreY;
        bool destroyed = false;
    };

    // The pill: a press on it shows where it can go; its arrival ends a move.
    class Tablet : public Sprite, public ObjMouseListener {
    public:
        Tablet(VirusBoardGame* scene, float x, float y);
        void OnMoveFinished() override;
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;

        // The cell the pill stands on, or set out from while it travels.
        int cell = 0;

    private:
        VirusBoardGame* game_;
    };

    // The reset button: the board fails and is built afresh.
    class Button : public Sprite, public ObjMouseListener {
    public:
        explicit Button(VirusBoardGame* scene);
        void OnTimer(int timerId) override;
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseUp(BaseGameObj* object, float x, float y, int button, int clickCount) override;

    private:
        VirusBoardGame* game_;
    };

    // The invisible board under the pieces: it takes every press that no piece takes, owns the
    // rules of a move and watches the pill for viruses.
    class Board : public BaseGameObj, public ObjMouseListener {
    public:
        // A board built while the reward waits shows the cured dummy at once.
        Board(VirusBoardGame* scene, bool fadeIn);

        void UpdateGlows();
        void ClearCellGlows();
        void TryMoveTo(EmptyCell* cell);
        void FailAndRestart();
        void Reset();
        void FinishCure();
        void ShowCuredLook();
        void Save() const;
        void Load();
        void Blink();

        void OnTimer(int timerId) override;
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;

        const std::vector<Virus*>& GetViruses() const { return viruses_; }
        const std::vector<EmptyCell*>& GetCells() const { return cells_; }
        Tablet* GetPill() const { return pill_; }
        EmptyCell* GetTarget() const { return target_; }
        int GetDestroyedCount() const { return destroyedCount_; }
        bool AreMovesShown() const { return movesShown_; }
        // The pill has arrived: the next move may destroy a virus again.
        void ClearVirusTaken() { virusTakenThisMove_ = false; }

    private:
        void Sweep();
        void ForEachPiece(void (*act)(BaseGameObj*)) const;

        VirusBoardGame* game_;
        std::vector<Virus*> viruses_;   // owned by the scene
        std::vector<EmptyCell*> cells_; // owned by the scene
        bool fadeIn_;
        bool movesShown_ = false;
        int destroyedCount_ = 0;
        EmptyCell* target_ = nullptr;
        Tablet* pill_ = nullptr; // owned by the scene
        // A pill passes one virus per move; the flag keeps the sweep from taking a second.
        bool virusTakenThisMove_ = false;
        bool failing_ = false;
    };

    // The area over the board until the heart is given.
    class ApplyObj : public StartItemDropArea {
    public:
        explicit ApplyObj(VirusBoardGame* game);

    protected:
        void OnStartItem() override;

    private:
        VirusBoardGame* game_;
    };

    VirusBoardGame(ZuvoAppBase* app, std::string parentLocation, const VirusBoardRules& rules);

    void OnSceneLoaded() override;
    void OnTimer(int timerId) override;
    void OnItemTaken(BaseGameObj* object, const std::u16string& item) override;
    void Skip() override;

    void StartGame();
    void ResumeGame();
    void RebuildBoard();
    void FinishGame();
    void SaveBoard() const;

    // The player's input is held while pieces move, and released by the release timer.
    void HoldInput() { SetGuiLayerCount(1); }
    void ReleaseInputLater(float seconds) { AddTimer(virusboard::kReleaseTimer, seconds); }
    void CompleteObjective(int objective) const;
    void PlayGameSound(const char* sound) const;

    const VirusBoardRules& GetRules() const { return rules_; }
    Board* GetBoard() const { return board_; }
    Button* GetResetButton() const { return resetButton_; }
    PickUpObject* GetSnake() const { return snake_; }

private:
    // Leaves for the parent location as a press on the way back would.
    void LeaveForParent();

    VirusBoardRules rules_;
    Board* board_ = nullptr;        // owned by the scene
    Button* resetButton_ = nullptr; // owned by the scene
    PickUpObject* snake_ = nullptr; // owned by the scene; null when the description lacks it
};

} // namespace Zuvo
