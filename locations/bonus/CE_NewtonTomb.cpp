/*
 * Runs the Newton tomb scene. On load it starts the ambient and the smoke effects and rebuilds the
 * sarcophagus, tube, alchemic station, note and hidden-object parts from their profile keys. It
 * also starts the cut-scene only while neither of its two guards is set. Close-ups refresh their
 * part as they open and close, except the note, which refreshes only on opening. Pickups record
 * flags and refresh the sarcophagus, and two animation ends finish actions: the elixir pour stores
 * the lid value, and the stone glove hands out the deactivator.
 */
#include "locations/bonus/CE_NewtonTomb.h"

#include "app/ProfileVariables.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "locations/bonus/CE_NewtonTombKeys.h"
#include "locations/chapter1/ActionMusic.h"
#include "locations/chapter1/CloseUpItemGift.h"
#include "locations/chapter1/LocationCommon.h"
#include "objects/MagicParticleEffect_ext.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {


constexpr int kOpenerObjective = 455;
constexpr int kAppleObjective = 457;
constexpr int kCrystalPieceObjective = 458;

} // namespace

CE_NewtonTomb::CE_NewtonTomb(ZuvoAppBase* app, std::string backScene) : KeySceneBase(app, std::move(backScene), true)
{
}

void CE_NewtonTomb::OnSceneLoaded()
{
    using namespace newtontomb;
    KeySceneBase::OnSceneLoaded();
    PlayAmbient(this, kTombAmbient, true);
    UpdateSarcophagus(false);
    UpdateTube(false);
    UpdateAlchemicStation(false);
    UpdateNewtonNote(false);
    UpdateHiddenObject();
    // Either guard stops it: a cut-scene left before its end does not come back.
    if (!GetSceneBool(kCutSceneStarted, false) && GetGlobalInt(kVideoPlayed, 0) == 0)
        StartCutScene();
    // Either smoke effect may be absent. Each one found is started.
    for (const char* smoke : {"SMOKE", "SMOKE2"})
        if (MagicParticleEffect_ext* particles = FindParticleEffect(smoke))
            particles->Start();
}

void CE_NewtonTomb::OnTimer(int timerId)
{
    if (timerId == kTubeShownTimer) {
        // The tube timer closes the close-up only if the tube's is still the open one.
        if (GetOpenCloseUpId() == kTubeCloseUp)
            CloseUpLoaderBase::Close(GetCurrentCloseUp());
    } else if (timerId == kCutSceneMusicTimer) {
        FadeOutChapterMusic(*this);
    }
}

void CE_NewtonTomb::OnCloseUpOpened(const std::string& closeUpId)
{
    if (closeUpId == kSarcophagusCloseUp)
        UpdateSarcophagus(true);
    else if (closeUpId == kTubeCloseUp)
        UpdateTube(true);
    else if (closeUpId == kStationCloseUp)
        UpdateAlchemicStation(true);
    else if (closeUpId == kNoteCloseUp)
        UpdateNewtonNote(true);
}

// Only the sarcophagus, tube and station refresh on closing. Closing the note does nothing here.
void CE_NewtonTomb::OnCloseUpClosed(const std::string& closeUpId)
{
    if (closeUpId == kSarcophagusCloseUp)
        UpdateSarcophagus(false);
    else if (closeUpId == kTubeCloseUp)
        UpdateTube(false);
    else if (closeUpId == kStationCloseUp)
        UpdateAlchemicStation(false);
}

void CE_NewtonTomb::OnItemTaken(BaseGameObj*, const std::u16string& item)
{
    using namespace newtontomb;
    if (item == u"CE-APPLE") {
        CompleteHint(kAppleObjective);
        SetSceneBool(kAppleTaken, true);
        // Each flag is written before UpdateSarcophagus, so the refresh reads the new value.
        UpdateSarcophagus(false);
    } else if (item == u"CE-CRYSTAL") {
        CompleteHint(kCrystalPieceObjective);
        SetSceneBool(kCrystalTaken, true);
        UpdateSarcophagus(false);
    } else if (item == u"CE-OPENER-FOR-CHURCH-ACCESSORIES") {
        CompleteHint(kOpenerObjective);
    }
}

void CE_NewtonTomb::OnVaoFinished(VertexAnimObj* animation)
{
    using namespace newtontomb;
    const std::string id = animation->GetId();
    InventoryPanel& inventory = *GetInventory();
    if (id == "PouringTheElixirVAO") {
        // The lid value is stored, and the held item is consumed and shown. The GUI layer count
        // then goes to 0, freeing input, before the sarcophagus refresh.
        SetSceneInt(kLidOpened, kLidOpenedValue);
        inventory.ConsumeHeldItem();
        inventory.ShowHeldItem(kHeldItemFade);
        SetGuiLayerCount(0);
        UpdateSarcophagus(false);
    } else if (id == "TakeTheStoneGlove") {
        SetSceneBool(kStoneTaken, true);
        SetSceneInt(kStoneGiven, kStoneGivenValue);
        inventory.ConsumeHeldItem();
        inventory.ShowHeldItem(kHeldItemFade);
        // The deactivator flies from inv_CE-STONE_o in the open close-up. The station refresh runs
        // after both stone keys are written.
        GiveItemFromCloseUp(inventory, GetCurrentCloseUp(), "inv_CE-STONE_o", u"CE-DEACTIVATOR-OF-PHILOSOPHERS-STONE");
        UpdateAlchemicStation(false);
        SetGuiLayerCount(0);
    }
}

void CE_NewtonTomb::OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker*, int markerId, int)
{
    // The pour particles start only at the special marker of PouringTheElixirVAO, and only while
    // the sarcophagus close-up is open, since they are started in that close-up.
    if (markerId != VertexAnimObj::kSpecialMarkerId || animation->GetId() != "PouringTheElixirVAO" ||
        GetOpenCloseUpId() != kSarcophagusCloseUp)
        return;
    GetCurrentCloseUp()->StartParticleEffect("PouringTheElixir", -1.0f);
}

} // namespace Zuvo
