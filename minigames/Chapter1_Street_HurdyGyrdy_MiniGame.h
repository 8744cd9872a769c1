#pragma once
// The hurdy-gurdy of the street: the player sets the pinned cylinder into the instrument. The
// cylinder is seven disks, each in one of four turning positions; a click turns a disk one position
// on and, for all disks but one, a linked disk with it. With every disk in the last position the
// top box opens, a movie plays and the treble clef lies in the box to be taken. A reset button
// turns the disks back to where they started. The game stays open after a skip until the clef is
// taken.

#include "minigames/common/StartItemDropArea.h"
#include "objects/AnimSprite.h"
#include "objects/ObjMouseListener.h"
#include "scene/MiniGameSceneBase.h"

#include <string>
#include <vector>

namespace Zuvo {

class MovieObj;

class Chapter1_Street_HurdyGyrdy_MiniGame : public MiniGameSceneBase {
public:
    static constexpr const char* kSceneKey = "CH1-Street-HurdyGyrdyMG";
    static constexpr const char* kParentKey = "CH1-StreetNew";
    static constexpr int kDiskCount = 7;
    static constexpr int kPositionCount = 4;
    static constexpr int kSolvedPosition = 3;

    // Scene timers.
    enum Timer {
        kClefTakenTimer = 0,
        kLeaveTimer = 2,
        kWinTimer = 3,
        kRewardReadyTimer = 4,
        kClickDoneTimer = 5,
        kWinSoundTimer = 6,
    };

    // One disk of the cylinder: an invisible click area over its column, shown by a sprite per
    // position (the turn into it) and a still picture.
    class DiskObj : public BaseGameObj, public ObjMouseListener {
    public:
        DiskObj(Chapter1_Street_HurdyGyrdy_MiniGame* game, int index, int startPosition, float x);

        // A duration above 0 plays the turn into the position; else the still picture shows.
        void SetPosition(int position, float seconds);
        void Turn();
        void ResetPosition(float seconds);
        void ShowSolved(float seconds);
        void ShowDisk(bool shown, float seconds);
        void Highlight(bool on, float seconds);
        void AddLinkedDisk(DiskObj* disk) { linked_.push_back(disk); }

        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;

        int GetIndex() const { return index_; }
        int GetPosition() const { return position_; }
        int GetStartPosition() const { return startPosition_; }
        AnimSprite* GetPositionSprite(int position) const { return positionSprites_[position]; }
        AnimSprite* GetStillSprite() const { return stillSprite_; }

    private:
        int index_;
        int position_ = 0;
        int startPosition_;
        Chapter1_Street_HurdyGyrdy_MiniGame* game_;
        std::vector<AnimSprite*> positionSprites_; // owned by the scene
        AnimSprite* stillSprite_;                  // owned by the scene
        std::vector<DiskObj*> linked_;             // owned by the scene
    };

    // A push button with a normal picture (itself) and a pressed one.
    class ActionObj : public AnimSprite, public ObjMouseListener {
    public:
        using Action = void (Chapter1_Street_HurdyGyrdy_MiniGame::*)(ActionObj* button);

        ActionObj(Chapter1_Street_HurdyGyrdy_MiniGame* game, Action action);

        void SetEnabled(bool enabled);
        bool IsEnabled() const { return enabled_; }
        void Show(float seconds);
        void Hide(float seconds);
        AnimSprite* GetPressedSprite() const { return pressed_; }

        void OnTimer(int timerId) override;
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;

        static constexpr int kPressTimer = 0;
        static constexpr int kReleaseTimer = 1;

    private:
        Chapter1_Street_HurdyGyrdy_MiniGame* game_;
        Action action_;
        bool enabled_ = false;
        bool hoverCursor_ = true;
        AnimSprite* pressed_; // owned by the scene
    };

    // The reward lying in the open box.
    class TakeObj : public AnimSprite, public ObjMouseListener {
    public:
        TakeObj(Chapter1_Street_HurdyGyrdy_MiniGame* game, std::u16string itemKey);

        void SetActive(bool active);
        bool IsActive() const { return active_; }

        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;

    private:
        std::u16string itemKey_;
        Chapter1_Street_HurdyGyrdy_MiniGame* game_;
        bool active_ = false;
    };

    class ApplyObj : public StartItemDropArea {
    public:
        explicit ApplyObj(Chapter1_Street_HurdyGyrdy_MiniGame* game);

    protected:
        void OnStartItem() override;

    private:
        Chapter1_Street_HurdyGyrdy_MiniGame* game_;
    };

    Chapter1_Street_HurdyGyrdy_MiniGame(ZuvoAppBase* app, std::string parent);

    BaseGameObj* CreateObject(const std::string& id, const ObjectDescription& description) override;
    void OnSceneLoaded() override;
    void OnTimer(int timerId) override;
    void Skip() override;
    void OnMovieFinished(MovieObj* movie) override;

    void ResetAction(ActionObj* button);
    bool IsSolved() const;
    void SaveState() const;
    void LoadState();

    // For the tests' eyes.
    DiskObj* GetDisk(int index) const { return disks_[index]; }
    ActionObj* GetResetButton() const { return resetButton_; }
    TakeObj* GetReward() const { return reward_; }
    AnimSprite* GetClosedLid() const { return closedLid_; }
    AnimSprite* GetOpenLid() const { return openLid_; }
    MovieObj* GetWinMovie() const { return winMovie_; }

private:
    void HoldInput() { SetGuiLayerCount(1); }
    void ReleaseInput() { SetGuiLayerCount(0); }
    void CreateDisks();
    void ShowOpenBox(float seconds);
    void EnableDisks(bool enable);
    void StartWin();
    // The cylinder is in: the disks shown and the game started.
    void InsertCylinder();

    std::vector<DiskObj*> disks_;   // owned by the scene
    ActionObj* resetButton_;        // owned by the scene
    TakeObj* reward_;               // owned by the scene
    AnimSprite* closedLid_ = nullptr; // owned by the scene
    AnimSprite* openLid_ = nullptr;   // owned by the scene
    MovieObj* winMovie_ = nullptr;    // owned by the scene, while it plays
    bool winStarted_ = false;
};

} // namespace Zuvo
