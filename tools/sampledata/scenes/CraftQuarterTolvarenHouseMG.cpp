// The game in the perfume maker's house (minigames/CH1_CraftQuarter_TolvarenHouse_MiniGame.h): the two
// backgrounds, the solved picture of the letter board, the reset lever's pictures and labels, the
// layout's lever and letter pictures (always hidden: the game draws its own), the smoke of the
// change of stage, the pictures of the flask stage, the letters' looks, the texts and sounds.

#include "tools/sampledata/SampleParticles.h"
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

#include <deque>
#include <string>

namespace sampledata {
namespace {

constexpr char kCraftQuarterTolvarenHouseMGKey[] = "CH1-CraftQuarter-TolvarenHouseMG";

constexpr uint32_t kCraftQuarterTolvarenHouseMGWall = KImage::pixel(70, 60, 55, 255);
constexpr uint32_t kCraftQuarterTolvarenHouseMGCopper = KImage::pixel(150, 95, 60, 255);
constexpr uint32_t kCraftQuarterTolvarenHouseMGGlass = KImage::pixel(120, 150, 160, 255);
constexpr uint32_t kLiquid = KImage::pixel(60, 130, 90, 255);
constexpr uint32_t kCraftQuarterTolvarenHouseMGRed = KImage::pixel(150, 50, 45, 255);
constexpr uint32_t kCraftQuarterTolvarenHouseMGBlue = KImage::pixel(45, 70, 140, 255);
constexpr uint32_t kCraftQuarterTolvarenHouseMGGold = KImage::pixel(190, 160, 70, 255);

// The rows point into these texts while the scene is written.
std::deque<std::string>& texts()
{
    static std::deque<std::string> kept;
    return kept;
}
const char* keepGameText(std::string text)
{
    return texts().emplace_back(std::move(text)).c_str();
}
const char* element(const std::string& part)
{
    return keepGameText(std::string(kCraftQuarterTolvarenHouseMGKey) + "_" + part);
}

std::vector<SceneObject> houseObjects()
{
    std::vector<SceneObject> objects = {
        {"Picture", element("background_f"), 640, 384, 1280, 768, kCraftQuarterTolvarenHouseMGWall, "layer=\"31\""},
        {"Picture", element("background_f2"), 640, 384, 1280, 768, kLiquid, "layer=\"30\""},
        {"Picture", element("top-patch_f"), 640, 30, 700, 60, kCraftQuarterTolvarenHouseMGCopper, "layer=\"20\""},
        {"Picture", element("final-picture_f"), 644, 295, 640, 450, kCraftQuarterTolvarenHouseMGGold, "layer=\"12\""},
        // The reset lever's pictures; the lever itself is the game's.
        {"Picture", element("reset-button-not-push_f"), 975, 546, 144, 116, kCraftQuarterTolvarenHouseMGCopper, "layer=\"22\""},
        {"Picture", element("reset-button-light_f"), 976, 543, 104, 68, kCraftQuarterTolvarenHouseMGGold, "layer=\"20\""},
        {"Picture", element("reset-button-not-push-text_f"), 974, 543, 60, 24, kPanelBrown, "layer=\"19\""},
        {"Picture", element("reset-button-base-text_f"), 974, 543, 54, 20, kPanelGreen, "layer=\"19\""},
        {"MagicParticleObj", "SMOKE", 640, 300, 0, 0, 0, "ptcName=\"ChimneySmoke\" changeDefaultPos=\"\" layer=\"8\""},
        wayBackPicture(element("way-back_f")),
        wayBackTeleport("sceneId=\"CH1-CraftQuarterNew\" teleportDirection=\"2\" layer=\"2\""),
    };
    // The layout's levers and letters.
    objects.push_back({"Picture", element("button-09_f"), 970, 205, 154, 76, kCraftQuarterTolvarenHouseMGCopper, "hidden=\"\" layer=\"18\""});
    objects.push_back({"Picture", element("button-14_f"), 320, 121, 154, 76, kCraftQuarterTolvarenHouseMGCopper, "hidden=\"\" layer=\"18\""});
    for (int lever = 1; lever <= 8; ++lever)
        objects.push_back({"Picture", element("button-0" + std::to_string(lever) + "_f"), 369.0f + 79.0f * (lever - 1),
                           lever % 2 == 1 ? 499.0f : 94.0f, 74, 154, kCraftQuarterTolvarenHouseMGCopper, "hidden=\"\" layer=\"18\""});
    for (const char* letter : {"A", "C", "E", "H", "I", "L", "M"})
        for (const char* colour : {"BLUE", "RED"})
            for (const char* look : {"F", "S"})
                objects.push_back({"Picture", element(std::string(letter) + "_" + colour + "_SEQ_" + look), 640, 300,
                                   78, 75, colour[0] == 'R' ? kCraftQuarterTolvarenHouseMGRed : kCraftQuarterTolvarenHouseMGBlue, "hidden=\"\" layer=\"18\""});
    // The pictures that the flask stage draws, out of sight: the game shows them on its own sprites.
    const struct {
        const char* part;
        float width, height;
        uint32_t colour;
    } flaskPictures[] = {
        {"empty-bottle_f", 42, 48, kCraftQuarterTolvarenHouseMGGlass},   {"bottle-01_f", 42, 48, kLiquid},     {"bottle-02_f", 42, 48, kLiquid},
        {"bottle-03_f", 42, 48, kLiquid},     {"broken-bottle_f", 42, 30, kCraftQuarterTolvarenHouseMGWall},    {"drop_f", 32, 42, kLiquid},
        {"long-bottle_s", 46, 288, kPanelBrown}, {"long-bottle_f", 38, 282, kCraftQuarterTolvarenHouseMGGlass}, {"water-level-01_f", 30, 110, kLiquid},
        {"water-level-02_f", 36, 128, kLiquid},  {"water-level-03_f", 38, 32, kLiquid},
    };
    for (const auto& picture : flaskPictures)
        objects.push_back({"Picture", element(picture.part), -300, -300, picture.width, picture.height, picture.colour,
                           "hidden=\"\" layer=\"18\""});
    return objects;
}

// The burst of a flask.
constexpr char kFlaskBurst[] = R"(name = BubleExploisen
texture = sparkle.png 32 32
position = 0 0 0
duration = 0.4
loop = no
additive = yes
orientation = along
curve particlelife_base = 0:0.6
curve quantity_base = 0:120
curve sizex_base = 0:10
curve speed_base = 0:10
curve emissionforce_base = 0:6
curve emissionangle_var = 0:0
curve fixedforce_base = 0:30
fixed_force_angle = 90
curve visibility_life = 0:1 1:0
)";

// Each letter's looks in both colours: four cells, the arriving sequence (F) on the first two, the
// settling one (S) on the last two, so that the first cell is the letter at rest.
std::string letterLooks(SampleTree& tree)
{
    std::string lines;
    for (const char* letter : {"A", "C", "E", "H", "I", "L", "M"})
        for (const char* colour : {"RED", "BLUE"}) {
            const std::string name = std::string(letter) + "_" + colour;
            const std::string image = "IMAGE_CRAFTHOUSE_LETTER_" + name;
            const uint32_t fill = colour[0] == 'R' ? kCraftQuarterTolvarenHouseMGRed : kCraftQuarterTolvarenHouseMGBlue;
            const std::vector<Cell> cells = {{fill, keepGameText(letter)}, {fill, keepGameText(std::string(letter) + "~")},
                                             {fill, keepGameText(std::string(letter) + "+")}, {fill, keepGameText(letter)}};
            lines += tree.writeCells(image.c_str(), keepGameText("Res/images/Scenes/crafthouse_letter_" + name + ".png"), 78, 75,
                                     cells);
            lines += "    <Animation id=\"" + name + "_SEQ_F\" imgname=\"" + image + "\" frames=\"0-1\" fps=\"10\"/>\n";
            lines += "    <Animation id=\"" + name + "_SEQ_S\" imgname=\"" + image + "\" frames=\"2-3\" fps=\"10\"/>\n";
        }
    return lines;
}

void writeHouseGame(SampleTree& tree)
{
    writeSampleScene(tree, {kCraftQuarterTolvarenHouseMGKey,
                            houseObjects(),
                            {{"CH1_CRAFTQUARTER_TOLVARENHOUSE_MG", "Roll the rows until the red one reads ALCHEMIA."},
                             {"CH1-CraftQuarter-TolvarenHouse-MG-KOLBY-RULES",
                              "Fill the flasks with drops until every one has burst."}},
                            {}});
    tree.addResources(SampleTree::kFirstManifest, "gamescene", letterLooks(tree));
    writeParticleEffect(tree, "Res/particles/CH1-CraftQuarter-TolvarenHouse-MiniGame2/BubleExploisen.ptc", kFlaskBurst);
    writeSceneSoundEffects(tree,
                           {"ch1_craft_quarter/insert_metal_detail", "ch1_craft_quarter/move_small_metal_detail",
                            "ch1_craft_quarter/mg_metal_button_reset", "ch1_craft_quarter/add_liquid",
                            "ch1_craft_quarter/crash_bottle"},
                           {360.0, 50.0, 0.2});
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kHouseGameTopic(kSceneRank + 1, "scene CH1-CraftQuarter-TolvarenHouseMG", writeHouseGame);

} // namespace
} // namespace sampledata
