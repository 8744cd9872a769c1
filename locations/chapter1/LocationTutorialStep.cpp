/*
 * Looks up a tutorial step's row by number, resolves its target each time it is needed, and builds
 * a one-arrow layout on drawing layers 0 and 1. Show and Close both resolve the target afresh, so
 * a close-up that has closed meanwhile gives null.
 */
#include "locations/chapter1/LocationTutorialStep.h"

#include "scene/CloseUpLoaderBase.h"
#include "scene/KeySceneBase.h"

#include <string>

namespace Zuvo {
namespace {

constexpr int kLocationTutorialStepPieceLayer = 1;
constexpr int kDrawingLayers = 0;

} // namespace

const LocationTutorialStep* FindLocationTutorialStep(const std::vector<LocationTutorialStep>& table, int step)
{
    // The first row with the step wins if the table repeats a step.
    for (const LocationTutorialStep& row : table)
        if (row.step == step)
            return &row;
    return nullptr;
}

BaseGameObj* LocationTutorialStepTarget(const KeySceneBase& scene, const LocationTutorialStep& step)
{
    // An empty targetId means no target, whatever closeUpId holds.
    if (std::string(step.targetId).empty())
        return nullptr;
    if (std::string(step.closeUpId).empty())
        return scene.FindObject(step.targetId);
    CloseUpLoaderBase* closeUp = scene.GetCurrentCloseUp();
    // A close-up target counts only while some close-up is open and its id equals closeUpId; for
    // example, the target is null while a different close-up is showing.
    if (!closeUp || scene.GetOpenCloseUpId() != step.closeUpId)
        return nullptr;
    return closeUp->FindObject(step.targetId);
}

TutorialStepLayout LocationTutorialStepLayout(const LocationTutorialStep& step)
{
    // The cover and the raised target both use kDrawingLayers/kLocationTutorialStepPieceLayer.
    TutorialStepLayout layout{step.step, kDrawingLayers, kLocationTutorialStepPieceLayer, step.boxX, step.boxY, kDrawingLayers,
                              kLocationTutorialStepPieceLayer, step.textKey, {}};
    layout.arrows.push_back({step.boxX, step.boxY, step.pointX, step.pointY, kDrawingLayers, kLocationTutorialStepPieceLayer});
    return layout;
}

void LocationTutorialStepShow(KeySceneBase& scene, const LocationTutorialStep& step, const TutorialStepLayout& layout,
                              TutorialStepPieces& pieces)
{
    pieces.Show(&scene, layout, LocationTutorialStepTarget(scene, step), nullptr);
}

void LocationTutorialStepClose(const KeySceneBase& scene, const LocationTutorialStep& step, TutorialStepPieces& pieces,
                               float fadeSeconds)
{
    // If the held target is no longer the step's current one, it is forgotten before closing, so
    // Close does not touch an object of a close-up that has gone. A null target is simply closed.
    if (pieces.GetTarget() && pieces.GetTarget() != LocationTutorialStepTarget(scene, step))
        pieces.ForgetTarget();
    pieces.Close(fadeSeconds);
}

} // namespace Zuvo
