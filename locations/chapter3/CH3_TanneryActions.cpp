// What the tannery's catchers do with the item in the player's hand: the chain, the cane, the skins
// and the won saddle in the scene; the solvent on the figure, the cover on the boiler, and the size,
// the chalk and the cut seat on the skin in the close-ups.

#include "locations/chapter3/CH3_Tannery.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter3/CH3_TanneryKeys.h"
#include "locations/chapter3/CH3_TanneryMechanism.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

// In seconds: the fade for the cover, the saddle and the laid size, and also the delay before
// input returns after the size is laid.
constexpr float kTanneryActionsStep = 0.25f;
// The boiler's close-up stays a moment on the cover before the mechanism starts.
constexpr float kMechanismDelay = 0.5f;

constexpr int kCoverObjective = 344;
constexpr int kChainObjective = 345;
constexpr int kSolventObjective = 348;
constexpr int kSizeObjective = 350;
constexpr int kChalkObjective = 351;
constexpr int kSeatObjective = 352;
constexpr int kSaddleObjective = 353;

} // namespace

void CH3_Tannery::OnCatcherAction(const std::string& id, bool)
{
    // Only the cane catcher looks at the held item; the chain, the two remark catchers and the
    // saddle act whatever is held.
    const std::u16string held = GetInventory()->GetHeldItem();
    if (id == "CATHCER_PULL_CHAIN") {
        PullChain();
    } else if (id == "CATHCER_ADD_CANE") {
        OnCaneCatcher(held);
    } else if (id == "CATHCER_SKINS_CLICK") {
        ShowRemark(u"BB_C3_TANNERY_SKINS_CLICK", 0.0f);
        PlaySfx("CH3_Tannery/click_leather");
    } else if (id == "CATHCER_CHAIN_CLICK") {
        ShowWrongItemRemark(u"BB_C3_TANNERY_CHAIN_CLICK", 0.0f);
    } else if (id == "CATHCER_TAKE_SADDLE") {
        TakeSaddle();
    }
}

void CH3_Tannery::PullChain()
{
    using namespace tannery;
    // Input blocked here stays blocked through VAO2 and VAO3 and returns when VAO3 ends in
    // OnVaoFinished; kChainPulled is stored before anything plays.
    BlockInput();
    SetSceneBool(kChainPulled, true);
    CompleteHint(kChainObjective);
    PlayVertexAnimation("VAO2", 0.0f);
    tannery::mechanism::RunBackwards(*this);
    PlaySfx("CH3_Tannery/mechanizm_2");
}

void CH3_Tannery::OnCaneCatcher(const std::u16string& held)
{
    // GiveBridle in CH3_Tannery.cpp consumes the cane and releases input once SnimaemSedlo_VAO
    // ends.
    if (held == u"CH3-CANE") {
        // The cane stays in the hand, hidden, until its animation has pulled the bridle off.
        GetInventory()->HideHeldItem(kHeldItemFade);
        BlockInput();
        PlayVertexAnimation("SnimaemSedlo_VAO", 0.0f);
        PlaySfx("CH3_Tannery/pick_stremina");
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_C3_TANNERY_ADD_CANE", 0.0f);
    } else {
        SayWrongItem();
    }
}

void CH3_Tannery::TakeSaddle()
{
    using namespace tannery;
    // No held item is needed. Disabling the catcher keeps the saddle from being taken twice during
    // this visit, and the scene object fades out over 0.25 s.
    GetInventory()->AddItem(u"CH3-SADDLE", 0.0f, 0.0f, 0.0f, 0.0f, false);
    CompleteHint(kSaddleObjective);
    HideObject("CH3-Tannery_saddle_f", kTanneryActionsStep, 0.0f);
    DisableCatcher("CATHCER_TAKE_SADDLE");
    SetSceneBool(kSaddleTaken, true);
}

void CH3_Tannery::OnCloseUpCatcherAction(const std::string& id, bool)
{
    const std::u16string held = GetInventory()->GetHeldItem();
    // The figure, boiler and skin close-ups each have their own helper; other close-up ids do
    // nothing.
    if (id == "CATHCER_ADD_SOLVENT_ELIXIR")
        OnFigureCatcher(held);
    else if (id == "CATHCER_ADD_COVER")
        OnBoilerCatcher(held);
    else if (id == "CATHCER_ADD_ITEMS" || id == "CATHCER_TAKE_SKIN")
        OnSkinCatcher(id, held);
}

void CH3_Tannery::OnFigureCatcher(const std::u16string& held)
{
    using namespace tannery;
    // The solvent is consumed at once, unlike the cane. The bottle animation plays only while the
    // figure close-up is open, and its end releases input and redraws the figure.
    if (held == u"CH1-SOLVENT-ELIXIR") {
        GetInventory()->ConsumeHeldItem();
        CompleteHint(kSolventObjective);
        SetSceneBool(kFigureCleaned, true);
        BlockInput();
        if (CloseUpLoaderBase* figure = OpenCloseUp(kFigureCloseUp))
            figure->PlayVertexAnimation("BottleForSmola_VAO", 0.0f);
        PlaySfx("CH3_Tannery/pour_solvent");
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_C3_TANNERY_BOILER_CU_ADD_SOLVENT_ELIXIR", 0.0f);
        PlaySfx("CH3_Tannery/click_mud");
    } else {
        SayWrongItem();
    }
}

void CH3_Tannery::OnBoilerCatcher(const std::u16string& held)
{
    using namespace tannery;
    // The cover fades in over 0.25 s. kMechanismTimer then fires 0.5 s later, and OnTimer closes
    // the close-up and starts the mechanism; input stays blocked until VAO1 ends.
    if (held == u"CH3-COVER") {
        GetInventory()->ConsumeHeldItem();
        PlaySfx("CH3_Tannery/set_locker");
        BlockInput();
        SetSceneBool(kCoverAdded, true);
        CompleteHint(kCoverObjective);
        if (CloseUpLoaderBase* boiler = OpenCloseUp(kBoilerCloseUp))
            boiler->ShowObject("CH3-Tannery-BoilerCU_CH3-BOILER-COVER_f", kTanneryActionsStep);
        AddTimer(kMechanismTimer, kMechanismDelay);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_C3_TANNERY_BOILER_CU_ADD_COVER", 0.0f);
    } else {
        SayWrongItem();
    }
}

void CH3_Tannery::OnSkinCatcher(const std::string& id, const std::u16string& held)
{
    using namespace tannery;
    InventoryPanel* inventory = GetInventory();
    // Taking the skin is tested first, so it works whatever is held; RestoreSkin then redraws with
    // no fade.
    if (id == "CATHCER_TAKE_SKIN") {
        inventory->AddItem(u"CH3-LEATHER-SEAT", 0.0f, 0.0f, 0.0f, 0.0f, false);
        CompleteHint(kSeatObjective);
        SetSceneBool(kSeatTaken, true);
        RestoreSkin(0.0f, false);
    } else if (held == u"CH3-SIZE") {
        inventory->ConsumeHeldItem();
        PlaySfx("CH3_Tannery/put_tape");
        BlockInput();
        // Input returns after 0.25 s, the same time as the fade passed to RestoreSkin below.
        SetGuiLayerCountLater(0, kTanneryActionsStep);
        SetSceneBool(kSizeLaid, true);
        CompleteHint(kSizeObjective);
        RestoreSkin(kTanneryActionsStep, false);
    } else if (held == u"CH3-CHALK" && !GetSceneBool(kSizeLaid, false)) {
        // The chalk stays in the hand: there is nothing to draw round yet.
        ShowRemark(u"BB_C3_TANNERY_SKIN_CU_ADD_SIZE_AT_FIRST", 0.0f);
    } else if (held == u"CH3-CHALK") {
        // The chalk animation fades the three patches at its markers, and its end releases input
        // and restores the skin.
        inventory->ConsumeHeldItem();
        SetSceneBool(kChalkDrawn, true);
        CompleteHint(kChalkObjective);
        BlockInput();
        if (CloseUpLoaderBase* skin = OpenCloseUp(kSkinCloseUp))
            skin->PlayVertexAnimation("DrawAChalk_VAO", 0.0f);
        PlaySfx("CH3_Tannery/chalk_leather");
    } else if (held == u"CH3-MEASURE") {
        ShowWrongItemRemark(u"BB_C3_TANNERY_SKIN_CU_WRONG_MEASURE", 0.0f);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_C3_TANNERY_SKIN_ADD_ITEMS", 0.0f);
        PlaySfx("CH3_Tannery/click_leather");
    } else {
        SayWrongItem();
    }
}

} // namespace Zuvo
