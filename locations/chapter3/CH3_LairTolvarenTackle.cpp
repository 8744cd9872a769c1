// The tackle box: four clicks of an empty hand lift out the pliers, the pottery and the paper and
// then take the coil, freeing the note under it. Each step is a key of its own with its own fixed
// value; the close-up follows them whenever it opens, and each step leaves the earlier contents on
// their last frames whichever animation was still running.

#include "locations/chapter3/CH3_LairTolvaren.h"

#include "app/ProfileVariables.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "locations/chapter1/CloseUpItemGift.h"
#include "locations/chapter3/CH3_LairTolvarenKeys.h"
#include "objects/VertexAnimObj.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MotionCatcher.h"

#include <initializer_list>

namespace Zuvo {
namespace {

// Objective ids handed to CompleteHint as each step of the box is reached.
constexpr int kPliersObjective = 267;
constexpr int kPotteryObjective = 268;
constexpr int kLairTolvarenTackleCoilObjective = 269;
constexpr int kNoteOpenedObjective = 270;
constexpr int kNoteReadObjective = 271;
// Delay before the GUI layer count returns to zero after the third lift, giving the pointer back.
constexpr float kLairTolvarenTackleInputBackDelay = 0.1f;
// Object id of the coil in the close-up; it is both the object the coil is given from and the one
// hidden once taken.
constexpr char kCoil[] = "inv_CH3-COIL_o";

// The box's contents are drawn only inside the box.
constexpr float kClipX = 469.0f;
// The clip rectangle runs from x 469 to 877 (469 + 408) and from y 340 to 700 (340 + 360).
constexpr float kClipY = 340.0f;
constexpr float kClipWidth = 408.0f;
constexpr float kClipHeight = 360.0f;

// Clips only "ListOfPaper" and "Shipci", skipping either one the close-up lacks; "Bottle" is never
// clipped. Every branch that changes their frames calls it again.
void ClipTackle(CloseUpLoaderBase& tackle)
{
    for (const char* id : {"ListOfPaper", "Shipci"})
        if (BaseGameObj* content = tackle.FindObject(id))
            content->SetClipRect(kClipX, kClipY, kClipWidth, kClipHeight);
}

// Shows the first frame of each listed animation with no delay, as if that content had not been
// lifted.
void FirstFrames(CloseUpLoaderBase& tackle, std::initializer_list<const char*> ids)
{
    for (const char* id : ids)
        tackle.ShowVertexAnimationFirstFrame(id, 0.0f);
}

// Pins each listed animation to its final frame, even if it was still playing.
void LastFrames(CloseUpLoaderBase& tackle, std::initializer_list<const char*> ids)
{
    for (const char* id : ids)
        tackle.ShowVertexAnimationLastFrame(id, 0.0f);
}

} // namespace

// Turns the lift keys set by OnTackleClick into their "out" keys, which the next click reads, so
// each click advances one step. First click: kFirstLift, then kPliersOut set here. Second click:
// kSecondLift, then kPotteryOut. Third click: kThirdLift, then kCoilFree. The fourth click takes
// the coil. The objective is completed again on every call while its key holds.
void CH3_LairTolvaren::UpdateTackle(bool withRemark)
{
    using namespace lair;
    // The remark is shown before the close-up check, so it appears even when the tackle close-up
    // is not open.
    if (withRemark)
        ShowWrongItemRemark(u"BB_CH3_LAIR_TOLVAREN_TACKLE_CU", 0.0f);
    CloseUpLoaderBase* tackle = OpenCloseUp(kTackleCloseUp);
    // Without the open tackle close-up no key is converted; that waits for a later call while it
    // is open.
    if (!tackle)
        return;
    if (GetSceneInt(kThirdLift, 0) == kThirdLiftValue) {
        CompleteHint(kLairTolvarenTackleCoilObjective);
        SetSceneInt(kCoilFree, kCoilFreeValue);
    }
    if (GetSceneInt(kFirstLift, 0) == kFirstLiftValue) {
        CompleteHint(kPliersObjective);
        SetSceneInt(kPliersOut, kPliersOutValue);
    }
    if (GetSceneInt(kSecondLift, 0) == kSecondLiftValue) {
        CompleteHint(kPotteryObjective);
        SetSceneInt(kPotteryOut, kPotteryOutValue);
    }
    // With the coil taken, the box catcher gives way to the note catcher and the note is marked
    // live; otherwise the note catcher stays off.
    if (GetSceneInt(kCoilTaken, 0) == kCoilTakenValue) {
        tackle->DisableCatcher("CATCHER_CLICK_TACKLE");
        tackle->EnableCatcher("CATCHER_TACKLE_CU_NOTE");
        SetSceneInt(kNoteLive, kNoteLiveValue);
    } else {
        tackle->DisableCatcher("CATCHER_TACKLE_CU_NOTE");
    }
}

// Takes the key values as arguments, except kCoilFree, which it reads itself. Later blocks
// overwrite earlier frames, so the furthest step wins: with both pliersOut and potteryOut set,
// Shipci and Bottle end on last frames and ListOfPaper on its first.
void CH3_LairTolvaren::RestoreTackleLook(CloseUpLoaderBase& tackle, int firstLift, int pliersOut, int potteryOut,
                                         int coilTaken)
{
    using namespace lair;
    if (firstLift != kFirstLiftValue) {
        FirstFrames(tackle, {"Shipci", "ListOfPaper", "Bottle"});
        ClipTackle(tackle);
    }
    if (coilTaken == kCoilTakenValue) {
        tackle.HideObject(kCoil, 0.0f);
        tackle.DisableCatcher("CATCHER_CLICK_TACKLE");
        tackle.EnableCatcher("CATCHER_TACKLE_CU_NOTE");
    }
    if (pliersOut == kPliersOutValue) {
        FirstFrames(tackle, {"ListOfPaper", "Bottle"});
        LastFrames(tackle, {"Shipci"});
        ClipTackle(tackle);
    }
    if (potteryOut == kPotteryOutValue) {
        FirstFrames(tackle, {"ListOfPaper"});
        LastFrames(tackle, {"Bottle", "Shipci"});
        ClipTackle(tackle);
    }
    // With the coil free, all three contents end on their last frames.
    if (GetSceneInt(kCoilFree, 0) == kCoilFreeValue) {
        LastFrames(tackle, {"ListOfPaper", "Bottle", "Shipci"});
        ClipTackle(tackle);
    }
}

// With an item in hand or no close-up, it only refreshes. The nested steps each wait for the key
// that UpdateTackle set after the previous click. Only the third-lift branch schedules the layer
// count back to zero here.
void CH3_LairTolvaren::OnTackleClick(CloseUpLoaderBase* tackle)
{
    using namespace lair;
    if (!IsHandEmpty() || !tackle) {
        UpdateTackle(false);
        return;
    }
    BlockInput();
    // Shipci is played on every empty-hand click; the deeper branches then pin it to its last
    // frame.
    tackle->PlayVertexAnimation("Shipci", 0.0f);
    SetSceneInt(kFirstLift, kFirstLiftValue);
    if (GetSceneInt(kPliersOut, 0) == kPliersOutValue) {
        tackle->PlayVertexAnimation("Bottle", 0.0f);
        LastFrames(*tackle, {"Shipci"});
        ClipTackle(*tackle);
        SetSceneInt(kSecondLift, kSecondLiftValue);
        if (GetSceneInt(kPotteryOut, 0) == kPotteryOutValue) {
            // The box catcher takes the take cursor from the third lift on, ready for the click
            // that takes the coil.
            if (MotionCatcher* box = tackle->FindMotionCatcher("CATCHER_CLICK_TACKLE"))
                box->SetCursorKind(MotionCatcher::kCursorTake);
            SetGuiLayerCountLater(0, kLairTolvarenTackleInputBackDelay);
            tackle->PlayVertexAnimation("ListOfPaper", 0.0f);
            LastFrames(*tackle, {"Shipci", "Bottle"});
            ClipTackle(*tackle);
            SetSceneInt(kThirdLift, kThirdLiftValue);
            if (GetSceneInt(kCoilFree, 0) == kCoilFreeValue) {
                LastFrames(*tackle, {"ListOfPaper", "Shipci", "Bottle"});
                ClipTackle(*tackle);
                // The coil is given from its close-up object before that object is hidden and the
                // catchers swap.
                GiveItemFromCloseUp(*GetInventory(), tackle, kCoil, u"CH3-COIL");
                tackle->HideObject(kCoil, 0.0f);
                tackle->DisableCatcher("CATCHER_CLICK_TACKLE");
                tackle->EnableCatcher("CATCHER_TACKLE_CU_NOTE");
                SetSceneInt(kCoilTaken, kCoilTakenValue);
            }
        }
    }
    UpdateTackle(false);
}

void CH3_LairTolvaren::OnNoteRead()
{
    using namespace lair;
    CompleteHint(kNoteOpenedObjective);
    // Closes the note close-up if OpenCloseUp yields it, then turns off the note catcher in any
    // open close-up with the tackle's id.
    if (CloseUpLoaderBase* note = OpenCloseUp(kNoteCloseUp))
        CloseUpLoaderBase::Close(note);
    for (CloseUpLoaderBase* open : GetOpenCloseUps())
        if (open->GetId() == kTackleCloseUp)
            open->DisableCatcher("CATCHER_TACKLE_CU_NOTE");
    CompleteHint(kNoteReadObjective);
    SetSceneInt(kNoteRead, kNoteReadValue);
    // Refreshes with the coil-taken key still set, so the box catcher stays disabled.
    UpdateTackle(false);
}

} // namespace Zuvo
