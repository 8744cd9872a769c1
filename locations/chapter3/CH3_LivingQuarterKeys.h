#pragma once
// The living quarter's profile keys, the ginger's smell and the hidden-object scene it opens, shared
// by the living quarter's sources. Scene keys are stored under "CH3-LivingQuarter_" and the key.

#include "locations/chapter1/LocationSmell.h"

namespace Zuvo::livingquarter {

// The ginger boiling on the brazier.
inline constexpr LocationSmell kGingerSmell{13, "CATCHER_SMELL", "SMELL", "CH3-LivingQuarter/TheSmellOfGinger_fly",
                                            4.2f, 362};

// Scene keys: the fishing rod.
inline constexpr char16_t kCoilIn[] = u"USE_ROD_PART";
inline constexpr char16_t kMagnetOn[] = u"USE_MAGNET";
inline constexpr char16_t kRodTaken[] = u"TAKE_ROD";
// The store and its hidden-object scene.
inline constexpr char16_t kCoinsIn[] = u"USE_COIN";
inline constexpr char16_t kStoreSearched[] = u"HIDDEN_COMPLETE";
// The kitchen's brazier.
inline constexpr char16_t kWaterOn[] = u"USE_BUCKET";
inline constexpr char16_t kGingerIn[] = u"USE_MANDRAGORA";
inline constexpr char16_t kSmellCaught[] = u"USE_SMELL_CATCHER";
// The bag: the compass picture on it, its four straps in the order they open, the bag open, and the
// compass arrow's bearing in degrees.
inline constexpr char16_t kCompassOn[] = u"USE_COMPAS";
inline constexpr char16_t kRightDownStrapOpen[] = u"is_RightDownBeltOpen";
inline constexpr char16_t kLeftUpStrapOpen[] = u"is_LeftUpBeltOpen";
inline constexpr char16_t kRightUpStrapOpen[] = u"is_RightUpBeltOpen";
inline constexpr char16_t kLeftDownStrapOpen[] = u"is_LeftDownBeltOpen";
inline constexpr char16_t kBagOpen[] = u"IS_BAG_OPENED";
inline constexpr char16_t kArrowBearing[] = u"ARROW_ROTATE_ANGLE";

// Global key: the store's hidden-object scene complete.
inline constexpr char16_t kStoreSearchDone[] = u"CH3-LivingQuarter-StoreHO_complete_no_object_name";

// A strap: its key, the bearing that opens it, its picture in the close-up and in the scene.
struct Strap {
    const char16_t* openKey;
    int bearing;
    const char* closeUpPicture;
    const char* scenePicture;
};
// In the order they open.
inline constexpr Strap kStraps[] = {
    {kRightDownStrapOpen, 150, "CH3-LivingQuarter-BagCU_beltRightDown_f", "CH3-LivingQuarter_beltDownRight_f"},
    {kLeftUpStrapOpen, 330, "CH3-LivingQuarter-BagCU_beltLeftUp_f", "CH3-LivingQuarter_beltUpLeft_f"},
    {kRightUpStrapOpen, 60, "CH3-LivingQuarter-BagCU_beltRightUp_f", "CH3-LivingQuarter_beltUpRight_f"},
    {kLeftDownStrapOpen, 240, "CH3-LivingQuarter-BagCU_beltLeftDown_f", "CH3-LivingQuarter_beltDownLeft_f"},
};

} // namespace Zuvo::livingquarter
