// The wardrobe costumes game's moves: a part put on and taken off, the costume judged, the figure
// undressed, and the parts written to and read from the profile.

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "minigames/CH2_Wardrobe_CostumesMG.h"
#include "minigames/CH2_Wardrobe_CostumesMGKeys.h"

#include <algorithm>

namespace Zuvo {

namespace {

using WardrobeCostumesGame = CH2_Wardrobe_CostumesMG;

// A single fade length for a rack part going out or coming back and for its companion picture.
constexpr float kPartFadeSeconds = 0.25f;
constexpr float kWardrobeCostumesMovesWinDelay = 1.0f;
constexpr float kWrongCostumeSeconds = 2.0f;
constexpr float kResetInputSeconds = 0.3f;
constexpr float kResetButtonBackDelay = 0.1f;
constexpr float kResetDoneDelay = 0.2f;
// ResetCostume walks numbers 1..5 for each kind and 1..6 for the neck, the same counts kCategories
// gives.
constexpr int kRackNumbers = 5;
constexpr int kNeckRackNumbers = 6;
constexpr int kWardrobeCostumesMovesLinear = 0;

// The hat and the shoes have their own sounds; every other kind uses the cloth sound.
const char* WearSound(int category)
{
    using namespace costumes;
    switch (category) {
    case WardrobeCostumesGame::kHat:
        return kHatSound;
    case WardrobeCostumesGame::kShoes:
        return kShoeSound;
    default:
        return kClothSound;
    }
}

// A rack part and its figure part get different keys, for example "COSTUME_PART_0_3" and
// "COSTUME_PART_0_13".
std::u16string CostumePartKey(const WardrobeCostumesGame::CostumeParts& part)
{
    using namespace costumes;
    return StrFormatW(kPartKeyFormat, part.category, part.number);
}

// Back on the rack: white again and faded in, whatever fade it was in.
void HangBack(WardrobeCostumesGame::CostumeParts& part)
{
    part.active = false;
    // Keeps the current alpha, so the fade in starts from wherever the part's fade stands.
    part.SetColor(255, 255, 255, part.color.alpha);
    part.FadeTo(255, kPartFadeSeconds, kWardrobeCostumesMovesLinear);
}

// Gone at once, and no fade under way brings it back.
void HideAtOnce(WardrobeCostumesGame::CostumeParts& part)
{
    part.KillAllTimers();
    part.FadeTo(0, 0.0f, kWardrobeCostumesMovesLinear);
}

} // namespace

// Order: count the kind as worn, fade the rack part out, play the kind's sound, switch its
// companion picture, and show the matching figure part (rack number + 10). Then only shown figure
// parts stay clickable, the whole rack kind stops taking clicks so no second part of it can be
// taken, and the state is saved. The next tick's CheckCostume judges the result.
void CH2_Wardrobe_CostumesMG::TakeFromRack(CostumeParts* part)
{
    ++activeCount;
    part->active = true;
    part->FadeTo(0, kPartFadeSeconds, kWardrobeCostumesMovesLinear);
    PlaySfx(WearSound(part->category));
    SetRackCompanion(part->category, part->number, kPartFadeSeconds, false);
    WearPart(part->category, part->number + kWornOffset);
    UpdateWornMouse();
    SetCategoryMouse(part->category, false, false);
    SavePartsState();
}

// part is the worn one. Every part of its kind is hung back first, and that also fades the figure
// parts in; HideWornCategory then kills those fades and hides them at once. Reversing the two
// steps would leave the figure part showing.
void CH2_Wardrobe_CostumesMG::TakeOff(CostumeParts* part)
{
    using namespace costumes;
    --activeCount;
    for (CostumeParts* other : parts)
        if (other->category == part->category)
            HangBack(*other);
    HideWornCategory(part->category);
    SetCategoryMouse(part->category, false, true);
    SetCategoryMouse(part->category, true, false);
    // Recovers the rack number, for example 13 - 10 = 3, so the matching companion picture comes
    // back.
    SetRackCompanion(part->category, part->number - kWornOffset, kPartFadeSeconds, true);
    PlaySfx(kTakeOffSound);
    SavePartsState();
}

// The pressed button is kept so kResetButtonBackTimer can fade it back in. resetPending stays true
// until kResetDoneTimer clears it.
void CH2_Wardrobe_CostumesMG::PressReset(ResetButton* button)
{
    using namespace costumes;
    pressedResetButton = button;
    PlaySfx(kTakeOffSound);
    button->FadeTo(0, 0.0f, kWardrobeCostumesMovesLinear);
    button->EnableMouse(false);
    resetPending = true;
    HideObject(kResetButtonLight, 0.0f, 0.0f);
    HideObject(kResetButtonText, 0.0f, 0.0f);
    ResetCostume();
}

// Only the figure parts of the kind are touched. The one whose number equals wornNumber is shown
// and made clickable, and the rest are hidden at once. If none matches, the whole kind stays
// hidden.
void CH2_Wardrobe_CostumesMG::WearPart(int category, int wornNumber)
{
    for (CostumeParts* part : parts) {
        if (!part->worn || part->category != category)
            continue;
        const bool chosen = part->number == wornNumber;
        part->active = chosen;
        if (chosen)
            part->FadeTo(255, 0.0f, kWardrobeCostumesMovesLinear);
        else
            HideAtOnce(*part);
        part->EnableMouse(chosen);
    }
}

// A figure part can be clicked only while it is shown as worn.
void CH2_Wardrobe_CostumesMG::UpdateWornMouse()
{
    for (CostumeParts* part : parts)
        if (part->worn)
            part->EnableMouse(part->active);
}

void CH2_Wardrobe_CostumesMG::SetPartsMouse(bool worn, bool on)
{
    for (CostumeParts* part : parts)
        if (part->worn == worn)
            part->EnableMouse(on);
}

void CH2_Wardrobe_CostumesMG::SetCategoryMouse(int category, bool worn, bool on)
{
    for (CostumeParts* part : parts)
        if (part->worn == worn && part->category == category)
            part->EnableMouse(on);
}

void CH2_Wardrobe_CostumesMG::HideWornCategory(int category)
{
    for (CostumeParts* part : parts)
        if (part->worn && part->category == category)
            HideAtOnce(*part);
}

void CH2_Wardrobe_CostumesMG::HideAllWorn()
{
    for (CostumeParts* part : parts) {
        if (!part->worn)
            continue;
        HideAtOnce(*part);
        part->EnableMouse(false);
    }
}

// Every part on the rack and on the figure, and the reset button, stop taking clicks.
void CH2_Wardrobe_CostumesMG::HoldCostume()
{
    SetPartsMouse(false, false);
    SetPartsMouse(true, false);
    if (resetButton)
        resetButton->EnableMouse(false);
}

// reset true shows the hat, jacket and pants pictures and hides the neck picture; false does the
// reverse. For example, taking jacket 3 hides "..._jacket-03_s" over 0.25 s. The shoes picture is
// only shown, when a pair is taken.
void CH2_Wardrobe_CostumesMG::SetRackCompanion(int category, int number, float seconds, bool reset)
{
    using namespace costumes;
    const auto showOrHide = [&](const std::string& id, bool shown) {
        shown ? ShowObject(id, seconds, 0.0f) : HideObject(id, seconds, 0.0f);
    };
    switch (category) {
    case kHat:
        showOrHide(StrFormat(kHatCompanion, number), reset);
        break;
    case kJacket:
        showOrHide(StrFormat(kJacketCompanion, number), reset);
        break;
    case kTrousers:
        showOrHide(StrFormat(kPantsCompanion, number), reset);
        break;
    case kNeck:
        showOrHide(StrFormat(kWornNeck, number), !reset);
        break;
    case kShoes:
        if (!reset)
            ShowObject(StrFormat(kWornShoes, number), seconds, 0.0f);
        break;
    default:
        break;
    }
}

// Acts only when all five kinds are worn and no win is on its way. Each rack part that is taken
// and sits at its kind's right number counts. For example, hat 3, neck 2, jacket 3, pants 5 and
// shoes 2 make five and win.
void CH2_Wardrobe_CostumesMG::CheckCostume()
{
    using namespace costumes;
    if (activeCount != kCategoryCount || winArmed)
        return;
    const auto right = std::count_if(parts.begin(), parts.end(), [](const CostumeParts* part) {
        return !part->worn && part->active && part->number == RightNumber(part->category);
    });
    if (right == kCategoryCount) {
        winArmed = true;
        HoldCostume();
        AddTimer(kWinTimer, kWardrobeCostumesMovesWinDelay);
        return;
    }
    // The wrong costume stays on until it is undressed; the reset button may undress it sooner.
    SetPartsMouse(false, false);
    SetPartsMouse(true, false);
    activeCount = 0;
    AddTimer(kUndressTimer, kWrongCostumeSeconds);
    ShowRemark(kWrongCostumeRemark, 0.0f);
}

void CH2_Wardrobe_CostumesMG::ResetCostume()
{
    // The GUI layer count is set to 1 now and to 0 again after 0.3 s.
    SetGuiLayerCount(1);
    SetGuiLayerCountLater(0, kResetInputSeconds);
    activeCount = 0;
    for (int category = 0; category < kCategoryCount; ++category) {
        const int last = category == kNeck ? kNeckRackNumbers : kRackNumbers;
        for (int number = 1; number <= last; ++number)
            SetRackCompanion(category, number, kPartFadeSeconds, true);
    }
    // The rack parts are hung back before the figure is hidden, so HideAllWorn's instant hide
    // overrides the fade in that HangBack starts on figure parts.
    for (CostumeParts* part : parts)
        HangBack(*part);
    HideAllWorn();
    SetPartsMouse(false, true);
    SetPartsMouse(true, false);
    // The button comes back after 0.1 s and the reset is saved after 0.2 s.
    AddTimer(kResetButtonBackTimer, kResetButtonBackDelay);
    AddTimer(kResetDoneTimer, kResetDoneDelay);
}

// Writes the taken flag of each part, both rack and figure, together with the pending reset and
// the count.
void CH2_Wardrobe_CostumesMG::SavePartsState() const
{
    using namespace costumes;
    for (const CostumeParts* part : parts)
        SetSceneBool(CostumePartKey(*part), part->active);
    SetSceneBool(kResetPendingKey, resetPending);
    SetSceneInt(kActiveCountKey, activeCount);
}

void CH2_Wardrobe_CostumesMG::RestorePartsState()
{
    using namespace costumes;
    // Nothing is read back outside play, so an unstarted or finished game keeps the bare figure.
    if (GetGameState() != kPlaying)
        return;
    // The figure is dressed from the rack: a rack part taken is the one its kind wears.
    for (CostumeParts* part : parts)
        if (!part->worn)
            part->active = GetSceneBool(CostumePartKey(*part), false);
    for (CostumeParts* part : parts) {
        if (part->worn || !part->active)
            continue;
        // The whole kind, rack and figure, stops taking clicks; WearPart then makes the chosen
        // figure part clickable again.
        for (CostumeParts* other : parts)
            if (other->category == part->category)
                other->EnableMouse(false);
        part->FadeTo(0, 0.0f, kWardrobeCostumesMovesLinear);
        SetRackCompanion(part->category, part->number, 0.0f, false);
        WearPart(part->category, part->number + kWornOffset);
    }
    UpdateWornMouse();
    // The figure tells how many kinds it wears; a stored count that disagrees (a damaged save) would
    // never see the costume whole.
    activeCount = static_cast<int>(
        std::count_if(parts.begin(), parts.end(), [](const CostumeParts* part) { return part->worn && part->active; }));
    resetPending = GetSceneBool(kResetPendingKey, false);
    // A reset that was under way when the scene was left is done again over the restored costume.
    if (resetPending)
        ResetCostume();
}

} // namespace Zuvo
