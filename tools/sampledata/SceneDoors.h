#pragma once
// The doors that scenes build in code over a catcher of their own (a door animation named "Dver01"
// in each of them): where each stands, over that catcher, and the doorway an open door shows. The
// scene's own folder of animations holds its door (VertexAnimationSamples.cpp); its description
// holds the doorway, one layer behind the door.

#include "gfx/KImage.h"
#include "tools/sampledata/SampleScene.h"

namespace sampledata {

struct DoorPlace {
    float x, y, width, height;
};

// Over the street's teleport into Valerie's house.
inline constexpr DoorPlace kStreetHouseDoor{555, 450, 110, 220};
// Over the hall's way to Valerie's room and the mini-game's lock on it.
inline constexpr DoorPlace kValerieRoomDoor{700, 320, 140, 240};
// Over the craft quarter's way to Tolvaren's workshop.
inline constexpr DoorPlace kTolvarenWorkshopDoor{680, 300, 100, 160};
// Over the port's way to Jacomo's workshop.
inline constexpr DoorPlace kJacomoWorkshopDoor{998, 160, 100, 190};
// Over the ship's way to the captain's room.
inline constexpr DoorPlace kCaptainRoomDoor{929, 360, 120, 220};

inline constexpr uint32_t kDoorwayDark = KImage::pixel(30, 25, 25, 255);

constexpr SceneObject doorway(const char* id, const DoorPlace& place, const char* attributes)
{
    return {"Picture", id, place.x, place.y, place.width, place.height, kDoorwayDark, attributes, "Doorway"};
}

} // namespace sampledata
