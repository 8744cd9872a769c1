#pragma once
// The three maps of the game (the first map, the second map from chapter 3 on, and the bonus
// chapter's) with their backgrounds, regions and location buttons, and the rule that picks one.

#include <span>

namespace Zuvo {

// The save slot of the main story, the only one whose map changes with the chapter.
inline constexpr int kMainStorySlot = 0;

struct MapRegion {
    const char16_t* image;
    float x;
    float y;
    float width;
    float height;
};

struct MapLocation {
    const char16_t* sceneKey;
    // Index into the same variant's regions.
    int region;
    float x;
    float y;
};

struct MapVariant {
    // Shown in interactive mode, and otherwise.
    const char16_t* interactiveBackground;
    const char16_t* background;
    std::span<const MapRegion> regions;
    std::span<const MapLocation> locations;
};

const MapVariant& FirstMap();
const MapVariant& SecondMap();
const MapVariant& BonusMap();
// The bonus map in any slot but the main game's; there the second map once it was set.
const MapVariant& CurrentMapVariant();

} // namespace Zuvo
