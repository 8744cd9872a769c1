/*
 * Runs the cliff scene. Each load starts its ambience, clouds and fire smoke, then rebuilds the
 * fireplace, lute, ladder, altar and smell from profile keys through the Apply methods. Opening a
 * close-up sets up the fireplace, the ladder or the lute. The fireplace close-up is kept in
 * fireplace_ until its closing stops its fire and dust. In the fireplace, the torch animation's
 * marker takes the fire; when the animation ends, the held torch is swapped for a burning one, the
 * close-up closes and the cliff is applied again.
 */
#include "locations/chapter3/CH3_Cliff.h"

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "locations/SkyClouds.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter1/MiniGameStateLog.h"
#include "locations/chapter3/CH3_CliffKeys.h"
#include "objects/MagicParticleEffect_ext.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

constexpr char16_t kCliffAmbient[] = u"Res/Sounds/Music/ambients/small_city.ogg";
constexpr char kFireplaceSound[] = "CH3_Cliff/fireplace";
constexpr float kFireplaceLoopSpeed = 5.0f;
constexpr int kTorchObjective = 298;

// Ten clouds at first, high and low over the cliff, drifting faster than the shores'.
const CloudDrift kCliffCloudDrift{10, 20.0f, 30.0f, 29, 20.0f, 270.0f, 0.05f, 0.1f};

} // namespace

CH3_Cliff::CH3_Cliff(ZuvoAppBase* app, std::string backScene)
    : KeySceneBase(app, std::move(backScene), true)
{
}

// Compares the open close-up's id with the given one. Returns null when another close-up, or none,
// is open.
CloseUpLoaderBase* CH3_Cliff::OpenCloseUp(const char* closeUpId) const
{
    return GetOpenCloseUpId() == closeUpId ? GetCurrentCloseUp() : nullptr;
}

// The base load runs first. The altar game's state is logged before the altar is applied.
void CH3_Cliff::OnSceneLoaded()
{
    using namespace cliff;
    KeySceneBase::OnSceneLoaded();
    PlayAmbient(this, kCliffAmbient, true);
    ApplyCliffState();
    DisableCatcher("CATHCER_TELEPORT_CH3_CLIFF_HO");
    StartSkyClouds(*this, PictureSetCloudKinds("CH3-Cliff"), kCliffCloudDrift);
    // The fire smokes at every arrival; a smell caught before puts the smoke out again at once.
    if (MagicParticleEffect_ext* smoke = FindParticleEffect(kSmokeSmell.particles))
        smoke->Start();
    LogMiniGameState(kAltarGame);
    ApplyAltarState();
    ApplySmellState();
}

void CH3_Cliff::OnCloseUpOpened(const std::string& closeUpId)
{
    CloseUpLoaderBase* closeUp = GetCurrentCloseUp();
    if (!closeUp)
        return;
    if (closeUpId == kFirePlaceCloseUp) {
        fireplace_ = closeUp;
        PlaySfx(kFireplaceSound);
        LoopSfx(kFireplaceSound, kFireplaceLoopSpeed);
        if (MagicParticleEffect_ext* dust = closeUp->FindParticleEffect("DUST_FIRE"))
            dust->Start();
        ShowWrongItemRemark(u"BB_CH3_CLIFF_OPEN_FAKEL", 0.0f);
    } else if (closeUpId == kLadderCloseUp) {
        // The way down opens only with the ladder hung in this very opening.
        closeUp->DisableCatcher("CATHCER_TELEPORT_CAVE");
        ShowRemark(u"BB_CH3_CLIFF_OPEN_LANDDER", 0.0f);
        // Applied after the teleport is shut, so the ladder state decides whether the way down
        // opens again.
        ApplyLadderState();
    } else if (closeUpId == kLuteCloseUp) {
        ShowWrongItemRemark(u"BB_CH3_CLIFF_OPEN_BANDURA", 0.0f);
        ApplyLuteState();
    }
}

void CH3_Cliff::OnCloseUpClosed(const std::string& closeUpId)
{
    if (closeUpId != kFirePlaceCloseUp)
        return;
    // The fire and its dust go out with the closing, not later with the close-up's objects.
    if (fireplace_)
        for (const char* effect : {"FIRE", "DUST_FIRE"})
            if (MagicParticleEffect_ext* particles = fireplace_->FindParticleEffect(effect))
                particles->Stop(true);
    fireplace_ = nullptr;
    StopSfx(kFireplaceSound);
}

// Only the end of the torch animation counts. The input is released, the burning torch is added
// and the held item consumed. Then the objective is completed and kTorchLit set before
// ApplyCliffState shows it.
void CH3_Cliff::OnVaoFinished(VertexAnimObj* animation)
{
    using namespace cliff;
    if (NarrowString(animation->id) != kTorchAnimation)
        return;
    ReleaseInput();
    InventoryPanel* inventory = GetInventory();
    inventory->AddItem(u"CH3-TORCH-FIRE", 0, 0, 0, 0, false);
    inventory->ShowHeldItem(kHeldItemFade);
    inventory->ConsumeHeldItem();
    CompleteHint(kTorchObjective);
    SetSceneBool(kTorchLit, true);
    if (CloseUpLoaderBase* fireplace = OpenCloseUp(kFirePlaceCloseUp))
        CloseUpLoaderBase::Close(fireplace);
    ApplyCliffState();
}

void CH3_Cliff::OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker* marker, int markerId, int)
{
    CloseUpLoaderBase* fireplace = OpenCloseUp(kFirePlaceCloseUp);
    // Acts only with the fireplace open and the torch animation at kTorchFireMarker. The fire's
    // particles are then attached to that marker.
    if (!fireplace || markerId != kTorchFireMarker || NarrowString(animation->id) != kTorchAnimation)
        return;
    if (MagicParticleEffect_ext* fire = fireplace->FindParticleEffect("FIRE")) {
        fire->AttachTo(marker, true, false, false, true, 0.0f, 0.0f);
        fire->Stop(false);
    }
}

// Only the acorns count: their key and objective are set, and the lute state is applied again.
void CH3_Cliff::OnItemTaken(BaseGameObj*, const std::u16string& item)
{
    using namespace cliff;
    if (item != u"CH3-ACORNS")
        return;
    SetSceneBool(kAcornsTaken, true);
    CompleteHint(302);
    ApplyLuteState();
}

} // namespace Zuvo
