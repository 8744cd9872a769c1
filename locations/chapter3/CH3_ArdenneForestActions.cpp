// What the forest's catchers do with the item in the player's hand, in the forest and in its
// close-ups.

#include "locations/chapter3/CH3_ArdenneForest.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "locations/chapter1/LocationSmell.h"
#include "locations/chapter3/CH3_ArdenneForestKeys.h"
#include "objects/ImagePlayer.h"
#include "scene/SceneManager.h"

#include <iterator>

namespace Zuvo {
namespace {

constexpr float kBowStep = 0.5f;
constexpr float kSmellAgainDelay = 6.5f;
constexpr float kChestGameDelay = 0.35f;

// A part the bow takes, in the order the bow's catcher tries them: the item, its key, the hint
// objective, the remark for an empty hand and the sound of its fitting (none for most).
struct BowFitting {
    const char16_t* item;
    const char16_t* usedKey;
    int objective;
    const char16_t* emptyHandRemark;
    const char* sound;
};
constexpr BowFitting kBowFittings[] = {
    {u"CH3-CORD", ardenneforest::kCordUsed, 303, u"BB_CH3_ARDENNE_FOREST_USE_CORD", nullptr},
    {u"CH3-ARROW-PIECE", ardenneforest::kArrowPieceUsed, 304, u"BB_CH3_ARDENNE_FOREST_USE_ARROW_PIECE",
     "ch3_ardenneforest/insert_arrow_pin.ogg"},
    {u"CH3-ARROW", ardenneforest::kArrowUsed, 305, u"BB_CH3_ARDENNE_FOREST_USE_ARROW", nullptr},
};

// A smell's click: its record, the other smell's record and its empty-hand remark.
struct SmellSource {
    const LocationSmell* smell;
    const char16_t* takenKey;
    const char16_t* otherTakenKey;
    const char16_t* remark;
};
constexpr SmellSource kLeaves{&ardenneforest::kLeavesSmell, ardenneforest::kLeavesSmellTaken, ardenneforest::kNeedlesSmellTaken,
                              u"BB_CH3_ARDENNE_FOREST_TAKE_SMELL_LEAVES"};
constexpr SmellSource kNeedles{&ardenneforest::kNeedlesSmell, ardenneforest::kNeedlesSmellTaken, ardenneforest::kLeavesSmellTaken,
                               u"BB_CH3_ARDENNE_FOREST_TAKE_SMELL_NEEDLES"};

} // namespace

void CH3_ArdenneForest::OnCatcherAction(const std::string& id, bool)
{
    const std::u16string held = GetInventory()->GetHeldItem();
    if (id == "CATCHER_BOAR")
        OnBoarClick(held);
    else if (id == "CATCHER_BOAR_TREE")
        OnBoarTreeClick(held);
    else if ((id == "CATCHER_SMELL1" || id == "CATCHER_SMELL2") && held == InventoryPanel::kNothing)
        OnSmellClick(id == "CATCHER_SMELL1");
    else if (id == "CATCHER_HIVE_BB")
        ShowWrongItemRemark(u"BB_CH3-ARDENNE_FOREST-HIVE_CANT_ACCESS", 0.0f);
    else if (id == "CATCHER_ROAD_TO_LAKE_BB")
        ShowWrongItemRemark(u"BB_CH3-ARDENNE_FOREST-ROAD_TO_LAKE_CANT_ACCESS", 0.0f);
}

// The boar only grunts, even at the acorns: they belong at its tree.
void CH3_ArdenneForest::OnBoarClick(const std::u16string& held)
{
    const bool acorns = held == u"CH3-ACORNS";
    if (!acorns && held != InventoryPanel::kNothing) {
        SayWrongItem();
        return;
    }
    ShowObject("IA_BOAR_CLICK", 0.0f, 0.0f);
    if (ImagePlayer* reaction = FindImagePlayer("IA_BOAR_CLICK"))
        reaction->Play(0);
    HideObject("IA_BOAR", 0.0f, 0.0f);
    BlockInput();
    PlaySfx("ch3_ardenneforest/click_hog.ogg");
    ShowWrongItemRemark(acorns ? u"BB_CH3_ARDENNE_FOREST_BOAR_ACORNS_USE" : u"BB_CH3_ARDENNE_FOREST_BOAR_CLICK", 0.0f);
}

void CH3_ArdenneForest::OnBoarTreeClick(const std::u16string& held)
{
    using namespace ardenneforest;
    if (GetSceneBool(kAcornsUsed, false))
        return;
    if (held == u"CH3-ACORNS") {
        SetSceneBool(kAcornsUsed, true);
        CompleteHint(313);
        GetInventory()->ConsumeHeldItem();
        ApplyBoarState(0.0f);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CH3_ARDENNE_FOREST_BOAR_TREE_CLICK", 0.0f);
    } else {
        SayWrongItem();
    }
}

// Only the smell catcher in the hand takes a smell; the other smell shows again a while later.
void CH3_ArdenneForest::OnSmellClick(bool leaves)
{
    const SmellSource& source = leaves ? kLeaves : kNeedles;
    if (!CatchLocationSmell(*this, *source.smell)) {
        ShowWrongItemRemark(source.remark, 0.0f);
        return;
    }
    SetSceneBool(source.takenKey, true);
    if (!GetSceneBool(source.otherTakenKey, false))
        AddTimer(kSecondSmellTimer, kSmellAgainDelay);
}

void CH3_ArdenneForest::OnCloseUpCatcherAction(const std::string& id, bool)
{
    if (!GetCurrentCloseUp())
        return;
    const std::u16string held = GetInventory()->GetHeldItem();
    if (id == "CU1_CATCHER_BOW")
        OnBowCatcher(held);
    else if (id == "CU2_CATCHER_TREE")
        OnResinTreeCatcher(held);
    else if (id == "CU3_CATCHER_BEES")
        OnBeesCatcher(held);
    else if (id == "CU4_CATCHER_CHEST_MG")
        OnChestPlateCatcher(held);
}

// One click tries every part still missing, in order, each with the hand as the one before left it:
// a part fitted leaves the hand empty, so the later parts' empty-hand remarks follow it.
void CH3_ArdenneForest::OnBowCatcher(const std::u16string& firstHeld)
{
    bool missing[std::size(kBowFittings)];
    for (size_t i = 0; i < std::size(kBowFittings); ++i)
        missing[i] = !GetSceneBool(kBowFittings[i].usedKey, false);
    InventoryPanel* inventory = GetInventory();
    std::u16string held = firstHeld;
    for (size_t i = 0; i < std::size(kBowFittings); ++i) {
        if (!missing[i])
            continue;
        const BowFitting& part = kBowFittings[i];
        if (held == part.item) {
            SetSceneBool(part.usedKey, true);
            if (part.sound)
                PlaySfx(part.sound);
            CompleteHint(part.objective);
            inventory->ConsumeHeldItem();
            ApplyBowState(kBowStep, false);
        } else if (held == InventoryPanel::kNothing) {
            ShowWrongItemRemark(part.emptyHandRemark, 0.0f);
        } else {
            SayWrongItem();
        }
        held = inventory->GetHeldItem();
    }
}

void CH3_ArdenneForest::OnResinTreeCatcher(const std::u16string& held)
{
    using namespace ardenneforest;
    if (GetSceneBool(kTorchUsed, false))
        return;
    if (held == u"CH3-TORCH") {
        SetSceneBool(kTorchUsed, true);
        CompleteHint(307);
        GetInventory()->ConsumeHeldItem();
        ApplyResinState(0.0f, false);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CH3_ARDENNE_FOREST_USE_TORCH", 0.0f);
        PlaySfx("ch3_ardenneforest/click_mud_02");
    } else {
        SayWrongItem();
    }
}

// The smoke drives the bees off: they count as gone at once, the end of their flight only gives the
// scene back.
void CH3_ArdenneForest::OnBeesCatcher(const std::u16string& held)
{
    using namespace ardenneforest;
    if (GetSceneBool(kPotionUsed, false))
        return;
    if (held == u"CH3-FIRE-POTION") {
        SetSceneBool(kPotionUsed, true);
        CompleteHint(308);
        GetInventory()->ConsumeHeldItem();
        ApplyHiveState(false);
        SetSceneBool(kBeesGone, true);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CH3_ARDENNE_FOREST_USE_FIRE_POTION", 0.0f);
    } else {
        SayWrongItem();
    }
}

void CH3_ArdenneForest::OnChestPlateCatcher(const std::u16string& held)
{
    using namespace ardenneforest;
    if (GetSceneBool(kPlateUsed, false))
        return;
    if (held == u"CH3-CHEST-PLATE") {
        PlaySfx("ch3_ardenneforest/insert_metal_latch.ogg");
        SetSceneBool(kPlateUsed, true);
        CompleteHint(311);
        GetInventory()->ConsumeHeldItem();
        ApplyChestState(0.0f, false);
        GoToScene(kChestGame, kChestGameDelay);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CH3-ARDENNE_FOREST-LOCKED_CHEST_MG", 0.0f);
    } else {
        SayWrongItem();
    }
}

} // namespace Zuvo
