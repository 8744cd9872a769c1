#pragma once
// Jaque Frois's workshop's profile keys, shared by its sources. All are scene bools stored under
// "CH2-JaqueFroisWorkshop_" and the key.

namespace Zuvo::jaque {

// Jaque: the first talk, the rubbing, the postcard, the ticket and the suit, the key.
inline constexpr char16_t kFirstTalkOver[] = u"isFirstSpeak";
inline constexpr char16_t kSchemeHandedOver[] = u"isInsertScheme";
inline constexpr char16_t kPostcardTaken[] = u"isTakePOSTCARD";
inline constexpr char16_t kTicketHandedOver[] = u"isInsertTICKET";
inline constexpr char16_t kSuitHandedOver[] = u"isInsertNOBLE_SUIT";
inline constexpr char16_t kKeyTaken[] = u"isTakeUNIVERSAL_KEY";
// The newspaper: the brush on it, and its large view.
inline constexpr char16_t kBrushTaken[] = u"isTakenBRUSH";
inline constexpr char16_t kLargeNewspaperSeen[] = u"isTakenViewNewsPapers";
// The nightingale choir: the nightingale put in, the sun taken.
inline constexpr char16_t kNightingaleIn[] = u"isInsNIGHTINGALE";
inline constexpr char16_t kSunTaken[] = u"isTakeSUN";

} // namespace Zuvo::jaque
