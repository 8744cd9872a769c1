// The medical tent's hidden-object scene: every object its code names, the bag with its two patches
// and the dilator inside, the cover over the scarifier mechanism, the two animations and the acid's
// liquid and smoke, the scalpel and the acid with their shadows, and the list's titles.

#include "tools/sampledata/SampleScene.h"
#include "tools/sampledata/SceneRows.h"

namespace sampledata {
namespace {

constexpr uint32_t kMedicalTentHOPatch = KImage::pixel(70, 50, 40, 255);

const SampleScene kMedicalTentHO{
    "CE-MedicalTent-TentHO",
    {
        {"Picture", "MedicalTent-HO_back_f", 640, 384, 1280, 768, kPanelBlue, "layer=\"30\""},
        {"Picture", "MedicalTent-HO_bitbrace_o", 120, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "MedicalTent-HO_horseshoe_o", 260, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "MedicalTent-HO_shell_o", 400, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "MedicalTent-HO_lemon_o", 540, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "MedicalTent-HO_heron_o", 680, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "MedicalTent-HO_garlic_o", 820, 110, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "MedicalTent-HO_caduceus_o", 120, 250, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "MedicalTent-HO_carrots_o", 260, 250, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "MedicalTent-HO_lens_o", 540, 250, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        {"Picture", "MedicalTent-HO_respirator_o", 680, 250, 70, 60, kHiddenObjectItemColour, "layer=\"5\""},
        // The bag holds the dilator until the scalpel cuts it open.
        {"CatcherClick", "CATCHER_CLICK_SCALPEL", 684, 500, 160, 110, 0, "layer=\"6\""},
        {"Picture", "inv_CE-DILATOR_o", 740, 530, 60, 40, kHiddenObjectItemColour, "hoIsInContainer=\"\" layer=\"5\""},
        {"Picture", "MedicalTent-HO_close-bag-patch-01_f", 684, 470, 160, 40, kMedicalTentHOPatch, "layer=\"3\""},
        {"Picture", "MedicalTent-HO_close-bag-patch-02_f", 684, 515, 160, 40, kMedicalTentHOPatch, "layer=\"3\""},
        {"VertexAnimObj", "CutBag", 620, 470, 0, 0, 0, "animName=\"toolstep\" changeDefaultPos=\"\" layer=\"7\""},
        // The cover over the scarifier mechanism, which the acid dissolves.
        {"CatcherClick", "CATCHER_CLICK_SULFURIC", 436, 480, 140, 110, 0, "layer=\"6\""},
        {"Picture", "MedicalTent-HO_mechanism-scarifier_o", 480, 510, 60, 40, kHiddenObjectItemColour,
         "hoIsInContainer=\"\" layer=\"5\""},
        {"Picture", "MedicalTent-HO_scarifier-patch_f", 436, 480, 140, 80, kMedicalTentHOPatch, "layer=\"3\""},
        {"VertexAnimObj", "HochuDomoy", 380, 450, 0, 0, 0, "animName=\"toolstep\" changeDefaultPos=\"\" layer=\"7\""},
        {"MagicParticleObj", "LiquidHochuDomoy", 436, 470, 0, 0, 0,
         "ptcName=\"SparkleBurst\" changeDefaultPos=\"\" layer=\"3\""},
        {"MagicParticleObj", "SmokeHochuDomoy", 436, 440, 0, 0, 0,
         "ptcName=\"ChimneySmoke\" changeDefaultPos=\"\" scaling=\"0.5\" layer=\"3\""},
        {"Picture", "MedicalTent-HO_scalpel_a", 373, 383, 100, 40, kPanelGreen, "layer=\"5\""},
        {"Picture", "MedicalTent-HO_scalpel_s", 373, 410, 100, 16, kPanelPlum, "layer=\"6\""},
        {"Picture", "MedicalTent-HO_sulfuric-acid_a", 879, 506, 60, 80, kPanelGreen, "layer=\"5\""},
        {"Picture", "MedicalTent-HO_sulfuric-acid_s", 879, 556, 60, 20, kPanelPlum, "layer=\"6\""},
    },
    {
        {"inv_CE-DILATOR_o", "Dilator"},
        {"MedicalTent-HO_bitbrace_o", "Bitbrace"},
        {"MedicalTent-HO_horseshoe_o", "Horseshoe"},
        {"MedicalTent-HO_shell_o", "Shell"},
        {"MedicalTent-HO_lemon_o", "Lemon"},
        {"MedicalTent-HO_heron_o", "Heron"},
        {"MedicalTent-HO_garlic_o", "Garlic"},
        {"MedicalTent-HO_mechanism-scarifier_o", "Scarifier mechanism"},
        {"MedicalTent-HO_caduceus_o", "Caduceus"},
        {"MedicalTent-HO_carrots_o", "Carrots"},
        {"MedicalTent-HO_lens_o", "Lens"},
        {"MedicalTent-HO_respirator_o", "Respirator"},
        // The remarks of the bag and the cover, shared with the cathedral square.
        {"BB_CH2_NOTREDAMME_SQUARE_HO_SCALPEL", "The bag is sewn shut. Something sharp would open it."},
        {"BB_CH2_NOTREDAMME_SQUARE_HO_SULFURIC", "The cover is stuck fast. Something could dissolve it."},
    },
    {},
};

// After the registry's plain folder of the same key, which this table replaces.
const SampleTopicRegistration kMedicalTentHOTopic(kSceneRank + 1, "scene CE-MedicalTent-TentHO",
    [](SampleTree& tree) { writeSampleScene(tree, kMedicalTentHO); });

} // namespace
} // namespace sampledata
