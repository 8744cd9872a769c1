#pragma once
// The organ melody game of the cathedral: its profile keys, hint objectives, sounds, texts and the
// element ids its code names.

namespace Zuvo::organgame {

// Scene keys (the scene's key and "_" go in front).
inline constexpr char16_t kNoteInserted[] = u"IS_NOTE_INSERTED";
inline constexpr char16_t kButtonInserted[] = u"IS_BUTTON_INSERTED";
inline constexpr char16_t kItemTaken[] = u"IS_ITEM_TAKEN";
inline constexpr char16_t kNoteRead[] = u"IS_NOTE_READED";
inline constexpr char16_t kCurrentLevel[] = u"currentLevel";
// Global: the letters entered on the current level.
inline constexpr char16_t kEnteredLetters[] = u"CH2-NotreDameCathedral-OrganMG_level";

inline constexpr char16_t kNoteItem[] = u"CH2-NOTE";
inline constexpr char16_t kOrganKeyItem[] = u"CH2-BUTTON-ORGAN";
inline constexpr char16_t kReward[] = u"CH2-LETTER-L";

inline constexpr int kOrganKeyObjective = 164;
inline constexpr int kNoteObjective = 165;
inline constexpr int kLetterObjective = 166;
inline constexpr int kNoteReadObjective = 167;
inline constexpr int kComicJournalNote = 37;

inline constexpr char kInsertNoteSound[] = "CH2_NotreDameCathedral/insert_paper";
inline constexpr char kInsertKeySound[] = "CH2_NotreDameCathedral/insert_plastic_detail_2";
inline constexpr char kWinSound[] = "CH2_NotreDameCathedral/organ_mg_win";
inline constexpr char kCoverSound[] = "CH2_NotreDameCathedral/open_wood_secret";
inline constexpr char16_t kAmbient[] = u"Res/Sounds/Music/ambients/interior_ambience.ogg";
inline constexpr char16_t kDust[] = u"StandartDust";

inline constexpr char16_t kPanelTitle[] = u"CH2_NotreDameCathedral_OrganMG";
inline constexpr char16_t kMissingItemRemark[] = u"bb_there_is_an_item_missing_here";
inline constexpr char16_t kWrongKeyRemark[] = u"CH2_NotreDameCathedral_OrganMG_wrong_click";

// Element ids: fragments that pick the pieces out of the description, and whole ids.
inline constexpr char kKeyFragment[] = "_button-";
inline constexpr char kSymbolFragment[] = "_symbol-";
inline constexpr char kColourFragment[] = "_colour-";
inline constexpr char kPatchFragment[] = "_close-tube-patch-";
inline constexpr char kLampFragment[] = "-progress_f";
inline constexpr char kResetFragment[] = "-button-not-push-text_f";
inline constexpr char kLampFormat[] = "CH2-NotreDameCathedral-OrganMG_%02d-progress_f";
inline constexpr char kResetPushed[] = "CH2-NotreDameCathedral-OrganMG_reset-button-push-text_f";
inline constexpr char kResetBase[] = "CH2-NotreDameCathedral-OrganMG_reset-button-not-push-base_f";
inline constexpr char kWithoutNote[] = "CH2-NotreDameCathedral-OrganMG_mg-not-active-without-note_f";
inline constexpr char kWithoutKey[] = "CH2-NotreDameCathedral-OrganMG_mg-not-active-without-button_f";
inline constexpr char kNotePaper[] = "CH2-NotreDameCathedral-OrganMG_note-paper_f";
inline constexpr char kLetter[] = "inv_CH2-LETTER-L_o";
inline constexpr char kNoteCatcher[] = "CATCHER_CU_NOTE";

// The note paper's close-up and the comic it plays.
inline constexpr char kNoteCloseUp[] = "CH2-NotreDameCathedral-OrganMGnote";
inline constexpr char kNoteText[] = "TEXT_1";
inline constexpr char kNoteBackground[] = "CH2-NotreDameCathedral-OrganMGnote_background_f";
inline constexpr char kNoteClick[] = "CATHCER_NOTE_CLICK";
inline constexpr char16_t kCoverAnimation[] = u"OpenCover";
inline constexpr const char16_t* kComicPages[] = {u"OrganMGnote01", u"OrganMGnote02", u"OrganMGnote03",
                                                   u"OrganMGnote04"};
inline constexpr const char16_t* kComicLines[] = {
    u"CT_CH2_NOTREDAMECATHEDRAL_ORGANMG_COMIX_1", u"CT_CH2_NOTREDAMECATHEDRAL_ORGANMG_COMIX_2",
    u"CT_CH2_NOTREDAMECATHEDRAL_ORGANMG_COMIX_3", u"CT_CH2_NOTREDAMECATHEDRAL_ORGANMG_COMIX_4"};
// The voices of the comic's lines, in line order (the third and fourth lines swap their files).
inline constexpr const char16_t* kComicVoices[] = {
    u"Res/Sounds/voices/CH2_OrganMG/MC_4_CH2_Organ_MiniGame1.ogg",
    u"Res/Sounds/voices/CH2_OrganMG/MC_4_CH2_Organ_MiniGame2.ogg",
    u"Res/Sounds/voices/CH2_OrganMG/MC_4_CH2_Organ_MiniGame4.ogg",
    u"Res/Sounds/voices/CH2_OrganMG/MC_4_CH2_Organ_MiniGame3.ogg"};

} // namespace Zuvo::organgame
