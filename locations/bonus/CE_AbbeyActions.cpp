// The abbey's answers to clicks: its smell and the cured monk in the nave, and the items that the
// telescope, the alchemist's hiding place, the box of church accessories and the door to the roof
// take in their close-ups (the monk's close-up has its own file). A catcher that needs an item
// answers the empty hand with its own remark and any other item with a refusal.

#include "locations/bonus/CE_Abbey.h"

#include "app/ProfileVariables.h"
#include "app/SceneStep.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/journal/JournalSystem.h"
#include "locations/bonus/CE_AbbeyKeys.h"
#include "locations/chapter1/CloseUpItemGift.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

constexpr float kAbbeyActionsStep = 0.25f;
constexpr float kConvoyDelay = 0.75f;
constexpr float kKeyFade = 0.2f;
constexpr float kAbbeyActionsDoorCloseDelay = 0.5f;
// The roof door's timer fires 0.2 s after the door close-up's 0.5 s close delay.
constexpr float kRoofDoorDelay = 0.7f;
constexpr float kDeviceFlightSeconds = 0.5f;
constexpr float kDeviceShowSeconds = 0.1f;
// The device-taken timer fires 0.2 s after the device's 0.5 s flight ends.
constexpr float kDeviceTakenDelay = 0.7f;
// Where the repaired device flies to: the smell catcher's place on the panel.
constexpr float kDeviceTargetX = 983.0f;
constexpr float kDeviceTargetY = 679.0f;
constexpr int kAbbeyActionsOpaque = 255;
constexpr int kFlightGui = 1;

constexpr int kAbbeyActionsLetterNote = 69;
constexpr int kBoxOpenerObjective = 507;
constexpr int kBoxOpenObjective = 508;
constexpr int kAbbeyActionsMyrrhObjective = 509;
constexpr int kAbbeyActionsLensObjective = 510;
constexpr int kAbbeyActionsLetterObjective = 511;
constexpr int kAbbeyActionsFlaskObjective = 512;
constexpr int kDeviceInObjective = 513;
constexpr int kAbbeyActionsRoofKeyObjective = 517;
constexpr int kRoofKeyTurnedObjective = 518;

} // namespace

// The click's success flag is ignored; only the catcher id and the held item decide what happens.
void CE_Abbey::OnCatcherAction(const std::string& id, bool)
{
    using namespace abbey;
    const std::u16string held = GetInventory()->GetHeldItem();
    if (id == kAbbeySmell.sourceCatcher) {
        // Only the smell catcher in the hand takes the smell; a bare click would use it up unrecorded.
        if (held == InventoryPanel::kNothing && !CatchLocationSmell(*this, kAbbeySmell))
            ShowWrongItemRemark(u"BB_CE_ABBEY_SMELL_CLICK", 0.0f);
    } else if (id == "CATCHER_MONK_CLICK") {
        ShowWrongItemRemark(u"BB_CE_ABBEY_CURED_MONK_CLICK", 0.0f);
    }
}

void CE_Abbey::OnCloseUpCatcherAction(const std::string& id, bool)
{
    // With no close-up open, no close-up click is answered. This lets the handlers below use
    // GetCurrentCloseUp without a null check.
    if (!GetCurrentCloseUp())
        return;
    // Read once and passed to each handler. OnDeviceTaken and OnFigure do not take it.
    const std::u16string held = GetInventory()->GetHeldItem();
    if (id == "CATHCER_TELESCOPE_CLICK")
        OnTelescope(held);
    else if (id == "CATHCER_ALCHEMISTHIDINGPLACECULETTER_CLICK")
        OnLetter(held);
    else if (id == "CATHCER_ALCHEMISTHIDINGPLACE_CLICK")
        OnHidingPlace(held);
    else if (id == "CATHCER_ALCHEMISTHIDINGPLACE_SMELL_TAKE")
        OnDeviceTaken();
    else if (id == "CATHCER_CHURCHACCESSORIES_CLICK")
        OnBox(held);
    else if (id == "CATHCER_CHURCHACCESSORIES_TAKE")
        OnMyrrh(held);
    else if (id == "CATHCER_DOORTOTHEROOF_CLICK")
        OnRoofDoor(held);
    else if (id == "CATHCER_DOORTONEWTONSTOMB_CLICK")
        OnTombDoor(held);
    else if (id == "CATHCER_MONK_CLICK")
        OnMonk(held);
    else if (id == "CATHCER_MONK_TAKE_FIGURE")
        OnFigure();
}

void CE_Abbey::OnTelescope(const std::u16string& held)
{
    using namespace abbey;
    // The lens is used up and the telescope's state is saved before the redraw, which reads the
    // state back.
    if (held == u"CE-LENS") {
        PlaySfx("CE_Abbey/insert_lens");
        CompleteHint(kAbbeyActionsLensObjective);
        GetInventory()->ConsumeHeldItem();
        SetSceneInt(kTelescopeState, kLensIn);
        // The convoy plays once the close-up has gone; its end makes the hiding place reachable.
        SetGuiLayerCount(1);
        RestoreTelescope(kAbbeyActionsStep, false);
        // kConvoyTimer fires 0.75 s later, and OnTimer then plays the convoy animation.
        AddTimer(kConvoyTimer, kConvoyDelay);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CE_ABBEY_TELESCOPE_CU_CLICK", 0.0f);
    } else {
        SayWrongItem();
    }
}

void CE_Abbey::OnLetter(const std::u16string& held)
{
    using namespace abbey;
    // Reading the letter needs an empty hand. With an item held, the click does nothing and gives
    // no refusal either.
    if (held != InventoryPanel::kNothing)
        return;
    // The note is saved and the close-up closed before the hiding place is redrawn with kNoteRead
    // set.
    CompleteHint(kAbbeyActionsLetterObjective);
    SetSceneBool(kNoteRead, true);
    JournalSystem::AddNote(kAbbeyActionsLetterNote, this, true);
    CloseUpLoaderBase::Close(GetCurrentCloseUp());
    RestoreAlchemistHidingPlace(kAbbeyActionsStep, false);
}

void CE_Abbey::OnHidingPlace(const std::u16string& held)
{
    using namespace abbey;
    // The cases are tried in order. The flask must go in before the broken catcher, and the empty
    // hand and the early catcher each get their own remark.
    const int state = GetSceneStep(kAlchemistState, kHidingEmpty, kHidingEmpty, kDeviceTaken);
    if (state == kHidingEmpty && held == u"CE-FLASK") {
        PlaySfx("CE_Abbey/insert_part_down");
        CompleteHint(kAbbeyActionsFlaskObjective);
        GetInventory()->ConsumeHeldItem();
        SetSceneInt(kAlchemistState, kFlaskIn);
        RestoreAlchemistHidingPlace(kAbbeyActionsStep, false);
    } else if (state == kHidingEmpty && held == u"CE-BROKEN-SCENTCATCHER") {
        ShowWrongItemRemark(u"BB_CE_ABBEY_ALCHEMISTHIDINGPLACE_CU_CLICK_NEED_FLASK_BEFORE_SCENTCATCHER", 0.0f);
    } else if (state == kHidingEmpty && held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CE_ABBEY_ALCHEMISTHIDINGPLACE_CU_CLICK_NEED_FLASK", 0.0f);
    } else if (state == kFlaskIn && held == u"CE-BROKEN-SCENTCATCHER") {
        PlaySfx("CE_Abbey/insert_part_up");
        CompleteHint(kDeviceInObjective);
        GetInventory()->ConsumeHeldItem();
        SetSceneInt(kAlchemistState, kDeviceIn);
        RestoreAlchemistHidingPlace(kAbbeyActionsStep, false);
    } else if (state == kFlaskIn && held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CE_ABBEY_ALCHEMISTHIDINGPLACE_CU_CLICK_NEED_SCENTCATCHER", 0.0f);
    } else if (state <= kFlaskIn) {
        SayWrongItem();
    }
}

void CE_Abbey::OnDeviceTaken()
{
    // The repaired device leaves the close-up and flies, from the nave, to the smell catcher's place.
    SetGuiLayerCount(1);
    // The close-up closes at once, and both bulb pictures of the nave are hidden without fade,
    // leaving only the flying device shown.
    CloseUpLoaderBase::CloseAfter(GetCurrentCloseUp(), 0.0f);
    HideObject("CE-Abbey_bulb_f", 0.0f, 0.0f);
    HideObject("CE-Abbey_bulb-done_f", 0.0f, 0.0f);
    if (BaseGameObj* device = FindObject("CE-Abbey_repaired-scentcatcher_f")) {
        // The device is taken out of its render place and re-added in layer kFlightGui before its
        // flight starts.
        RemoveFromRender(device);
        AddToRender(device, kFlightGui);
        // Over 0.5 s it moves to the panel point and shrinks to half its width and height, for
        // example 120 by 80 to 60 by 40. It turns fully opaque within the first 0.1 s.
        device->MoveTo(0, kDeviceFlightSeconds, kDeviceTargetX, kDeviceTargetY);
        device->FadeTo(kAbbeyActionsOpaque, kDeviceShowSeconds, 0);
        device->ResizeTo(kDeviceFlightSeconds, 0, device->width / 2, device->height / 2);
    }
    // kDeviceTakenState is not written here. The timer saves kDeviceTaken, completes the objective
    // and turns the catcher on.
    AddTimer(kDeviceTakenTimer, kDeviceTakenDelay);
}

void CE_Abbey::OnBox(const std::u16string& held)
{
    using namespace abbey;
    // Closed means the box is still at kBoxClosed; the opener step and any later one count as not
    // closed.
    const bool closed = GetSceneStep(kBoxState, kBoxClosed, kBoxClosed, kMyrrhTaken) == kBoxClosed;
    if (closed && held == u"CE-OPENER-FOR-CHURCH-ACCESSORIES") {
        PlaySfx("CE_Abbey/insert_metal");
        CompleteHint(kBoxOpenerObjective);
        GetInventory()->ConsumeHeldItem();
        SetSceneInt(kBoxState, kOpenerIn);
        RestoreChurchAccessories(kAbbeyActionsStep, false);
    } else if (closed && held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CE_ABBEY_CHURCHACCESSORIES_CU_CLICK", 0.0f);
    } else if (closed) {
        SayWrongItem();
    } else if (held == InventoryPanel::kNothing) {
        PlaySfx("CE_Abbey/action_open_box");
        CompleteHint(kBoxOpenObjective);
        SetSceneInt(kBoxState, kBoxOpen);
        RestoreChurchAccessories(kAbbeyActionsStep, false);
    }
}

void CE_Abbey::OnMyrrh(const std::u16string& held)
{
    using namespace abbey;
    // Taking the myrrh needs an empty hand; otherwise the click is ignored.
    if (held != InventoryPanel::kNothing)
        return;
    CompleteHint(kAbbeyActionsMyrrhObjective);
    // The myrrh is given from the open-box picture of the close-up, then the state moves to
    // kMyrrhTaken and the box is redrawn without fade.
    GiveItemFromCloseUp(*GetInventory(), GetCurrentCloseUp(), "CE-Abbey-ChurchAccessoriesCU_open_f", u"CE-MYRRH");
    SetSceneInt(kBoxState, kMyrrhTaken);
    RestoreChurchAccessories(0.0f, false);
}

void CE_Abbey::OnRoofDoor(const std::u16string& held)
{
    using namespace abbey;
    // Locked means still at kRoofDoorLocked. Once the key is in, the next empty-hand click turns
    // it.
    const bool locked =
        GetSceneStep(kRoofDoorState, kRoofDoorLocked, kRoofDoorLocked, kRoofDoorOpen) == kRoofDoorLocked;
    if (locked && held == u"CE-ROOF-KEY") {
        PlaySfx("CE_Abbey/key_metal_insert");
        CompleteHint(kAbbeyActionsRoofKeyObjective);
        GetInventory()->ConsumeHeldItem();
        SetSceneInt(kRoofDoorState, kRoofKeyIn);
        RestoreDoorToTheRoof(kAbbeyActionsStep, false);
    } else if (locked && held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CE_ABBEY_DOORTOTHEROOF_CU_CLICK", 0.0f);
    } else if (locked) {
        SayWrongItem();
    } else if (held == InventoryPanel::kNothing) {
        // Non-null here because OnCloseUpCatcherAction returns early when no close-up is open.
        CloseUpLoaderBase* door = GetCurrentCloseUp();
        PlaySfx("CE_Abbey/key_turn");
        if (BaseGameObj* key = FindObject("CE-Abbey_key-patch_f"))
            key->FadeTo(0, kKeyFade, 0);
        CompleteHint(kRoofKeyTurnedObjective);
        SetSceneInt(kRoofDoorState, kRoofDoorOpen);
        // The GUI layer count stays at 1 until the door animation, which kRoofDoorTimer starts 0.7
        // s from now, ends and OnVaoFinished sets the count back to 0.
        SetGuiLayerCount(1);
        door->HideObject("CE-Abbey-DoorToTheRoofCU_key-in_f", kAbbeyActionsStep);
        door->ShowObject("CE-Abbey-DoorToTheRoofCU_key-in2_f", kAbbeyActionsStep);
        // The close-up closes after 0.5 s, so the swap to the turned key can be seen first.
        CloseUpLoaderBase::CloseAfter(door, kAbbeyActionsDoorCloseDelay);
        AddTimer(kRoofDoorTimer, kRoofDoorDelay);
    }
}

} // namespace Zuvo
