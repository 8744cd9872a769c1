#pragma once
// The glints of a game scene in the casual game mode: one at a time, each for 6 s with a pause of
// 0.5 to 1.5 s between two, they walk from left to right over the glint points of the view that is
// open (the scene itself, or the close-up on top) and start again at the left. Catchers and pick-up
// objects register their points; a close-up pushes its id as the context while it is open.

#include "objects/BaseGameObj.h"
#include "scene/HoGameScene.h"

#include <map>
#include <string>
#include <vector>

namespace Zuvo {

class PartEffect;

class HoGameScene::GlintsDistribute : public BaseGameObj {
public:
    static constexpr int kEndGlintTimer = 0;
    static constexpr int kStartGlintTimer = 1;

    struct Point {
        std::u16string context;
        float x = 0.0f;
        float y = 0.0f;
    };

    // Added to the scene; the first glint comes after 1 s.
    explicit GlintsDistribute(ZuvoScene* scene);

    // Both do nothing outside the casual mode.
    void AddGlintPoint(BaseGameObj* object, const std::u16string& context, float px, float py);
    void RemoveGlintPoint(BaseGameObj* object);
    void PushContext(const std::u16string& closeUpId) { contexts_.push_back(closeUpId); }
    void PopContext();
    // Disabled, the cycle goes on without showing glints; the glint on screen ends at once.
    void SetEnabled(bool enabled);

    void OnTimer(int timerId) override;

    const std::map<BaseGameObj*, Point>& GetPoints() const { return points_; }
    std::u16string GetContext() const { return contexts_.empty() ? std::u16string() : contexts_.back(); }
    PartEffect* GetCurrentGlint() const { return currentGlint_; }
    BaseGameObj* GetCurrentKey() const { return currentKey_; }

private:
    void StartGlint();
    void EndGlint();

    float sweepX_ = kSweepStart;
    std::vector<std::u16string> contexts_;
    bool enabled_ = true;
    std::map<BaseGameObj*, Point> points_;
    PartEffect* currentGlint_ = nullptr; // owned by the scene
    BaseGameObj* currentKey_ = nullptr;

    static constexpr float kSweepStart = -100.0f;
};

} // namespace Zuvo
