#pragma once
// The toy horse race in the hippodrome's stable: five horses stand on five parallel tracks, each
// slid by the player to one of eight stalls; the start button sends them to the finish, each at its
// own speed. The race is won when they all arrive together, which only one set of stalls gives. Two
// of the horses are missing until their figures are put in.

#include "minigames/common/StartItemDropArea.h"
#include "objects/AnimSprite.h"
#include "objects/ObjMouseListener.h"
#include "scene/MiniGameSceneBase.h"

#include <array>
#include <string>

namespace Zuvo {

class CH3_Hippodrome_StableMG : public MiniGameSceneBase {
public:
    static constexpr const char* kSceneKey = "CH3-Hippodrome-StableMG";
    static constexpr const char* kParentKey = "CH3-Hippodrome";
    static constexpr int kHorseCount = 5;
    static constexpr int kStallCount = 8;
    // Every track shares the stalls' x; a horse at stall 0 stands at its track's start.
    static constexpr std::array<int, kStallCount> kStallX = {355, 415, 481, 547, 612, 678, 744, 808};
    static constexpr int kFinishX = 893;
    // A horse dropped this close before the last stall takes the last stall.
    static constexpr int kLastStallReach = 10;
    // The stalls from which the five horses reach the finish together.
    static constexpr std::array<int, kHorseCount> kWinningStalls = {4, 0, 6, 0, 2};
    // The horses of the two figures.
    static constexpr int kGreenHorse = 1;
    static constexpr int kFigureHorse = 2;

    enum Timer { kLeaveTimer = 0 };

    struct Point {
        int x;
        int y;
    };
    // A track's start point (stall 0), its seven further stalls and its finish.
    using Track = std::array<Point, kStallCount + 1>;

    class Horse : public AnimSprite, public ObjMouseListener {
    public:
        Horse(CH3_Hippodrome_StableMG* game, int track, float speed);
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseUp(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMoveFinished() override;

        float speed;
        int track;
        int stall = 0;

    private:
        CH3_Hippodrome_StableMG* game_;
    };

    // The cover over the whole scene while a horse is held: the pointer drags the horse along its
    // track wherever it goes, and the release drops it on a stall.
    class BigObj : public BaseGameObj, public ObjMouseListener {
    public:
        explicit BigObj(CH3_Hippodrome_StableMG* game);
        void OnMouseDrag(BaseGameObj* object, float x, float y) override;
        void OnMouseUp(BaseGameObj* object, float x, float y, int button, int clickCount) override;

    private:
        CH3_Hippodrome_StableMG* game_;
    };

    class Button : public AnimSprite, public ObjMouseListener {
    public:
        enum Kind { kStart = 0, kReset = 1 };
        Button(CH3_Hippodrome_StableMG* game, Kind kind);
        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;

        Kind kind;

    private:
        CH3_Hippodrome_StableMG* game_;
    };

    // Takes either figure; the game starts once both are in.
    class ApplyObj : public StartItemDropArea {
    public:
        explicit ApplyObj(CH3_Hippodrome_StableMG* game);

    protected:
        bool IsStartItem(const std::u16string& held) const override;
        void OnStartItem() override;

    private:
        CH3_Hippodrome_StableMG* game_;
    };

    CH3_Hippodrome_StableMG(ZuvoAppBase* app, std::string parent);

    BaseGameObj* CreateObject(const std::string& id, const ObjectDescription& description) override;
    void OnSceneLoaded() override;
    void OnTimer(int timerId) override;
    void Skip() override;

    void SaveStalls() const;
    void LoadStalls();
    // Every horse walks back to its start; the input is held for a while.
    void ResetHorses();
    void StartRace();
    bool IsSolved() const;
    // The stall a horse released at this x drops into.
    static int StallAt(float x);

    // For the tests' eyes.
    Horse* GetHorse(int track) const { return horses_[track]; }
    Button* GetStartButton() const { return startButton_; }
    Button* GetResetButton() const { return resetButton_; }
    const Track& GetTrack(int track) const { return tracks_[track]; }
    bool IsRaceRunning() const { return raceRunning_; }

private:
    void HideHorsePatches();
    void CreateHorses();
    void BuildTracks();
    void ShowFigureHorses();
    void RunToFinish();
    void OnHorseArrived();
    void ShowWin();
    void LockInput() { SetGuiLayerCount(1); }
    void UnlockInput() { SetGuiLayerCount(0); }

    std::array<Track, kHorseCount> tracks_{};
    std::array<Horse*, kHorseCount> horses_{};
    BigObj* dragCatcher_ = nullptr;
    Horse* selected_ = nullptr;
    Button* resetButton_ = nullptr;
    Button* startButton_ = nullptr;
    // A started race runs until its horses are back or judged.
    bool raceRunning_ = false;
    // Horses that ended their run since all five were sent off.
    int arrivals_ = 0;
};

} // namespace Zuvo
