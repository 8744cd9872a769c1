#pragma once
// The workshop's profile keys, the named steps of its story elements, the story keys of other
// scenes it reads and its rust smell, shared by the workshop's sources. Scene keys are stored under
// "CH2-TolvarenWorkshop_" and the key.

#include "locations/chapter1/LocationSmell.h"

namespace Zuvo::tolvarenWorkshop {

// The rust on the workbench, for the smell catcher.
inline constexpr LocationSmell kRustSmell{8, "CATCHER_SMELL_RUST", "SMEELS_PALTICLE",
                                          "Smeels/CH2-TolvarenWorkshop_Fly", 4.2f, 213};

// Scene keys.
inline constexpr char16_t kBillState[] = u"checkState";
inline constexpr char16_t kCardBoxState[] = u"cardBoxState";
inline constexpr char16_t kGlueTaken[] = u"TAKE_GLUE";
inline constexpr char16_t kTicketTaken[] = u"TAKE_TICKET";
inline constexpr char16_t kDoorState[] = u"doorState";
inline constexpr char16_t kPresentState[] = u"presentState";
inline constexpr char16_t kVideoSeen[] = u"IS_VIDEO_PLAYED";

// The bill with the recipes, step by step.
enum BillState { kRecipeOnBill = 0, kRecipeTaken = 1, kReckoningRead = 2, kPaperTaken = 3 };
// The card box.
enum CardBoxState { kBoxClosed = 0, kBoxOpened = 1 };
// The basement door's lock: the rubbing, then the key.
enum DoorState {
    kLockBare = 0,
    kPaperOnLock = 1,
    kPaperHatched = 2,
    kRubbingTaken = 3,
    kKeyInLock = 4,
    kDoorUnlocked = 5,
};
// The lock's outline, hatched through the paper: each stroke with the marker of the pencil's
// animation that draws it.
struct PencilStroke {
    int marker;
    const char* stroke;
};
inline constexpr PencilStroke kPencilStrokes[] = {
    {-210, "CH2-TolvarenWorkshop-DoorCU_scetch-patch-01_f"}, {-220, "CH2-TolvarenWorkshop-DoorCU_scetch-patch-02_f"},
    {-230, "CH2-TolvarenWorkshop-DoorCU_scetch-patch-03_f"}, {-240, "CH2-TolvarenWorkshop-DoorCU_scetch-patch-04_f"},
    {-250, "CH2-TolvarenWorkshop-DoorCU_scetch-patch-05_f"}, {-260, "CH2-TolvarenWorkshop-DoorCU_scetch-patch-06_f"},
    {-270, "CH2-TolvarenWorkshop-DoorCU_scetch-patch-07_f"},
};
// The wrapped present.
enum PresentState { kPresentWrapped = 0, kPresentCut = 1, kNightingaleTaken = 2 };

// Global keys: the completion of the hidden-object scene. (The basement's request to release its map
// lock is the basement's key.)
inline constexpr char16_t kHiddenObjectDone[] = u"CH2-TolvarenWorkshop-BowlHO_complete_no_object_name";

} // namespace Zuvo::tolvarenWorkshop
