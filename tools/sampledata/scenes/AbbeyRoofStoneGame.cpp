// The abbey roof's beam game (minigames/CE_AbbeyRoof_DestroyingOfStoneMG.h): six crystals with their
// two still pictures, their symbols and the eighteen beams, each drawn from the crystal it leaves to
// the crystal it reaches; the turning animations, the stone with the light that reaches it, the final
// movie, the bursting crystals' vertex animation (a shared one) and the game's texts and sounds.

#include "tools/moviewriter/OggMovieWriter.h"
#include "tools/sampledata/SampleImages.h"
#include "tools/sampledata/SampleMovies.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

#include <string>
#include <vector>

namespace sampledata {
namespace {

constexpr uint32_t kRoof = KImage::pixel(70, 75, 90, 255);
constexpr uint32_t kAbbeyRoofStoneGameCrystal = KImage::pixel(150, 210, 230, 255);
constexpr uint32_t kCrystalTurned = KImage::pixel(120, 170, 210, 255);
constexpr uint32_t kAbbeyRoofStoneGameLight = KImage::pixel(250, 240, 170, 255);
constexpr uint32_t kAbbeyRoofStoneGameStone = KImage::pixel(160, 40, 40, 255);

constexpr char kBeamLight[] = "lmType=\"lm2\" baseAlpha=\"150\" flickedAlpha=\"230\" time=\"0.6\" tickTime=\"0.3\" layer=\"25\"";
constexpr char kSymbolLight[] = "lmType=\"lm2\" baseAlpha=\"180\" flickedAlpha=\"250\" time=\"0.5\" tickTime=\"0.2\" layer=\"24\"";

SceneObject Beam(const char* id, float x, float y, float width, float height)
{
    return {"LightMap", id, x, y, width, height, kAbbeyRoofStoneGameLight, kBeamLight};
}

SceneObject Symbol(const char* id, float x, float y)
{
    return {"LightMap", id, x, y, 40, 40, kAbbeyRoofStoneGameLight, kSymbolLight};
}

const SampleScene kAbbeyRoofStoneGameGameScene{
    "CE-AbbeyRoof-DestroyingOfStoneMG",
    {
        {"Picture", "DestroyingOfStoneMG_background_f", 640, 384, 1280, 768, kRoof, "layer=\"31\""},
        {"Picture", "DestroyingOfStoneMG_magic-stoune-a_f", 640, 360, 100, 100, kAbbeyRoofStoneGameStone, "layer=\"22\""},
        {"LightMap", "DestroyingOfStoneMG_maine-beam_lm2", 640, 360, 160, 160, kAbbeyRoofStoneGameLight, kBeamLight},
        {"LightMap", "DestroyingOfStoneMG_be-all_lm2", 640, 384, 1000, 500, kAbbeyRoofStoneGameLight, kBeamLight},
        // The still pictures: orientations 0 and 2 share the "-1a" one.
        {"Picture", "DestroyingOfStoneMG_stoune1-1a_f", 608, 209, 80, 96, kAbbeyRoofStoneGameCrystal, "layer=\"30\""},
        {"Picture", "DestroyingOfStoneMG_stoune1-2a_f", 608, 209, 80, 96, kCrystalTurned, "layer=\"30\""},
        {"Picture", "DestroyingOfStoneMG_stoune2-1a_f", 256, 476, 132, 162, kAbbeyRoofStoneGameCrystal, "layer=\"30\""},
        {"Picture", "DestroyingOfStoneMG_stoune2-2a_f", 256, 476, 132, 162, kCrystalTurned, "layer=\"30\""},
        {"Picture", "DestroyingOfStoneMG_stoune3-1a_f", 1043, 463, 144, 170, kAbbeyRoofStoneGameCrystal, "layer=\"30\""},
        {"Picture", "DestroyingOfStoneMG_stoune3-2a_f", 1043, 463, 144, 170, kCrystalTurned, "layer=\"30\""},
        {"Picture", "DestroyingOfStoneMG_stoune4-1a_f", 867, 277, 112, 134, kAbbeyRoofStoneGameCrystal, "layer=\"30\""},
        {"Picture", "DestroyingOfStoneMG_stoune4-2a_f", 867, 277, 112, 134, kCrystalTurned, "layer=\"30\""},
        {"Picture", "DestroyingOfStoneMG_stoune5-1a_f", 381, 268, 102, 136, kAbbeyRoofStoneGameCrystal, "layer=\"30\""},
        {"Picture", "DestroyingOfStoneMG_stoune5-2a_f", 381, 268, 102, 136, kCrystalTurned, "layer=\"30\""},
        {"Picture", "DestroyingOfStoneMG_stoune6-1a_f", 695, 544, 170, 218, kAbbeyRoofStoneGameCrystal, "layer=\"30\""},
        {"Picture", "DestroyingOfStoneMG_stoune6-2a_f", 695, 544, 170, 218, kCrystalTurned, "layer=\"30\""},
        Symbol("DestroyingOfStoneMG_symbols-1_lm2", 608, 209),
        Symbol("DestroyingOfStoneMG_symbols-2_lm2", 256, 476),
        Symbol("DestroyingOfStoneMG_symbols-3_lm2", 1043, 463),
        Symbol("DestroyingOfStoneMG_symbols-4_lm2", 867, 277),
        Symbol("DestroyingOfStoneMG_symbols-5_lm2", 381, 268),
        Symbol("DestroyingOfStoneMG_symbols-6_lm2", 695, 544),
        // Each beam named as its picture is; the comment gives the crystal it leaves and reaches.
        Beam("DestroyingOfStoneMG_beam1-3_lm2", 432, 342, 352, 267),   // 1 to 2
        Beam("DestroyingOfStoneMG_beam1-1-1_lm2", 494, 238, 227, 59),  // 1 to 5
        Beam("DestroyingOfStoneMG_beam5-3_lm2", 825, 336, 435, 254),   // 1 to 3
        Beam("DestroyingOfStoneMG_beam3-2_lm2", 649, 469, 787, 24),    // 2 to 3
        Beam("DestroyingOfStoneMG_beam3-3_lm2", 318, 372, 125, 208),   // 2 to 5
        Beam("DestroyingOfStoneMG_beam4-3_lm2", 475, 510, 439, 68),    // 2 to 6
        Beam("DestroyingOfStoneMG_beam5-1_lm2", 955, 370, 176, 186),   // 3 to 4
        Beam("DestroyingOfStoneMG_beam5-2_lm2", 825, 336, 435, 254),   // 3 to 1
        Beam("DestroyingOfStoneMG_beam6-2_lm2", 869, 503, 348, 81),    // 3 to 6
        Beam("DestroyingOfStoneMG_beam2-3_lm2", 624, 272, 486, 24),    // 4 to 5
        Beam("DestroyingOfStoneMG_beam1-2_lm2", 737, 243, 259, 68),    // 4 to 1
        Beam("DestroyingOfStoneMG_beam6-1_lm2", 781, 410, 172, 267),   // 4 to 6
        Beam("DestroyingOfStoneMG_beam6-3_lm2", 538, 406, 314, 276),   // 5 to 6
        Beam("DestroyingOfStoneMG_beam2-1_lm2", 318, 372, 125, 208),   // 5 to 2
        Beam("DestroyingOfStoneMG_beam1-1_lm2", 494, 238, 227, 59),    // 5 to 1
        Beam("DestroyingOfStoneMG_beam6-4_lm2", 667, 440, 55, 180),    // 6 into the stone
        Beam("DestroyingOfStoneMG_beam4-1_lm2", 869, 503, 348, 81),    // 6 to 3
        Beam("DestroyingOfStoneMG_beam3-1_lm2", 475, 510, 439, 68),    // 6 to 2
        {"MovieObj", "THIRD_MOV", 640, 384, 1280, 768, 0, "movieName=\"Abbey_Roof_Final\" layer=\"1\""},
        // The way back to the roof, named as the registered scenes name theirs, a panel a player sees.
        wayBackPicture("CE-AbbeyRoof-DestroyingOfStoneMG_BACK"),
        wayBackTeleport("sceneId=\"CE-AbbeyRoof\" teleportDirection=\"2\" layer=\"2\""),
    },
    {
        {"DestroyingOfStoneMG_info",
         "Turn the crystals so that the light runs through all six of them into the stone."},
    },
    {},
};

// A crystal's three turning animations, "ANIM_CRYSTAL<n>_<k>": a few cells from the turned-away
// look to the look of orientation k.
struct TurningCrystal {
    int number;
    int width, height;
};
constexpr TurningCrystal kTurningCrystals[] = {{1, 80, 96},   {2, 132, 162}, {3, 144, 170},
                                               {4, 112, 134}, {5, 102, 136}, {6, 170, 218}};
constexpr int kOrientations = 3;

std::string writeTurningAnimations(SampleTree& tree)
{
    std::string lines;
    for (const TurningCrystal& crystal : kTurningCrystals) {
        for (int k = 0; k < kOrientations; ++k) {
            const std::string name = "CRYSTAL" + std::to_string(crystal.number) + "_" + std::to_string(k);
            const std::string image = "IMAGE_" + name;
            const std::string path = "Res/Scenes/CE-AbbeyRoof-DestroyingOfStoneMG/pictures/turn_" + name + ".png";
            const std::vector<Cell> cells{{kCrystalTurned, ""}, {kAbbeyRoofStoneGameLight, ""}, {kAbbeyRoofStoneGameCrystal, ""}};
            lines += tree.writeCells(image.c_str(), path.c_str(), crystal.width, crystal.height, cells);
            lines += "    <Animation id=\"ANIM_" + name + "\" imgname=\"" + image + "\" frames=\"0-2\" fps=\"10\"/>\n";
        }
    }
    return lines;
}

void writeStoneGame(SampleTree& tree)
{
    writeSampleScene(tree, kAbbeyRoofStoneGameGameScene);
    tree.addResources(SampleTree::kFirstManifest, "gamescene", writeTurningAnimations(tree));
    writeSceneSoundEffects(tree, {"CE_AbbeyRoof/click_crystal"}, {660.0, 40.0, 0.15});
    oggwriter::writeToneFile(tree.at("Res/Sounds/Music/Finall.ogg"), {2, 44100, {130.0, 195.0}, 0.15}, 2.0);
    writeLabelledMovie(tree, "Res/Scenes/CE-AbbeyRoof-DestroyingOfStoneMG/video/Abbey_Roof_Final.ogv",
                       "The stone bursts", 2);
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kStoneGameTopic(kSceneRank + 1, "scene CE-AbbeyRoof-DestroyingOfStoneMG",
                                              writeStoneGame);

} // namespace
} // namespace sampledata
