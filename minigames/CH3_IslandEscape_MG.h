#pragma once
// The last puzzle of the main story: the player steers a raft across a river from the near bank to
// the gap in the far bank. After every move each row of the river drifts sideways by its own amount,
// carrying its obstacles round past the edges; an obstacle that sweeps through the raft smashes it
// and the river starts again. Reaching the gap plays the final movie and leads to the credits.
// There is no start item: the game starts on the first visit.

#include "hud/windows/MgToolButtonListener.h"
#include "objects/ObjMouseListener.h"
#include "objects/Sprite.h"
#include "scene/MiniGameSceneBase.h"

#include <string>
#include <vector>

namespace Zuvo {

class CutSceneMonolog;

class CH3_IslandEscape_MG : public MiniGameSceneBase, public MgToolButtonListener {
public:
    // One cell of the river: shows its obstacle, if any, and slides it on to its next cell when the
    // row drifts, through two sprites of its own that carry the picture out and, across the river's
    // edge, in.
    class Cell : public Sprite {
    public:
        explicit Cell(CH3_IslandEscape_MG* game);

        void Update(float clock) override;

        void Setup(int index, int column, int row, int rowShift);
        // 0 open water (hidden), 1..4 an obstacle kind.
        void SetType(int newType);
        // The obstacle leaves for the cell its row's drift takes it to; the type arrives there with
        // ApplyPendingType.
        void StartSlide(float seconds);
        void ApplyPendingType();
        // The cell at these steps from this one, or null outside the river.
        Cell* GetNeighbour(int columnStep, int rowStep) const;

        int GetType() const { return type_; }
        int GetPendingType() const { return pendingType_; }
        bool IsSliding() const { return sliding_; }
        int GetIndex() const { return index_; }
        int GetColumn() const { return column_; }
        int GetRow() const { return row_; }
        Sprite* GetIncoming() const { return incoming_; }
        Sprite* GetOutgoing() const { return outgoing_; }

    private:
        // The slide sprite shows this cell's picture from one point to the other.
        void SendSlideSprite(Sprite* sprite, float fromX, float fromY, float toX, float toY, float seconds) const;
        // The alpha of a slide sprite fades out beyond the river's edges.
        static void FadeAtEdges(Sprite* sprite);

        CH3_IslandEscape_MG* game_;
        Sprite* incoming_; // owned by the scene
        Sprite* outgoing_; // owned by the scene
        int type_ = 0;
        int pendingType_ = 0;
        bool sliding_ = false;
        int rowShift_ = 0;
        int index_ = 0;
        int column_ = 0;
        int row_ = 0;
    };

    // The raft with its four arrows; a release on an arrow moves the raft one cell that way.
    class Raft : public Sprite, public ObjMouseListener {
    public:
        static constexpr int kUp = 0;
        static constexpr int kRight = 1;
        static constexpr int kDown = 2;
        static constexpr int kLeft = 3;

        explicit Raft(CH3_IslandEscape_MG* game);

        void OnMouseUp(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;

        void PlaceOnCell(Cell* cell);
        void MoveToCell(Cell* cell, float seconds);
        // Only the arrows that lead to a cell of the river show and take the mouse.
        void UpdateArrows();
        void PlayCrash(float seconds);
        void FadeOutAll(float seconds);

        Cell* GetCurrentCell() const { return current_; }
        int GetPreviousColumn() const { return previousColumn_; }
        int GetPreviousRow() const { return previousRow_; }
        Sprite* GetArrow(int direction) const { return arrows_[static_cast<size_t>(direction)]; }
        Sprite* GetWreck() const { return wreck_; }

    private:
        // The direction of the arrow; -1 for an object that is none of them.
        int DirectionOf(const BaseGameObj* object) const;
        // The arrow under the pointer glows and grows, and the cursor says it can be pressed.
        void ShowHover(BaseGameObj* object, bool hovered);

        CH3_IslandEscape_MG* game_;
        Sprite* wreck_; // owned by the scene
        int previousColumn_ = 0;
        int previousRow_ = 0;
        std::vector<Sprite*> arrows_; // owned by the scene
        Cell* current_ = nullptr;
    };

    // Scene timers.
    static constexpr int kMoveEndTimer = 1;
    static constexpr int kCrashTimer = 2;
    static constexpr int kResetEndTimer = 3;
    static constexpr int kResetButtonId = 0;
    static constexpr int kFinalMonolog = 0;

    CH3_IslandEscape_MG(ZuvoAppBase* app, std::string parentLocation);

    BaseGameObj* CreateObject(const std::string& id, const ObjectDescription& description) override;
    void OnSceneLoaded() override;
    void OnTimer(int timerId) override;
    // Only while the player may act: the river is left as it is and the final sequence plays.
    void Skip() override;

    void OnMonologBegin(int id) override;
    void OnMonologClosing(int id) override;
    void OnLineBegin(int id, int line) override;
    void OnMovieFinished(MovieObj* movie) override;

    void OnToolButtonClick(int buttonId, MgToolButton* button) override;
    void OnToolButtonEnter(int buttonId, MgToolButton* button) override;
    void OnToolButtonLeave(int buttonId, MgToolButton* button) override;

    // The cell, or null outside the river.
    Cell* GetCell(int row, int column) const;
    Raft* GetRaft() const { return raft_; }
    bool IsWon() const;
    bool IsRaftHit(int newColumn, int newRow, int oldColumn, int oldRow) const;
    // After a move of the raft: the collision is judged on the river as it stands, then every row
    // drifts while the input is held.
    void OnRaftMoved();
    void StartReset();
    void StartFinale();
    CutSceneMonolog* GetFinalMonolog() const { return finalMonolog_; }

private:
    void BuildBoard();
    // The same layout every time, whatever the generator was left at.
    void PlaceObstacles();
    void SaveState() const;
    void LoadState();
    void OnMoveEnd();
    void OnResetEnd();
    void ShowResetLight(bool show);

    std::vector<Cell*> cells_; // owned by the scene
    Raft* raft_ = nullptr;     // owned by the scene
    bool crashed_ = false;
    CutSceneMonolog* finalMonolog_ = nullptr; // removes itself
};

} // namespace Zuvo
