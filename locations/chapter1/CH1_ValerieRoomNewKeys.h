#pragma once
// Valerie's room's profile keys and the story keys it writes for other scenes, shared by the room's
// sources. Scene keys are stored under "CH1-ValerieRoomNew_" and the key.

#include "locations/chapter1/LocationSmell.h"

namespace Zuvo::valerieroom {

// The flowers' smell.
inline constexpr LocationSmell kRoomSmell{15, "CATHCER_FLOWER", "SMEELS_PALTICLE", "Smeels/CH1-ValerieRoom_Fly", 5.0f, 21};

// Scene keys.
inline constexpr char16_t kPillowMoved[] = u"isPillowMove";
inline constexpr char16_t kRopeCut[] = u"isRope";
inline constexpr char16_t kRopeTaken[] = u"isGetROPE";
inline constexpr char16_t kNoteRead[] = u"isNoteRead";
inline constexpr char16_t kCasketOpen[] = u"isCasketOpen";
inline constexpr char16_t kLetterRead[] = u"isTakeLetter";
inline constexpr char16_t kBlueJewelTaken[] = u"isTakeDiamond";
inline constexpr char16_t kSealTaken[] = u"isTakeStamp";
inline constexpr char16_t kRecipeTaken[] = u"isRecipeTaken";
inline constexpr char16_t kGreenJewelSet[] = u"jewelGreenInserted";
inline constexpr char16_t kRedJewelSet[] = u"jewelRedInserted";
inline constexpr char16_t kBlueJewelSet[] = u"jewelBlueInserted";
inline constexpr char16_t kPatentState[] = u"patentState";

// Global keys: the two facts the rest of the chapter waits for, and two records of the room.
inline constexpr char16_t kRoomNoteRead[] = u"IS_VALERY_ROOM_NOTE_READ";
inline constexpr char16_t kCylinderTaken[] = u"IS_C1_VALERIE_ROOM_CYLINDER_TAKEN";
inline constexpr char16_t kNoteOpened[] = u"IS_C1_VALERIE_ROOM_NOTE_READED";
inline constexpr char16_t kRopeTakenRecord[] = u"IS_C1_VALERIE_ROOM_ROPE_TAKEN";

// The patent's states.
inline constexpr int kGlassShut = 0;
inline constexpr int kGlassOpen = 1;
inline constexpr int kPatentTaken = 2;

} // namespace Zuvo::valerieroom
