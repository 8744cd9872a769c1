// The door to Newton's tomb: five rune stones, the fifth of them the plate that the player brings,
// swapped two at a time until each lies in its own place. The stones exist only while the door
// close-up is open; their slots and places, and those of their symbols on the door of the nave, are
// kept in the profile.

#include "locations/bonus/CE_AbbeyRuneStone.h"

#include "app/ProfileVariables.h"
#include "app/SceneStep.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/hints/HintPanelBtn.h"
#include "hud/hints/HintSystem.h"
#include "hud/inventory/InventoryPanel.h"
#include "locations/bonus/CE_AbbeyKeys.h"
#include "locations/bonus/ShownObjects.h"
#include "objects/AnimSprite.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/ObjectDescription.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace Zuvo {
namespace {

// Each stone's picture, its symbol on the nave's door, and the id of its click zone, which lies over
// the picture and takes the presses there (named, so that what a press or a hint reaches can be told).
struct RuneRow {
    const char* stone;
    const char* symbol;
    const char* zone;
};
constexpr RuneRow kRuneRows[] = {
    {"CE-Abbey-DoorToNewtonsTombCU_stone1_f", "CE-AbbeyDoor_symbol3_a", "CE-Abbey-DoorToNewtonsTombCU_stone1-zone"},
    {"CE-Abbey-DoorToNewtonsTombCU_stone2_f", "CE-AbbeyDoor_symbol1_a", "CE-Abbey-DoorToNewtonsTombCU_stone2-zone"},
    {"CE-Abbey-DoorToNewtonsTombCU_stone3_f", "CE-AbbeyDoor_symbol5_a", "CE-Abbey-DoorToNewtonsTombCU_stone3-zone"},
    {"CE-Abbey-DoorToNewtonsTombCU_stone4_f", "CE-AbbeyDoor_symbol4_a", "CE-Abbey-DoorToNewtonsTombCU_stone4-zone"},
    {"CE-Abbey-DoorToNewtonsTombCU_stone5_f", "CE-AbbeyDoor_symbol2_a", "CE-Abbey-DoorToNewtonsTombCU_stone5-zone"},
};
// The swaps of the first opening; they leave no stone at home.
constexpr int kShuffle[][2] = {{0, 4}, {1, 2}, {2, 3}, {4, 3}};

constexpr float kPlateFade = 0.25f;
constexpr float kRuneCheckDelay = 0.56f;
constexpr float kSolvedSeconds = 0.8f;
constexpr float kSolvedShrink = 0.8f;
constexpr float kSolvedDoorFade = 1.8f;
constexpr int kAbbeyRuneDoorPlateObjective = 515;
constexpr int kRunesObjective = 516;

} // namespace

void CE_Abbey::BuildRunes()
{
    using namespace abbey;
    RemoveRunes();
    CloseUpLoaderBase* door = OpenCloseUp(kTombDoorCloseUp);
    if (!door)
        return;
    int index = 0;
    for (const RuneRow& row : kRuneRows) {
        if (AnimSprite* stone = door->FindAnimSprite(row.stone)) {
            runes_.push_back(new GameObj(this, stone, index, index, index, FindAnimSprite(row.symbol)));
            runes_.back()->SetId(row.zone);
        }
        ++index;
    }
    // A description without all five stones cannot be solved; leave the door as it is.
    if (runes_.size() != std::size(kRuneRows)) {
        RemoveRunes();
        return;
    }
    if (!GetSceneBool(kRunesShuffled, false)) {
        SetSceneBool(kRunesShuffled, true);
        ShuffleRunes();
    }
    for (GameObj* rune : runes_)
        rune->Load();
    // Stones saved in one slot together (a damaged save) could never all come home: the door starts
    // again from its first shuffle.
    if (!HaveRunesSlotsOfTheirOwn()) {
        ShuffleRunes();
        return;
    }
    for (GameObj* rune : runes_)
        KeepRuneAtItsSlot(*rune);
}

FPoint CE_Abbey::RuneSymbolHome(int slot) const
{
    bool found = false;
    const ObjectDescription symbol = GetObjectDescription(kRuneRows[slot].symbol, found);
    return found ? FPoint{symbol.x, symbol.y} : FPoint{0.0f, 0.0f};
}

// Every stone home, then the swaps of the first opening, saved.
void CE_Abbey::ShuffleRunes()
{
    for (GameObj* rune : runes_)
        rune->MoveToSlot(rune->GetIndex(), -1.0f, rune->GetHomePlace(), RuneSymbolHome(rune->GetIndex()));
    for (const auto& [a, b] : kShuffle)
        SwapRunes(runes_[a], runes_[b], -1.0f);
    SaveRunes();
}

bool CE_Abbey::HaveRunesSlotsOfTheirOwn() const
{
    std::vector<bool> taken(runes_.size(), false);
    for (const GameObj* rune : runes_) {
        const int slot = rune->GetSlot();
        if (slot < 0 || slot >= static_cast<int>(runes_.size()) || taken[static_cast<size_t>(slot)])
            return false;
        taken[static_cast<size_t>(slot)] = true;
    }
    return true;
}

// The profile keeps places as whole numbers, so a saved place may lie a little off its slot's; one within
// the stone's (or its symbol's) own reach still takes that slot's clicks and is kept as saved. One beyond
// it (a damaged save, or one written by a swap before its glide ended) would leave the stone where no
// click finds it in its slot, so it stands at the slot's place.
void CE_Abbey::KeepRuneAtItsSlot(GameObj& rune)
{
    const auto within = [](FPoint place, FPoint home, const BaseGameObj* picture) {
        return !picture || (std::fabs(place.x - home.x) <= picture->width / 2.0f &&
                            std::fabs(place.y - home.y) <= picture->height / 2.0f);
    };
    const int slot = rune.GetSlot();
    const FPoint home = runes_[static_cast<size_t>(slot)]->GetHomePlace();
    const FPoint symbolHome = RuneSymbolHome(slot);
    const bool stoneNear = within(rune.GetPlace(), home, rune.GetStone());
    const bool symbolNear = within(rune.GetSymbolPlace(), symbolHome, rune.GetSymbol());
    if (stoneNear && symbolNear)
        return;
    rune.MoveToSlot(slot, -1.0f, stoneNear ? rune.GetPlace() : home,
                    symbolNear ? rune.GetSymbolPlace() : symbolHome);
}

void CE_Abbey::RemoveRunes()
{
    for (GameObj* rune : runes_)
        rune->Remove();
    runes_.clear();
    selectedRune_ = nullptr;
}

void CE_Abbey::SwapRunes(GameObj* a, GameObj* b, float seconds)
{
    const int slotA = a->GetSlot();
    const FPoint placeA = a->GetPlace();
    const FPoint symbolA = a->GetSymbolPlace();
    a->MoveToSlot(b->GetSlot(), seconds, b->GetPlace(), b->GetSymbolPlace());
    b->MoveToSlot(slotA, seconds, placeA, symbolA);
    a->Save();
    b->Save();
}

bool CE_Abbey::AreRunesHome() const
{
    return !runes_.empty() && std::all_of(runes_.begin(), runes_.end(), [](const GameObj* r) { return r->IsHome(); });
}

void CE_Abbey::SaveRunes() const
{
    for (const GameObj* rune : runes_)
        rune->Save();
}

void CE_Abbey::ArmRuneCheck()
{
    AddTimer(kRuneCheckTimer, kRuneCheckDelay);
}

void CE_Abbey::CheckRunes()
{
    using namespace abbey;
    // With no stones (the close-up already gone) there is nothing to check: only input comes back.
    if (!AreRunesHome()) {
        SetGuiLayerCount(0);
        SaveRunes();
        return;
    }
    SetSceneInt(kTombDoorState, kTombDoorOpen);
    CompleteHint(kRunesObjective);
    if (OpenCloseUp(kTombDoorCloseUp))
        for (GameObj* rune : runes_) {
            AnimSprite* stone = rune->GetStone();
            stone->ColorTo(255, 255, 200, 255, kSolvedSeconds);
            stone->ResizeTo(kSolvedSeconds, 1, kSolvedShrink * stone->width, kSolvedShrink * stone->height);
        }
    SetGuiLayerCountLater(0, kSolvedDoorFade);
    RestoreDoorToNewtonsTomb(kSolvedDoorFade, false);
    SaveRunes();
}

void CE_Abbey::RestoreDoorToNewtonsTomb(float fade, bool opened)
{
    using namespace abbey;
    if (opened) {
        selectedRune_ = nullptr;
        BuildRunes();
        ShowWrongItemRemark(u"BB_CE_ABBEY_DOORTONEWTONSTOMB_CU_OPEN", 0.0f);
    }
    const int state = GetSceneStep(kTombDoorState, kPlateMissing, kPlateMissing, kTombDoorOpen);
    if (CloseUpLoaderBase* door = OpenCloseUp(kTombDoorCloseUp)) {
        if (state != kPlateMissing)
            door->DisableCatcher("CATHCER_DOORTONEWTONSTOMB_CLICK");
        if (state != kTombDoorOpen)
            ShowAll(*door, {"CE-Abbey-DoorToNewtonsTombCU_stone5_f"}, state == kPlateIn, fade);
        else
            CloseUpLoaderBase::CloseAfter(door, fade);
        for (GameObj* rune : runes_)
            rune->SetTakesClicks(state == kPlateIn);
    }
    ShowAll(*this, {"CE-Abbey_final-door-patch-01_f", "CE-Abbey_final-door-patch-02_f"}, false, fade);
    EnableIn(*this, "CATHCER_TELEPORT_NEWTONSTOMB", state == kTombDoorOpen);
    if (state != kTombDoorOpen) {
        ShowAll(*this, {"CE-AbbeyDoor_symbol2_a"}, state == kPlateIn, 0.0f);
        ShowAll(*this, {"CE-Abbey_close-door-patch_f"}, false, fade);
        return;
    }
    for (const char* symbol : {"CE-AbbeyDoor_symbol3_a", "CE-AbbeyDoor_symbol1_a", "CE-AbbeyDoor_symbol5_a",
                               "CE-AbbeyDoor_symbol4_a", "CE-AbbeyDoor_symbol2_a"})
        if (BaseGameObj* picture = FindObject(symbol))
            picture->FadeTo(0, fade, 0);
    DisableCatcher("CATCHER_CU_DOORTONEWTONSTOMB");
    ShowAll(*this, {"CE-Abbey_close-door-patch_f"}, true, fade);
}

void CE_Abbey::OnTombDoor(const std::u16string& held)
{
    using namespace abbey;
    if (held == u"CE-PLATE-WITH-SYMBOL") {
        PlaySfx("CE_Abbey/insert_wood_hard");
        CompleteHint(kAbbeyRuneDoorPlateObjective);
        GetInventory()->ConsumeHeldItem();
        SetSceneInt(kTombDoorState, kPlateIn);
        RestoreDoorToNewtonsTomb(kPlateFade, false);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CE_ABBEY_DOORTONEWTONSTOMB_CU_CLICK", 0.0f);
    } else {
        SayWrongItem();
    }
}

void CE_Abbey::OnCloseUpClosed(const std::string& closeUpId)
{
    if (closeUpId == kTombDoorCloseUp)
        RemoveRunes();
}

const CE_Abbey::GameObj* CE_Abbey::MisplacedRune(int objective, const std::string& closeUpId) const
{
    if (objective != kRunesObjective || closeUpId != kTombDoorCloseUp)
        return nullptr;
    const auto misplaced = std::find_if(runes_.begin(), runes_.end(), [](const GameObj* r) { return !r->IsHome(); });
    return misplaced == runes_.end() ? nullptr : *misplaced;
}

bool CE_Abbey::FindCloseUpStep(int objective, const std::string& closeUpId, FPoint& point) const
{
    const GameObj* rune = MisplacedRune(objective, closeUpId);
    if (!rune)
        return false;
    point = rune->GetPlace();
    return true;
}

// The ring lies on a stone out of place; a stone goes home by a swap with the one lying there, so a
// second flight shows that home.
bool CE_Abbey::OnHintButton(bool& handled, float point[2])
{
    const bool result = KeySceneBase::OnHintButton(handled, point);
    const HintSystem* hints = GetHintSystem();
    const GameObj* rune = hints ? MisplacedRune(hints->GetCurrentHintId(), GetOpenCloseUpId()) : nullptr;
    if (HintPanelBtn* button = GetHintButton(); rune && button) {
        const FPoint home = rune->GetHomePlace();
        button->FlyHintTo(home.x, home.y);
    }
    return result;
}

} // namespace Zuvo
