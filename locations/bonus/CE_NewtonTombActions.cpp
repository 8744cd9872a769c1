// The tomb's answers to clicks: the smell and the hidden place in the scene; the elixir, the book, the
// key socket and the roof key at the sarcophagus; the crystal and the stone at the alchemic station;
// the latch at the tube. A catcher that needs an item answers the empty hand with its own remark and
// any other item with a refusal; those that want the empty hand ignore a held item.

#include "locations/bonus/CE_NewtonTomb.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/journal/JournalSystem.h"
#include "locations/bonus/CE_NewtonTombKeys.h"
#include "locations/bonus/ShownObjects.h"
#include "locations/chapter1/CloseUpItemGift.h"
#include "locations/chapter1/LocationCommon.h"
#include "objects/VertexAnimObj.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {


constexpr int kNewtonTombActionsElixirObjective = 456;
constexpr int kNewtonTombActionsBookObjective = 459;
constexpr int kKeyPieceObjective = 460;
constexpr int kNewtonTombActionsRoofKeyObjective = 461;
constexpr int kNewtonTombActionsLatchObjective = 462;
constexpr int kNewtonTombActionsCrystalObjective = 463;
constexpr int kGlovesObjective = 464;

constexpr int kNewtonBookNote = 71;

} // namespace

void CE_NewtonTomb::OnCatcherAction(const std::string& id, bool)
{
    using namespace newtontomb;
    const std::u16string held = GetInventory()->GetHeldItem();
    if (id == kInventionsSmell.sourceCatcher)
        OnSmell(held);
    else if (id == "CATCHER_CLICK_HO")
        OnHiddenPlace(held);
}

void CE_NewtonTomb::OnCloseUpCatcherAction(const std::string& id, bool)
{
    if (!GetCurrentCloseUp())
        return;
    const std::u16string held = GetInventory()->GetHeldItem();
    if (id == "CATCHER_CLICK_CE_NEWTONTOMB_CU_BOOK")
        OnTakeBook();
    else if (id == "CATCHER_CLICK_TAKE_COVER_CU_SARCOPHAGUS")
        OnPourElixir(held);
    else if (id == "CATCHER_CLICK_SEE_KEY_CU_SARCOPHAGUS")
        OnKeySocket(held);
    else if (id == "CATCHER_CLICK_TAKE_KEY_CU_SARCOPHAGUS")
        OnTakeRoofKey(held);
    else if (id == "CATCHER_CLICK_CRYSTALL")
        OnStationCrystal(held);
    else if (id == "CATCHER_CLICK_TAKE_CRYSTALL")
        OnStationStone(held);
    else if (id == "CATCHER_CLICK_LATCH")
        OnTubeLatch(held);
}

void CE_NewtonTomb::OnSmell(const std::u16string& held)
{
    using namespace newtontomb;
    if (held != InventoryPanel::kNothing)
        return;
    // Only the smell catcher in the hand takes the smell; a bare click would use it up unrecorded.
    if (!CatchLocationSmell(*this, kInventionsSmell))
        ShowWrongItemRemark(u"BB_CE_NEWTON_TOMB_INVENTIONS_SMELL", 0.0f);
}

void CE_NewtonTomb::OnHiddenPlace(const std::u16string& held)
{
    using namespace newtontomb;
    if (held != InventoryPanel::kNothing)
        return;
    PlaySfx("CE_NewtonTomb/click_tomb");
    DisableCatcher("CATCHER_CLICK_HO");
    PlayVertexAnimation("HidenOpen", 0.0f);
    SetSceneBool(kHiddenPlaceOpen, true);
    UpdateHiddenObject();
}

void CE_NewtonTomb::OnTakeBook()
{
    using namespace newtontomb;
    CompleteHint(kNewtonTombActionsBookObjective);
    GetCurrentCloseUp()->DisableCatcher("CATCHER_CLICK_CE_NEWTONTOMB_CU_BOOK");
    SetSceneInt(kBookTaken, kBookTakenValue);
    JournalSystem::AddNote(kNewtonBookNote, this, true);
    CloseUpLoaderBase::Close(GetCurrentCloseUp());
    UpdateSarcophagus(false);
}

void CE_NewtonTomb::OnPourElixir(const std::u16string& held)
{
    using namespace newtontomb;
    if (held == u"CE-TOMB-OPENNING-ELIXIR") {
        // The pour holds the input until its animation ends; without the sarcophagus open there is
        // nothing to pour into and nothing that would give the input back.
        CloseUpLoaderBase* sarcophagus = GetCurrentCloseUp();
        if (GetOpenCloseUpId() != kSarcophagusCloseUp)
            return;
        PlaySfx("CE_NewtonTomb/open_tomb");
        if (VertexAnimObj* pour = sarcophagus->FindVertexAnimObj("PouringTheElixirVAO"))
            pour->AddMarker(VertexAnimObj::kSpecialMarkerId, nullptr);
        sarcophagus->PlayVertexAnimation("PouringTheElixirVAO", 0.0f);
        SetSceneInt(kElixirPoured, kElixirPouredValue);
        CompleteHint(kNewtonTombActionsElixirObjective);
        GetInventory()->HideHeldItem(kHeldItemFade);
        SetGuiLayerCount(1);
        UpdateSarcophagus(false);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CE_NEWTON_TOMB_SARCOPHAGUS_CU_USE_OPEND_ELIXIR", 0.0f);
    } else {
        SayWrongItem();
    }
}

void CE_NewtonTomb::OnKeySocket(const std::u16string& held)
{
    using namespace newtontomb;
    // The socket lies under the book: the key piece is refused like any other item until it is taken.
    if (held == u"CE-PIECE-ROOF-KEY" && GetSceneInt(kBookTaken, 0) == kBookTakenValue) {
        PlaySfx("CE_NewtonTomb/move_mg_metal");
        CompleteHint(kKeyPieceObjective);
        GetInventory()->ConsumeHeldItem();
        SetSceneInt(kKeyPieceIn, kKeyPieceInValue);
        UpdateSarcophagus(false);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CE_NEWTONTOMB_SARCOFAG_I_SEE_PART_KEY_UNDER_BOOK", 0.0f);
    } else {
        SayWrongItem();
    }
}

void CE_NewtonTomb::OnTakeRoofKey(const std::u16string& held)
{
    using namespace newtontomb;
    if (held != InventoryPanel::kNothing)
        return;
    GiveItemFromCloseUp(*GetInventory(), GetCurrentCloseUp(), "CE-NewtonTomb-SarcophagusCU_CE-KEY_o", u"CE-ROOF-KEY");
    CompleteHint(kNewtonTombActionsRoofKeyObjective);
    SetSceneInt(kRoofKeyTaken, kRoofKeyTakenValue);
    UpdateSarcophagus(false);
}

void CE_NewtonTomb::OnStationCrystal(const std::u16string& held)
{
    using namespace newtontomb;
    // A single piece of the crystal is refused like any other item.
    if (held == u"CE-CRYSTAL" && GetInventory()->HasCompleteItem(held)) {
        PlaySfx("CE_NewtonTomb/insert_crystal");
        CompleteHint(kNewtonTombActionsCrystalObjective);
        GetInventory()->ConsumeHeldItem();
        SetSceneInt(kCrystalIn, kCrystalInValue);
        UpdateAlchemicStation(false);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CE_NEWTON_TOMB_SARCOPHAGUS_CU_USE_CRISTALLS", 0.0f);
    } else {
        SayWrongItem();
    }
}

void CE_NewtonTomb::OnStationStone(const std::u16string& held)
{
    using namespace newtontomb;
    if (held == u"CE-GLOVES") {
        PlaySfx("CE_NewtonTomb/take_crystal");
        CompleteHint(kGlovesObjective);
        GetInventory()->HideHeldItem(kHeldItemFade);
        CloseUpLoaderBase& station = *GetCurrentCloseUp();
        ShowAll(station, {"CE-NewtonTomb-AlchemicStationCU_stone_f", "inv_CE-STONE_o"}, false, 0.0f);
        station.PlayVertexAnimation("TakeTheStoneGlove", 0.0f);
        SetSceneInt(kGlovesUsed, kGlovesUsedValue);
        SetGuiLayerCount(1);
        UpdateAlchemicStation(false);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CE_NEWTONTOMB_STATION_I_NEED_GLOVES", 0.0f);
    } else {
        SayWrongItem();
    }
}

void CE_NewtonTomb::OnTubeLatch(const std::u16string& held)
{
    using namespace newtontomb;
    if (held == u"CE-LATCH-FOR-TUBE") {
        PlaySfx("CE_NewtonTomb/open_tube");
        CompleteHint(kNewtonTombActionsLatchObjective);
        GetInventory()->ConsumeHeldItem();
        SetSceneInt(kLatchUsed, kLatchUsedValue);
        UpdateTube(false);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(GetSceneInt(kLatchUsed, 0) == kLatchUsedValue
                                ? u"BB_CE_NEWTONTOMB_TUBE_IS_SMELL_OF_INVENTORY"
                                : u"BB_CE_NEWTONTOMB_TUBE_I_NEED_LATCH_FOR_TUBE",
                            0.0f);
    } else {
        SayWrongItem();
    }
}

} // namespace Zuvo
