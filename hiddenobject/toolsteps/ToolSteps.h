#pragma once
// The tool steps of a hidden-object scene, shared by the scenes whose listed objects stay shut in
// until the player drags a tool onto its place in the picture: the tools built from their "_a"
// sprites, the step keys, the input lock while a step's animation plays, the end picture of a step
// that is done, the remarks for bare clicks on the targets and the hint that points at the missing
// step instead of an object that cannot be taken yet. A scene owns one and keeps its own picture
// rules (its apply operations) on top of it.

#include "gfx/FPoint.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Zuvo {

class BaseGameObj;
class DreamInteractiveObj;
class DreamInteractiveObjExt;
class HidenSceneBase;

// A place a hint points at or sends its second effect to.
struct HintSpot {
    enum class Kind { kNone, kObject, kTool, kPoint };

    Kind kind = Kind::kNone;
    // kObject: a scene object (a catcher, a tool's source sprite); kTool: the source id of a tool.
    std::string id;
    FPoint point{};

    // No redirection: the answer stands, no second effect flies.
    static HintSpot None() { return {}; }
    static HintSpot Object(std::string id) { return {Kind::kObject, std::move(id), {}}; }
    // Where the tool is now (its home while it lies in the picture).
    static HintSpot Tool(std::string sourceId) { return {Kind::kTool, std::move(sourceId), {}}; }
    static HintSpot At(float x, float y) { return {Kind::kPoint, {}, {x, y}}; }
};

// While the step key is not set, a hint chosen on one of the objects points at the answer spot and
// sends a second effect to the other spot. Rules are tried in order; the first that holds decides.
struct ToolHintRule {
    std::vector<std::string> objects;
    const char16_t* missingKey;
    HintSpot answer;
    HintSpot secondEffect;
};

// The remark a bare click on a target catcher shows.
struct CatcherRemark {
    const char* catcher;
    const char16_t* remark;
};

class ToolSteps {
public:
    explicit ToolSteps(HidenSceneBase& scene) : scene_(scene) {}

    // A draggable tool in place of the source sprite (its picture, place, layer and id; the source
    // stays findable as the tool's home), aimed at the target catcher, with its companion when the
    // id is not empty. The scene owns it.
    DreamInteractiveObjExt* AddTool(const std::string& source, const std::string& target,
                                    const std::string& companion = "");
    // The tool made from that source in this load; null when there is none.
    DreamInteractiveObjExt* FindTool(const std::string& source) const;

    // Step keys are scene bools, false until the step is done.
    static bool IsDone(const char16_t* key);
    static void MarkDone(const char16_t* key);

    // While locked only GUI layer 1 takes the mouse: the picture, its tools and catchers and the
    // heads-up display ignore clicks.
    void Lock();
    // At once.
    void Unlock();
    // In the first scene update at or after the delay: with none, the next update, so the rest of
    // the update that asks stays locked.
    void UnlockLater(float delay);
    bool IsLocked() const;

    // The usual start of a step: the tool vanishes over the fade, the scene locks, the animation
    // plays from its first frame with the markers added, and the sound plays (none when null).
    void PlayStep(DreamInteractiveObj* tool, float toolFade, const std::string& animation,
                  std::initializer_list<int> markers, const char* sound);
    // Markers with no attached object, reported to the scene when the animation reaches them.
    void AddMarkers(const std::string& animation, std::initializer_list<int> markers);
    // The end picture of a done step: the tool gone at once (none when null), its target catcher off
    // and the freed listed objects out of their containers, in order.
    void ShowDone(DreamInteractiveObj* tool, const std::string& catcher, std::initializer_list<const char*> freed);

    // The object's alpha set at once (a still that shows a tool, an idle animation); none when the
    // scene lacks it.
    void SetOpaque(const std::string& id, bool opaque);
    // Mouse input of a scene object on or off; none when the scene lacks it.
    void EnableMouse(const std::string& id, bool enable);

    // The scene's remark for a bare click on the catcher; false when the table has none for it.
    static bool AnswerBareClick(const std::string& catcher, std::span<const CatcherRemark> remarks);
    // After the base hint answer chose the object: the first rule that holds moves the answer point
    // and flies the second effect. Returns where that effect flies, if one does.
    std::optional<FPoint> RedirectHint(const std::string& chosen, float point[2],
                                       std::span<const ToolHintRule> rules) const;

private:
    std::optional<FPoint> Resolve(const HintSpot& spot) const;

    HidenSceneBase& scene_;
    // Source id and tool of this load, in the order made.
    std::vector<std::pair<std::string, DreamInteractiveObjExt*>> tools_;
};

} // namespace Zuvo
