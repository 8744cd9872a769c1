/*
 * Runs the street hurdy-gurdy cylinder puzzle: seven disks built from a fixed table, each turned
 * one position per click, and some clicks turn a second disk as well. Each disk's position is kept
 * in a scene int keyed by its index. It is written after each settled click, reset and skip, and
 * read back when the scene loads during play. The scene's game state decides how a load rebuilds
 * the view. A chain of scene timers carries a solve through the lid opening, the win movie, the
 * reward becoming takeable, the reward being taken and the scene being left. Input is held while
 * disks turn or the win plays, and the timers that follow release it.
 */
#include "minigames/Chapter1_Street_HurdyGyrdy_MiniGame.h"

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "audio/SoundEffectList.h"
#include "minigames/Chapter1_Street_HurdyGyrdy_MiniGameKeys.h"
#include "minigames/common/BackCatcherPress.h"
#include "minigames/common/MiniGameBlocks.h"
#include "objects/MovieObj.h"
#include "objects/TextML.h"
#include "scene/AmbientSound.h"
#include "scene/ObjectDescription.h"

#include <algorithm>

namespace Zuvo {

namespace {

using StreetHurdyGyrdyGame = Chapter1_Street_HurdyGyrdy_MiniGame;

// One row per disk: the x of its column, the position it starts in, and the index of the disk that
// a click on it also turns.
struct DiskRow {
    float x;
    int startPosition;
    int linked; // -1: none
};

// Links go one way: a click on disk 0 turns disks 0 and 5, a click on disk 5 turns disks 5 and 1,
// and a click on disk 3 turns only disk 3.
constexpr DiskRow kDisks[StreetHurdyGyrdyGame::kDiskCount] = {
    {383, 1, 5}, {466, 3, 3}, {550, 2, 6}, {636, 1, -1}, {720, 2, 2}, {804, 1, 1}, {889, 3, 4},
};

constexpr float kLidSeconds = 0.5f;
constexpr float kStreetHurdyGyrdyResetSeconds = 0.5f;
constexpr float kStreetHurdyGyrdyWinDelay = 0.4f;
constexpr float kWinSoundDelay = 0.2f;
constexpr float kMovieFadeIn = 0.2f;
constexpr float kMovieFadeOut = 0.25f;
constexpr float kStreetHurdyGyrdyLeaveAtOnceDelay = 0.2f;
constexpr float kStreetHurdyGyrdyLeaveDelay = 3.0f;
constexpr float kStreetHurdyGyrdySkipTurnSeconds = 0.6f;
constexpr float kButtonReleaseDelay = 0.4f;
constexpr int kStreetHurdyGyrdyMovieGui = 1;

// Builds the scene key of a disk's position, with the index zero-padded to three digits, so index
// 4 gives Obj-004.
std::u16string DiskKey(int index)
{
    using namespace hurdygurdy;
    return StrFormatW(kDiskKeyFormat, index);
}

} // namespace

Chapter1_Street_HurdyGyrdy_MiniGame::Chapter1_Street_HurdyGyrdy_MiniGame(ZuvoAppBase* app, std::string parent)
    : MiniGameSceneBase(app, std::move(parent), true),
      resetButton_(new ActionObj(this, &Chapter1_Street_HurdyGyrdy_MiniGame::ResetAction)),
      reward_(new TakeObj(this, hurdygurdy::kReward))
{
    // The description places them; until then, or without their elements, they are still the scene's.
    Adopt(resetButton_);
    Adopt(reward_);
}

// Elements are matched by id fragment. The reset button's normal and pressed pictures and the
// reward take the description's look on the objects the constructor already made; every other id
// goes to the base scene.
BaseGameObj* Chapter1_Street_HurdyGyrdy_MiniGame::CreateObject(const std::string& id,
                                                             const ObjectDescription& description)
{
    using namespace hurdygurdy;
    if (id.find(kButtonNormal) != std::string::npos)
        return ApplySpriteDesc(resetButton_, description);
    if (id.find(kButtonPressed) != std::string::npos) {
        // The pressed picture starts transparent, and the button fades it in on a press.
        AnimSprite* pressed = ApplySpriteDesc(resetButton_->GetPressedSprite(), description);
        pressed->SetAlpha(0);
        return pressed;
    }
    if (id.find(kRewardFragment) != std::string::npos)
        return ApplySpriteDesc(reward_, description);
    return MiniGameSceneBase::CreateObject(id, description);
}

// Two passes are needed because a disk can link to one built after it (disk 0 links to disk 5), so
// every disk must exist before any link is added.
void Chapter1_Street_HurdyGyrdy_MiniGame::CreateDisks()
{
    for (int index = 0; index < kDiskCount; ++index)
        disks_.push_back(new DiskObj(this, index, kDisks[index].startPosition, kDisks[index].x));
    for (int index = 0; index < kDiskCount; ++index)
        if (kDisks[index].linked >= 0)
            disks_[static_cast<size_t>(index)]->AddLinkedDisk(disks_[static_cast<size_t>(kDisks[index].linked)]);
}

void Chapter1_Street_HurdyGyrdy_MiniGame::OnSceneLoaded()
{
    using namespace hurdygurdy;
    MiniGameSceneBase::OnSceneLoaded();
    PlayAmbient(this, kAmbient, true);
    GetRulesText()->SetTextByKey(kPanelTitle);
    CreateDisks();

    // Every load starts with the reward hidden and untakeable, the lid closed and the reset button
    // off; each state case below turns on only what it needs.
    reward_->SetActive(false);
    reward_->SetAlpha(0);
    closedLid_ = FindAnimSprite(kClosedLid);
    openLid_ = FindAnimSprite(kOpenLid);
    if (openLid_)
        openLid_->SetAlpha(0);
    resetButton_->SetEnabled(false);

    switch (GetGameState()) {
    // Before the cylinder is in, the button, the disks and the shadow are hidden, and a drop area
    // waits for the cylinder; saving here writes each disk's start position.
    case kNotStarted:
        resetButton_->Hide(0.0f);
        for (DiskObj* disk : disks_)
            disk->ShowDisk(false, 0.0f);
        if (BaseGameObj* shadow = FindObject(kDiskShadow))
            shadow->SetAlpha(0);
        new ApplyObj(this);
        SaveState();
        break;
    case kPlaying:
        resetButton_->Show(0.0f);
        resetButton_->SetEnabled(true);
        LoadState();
        break;
    // Won but the clef not yet taken: the box is open, the reward can be taken and the disks are
    // locked.
    case kFinishedOpen:
        resetButton_->Show(0.0f);
        LoadState();
        reward_->SetAlpha(255);
        reward_->SetActive(true);
        ShowOpenBox(0.0f);
        EnableDisks(false);
        break;
    // The clef is already taken: the box shows open and empty, input stays held, and the scene is
    // left after 0.2 s.
    case kSolved:
        ShowOpenBox(0.0f);
        reward_->SetAlpha(0);
        HoldInput();
        LoadState();
        AddTimer(kLeaveTimer, kStreetHurdyGyrdyLeaveAtOnceDelay);
        break;
    default:
        break;
    }
}

void Chapter1_Street_HurdyGyrdy_MiniGame::ShowOpenBox(float seconds)
{
    using namespace hurdygurdy;
    if (openLid_)
        openLid_->FadeTo(255, seconds, kLinear);
    if (closedLid_)
        closedLid_->FadeTo(0, seconds, kLinear);
}

void Chapter1_Street_HurdyGyrdy_MiniGame::EnableDisks(bool enable)
{
    for (DiskObj* disk : disks_)
        disk->EnableMouse(enable);
}

void Chapter1_Street_HurdyGyrdy_MiniGame::OnTimer(int timerId)
{
    using namespace hurdygurdy;
    switch (timerId) {
    // Fires kTurnSeconds after a disk click, once the turns have played; input has been held since
    // the click.
    case kClickDoneTimer:
        SaveState();
        // A solve waits 0.4 s before the win starts; otherwise the disks take clicks again.
        if (IsSolved())
            AddTimer(kWinTimer, kStreetHurdyGyrdyWinDelay);
        else
            ReleaseInput();
        break;
    case kWinTimer:
        StartWin();
        break;
    case kWinSoundTimer:
        PlaySfx(kWinSound);
        break;
    // Set when the win movie has faded out.
    case kRewardReadyTimer:
        ReleaseInput();
        reward_->SetActive(true);
        reward_->SetAlpha(255);
        break;
    // Set by the reward's click. The clef is taken, so the game is marked solved, saved, and left
    // 3 s later.
    case kClefTakenTimer:
        CompleteHint(kFinishedObjective);
        SetGameState(kSolved);
        SaveState();
        AddTimer(kLeaveTimer, kStreetHurdyGyrdyLeaveDelay);
        break;
    case kLeaveTimer:
        PressBackCatcher(*this);
        break;
    default:
        break;
    }
}

void Chapter1_Street_HurdyGyrdy_MiniGame::StartWin()
{
    using namespace hurdygurdy;
    // A skip pressed while a click's last turn was still being judged asks for the win twice.
    if (winStarted_)
        return;
    // winStarted_ is only ever set to true in this scene object, so any later call returns at
    // once.
    winStarted_ = true;
    resetButton_->SetEnabled(false);
    ShowOpenBox(kLidSeconds);
    HoldInput();
    // The movie is placed at 640, 384 with a size of 1280 by 768. It starts transparent and fades
    // in over 0.2 s while the lid opens over 0.5 s, and the win sound follows 0.2 s in.
    winMovie_ = new MovieObj(this);
    AddTimer(kWinSoundTimer, kWinSoundDelay);
    AddToRender(winMovie_, kStreetHurdyGyrdyMovieGui);
    winMovie_->Place(0, 640.0f, 384.0f, 1280.0f, 768.0f);
    winMovie_->SetAlpha(0);
    winMovie_->PlayMovie(kWinMovie);
    winMovie_->FadeTo(255, kMovieFadeIn, kLinear);
    winMovie_->SetListener(this);
    // The state stays FinishedOpen until the reward is taken, so a reload in between shows the
    // open box with the clef in it.
    SetGameState(kFinishedOpen);
    EnableDisks(false);
}

void Chapter1_Street_HurdyGyrdy_MiniGame::OnMovieFinished(MovieObj* movie)
{
    using namespace hurdygurdy;
    // Only the current win movie counts; once it is released below, any later finish call is
    // ignored.
    if (!movie || movie != winMovie_)
        return;
    movie->FadeTo(0, kMovieFadeOut, kLinear);
    // Gone once faded, so that the fade is seen.
    movie->RemoveAfter(kMovieFadeOut);
    winMovie_ = nullptr;
    // The GUI layer count drops to 0 and the reward becomes takeable together, 0.25 s on, when the
    // fade ends.
    SetGuiLayerCountLater(0, kMovieFadeOut);
    AddTimer(kRewardReadyTimer, kMovieFadeOut);
}

// Turns every disk to the solved position over 0.6 s and asks for the win when those turns end.
// StartWin ignores a second request, such as one from a click's kClickDoneTimer.
void Chapter1_Street_HurdyGyrdy_MiniGame::Skip()
{
    MiniGameSceneBase::Skip();
    HoldInput();
    resetButton_->SetEnabled(false);
    SetGameState(kFinishedOpen);
    for (DiskObj* disk : disks_)
        disk->ShowSolved(kStreetHurdyGyrdySkipTurnSeconds);
    // SetPosition stores the new position at once, so this saves the solved positions before the
    // turns have finished.
    SaveState();
    AddTimer(kWinTimer, kStreetHurdyGyrdySkipTurnSeconds);
}

// Runs as the reset button's press action. Disks not already at their start turn back over 0.5 s
// and the new positions are saved. The GUI layer count drops to 0 when the turn ends, and the
// button is told to return to its normal picture after 0.4 s.
void Chapter1_Street_HurdyGyrdy_MiniGame::ResetAction(ActionObj* button)
{
    using namespace hurdygurdy;
    PlaySfx(kResetSound);
    for (DiskObj* disk : disks_)
        disk->ResetPosition(kStreetHurdyGyrdyResetSeconds);
    SaveState();
    SetGuiLayerCountLater(0, kStreetHurdyGyrdyResetSeconds);
    button->SetTimer(kButtonReleaseDelay, ActionObj::kReleaseTimer);
}

// True when every disk stands in position 3; with no disks built, all_of also returns true.
bool Chapter1_Street_HurdyGyrdy_MiniGame::IsSolved() const
{
    return std::all_of(
        disks_.begin(), disks_.end(), [](const DiskObj* disk) { return disk->GetPosition() == kSolvedPosition; });
}

void Chapter1_Street_HurdyGyrdy_MiniGame::SaveState() const
{
    // Writes one scene int per disk, keyed by its index.
    for (const DiskObj* disk : disks_)
        SetSceneInt(DiskKey(disk->GetIndex()), disk->GetPosition());
}

void Chapter1_Street_HurdyGyrdy_MiniGame::LoadState()
{
    for (DiskObj* disk : disks_) {
        // A key that was never written reads 0, which is a valid position and is kept.
        const int position = GetSceneInt(DiskKey(disk->GetIndex()), 0);
        // A value no disk can stand in reads as the disk's start.
        const bool valid = position >= 0 && position < kPositionCount;
        disk->SetPosition(valid ? position : disk->GetStartPosition(), 0.0f);
    }
}

} // namespace Zuvo
