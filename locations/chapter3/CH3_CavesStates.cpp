// The caves' story elements as functions of their profile keys: the door and the labyrinth behind
// it, the notes, and Valery, in the scene and, when their close-up is open, in the close-up.

#include "locations/chapter3/CH3_Caves.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/hints/HintGraph.h"
#include "hud/inventory/InventoryPanel.h"
#include "locations/chapter3/CH3_CavesKeys.h"
#include "objects/LeftClickListener.h"
#include "objects/MagicParticleEffect_ext.h"
#include "objects/VertexAnimObj.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MiniGameSceneBase.h"
#include "scene/MotionCatcher.h"

namespace Zuvo {
namespace {

// The fuse's vertex animation in the door close-up. Its kEffectMarker carries the bomb's sparks
// while it burns.
constexpr char kCavesStatesFuse[] = "VAO_FIRE_IN_DA_HOLE";
constexpr char kLabyrinth[] = "CATCHER_LabyrinthMG";
constexpr char kMouth[] = "CATCHER_PRE_LABYRINTH";
constexpr char kValery[] = "CATCHER_VALERY";
constexpr char kAfterCoinsCatcher[] = "CATCHER_VALERY_BB";
// The fuse burns inside the door's hole only.
constexpr float kFuseClipX = 360.0f;
constexpr float kFuseClipY = 378.0f;
constexpr float kFuseClipWidth = 356.0f;
constexpr float kFuseClipHeight = 340.0f;
// Where the labyrinth's mouth is clicked for the player once the torch has lit it.
constexpr float kMouthX = 289.0f;
constexpr float kMouthY = 393.0f;
// The button index handed to the labyrinth catcher's mouse-down.
constexpr int kCavesStatesLeftButton = 0;

// A catcher missing from the scene passes without a cursor change.
void SetCatcherCursor(MotionCatcher* catcher, int kind)
{
    if (catcher)
        catcher->SetCursorKind(kind);
}

// Keeps the hint graph's edge from the caves to the labyrinth game open exactly while
// LabyrinthWayOpen holds. Both UpdateDoor and UpdateLabyrinth call it.
void HoldLabyrinthWay()
{
    SetHintGraphEdgeOpen(u"CH3-Caves", u"CH3-Caves-LabyrinthMG", CH3_Caves::LabyrinthWayOpen());
}

} // namespace

// The labyrinth's teleport lies under its dark mouth, which takes every click until the burning
// torch has lit it: the way in is open from then until the labyrinth is solved.
bool CH3_Caves::LabyrinthWayOpen()
{
    using namespace caves;
    // The mini-game's stored state is read by the game's own key, not by a key of this scene.
    const bool solved = MiniGameSceneBase::StoredGameState(kLabyrinthGame) == MiniGameSceneBase::kSolved;
    return GetSceneBool(kDoorBlown, false) && GetSceneBool(kTorchAtMouth, false) && !solved;
}

// With the bomb placed and the fuse lit but not yet burnt, the bomb shows and the sparks are
// attached to the fuse's marker. The fuse then plays with its sound, and input is blocked with one
// GUI layer. Once the fuse is burnt, the close-up closes at its next update.
void CH3_Caves::PrepareDoorCloseUp(CloseUpLoaderBase& door)
{
    using namespace caves;
    ShowWrongItemRemark(u"BB_CH3_CAVES_DOOR_CU", 0.0f);
    VertexAnimObj* fuse = door.FindVertexAnimObj(kCavesStatesFuse);
    if (fuse)
        fuse->SetClipRect(kFuseClipX, kFuseClipY, kFuseClipWidth, kFuseClipHeight);
    if (GetSceneBool(kBombPlaced, false))
        door.ShowObject("CH3-Caves-DoorCU_bomb_f", 0.0f);
    else
        door.HideObject("CH3-Caves-DoorCU_bomb_f", 0.0f);
    if (GetSceneBool(kFuseLit, false) && !GetSceneBool(kFuseBurnt, false)) {
        if (fuse)
            fuse->AddMarker(kEffectMarker, door.FindParticleEffect("PTC_BOMB"));
        door.PlayVertexAnimation(kCavesStatesFuse, 0.0f);
        PlaySfx("ch3_caves/ignite_fuse.ogg");
        SetGuiLayerCount(1);
    } else if (GetSceneBool(kFuseBurnt, false)) {
        CloseUpLoaderBase::Close(&door);
    }
}

// Runs in order: the hint edge, the open door close-up, the bomb patch, then the door itself by
// its keys. A burnt fuse with the door still whole starts the explosion. A blown door shows its
// parts, drops the door close-up catcher and opens the labyrinth and its mouth. Otherwise both
// stay shut.
void CH3_Caves::UpdateDoor()
{
    using namespace caves;
    HoldLabyrinthWay();
    if (CloseUpLoaderBase* door = OpenCloseUp(kDoorCloseUp))
        PrepareDoorCloseUp(*door);
    if (GetSceneBool(kBombPlaced, false))
        HideObject("CH3-Caves_bomb-patch_f", 0.0f, 0.0f);
    const bool burnt = GetSceneBool(kFuseBurnt, false);
    const bool blown = GetSceneBool(kDoorBlown, false);
    if (burnt && !blown) {
        StartMonolog(kExplosionCutScene);
    } else if (blown) {
        HideObject("CH3-Caves_door-patch_f", 0.0f, 0.0f);
        ShowObject("CH3-Caves_door-parts_f", 0.0f, 0.0f);
        DisableCatcher("CATCHER_DoorCU");
        EnableCatcher(kLabyrinth);
        EnableCatcher(kMouth);
    } else {
        HideObject("CH3-Caves_door-parts_f", 0.0f, 0.0f);
        DisableCatcher(kLabyrinth);
        DisableCatcher(kMouth);
    }
    if (!GetSceneBool(kTorchAtMouth, false))
        return;
    DisableCatcher(kMouth);
    if (GetSceneBool(kLabyrinthEntered, false))
        return;
    // Set before the click below, so any later UpdateDoor, even one the click leads to, returns
    // above instead of clicking again.
    SetSceneBool(kLabyrinthEntered, true);
    // Clicks the labyrinth catcher once for the player at the mouth's point, with the left button
    // and a count of one, as if the torch had led the way in.
    if (MotionCatcher* labyrinth = FindMotionCatcher(kLabyrinth); labyrinth && labyrinth->mouseListener)
        labyrinth->mouseListener->OnMouseDown(labyrinth, kMouthX, kMouthY, kCavesStatesLeftButton, 1);
}

// Each taken item hides its object in the close-up and in the scene. With torch, bomb and letter
// all gone, the close-up closes and its scene catcher is turned off. For example, a read letter
// with the bomb still there keeps the close-up open, with only the note gone.
void CH3_Caves::UpdateNotes()
{
    using namespace caves;
    const bool torch = GetSceneBool(kTorchTaken, false);
    const bool bomb = GetSceneBool(kBombTaken, false);
    const bool letter = GetSceneBool(kLetterRead, false);
    const bool emptied = torch && bomb && letter;
    if (CloseUpLoaderBase* notes = OpenCloseUp(kNotesCloseUp)) {
        ShowWrongItemRemark(u"BB_CH3_CAVES_TOLVAREN_NOTES_CU", 0.0f);
        if (torch)
            notes->HideObject("CH3-TORCH", 0.0f);
        if (bomb)
            notes->HideObject("CH3-BOMB", 0.0f);
        if (letter) {
            notes->DisableCatcher("CU1_CATCHER_NOTE");
            notes->HideObject("CH3-Caves-PerfumeNotesCU_note_f", 0.0f);
        }
        if (emptied)
            CloseUpLoaderBase::Close(notes);
    }
    // The letter is read with the notes open, and they close on it: its objective follows the
    // letter, not the close-up.
    if (letter)
        CompleteHint(329);
    if (torch)
        HideObject("CH3-Caves_torch_f", 0.0f, 0.0f);
    if (bomb)
        HideObject("CH3-Caves_bomb_f", 0.0f, 0.0f);
    if (letter)
        ShowObject("CH3-Caves_note-patch_f", 0.0f, 0.0f);
    else
        HideObject("CH3-Caves_note-patch_f", 0.0f, 0.0f);
    if (emptied)
        DisableCatcher("CATCHER_PerfumeNotesCU");
}

// While the labyrinth is unsolved, the way to the grass stays shut. Once it is solved, its
// objective is completed, the labyrinth and its mouth are shut, and the grass teleport opens.
void CH3_Caves::UpdateLabyrinth()
{
    using namespace caves;
    HoldLabyrinthWay();
    if (MiniGameSceneBase::StoredGameState(kLabyrinthGame) != MiniGameSceneBase::kSolved) {
        DisableCatcher("CATCHER_TP_GRASS");
        return;
    }
    CompleteHint(333);
    DisableCatcher(kLabyrinth);
    DisableCatcher(kMouth);
    EnableCatcher("CATCHER_TP_GRASS");
}

// Traced by clicks: the first click, with the talk not yet started, starts the talk, once only.
// After the talk closes, clicked and talked hold but asked does not, so the method returns early.
// The next click sets asked; with no coins yet, GiveCoins runs and the Valery catcher goes off.
// With kCoinsTaken set, every Valery object is hidden instead.
void CH3_Caves::UpdateValery()
{
    using namespace caves;
    const bool clicked = GetSceneBool(kValeryClicked, false);
    const bool talked = GetSceneBool(kValeryTalkOver, false);
    const bool coins = GetSceneBool(kCoinsTaken, false);
    const bool asked = GetSceneBool(kCoinsAsked, false);
    MotionCatcher* valery = FindMotionCatcher(kValery);
    MotionCatcher* afterCoins = FindMotionCatcher(kAfterCoinsCatcher);
    HideObject("VAO_VALERY_TALK", 0.0f, 0.0f);
    if (!GetSceneBool(kCoinHeldOut, false)) {
        HideObject("VAO_VALERY_WITH_COIN", 0.0f, 0.0f);
        SetCatcherCursor(valery, MotionCatcher::kCursorTalk);
        SetCatcherCursor(afterCoins, MotionCatcher::kCursorTalk);
    } else {
        SetCatcherCursor(valery, MotionCatcher::kCursorTake);
        HideObject("VAO_VALERY_HAND", 0.0f, 0.0f);
        ShowObject("VAO_VALERY_WITH_COIN", 0.0f, 0.0f);
    }
    if (coins)
        SetCatcherCursor(afterCoins, MotionCatcher::kCursorTalk);
    // Her idle starts only while kValeryIdleStarted is unset, and a kEffectMarker is added for her
    // other animations to ride on.
    if (!GetSceneBool(kValeryIdleStarted, false)) {
        SetSceneBool(kValeryIdleStarted, true);
        if (VertexAnimObj* idle = FindVertexAnimObj("VAO_VALERY"))
            idle->AddMarker(kEffectMarker, nullptr);
        PlayVertexAnimation("VAO_VALERY", 0.0f);
    }
    // Turned off at every update; only GiveCoins turns it back on.
    DisableCatcher(kAfterCoinsCatcher);
    if (clicked && !talked && !GetSceneBool(kValeryTalkStarted, false)) {
        SetSceneBool(kValeryTalkStarted, true);
        StartMonolog(kValeryTalk);
        return;
    }
    if (!clicked || !talked || !asked)
        return;
    if (!coins) {
        GiveCoins();
    } else {
        for (const char* id : {"VAO_VALERY", "VAO_VALERY_WITH_COIN", "VAO_VALERY_TALK", "VAO_VALERY_HAND"})
            HideObject(id, 0.0f, 0.0f);
        DisableCatcher(kAfterCoinsCatcher);
    }
    DisableCatcher(kValery);
}

// Puts the coins into the inventory and swaps the coin-holding pose for the hand. It stops both
// animations and replays the hand and the idle from the start, then opens the catcher for Valery's
// word after the coins.
void CH3_Caves::GiveCoins()
{
    GetInventory()->AddItem(u"CH2-COINS", 0, 0, 0, 0, false);
    ShowObject("VAO_VALERY_HAND", 0.0f, 0.0f);
    HideObject("VAO_VALERY_WITH_COIN", 0.0f, 0.0f);
    for (const char* id : {"VAO_VALERY", "VAO_VALERY_WITH_COIN"})
        if (VertexAnimObj* animation = FindVertexAnimObj(id))
            animation->StopAnimation(true);
    PlayVertexAnimation("VAO_VALERY_HAND", 0.0f);
    PlayVertexAnimation("VAO_VALERY", 0.0f);
    EnableCatcher(kAfterCoinsCatcher);
}

} // namespace Zuvo
