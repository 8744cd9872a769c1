// The throne place's hidden-object scene: every object its code names, the nailed door and the bowl of
// grapes with their animations, the tamper and the nail puller with their shadows, and the list's titles.
#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {

// Fill for the closed-door picture only. That picture takes the nail-puller catcher's x and its
// 160 by 120 size but sits 10 higher. Every other row uses the shared panel colours or
// kHiddenObjectItemColour.
constexpr uint32_t kThronePlaceHOPatch = KImage::pixel(70, 50, 40, 255);

// The scene table holds the id, the objects, the texts and then a last list that stays empty. Each
// of the twelve rows ending in "_o" has a title under the same id. The two "hoIsInContainer"
// items, coins and vine, share x 300 and 700 with the nail-puller and bowl catchers and with their
// vertex animations, which both play "door". Each tool has an "_a" picture and an "_s" strip 35
// lower on layer 6. In the test workshop the last list carries the frames that an ImageAnim's
// imageParamXml names, and this scene has no ImageAnim row.
const SampleScene kThronePlaceHO{
    "CH2-CeremonyHall-ThronePlaceHO",
    {
        {"Picture", "CH2-CeremonyHall-ThronePlaceHO_back_f", 640, 384, 1280, 768, kPanelBlue, "layer=\"30\""},
        {"Picture", "inv_CH2-HEADSTATUE_o", 120, 130, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH2-CeremonyHall-ThronePlaceHO_coins_o", 300, 560, 70, 60, kHiddenObjectItemColour, "hoIsInContainer=\"\" layer=\"5\""},
        {"Picture", "CH2-CeremonyHall-ThronePlaceHO_vine_o", 700, 560, 70, 60, kHiddenObjectItemColour, "hoIsInContainer=\"\" layer=\"5\""},
        {"Picture", "CH2-CeremonyHall-ThronePlaceHO_heart_o", 570, 130, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH2-CeremonyHall-ThronePlaceHO_ashpan_o", 720, 130, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH2-CeremonyHall-ThronePlaceHO_ring_o", 870, 130, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH2-CeremonyHall-ThronePlaceHO_bow_o", 1020, 130, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH2-CeremonyHall-ThronePlaceHO_key_o", 120, 280, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH2-CeremonyHall-ThronePlaceHO_bracelet_o", 270, 280, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH2-CeremonyHall-ThronePlaceHO_sword_o", 420, 280, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH2-CeremonyHall-ThronePlaceHO_scorpion_o", 570, 280, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "CH2-CeremonyHall-ThronePlaceHO_pot_o", 720, 280, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"CatcherClick", "CATHCER_NAIL_PULLER", 300, 530, 160, 120, 0, "layer=\"6\""},
        {"Picture", "CH2-CeremonyHall-ThronePlaceHO_close-door_f", 300, 520, 160, 120, kThronePlaceHOPatch, "layer=\"4\""},
        {"VertexAnimObj", "OUTANAIL_VAO", 300, 480, 0, 0, 0, "animName=\"door\" changeDefaultPos=\"\" layer=\"3\""},
        {"CatcherClick", "CATHCER_BOWL_WITH_GRAPES", 700, 530, 160, 120, 0, "layer=\"6\""},
        {"VertexAnimObj", "GOODVINE_VAO", 700, 480, 0, 0, 0, "animName=\"door\" changeDefaultPos=\"\" layer=\"3\""},
        {"Picture", "CH2-CeremonyHall-ThronePlaceHO_tamper_a", 1000, 520, 100, 50, kPanelGreen, "layer=\"5\""},
        {"Picture", "CH2-CeremonyHall-ThronePlaceHO_tamper_s", 1000, 555, 100, 20, kPanelPlum, "layer=\"6\""},
        {"Picture", "CH2-CeremonyHall-ThronePlaceHO_nail-puller_a", 1150, 520, 100, 50, kPanelGreen, "layer=\"5\""},
        {"Picture", "CH2-CeremonyHall-ThronePlaceHO_nail-puller_s", 1150, 555, 100, 20, kPanelPlum, "layer=\"6\""},
    },
    {
        {"inv_CH2-HEADSTATUE_o", "Head of a statue"},
        {"CH2-CeremonyHall-ThronePlaceHO_coins_o", "Coins"},
        {"CH2-CeremonyHall-ThronePlaceHO_vine_o", "Vine"},
        {"CH2-CeremonyHall-ThronePlaceHO_heart_o", "Heart"},
        {"CH2-CeremonyHall-ThronePlaceHO_ashpan_o", "Ashpan"},
        {"CH2-CeremonyHall-ThronePlaceHO_ring_o", "Ring"},
        {"CH2-CeremonyHall-ThronePlaceHO_bow_o", "Bow"},
        {"CH2-CeremonyHall-ThronePlaceHO_key_o", "Key"},
        {"CH2-CeremonyHall-ThronePlaceHO_bracelet_o", "Bracelet"},
        {"CH2-CeremonyHall-ThronePlaceHO_sword_o", "Sword"},
        {"CH2-CeremonyHall-ThronePlaceHO_scorpion_o", "Scorpion"},
        {"CH2-CeremonyHall-ThronePlaceHO_pot_o", "Pot"},
        {"BB_CH2_CEREMONY_HALL_THRONE_PLACE_BOWL_WITH_GRAPES", "The grapes need crushing."},
        {"BB_CH2_CEREMONY_HALL_THRONE_PLACE_CATHCER_NAIL_PULLER", "The door is nailed shut."},
    },
    {},
};

// After the registry's plain folder of the same key, which this table replaces.
const SampleTopicRegistration kThronePlaceHOTopic(kSceneRank + 1, "scene CH2-CeremonyHall-ThronePlaceHO",
    [](SampleTree& tree) { writeSampleScene(tree, kThronePlaceHO); });

} // namespace
} // namespace sampledata
