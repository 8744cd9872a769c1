// The bridge's collapse: the first step forward plays it full screen inside a cut-scene with Gaston's
// voice and a caption; the video's end or the player's skip closes it, and the broken bridge stays.

#include "locations/bonus/CE_Pier.h"

#include "app/ProfileVariables.h"
#include "hud/HoMsg.h"
#include "hud/journal/JournalSystem.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "locations/bonus/CE_PierKeys.h"
#include "locations/chapter1/MonologLine.h"
#include "locations/chapter1/StoryVideo.h"
#include "scene/AmbientSound.h"

namespace Zuvo {
namespace {

constexpr char16_t kCaption[] = u"CE_PIER_GASTONE_MOVIE";
constexpr float kCaptionDelay = 6.0f;
constexpr char16_t kPierBridgeVoice[] = u"Res/Sounds/voices/Gaston_CE_2.ogg";
constexpr float kPierBridgeMovieFadeOut = 0.25f;
constexpr int kBridgeNote = 63;
constexpr int kBridgeObjective = 540;

} // namespace

void CE_Pier::StartBridgeCutScene()
{
    if (bridgeCutScene_)
        return;
    bridgeCutScene_ = StartStoryVideoCutScene(*this, kBridgeCutScene, true,
                                              MonologLine(kCaption, kStoryVideoLineSeconds, -1.0f, false, kCaptionDelay));
}

void CE_Pier::OnMonologBegin(int id)
{
    KeySceneBase::OnMonologBegin(id);
    if (id != kBridgeCutScene)
        return;
    PlayStoryVideo(*this, kBridgeMovie);
    PlayVoiceOver(kPierBridgeVoice);
}

void CE_Pier::OnMonologClosing(int id)
{
    using namespace pier;
    StopVoiceOver();
    if (id != kBridgeCutScene)
        return;
    bridgeCutScene_ = nullptr;
    EndStoryVideo(*this, kBridgeMovie, kPierBridgeMovieFadeOut);
    SetSceneBool(kBridgeDestroyed, true);
    JournalSystem::AddNote(kBridgeNote, this, true);
    RefreshBridge(0.0f);
    // The boat's way to the abbey street, when already open, stays above the broken bridge's remark.
    RefreshBoat(0.0f);
    ShowRemark(u"CE_PIER_DESTROY_BRIDGE_AFTER", 0.0f);
    CompleteHint(kBridgeObjective);
}

} // namespace Zuvo
