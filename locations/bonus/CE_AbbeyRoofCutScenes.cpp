// The roof's cut-scenes: the opening video and Gaston's words after it, and the video of the
// deactivated stone, whose close leads into the stone-destroying mini-game.

#include "locations/bonus/CE_AbbeyRoof.h"

#include "app/ProfileVariables.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "locations/bonus/CE_AbbeyRoofKeys.h"
#include "locations/chapter1/ActionMusic.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter1/MonologLine.h"
#include "locations/chapter1/StoryVideo.h"
#include "objects/MovieObj.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/SceneManager.h"

#include <vector>

namespace Zuvo {
namespace {

constexpr char kOpeningMovie[] = "START_MOV";
constexpr char kStoneMovie[] = "SEC_MOV";
constexpr char kGaston[] = "AbbeyRoofGastonSpeakIDLE_VAO";
constexpr char16_t kGastonLine[] = u"TT_CE_ABBEYROOF_GASTON_SAY_FIRST";
// So long that the panel's click is what ends the line; Gaston's mouth stops well before, after
// kGastonMouthSeconds.
constexpr float kGastonLineSeconds = 1000.0f;
constexpr float kGastonFadeIn = 1.5f;
// Gaston's mouth moves for the first seconds of his line.
constexpr float kGastonMouthSeconds = 16.0f;
constexpr float kAbbeyRoofCutScenesMovieFade = 0.5f;
// Seconds before the mini-game scene is entered.
constexpr float kMiniGameDelay = 0.35f;

} // namespace

// Shows and animates Gaston and brings back the roof ambient in place of the opening video's
// music. It also arms the mouth timer, whose end in OnTimer stops and hides his speaking
// animation.
void CE_AbbeyRoof::StartGastonTalk()
{
    using namespace abbeyroof;
    const std::vector<MonologLine> lines{MonologLine(kGastonLine, kGastonLineSeconds, -1.0f, true, -1.0f)};
    cutScene_ = new CutSceneMonolog(this, kCutSceneGui, kGastonTalk, lines, this, false, false, true, true, true, true);
    cutSceneId_ = kGastonTalk;
    // The panel takes the click that ends the line.
    cutScene_->GetBottomBar()->SetId("ABBEY_ROOF_MONOLOG_PANEL");
    ShowObject(kGaston, kGastonFadeIn, 0.0f);
    PlayVertexAnimation(kGaston, kGastonFadeIn);
    PlayAmbient(this, kAmbient, true);
    AddTimer(kGastonMouthTimer, kGastonMouthSeconds);
}

void CE_AbbeyRoof::OnMonologBegin(int id)
{
    KeySceneBase::OnMonologBegin(id);
    // The stone video's music already started in OnStone.
    if (id == kOpeningVideo) {
        PlayStoryVideo(*this, kOpeningMovie);
        PlayAmbient(this, u"Res/Sounds/Music/Abby_Roof_Part_1.ogg", true);
    } else if (id == kStoneVideo) {
        PlayStoryVideo(*this, kStoneMovie);
    }
}

void CE_AbbeyRoof::OnMovieFinished(MovieObj* movie)
{
    using namespace abbeyroof;
    const std::string id = movie->GetId();
    // Each branch touches cutScene_ only when cutSceneId_ shows it belongs to that video. The
    // opening video's end skips its cut-scene; the stone video's end sets kGameStarted and
    // finishes its cut-scene.
    if (id == kOpeningMovie && cutScene_ && cutSceneId_ == kOpeningVideo) {
        cutScene_->RequestSkip();
    } else if (id == kStoneMovie) {
        SetSceneBool(kGameStarted, true);
        if (cutScene_ && cutSceneId_ == kStoneVideo)
            cutScene_->Finish();
    }
}

void CE_AbbeyRoof::OnLineBegin(int, int)
{
    if (cutScene_ && cutScene_->GetCurrentLineText() == kGastonLine)
        PlayVoiceOver(u"Res/Sounds/voices/CE_Roof/Gaston_CE_2.ogg");
}

void CE_AbbeyRoof::OnLineEnd(int, int)
{
    // The end of any line stops the voice.
    StopVoiceOver();
}

void CE_AbbeyRoof::OnMonologClosing(int id)
{
    using namespace abbeyroof;
    // A video's cut-scene closes whether its video ran out or was skipped.
    if (id == kOpeningVideo) {
        StopVoiceOver();
        EndStoryVideo(*this, kOpeningMovie, kAbbeyRoofCutScenesMovieFade);
    } else if (id == kStoneVideo) {
        // Here the deactivator comes back into view and is consumed, and the mini-game is entered
        // after 0.35 s.
        StopVoiceOver();
        // The roof stays out of sight while the mini-game is on its way.
        if (MovieObj* movie = FindMovieObj(kStoneMovie))
            movie->ReleaseMovie(0.0f);
        HideObject(kStoneMovie, 0.0f, 0.0f);
        PlayAmbient(this, kAmbient, true);
        InventoryPanel* inventory = GetInventory();
        inventory->ShowHeldItem(kHeldItemFade);
        inventory->ConsumeHeldItem();
        CompleteHint(kStoneObjective);
        SetSceneBool(kGameStarted, true);
        GoToScene(kMiniGame, kMiniGameDelay);
    }
}

void CE_AbbeyRoof::OnMonologEnd(int id)
{
    using namespace abbeyroof;
    KeySceneBase::OnMonologEnd(id);
    // The pointer is dropped only when the ending cut-scene is the one recorded.
    if (id == cutSceneId_) {
        cutScene_ = nullptr;
        cutSceneId_ = -1;
    }
    // Gaston's talk follows each time the opening video's cut-scene ends.
    if (id == kOpeningVideo) {
        StartGastonTalk();
    } else if (id == kGastonTalk) {
        if (VertexAnimObj* gaston = FindVertexAnimObj(kGaston))
            gaston->StopAnimation(false);
        HideObject(kGaston, kAbbeyRoofCutScenesMovieFade, 0.0f);
        SetSceneBool(kGastonTalked, true);
        // Later visits skip the video and the talk; the action music starts.
        SetSceneBool(kOpeningToShow, false);
        UpdateRoof(0.0f);
        StartActionMusic(*this);
    }
}

} // namespace Zuvo
