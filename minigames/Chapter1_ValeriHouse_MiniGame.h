#pragma once
// The coat-of-arms jigsaw that locks the door of Valerie's room: the player
// gives the arms and, once the letter in the hall has given the clue, fills the
// arms' four quarters. Sixteen small pieces lie around the arms, four per
// quarter; a press on one picks up its large version, which follows the
// pointer, and a press on a quarter sets it there when it belongs to that
// quarter. One piece of each quarter is the right one; the four right ones show
// the finished arms, open the latch and lead back to the hall.

#include "minigames/common/StartItemDropArea.h"
#include "objects/AnimSprite.h"
#include "objects/ObjMouseListener.h"
#include "scene/MiniGameSceneBase.h"

#include <array>
#include <string>

namespace Zuvo {

class Chapter1_ValeriHouse_MiniGame : public MiniGameSceneBase {
public:
    static constexpr const char* kSceneKey = "Ch1-Valeri-house-mg";
    static constexpr const char* kParentKey = "CH1-ValerieHouseNew";
    static constexpr int kQuarterCount = 4;
    static constexpr int kPiecesPerQuarter = 4;
    static constexpr int kPieceCount = kQuarterCount * kPiecesPerQuarter;
    static constexpr int kEmpty = -1;
    // The piece each quarter needs: left-top, right-top, right-bottom,
    // left-bottom.
    static constexpr std::array<int, kQuarterCount> kRightPieces = {1, 4, 8, 12};

    // Scene timers: the win shown, the way back pressed, the latch opened, the
    // skipped pieces set.
    enum Timer { kWinTimer = 0, kLeaveTimer = 1, kLatchTimer = 2, kSkipTimer = 3 };

    class MoveObj;

    // A small piece beside the arms; a press picks up its large piece.
    class Part : public AnimSprite, public ObjMouseListener {
    public:
        explicit Part(Chapter1_ValeriHouse_MiniGame* game);
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;

        MoveObj* moveObj = nullptr;      // owned by the scene
        AnimSprite* setSprite = nullptr; // owned by the scene: the piece as set in its quarter

    private:
        Chapter1_ValeriHouse_MiniGame* game_;
    };

    // A large piece: carried, flying back to its small piece, or hidden.
    class MoveObj : public AnimSprite, public ObjMouseListener {
    public:
        MoveObj(Chapter1_ValeriHouse_MiniGame* game, Part* part, int index);
        // Pressed outside a quarter, or by the game: it flies back to its small
        // piece.
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMoveFinished() override;

        Part* part;
        int index;

    private:
        Chapter1_ValeriHouse_MiniGame* game_;
    };

    // A quarter of the arms, where the held piece is set or a set piece is taken
    // out.
    class MouseCatchObj : public BaseGameObj, public ObjMouseListener {
    public:
        MouseCatchObj(Chapter1_ValeriHouse_MiniGame* game, int quarter);
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;

        int quarter;
        int placedIndex = kEmpty;

    private:
        void SetHeldPiece(MoveObj* held);
        void TakePieceOut();
        Chapter1_ValeriHouse_MiniGame* game_;
    };

    // An invisible cover over the play field that makes the held piece follow the
    // pointer.
    class BigObj : public BaseGameObj, public ObjMouseListener {
    public:
        explicit BigObj(Chapter1_ValeriHouse_MiniGame* game);
        void OnMouseMove(BaseGameObj* object, float x, float y) override;
        void OnMouseDrag(BaseGameObj* object, float x, float y) override;

        MoveObj* held = nullptr; // owned by the scene
    };

    class ApplyObj : public StartItemDropArea {
    public:
        explicit ApplyObj(Chapter1_ValeriHouse_MiniGame* game);

    protected:
        void OnStartItem() override;
        void OnEmptyHand() override;

    private:
        Chapter1_ValeriHouse_MiniGame* game_;
    };

    Chapter1_ValeriHouse_MiniGame(ZuvoAppBase* app, std::string parent);

    BaseGameObj* CreateObject(const std::string& id, const ObjectDescription& description) override;
    void OnSceneLoaded() override;
    void OnTimer(int timerId) override;
    void Skip() override;

    void SavePlacements() const;
    void RestorePlacements();
    bool IsSolved() const { return placed_ == kRightPieces; }
    bool AllQuartersFilled() const;

    // For the tests' eyes.
    Part* GetPart(int index) const { return parts_[index]; }
    MouseCatchObj* GetQuarter(int quarter) const { return quarters_[quarter]; }
    MoveObj* GetHeldPiece() const { return follower_->held; }
    const std::array<int, kQuarterCount>& GetPlaced() const { return placed_; }

    static int QuarterOf(int piece) { return piece / kPiecesPerQuarter; }

private:
    void LockInput() { SetGuiLayerCount(1); }
    void UnlockInput() { SetGuiLayerCount(0); }
    void ShowWin();
    void SetRightPiecesForSkip();

    std::array<Part*, kPieceCount> parts_{};
    std::array<int, kQuarterCount> placed_;
    std::array<MouseCatchObj*, kQuarterCount> quarters_{};
    BigObj* follower_;
    bool ended_ = false;
};

} // namespace Zuvo
