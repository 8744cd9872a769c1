#pragma once
// A lily collectible of a scene, made by the scene loader from a "Lily" element. It may lie under a
// path that a click clears first, with a faint sign (its LilyX) showing where it is, and it may take
// its clicks through click zones of its own; all are found by the element id. Its state (covered,
// uncovered, collected) lives in the profile of the save slot; collecting it counts it over the main
// story's and the bonus chapter's slots together and shows the progress.

#include "objects/AnimSprite.h"
#include "objects/ObjMouseListener.h"

#include <string>

namespace Zuvo {

class LilyPath;
class LilyX;
class MotionCatcher;

class Lily : public AnimSprite, public ObjMouseListener {
public:
    static constexpr int kCovered = 0;
    static constexpr int kUncovered = 1;
    static constexpr int kCollected = 2;
    // The lilies of both story slots together; the last one earns its achievement.
    static constexpr int kLilyTotal = 35;
    static constexpr int kLilyAchievement = 20;
    // The seconds a click's changes fade over.
    static constexpr float kClickFadeSeconds = 0.3f;

    Lily(ZuvoScene* scene, const std::string& elementId);

    // "OnSceneOrCloseUpLoaded" finds the companions and applies the stored state at once.
    void OnEvent(std::string event) override;
    // Left single clicks: on the lily (or its click zone) it is collected, on the path it is uncovered.
    void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;

    const std::string& GetElementId() const { return lilyId; }
    // The element id without its two-character kind suffix.
    std::string GetBaseId() const;
    int GetState() const;
    // Also records that the state was written once.
    void SetState(int state);
    bool IsStateChanged() const;
    // Which objects take the mouse and which fade out, for the stored state.
    void UpdateState(float seconds);
    // Plays the find, counts the lily in both story slots and shows the progress.
    void Collect();

    LilyX* GetLilyX() const { return lilyX; }
    LilyPath* GetPath() const { return path; }
    MotionCatcher* GetLilyCatcher() const { return lilyCatcher; }
    MotionCatcher* GetPathCatcher() const { return pathCatcher; }

private:
    // The lilies collected in both story slots, this one included.
    static int CountCollectedWithThisOne();
    // The companions follow the lily's click rules; a catcher stays only a click zone.
    void TakeOverCatcher(MotionCatcher* catcher);
    void FadeOutCompanions(float seconds);

    std::string lilyId;
    MotionCatcher* lilyCatcher = nullptr; // owned by the scene
    LilyX* lilyX = nullptr;               // owned by the scene
    LilyPath* path = nullptr;             // owned by the scene
    MotionCatcher* pathCatcher = nullptr; // owned by the scene
};

} // namespace Zuvo
