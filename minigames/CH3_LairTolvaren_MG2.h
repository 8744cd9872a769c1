#pragma once
// The colour mixing puzzle in Tolvaren's lair: three bottles of red, green and blue liquid, each
// click pouring one step more (from empty through four steps to full and back to empty), give the
// colour of a mixture. The mix button tests it against three target colours: a colour that equals a
// target not yet made makes that target, any other is refused, and the bottles are emptied either
// way. Three targets made solve the puzzle. A curtain hides it until the weight is hung.

#include "hud/windows/MgToolButtonListener.h"
#include "minigames/common/StartItemDropArea.h"
#include "objects/BaseGameObj.h"
#include "objects/ObjMouseListener.h"
#include "scene/MiniGameSceneBase.h"

#include <array>
#include <string>
#include <vector>

namespace Zuvo {

class AnimSprite;
class MgToolButton;
class VertexAnimObj;

class CH3_LairTolvaren_MG2 : public MiniGameSceneBase, public MgToolButtonListener {
public:
    static constexpr const char* kSceneKey = "CH3-LairTolvaren-MG";
    static constexpr const char* kParentKey = "CH3-LairTolvaren";
    static constexpr int kBottleCount = 3;
    static constexpr int kFullLevel = 4;
    static constexpr int kLevelCount = kFullLevel + 1;

    enum Channel { kRed = 0, kGreen = 1, kBlue = 2 };
    enum Timer { kLeaveTimer = 1, kClothTimer = 2 };

    struct Colour {
        int red = 0;
        int green = 0;
        int blue = 0;
        int alpha = 255;
        bool operator==(const Colour&) const = default;
    };

    // One bottle: an invisible click area over its picture that raises the liquid one step a click.
    class GameObj : public BaseGameObj, public ObjMouseListener {
    public:
        GameObj(CH3_LairTolvaren_MG2* game, int index, Channel channel, AnimSprite* liquid, float x, float y);

        // The liquid rises or sinks to the level in that time; at once for 0 or less.
        void SetLevel(int level, float seconds);
        // After full comes empty.
        void NextLevel(float seconds);
        // The colour component the level gives.
        int ChannelValue() const;
        void Save() const;
        // The stored level, and the mixture's component of this bottle with it.
        void Load();

        void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
        void OnMouseEnter(BaseGameObj* object) override;
        void OnMouseLeave(BaseGameObj* object) override;

        int GetIndex() const { return index_; }
        int GetLevel() const { return level_; }
        Channel GetChannel() const { return channel_; }
        AnimSprite* GetLiquid() const { return liquid_; }

    private:
        int index_;
        int level_ = 0;
        CH3_LairTolvaren_MG2* game_; // owns this bottle
        Channel channel_;
        AnimSprite* liquid_; // a picture of the scene; null when the description lacks it
    };

    // One target colour, shown by its own animation: its first frame while it is not made, played
    // to its last once it is.
    struct MixTarget {
        int index;
        Colour colour;
        VertexAnimObj* animation; // owned by the scene
        bool done = false;

        // Made: played from the start, on to its end when playing is asked, else held on its last
        // frame at once. Not made: held on its first frame.
        void SetDone(bool made, bool playing);
        void Save() const;
        void Load();
    };

    // The mixture of the three bottles; it draws nothing itself and tints the scene's picture of it.
    class MixObj : public BaseGameObj {
    public:
        MixObj(CH3_LairTolvaren_MG2* game, AnimSprite* picture);

        void AddTarget(const Colour& colour, VertexAnimObj* animation);
        void SetChannel(Channel channel, int value);
        // The picture takes the mixture's colour in that time; white while no bottle gives any.
        void ApplyColour(float seconds);
        // The first target not yet made whose colour the mixture has; -1 when there is none.
        int FindMatchingTarget() const;
        bool AllDone() const;
        // The mixture cleared and every target, made or not, to be made again.
        void Reset(float seconds);
        // Every target made, its animation playing.
        void CompleteAll(float seconds);
        // The mix button: a colour that equals an open target makes it; the bottles are emptied and
        // the mixture cleared whatever the colour.
        void CheckMix(float seconds);
        void SaveTargets() const;
        void LoadTargets();

        const Colour& GetColour() const { return colour_; }
        const std::vector<MixTarget>& GetTargets() const { return targets_; }
        AnimSprite* GetPicture() const { return picture_; }

    private:
        CH3_LairTolvaren_MG2* game_; // owns this mixture
        Colour colour_;
        std::vector<MixTarget> targets_;
        AnimSprite* picture_; // a picture of the scene; null when the description lacks it
    };

    // Takes the weight, when both its pieces are in the strip.
    class ApplyObj : public StartItemDropArea {
    public:
        explicit ApplyObj(CH3_LairTolvaren_MG2* game);

    protected:
        bool IsStartItem(const std::u16string& held) const override;
        void OnStartItem() override;

    private:
        CH3_LairTolvaren_MG2* game_;
    };

    CH3_LairTolvaren_MG2(ZuvoAppBase* app, std::string parent);

    BaseGameObj* CreateObject(const std::string& id, const ObjectDescription& description) override;
    void OnSceneLoaded() override;
    void OnTimer(int timerId) override;
    void Skip() override;
    void OnVaoFinished(VertexAnimObj* object) override;

    void OnToolButtonClick(int buttonId, MgToolButton* button) override;
    void OnToolButtonEnter(int, MgToolButton*) override {}
    void OnToolButtonLeave(int, MgToolButton*) override {}

    void SaveAll() const;
    void LoadAll();
    // The weight hung: the curtain opens on the puzzle.
    void HangWeight();
    // Every bottle's liquid sinks away in that time.
    void EmptyBottles(float seconds);
    // The input held for the time, or until the scene is left.
    void HoldInput(float seconds);
    void HoldInputToTheEnd() { SetGuiLayerCount(1); }
    // The last target made: the puzzle is solved and the scene left a while later.
    void OnAllTargetsMade();

    // For the tests' eyes.
    GameObj* GetBottle(int index) const { return bottles_[index]; }
    MixObj* GetMixture() const { return mixture_; }
    MgToolButton* GetMixButton() const { return mixButton_; }
    MgToolButton* GetResetButton() const { return resetButton_; }
    VertexAnimObj* GetCurtain() const { return curtain_; }

private:
    void ResetPuzzle();
    void TitlePanel();

    MgToolButton* mixButton_ = nullptr;   // owned by the scene
    MgToolButton* resetButton_ = nullptr; // owned by the scene
    std::array<GameObj*, kBottleCount> bottles_{};
    MixObj* mixture_ = nullptr;      // owned by the scene
    VertexAnimObj* curtain_ = nullptr; // owned by the scene
};

} // namespace Zuvo
