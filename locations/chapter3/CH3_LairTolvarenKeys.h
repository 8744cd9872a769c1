#pragma once
// The lair's profile keys, the story keys it shares with the island and the journal, and the fixed
// values of the tackle box's steps. Scene keys are stored under "CH3-LairTolvaren_" and the key.

namespace Zuvo::lair {

// Scene keys: the curtains, the pistol held out, the two movies started.
inline constexpr char16_t kCurtainsOpen[] = u"IS_SHTORA_TAKEN";
inline constexpr char16_t kPistolHeldOut[] = u"IS_PISTOL_TAKE";
inline constexpr char16_t kTolvarenMovieStarted[] = u"VIDEO_MOVIE_PLAY";
inline constexpr char16_t kReunionMovieStarted[] = u"VOSS_MOVIE_PLAY";
inline constexpr char16_t kLoadedAfterGame[] = u"isSceneLoadFromGame";

// Scene ints: the tackle box's steps. Each key holds its own fixed value once its step is done and is
// only ever compared with that value.
inline constexpr char16_t kFirstLift[] = u"IS_FIRST";
inline constexpr char16_t kPliersOut[] = u"IS_FIRST_MOVE";
inline constexpr char16_t kSecondLift[] = u"IS_SECOND";
inline constexpr char16_t kPotteryOut[] = u"IS_SECOND_MOVE";
inline constexpr char16_t kThirdLift[] = u"IS_COIL_READY";
inline constexpr char16_t kCoilFree[] = u"IS_YOU_CAN_TAKE_COIL";
inline constexpr char16_t kCoilTaken[] = u"IS_NOTE_FREE";
inline constexpr char16_t kNoteLive[] = u"IS_NOTE_TAKEN";
inline constexpr char16_t kNoteRead[] = u"IS_NOTE_READED";
inline constexpr int kFirstLiftValue = 5;
inline constexpr int kPliersOutValue = 6;
inline constexpr int kSecondLiftValue = 7;
inline constexpr int kPotteryOutValue = 8;
inline constexpr int kThirdLiftValue = 2;
inline constexpr int kCoilFreeValue = 3;
inline constexpr int kCoilTakenValue = 9;
inline constexpr int kNoteLiveValue = 10;
inline constexpr int kNoteReadValue = 11;

// Global keys: the sisters' story, the first-visit movie, Antoinette's plea, the pistol (the island
// reads it), the hidden-object scene's completion.
inline constexpr char16_t kSistersReunited[] = u"IS_SISTERS_REUNION";
inline constexpr char16_t kSistersTalked[] = u"IS_SISTERS_TALK";
inline constexpr char16_t kPistolTaken[] = u"isPistoleUsed";
inline constexpr char16_t kTolvarenMoviePlayed[] = u"Is_Video_Played";
inline constexpr char16_t kPleaStarted[] = u"IS_ANTOINETTE_FINISH";
inline constexpr char16_t kPleaClosed[] = u"IS_ANTOINETTE_SPEECH_BEFORE_RELEASE";
inline constexpr char16_t kHiddenObjectDone[] = u"CH3-LairTolvaren-HO_complete_no_object_name";

// The release mini-game, whose state the mini-game frame keeps under "<game>_GAME_STATE".
inline constexpr char16_t kReleaseGame[] = u"CH3-LairTolvaren-MG";

} // namespace Zuvo::lair
