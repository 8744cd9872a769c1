#pragma once
// The tannery's two saddle scenes: the leather seat they take, the saddle the exchange gives, their
// ambience, texts, sounds, hint objectives, the profile keys of the patch puzzle and the element ids
// its code names.

namespace Zuvo::saddle {

inline constexpr char16_t kLeatherSeat[] = u"CH3-LEATHER-SEAT";
inline constexpr char16_t kSaddle[] = u"CH3-SADDLE";

inline constexpr char16_t kAmbient[] = u"Res/Sounds/Music/ambients/interior_ambience.ogg";
inline constexpr char16_t kMissingItemRemark[] = u"bb_there_is_an_item_missing_here";
inline constexpr char16_t kPanelTitle[] = u"CH3_TANNERY_SADDLE_MG_DESCRIPTION";

inline constexpr char kSeatSound[] = "CH3_Tannery/insert_leather";
inline constexpr char kPlacedSound[] = "CH3_Tannery/put_leather";
inline constexpr char kResetSound[] = "CH3_Tannery/mg_reset_leather";

inline constexpr int kSeatObjective = 366;
inline constexpr int kSolvedObjective = 367;

// Scene keys: the patches placed, and per patch key k (1-based: "%d" is k + 1) k once it is placed,
// -2 after a reset.
inline constexpr char16_t kPlacedCountKey[] = u"IS_COUNTER";
inline constexpr char16_t kPatchSetKey[] = u"IS_ZAPLATKA%d_SET";
inline constexpr int kPatchNotSet = -2;

// A patch numbered n (1..10, "%02d") has a loose look the player drags and a placed look on the
// saddle.
inline constexpr char kLoosePatchId[] = "CH3-Tannery-SaddleMG_piece-%02d_z";
inline constexpr char kPlacedPatchId[] = "CH3-Tannery-SaddleMG_piece-%02d_f";
// The name a patch answers to besides its element id: its number without the leading zero, then the
// look's letter of its element ("z" loose, "f" placed).
inline constexpr char kPatchName[] = "CH3-Tannery-SaddleMG_patch-%d_%c";
inline constexpr char kBasisId[] = "CH3-Tannery-SaddleMG_basis_f";
inline constexpr char kResetButtonId[] = "CH3-Tannery-SaddleMG_reset-button-not-push_f";
inline constexpr char kResetLabelId[] = "CH3-Tannery-SaddleMG_reset-button-not-push-text_f";
inline constexpr char kResetPushedLabelId[] = "CH3-Tannery-SaddleMG_reset-button-base-text_f";
inline constexpr char kResetLightId[] = "CH3-Tannery-SaddleMG_reset-button-light_lm2";

} // namespace Zuvo::saddle
