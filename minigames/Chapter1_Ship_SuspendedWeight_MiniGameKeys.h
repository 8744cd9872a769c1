#pragma once
// The ship weights game's profile keys, hint objectives and the ids of its scene description.
// Scene keys are stored under "CH1-Ship-SuspendedWeightMG_" and the key.

namespace Zuvo::shipweights {

// Scene keys: the hook each weight hangs on ("Obj-000".."Obj-007") and the ship's place on its rail.
inline constexpr char16_t kWeightSlotKey[] = u"Obj-%03d";
inline constexpr char16_t kShipKey[] = u"ship";

// Hint objectives: the ship given, the weights sorted.
inline constexpr int kShipGivenObjective = 82;
inline constexpr int kSolvedObjective = 83;

// Start item and what an empty hand hears.
inline constexpr char16_t kStartItem[] = u"CH1-SHIP";
inline constexpr char16_t kEmptyHandText[] = u"CH1-ship_suspended_weight-minigame_click";
inline constexpr char16_t kTitleText[] = u"CH1-ship_suspended_weight-minigame";

// Elements of the scene description.
inline constexpr char kCover[] = "CH1-Ship-SuspendedWeightMG_mg-without-ship-patch_f";
inline constexpr char kShipPicture[] = "CH1-Ship-SuspendedWeightMG_ship_f";
inline constexpr char kSteeringWheel[] = "CH1-Ship-SuspendedWeightMG_steering-wheel-programmer-animation_f";
// The weights' pictures in the description only mark where they were drawn; the weights are made
// in code.
inline constexpr const char* kWeightPlaceholders[] = {
    "CH1-Ship-SuspendedWeightMG_air-1-weight_f",   "CH1-Ship-SuspendedWeightMG_air-2-weight_f",
    "CH1-Ship-SuspendedWeightMG_air-3-weight_f",   "CH1-Ship-SuspendedWeightMG_air-4-weight_f",
    "CH1-Ship-SuspendedWeightMG_water-1-weight_f", "CH1-Ship-SuspendedWeightMG_water-2-weight_f",
    "CH1-Ship-SuspendedWeightMG_water-3-weight_f", "CH1-Ship-SuspendedWeightMG_water-4-weight_f"};

// The weights are made in code; their ids name them to the scene's tools ("weight-0".."weight-7").
inline constexpr char kWeightId[] = "CH1-Ship-SuspendedWeightMG_weight-%d";

// Vertex animations: the rope that lifts the cargo at the win, the waves under the ship.
inline constexpr char16_t kRopeAnimation[] = u"Verovka01";
inline constexpr char16_t kWavesAnimation[] = u"Volni01";

} // namespace Zuvo::shipweights
