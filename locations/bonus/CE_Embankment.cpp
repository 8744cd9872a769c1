/*
 * Runs the embankment location. On each load it plays the ambient loop, plays the arrival video
 * only on the first visit, shifts the nun's first pose, and redraws every story element and smell
 * from its scene flags through the Update methods. Close-up openings, timers, animation ends,
 * marker events and movie ends are routed here by id. Most animation ends give back the input that
 * a catcher handler blocked, set flags, and call the matching Update so the picture follows the
 * new flags. The two attached flags let each talking face attach to its idle marker at most once
 * per load.
 */
#include "locations/bonus/CE_Embankment.h"

#include "app/ProfileVariables.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/journal/JournalSystem.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "hud/smell/SmellCatcher.h"
#include "hud/smell/SmellTypes.h"
#include "locations/bonus/CE_EmbankmentKeys.h"
#include "locations/bonus/OpenSkyClouds.h"
#include "locations/chapter1/CloseUpItemGift.h"
#include "locations/chapter1/LocationCommon.h"
#include "objects/MagicParticleEffect_ext.h"
#include "objects/MovieObj.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"

#include <initializer_list>

namespace Zuvo {
namespace {

// Journal note added every time the water close-up opens; its id is used only here.
constexpr int kWaterNote = 61;
// Fade passed to HideObject for the scalpel's cut animation once that animation ends.
constexpr float kScalpelFade = 0.5f;
// Delay between the end of the scalpel's cut and the tent timer, which gives input back and
// redraws the tent, so the cut picture shows that long before clicks return.
constexpr float kTentReopenSeconds = 1.0f;

// The nun's first pose stands off its described place; the second pose stands where described.
constexpr float kFirstPoseShiftX = -50.0f;
constexpr float kFirstPoseShiftY = 15.0f;
// These objects are moved together by the shift, so the shadow stays under the pose.
constexpr const char* kFirstPose[] = {"NunIdle_VAO", "HandWithItemIdle_VAO", "NunTalk_VAO", "RightEmptyHandIdle_VAO",
                                      "CE-Embankment_nun-shadow-01_f"};

// A clip given by its centre and size, passed to SetClipRect in that order.
struct ClipRect {
    float centreX, centreY, width, height;
};
// The barrel slips and the statue rises inside the close-ups' pictures, not over their frames.
constexpr ClipRect kBarrelClip{663, 354, 422, 340};
constexpr ClipRect kWaterClip{368, 380, 390, 362};

// Applies the same clip to every listed close-up object. Ids the close-up does not have are
// skipped, so a list may name objects that are absent.
void ClipToRect(const CloseUpLoaderBase& closeUp, std::initializer_list<const char*> ids, const ClipRect& rect)
{
    for (const char* id : ids)
        if (BaseGameObj* object = closeUp.FindObject(id))
            object->SetClipRect(rect.centreX, rect.centreY, rect.width, rect.height);
}

// Adds the special marker whose events OnVaoMarkerEnter acts on. A null animation is skipped.
void AddSpecialMarker(VertexAnimObj* animation)
{
    if (animation)
        animation->AddMarker(VertexAnimObj::kSpecialMarkerId, nullptr);
}

} // namespace

CE_Embankment::CE_Embankment(ZuvoAppBase* app, std::string backScene)
    : KeySceneBase(app, std::move(backScene), true)
{
}

CloseUpLoaderBase* CE_Embankment::OpenCloseUp(const char* closeUpId) const
{
    return GetOpenCloseUpId() == closeUpId ? GetCurrentCloseUp() : nullptr;
}

// Closes the open close-up only when it has this id; any other open close-up is left alone.
void CE_Embankment::CloseIfOpen(const char* closeUpId) const
{
    if (CloseUpLoaderBase* closeUp = OpenCloseUp(closeUpId))
        CloseUpLoaderBase::Close(closeUp);
}

// Works on whatever close-up is open at call time, so callers must run it before that close-up is
// closed.
void CE_Embankment::GiveFromCloseUp(const char* objectId, const char16_t* item)
{
    GiveItemFromCloseUp(*GetInventory(), GetCurrentCloseUp(), objectId, item);
}

void CE_Embankment::OnSceneLoaded()
{
    using namespace embankment;
    KeySceneBase::OnSceneLoaded();
    PlayAmbient(this, kAmbient, true);
    // Only a load that finds the flag unset plays the arrival video; every later load skips it.
    if (!GetSceneBool(kFirstMovieStarted, false)) {
        SetSceneBool(kFirstMovieStarted, true);
        StartArrivalVideo();
    }
    // Reset at every load so that each talking face attaches again on the first marker event of
    // its idle animation.
    firstPoseTalkAttached_ = false;
    secondPoseTalkAttached_ = false;
    StartOutdoorClouds(*this);
    // Both idle poses get the special marker. OnVaoMarkerEnter uses its first event to pin the
    // matching talking face.
    AddSpecialMarker(FindVertexAnimObj("NunIdle_VAO"));
    AddSpecialMarker(FindVertexAnimObj("NunIdle02_VAO"));
    // Moves the first pose's objects by (-50, 15) from their loaded place. For example, an object
    // at (400, 300) ends at (350, 315). Ids not found are skipped.
    for (const char* id : kFirstPose)
        if (BaseGameObj* object = FindObject(id))
            object->SetPos(object->x + kFirstPoseShiftX, object->y + kFirstPoseShiftY);

    // Each element is redrawn with no fade and opened false, so the scene shows its flags at once.
    // Close-ups get their own pass with opened true in OnCloseUpOpened.
    UpdateNun();
    UpdateMintPress(0.0f, false);
    UpdateTent(false);
    UpdateBasket(0.0f, false);
    UpdateNiche(false);
    UpdateLamp(false);
    UpdateBarrel(0.0f, false);
    UpdateWater(0.0f, false);
    OfferSmells();
}

void CE_Embankment::OfferSmells()
{
    using namespace embankment;
    // Smell 9 is offered at every load, and its hint is completed once its smell type is enabled.
    OfferLocationSmell(*this, kDirtyWaterSmell);
    if (IsSmellTypeEnabled(kDirtyWaterSmell.smellId))
        CompleteHint(kDirtyWaterSmell.objective);

    // Smell 2 has three cases. If its type is enabled, it is offered and its hint completed. If
    // the water is purified but the type is not enabled, the smell is offered, and its catcher and
    // particles are turned on so it can be caught. Otherwise both are turned off.
    if (IsSmellTypeEnabled(kCleanWaterSmell.smellId)) {
        OfferLocationSmell(*this, kCleanWaterSmell);
        CompleteHint(kCleanWaterSmell.objective);
    } else if (GetSceneBool(kWaterPurified, false)) {
        OfferLocationSmell(*this, kCleanWaterSmell);
        EnableCatcher(kCleanWaterSmell.sourceCatcher);
        if (MagicParticleEffect_ext* particles = FindParticleEffect(kCleanWaterSmell.particles))
            particles->Start();
    } else {
        // Over the dirty water the smell catcher holds smell 9: the clean water's zone must not take
        // it for smell 2.
        DisableCatcher(kCleanWaterSmell.sourceCatcher);
        if (MagicParticleEffect_ext* particles = FindParticleEffect(kCleanWaterSmell.particles))
            particles->Stop(true);
    }
}

void CE_Embankment::OnCloseUpOpened(const std::string& closeUpId)
{
    CloseUpLoaderBase* closeUp = GetCurrentCloseUp();
    if (!closeUp)
        return;
    // Each close-up is redrawn by its Update with opened true, after any marker or clip it needs
    // has been added.
    if (closeUpId == kMintPressCloseUp) {
        // This marker lets OnVaoMarkerEnter fade out the coin patch as the wheel goes down.
        AddSpecialMarker(closeUp->FindVertexAnimObj("WheelDown_VAO"));
        UpdateMintPress(0.0f, true);
    } else if (closeUpId == kTentCloseUp) {
        UpdateTent(true);
    } else if (closeUpId == kBasketCloseUp) {
        UpdateBasket(0.0f, true);
    } else if (closeUpId == kNicheCloseUp) {
        UpdateNiche(true);
    } else if (closeUpId == kLampCloseUp) {
        // This marker carries both medals along with the hook in OnVaoMarkerEnter.
        AddSpecialMarker(closeUp->FindVertexAnimObj("TakeoffMedal_VAO"));
        UpdateLamp(true);
    } else if (closeUpId == kBarrelCloseUp) {
        ClipToRect(*closeUp, {"BarrelSlipping_VAO"}, kBarrelClip);
        UpdateBarrel(0.0f, true);
    } else if (closeUpId == kWaterCloseUp) {
        JournalSystem::AddNote(kWaterNote, this, true);
        // The water pictures, the statue's rise and the dirt particles all share one clip.
        ClipToRect(*closeUp, {"DirtyWaterIdle_VAO", "WaterBackgroundIdle_VAO", "RemoveStatue_VAO", "dirt_PARTICLE"},
             kWaterClip);
        UpdateWater(0.0f, true);
    }
}

void CE_Embankment::OnTimer(int timerId)
{
    // Fires kTentReopenSeconds after the scalpel's cut ends. Input has been blocked since the cut
    // began.
    if (timerId == kTentCutTimer) {
        ReleaseInput();
        UpdateTent(false);
    } else if (timerId == kNunMouthTimer) {
        for (const char* id : {"NunTalk_VAO", "NunTalk02_VAO"})
            if (VertexAnimObj* talk = FindVertexAnimObj(id))
                talk->StopAnimation(true);
    }
}

void CE_Embankment::OnVaoFinished(VertexAnimObj* animation)
{
    using namespace embankment;
    const std::string id = animation->GetId();
    InventoryPanel& inventory = *GetInventory();
    CloseUpLoaderBase* closeUp = GetCurrentCloseUp();
    // Each branch ends a step that a catcher handler started. Most give input back and redraw the
    // element from its new flags.
    if (id == "WheelDown_VAO") {
        ReleaseInput();
        UpdateMintPress(0.0f, false);
    } else if (id == "ScalpelCut_VAO") {
        // The close-up may already be gone; the inventory steps below still run.
        if (closeUp)
            closeUp->HideObject("ScalpelCut_VAO", kScalpelFade);
        // The scalpel is kept for later.
        inventory.ShowHeldItem(kHeldItemFade);
        inventory.ReturnHeldItemNow();
        // Input stays blocked here; the tent timer releases it.
        AddTimer(kTentCutTimer, kTentReopenSeconds);
    } else if (id == "DoorsOpen_VAO") {
        ReleaseInput();
        UpdateNiche(false);
    } else if (id == "TakeoffMedal_VAO") {
        inventory.ShowHeldItem(kHeldItemFade);
        // The hook was hidden in the hand during the animation; it is shown again and then used
        // up.
        inventory.ConsumeHeldItem();
        SetSceneBool(kMedalTaken, true);
        CompleteHint(kMedalObjective);
        // The medal rides on the hook's marker: it flies from the lamp's catcher instead.
        GiveFromCloseUp("CATHCER_ADD_HOOK", u"CE-MEDAL");
        ReleaseInput();
        UpdateLamp(false);
    } else if (id == "BarrelSlipping_VAO") {
        // The close-up is closed, the cane and the barrel vanish from the scene at once, and the
        // scene's own fall into the water plays. Input stays blocked until BarrelinWater_VAO ends.
        if (closeUp)
            CloseUpLoaderBase::Close(closeUp);
        HideObject("CE-Embankment_cane_f", 0.0f, 0.0f);
        HideObject("CE-Embankment_barrel_f", 0.0f, 0.0f);
        PlayVertexAnimation("BarrelinWater_VAO", 0.0f);
    } else if (id == "BarrelinWater_VAO") {
        ReleaseInput();
        UpdateBarrel(0.0f, false);
    } else if (id == "RemoveStatue_VAO") {
        ReleaseInput();
        // The flag, hint and gift come before the redraw, so UpdateWater sees the statue lifted.
        // The statue is given from the position of its own animation.
        SetSceneBool(kStatueLifted, true);
        CompleteHint(kStatueObjective);
        inventory.ShowHeldItem(kHeldItemFade);
        inventory.ConsumeHeldItem();
        GiveFromCloseUp("RemoveStatue_VAO", u"CE-NEPTUNE-STATUE");
        UpdateWater(0.0f, false);
    } else if (id == "SlidingDoorsClick_VAO") {
        // The stuck doors' jerk only blocked input, so its end just gives input back.
        ReleaseInput();
    }
}

void CE_Embankment::AttachToMarker(BaseGameObj* object, VertexAnimObj::Marker* marker) const
{
    // A null object or marker leaves everything as it is.
    if (!object || !marker)
        return;
    // The object's current world position is turned into the marker's local frame and used as the
    // attach offset, so the object keeps its place and moves with the marker from then on.
    const FPoint local = marker->WorldToLocal(object->x, object->y);
    object->AttachTo(marker, false, true, false, true, local.x, local.y);
}

void CE_Embankment::OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker* marker, int markerId, int)
{
    // Only the special marker added in this file counts; events from any other marker are ignored.
    if (markerId != VertexAnimObj::kSpecialMarkerId)
        return;
    const std::string id = animation->GetId();
    const CloseUpLoaderBase* closeUp = GetCurrentCloseUp();
    // The flag limits this to one attach per load, even though the idle animation hits its marker
    // again on every loop.
    if (id == "NunIdle_VAO" && !firstPoseTalkAttached_) {
        firstPoseTalkAttached_ = true;
        AttachToMarker(FindObject("NunTalk_VAO"), marker);
    } else if (id == "NunIdle02_VAO" && !secondPoseTalkAttached_) {
        secondPoseTalkAttached_ = true;
        AttachToMarker(FindObject("NunTalk02_VAO"), marker);
    } else if (id == "TakeoffMedal_VAO" && closeUp) {
        // The medal follows the hook down.
        AttachToMarker(closeUp->FindObject("MedalIdle01_VAO"), marker);
        AttachToMarker(closeUp->FindObject("MedalIdle02_VAO"), marker);
    } else if (id == "WheelDown_VAO" && closeUp) {
        // The coin patch fades out when the wheel reaches the marker.
        if (BaseGameObj* coin = closeUp->FindObject("CE-Embankment-MintPressCU_final-patch_f"))
            coin->FadeTo(0, 0.5f, 0);
    }
}

void CE_Embankment::OnMovieFinished(MovieObj* movie)
{
    using namespace embankment;
    const std::string id = movie->GetId();
    if (id == "CleanWater_VIDEO") {
        // Alpha is set to 0, so the video's last frame no longer covers the water.
        movie->SetColor(movie->color.red, movie->color.green, movie->color.blue, 0);
        ReleaseInput();
        // Smell 2 becomes catchable: the catcher is told a smell is present and where it comes
        // from, and the catcher and particles are turned on. OfferSmells repeats these last two
        // steps on later loads.
        if (SmellCatcher* catcher = GetSmellCatcher()) {
            catcher->SetSmellPresent();
            catcher->AddSmellSource(FindObject(kCleanWaterSmell.sourceCatcher));
        }
        EnableCatcher(kCleanWaterSmell.sourceCatcher);
        if (MagicParticleEffect_ext* particles = FindParticleEffect(kCleanWaterSmell.particles))
            particles->Start();
        UpdateWater(0.0f, false);
    } else if (id == kArrivalMovie && cutScene_ && cutSceneId_ == kArrivalVideo) {
        cutScene_->RequestSkip();
    }
}

void CE_Embankment::OnItemPresented(std::u16string key)
{
    // Showing the statue starts the nun's clean-water talk; any other presented item does nothing
    // here.
    if (key == u"CE-NEPTUNE-STATUE")
        StartNunTalk(kCleanWaterTalk);
}

} // namespace Zuvo
