/*
 * Runs the memorial scene's lifecycle. On load it starts the looping ambient and rebuilds each
 * statue and the scene from their profile keys. It routes close-up openings, item pickups, timers
 * and animation ends to the matching statue refresh. Timers and animation ends finish actions
 * begun in the click handlers: the brush timer settles Van Dyck's brush, the raven timer starts
 * the raven's fall, and each item animation's end records the item placed. The input held during
 * those actions is released here, either at once or after a short delay.
 */
#include "locations/bonus/CE_Memorial.h"

#include "app/ProfileVariables.h"
#include "hud/inventory/InventoryPanel.h"
#include "locations/bonus/CE_MemorialKeys.h"
#include "locations/chapter1/LocationCommon.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

constexpr int kRoseObjective = 403;
constexpr int kNetCutObjective = 394;
constexpr int kGlobePlacedObjective = 398;
constexpr int kApplePlacedObjective = 400;

constexpr float kMemorialBrushFade = 0.25f;
constexpr float kBrushInHandFade = 0.5f;
constexpr float kBrushRelease = 0.5f;
constexpr float kAppleRelease = 0.1f;
constexpr float kMemorialStatueFade = 0.25f;

} // namespace

CE_Memorial::CE_Memorial(ZuvoAppBase* app, std::string backScene) : KeySceneBase(app, std::move(backScene), true) {}

void CE_Memorial::OnSceneLoaded()
{
    using namespace memorial;
    KeySceneBase::OnSceneLoaded();
    PlayAmbient(this, kMemorialAmbient, true);
    // Zero fade makes the stored look appear at once, and false means no opening remark.
    UpdateVanDyck(0.0f, false);
    UpdateGalileo(0.0f, false);
    UpdateNet(0.0f, false);
    UpdateNewton(0.0f, false);
    UpdateShakespeare(0.0f, false);
    // UpdateScene runs after the five statues because it reads Newton's state for the plates and
    // the ways on.
    UpdateScene();
}

void CE_Memorial::OnCloseUpOpened(const std::string& closeUpId)
{
    // Each close-up refreshes its own statue with opened true, which adds the opening remark and
    // sets that close-up's catchers and objects. Other ids are ignored.
    if (closeUpId == kVanDyckCloseUp)
        UpdateVanDyck(0.0f, true);
    else if (closeUpId == kGalileoCloseUp)
        UpdateGalileo(0.0f, true);
    else if (closeUpId == kNetCloseUp)
        UpdateNet(0.0f, true);
    else if (closeUpId == kNewtonCloseUp)
        UpdateNewton(0.0f, true);
    else if (closeUpId == kShakespeareCloseUp)
        UpdateShakespeare(0.0f, true);
}

void CE_Memorial::OnItemTaken(BaseGameObj*, const std::u16string& item)
{
    // Only the rose is handled here. The other rewards complete their objectives where they are
    // given.
    if (item == u"CE-RED-ROSE")
        CompleteHint(kRoseObjective);
}

void CE_Memorial::OnTimer(int timerId)
{
    if (timerId == kBrushTimer) {
        // The timer may fire after the Van Dyck close-up has gone. In that case only the delayed
        // release and the statue refresh run.
        if (CloseUpLoaderBase* vanDyck = OpenCloseUp(kVanDyckCloseUp)) {
            for (const char* id : {"CE-Memorial-VanDyckCU_hand-without-brush_f", "CE-Memorial-VanDyckCU_brush_f",
                                   "CE-Memorial-VanDyckCU_brush-patch_f"})
                vanDyck->HideObject(id, kMemorialBrushFade);
            vanDyck->ShowObject("CE-Memorial-VanDyckCU_hand-brush_f", kBrushInHandFade);
        }
        // This frees the input that OnVanDyck held when the brush went in, kBrushRelease (0.5)
        // later.
        SetGuiLayerCountLater(0, kBrushRelease);
        UpdateVanDyck(kMemorialStatueFade, false);
    } else if (timerId == kRavenTimer) {
        // The raven falls in the scene itself, after OnShakespeare has closed the close-up. The
        // end of this animation releases input in OnVaoFinished.
        PlayVertexAnimation("RAVENFALLS_VAO", 0.0f);
    }
}

void CE_Memorial::FinishItemAnimation(const char16_t* stateKey, int objective)
{
    using namespace memorial;
    // This is the shared end of the net, globe and apple animations. The state becomes kItemPlaced
    // before the refresh that follows in OnVaoFinished, so that refresh draws the placed look.
    CompleteHint(objective);
    SetSceneInt(stateKey, kItemPlaced);
    InventoryPanel& inventory = *GetInventory();
    // PlayItemAnimation hid the held item when the animation began. It is shown again and then
    // consumed, so the hand ends empty.
    inventory.ShowHeldItem(kHeldItemFade);
    inventory.ConsumeHeldItem();
}

void CE_Memorial::OnVaoFinished(VertexAnimObj* animation)
{
    using namespace memorial;
    const std::string id = animation->GetId();
    // Each of these ends pairs with a HoldInput: PlayItemAnimation's for the shears, globe and
    // apple, and OnShakespeare's for the raven.
    if (id == "SHEARSCUTGRID_VAO") {
        FinishItemAnimation(kNetState, kNetCutObjective);
        ReleaseInput();
        UpdateNet(kMemorialStatueFade, false);
    } else if (id == "PLATELEAVES_VAO") {
        FinishItemAnimation(kGalileoState, kGlobePlacedObjective);
        ReleaseInput();
        UpdateGalileo(kMemorialStatueFade, false);
    } else if (id == "RAVENFALLS_VAO") {
        ReleaseInput();
        UpdateShakespeare(kMemorialStatueFade, false);
    } else if (id == "HANDGOES_VAO") {
        FinishItemAnimation(kNewtonState, kApplePlacedObjective);
        // Newton's release is delayed by kAppleRelease (0.1) rather than done at once through
        // ReleaseInput.
        SetGuiLayerCountLater(0, kAppleRelease);
        // Without fade the close-up goes at once; the plates' first animation then holds the input.
        UpdateNewton(0.0f, false);
        // UpdateScene now sees Newton at kItemPlaced. On the first time it plays the plates' first
        // animation and holds input again.
        UpdateScene();
    } else if (id == "PLATESARELEAVINGOUT01_VAO" || id == "PLATESARELEAVINGOUT02_VAO") {
        // The plates' animations end by freeing the input that UpdateScene held for them.
        ReleaseInput();
    }
}

CloseUpLoaderBase* CE_Memorial::OpenCloseUp(const char* closeUpId) const
{
    // A different open close-up, or none, yields null, so callers can test the result instead of
    // the id.
    return GetOpenCloseUpId() == closeUpId ? GetCurrentCloseUp() : nullptr;
}

} // namespace Zuvo
