/*
 * Drives the tool steps shared by the hidden-object scenes, working on the scene it holds. AddTool
 * builds each tool and keeps it under its source id for lookup. PlayStep hides the tool, locks the
 * GUI and plays the step's animation, and the scene unlocks when that animation ends. Step keys
 * are scene bools read and written through GetSceneBool and SetSceneBool, and ShowDone redraws a
 * finished step. RedirectHint moves the base hint according to a rule table.
 */
#include "hiddenobject/toolsteps/ToolSteps.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hiddenobject/HidenSceneBase.h"
#include "hiddenobject/scenes/HiddenSceneTools.h"
#include "hud/HoMsg.h"
#include "objects/VertexAnimObj.h"
#include "scene/DreamInteractiveObjExt.h"

#include <algorithm>

namespace Zuvo {
namespace {

// Only GUI layer 1 takes the mouse while a step plays.
constexpr int kLockedLayers = 1;
constexpr int kToolStepsOpaque = 255;

} // namespace

DreamInteractiveObjExt* ToolSteps::AddTool(const std::string& source, const std::string& target,
                                           const std::string& companion)
{
    DreamInteractiveObjExt* tool = MakeTool(scene_, source, target, companion);
    tools_.emplace_back(source, tool);
    return tool;
}

DreamInteractiveObjExt* ToolSteps::FindTool(const std::string& source) const
{
    // This is a linear search: the first entry with that source wins, and an unknown id gives
    // null.
    const auto found = std::find_if(tools_.begin(), tools_.end(), [&](const auto& entry) { return entry.first == source; });
    return found == tools_.end() ? nullptr : found->second;
}

bool ToolSteps::IsDone(const char16_t* key)
{
    return GetSceneBool(key, false);
}

void ToolSteps::MarkDone(const char16_t* key)
{
    SetSceneBool(key, true);
}

void ToolSteps::Lock()
{
    // Locked means exactly kLockedLayers; IsLocked tests for that value, not for any nonzero
    // count.
    scene_.SetGuiLayerCount(kLockedLayers);
}

void ToolSteps::Unlock()
{
    scene_.SetGuiLayerCount(0);
}

void ToolSteps::UnlockLater(float delay)
{
    scene_.SetGuiLayerCountLater(0, delay);
}

bool ToolSteps::IsLocked() const
{
    return scene_.GetGuiLayerCount() == kLockedLayers;
}

void ToolSteps::PlayStep(DreamInteractiveObj* tool, float toolFade, const std::string& animation,
                         std::initializer_list<int> markers, const char* sound)
{
    if (tool)
        tool->Hide(toolFade);
    Lock();
    // Markers are added after the animation starts. An empty list, or an animation the scene
    // cannot find, adds none.
    scene_.PlayVertexAnimation(animation, 0.0f);
    AddMarkers(animation, markers);
    if (sound)
        PlaySfx(sound);
}

void ToolSteps::AddMarkers(const std::string& animation, std::initializer_list<int> markers)
{
    if (markers.size() == 0)
        return;
    if (VertexAnimObj* played = scene_.FindVertexAnimObj(animation))
        for (int marker : markers)
            played->AddMarker(marker, nullptr);
}

void ToolSteps::ShowDone(DreamInteractiveObj* tool, const std::string& catcher, std::initializer_list<const char*> freed)
{
    if (tool)
        tool->Hide(0.0f);
    // The tool goes at once, the catcher is disabled, and each freed id leaves its container.
    scene_.DisableCatcher(catcher);
    for (const char* id : freed)
        scene_.SetObjectInContainer(id, false);
}

void ToolSteps::SetOpaque(const std::string& id, bool opaque)
{
    if (BaseGameObj* object = scene_.FindObject(id))
        object->FadeTo(opaque ? kToolStepsOpaque : 0, 0.0f, 0);
}

void ToolSteps::EnableMouse(const std::string& id, bool enable)
{
    EnableMouseOf(scene_.FindObject(id), enable);
}

bool ToolSteps::AnswerBareClick(const std::string& catcher, std::span<const CatcherRemark> remarks)
{
    // Only the first remark for that catcher is shown, and the result is false when none matches.
    const auto found =
        std::find_if(remarks.begin(), remarks.end(), [&](const CatcherRemark& entry) { return catcher == entry.catcher; });
    if (found == remarks.end())
        return false;
    ShowWrongItemRemark(found->remark, 0.0f);
    return true;
}

std::optional<FPoint> ToolSteps::RedirectHint(const std::string& chosen, float point[2],
                                              std::span<const ToolHintRule> rules) const
{
    // The first rule that lists the chosen id and whose key is not yet set wins. Its answer moves
    // the point only if it resolves. The flight is what gets returned, so a matched rule with no
    // second effect still gives nullopt.
    for (const ToolHintRule& rule : rules) {
        if (std::find(rule.objects.begin(), rule.objects.end(), chosen) == rule.objects.end() || IsDone(rule.missingKey))
            continue;
        if (const std::optional<FPoint> answer = Resolve(rule.answer)) {
            point[0] = answer->x;
            point[1] = answer->y;
        }
        const std::optional<FPoint> flight = Resolve(rule.secondEffect);
        if (flight)
            scene_.FlyHintTo(flight->x, flight->y);
        return flight;
    }
    return std::nullopt;
}

std::optional<FPoint> ToolSteps::Resolve(const HintSpot& spot) const
{
    const BaseGameObj* object = nullptr;
    // A point spot gives its fixed point. An object spot uses the scene object's position, and a
    // tool spot uses the tool added under that source id. A none spot, or an object not found,
    // gives nullopt.
    switch (spot.kind) {
    case HintSpot::Kind::kNone:
        return std::nullopt;
    case HintSpot::Kind::kPoint:
        return spot.point;
    case HintSpot::Kind::kObject:
        object = scene_.FindObject(spot.id);
        break;
    case HintSpot::Kind::kTool:
        object = FindTool(spot.id);
        break;
    }
    if (!object)
        return std::nullopt;
    return FPoint{object->x, object->y};
}

} // namespace Zuvo
