/*
 * Maps a location's scene name to the number of the music stream it plays, by a linear search
 * through a fixed table of 48 rows. A name missing from the table gets the shared stream 4, which
 * many rows also name outright.
 */
#include "scene/LocationMusic.h"

#include <string_view>

namespace Zuvo {
namespace {

constexpr int kMysticTheme = 4;

struct LocationTheme {
    std::string_view scene;
    int stream;
};

// "CH1-CraftQuarter" names no scene; the row is kept as the music table has it.
constexpr LocationTheme kThemes[] = {
    {"CH3-LairTolvaren", 4},      {"CE-Abbey", 4},
    {"CH2-NotreDameCathedral", 4}, {"CH2-Library", 4},
    {"CH3-GirlsHouse", 4},         {"CH2-Wardrobe", 4},
    {"CH1-StreetNew", 5},          {"CH1-Port", 5},
    {"CH2-TolvarenWorkshop", 5},   {"CH2-VersailleEntrance", 5},
    {"CE-Pier", 5},                {"CH1-FairSquareNew", 6},
    {"CH3-Lake", 6},               {"CE-AbbeyStreet", 6},
    {"CH3-Grass", 6},              {"CE-DeckShip", 6},
    {"CH1-CraftQuarter2-New", 6},  {"CH3-Caves", 6},
    {"CE-EntranceLondon", 6},      {"CH1-CraftQuarterNew", 7},
    {"CH3-Island", 7},             {"CH1-NobleQuarter", 7},
    {"CH3-Hippodrome", 7},         {"CH1-Ship", 7},
    {"CE-Embankment", 7},          {"CH1-CargoHold", 8},
    {"CH3-Tannery", 8},            {"CH2-JaqueFroisWorkshop", 8},
    {"CE-CaptainRoom", 8},         {"CH2-CeremonyHall", 8},
    {"CH3-ArdenneForest", 9},      {"CH1-ValerieHouseNew", 9},
    {"CH3-Cliff", 9},              {"CH3-LivingQuarter", 9},
    {"CE-MedicalTent", 9},         {"CE-Memorial", 9},
    {"CH2-NotreDammeSquare", 9},   {"CH1-ValerieRoomNew", 10},
    {"CH1-JacomoWorkshop", 10},    {"CH2-PalaceHall", 10},
    {"CH1-CaptainRoom", 10},       {"CE-NewtonTomb", 10},
    {"CH3-Stable", 10},            {"CH1-BeggarQuarter", 10},
    {"CH1-AntoinetteHouse", 10},   {"CH2-Basement", 10},
    {"CE-AbbeyRoof", 10},          {"CH1-CraftQuarter", 10},
};
// Guards the row count, so adding or removing a row must also change this number.
static_assert(std::size(kThemes) == 48);

} // namespace

int LocationMusicStream(const std::string& sceneName)
{
    // Comparison is exact and case-sensitive, and the first matching row wins, so a duplicated
    // name would use its earlier row.
    for (const LocationTheme& theme : kThemes)
        if (theme.scene == sceneName)
            return theme.stream;
    return kMysticTheme;
}

} // namespace Zuvo
