/*
 * Runs a puzzle of four quarters, each with its own group of pieces, in which one right piece must
 * be set in each quarter. Elements are sorted by id fragment into small pieces (Part), large
 * moving pieces (MoveObj), set pictures, and one drop area per quarter with its own hit polygon.
 * placed_ holds the piece set in each quarter, or kEmpty, and is saved to and restored from one
 * scene int per quarter; the drop areas mirror it in placedIndex. A win runs through scene timers:
 * the finished arms fade in, the latch opens a second later, and the back catcher is pressed 1.5 s
 * after that.
 */
#include "minigames/Chapter1_ValeriHouse_MiniGame.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "minigames/Chapter1_ValeriHouse_MiniGameKeys.h"
#include "minigames/common/MiniGameBlocks.h"
#include "objects/TextML.h"
#include "scene/AmbientSound.h"
#include "scene/MotionCatcherTeleport.h"
#include "scene/ObjectDescription.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Zuvo {

namespace {

using ValeriHouseGame = Chapter1_ValeriHouse_MiniGame;

// Id fragments of the pieces, one per quarter in quarter order.
using QuarterFragments = std::array<std::string_view, ValeriHouseGame::kQuarterCount>;
constexpr QuarterFragments kSmallPieces = {
    "little-left-top", "little-right-top", "little-right-bottom", "little-left-bottom"};
constexpr QuarterFragments kSetPictures = {
    "is-set-left-top", "is-set-right-top", "is-set-right-bottom", "is-set-left-bottom"};
constexpr QuarterFragments kLargePieces = {"big-left-top", "big-right-top", "big-right-bottom", "big-left-bottom"};
// The set picture numbered 0 also stands for its quarter's drop area.
constexpr std::string_view kQuarterAreaSuffix = "0_f";

// Hit shapes of the quarters, where the arms' outline cuts them.
constexpr std::array<const char*, ValeriHouseGame::kQuarterCount> kQuarterPolygons = {
    "0.192, -0.923, 1.000, -1.000, 1.000, 1.000, -1.000, 1.000, -0.972, 0.358, "
    "-0.628, -0.354",
    "-1.000, -1.000, -0.051, -0.859, 0.634, -0.408, 0.961, 0.339, 1.000, "
    "1.000, -1.000, 1.000",
    "-1.000, -1.000, 1.000, -1.000, 0.860, -0.152, -0.006, 0.756, -1.000, "
    "1.000",
    "-1.000, -1.000, 1.000, -1.000, 0.986, 0.845, 0.653, 1.000, 0.261, 0.958, "
    "-0.366, 0.648, -0.875, -0.054",
};

constexpr float kValeriHouseLeaveAtOnceDelay = 0.2f;
constexpr float kValeriHouseWinAfterSkipDelay = 1.0f;
constexpr float kLatchDelay = 1.0f;
constexpr float kValeriHouseLeaveDelay = 1.5f;
constexpr float kSkipSetDelay = 0.4f;

// The quarter whose fragment the id holds, or -1.
int FindQuarter(const std::string& id, const QuarterFragments& fragments)
{
    // The first quarter, in order, whose fragment occurs anywhere in the id is the one returned.
    for (int quarter = 0; quarter < ValeriHouseGame::kQuarterCount; ++quarter)
        if (id.find(fragments[quarter]) != std::string::npos)
            return quarter;
    return -1;
}

} // namespace

Chapter1_ValeriHouse_MiniGame::Chapter1_ValeriHouse_MiniGame(ZuvoAppBase* app, std::string parent)
    : MiniGameSceneBase(app, std::move(parent), false)
{
    // The description places them; until then, or without their elements, they are still the scene's.
    for (Part*& part : parts_) {
        part = new Part(this);
        Adopt(part);
    }
    follower_ = new BigObj(this);
    Adopt(follower_);
    // Every quarter starts empty.
    placed_.fill(kEmpty);
}

BaseGameObj* Chapter1_ValeriHouse_MiniGame::CreateObject(const std::string& id, const ObjectDescription& description)
{
    // The piece number is the digit third from the end, 0 to 3; the block reads
    // it as a 1-based one.
    const int number = ParseIndexSuffix(id, 3, 1) + 1;
    // Pieces are numbered quarter by quarter, so quarter 2 with number 1 is piece 2 *
    // kPiecesPerQuarter + 1.
    const auto piece = [number](int quarter) { return kPiecesPerQuarter * quarter + number; };
    // An id without a valid number matches none of the piece kinds and goes to the base scene.
    const bool numbered = number >= 0 && number < kPiecesPerQuarter;

    if (const int quarter = FindQuarter(id, kSmallPieces); quarter >= 0 && numbered)
        return ApplySpriteDesc(parts_[piece(quarter)], description);

    if (const int quarter = FindQuarter(id, kSetPictures); quarter >= 0 && numbered) {
        // Every set picture becomes its piece's setSprite. The one whose id also holds 0_f
        // additionally creates the quarter's drop area, using the description's position and size
        // and the quarter's polygon.
        if (id.find(kQuarterAreaSuffix) != std::string::npos) {
            auto* area = new MouseCatchObj(this, quarter);
            area->SetPos(description.x, description.y);
            area->SetSize(description.width, description.height);
            BaseGameObj::ParsePolygon(area->customPolygon, kQuarterPolygons[quarter]);
            quarters_[quarter] = area;
        }
        auto* setSprite = ApplySpriteDesc(new AnimSprite(this), description);
        parts_[piece(quarter)]->setSprite = setSprite;
        return setSprite;
    }

    if (const int quarter = FindQuarter(id, kLargePieces); quarter >= 0 && numbered) {
        Part* part = parts_[piece(quarter)];
        // The large piece is built here as the Part's moveObj, given its part and its piece index.
        part->moveObj = new MoveObj(this, part, piece(quarter));
        return ApplySpriteDesc(part->moveObj, description);
    }

    return MiniGameSceneBase::CreateObject(id, description);
}

void Chapter1_ValeriHouse_MiniGame::OnSceneLoaded()
{
    using namespace valerijigsaw;
    MiniGameSceneBase::OnSceneLoaded();
    PlayAmbient(this, kAmbient, true);
    GetRulesText()->SetTextByKey(kPanelTitle);

    // Each load hides the open latch, the finished arms, the set pictures and the large pieces,
    // and turns the large pieces' mouse off; the state cases then show what is already set.
    for (const char* id : {kOpenLatch, kFinishedArms})
        if (BaseGameObj* object = FindObject(id))
            object->SetAlpha(0);
    for (Part* part : parts_) {
        part->SetHoverPriority(true);
        if (part->setSprite)
            part->setSprite->SetAlpha(0);
        if (part->moveObj) {
            part->moveObj->SetAlpha(0);
            part->moveObj->EnableMouse(false);
            part->moveObj->SetHoverPriority(true);
        }
    }

    switch (GetGameState()) {
    case kNotStarted: {
        // If the arms were not given, the arms and the small pieces are hidden. Without both the
        // clue global and the arms, a drop area is created and the empty placements are saved;
        // with both, play starts at once from the saved placements.
        const bool armsGiven = GetSceneBool(kArmsGiven, false);
        if (!armsGiven) {
            if (BaseGameObj* arms = FindObject(kGivenArms))
                arms->SetAlpha(0);
            for (Part* part : parts_)
                part->SetAlpha(0);
        }
        if (GetGlobalInt(kClue, 0) == 0 || !armsGiven) {
            new ApplyObj(this);
            SavePlacements();
        } else {
            SetGameState(kPlaying);
            RestorePlacements();
        }
        break;
    }
    case kPlaying:
        RestorePlacements();
        break;
    case kSolved:
        // Solved on entry: input is locked, the pieces are shown as set, and the scene is left
        // after 0.2 s.
        LockInput();
        RestorePlacements();
        AddTimer(kLeaveTimer, kValeriHouseLeaveAtOnceDelay);
        break;
    default:
        break;
    }
}

void Chapter1_ValeriHouse_MiniGame::OnTimer(int timerId)
{
    using namespace valerijigsaw;
    switch (timerId) {
    case kWinTimer:
        ShowWin();
        break;
    case kLatchTimer:
        // One second after the win the latch fades in with its sound, and the scene is left 1.5 s
        // later.
        if (BaseGameObj* latch = FindObject(kOpenLatch))
            latch->FadeTo(255, kPieceFade, kLinear);
        PlaySfx(kLatchSound);
        AddTimer(kLeaveTimer, kValeriHouseLeaveDelay);
        break;
    case kLeaveTimer:
        // Leaving presses the back catcher as a single button-0 click at its own position, and
        // only when it takes mouse input.
        if (MotionCatcherTeleport* back = GetBackCatcher(); back && back->IsMouseEnabled())
            back->mouseListener->OnMouseDown(back, back->x, back->y, 0, 1);
        break;
    case kSkipTimer:
        // Fires 0.4 s after a skip. Every quarter's right large piece, flown in by then, gives way
        // to its set picture, and the win follows 1 s later.
        for (int quarter = 0; quarter < kQuarterCount; ++quarter) {
            Part* right = parts_[kRightPieces[quarter]];
            right->moveObj->FadeTo(0, kPieceFade, kLinear);
            right->setSprite->FadeTo(255, kPieceFade, kLinear);
        }
        SetGameState(kSolved);
        AddTimer(kWinTimer, kValeriHouseWinAfterSkipDelay);
        break;
    default:
        break;
    }
}

void Chapter1_ValeriHouse_MiniGame::ShowWin()
{
    using namespace valerijigsaw;
    // Input is locked and the solved state is saved with the placements before the arms fade in
    // and the pieces fade out.
    LockInput();
    SetGameState(kSolved);
    SavePlacements();
    CompleteHint(kSolvedObjective);
    if (BaseGameObj* arms = FindObject(kFinishedArms))
        arms->FadeTo(255, kPieceFade, kLinear);
    for (Part* part : parts_)
        part->FadeTo(0, kPieceFade, kLinear);
    AddTimer(kLatchTimer, kLatchDelay);
}

void Chapter1_ValeriHouse_MiniGame::Skip()
{
    using namespace valerijigsaw;
    MiniGameSceneBase::Skip();
    ended_ = true;
    LockInput();
    // The hand is emptied first: a quarter pressed while a piece is held would
    // take that piece instead of giving its wrong one back. A right piece in the
    // hand is flown in below.
    if (MoveObj* held = follower_->held) {
        // A held wrong piece flies back to its small piece's place; in either case the hand is
        // then cleared.
        if (std::find(kRightPieces.begin(), kRightPieces.end(), held->index) == kRightPieces.end())
            held->MoveTo(kLinear, kPieceFlight, held->part->x, held->part->y);
        follower_->held = nullptr;
    }
    // Each quarter holding a wrong piece gets a simulated button-0 click at its own position.
    for (int quarter = 0; quarter < kQuarterCount; ++quarter) {
        MouseCatchObj* area = quarters_[quarter];
        if (area->placedIndex != kEmpty && area->placedIndex != kRightPieces[quarter])
            area->OnMouseDown(area, area->x, area->y, 0, 1);
    }
    SetRightPiecesForSkip();
    AddTimer(kSkipTimer, kSkipSetDelay);
    // Placements are saved after the right pieces are written in, so a reload finds them set.
    SavePlacements();
}

// The right pieces still missing fly from their places into their quarters.
void Chapter1_ValeriHouse_MiniGame::SetRightPiecesForSkip()
{
    using namespace valerijigsaw;
    for (int quarter = 0; quarter < kQuarterCount; ++quarter) {
        const int right = kRightPieces[quarter];
        // A quarter that already holds the right piece only has its record rewritten. For any
        // other quarter, the right piece's large picture appears at its small piece's place, fades
        // in and flies to the quarter's drop area while the small piece fades out.
        if (placed_[quarter] != right) {
            Part* part = parts_[right];
            MouseCatchObj* area = quarters_[quarter];
            part->FadeTo(0, kPieceFade, kLinear);
            part->moveObj->SetPos(part->x, part->y);
            part->moveObj->FadeTo(255, kPieceFade, kLinear);
            part->moveObj->MoveTo(kLinear, kPieceFlight, area->x, area->y);
        }
        // placed_ and the area's placedIndex take the right piece at once, before the flight ends.
        placed_[quarter] = right;
        quarters_[quarter]->placedIndex = right;
    }
}

void Chapter1_ValeriHouse_MiniGame::SavePlacements() const
{
    using namespace valerijigsaw;
    // Writes one scene int per quarter, holding a piece index or kEmpty.
    for (int quarter = 0; quarter < kQuarterCount; ++quarter)
        SetSceneInt(kPlacedKeys[quarter], placed_[quarter]);
}

void Chapter1_ValeriHouse_MiniGame::RestorePlacements()
{
    using namespace valerijigsaw;
    for (int quarter = 0; quarter < kQuarterCount; ++quarter) {
        const int piece = GetSceneInt(kPlacedKeys[quarter], kEmpty);
        // Only a piece of this quarter can be set in it; anything else reads as
        // empty.
        placed_[quarter] = piece >= 0 && piece < kPieceCount && QuarterOf(piece) == quarter ? piece : kEmpty;
        // For a set piece, the small piece is hidden and made unclickable, and its set picture is
        // shown.
        if (placed_[quarter] != kEmpty) {
            Part* part = parts_[placed_[quarter]];
            part->SetAlpha(0);
            part->EnableMouse(false);
            part->setSprite->SetAlpha(255);
        }
        // A quarter whose drop area was never described keeps its record only in placed_.
        if (quarters_[quarter])
            quarters_[quarter]->placedIndex = placed_[quarter];
    }
}

bool Chapter1_ValeriHouse_MiniGame::AllQuartersFilled() const
{
    // True when no drop area is empty; it reads the areas' placedIndex, not placed_.
    return std::none_of(
        quarters_.begin(), quarters_.end(), [](const MouseCatchObj* area) { return area->placedIndex == kEmpty; });
}

} // namespace Zuvo
