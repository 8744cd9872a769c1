#pragma once
// The abbey roof's beam game: its profile keys, the ids it looks up and the crystals' fixed layout.

#include "app/TextTools.h"

#include <array>
#include <string>

namespace Zuvo::stonegame {

inline constexpr int kCrystalCount = 6;
inline constexpr int kOrientationCount = 3;

// One crystal. The beam ids follow the pictures, not the crystal numbers: this table alone binds a
// crystal's orientation to the beam it sends and the crystal that beam reaches (by number, 1..6).
struct CrystalLayout {
    int initialOrientation;
    float x, y, width, height; // of the turning sprites; the click area takes the same
    std::array<int, kOrientationCount> targets;
    std::array<const char*, kOrientationCount> beams;
};

// With every crystal in orientation 0 the light runs 1, 2, 3, 4, 5, 6, and crystal 6 sends it into
// the stone (itself).
inline constexpr std::array<CrystalLayout, kCrystalCount> kCrystals{{
    {2, 608, 209, 80, 96, {2, 5, 3},
     {"DestroyingOfStoneMG_beam1-3_lm2", "DestroyingOfStoneMG_beam1-1-1_lm2", "DestroyingOfStoneMG_beam5-3_lm2"}},
    {0, 256, 476, 132, 162, {3, 5, 6},
     {"DestroyingOfStoneMG_beam3-2_lm2", "DestroyingOfStoneMG_beam3-3_lm2", "DestroyingOfStoneMG_beam4-3_lm2"}},
    {2, 1043, 463, 144, 170, {4, 1, 6},
     {"DestroyingOfStoneMG_beam5-1_lm2", "DestroyingOfStoneMG_beam5-2_lm2", "DestroyingOfStoneMG_beam6-2_lm2"}},
    {1, 867, 277, 112, 134, {5, 1, 6},
     {"DestroyingOfStoneMG_beam2-3_lm2", "DestroyingOfStoneMG_beam1-2_lm2", "DestroyingOfStoneMG_beam6-1_lm2"}},
    {1, 381, 268, 102, 136, {6, 2, 1},
     {"DestroyingOfStoneMG_beam6-3_lm2", "DestroyingOfStoneMG_beam2-1_lm2", "DestroyingOfStoneMG_beam1-1_lm2"}},
    {0, 695, 544, 170, 218, {6, 3, 2},
     {"DestroyingOfStoneMG_beam6-4_lm2", "DestroyingOfStoneMG_beam4-1_lm2", "DestroyingOfStoneMG_beam3-1_lm2"}},
}};

// The turning sprites lie here; a crystal's click area lies this much further back.
inline constexpr int kTurnSpriteLayer = 29;
inline constexpr int kClickAreaLayerOffset = 10;

// Scene key of a crystal's orientation, by its index.
inline std::u16string OrientationKey(int index)
{
    return u"Obj-" + WidenString(std::to_string(index));
}
// Global: 1 once the bonus chapter's last puzzle is won or skipped.
inline constexpr char16_t kWonKey[] = u"IS_GAME_WIN_113";

inline constexpr char kStone[] = "DestroyingOfStoneMG_magic-stoune-a_f";
inline constexpr char kFinalMovie[] = "THIRD_MOV";
inline constexpr char16_t kExplosion[] = u"CristalExplosion";

} // namespace Zuvo::stonegame
