#pragma once
// The street's profile keys and the story keys of other scenes that it reads, shared by the street's
// sources. Scene keys are stored under "CH1-StreetNew_" and the key.

#include "locations/chapter1/LocationSmell.h"

namespace Zuvo::street {

// Scene keys.
inline constexpr char16_t kDoorState[] = u"doorState";
inline constexpr char16_t kBrushState[] = u"brashState";
inline constexpr char16_t kGastonState[] = u"Gaston_state";
inline constexpr char16_t kKeyGiven[] = u"hasAlreadyGivenKey";
inline constexpr char16_t kPinTaken[] = u"isGetCH1PIN";
inline constexpr char16_t kWantedSeen[] = u"isViewWanted";
inline constexpr char16_t kNoteTaken[] = u"IsNoteTaken";
inline constexpr char16_t kAfterRoomApplied[] = u"IsPlayPobegMovie";
inline constexpr char16_t kActionMusicStarted[] = u"startActionMusic";
inline constexpr char16_t kEnterHouseRemarkShown[] = u"Is_BB_YouCanEnterHouseShown";
inline constexpr char16_t kFirstRun[] = u"IS_FIRST_RUN";
inline constexpr char16_t kQuestionAnswered[] = u"IS_DLG_SHOWED";
inline constexpr char16_t kFirstMonologSeen[] = u"IsSowAfterPerson";

// Global keys.
inline constexpr char16_t kRoomNoteRead[] = u"IS_VALERY_ROOM_NOTE_READ";
inline constexpr char16_t kRoomCylinderTaken[] = u"IS_C1_VALERIE_ROOM_CYLINDER_TAKEN";
inline constexpr char16_t kMaskUsed[] = u"Mask_Use_On_Hause";
inline constexpr char16_t kValeryBlocked[] = u"Valery_Blocking_On_Strit";
inline constexpr char16_t kMiniGameState[] = u"CH1-Street-HurdyGyrdyMG_GAME_STATE";
inline constexpr char16_t kKnifeUsedHere[] = u"isKnifeApply_Street";
inline constexpr char16_t kKnifeUsedInRoom[] = u"isKnifeApply_VRoom";
inline constexpr char16_t kKnifeUsedInCraftQuarter[] = u"isKnifeApply_CrQuart";

// The street's smell, free once the blazon is taken.
inline constexpr LocationSmell kSmell{14, "CATHCER_CHARACTER_ODOR", 6, "Smeels/CH1-StreetNew_Fly"};

// Door, vine and Gaston states.
inline constexpr int kDoorLocked = 0;
inline constexpr int kKeyInLock = 1;
inline constexpr int kDoorOpen = 2;
inline constexpr int kVineIntact = 0;
inline constexpr int kVineCut = 1;
inline constexpr int kBlazonTaken = 2;
inline constexpr int kGastonStands = 0;
inline constexpr int kGastonHoldsKey = 1;
inline constexpr int kGastonHandEmpty = 2;
// The mini-game's state before it has been played, and once solved.
inline constexpr int kMiniGameNotStarted = 2;
inline constexpr int kMiniGameSolved = 1;

} // namespace Zuvo::street
