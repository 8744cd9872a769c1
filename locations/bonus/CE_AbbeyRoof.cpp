/*
 * Runs the abbey roof scene. Loading awards the roof achievement and starts the ambient; while
 * kOpeningToShow is still true it also starts the opening video's cut-scene, then draws the roof
 * from its keys. UpdateRoof and UpdateBagCloseUp only hide objects and switch catchers according
 * to the flags, so either may be called again after any step, with a fade for the change. Closing
 * the note close-up marks the note read and adds its journal note. The Gaston mouth timer, armed
 * during his talk, stops and hides his speaking animation.
 */
#include "locations/bonus/CE_AbbeyRoof.h"

#include "app/ProfileVariables.h"
#include "hud/HoMsg.h"
#include "hud/journal/JournalSystem.h"
#include "locations/bonus/CE_AbbeyRoofKeys.h"
#include "locations/bonus/OpenSkyClouds.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter1/StoryVideo.h"
#include "menus/AchievementsViewSistem.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

// Every visit to the roof counts towards it.
constexpr int kRoofAchievement = 8;
// Journal note added each time the note close-up closes.
constexpr int kNoteOnTheBag = 72;

} // namespace

CE_AbbeyRoof::CE_AbbeyRoof(ZuvoAppBase* app, std::string backScene) : KeySceneBase(app, std::move(backScene), true) {}

void CE_AbbeyRoof::OnSceneLoaded()
{
    using namespace abbeyroof;
    KeySceneBase::OnSceneLoaded();
    if (AchievementsViewSistem* achievements = GetPopupView())
        achievements->Award(kRoofAchievement, AchievementsViewSistem::kMomentScene);
    PlayAmbient(this, kAmbient, true);
    // Defaults to true, so a fresh profile opens with the video; cutSceneId_ lets the movie and
    // monologue callbacks tell this cut-scene from the others.
    if (GetSceneBool(kOpeningToShow, true)) {
        cutScene_ = StartStoryVideoCutScene(*this, kOpeningVideo, true);
        cutSceneId_ = kOpeningVideo;
    }
    StartOutdoorClouds(*this);
    // A fade of 0 s: each visit starts with the saved look at once.
    UpdateRoof(0.0f);
}

void CE_AbbeyRoof::OnCloseUpOpened(const std::string& closeUpId)
{
    if (closeUpId == kBagCloseUp) {
        UpdateBagCloseUp(0.0f);
        ShowRemark(u"BB_CE_ABBEYROOF_BAG_OPEN_CU", 0.0f);
    } else if (closeUpId == kNoteCloseUp) {
        if (CloseUpLoaderBase* note = GetCurrentCloseUp())
            note->HideObject("CE-AbbeyRoof-GastonsBagnote_textbox_f", 0.0f);
        ShowWrongItemRemark(u"BB_CE_ABBEYROOF_BAG_NOTE_OPEN_CU", 0.0f);
    }
}

void CE_AbbeyRoof::OnCloseUpClosed(const std::string& closeUpId)
{
    using namespace abbeyroof;
    if (closeUpId == kBagCloseUp) {
        UpdateBagCloseUp(0.5f);
        UpdateRoof(0.0f);
    } else if (closeUpId == kNoteCloseUp) {
        SetSceneBool(kNoteRead, true);
        JournalSystem::AddNote(kNoteOnTheBag, this, true);
        UpdateRoof(0.5f);
        UpdateBagCloseUp(0.0f);
    }
}

void CE_AbbeyRoof::OnTimer(int timerId)
{
    // Other timers are ignored.
    if (timerId != kGastonMouthTimer)
        return;
    if (VertexAnimObj* gaston = FindVertexAnimObj("AbbeyRoofGastonSpeakIDLE_VAO"))
        gaston->StopAnimation(false);
    HideObject("AbbeyRoofGastonSpeakIDLE_VAO", 0.0f, 0.0f);
}

void CE_AbbeyRoof::UpdateRoof(float fade)
{
    using namespace abbeyroof;
    // Disabled first and enabled again only once the mini-game has started, so the stone click and
    // the mini-game catcher never work together.
    DisableCatcher("CATCHER_ROOF_MG");
    if (IsSceneFlagSet(kBagOpened))
        HideObject("CE-AbbeyRoof_bag-patch_f", fade, 0.0f);
    if (IsSceneFlagSet(kNoteRead))
        HideObject("CE-AbbeyRoof_note_f", fade, 0.0f);
    // Once the crystal is taken, the bag's close-up cannot be opened again.
    if (IsSceneFlagSet(kCrystalTaken)) {
        HideObject("CE-AbbeyRoof_cristal_f", fade, 0.0f);
        DisableCatcher("CATCHER_BAG_CU");
    }
    if (IsSceneFlagSet(kGameStarted)) {
        DisableCatcher("CATCHER_CLICK_SONE");
        EnableCatcher("CATCHER_ROOF_MG");
    }
}

void CE_AbbeyRoof::UpdateBagCloseUp(float fade)
{
    using namespace abbeyroof;
    if (GetOpenCloseUpId() != kBagCloseUp)
        return;
    CloseUpLoaderBase* bag = GetCurrentCloseUp();
    if (!bag)
        return;
    // Both catchers start off and each flag turns on the next one. An opened bag enables the note
    // catcher; a read note enables the stone catcher instead. Example: opened but unread leaves
    // only CATCHER_NOTE_CU on.
    bag->DisableCatcher("CATCHER_CLICK_TAKE_STONE");
    bag->DisableCatcher("CATCHER_NOTE_CU");
    if (IsSceneFlagSet(kBagOpened)) {
        bag->HideObject("CE-AbbeyRoof-GastonsBagCU_close-bag_f", fade);
        bag->DisableCatcher("CATCHER_CLICK_USE_CLEVER");
        bag->EnableCatcher("CATCHER_NOTE_CU");
    }
    if (IsSceneFlagSet(kNoteRead)) {
        bag->HideObject("CE-AbbeyRoof-GastonsBagCU_note_f", 0.0f);
        bag->DisableCatcher("CATCHER_NOTE_CU");
        bag->EnableCatcher("CATCHER_CLICK_TAKE_STONE");
    }
}

} // namespace Zuvo
