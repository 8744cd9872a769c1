// Which locations are open on the map, and the story locks that close groups of them.

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "hud/map/Map.h"

#include <span>

namespace Zuvo {
namespace {

// Reads of this key fall back to kUnknownLocation when it was never written.
constexpr char16_t kCurrentLocationKey[] = u"CURRENT_KEY_SCENE_LOCATION_NAME";
constexpr char16_t kUnknownLocation[] = u"unknown_location";
// The open state of each location is a profile integer named after its scene key. For example,
// "CH1-Port" is stored under "CH1-Port_MAP_STATE".
constexpr char16_t kStateFormat[] = u"%s_MAP_STATE";
constexpr char16_t kSecondMapKey[] = u"IS_MAP_SECOND";
constexpr char16_t kForcedTeleportKey[] = u"Map__SetForcedNextTeleport";
// Only the exact value kOpen counts as open; any other stored number reads as closed.
constexpr int kOpen = 1;
constexpr int kClosed = 0;

// Each list below is a group of scene keys that one lock or close call handles together. A
// location may be in several groups, and each lock keeps its own memory of it under its own lock
// word.
constexpr const char16_t* kValeryLocations[] = {u"CH1-ValerieHouseNew", u"CH1-ValerieRoomNew"};
constexpr const char16_t* kJacomoLocations[] = {u"CH1-JacomoWorkshop"};
constexpr const char16_t* kBasementLocations[] = {
    u"CH1-StreetNew",          u"CH1-ValerieHouseNew",   u"CH1-ValerieRoomNew",    u"CH1-FairSquareNew",
    u"CH1-CraftQuarterNew",    u"CH1-CraftQuarter2-New", u"CH1-BeggarQuarter",     u"CH1-Port",
    u"CH1-Ship",               u"CH1-CargoHold",         u"CH1-CaptainRoom",       u"CH1-JacomoWorkshop",
    u"CH1-NobleQuarter",       u"CH1-AntoinetteHouse",   u"CH2-JaqueFroisWorkshop", u"CH3-Tannery",
    u"CH2-TolvarenWorkshop",   u"CH3-Stable",            u"CH3-Hippodrome",        u"CH2-NotreDameCathedral",
    u"CH2-NotreDammeSquare",   u"CH2-Wardrobe",          u"CH2-CeremonyHall",      u"CH2-Library",
    u"CH2-PalaceHall",         u"CH2-VersailleEntrance",
};
constexpr const char16_t* kGastonBoomLocations[] = {
    u"CH1-StreetNew",        u"CH1-ValerieHouseNew",    u"CH1-ValerieRoomNew",   u"CH1-FairSquareNew",
    u"CH1-BeggarQuarter",    u"CH1-Port",               u"CH1-Ship",             u"CH1-CargoHold",
    u"CH1-CaptainRoom",      u"CH1-JacomoWorkshop",     u"CH1-NobleQuarter",     u"CH1-AntoinetteHouse",
    u"CH2-JaqueFroisWorkshop", u"CH2-NotreDameCathedral", u"CH2-NotreDammeSquare", u"CH2-Wardrobe",
    u"CH2-CeremonyHall",     u"CH2-Library",            u"CH2-PalaceHall",       u"CH2-VersailleEntrance",
};
// The two chapter 3 lists differ only in which of CH3-GirlsHouse and CH3-Island stays out of the
// close.
constexpr const char16_t* kChapter3ExceptGirlsHouse[] = {
    u"CH3-LivingQuarter", u"CH3-LairTolvaren",  u"CH3-Grass", u"CH3-Cliff",
    u"CH3-Caves",         u"CH3-ArdenneForest", u"CH3-Lake",  u"CH3-Island",
};
constexpr const char16_t* kChapter3ExceptIsland[] = {
    u"CH3-LivingQuarter", u"CH3-LairTolvaren",  u"CH3-Grass", u"CH3-Cliff",
    u"CH3-Caves",         u"CH3-GirlsHouse",    u"CH3-ArdenneForest", u"CH3-Lake",
};

std::u16string StateKey(const std::u16string& sceneKey)
{
    return StrFormatW(kStateFormat, sceneKey.c_str());
}

// Closes the locations, remembering under the lock word which of them were open.
void Lock(std::span<const char16_t* const> locations, const std::u16string& lockWord)
{
    for (const char16_t* location : locations) {
        // The memory key is the scene key with the lock word appended, e.g.
        // "CH1-JacomoWorkshopMap__SuperBlockingJacomo". A second Lock before a Release reads the
        // already closed states, so it overwrites the memory with false.
        SetGlobalBool(location + lockWord, IsMapLocationOpen(location));
        CloseMapLocation(location);
    }
}

// Reopens the locations that were open when the lock closed them; the memory stays as it is.
void Release(std::span<const char16_t* const> locations, const std::u16string& lockWord)
{
    // A location whose memory was never written reads as false and stays closed.
    for (const char16_t* location : locations)
        if (GetGlobalBool(location + lockWord, false))
            OpenMapLocation(location);
}

void LockOrRelease(std::span<const char16_t* const> locations, const std::u16string& lockWord, bool release)
{
    if (release)
        Release(locations, lockWord);
    else
        Lock(locations, lockWord);
}

// No memory is written, so Release cannot reopen what this closes.
void CloseAll(std::span<const char16_t* const> locations)
{
    for (const char16_t* location : locations)
        CloseMapLocation(location);
}

} // namespace

std::u16string GetCurrentMapLocation()
{
    return GetGlobalString(kCurrentLocationKey, kUnknownLocation);
}

bool IsMapLocationOpen(const std::u16string& sceneKey)
{
    // A location that was never opened reads as closed.
    return GetGlobalInt(StateKey(sceneKey), kClosed) == kOpen;
}

void OpenMapLocation(const std::u16string& sceneKey)
{
    SetGlobalInt(StateKey(sceneKey), kOpen);
}

void CloseMapLocation(const std::u16string& sceneKey)
{
    SetGlobalInt(StateKey(sceneKey), kClosed);
}

void Map::SuperBlockingValery(bool release)
{
    // This lock shares both Valerie rooms with the basement lock. Releasing it reopens them from
    // its own memory, even while the basement lock still holds them closed.
    LockOrRelease(kValeryLocations, u"Map__SuperBlockingValery", release);
}

void Map::SuperBlockingBasement(bool release)
{
    LockOrRelease(kBasementLocations, u"Map__SuperBlockingBasement", release);
}

void Map::SuperBlockingJacomo()
{
    // Only locks, never releases, so the written memory is read only by a Release with this same
    // lock word.
    Lock(kJacomoLocations, u"Map__SuperBlockingJacomo");
}

void Map::SuperBlockingGastonBoom()
{
    Lock(kGastonBoomLocations, u"Map__SuperBlockingGastonBoom");
}

void Map::CloseChapter3ExceptGirlsHouse()
{
    CloseAll(kChapter3ExceptGirlsHouse);
}

void Map::CloseChapter3ExceptIsland()
{
    CloseAll(kChapter3ExceptIsland);
}

void Map::SetForcedNextTeleport(const std::string& sceneKey)
{
    // The key is widened to UTF-16 and stored for GetForcedNextTeleport, which reads an empty
    // string when it was never set.
    SetGlobalString(kForcedTeleportKey, WidenString(sceneKey));
}

void Map::SetSecondMap()
{
    // Nothing here clears the flag. Once set, it selects the second map in the main story slot.
    SetGlobalInt(kSecondMapKey, 1);
}

bool Map::IsSecondMap()
{
    return GetGlobalInt(kSecondMapKey, 0) != 0;
}

std::u16string GetForcedNextTeleport()
{
    return GetGlobalString(kForcedTeleportKey, u"");
}

} // namespace Zuvo
