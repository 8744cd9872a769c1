/*
 * Builds the island at each load and reacts to what happens while it is shown. OnSceneLoaded
 * starts the ambient, makes the door object and places the mandrake's smell, then Refresh draws
 * every element from the profile keys. Closing a close-up usually refreshes again, but after the
 * rope is cut the falling timber must finish first. OnVaoFinished picks up each animation started
 * by the catchers: it releases the input they blocked and, after a machete cut, hands the machete
 * back while the other cut is still to come. OnTimer drives the earth and the dust of the digging
 * in the shovel close-up.
 */
#include "locations/chapter3/CH3_Island.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/map/Map.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter1/MiniGameStateLog.h"
#include "locations/chapter3/CH3_IslandKeys.h"
#include "locations/SkyClouds.h"
#include "objects/MagicParticleEffect_ext.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MiniGameSceneBase.h"
#include "scene/VaoDoors.h"

#include <iterator>

namespace Zuvo {
namespace {

constexpr char16_t kIslandAmbient[] = u"Res/Sounds/Music/ambients/small_city.ogg";
constexpr char16_t kIslandDoorAnimation[] = u"IslandDoorOpen";
constexpr int kIslandDoorLayer = 15;
constexpr float kIslandDoorOpenDelay = 0.5f;

// Indexed by the timer id minus kFirstDustTimer in OnTimer, so the three dust timers map to these
// three effects in order.
constexpr const char* kDustEffects[] = {"ShovelDust1", "ShovelDust2", "ShovelDust3"};
constexpr float kEarthFade = 0.25f;
constexpr float kShovelFade = 0.25f;
constexpr float kIslandStep = 0.5f;

// The mandrake smell's particles are moved here at every load, before Refresh runs.
constexpr float kMandrakeX = 1075.76f;
constexpr float kMandrakeY = 360.0f;

constexpr int kIslandCloudLayer = 29;

constexpr int kBowlerObjective = 281;

} // namespace

CH3_Island::CH3_Island(ZuvoAppBase* app, std::string backScene)
    : KeySceneBase(app, std::move(backScene), true)
{
}

CloseUpLoaderBase* CH3_Island::OpenCloseUp(const char* closeUpId) const
{
    // With another close-up open, or none, the result is null, so every caller can return early on
    // it.
    return GetOpenCloseUpId() == closeUpId ? GetCurrentCloseUp() : nullptr;
}

void CH3_Island::OnSceneLoaded()
{
    using namespace island;
    KeySceneBase::OnSceneLoaded();
    PlayAmbient(this, kIslandAmbient, true);
    // The door is built unclickable and its catcher is disabled; it opens only through
    // StartDelayed below, never by a click.
    door_ = new VaoDoors(this, kIslandDoorAnimation, kIslandDoorLayer, FindObject("CATHCER_ISLAND_UP"), nullptr);
    door_->SetClickable(false);
    if (BaseGameObj* mandrake = FindParticleEffect(kMandrakeSmell.particles))
        mandrake->SetPos(kMandrakeX, kMandrakeY);
    DisableCatcher("CATHCER_ISLAND_UP");

    if (MiniGameSceneBase::StoredGameState(kDoorGame) == MiniGameSceneBase::kSolved)
        SetSceneBool(kDoorGameWon, true);
    // The door swings open once, on the first arrival after the game is won.
    if (LogMiniGameState(kDoorGame) && !GetSceneBool(kDoorOpenedAfterGame, false)) {
        // Set before the delayed start, so a later load skips the opening even if the scene is
        // left before it plays.
        SetSceneBool(kDoorOpenedAfterGame, true);
        door_->StartDelayed(kIslandDoorOpenDelay);
    }
    SetGlobalBool(kIslandVisited, true);

    StartShoreClouds(*this, "CH3-Cliff", kIslandCloudLayer);
    Refresh(0.0f);
    // Checked after Refresh, on every load once the global is set.
    if (GetGlobalBool(kFransuaTaken, false))
        Map::CloseChapter3ExceptIsland();
}


void CH3_Island::OnCloseUpOpened(const std::string& closeUpId)
{
    if (closeUpId == kBambooCloseUp) {
        ShowWrongItemRemark(u"BB_C3_ISLAND_BAMBOO_OPEN_CU", 0.0f);
        ApplyBambooCloseUpState(0.0f);
    } else if (closeUpId == kLumbersCloseUp) {
        ShowWrongItemRemark(u"BB_C3_ISLAND_LUMBERS_OPEN_CU", 0.0f);
        ApplyLumbersCloseUpState(0.0f);
    } else if (closeUpId == kShovelCloseUp) {
        ApplyShovelCloseUpState(0.0f);
        ShowWrongItemRemark(u"BB_C3_ISLAND_MANDRAKE_OPEN_CU", 0.0f);
    }
}

void CH3_Island::OnCloseUpClosed(const std::string& closeUpId)
{
    using namespace island;
    // Returns without Refresh. The island is redrawn when FallingTimber_VAO finishes, and that is
    // also where this block is lifted.
    if (closeUpId == kLumbersCloseUp && GetSceneBool(kRopeCut, false)) {
        // The timber cut loose falls into the water; the island follows once it has.
        BlockInput();
        PlayVertexAnimation("FallingTimber_VAO", 0.0f);
        PlayVertexAnimation("WaveIdle_VAO", 0.0f);
        HideObject("CH3-Island_rope_f", 0.0f, 0.0f);
        HideObject("CH3-LIANA_f", 0.0f, 0.0f);
        return;
    }
    // Lifts the block set when the digging began; the end of SHOVEL_VAO leaves input blocked.
    if (closeUpId == kShovelCloseUp)
        ReleaseInput();
    Refresh(0.0f);
}

void CH3_Island::OnTimer(int timerId)
{
    using namespace island;
    if (timerId == kEarthOpenTimer) {
        if (CloseUpLoaderBase* closeUp = GetCurrentCloseUp())
            closeUp->HideObject("CH3-Island-ShovelCU_ground_f", kEarthFade);
        if (MagicParticleEffect_ext* mandrake = FindParticleEffect(kMandrakeSmell.particles))
            mandrake->Start();
        return;
    }
    // Example: timer 2 gives index 1, so ShovelDust2 plays. Ids outside the three puffs do
    // nothing, and so does a closed shovel close-up.
    const int dust = timerId - kFirstDustTimer;
    if (dust < 0 || dust >= static_cast<int>(std::size(kDustEffects)))
        return;
    if (CloseUpLoaderBase* shovel = OpenCloseUp(kShovelCloseUp))
        shovel->StartParticleEffect(kDustEffects[dust], -1.0f);
}

void CH3_Island::OnVaoFinished(VertexAnimObj* animation)
{
    using namespace island;
    const std::string id = animation->GetId();
    if (id == "RubimBambook_VAO") {
        // Lifts the block set by the bamboo cut. If the rope is still whole, the machete was only
        // hidden and goes back to the hand.
        ReleaseInput();
        ApplyBambooCloseUpState(kIslandStep);
        if (!GetSceneBool(kRopeCut, false))
            GiveMacheteBack();
    } else if (id == "Ropes_VAO") {
        CloseUpLoaderBase* lumbers = OpenCloseUp(kLumbersCloseUp);
        if (!lumbers)
            return;
        for (const char* rope :
             {"CH3-Island-LumbersCU_rope-patch1_f", "CH3-Island-LumbersCU_rope-patch2_f", "Ropes_VAO"})
            lumbers->HideObject(rope, kIslandStep);
        const float rolling = lumbers->PlayVertexAnimation("Wood_VAO", 0.0f);
        // Closes halfway through the roll: a roll of 2 seconds closes after 1 second, and a length
        // of zero or less closes at once.
        CloseUpLoaderBase::CloseAfter(lumbers, rolling > 0.0f ? rolling / 2.0f : 0.0f);
    } else if (id == "Wood_VAO") {
        // Lifts the block set when the rope was cut.
        ReleaseInput();
    } else if (id == "FallingTimber_VAO") {
        // The bamboo is still whole, so the rope's cut only hid the machete.
        if (!GetSceneBool(kBambooCut, false))
            GiveMacheteBack();
        ReleaseInput();
        Refresh(0.0f);
    } else if (id == "SHOVEL_VAO") {
        // Fades the spade out, then shows the dug state with a fade of 1.
        animation->FadeTo(0, kShovelFade, 0);
        ApplyShovelCloseUpState(1.0f);
    }
}

void CH3_Island::GiveMacheteBack()
{
    InventoryPanel* inventory = GetInventory();
    // Shows the held item that UseMachete hid, then returns it to the inventory at once.
    inventory->ShowHeldItem(kHeldItemFade);
    inventory->ReturnHeldItemNow();
}

void CH3_Island::OnItemTaken(BaseGameObj*, const std::u16string& item)
{
    // Only the bowler completes a hint; other items taken are not acted on here.
    if (item == u"CH3-BOWLER")
        CompleteHint(kBowlerObjective);
}

} // namespace Zuvo
