/*
 * Builds the six pictures of a toggle lock, binds their two looks and a reset button to scene
 * elements by id, and runs the game through its states and timers. A click in PuzzlePart locks
 * input and starts kClickTimer. When that timer fires, OnTimer saves every part's look to scene
 * ints and then either shows the win or unlocks input. Skip, the reset button and a scene reload
 * all set looks through PuzzlePart::SetState, and RestoreParts reads the saved looks back. Links
 * from kLinks must be wired by LinkParts before any click, so OnSceneLoaded does this on every
 * load.
 */
#include "minigames/CH1_NobleQuarter_AntoinetteHouseMiniGame.h"

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "audio/SoundEffectList.h"
#include "hud/windows/MgToolButton.h"
#include "minigames/CH1_NobleQuarter_AntoinetteHouseMiniGameKeys.h"
#include "minigames/common/BackCatcherPress.h"
#include "minigames/common/MiniGameBlocks.h"
#include "objects/TextML.h"
#include "scene/AmbientSound.h"
#include "scene/ObjectDescription.h"

#include <algorithm>
#include <array>

namespace Zuvo {

namespace {

using NobleQuarterAntoinetteHouseGame = CH1_NobleQuarter_AntoinetteHouseMiniGame;

// The parts each part flips besides itself, in the order they flip.
constexpr std::array<std::array<int, 2>, NobleQuarterAntoinetteHouseGame::kPartCount> kLinks = {{
    {4, 1},
    {2, 5},
    {0, 3},
    {4, -1},
    {5, 1},
    {0, 2},
}};

// Id fragments that mark a part's wrong-look sprite, its right-look sprite and the reset button;
// CreateObject tests them in this order and takes the first that matches.
constexpr char kWrongLookFragment[] = "-false-";
constexpr char kRightLookFragment[] = "-correct-";
constexpr char kNobleQuarterAntoinetteHouseResetButtonFragment[] = "ton-not-push_f";

// Seconds for the reset: the button's press, the 0.5 s flip back, and the unlock at 0.6 s, which
// comes once the flip has ended.
constexpr float kResetPressTime = 0.5f;
constexpr float kResetFlip = 0.5f;
constexpr float kResetUnlockDelay = 0.6f;
constexpr float kNobleQuarterAntoinetteHouseLeaveAtOnceDelay = 0.2f;
constexpr float kWinHighlight = 0.6f;
constexpr float kNobleQuarterAntoinetteHouseLeaveDelay = 1.0f;
// The skip flips every part over 0.9 s and shows the win after 1.3 s, so the win highlight starts
// only once the flips are done.
constexpr float kSkipFlip = 0.9f;
constexpr float kNobleQuarterAntoinetteHouseWinAfterSkipDelay = 1.3f;

// Scene key of a part's look, e.g. part 2 gives "Obj-002".
std::u16string LockPartKey(int index)
{
    using namespace antoinettelock;
    return StrFormatW(kPartKey, index);
}

// The part an id numbers: the digit three from the end, counted from 1; -1 when it names none.
int PartIndexOf(const std::string& id)
{
    // A result of kPartCount or more becomes -1; a negative result passes through, and
    // CreateObject's own index >= 0 check rejects it.
    const int index = ParseIndexSuffix(id, 3, 1);
    return index < NobleQuarterAntoinetteHouseGame::kPartCount ? index : -1;
}

} // namespace

CH1_NobleQuarter_AntoinetteHouseMiniGame::CH1_NobleQuarter_AntoinetteHouseMiniGame(
    ZuvoAppBase* app, std::string parent)
    : MiniGameSceneBase(app, std::move(parent), false)
{
    // All six parts exist before the scene description loads, so CreateObject can bind
    // descriptions to them by index.
    for (int index = 0; index < kPartCount; ++index)
        parts_.push_back(new PuzzlePart(this, index));
}

BaseGameObj* CH1_NobleQuarter_AntoinetteHouseMiniGame::CreateObject(
    const std::string& id, const ObjectDescription& description)
{
    const auto contains = [&id](const char* fragment) { return id.find(fragment) != std::string::npos; };
    // A wrong-look id binds to the part itself and a right-look id to its correct sprite; an id
    // whose index names no part gives nullptr.
    if (contains(kWrongLookFragment)) {
        if (const int index = PartIndexOf(id); index >= 0)
            return ApplySpriteDesc(parts_[index], description);
        return nullptr;
    }
    if (contains(kRightLookFragment)) {
        if (const int index = PartIndexOf(id); index >= 0)
            return ApplySpriteDesc(parts_[index]->correct, description);
        return nullptr;
    }
    if (contains(kNobleQuarterAntoinetteHouseResetButtonFragment)) {
        // The button is kept so that OnSceneLoaded can link it to its pushed picture; its clicks
        // come back through OnToolButtonClick.
        resetButton_ = new MgToolButton(id, this, this, description, 1);
        return resetButton_;
    }
    return MiniGameSceneBase::CreateObject(id, description);
}

void CH1_NobleQuarter_AntoinetteHouseMiniGame::OnSceneLoaded()
{
    using namespace antoinettelock;
    MiniGameSceneBase::OnSceneLoaded();
    GetRulesText()->SetTextByKey(kPanelTitle);
    PlayAmbient(this, kAmbient, true);
    if (resetButton_) {
        resetButton_->SetLinkedObject(FindObject(kResetPushed));
        resetButton_->SetPressTime(kResetPressTime);
    }
    LinkParts();

    switch (GetGameState()) {
    case kNotStarted:
        // Not started: each part shows its start look at once, the missing figure is hidden, and a
        // drop area waits for the figure; the looks are saved so a reload finds them.
        for (PuzzlePart* part : parts_)
            part->SetState(part->state, 0.0f);
        parts_[kFigure]->Hide();
        new ApplyObj(this);
        SaveParts();
        break;
    case kPlaying:
        // In play the reset and figure patches are already gone, so they are hidden at once rather
        // than faded as OnStartItem does.
        HideObject(kResetPatch);
        RestoreParts();
        HideObject(kFigurePatch);
        break;
    case kSolved:
        HideObject(kResetPatch);
        HideObject(kFigurePatch);
        // Solved: input stays locked and the scene leaves by itself after 0.2 s.
        LockInput();
        RestoreParts();
        AddTimer(kLeaveTimer, kNobleQuarterAntoinetteHouseLeaveAtOnceDelay);
        break;
    default:
        break;
    }
}

// Rebuilds each part's links from kLinks and skips -1, so clicking part 0 also flips parts 4 and
// 1, while part 3 flips only part 4. The lists are cleared first so that a second load does not
// double them.
void CH1_NobleQuarter_AntoinetteHouseMiniGame::LinkParts()
{
    for (PuzzlePart* part : parts_) {
        part->links.clear();
        for (const int linked : kLinks[part->index])
            if (linked >= 0)
                part->links.push_back(parts_[linked]);
    }
}

void CH1_NobleQuarter_AntoinetteHouseMiniGame::HideObject(const char* id) const
{
    // A missing element is ignored; a found one is made transparent, not removed.
    if (BaseGameObj* object = FindObject(id))
        object->SetAlpha(0);
}

void CH1_NobleQuarter_AntoinetteHouseMiniGame::OnTimer(int timerId)
{
    switch (timerId) {
    // Fires when the clicked part's 0.5 s flip has ended; the linked parts' 0.3 s flips finished
    // earlier.
    case kClickTimer:
        SaveParts();
        // After a skip the skip's own win follows; a click that settles meanwhile adds nothing.
        if (GetGameState() != kPlaying)
            break;
        if (IsSolved())
            ShowWin();
        else
            UnlockInput();
        break;
    case kWinTimer:
        ShowWin();
        break;
    case kLeaveTimer:
        PressBackCatcher(*this);
        break;
    default:
        break;
    }
}

void CH1_NobleQuarter_AntoinetteHouseMiniGame::ShowWin()
{
    using namespace antoinettelock;
    // Input stays locked from the last click or the skip, and the leave timer takes the player out
    // 1 s after the highlight starts.
    SetGameState(kSolved);
    CompleteHint(kSolvedObjective);
    for (PuzzlePart* part : parts_)
        part->Highlight(true, kWinHighlight);
    AddTimer(kLeaveTimer, kNobleQuarterAntoinetteHouseLeaveDelay);
}

void CH1_NobleQuarter_AntoinetteHouseMiniGame::Skip()
{
    MiniGameSceneBase::Skip();
    // Input stays locked for good: ShowWin, reached through kWinTimer, never unlocks it.
    LockInput();
    for (PuzzlePart* part : parts_)
        part->SetState(part->targetState, kSkipFlip);
    // Saved at once, so a reload during the flip finds the solved looks.
    SaveParts();
    AddTimer(kWinTimer, kNobleQuarterAntoinetteHouseWinAfterSkipDelay);
}

void CH1_NobleQuarter_AntoinetteHouseMiniGame::OnToolButtonClick(int buttonId, MgToolButton*)
{
    using namespace antoinettelock;
    // Only a game in play is reset: a skip may have come while the button blinked.
    if (buttonId != 0 || GetGameState() != kPlaying)
        return;
    // Parts return to their start looks over 0.5 s, and the looks are saved at once; input unlocks
    // only after 0.6 s, once every flip is done.
    PlaySfx(kResetSound);
    LockInput();
    for (PuzzlePart* part : parts_)
        part->SetState(part->startState, kResetFlip);
    SetGuiLayerCountLater(0, kResetUnlockDelay);
    SaveParts();
}

bool CH1_NobleQuarter_AntoinetteHouseMiniGame::IsSolved() const
{
    // True only when every part shows its target look; with six parts always present, the range is
    // never empty.
    return std::all_of(
        parts_.begin(), parts_.end(), [](const PuzzlePart* part) { return part->state == part->targetState; });
}

void CH1_NobleQuarter_AntoinetteHouseMiniGame::SaveParts() const
{
    for (const PuzzlePart* part : parts_)
        SetSceneInt(LockPartKey(part->index), part->state);
}

void CH1_NobleQuarter_AntoinetteHouseMiniGame::RestoreParts()
{
    for (PuzzlePart* part : parts_) {
        // A part with no stored look (or one no part has) was never moved: it is on its start look.
        const int stored = GetSceneInt(LockPartKey(part->index), part->startState);
        const bool known = stored == kRightLook || stored == kWrongLook || stored == kLocked;
        part->SetState(known ? stored : part->startState, 0.0f);
    }
}

} // namespace Zuvo
