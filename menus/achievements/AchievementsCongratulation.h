#pragma once
// The pop-up of an achievement earned: the achievement's picture and text in a frame over a dark
// back, taking the scene's input until it is clicked away (not before it has faded in), then telling
// its listener, so that the next queued pop-up can follow.

#include "objects/ObjMouseListener.h"
#include "objects/Sprite.h"

#include <vector>

namespace Zuvo {

class AchievementsCongratulationLst;
class TextML;

class AchievementsCongratulation : public Sprite, public ObjMouseListener {
public:
    static constexpr int kGui = 1;
    static constexpr int kReadyTimer = 0;
    static constexpr int kClosedTimer = 1;

    AchievementsCongratulation(ZuvoScene* owner, int id, int level, AchievementsCongratulationLst* listener);

    void OnTimer(int timerId) override;
    // A click once the pop-up is ready: it fades out.
    void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;

    int GetId() const { return id_; }
    int GetLevel() const { return level_; }
    Sprite* GetIcon() const { return icon_; }
    TextML* GetDescription() const { return description_; }
    bool TakesClicks() const { return !ignoringClicks_; }

private:
    int id_;
    int level_;
    std::vector<BaseGameObj*> parts_; // owned by the scene
    Sprite* icon_ = nullptr;          // owned by the scene
    TextML* description_ = nullptr;   // owned by the scene
    // Set until the pop-up has faded in, and again once it is closing.
    bool ignoringClicks_ = true;
    AchievementsCongratulationLst* listener_;
};

} // namespace Zuvo
