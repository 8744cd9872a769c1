// What the girls' house's catchers do with the item in the player's hand: the girls and the stretcher
// in the room; the hammock and its hatch, the stretcher's stick and cloth, and the door lock with its
// acid and the gun in the close-ups.

#include "locations/chapter3/CH3_GirlsHouse.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "locations/chapter1/CloseUpItemGift.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter3/BambooStick.h"
#include "locations/chapter3/CH3_GirlsHouseKeys.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

// Each one is compared against the held item's id.
constexpr char16_t kHammock[] = u"CH3-HAMMOCK";
constexpr char16_t kBambooStick[] = u"CH3-BAMBOO-STICK";
constexpr char16_t kCorrosionPotion[] = u"CH2-CORROSION-POTION";
// Added to the inventory when Françoise is carried away.
constexpr char16_t kGirlsHouseActionsFransua[] = u"CH3-DISABLED";
// Set on the corrosion animation once it has been started.
constexpr int kAcidLayer = 3;

// Hint objectives, in the order the house is played.
constexpr int kHammockTakenObjective = 334;
constexpr int kHatchOpenObjective = 335;
constexpr int kStickInObjective = 339;
constexpr int kHammockInObjective = 340;
constexpr int kOnStretcherObjective = 341;
constexpr int kCarriedObjective = 342;

} // namespace

// The talk cut-scene's two lines last 20 and 7 seconds. Clicking the women lays Françoise down
// only after the hammock is on the stretcher; before that it gives a remark.
void CH3_GirlsHouse::OnCatcherAction(const std::string& id, bool)
{
    using namespace girlsHouse;
    if (id == "BB_STRETCHER") {
        ShowWrongItemRemark(u"BB_CH3_GIRLSHOUSE_CLICK_STRETCHER", 0.0f);
    } else if (id == "CATCHER_CUT_WOMEN") {
        StartCutScene(kTalk, {{u"CH3_GIRLSHOUSE_TALK_WITH_WOMEN_PART1", 20.0f},
                              {u"CH3_GIRLSHOUSE_TALK_WITH_WOMEN_PART2", 7.0f}});
    } else if (id == "CATCHER_WOMEN") {
        if (GetSceneBool(kHammockOnStretcher, false))
            LayFransuaOnStretcher();
        else
            ShowWrongItemRemark(u"BB_CH3_GIRLSHOUSE_CLICK_WOMEN", 0.0f);
    } else if (id == "GO_WITH_WOMEN") {
        CarryFransua();
    }
}

// The key is set before ApplyRoomState so that it reads the new step; the patch and the stretcher
// fade out over 0.2 and 0.5 seconds.
void CH3_GirlsHouse::LayFransuaOnStretcher()
{
    using namespace girlsHouse;
    PlayVertexAnimation("RIGTHGIRLBREATHE_VAO", 0.0f);
    CompleteHint(kOnStretcherObjective);
    SetSceneBool(kFransuaOnStretcher, true);
    HideObject("CH3-GirlsHouse_fruas-patch_f", 0.2f, 0.0f);
    HideObject("CH3-GirlsHouse_stretcher_f", 0.5f, 0.0f);
    ApplyRoomState();
}

// The global key is seen outside this scene, while the scene key drives this room's rebuild.
void CH3_GirlsHouse::CarryFransua()
{
    using namespace girlsHouse;
    ShowWrongItemRemark(u"BB_CH3_GIRLSHOUSE_CLICK_IN_INV", 0.0f);
    SetGlobalBool(kFransuaTaken, true);
    CompleteHint(kCarriedObjective);
    GetInventory()->AddItem(kGirlsHouseActionsFransua, 0.0f, 0.0f, 0.0f, 0.0f, false);
    SetSceneBool(kFransuaCarried, true);
    ApplyRoomState();
    PlaySfx("CH3_GirlHouse/put_franc");
}

// With no close-up open nothing happens. The held item is read once and handed to the handler
// picked by catcher id; ids not listed here are ignored.
void CH3_GirlsHouse::OnCloseUpCatcherAction(const std::string& id, bool)
{
    CloseUpLoaderBase* closeUp = GetCurrentCloseUp();
    if (!closeUp)
        return;
    const std::u16string held = GetInventory()->GetHeldItem();
    if (id == "CATHCER_HAMMACK_CLICK" || id == "CATHCER_TAKE_HAMMACK" || id == "CATHCER_OPEN_HATCH")
        OnHammockCatcher(*closeUp, id);
    else if (id == "CATHCER_BAMBOO" || id == "CATHCER_HAMMOCK" || id == "CATHCER_BB")
        OnStretcherCatcher(*closeUp, id, held);
    else if (id == "CATHCER_CASTLE" || id == "CATHCER_GUN")
        OnLockCatcher(*closeUp, id, held);
}

// The fall animation blocks input, which OnVaoFinished releases. Taking the hammock hands over the
// fallen hammock's animation object as the item. The last branch is reached only through
// CATHCER_OPEN_HATCH.
void CH3_GirlsHouse::OnHammockCatcher(CloseUpLoaderBase& hammock, const std::string& id)
{
    using namespace girlsHouse;
    if (id == "CATHCER_HAMMACK_CLICK") {
        BlockInput();
        hammock.HideObject("SWINGHAMMOCK_VAO", 0.0f);
        hammock.PlayVertexAnimation("HAMMOCKFALLDOWN_VAO", 0.0f);
    } else if (id == "CATHCER_TAKE_HAMMACK") {
        CompleteHint(kHammockTakenObjective);
        GiveItemFromCloseUp(*GetInventory(), &hammock, "HAMMOCKFALLDOWN_VAO", kHammock);
        SetSceneBool(kHammockTaken, true);
        ApplyHammockCloseUpState();
        ApplyRoomState();
        PlaySfx("CH3_GirlHouse/take_hamak");
    } else {
        CompleteHint(kHatchOpenObjective);
        SetSceneBool(kHatchOpen, true);
        ApplyHammockCloseUpState();
        ApplyRoomState();
        PlaySfx("CH3_GirlHouse/open_basement");
    }
}

// CATHCER_BB answers only an empty hand. On the bamboo catcher, a hammock held too early gets its
// own remark asking for the stick first. Every other id, that is CATHCER_HAMMOCK, takes the
// hammock.
void CH3_GirlsHouse::OnStretcherCatcher(CloseUpLoaderBase&, const std::string& id, const std::u16string& held)
{
    using namespace girlsHouse;
    if (id == "CATHCER_BB") {
        if (held == InventoryPanel::kNothing)
            ShowWrongItemRemark(u"BB_CH3_GIRLSHOUSE_CLICK_STRETCHER", 0.0f);
        return;
    }
    if (id == "CATHCER_BAMBOO") {
        if (held == kBambooStick)
            UseBambooStick();
        else if (held == kHammock)
            ShowWrongItemRemark(u"BB_CH3_GIRLSHOUSE_NEED_STICK_FIRST", 0.0f);
        else if (held == InventoryPanel::kNothing)
            ShowWrongItemRemark(u"BB_CH3_GIRLSHOUSE_USE_CH3-BAMBOO-STICK", 0.0f);
        else
            SayWrongItem();
        return;
    }
    if (held == kHammock) {
        CompleteHint(kHammockInObjective);
        // The hammock leaves the inventory before the key is set and both states are reapplied.
        GetInventory()->ConsumeHeldItem();
        SetSceneBool(kHammockOnStretcher, true);
        ApplyStretcherCloseUpState();
        ApplyRoomState();
        PlaySfx("CH3_GirlHouse/put_cloth");
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CH3_GIRLSHOUSE_USE_CH3-HAMMOCK", 0.0f);
    } else {
        SayWrongItem();
    }
}

void CH3_GirlsHouse::UseBambooStick()
{
    using namespace girlsHouse;
    // As everywhere in this file, the key is set before the stretcher and room states are
    // reapplied.
    CompleteHint(kStickInObjective);
    SetSceneBool(kStickOnStretcher, true);
    CountBambooStickUse(*GetInventory());
    ApplyStretcherCloseUpState();
    ApplyRoomState();
    PlaySfx("CH3_GirlHouse/insert_bamboo");
}

// The gun wants an empty hand, and input stays blocked until GUNSHOT_VAO finishes. Every other id,
// CATHCER_CASTLE, takes the corrosion potion.
void CH3_GirlsHouse::OnLockCatcher(CloseUpLoaderBase& lock, const std::string& id, const std::u16string& held)
{
    if (id == "CATHCER_GUN") {
        if (held != InventoryPanel::kNothing) {
            SayWrongItem();
            return;
        }
        BlockInput();
        lock.PlayVertexAnimation("GUNSHOT_VAO", 0.0f);
        return;
    }
    if (held == kCorrosionPotion) {
        BlockInput();
        // The potion is only hidden here; it is consumed when the corrosion animation finishes.
        GetInventory()->HideHeldItem(kHeldItemFade);
        lock.PlayVertexAnimation("GIRLHOUSECARROSION_VAO", 0.0f);
        if (VertexAnimObj* acid = lock.FindVertexAnimObj("GIRLHOUSECARROSION_VAO")) {
            acid->SetLayer(kAcidLayer);
            // The special marker lets OnVaoMarkerEnter start the acid effects partway through the
            // animation.
            acid->AddMarker(VertexAnimObj::kSpecialMarkerId, nullptr);
        }
        PlayVoiceOver(u"Res/Sounds/Sfx/CH3_GirlHouse/pour_acid.ogg");
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CH3_GIRLSHOUSE_H2-CORROSION-POTION", 0.0f);
    } else {
        SayWrongItem();
    }
}

} // namespace Zuvo
