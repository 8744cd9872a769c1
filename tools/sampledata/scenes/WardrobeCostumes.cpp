// The wardrobe costumes game (minigames/CH2_Wardrobe_CostumesMG.h): the rack with its five rows of
// parts and the shadows they leave, the figure with every part it can wear, the reset button's
// pieces, the veil that waits for the postcard, the postcard on the wall and its close-up, which
// shows the costume to assemble, the texts, the sounds, and the way back to the wardrobe.

#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

#include <deque>
#include <string>
#include <vector>

namespace sampledata {
namespace {

constexpr uint32_t kWardrobeCostumesWall = KImage::pixel(90, 75, 95, 255);
constexpr uint32_t kRackPart = KImage::pixel(160, 70, 100, 255);
constexpr uint32_t kRackShadow = KImage::pixel(55, 45, 60, 255);
constexpr uint32_t kFigure = KImage::pixel(200, 180, 160, 255);
constexpr uint32_t kWornPart = KImage::pixel(120, 50, 140, 255);
constexpr uint32_t kWardrobeCostumesButton = KImage::pixel(170, 150, 110, 255);
constexpr uint32_t kButtonText = KImage::pixel(230, 220, 190, 255);
constexpr uint32_t kButtonLight = KImage::pixel(250, 240, 170, 255);
constexpr uint32_t kVeil = KImage::pixel(40, 35, 45, 255);
constexpr uint32_t kPostcard = KImage::pixel(220, 210, 170, 255);

struct Kind {
    const char* name;
    int count;
    bool shadowed; // leaves a shadow on the rack while worn
    float wornY, wornWidth, wornHeight;
};
constexpr Kind kKinds[] = {
    {"hat", 5, true, 110, 120, 70},
    {"neck", 6, false, 205, 100, 50},
    {"jacket", 5, true, 320, 200, 160},
    {"pants", 5, true, 480, 150, 160},
    {"shoes", 5, false, 585, 170, 50},
};
constexpr float kRackX = 90;
constexpr float kRackStep = 105;
constexpr float kRackY = 90;
constexpr float kRackRowStep = 110;
constexpr float kRackSize = 90;
constexpr float kFigureX = 950;

// The ids and rows live as long as the table that points at them.
struct CostumeRows {
    std::deque<std::string> ids; // a deque keeps the texts in place as it grows
    std::vector<SceneObject> rows;
};

CostumeRows costumeRows()
{
    CostumeRows made;
    const auto id = [&made](const std::string& text) { return made.ids.emplace_back(text).c_str(); };
    for (size_t row = 0; row < std::size(kKinds); ++row) {
        const Kind& kind = kKinds[row];
        for (int number = 1; number <= kind.count; ++number) {
            const std::string stem = std::string("CH2-Wardrobe-CostumesMG_") + kind.name + "-0" + std::to_string(number);
            const float x = kRackX + kRackStep * static_cast<float>(number - 1);
            const float y = kRackY + kRackRowStep * static_cast<float>(row);
            made.rows.push_back({"Picture", id(stem + "_a"), x, y, kRackSize, kRackSize, kRackPart, "layer=\"20\""});
            if (kind.shadowed)
                made.rows.push_back(
                    {"Picture", id(stem + "_s"), x, y, kRackSize, kRackSize, kRackShadow, "layer=\"22\""});
            made.rows.push_back({"Picture", id(stem + "_f"), kFigureX, kind.wornY, kind.wornWidth, kind.wornHeight,
                                 kWornPart, "layer=\"15\""});
        }
    }
    return made;
}

const CostumeRows kCostumeRows = costumeRows();

SampleScene costumesScene()
{
    std::vector<SceneObject> objects = {
        {"Picture", "CH2-Wardrobe-CostumesMG_background_f", 640, 384, 1280, 768, kWardrobeCostumesWall, "layer=\"31\""},
        {"Picture", "CH2-Wardrobe-CostumesMG_figure_f", kFigureX, 350, 240, 560, kFigure, "layer=\"25\""},
        // The postcard pinned by the figure; its close-up shows the costume to assemble.
        {"Picture", "CH2-Wardrobe-CostumesMG_postcard_f", 1180, 120, 110, 80, kPostcard, "layer=\"18\""},
        {"CatcherCloseUp", "CATCHER_POSTCARD", 1180, 120, 110, 80, 0,
         "closeUpId=\"CH2-Wardrobe-CostumesMG-PostcardCU\" frameType=\"square\" layer=\"2\""},
        // Over the figure until the postcard is given.
        {"Picture", "CH2-Wardrobe-CostumesMG_mg-not-active-without-postcard_f", kFigureX, 350, 300, 600, kVeil,
         "layer=\"5\""},
        {"Picture", "CH2-Wardrobe-CostumesMG_reset-button-base_f", 1190, 525, 150, 70, kWardrobeCostumesButton, "layer=\"14\""},
        {"Picture", "CH2-Wardrobe-CostumesMG_reset-button-base-text_f", 1190, 525, 110, 30, kButtonText,
         "layer=\"13\""},
        {"Picture", "CH2-Wardrobe-CostumesMG_reset-button-not-push_f", 1190, 520, 140, 60, kWardrobeCostumesButton, "layer=\"12\""},
        {"Picture", "CH2-Wardrobe-CostumesMG_reset-button-not-push-text_f", 1190, 520, 100, 26, kButtonText,
         "layer=\"11\""},
        {"Picture", "CH2-Wardrobe-CostumesMG_reset-button-lightt_lm2", 1190, 520, 160, 80, kButtonLight,
         "layer=\"16\""},
        // The way back that every registered scene has (the walks between scenes use it), below the
        // area that waits for the postcard.
        wayBackPicture("CH2-Wardrobe-CostumesMG_BACK"),
        wayBackTeleport("sceneId=\"CH2-Wardrobe\" teleportDirection=\"2\" layer=\"2\""),
    };
    objects.insert(objects.end(), kCostumeRows.rows.begin(), kCostumeRows.rows.end());
    return {
        "CH2-Wardrobe-CostumesMG",
        objects,
        {
            {"BB_CH2_Wardrobe_CostumesMG_ABOUT_GAME",
             "Dress the figure in the costume of the postcard: one part of every kind."},
            {"BB_CH2_Wardrobe_CostumesMG_WRONG_COSTUME", "That is not the costume of the postcard."},
            {"BB_CH2_WARDROBE_COSTUMESMG_NEED_HINT", "I should know which costume to put together."},
        },
        {},
    };
}

const SampleScene kPostcardCloseUp{
    "CH2-Wardrobe-CostumesMG/closeups/CH2-Wardrobe-CostumesMG-PostcardCU",
    {
        {"Picture", "CH2-Wardrobe-CostumesMG-PostcardCU_hat3-neck2-jacket3-pants5-shoes2_f", 640, 362, 520, 360,
         kPostcard, "layer=\"5\""},
        {"CatcherClick", "CU_CATCHER", 640, 362, 520, 360, 0, "layer=\"1\""},
    },
    {},
    {},
};

const std::vector<const char*> kWardrobeCostumesSounds = {"ch2_wardrobe/insert_hat.ogg",   "ch2_wardrobe/insert_cloth.ogg",
                                          "ch2_wardrobe/insert_shoe.ogg",  "ch2_wardrobe/click_cloth.ogg",
                                          "ch2_wardrobe/insert_paper.ogg"};

void writeCostumes(SampleTree& tree)
{
    writeSampleScene(tree, costumesScene());
    writeSampleScene(tree, kPostcardCloseUp);
    writeSceneSoundEffects(tree, kWardrobeCostumesSounds, {520.0, 45.0, 0.2});
}

// After the registered scenes, whose minimal folder of the key this replaces.
const SampleTopicRegistration kCostumesTopic(kSceneRank + 1, "scene CH2-Wardrobe-CostumesMG", writeCostumes);

} // namespace
} // namespace sampledata
