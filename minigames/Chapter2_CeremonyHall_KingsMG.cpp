/*
 * Runs the ceremony hall's kings board: it builds seven statues on an upper row and seven
 * pedestals on a lower row at fixed centres, mixes them with a fixed set of swaps, and saves or
 * restores each row's order as scene ints keyed by slot. OnSceneLoaded always builds and deals the
 * start layout first, then restores the saved order only when the game is already being played.
 * kings and typeKings hold the pieces in slot order, so a piece whose id equals its position
 * stands home. Timers rebuild the board after a reset or a skip and, once solved, press the back
 * catcher to leave.
 */
#include "minigames/Chapter2_CeremonyHall_KingsMG.h"

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "minigames/Chapter2_CeremonyHall_KingsMGKeys.h"
#include "minigames/common/BackCatcherPress.h"
#include "objects/MagicParticleEffect.h"
#include "objects/TextML.h"
#include "scene/AmbientSound.h"
#include "scene/ObjectDescription.h"

#include <array>

namespace Zuvo {

namespace {

using CeremonyHallKingsGame = Chapter2_CeremonyHall_KingsMG;

// Per slot, the statue's centre and the centre of the pedestal below it; odd slots sit higher (y
// 173 and 318) than even ones (y 342 and 487).
struct SlotCentres {
    float kingX, kingY, typeKingX, typeKingY;
};
constexpr std::array<SlotCentres, CeremonyHallKingsGame::kSlotCount> kSlotCentres = {{
    {266, 342, 268, 487},
    {391, 173, 393, 318},
    {516, 342, 518, 487},
    {641, 173, 643, 318},
    {766, 342, 768, 487},
    {891, 173, 893, 318},
    {1016, 341, 1018, 487},
}};

constexpr int kCeremonyHallKingsDustLayer = 7;
constexpr float kCeremonyHallKingsDustStart = 10.0f;
constexpr float kCeremonyHallKingsLeaveDelay = 0.2f;
constexpr float kNewBoardFade = 0.3f;
constexpr float kResetReadyDelay = 2.0f;
constexpr float kSkipFadeOut = 0.3f;
constexpr float kSkipBoardDelay = 0.4f;
constexpr int kCeremonyHallKingsLinear = 0;

} // namespace

Chapter2_CeremonyHall_KingsMG::Chapter2_CeremonyHall_KingsMG(ZuvoAppBase* app, std::string parent)
    : MiniGameSceneBase(app, std::move(parent), false)
{
}

BaseGameObj* Chapter2_CeremonyHall_KingsMG::CreateObject(const std::string& id, const ObjectDescription& description)
{
    using namespace kingsgame;
    // Any element whose id contains the reset button's id becomes a ResetButton; the pointer is
    // kept so the ready timer can give it the mouse back.
    if (id.find(kResetButton) != std::string::npos) {
        resetButton = new ResetButton(this, description);
        return resetButton;
    }
    return HoGameScene::CreateObject(id, description);
}

void Chapter2_CeremonyHall_KingsMG::OnSceneLoaded()
{
    using namespace kingsgame;
    MiniGameSceneBase::OnSceneLoaded();
    PlayAmbient(this, kAmbient, true);
    GetRulesText()->SetTextByKey(kPanelTitle);
    if (MagicParticleEffect* dust = AddParticleEffect(kDust, kCeremonyHallKingsDustLayer, 1, 0))
        dust->StartAtInterval1(kCeremonyHallKingsDustStart);

    // The overlay covers the board and the reset button stays hidden unless the game is already
    // being played.
    ShowObject(kInactiveOverlay, 0.0f, 0.0f);
    ShowResetButton(false);
    HidePlaceholders();
    // Restoring works by swapping pieces inside rows that already exist, so the board is built and
    // dealt before the saved order is read.
    BuildBoard(0.0f);
    DealStartLayout();

    switch (GetGameState()) {
    case kPlaying:
        ShowResetButton(true);
        HideObject(kInactiveOverlay, 0.0f, 0.0f);
        RestoreLayout();
        break;
    case kSolved:
        // An already solved game takes no input and only waits for the timer that leads back.
        SetGuiLayerCount(1);
        AddTimer(kLeaveTimer, kCeremonyHallKingsLeaveDelay);
        break;
    case kNotStarted:
        new ApplyObj(this);
        break;
    default:
        break;
    }
}

void Chapter2_CeremonyHall_KingsMG::ShowResetButton(bool shown)
{
    using namespace kingsgame;
    for (const char* id : {kResetButton, kResetBase})
        shown ? ShowObject(id, 0.0f, 0.0f) : HideObject(id, 0.0f, 0.0f);
}

void Chapter2_CeremonyHall_KingsMG::HidePlaceholders()
{
    using namespace kingsgame;
    // Placeholder ids are numbered from 1, while slots count from 0.
    for (int number = 1; number <= kSlotCount; ++number) {
        HideObject(StrFormat(kKingPlaceholder, number), 0.0f, 0.0f);
        HideObject(StrFormat(kPedestalPlaceholder, number), 0.0f, 0.0f);
    }
}

// The old pieces are the scene's; whoever rebuilds the board has removed them first.
void Chapter2_CeremonyHall_KingsMG::BuildBoard(float fadeSeconds)
{
    upperSlots.clear();
    lowerSlots.clear();
    kings.clear();
    typeKings.clear();
    // Slot i gets centre i, and the piece built on a slot takes that slot as its id, so a freshly
    // built board is already solved.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const SlotCentres& centres = kSlotCentres[slot];
        upperSlots.push_back({slot, centres.kingX, centres.kingY});
        lowerSlots.push_back({slot, centres.typeKingX, centres.typeKingY});
    }
    for (const Slot& slot : upperSlots)
        kings.push_back(new King(this, slot.index, slot.x, slot.y));
    for (const Slot& slot : lowerSlots)
        typeKings.push_back(new TypeKing(this, slot.index, slot.x, slot.y));
    FadePieces(255, fadeSeconds);
}

void Chapter2_CeremonyHall_KingsMG::DealStartLayout()
{
    // Both the sprites and the vector entries are swapped, so a vector index keeps meaning the
    // slot; swapKings(1, 6) puts king id 6 at x 391 and king id 1 at x 1016.
    const auto swapKings = [this](int first, int second) {
        kings[first]->SetPos(upperSlots[second].x, upperSlots[second].y);
        kings[second]->SetPos(upperSlots[first].x, upperSlots[first].y);
        std::swap(kings[first], kings[second]);
    };
    const auto swapTypeKings = [this](int first, int second) {
        typeKings[first]->SetPos(lowerSlots[second].x, lowerSlots[second].y);
        typeKings[second]->SetPos(lowerSlots[first].x, lowerSlots[first].y);
        std::swap(typeKings[first], typeKings[second]);
    };
    // After these four swaps ids 1, 3, 4 and 6 of the kings and 1, 2, 3 and 5 of the pedestals
    // stand off their slots, so IsSolved is false.
    swapKings(1, 6);
    swapKings(3, 4);
    swapTypeKings(2, 5);
    swapTypeKings(1, 3);
}

void Chapter2_CeremonyHall_KingsMG::SaveLayout() const
{
    using namespace kingsgame;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Each slot stores the id of the piece that stands on it now.
        SetSceneInt(StrFormatW(kKingKey, slot), kings[slot]->id);
        SetSceneInt(StrFormatW(kTypeKingKey, slot), typeKings[slot]->id);
    }
}

namespace {

// Brings the piece with the saved id into entry slot of the row; an id that no piece of the row has
// leaves the slot as it is.
template <class PieceType>
void RestoreSlot(std::vector<PieceType*>& row, int slot, const char16_t* key)
{
    // With no saved key the default is the slot's own piece, which is then swapped with itself, so
    // the dealt layout stays.
    const int saved = GetSceneInt(StrFormatW(key, slot), row[slot]->id);
    for (size_t other = 0; other < row.size(); ++other)
        if (row[other]->id == saved) {
            std::swap(row[other], row[slot]);
            break;
        }
}

// Every piece stands on the slot it holds in the row. Placed only once the whole row is restored: an id
// saved twice (a damaged save) swaps a piece already placed back out of its slot.
template <class PieceType>
void RestoreRow(std::vector<PieceType*>& row, const std::vector<CeremonyHallKingsGame::Slot>& slots, const char16_t* key)
{
    for (int slot = 0; slot < CeremonyHallKingsGame::kSlotCount; ++slot)
        RestoreSlot(row, slot, key);
    for (int slot = 0; slot < CeremonyHallKingsGame::kSlotCount; ++slot)
        row[slot]->SetPos(slots[slot].x, slots[slot].y);
}

} // namespace

void Chapter2_CeremonyHall_KingsMG::RestoreLayout()
{
    using namespace kingsgame;
    RestoreRow(kings, upperSlots, kKingKey);
    RestoreRow(typeKings, lowerSlots, kTypeKingKey);
}

bool Chapter2_CeremonyHall_KingsMG::IsSolved() const
{
    // Solved only when every statue and every pedestal carries the id of the slot it stands on.
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (kings[slot]->id != slot || typeKings[slot]->id != slot)
            return false;
    return true;
}

// Every piece of the last swap arrives and asks; the game is won and left only once.
void Chapter2_CeremonyHall_KingsMG::CheckSolved()
{
    // Checks stop once solved, so the leave timer is added only once.
    if (GetGameState() == kSolved || !IsSolved())
        return;
    SetGameState(kSolved);
    AddTimer(kLeaveTimer, kCeremonyHallKingsLeaveDelay);
}

void Chapter2_CeremonyHall_KingsMG::FadePieces(int alpha, float seconds)
{
    for (King* king : kings)
        king->FadeTo(alpha, seconds, kCeremonyHallKingsLinear);
    for (TypeKing* typeKing : typeKings)
        typeKing->FadeTo(alpha, seconds, kCeremonyHallKingsLinear);
}

void Chapter2_CeremonyHall_KingsMG::FadeOutPieces()
{
    FadePieces(0, kSkipFadeOut);
    // The fade has to end before the skip timer replaces the pieces with a solved board.
    AddTimer(kSkipTimer, kSkipBoardDelay);
}

void Chapter2_CeremonyHall_KingsMG::RemovePieces()
{
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // The vectors keep the removed pointers until BuildBoard clears them, so a rebuild must
        // follow.
        typeKings[slot]->Remove();
        kings[slot]->Remove();
    }
}

void Chapter2_CeremonyHall_KingsMG::OnTimer(int timerId)
{
    switch (timerId) {
    case kResetTimer:
        // A swap started while the old pieces faded out ends with them: its pieces never arrive to
        // give the input back.
        RemovePieces();
        // Input comes back at once, but the reset button waits kResetReadyDelay, 2 s, for its own
        // timer.
        SetGuiLayerCount(0);
        BuildBoard(kNewBoardFade);
        DealStartLayout();
        AddTimer(kResetReadyTimer, kResetReadyDelay);
        break;
    case kResetReadyTimer:
        // Null when the scene description had no reset button.
        if (resetButton)
            resetButton->EnableMouse(true);
        break;
    case kSkipTimer:
        RemovePieces();
        // A board built without DealStartLayout is solved, since every id already matches its
        // slot.
        BuildBoard(kNewBoardFade);
        SetGameState(kSolved);
        AddTimer(kLeaveTimer, kCeremonyHallKingsLeaveDelay);
        break;
    case kLeaveTimer:
        PressBackCatcher(*this);
        break;
    default:
        break;
    }
}

void Chapter2_CeremonyHall_KingsMG::Skip()
{
    // The base skip runs first; the pieces then fade out over kSkipFadeOut, 0.3 s, and the skip
    // timer fires after kSkipBoardDelay, 0.4 s.
    MiniGameSceneBase::Skip();
    FadeOutPieces();
}

} // namespace Zuvo
