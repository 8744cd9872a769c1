#pragma once
// The cargo hold's profile keys, the state values of the barrel's four things and the ids of its
// close-ups, shared by the hold's sources. Scene keys are stored under "CH1-CargoHold_" and the key.

#include "locations/chapter1/LocationSmell.h"

namespace Zuvo::hold {

// Scene keys.
inline constexpr char16_t kWaxState[] = u"waxState";
inline constexpr char16_t kSealState[] = u"sealState";
inline constexpr char16_t kPatentState[] = u"patentState";
inline constexpr char16_t kBarrelState[] = u"barrelState";

// The hidden-object scene of the hold: non-zero once it is completed.
inline constexpr char16_t kHiddenObjectComplete[] = u"CH1-CargoHold-HO_complete_no_object_name";

// The sealing wax and the seal: not laid, laid on the barrel, melted or stamped.
inline constexpr int kNotLaid = 0;
inline constexpr int kLaid = 1;
inline constexpr int kUsed = 2;
// The patent: not laid, laid, its ribbon tied, sealed, the noble's patent taken.
inline constexpr int kPatentLaid = 1;
inline constexpr int kRibbonTied = 2;
inline constexpr int kPatentSealed = 3;
inline constexpr int kNoblesPatentTaken = 4;
// The barrel: the four things being gathered, ready to seal, sealed, done.
inline constexpr int kGathering = 0;
inline constexpr int kReadyToSeal = 1;
inline constexpr int kSealed = 2;
inline constexpr int kBarrelDone = 3;

// The algae smell by the hull.
inline constexpr LocationSmell kAlgaeSmell{
    16, "CATCHER_SMELL_ALGAE", "SMEELS_PALTICLE", "Smeels/CH1-CargoHold_Fly", 5.0f, 109};

// The barrel's close-up objects that the sealing drives.
inline constexpr char kSealHome[] = "CH1-CargoHold-BarrelCU_seal_s";
inline constexpr char kSealFlying[] = "CH1-CargoHold-BarrelCU_seal_a";
inline constexpr char kWaxHome[] = "CH1-CargoHold-BarrelCU_mask_f";
inline constexpr char kWaxStick[] = "CH1-CargoHold-BarrelCU_sealing-wax_a";
inline constexpr char kWaxShadow[] = "CH1-CargoHold-BarrelCU_sealing-wax_s";
inline constexpr char kWaxPatch[] = "CH1-CargoHold-BarrelCU_barel-wihout-sealing-wax-patch_f";
inline constexpr char kPatentPatch[] = "CH1-CargoHold-BarrelCU_without-patent_f";
inline constexpr char kRibbon[] = "CH1-CargoHold-BarrelCU_ribbon_f";
inline constexpr char kImpress[] = "CH1-CargoHold-BarrelCU_impress_f";
inline constexpr char kImpressAnimation[] = "IMPRESS_VAO";
inline constexpr const char* kMeltAnimations[] = {"SEALINGWAX01_VAO", "SEALINGWAX02_VAO", "SEALINGWAX03_VAO"};
// The wax stick's size while carried and flying home, and the size of its place on the barrel.
inline constexpr float kWaxStickWidth = 46.0f;
inline constexpr float kWaxStickHeight = 44.0f;
inline constexpr float kWaxHomeWidth = 112.0f;
inline constexpr float kWaxHomeHeight = 66.0f;
// The track marker of the stamping at the frame where the impression shows.
inline constexpr int kImpressMarker = -200;

} // namespace Zuvo::hold
