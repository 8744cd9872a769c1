// The hall of Valerie's house (locations/chapter1/CH1_ValerieHouse_New.h): the table with its lock,
// the knife, the red jewel and the letter; the leaflet of three sheets; the door to Valerie's room
// and the house mini-game's lock on it; the way back to the street that the smoke cut-scene takes;
// the smoke's light and stills, the candles' dust; its three close-ups, its texts, sounds, ambient
// loops and the smoke movie.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleMovies.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneDoors.h"
#include "tools/sampledata/SceneRows.h"

#include <deque>
#include <string>
#include <vector>

namespace sampledata {
namespace {

constexpr uint32_t kValerieHouseNewHall = KImage::pixel(90, 70, 60, 255);
constexpr uint32_t kValerieHouseNewWood = KImage::pixel(120, 80, 40, 255);
constexpr uint32_t kValerieHouseNewPaper = KImage::pixel(215, 205, 170, 255);
constexpr uint32_t kValerieHouseNewSteel = KImage::pixel(150, 160, 170, 255);
constexpr uint32_t kRuby = KImage::pixel(170, 30, 40, 255);
constexpr uint32_t kValerieHouseNewSmoke = KImage::pixel(150, 150, 150, 255);

const SampleScene kValerieHouseNewHallScene{
    "CH1-ValerieHouseNew",
    {
        {"Picture", "CH1-ValerieHouse_background_f", 640, 384, 1280, 768, kValerieHouseNewHall, "layer=\"31\""},
        {"Picture", "CH1-ValerieHouse_window_f", 260, 180, 160, 200, kPanelBlue, "layer=\"25\""},
        // Behind the door to Valerie's room.
        doorway("CH1-ValerieHouse_doorway_f", kValerieRoomDoor, "layer=\"27\""),
        // The table, shut, with the knife and the letter seen from the hall.
        {"Picture", "CH1-ValerieHouse_table_f", 960, 520, 300, 170, kValerieHouseNewWood, "layer=\"20\""},
        {"Picture", "CH1-ValerieHouse_table-close-patch_f", 960, 480, 240, 60, kPanelBrown, "layer=\"18\""},
        {"Picture", "CH1-ValerieHouse_knife_f", 910, 455, 90, 20, kValerieHouseNewSteel, "layer=\"17\""},
        {"Picture", "CH1-ValerieHouse_letter_f", 1010, 455, 80, 40, kValerieHouseNewPaper, "layer=\"17\""},
        {"CatcherCloseUp", "CATCHER_CU_TABLE", 960, 500, 300, 190, 0,
         "closeUpId=\"CH1-ValerieHouse-TableCU\" frameType=\"square\" layer=\"2\""},
        // The leaflet on the chest.
        {"Picture", "CH1-ValerieHouse_leaflet_f", 300, 560, 130, 90, kValerieHouseNewPaper, "layer=\"18\""},
        {"CatcherCloseUp", "CATCHER_CU_LEAFLET", 300, 560, 150, 110, 0,
         "closeUpId=\"CH1-ValerieHouse-LeafletCU\" frameType=\"square\" layer=\"2\""},
        // The door to Valerie's room, and the mini-game's lock on it until it is solved.
        {"CatcherTeleport", "CATHCER_TELEPORT_TO_VALERI_ROOM", 700, 320, 140, 240, 0,
         "sceneId=\"CH1-ValerieRoomNew\" transitToSceneActivator=\"\" teleportDirection=\"8\" layer=\"5\""},
        {"CatcherTeleport", "CATHCER_TELEPORT_TO_VALERI_ROOM_MG", 700, 320, 140, 240, 0,
         "sceneId=\"Ch1-Valeri-house-mg\" zoom=\"\" layer=\"5\""},
        // The way out that only the end of the smoke cut-scene takes.
        {"CatcherTeleport", "CATHCER_TELEPORT_BACK", 70, 400, 100, 300, 0,
         "sceneId=\"CH1-StreetNew\" teleportDirection=\"4\" layer=\"5\""},
        // The candles and their dust.
        {"MagicParticleObj", "DUST_CANDLE_LEFT_COLUMN_MP", 200, 220, 0, 0, 0,
         "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" playAlways=\"\" layer=\"12\""},
        {"VertexAnimObj", "WTORARIGHT_VAO", 1120, 200, 0, 0, 0, "animName=\"cloth\" changeDefaultPos=\"\" layer=\"14\""},
        // The smoke, once Valerie's room is done.
        {"Picture", "CH1-ValerieHouse_smoke-1_sm", 640, 200, 500, 160, kValerieHouseNewSmoke, "layer=\"9\""},
        {"Picture", "CH1-ValerieHouse_smoke-2_sm", 660, 230, 500, 160, kValerieHouseNewSmoke, "layer=\"9\""},
        {"CrossFadeObj", "CH1-ValerieHouse_smoke", 0, 0, 0, 0, 0,
         "minAlpha1=\"60\" maxAlpha1=\"200\" minAlpha2=\"60\" maxAlpha2=\"200\" minTime=\"1\" maxTime=\"2\""},
        {"Picture", "CH1-ValerieHouse_InTheMask", 420, 300, 90, 70, kPanelPlum, "layer=\"8\""},
        {"MovieObj", "VALERIE_HOUSE_SMOKE_MOVIE", 640, 384, 640, 360, 0, "movieName=\"smoke\" layer=\"1\""},
    },
    {
        {"BB_C1_VALERIE_HOUSE_TABLE_CU_OPEN", "The drawer of the table is locked."},
        {"BB_C1_VALERIE_HOUSE_TABLE_CU_CLICK_PATTERNxPART", "A tiny lock. Something thin might open it."},
        {"BB_C1_VALERIE_HOUSE_LATTER_CU", "A letter to Valerie."},
        {"BB_C1_VALERIE_HOUSE_LETTER_EXP_WAR_CU_OPEN", "Leaflets about the war."},
        {"BB_C1_VALERIE_HOUSE_LETTER_CU_READ_0", "The first leaflet calls for volunteers."},
        {"BB_C1_VALERIE_HOUSE_LETTER_CU_READ_1", "The second one lists the fallen."},
        {"BB_C1_VALERIE_HOUSE_LETTER_CU_READ_2", "The third one is torn."},
        {"TT_TUTORIAL_MAP_MAP", "Click the map to travel between the places you know."},
        {"TT_C1_VALERIE_HOUSE_LEAFLET_00", "Citizens!"},
        {"TT_C1_VALERIE_HOUSE_LEAFLET_01", "The city needs"},
        {"TT_C1_VALERIE_HOUSE_LEAFLET_02", "your courage."},
        {"TT_C1_VALERIE_HOUSE_LEAFLET_03", "Enlist today."},
        {"TT_C1_VALERIE_HOUSE_LEAFLET_10", "The fallen"},
        {"TT_C1_VALERIE_HOUSE_LEAFLET_11", "of the north"},
        {"TT_C1_VALERIE_HOUSE_LEAFLET_12", "gate, by name:"},
        {"TT_C1_VALERIE_HOUSE_LEAFLET_13", "..."},
        {"TT_C1_VALERIE_HOUSE_LEAFLET_20", "Beware of"},
        {"TT_C1_VALERIE_HOUSE_LEAFLET_21", "masked men"},
        {"TT_C1_VALERIE_HOUSE_LEAFLET_22", "after dark"},
        {"TT_C1_VALERIE_HOUSE_LEAFLET_23", "(torn)"},
    },
    {},
};

const SampleScene kValerieHouseNewTableCloseUp{
    "CH1-ValerieHouseNew/closeups/CH1-ValerieHouse-TableCU",
    {
        {"Picture", "CH1-ValerieHouse-TableCU_table_f", 640, 360, 640, 440, kValerieHouseNewWood, "layer=\"9\""},
        // The knife, the jewel and the letter under the cover.
        {"Picture", "CH1-ValerieHouse-TableCU_letter_f", 760, 330, 200, 120, kValerieHouseNewPaper, "layer=\"7\""},
        {"CatcherCloseUp", "CATCHER_CU_LETTER", 760, 330, 200, 120, 0,
         "closeUpId=\"CH1-ValerieHouse-TableCUletter\" frameType=\"square\" layer=\"1\""},
        {"PickUpObj", "inv_CH1-KNIFE_o", 520, 330, 170, 40, kValerieHouseNewSteel, "layer=\"5\""},
        {"PickUpObj", "inv_CH1-RED-JEWEL_o", 740, 310, 60, 60, kRuby, "layer=\"3\""},
        {"Picture", "CH1-ValerieHouse-TableCU_close-cover_f", 640, 320, 480, 200, kPanelBrown, "layer=\"2\""},
        // The lock that the pin works.
        {"Picture", "CH1-ValerieHouse-TableCU_pin-patch_f", 640, 480, 70, 50, kPanelPlum, "layer=\"2\""},
        {"VertexAnimObj", "BYLAVKA_VAO", 640, 480, 0, 0, 0, "animName=\"door\" changeDefaultPos=\"\" layer=\"2\""},
        {"Picture", "CH1-ValerieHouse-TableCU_PATTERNxPART_f", 640, 480, 90, 60, kPanelGreen, "layer=\"1\""},
        {"CatcherClick", "CATHCER_CLICK_PASTE_PATTERNxPART", 640, 480, 130, 90, 0, "layer=\"1\""},
    },
    {},
    {},
};

const SampleScene kValerieHouseNewLetterCloseUp{
    "CH1-ValerieHouseNew/closeups/CH1-ValerieHouse-TableCUletter",
    {
        {"Picture", "CH1-ValerieHouse-TableCUletter_letter_f", 640, 340, 420, 320, kValerieHouseNewPaper, "layer=\"3\""},
        {"CatcherClick", "CATHCER_CLICK_CLOSE_LETTER", 640, 340, 420, 320, 0, "layer=\"1\""},
    },
    {},
    {},
};

// The sheets fan out so that each one's catcher lies clear of the others'; each sheet's picture,
// texts and catcher start one depth apart, the first sheet on top.
std::vector<SceneObject> leafletObjects()
{
    // The rows point into these texts, which stay in place while more are added.
    static std::deque<std::string> texts;
    const auto keep = [](std::string text) { return texts.emplace_back(std::move(text)).c_str(); };
    std::vector<SceneObject> objects{
        {"Picture", "CH1-ValerieHouse-LeafletCU_table_f", 640, 360, 760, 480, kValerieHouseNewWood, "layer=\"30\""}};
    const char* sheets[] = {"CH1-ValerieHouse-LeafletCU_first-sheet_f", "CH1-ValerieHouse-LeafletCU_second-sheet_f",
                            "CH1-ValerieHouse-LeafletCU_third-sheet_f"};
    for (int sheet = 0; sheet < 3; ++sheet) {
        const float x = 480.0f + 160.0f * static_cast<float>(sheet);
        const int depth = 15 + 5 * sheet;
        objects.push_back({"Picture", sheets[sheet], x, 360, 280, 400, kValerieHouseNewPaper,
                           keep("layer=\"" + std::to_string(depth + 1) + "\"")});
        for (int line = 0; line < 4; ++line) {
            const std::string suffix = std::to_string(sheet) + std::to_string(line);
            objects.push_back({"TextObj", keep("TEXTBOX_" + suffix), x, 220.0f + 40.0f * static_cast<float>(line), 240,
                               30, 0,
                               keep("textID=\"TT_C1_VALERIE_HOUSE_LEAFLET_" + suffix +
                                    "\" fontID=\"FONT_MINION24\" fontSize=\"18\" textAlign=\"center\" "
                                    "color=\"40 30 30\" layer=\"" +
                                    std::to_string(depth) + "\"")});
        }
        objects.push_back({"CatcherClick", keep("CATHCER_CLICK_LETTER_LIST_" + std::to_string(sheet)), x, 420, 120, 200,
                           0, keep("layer=\"" + std::to_string(depth - 1) + "\"")});
    }
    return objects;
}

// The sounds the hall plays by name.
const std::vector<const char*> kValerieHouseNewSounds = {"ch1_valery_hause/pin_work", "ch1_valery_hause/paper_turn"};

void writeValerieHouse(SampleTree& tree)
{
    const SampleScene leaflet{"CH1-ValerieHouseNew/closeups/CH1-ValerieHouse-LeafletCU", leafletObjects(), {}, {}};
    for (const SampleScene* scene : {&kValerieHouseNewHallScene, &kValerieHouseNewTableCloseUp, &kValerieHouseNewLetterCloseUp, &leaflet})
        writeSampleScene(tree, *scene);
    writeSceneSoundEffects(tree, kValerieHouseNewSounds, {640.0, 90.0, kSceneSoundSeconds});
    oggwriter::writeToneFile(tree.at("Res/Sounds/Music/ambients_ch1/hall.ogg"), {2, 44100, {120.0, 150.0}, 0.15}, 2.0);
    oggwriter::writeToneFile(tree.at("Res/Sounds/Sfx/ch1_valery_hause/gas_throw.ogg"), {2, 44100, {90.0, 95.0}, 0.2},
                             2.0);
    writeLabelledMovie(tree, "Res/Scenes/CH1-ValerieHouseNew/video/smoke.ogv", "Smoke", 2);
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kValerieHouseTopic(kSceneRank + 1, "scene CH1-ValerieHouseNew", writeValerieHouse);

} // namespace
} // namespace sampledata
