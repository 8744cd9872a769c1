// The Newton tomb's flint hidden-object scene: every object its code names, the helmet with its
// sawing animation and the flint inside, the candle with its flame, light map and cover animation,
// the seven symbols of the symbol group, the hacksaw and the candle cover with their shadows, and
// the list's titles.

#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {

// The fill colour used only by the seven symbol pictures below. Each other listed object uses
// kHiddenObjectItemColour, so a change here affects only the symbol group, not the helmet, candle
// or other listed objects.
constexpr uint32_t kNewtonTombFlintHOSymbol = KImage::pixel(200, 180, 90, 255);

// The scene's rows, each giving a kind, a name, a centre, a size, a fill colour and attributes;
// the background, centred at 640,384 and sized 1280 by 768, fills the whole screen. The flint and
// the seven symbols carry hoIsInContainer and lie inside a tool's area. The saw catcher, centred
// at 200,390 and 130 by 100, spans x 135 to 265 and y 340 to 440, so it covers the flint at
// 240,420. The candle light map, 760 by 150 around 720,520, spans x 340 to 1100 and y 445 to 595.
// That covers every symbol, placed 100 apart from x 420 to 1020, each 60 wide, from 390 to 1050.
// The second list gives the titles, and OBJECT_GROUP_1 names the symbols as one group.
const SampleScene kNewtonTombFlintHO{
    "CE-NewtonTomb-FlintHO",
    {
        {"Picture", "CE-NewtonTomb-FlintHO_back_f", 640, 384, 1280, 768, kPanelBlue, "layer=\"30\""},
        {"Picture", "CE-NewtonTomb-FlintHO_chess-queen_o", 120, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CE-NewtonTomb-FlintHO_book_o", 260, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CE-NewtonTomb-FlintHO_bug_o", 400, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CE-NewtonTomb-FlintHO_gavel_o", 540, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CE-NewtonTomb-FlintHO_owl_o", 680, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CE-NewtonTomb-FlintHO_signet_o", 820, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CE-NewtonTomb-FlintHO_flower_o", 120, 240, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CE-NewtonTomb-FlintHO_crystal_o", 260, 240, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CE-NewtonTomb-FlintHO_mask_o", 540, 240, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CE-NewtonTomb-FlintHO_stone-flower_o", 680, 240, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        // The helmet: the hacksaw takes a piece off and frees the flint.
        {"CatcherClick", "CATCHER_CLICK_SAW", 200, 390, 130, 100, 0, "layer=\"6\""},
        {"Picture", "inv_CE-FLINT_o", 240, 420, 50, 40, kHiddenObjectItemColour, "hoIsInContainer=\"\" layer=\"5\""},
        {"VertexAnimObj", "PartofHelmet", 180, 380, 0, 0, 0, "animName=\"toolstep\" changeDefaultPos=\"\" layer=\"7\""},
        // The candle: its cover makes the symbols show in the candle light.
        {"CatcherClick", "CATCHER_CLICK_CANDLE", 350, 390, 100, 100, 0, "layer=\"6\""},
        {"Animation", "ANIMCANDLE_1", 350, 350, 40, 60, kPanelPlum, "looped=\"\" fps=\"4\" layer=\"4\""},
        {"VertexAnimObj", "SieveonCandle", 380, 370, 0, 0, 0, "animName=\"toolstep\" changeDefaultPos=\"\" layer=\"7\""},
        {"LightMap", "CE-NewtonTomb-FlintHO_candle-light_lm2", 720, 520, 760, 150, kPanelPlum,
         "lmType=\"lm2\" baseAlpha=\"120\" flickedAlpha=\"160\" time=\"0.5\" tickTime=\"0.1\" layer=\"9\""},
        {"Picture", "CE-NewtonTomb-FlintHO_symbol-01_1", 420, 520, 60, 50, kNewtonTombFlintHOSymbol, "hoIsInContainer=\"\" layer=\"5\""},
        {"Picture", "CE-NewtonTomb-FlintHO_symbol-02_1", 520, 520, 60, 50, kNewtonTombFlintHOSymbol, "hoIsInContainer=\"\" layer=\"5\""},
        {"Picture", "CE-NewtonTomb-FlintHO_symbol-03_1", 620, 520, 60, 50, kNewtonTombFlintHOSymbol, "hoIsInContainer=\"\" layer=\"5\""},
        {"Picture", "CE-NewtonTomb-FlintHO_symbol-04_1", 720, 520, 60, 50, kNewtonTombFlintHOSymbol, "hoIsInContainer=\"\" layer=\"5\""},
        {"Picture", "CE-NewtonTomb-FlintHO_symbol-05_1", 820, 520, 60, 50, kNewtonTombFlintHOSymbol, "hoIsInContainer=\"\" layer=\"5\""},
        {"Picture", "CE-NewtonTomb-FlintHO_symbol-06_1", 920, 520, 60, 50, kNewtonTombFlintHOSymbol, "hoIsInContainer=\"\" layer=\"5\""},
        {"Picture", "CE-NewtonTomb-FlintHO_symbol-07_1", 1020, 520, 60, 50, kNewtonTombFlintHOSymbol, "hoIsInContainer=\"\" layer=\"5\""},
        {"Picture", "CE-NewtonTomb-FlintHO_hacksaw_a", 959, 252, 110, 40, kPanelGreen, "layer=\"5\""},
        {"Picture", "CE-NewtonTomb-FlintHO_hacksaw_s", 959, 280, 110, 16, kPanelPlum, "layer=\"6\""},
        {"Picture", "CE-NewtonTomb-FlintHO_candle-cover_a", 205, 532, 70, 50, kPanelGreen, "layer=\"5\""},
        {"Picture", "CE-NewtonTomb-FlintHO_candle-cover_s", 205, 566, 70, 16, kPanelPlum, "layer=\"6\""},
    },
    {
        {"inv_CE-FLINT_o", "Flint"},
        {"CE-NewtonTomb-FlintHO_chess-queen_o", "Chess queen"},
        {"CE-NewtonTomb-FlintHO_book_o", "Book"},
        {"CE-NewtonTomb-FlintHO_bug_o", "Bug"},
        {"CE-NewtonTomb-FlintHO_gavel_o", "Gavel"},
        {"CE-NewtonTomb-FlintHO_owl_o", "Owl"},
        {"CE-NewtonTomb-FlintHO_signet_o", "Signet"},
        {"CE-NewtonTomb-FlintHO_flower_o", "Flower"},
        {"CE-NewtonTomb-FlintHO_crystal_o", "Crystal"},
        {"CE-NewtonTomb-FlintHO_mask_o", "Mask"},
        {"CE-NewtonTomb-FlintHO_stone-flower_o", "Stone flower"},
        {"CE-NewtonTomb-FlintHO_OBJECT_GROUP_1", "Symbols"},
        {"BB_CE_NEWTONTOMB_FLINT_HO_SAW", "The helmet is solid metal. I need something to cut it."},
        {"BB_CE_NEWTONTOMB_FLINT_HO_CANDLE", "The flame is too bright to see anything by."},
    },
    {},
};

// After the registry's plain folder of the same key, which this table replaces.
const SampleTopicRegistration kNewtonTombFlintHOTopic(kSceneRank + 1, "scene CE-NewtonTomb-FlintHO",
    [](SampleTree& tree) { writeSampleScene(tree, kNewtonTombFlintHO); });

} // namespace
} // namespace sampledata
