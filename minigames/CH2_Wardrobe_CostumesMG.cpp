/*
 * Runs the wardrobe dress-up game's scene. It builds costume parts and the reset button from
 * element ids, and on load it undresses the figure and then acts on the saved state: it sets up
 * the postcard drop area, puts the saved costume back on, or leaves a game that is already solved.
 * Each tick in kPlaying judges the costume. A win or a skip fires kWinTimer, which sets
 * kSkippedOpen, and the next tick turns that into kSolved and hands over the suit. Other timers
 * bring the reset button back, finish a reset and leave the scene.
 */
#include "minigames/CH2_Wardrobe_CostumesMG.h"

#include "app/ProfileVariables.h"
#include "hud/inventory/InventoryPanel.h"
#include "minigames/CH2_Wardrobe_CostumesMGKeys.h"
#include "minigames/common/BackCatcherPress.h"
#include "objects/MagicParticleEffect.h"
#include "objects/TextML.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/ObjectDescription.h"

#include <array>

namespace Zuvo {

namespace {

using WardrobeCostumesGame = CH2_Wardrobe_CostumesMG;

// One row per kind, indexed by the Category value, so the rows must keep the enum's order. count
// is how many parts hang on the rack, and rightNumber is the rack number that wins.
struct CategoryRow {
    const char* name; // as the element ids write it
    int count;
    int rightNumber;
};

// kTrousers (3) reads the row "pants", so its ids say "pants". The winning costume is hat 3, neck
// 2, jacket 3, pants 5 and shoes 2.
constexpr std::array<CategoryRow, WardrobeCostumesGame::kCategoryCount> kCategories = {{
    {"hat", 5, 3},
    {"neck", 6, 2},
    {"jacket", 5, 3},
    {"pants", 5, 5},
    {"shoes", 5, 2},
}};

// The order in which the description's ids are tested, rack parts first.
constexpr std::array<int, WardrobeCostumesGame::kCategoryCount> kRackOrder = {WardrobeCostumesGame::kHat, WardrobeCostumesGame::kNeck, WardrobeCostumesGame::kJacket, WardrobeCostumesGame::kTrousers,
                                                               WardrobeCostumesGame::kShoes};
constexpr std::array<int, WardrobeCostumesGame::kCategoryCount> kWornOrder = {WardrobeCostumesGame::kHat, WardrobeCostumesGame::kJacket, WardrobeCostumesGame::kTrousers, WardrobeCostumesGame::kNeck,
                                                               WardrobeCostumesGame::kShoes};

// Builds the id fragment of one part. For example, kJacket, rack number 3 and worn give kIdPrefix
// + "jacket-03_f"; the same part on the rack ends in "_a". The fixed "-0" holds for numbers 1 to
// 9, and the counts 5 and 6 stay inside that.
std::string PartId(int category, int rackNumber, bool worn)
{
    using namespace costumes;
    return std::string(kIdPrefix) + kCategories[static_cast<size_t>(category)].name + "-0" +
           std::to_string(rackNumber) + (worn ? "_f" : "_a");
}

constexpr int kWardrobeCostumesDustLayer = 7;
constexpr int kWardrobeCostumesDustLoopMode = 1;
constexpr float kWardrobeCostumesDustStart = 10.0f;
// The pause before an already solved game presses the back catcher.
constexpr float kWardrobeCostumesLeaveDelay = 0.2f;

} // namespace

CH2_Wardrobe_CostumesMG::CH2_Wardrobe_CostumesMG(ZuvoAppBase* app, std::string parent)
    : MiniGameSceneBase(app, std::move(parent), true)
{
}

// category must lie in 0..4, because std::array's [] does no bounds check.
int CH2_Wardrobe_CostumesMG::RightNumber(int category)
{
    return kCategories[static_cast<size_t>(category)].rightNumber;
}

BaseGameObj* CH2_Wardrobe_CostumesMG::CreateObject(const std::string& id, const ObjectDescription& description)
{
    using namespace costumes;
    // A substring match, tried before the parts, so any id that contains the reset button's id
    // becomes the button.
    if (id.find(kResetButton) != std::string::npos) {
        resetButton = new ResetButton(description, this);
        return resetButton;
    }
    // Rack parts are tried before figure parts. The first id that matches makes the part, and the
    // part is stored in parts, which FindPart and every move walk through.
    for (const bool worn : {false, true}) {
        for (const int category : worn ? kWornOrder : kRackOrder) {
            for (int number = 1; number <= kCategories[static_cast<size_t>(category)].count; ++number) {
                if (id.find(PartId(category, number, worn)) == std::string::npos)
                    continue;
                // A figure part gets its rack number plus kWornOffset. For example, "hat-03_f"
                // gets 13, so a rack part and a figure part of one kind never share a number.
                auto* part = new CostumeParts(description, this, category, worn ? number + kWornOffset : number, worn);
                parts.push_back(part);
                return part;
            }
        }
    }
    return HoGameScene::CreateObject(id, description);
}

// A linear search that returns the first match. Rack and figure parts differ only by number:
// FindPart(kHat, 3) finds the rack hat and FindPart(kHat, 13) finds the worn one.
CH2_Wardrobe_CostumesMG::CostumeParts* CH2_Wardrobe_CostumesMG::FindPart(int category, int number) const
{
    for (CostumeParts* part : parts)
        if (part->category == category && part->number == number)
            return part;
    return nullptr;
}

void CH2_Wardrobe_CostumesMG::OnSceneLoaded()
{
    using namespace costumes;
    MiniGameSceneBase::OnSceneLoaded();
    GetRulesText()->SetTextByKey(kPanelTitle);
    PlayAmbient(this, kAmbient, true);
    if (MagicParticleEffect* dust = AddParticleEffect(kDust, kWardrobeCostumesDustLayer, kWardrobeCostumesDustLoopMode, 0))
        dust->StartAtInterval1(kWardrobeCostumesDustStart);

    // The runtime fields are cleared before the state switch, so that RestorePartsState builds on
    // a blank figure.
    activeCount = 0;
    pressedResetButton = nullptr;
    resetPending = false;
    winArmed = false;
    // The figure always starts bare. In kPlaying, RestorePartsState dresses it again from the
    // saved rack parts.
    HideAllWorn();
    UpdatePostcardCatcher();

    switch (GetGameState()) {
    case kNotStarted:
        ShowResetButtonGroup(false);
        // ApplyObj waits for the postcard, and the save writes every part as not taken.
        new ApplyObj(this);
        SavePartsState();
        break;
    case kPlaying:
        // The postcard was given on an earlier visit, so the overlay goes at once.
        HideObject(kInactiveOverlay, 0.0f, 0.0f);
        ShowResetButtonGroup(true);
        RestorePartsState();
        break;
    case kFinishedOpen:
        SetGameState(kSolved);
        // Left between the win and the suit's handing over: the suit is still owed.
        GiveSuitOnce();
        SetGuiLayerCount(1);
        AddTimer(kLeaveTimer, 0.0f);
        break;
    case kSolved:
        SetGuiLayerCount(1);
        // Already solved: leaves after 0.2 s.
        AddTimer(kLeaveTimer, kWardrobeCostumesLeaveDelay);
        break;
    default:
        break;
    }
}

void CH2_Wardrobe_CostumesMG::ShowResetButtonGroup(bool shown)
{
    using namespace costumes;
    for (const char* id : kResetButtonGroup)
        shown ? ShowObject(id, 0.0f, 0.0f) : HideObject(id, 0.0f, 0.0f);
}

void CH2_Wardrobe_CostumesMG::UpdatePostcardCatcher()
{
    using namespace costumes;
    if (GetGameState() == kPlaying)
        EnableCatcher(kPostcardCatcher);
    else
        DisableCatcher(kPostcardCatcher);
}

// Returns true only on the first call for a flag and sets the flag on that call. Every later call
// returns false for as long as the stored flag stays set.
bool CH2_Wardrobe_CostumesMG::FirstTimeSeen(const char16_t* flag)
{
    if (GetSceneBool(flag, false))
        return false;
    SetSceneBool(flag, true);
    return true;
}

// Both the kFinishedOpen load path and the kSkippedOpen tick call this. kWonSeenKey lets the suit
// be added only once.
void CH2_Wardrobe_CostumesMG::GiveSuitOnce()
{
    using namespace costumes;
    if (FirstTimeSeen(kWonSeenKey))
        GetInventory()->AddItem(kReward, 0.0f, 0.0f, 0.0f, 0.0f, false);
}

void CH2_Wardrobe_CostumesMG::OnTick(double gameClock)
{
    using namespace costumes;
    MiniGameSceneBase::OnTick(gameClock);
    switch (GetGameState()) {
    case kNotStarted:
        // On the first tick before the postcard, no part on the rack or the figure can be clicked.
        if (FirstTimeSeen(kNotStartedSeenKey)) {
            SetPartsMouse(false, false);
            SetPartsMouse(true, false);
        }
        break;
    case kPlaying:
        // On the first tick in play, the rack becomes clickable and the postcard catcher and the
        // reset button group appear. The figure's clicks stay as RestorePartsState set them.
        if (FirstTimeSeen(kPlayingSeenKey)) {
            SetPartsMouse(false, true);
            UpdatePostcardCatcher();
            ShowResetButtonGroup(true);
        }
        // Runs on every tick in play; CheckCostume acts only once all five kinds are worn.
        CheckCostume();
        break;
    case kSkippedOpen:
        // The state first: its change may switch the save slot and back, which reloads the profile.
        SetGameState(kSolved);
        GiveSuitOnce();
        break;
    default:
        break;
    }
}

void CH2_Wardrobe_CostumesMG::OnTimer(int timerId)
{
    using namespace costumes;
    switch (timerId) {
    case kWinTimer:
        // A skip pressed while the won costume is admired asks for the win twice.
        if (GetGameState() == kSolved)
            break;
        // kSkippedOpen rather than kSolved: the next OnTick sets kSolved and gives the suit, so a
        // win and a skip end the same way.
        SetGameState(kSkippedOpen);
        CompleteHint(kSuitObjective);
        break;
    case kLeaveTimer:
        PressBackCatcher(*this);
        break;
    case kUndressTimer:
        // A skip during the wrong costume's remark has finished the game meanwhile.
        if (GetGameState() == kPlaying)
            ResetCostume();
        break;
    case kResetButtonBackTimer:
        // Null when no reset button has been pressed since the scene loaded, because OnSceneLoaded
        // clears it.
        if (pressedResetButton) {
            ShowObject(kResetButtonLight, 0.5f, 0.0f);
            ShowObject(kResetButtonText, 0.0f, 0.0f);
            pressedResetButton->FadeTo(255, 0.5f, 0);
            pressedResetButton->EnableMouse(true);
        }
        break;
    case kResetDoneTimer:
        // resetPending is cleared and written to the profile only here, 0.2 s after the reset
        // began.
        resetPending = false;
        SavePartsState();
        break;
    default:
        break;
    }
}

void CH2_Wardrobe_CostumesMG::Skip()
{
    // HoldCostume stops all clicks. kWinTimer at zero delay then takes the same path as a win.
    MiniGameSceneBase::Skip();
    HoldCostume();
    AddTimer(kWinTimer, 0.0f);
}

void CH2_Wardrobe_CostumesMG::OnCloseUpCatcherAction(const std::string& id, bool)
{
    using namespace costumes;
    // Only CU_CATCHER closes the open close-up.
    if (id != kCloseUpCatcher)
        return;
    if (CloseUpLoaderBase* closeUp = GetCurrentCloseUp())
        CloseUpLoaderBase::Close(closeUp);
}

// The window that presented the suit has closed: the game is over.
void CH2_Wardrobe_CostumesMG::OnItemPresented(std::u16string)
{
    // Takes the same path as kLeaveTimer: the back catcher is pressed and the scene is left.
    OnTimer(kLeaveTimer);
}

} // namespace Zuvo
