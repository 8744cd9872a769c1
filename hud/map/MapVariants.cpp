/*
 * Holds the three maps as constant tables and hands them out by reference, with CurrentMapVariant
 * choosing among them. Each map pairs two background images with a list of highlight regions
 * (image, position, size) and a list of location buttons. Each button names a scene key, the index
 * of its region within the same map, and its position. The tables are static constants, so the
 * returned references stay valid for the whole run.
 */
#include "hud/map/MapVariants.h"

#include "hud/map/Map.h"
#include "resources/Profile.h"

namespace Zuvo {
namespace {


// Entries are {image, x, y, width, height}. Their order sets the index that locations refer to, so
// reordering shifts the region of every location that points here.
constexpr MapRegion kFirstRegions[] = {
    {u"IMAGE_MAP_zone-1-colour_o", 327, 622, 186, 160},  {u"IMAGE_MAP_zone-2-colour_o", 442, 429, 240, 200},
    {u"IMAGE_MAP_zone-3-colour_o", 313, 326, 132, 104},  {u"IMAGE_MAP_zone-4-colour_o", 258, 201, 192, 266},
    {u"IMAGE_MAP_zone-5-colour_o", 674, 252, 182, 132},  {u"IMAGE_MAP_zone-6-colour_o", 584, 612, 168, 138},
    {u"IMAGE_MAP_zone-7-colour_o", 462, 209, 168, 154},  {u"IMAGE_MAP_zone-8-colour_o", 772, 218, 136, 110},
    {u"IMAGE_MAP_zone-9-colour_o", 493, 95, 156, 142},   {u"IMAGE_MAP_zone-10-colour_o", 912, 346, 442, 314},
    {u"IMAGE_MAP_zone-11-colour_o", 743, 138, 260, 174},
};

// Entries are {scene key, region index, x, y}. For example, CH1-Port uses region 2, the third
// entry, zone-3. Every index here falls within 0..10 of the eleven entries in kFirstRegions.
constexpr MapLocation kFirstLocations[] = {
    {u"CH1-StreetNew", 0, 358, 667},
    {u"CH1-ValerieHouseNew", 0, 301, 648},
    {u"CH1-ValerieRoomNew", 0, 268, 620},
    {u"CH1-FairSquareNew", 1, 486, 454},
    {u"CH1-CraftQuarterNew", 4, 670, 271},
    {u"CH1-CraftQuarter2-New", 4, 702, 198},
    {u"CH1-BeggarQuarter", 6, 486, 254},
    {u"CH1-Port", 2, 315, 359},
    {u"CH1-Ship", 3, 250, 259},
    {u"CH1-CargoHold", 3, 291, 277},
    {u"CH1-CaptainRoom", 3, 212, 289},
    {u"CH1-JacomoWorkshop", 2, 330, 299},
    {u"CH1-NobleQuarter", 5, 598, 609},
    {u"CH1-AntoinetteHouse", 5, 642, 631},
    {u"CH2-JaqueFroisWorkshop", 6, 452, 205},
    {u"CH3-Tannery", 7, 751, 194},
    {u"CH2-TolvarenWorkshop", 7, 779, 242},
    {u"CH2-Basement", 7, 821, 234},
    {u"CH3-Stable", 10, 708, 101},
    {u"CH3-Hippodrome", 10, 765, 135},
    {u"CH2-NotreDameCathedral", 8, 525, 94},
    {u"CH2-NotreDammeSquare", 8, 469, 135},
    {u"CH2-Wardrobe", 9, 926, 277},
    {u"CH2-CeremonyHall", 9, 966, 239},
    {u"CH2-Library", 9, 1013, 317},
    {u"CH2-PalaceHall", 9, 1016, 279},
    {u"CH2-VersailleEntrance", 9, 966, 344},
};

constexpr MapRegion kSecondRegions[] = {
    {u"IMAGE_MAP_zone-12-colour_o", 452, 631, 282, 156}, {u"IMAGE_MAP_zone-13-colour_o", 258, 484, 204, 130},
    {u"IMAGE_MAP_zone-14-colour_o", 424, 393, 234, 226}, {u"IMAGE_MAP_zone-15-colour_o", 309, 146, 196, 200},
    {u"IMAGE_MAP_zone-16-colour_o", 627, 447, 310, 278},
};

// The second map's indices run 0..4 over its five regions. CH3-GirlsHouse and CH3-Island share
// region 1, and CH3-ArdenneForest and CH3-Lake share region 0.
constexpr MapLocation kSecondLocations[] = {
    {u"CH3-LivingQuarter", 3, 312, 145}, {u"CH3-LairTolvaren", 2, 390, 367}, {u"CH3-Grass", 2, 461, 363},
    {u"CH3-Cliff", 4, 618, 446},         {u"CH3-Caves", 4, 562, 499},        {u"CH3-GirlsHouse", 1, 269, 444},
    {u"CH3-Island", 1, 298, 506},        {u"CH3-ArdenneForest", 0, 496, 665}, {u"CH3-Lake", 0, 392, 587},
};

constexpr MapRegion kBonusRegions[] = {
    {u"IMAGE_MAP_zone-17-colour_o", 421, 126, 266, 218}, {u"IMAGE_MAP_zone-18-colour_o", 580, 289, 156, 152},
    {u"IMAGE_MAP_zone-19-colour_o", 759, 358, 130, 130}, {u"IMAGE_MAP_zone-20-colour_o", 737, 428, 328, 166},
    {u"IMAGE_MAP_zone-21-colour_o", 1055, 426, 174, 180}, {u"IMAGE_MAP_zone-22-colour_o", 993, 341, 260, 180},
};

// Bonus indices run 0..5 over six regions. Several locations share region 5.
constexpr MapLocation kBonusLocations[] = {
    {u"CE-Pier", 3, 659, 384},         {u"CE-MedicalTent", 1, 566, 303}, {u"CE-EntranceLondon", 0, 406, 119},
    {u"CE-CaptainRoom", 2, 793, 382},  {u"CE-DeckShip", 2, 756, 375},    {u"CE-Abbey", 5, 1040, 320},
    {u"CE-AbbeyStreet", 5, 958, 368},  {u"CE-NewtonTomb", 5, 1093, 303}, {u"CE-Memorial", 4, 1042, 400},
    {u"CE-AbbeyRoof", 5, 983, 280},    {u"CE-Embankment", 1, 583, 253},
};

// The interactive background comes first, following the field order of MapVariant.
constexpr MapVariant kFirstMap{u"IMAGE_MAP_background_f2", u"IMAGE_MAP_background_f", kFirstRegions,
                               kFirstLocations};
constexpr MapVariant kSecondMap{u"IMAGE_MAP_background-2_f2", u"IMAGE_MAP_background-2_f", kSecondRegions,
                                kSecondLocations};
constexpr MapVariant kBonusMap{u"IMAGE_MAP_background-3_f2", u"IMAGE_MAP_background-3_f", kBonusRegions,
                               kBonusLocations};

} // namespace

const MapVariant& FirstMap()
{
    return kFirstMap;
}

const MapVariant& SecondMap()
{
    return kSecondMap;
}

const MapVariant& BonusMap()
{
    return kBonusMap;
}

const MapVariant& CurrentMapVariant()
{
    // Any slot other than the main story slot gets the bonus map, whatever the second-map flag
    // says.
    if (Profile::GetInstance()->GetCurrentSlot() != kMainStorySlot)
        return kBonusMap;
    // In the main slot, the profile flag written by Map::SetSecondMap selects the second map;
    // until it is set, the first map is used.
    return Map::IsSecondMap() ? kSecondMap : kFirstMap;
}

} // namespace Zuvo
