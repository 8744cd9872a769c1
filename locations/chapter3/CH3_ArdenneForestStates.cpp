// The forest's story elements as functions of its profile keys: each routine shows every step done or
// not done, in the forest and, when its close-up is open, in the close-up.

#include "locations/chapter3/CH3_ArdenneForest.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HardMode.h"
#include "hud/HoMsg.h"
#include "hud/hints/HintGraph.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/smell/SmellCatcher.h"
#include "hud/smell/SmellTypes.h"
#include "locations/chapter1/CloseUpItemGift.h"
#include "locations/chapter3/CH3_ArdenneForestKeys.h"
#include "objects/MagicParticleEffect_ext.h"
#include "objects/VertexAnimObj.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MiniGameSceneBase.h"

namespace Zuvo {
namespace {

// The bees' buzz: LoopSfx starts it with this value while the hive close-up shows bees not yet
// smoked, and FadeOutSfx uses the same value once they are gone.
constexpr char kBeeLoop[] = "ch3_ardenneforest/bee_loop.ogg";
constexpr float kBeeLoopSpeed = 5.0f;
// The torch's flames stay inside the tree's picture.
constexpr float kTorchClipX = 810.0f;
constexpr float kTorchClipY = 301.0f;
constexpr float kTorchClipWidth = 450.0f;
constexpr float kTorchClipHeight = 454.0f;
// Completed whenever the stored game state is playing or solved, so a win also credits the entry;
// each refresh in those states calls CompleteHint again.
constexpr int kChestEnteredObjective = 314;
constexpr int kChestWonObjective = 309;

// A fitted part of the bow: shown on the bow in the close-up and in the scene.
struct BowPart {
    // The key the bow's catcher sets on fitting; kBowParts lists the parts in the same order as
    // kBowFittings: cord, arrow piece, arrow.
    const char16_t* usedKey;
    const char* inCloseUp;
    const char* inScene;
    // The sound of the part heard the first time the close-up shows it, and its record; none for the
    // arrow piece, whose sound goes with its fitting.
    const char16_t* soundPlayedKey;
    const char* sound;
};
// The bow counts as mended only when all three usedKeys are set; until the bow is taken, each
// fitted part shows on its own.
constexpr BowPart kBowParts[] = {
    {ardenneforest::kCordUsed, "CH3-ArdenneForest-BowCU_bow-struna_f", "CH3-ArdenneForest_CH3-CORD-patch_f", ardenneforest::kStringSoundPlayed,
     "ch3_ardenneforest/put_string.ogg"},
    {ardenneforest::kArrowPieceUsed, "CH3-ArdenneForest-BowCU_arrow-piece_f", "CH3-ArdenneForest_CH3-ARROW-PIECE-patch_f", nullptr,
     nullptr},
    {ardenneforest::kArrowUsed, "CH3-ArdenneForest-BowCU_arrow-piece1_f", "CH3-ArdenneForest_CH3-ARROW-patch_f", ardenneforest::kArrowSoundPlayed,
     "ch3_ardenneforest/put_arrow.ogg"},
};

// Plays the sound the first time only.
void PlayOnce(const char16_t* playedKey, const char* sound)
{
    // The played key is a scene key and is set before the sound starts, so later calls stay
    // silent, on this visit or another.
    if (GetSceneBool(playedKey, false))
        return;
    SetSceneBool(playedKey, true);
    PlaySfx(sound);
}

} // namespace

void CH3_ArdenneForest::StopParticles(const char* id, bool now)
{
    if (MagicParticleEffect_ext* particles = FindParticleEffect(id))
        particles->Stop(now);
}

// Example: cord and arrow piece fitted, arrow not. Mended is false, so the close-up shows the
// string (its sound once) and the arrow piece and hides the arrow, and the forest shows the two
// matching patches. With all three fitted and the bow not taken, only the whole bow shows and its
// catcher goes off.
void CH3_ArdenneForest::ApplyBowState(float fade, bool announce)
{
    using namespace ardenneforest;
    const bool taken = GetSceneBool(kBowTaken, false);
    bool mended = true;
    for (const BowPart& part : kBowParts)
        mended = mended && GetSceneBool(part.usedKey, false);

    if (CloseUpLoaderBase* bow = OpenCloseUp(kBowCloseUp)) {
        if (announce)
            ShowWrongItemRemark(u"BB_CH3-ARDENNE_FOREST-BOW_CU", 0.0f);
        // Hidden first so that the whole bow appears only when it is mended and not yet taken.
        bow->HideObject("CH3-BOW", 0.0f);
        if (!taken && mended) {
            bow->ShowObject("CH3-BOW", 0.0f);
            bow->DisableCatcher("CU1_CATCHER_BOW");
            for (const BowPart& part : kBowParts)
                bow->HideObject(part.inCloseUp, 0.0f);
        } else {
            for (const BowPart& part : kBowParts) {
                if (!GetSceneBool(part.usedKey, false)) {
                    bow->HideObject(part.inCloseUp, fade);
                    continue;
                }
                // Only the string and the arrow play a sound here; the arrow piece's sound was
                // played when the catcher fitted it.
                if (part.sound)
                    PlayOnce(part.soundPlayedKey, part.sound);
                bow->ShowObject(part.inCloseUp, fade);
            }
        }
    }
    for (const BowPart& part : kBowParts) {
        if (GetSceneBool(part.usedKey, false) && !taken)
            ShowObject(part.inScene, 0.0f, 0.0f);
        else
            HideObject(part.inScene, 0.0f, 0.0f);
    }
    // From here on the bow is taken: its catcher, its picture and any open bow close-up go away.
    if (!taken)
        return;
    DisableCatcher("CATCHER_BOW_CU");
    HideObject("CH3-ArdenneForest_bow_f", 0.0f, 0.0f);
    if (CloseUpLoaderBase* bow = OpenCloseUp(kBowCloseUp))
        CloseUpLoaderBase::Close(bow);
}

// Three stages from two keys. Torch unused: nothing changes. Torch used but not burnt: each
// refresh of the open close-up blocks input and plays the burning. Burnt: the torch is hidden, the
// resin is given once and the close-up closes.
void CH3_ArdenneForest::ApplyResinState(float fade, bool announce)
{
    using namespace ardenneforest;
    const bool torchUsed = GetSceneBool(kTorchUsed, false);
    const bool burnt = GetSceneBool(kTorchBurnt, false);
    if (CloseUpLoaderBase* tree = OpenCloseUp(kResinCloseUp)) {
        if (announce)
            ShowWrongItemRemark(u"BB_CH3-ARDENNE_FOREST-TREE_CU", 0.0f);
        if (VertexAnimObj* torch = tree->FindVertexAnimObj("VAO_TORCH"))
            torch->SetClipRect(kTorchClipX, kTorchClipY, kTorchClipWidth, kTorchClipHeight);
        if (torchUsed && !burnt) {
            BlockInput();
            tree->PlayVertexAnimation("VAO_TORCH", 0.0f);
            PlayOnce(kTorchSoundPlayed, "ch3_ardenneforest/muck_torch.ogg");
        } else if (burnt) {
            tree->HideObject("VAO_TORCH", fade);
            // kResinGiven stops a reopened close-up from giving a second resin.
            if (!GetSceneBool(kResinGiven, false)) {
                SetSceneBool(kResinGiven, true);
                GiveItemFromCloseUp(*GetInventory(), tree, "VAO_TORCH", u"CH3-TORCH-RESIN");
            }
            CloseUpLoaderBase::Close(tree);
        }
    }
    // The forest's resin patch and catcher follow kTorchBurnt even when no close-up is open.
    if (burnt) {
        HideObject("CH3-ArdenneForest_resin-patch_f", 0.0f, 0.0f);
        DisableCatcher("CATCHER_RESIN_CU");
    }
}

// The four cases are tried in order. Example from the bees' catcher: it sets kPotionUsed, calls
// this, then sets kBeesGone. So this call sees the potion used and the bees not gone; with
// kBeesLeaving unset, it starts the flight, the smoke and the sound once and blocks input. Later
// calls see kBeesGone and stop every bee and smoke effect.
void CH3_ArdenneForest::ApplyHiveState(bool announce)
{
    using namespace ardenneforest;
    const bool potionUsed = GetSceneBool(kPotionUsed, false);
    const bool beesGone = GetSceneBool(kBeesGone, false);
    const bool keyTaken = GetSceneBool(kAltarKeyTaken, false);
    CloseUpLoaderBase* hive = OpenCloseUp(kHiveCloseUp);

    if (!potionUsed) {
        if (MagicParticleEffect_ext* bees = FindParticleEffect("PTC_BEES"))
            bees->Start();
        StopParticles("PTC_BEES_FOR_CU", true);
        StopParticles("PTC_SMOKE_BEES", true);
    } else if (beesGone) {
        StopParticles("PTC_BEES_FOR_CU", true);
        StopParticles("PTC_BEES", true);
        StopParticles("PTC_SMOKE_BEES", true);
    } else if (!GetSceneBool(kBeesLeaving, false)) {
        SetSceneBool(kBeesLeaving, true);
        if (hive)
            hive->PlayVertexAnimation("VAO_GO_AWAY_BEES", 0.0f);
        if (MagicParticleEffect_ext* smoke = FindParticleEffect("PTC_SMOKE_BEES"))
            smoke->Start();
        BlockInput();
        PlaySfx("ch3_ardenneforest/use_fire_potion.ogg");
    } else {
        StopParticles("PTC_SMOKE_BEES", true);
    }

    if (hive) {
        if (announce && GetHardMode() == kCasualMode)
            ShowRemark(u"BB_CH3-ARDENNE_FOREST-HIVE_CU", 0.0f);
        BaseGameObj* key = hive->FindObject("CH3-ALTAR-KEY");
        // With the bees gone, the key becomes clickable unless it is taken, and the buzz fades.
        // With the potion unused, the close-up's bees start, the key stays unclickable and the
        // buzz loops. When the potion is used but the bees are not gone, neither changes.
        if (potionUsed && beesGone) {
            hive->DisableCatcher("CU3_CATCHER_BEES");
            if (key && !keyTaken)
                key->EnableMouse(true);
            FadeOutSfx(kBeeLoop, kBeeLoopSpeed);
        } else if (!potionUsed) {
            if (MagicParticleEffect_ext* bees = FindParticleEffect("PTC_BEES_FOR_CU"))
                bees->Start();
            if (key)
                key->EnableMouse(false);
            LoopSfx(kBeeLoop, kBeeLoopSpeed);
        }
        // A taken key closes the hive close-up; the forest's catcher goes off below whether or not
        // the close-up is open.
        if (keyTaken)
            CloseUpLoaderBase::Close(hive);
    }
    if (keyTaken)
        DisableCatcher("CATCHER_HIVE_CU");
}

// Three stages. No acorns: the chest and lake catchers are off and the open chest and acorns are
// hidden. Acorns laid but boar not gone: the boar's catchers go off and each call starts the
// cut-scene again, so every visit replays it until its closing sets kBoarGone and calls this
// again. Boar gone: the tree and boar go, the chest and lake open and the chest is refreshed.
void CH3_ArdenneForest::ApplyBoarState(float fade)
{
    using namespace ardenneforest;
    if (!GetSceneBool(kAcornsUsed, false)) {
        DisableCatcher("CATCHER_CHEST_CU");
        DisableCatcher("CATCHER_LAKE");
        HideObject("CH3-ArdenneForest_open-chest_f", 0.0f, 0.0f);
        HideObject("CH3-ArdenneForest_acorns_f", 0.0f, 0.0f);
        return;
    }
    DisableCatcher("CATCHER_BOAR");
    DisableCatcher("CATCHER_BOAR_TREE");
    if (!GetSceneBool(kBoarGone, false)) {
        ShowObject("CH3-ArdenneForest_acorns_f", fade, 0.0f);
        StartBoarCutScene();
        return;
    }
    HideObject("CH3-ArdenneForest_tree_f", fade, 0.0f);
    HideObject("CH3-ArdenneForest_acorns_f", 0.0f, 0.0f);
    EnableCatcher("CATCHER_CHEST_CU");
    EnableCatcher("CATCHER_LAKE");
    DisableCatcher("CATCHER_ROAD_TO_LAKE_BB");
    DisableCatcher("CATCHER_HIVE_BB");
    HideObject("IA_BOAR", 0.0f, 0.0f);
    ApplyChestState(0.0f, false);
}

// The way into the chest's game lies inside the chest's close-up, which the boar keeps shut and
// whose way in the plate opens; the won game leaves it.
bool CH3_ArdenneForest::ChestWayOpen()
{
    using namespace ardenneforest;
    // Example: boar gone, plate used, game stored as playing gives true; once the game is stored
    // as solved, it gives false.
    return GetSceneBool(kBoarGone, false) && GetSceneBool(kPlateUsed, false) &&
           MiniGameSceneBase::StoredState(kChestGameState) != MiniGameSceneBase::kSolved;
}

// Sets the hint edge into the chest game first, then shows the chest by the game's stored state:
// playing, solved or anything else.
void CH3_ArdenneForest::ApplyChestState(float fade, bool announce)
{
    using namespace ardenneforest;
    CloseUpLoaderBase* chest = OpenCloseUp(kChestCloseUp);
    // This is read before the solved branch sets kChestShownOpen. So the call that first sees the
    // win still treats the lid as shut and leaves the chest catcher on; the next call shows the
    // lid open and the crown.
    const bool shownOpen = GetSceneBool(kChestShownOpen, false);
    const bool crownTaken = GetSceneBool(kCrownTaken, false);
    const bool plateUsed = GetSceneBool(kPlateUsed, false);
    const int state = MiniGameSceneBase::StoredState(kChestGameState);
    SetHintGraphEdgeOpen(u"CH3-ArdenneForest", u"CH3-ArdenneForest-ChestMG", ChestWayOpen());

    if (state == MiniGameSceneBase::kPlaying) {
        if (chest) {
            chest->DisableCatcher("CU4_CATCHER_CHEST");
            chest->DisableCatcher("CU4_CATCHER_CHEST_MG");
        }
        CompleteHint(kChestEnteredObjective);
        HideObject("CH3-ArdenneForest_crown_f", 0.0f, 0.0f);
        HideObject("CH3-ArdenneForest_open-chest_f", 0.0f, 0.0f);
        HideObject("CH3-ArdenneForest_no-piece-mg_f", 0.0f, 0.0f);
    } else if (state == MiniGameSceneBase::kSolved) {
        SetSceneBool(kChestShownOpen, true);
        CompleteHint(kChestEnteredObjective);
        CompleteHint(kChestWonObjective);
        HideObject("CH3-ArdenneForest_no-piece-mg_f", 0.0f, 0.0f);
        if (chest) {
            if (announce)
                ShowWrongItemRemark(u"BB_CH3-ARDENNE_FOREST-CHEST_CU", 0.0f);
            chest->DisableCatcher("CU4_CATCHER_MG");
            chest->EnableCatcher("CU4_CATCHER_CHEST");
            chest->DisableCatcher("CU4_CATCHER_CHEST_MG");
        } else if (shownOpen) {
            ShowObject("CH3-ArdenneForest_open-chest_f", 0.0f, 0.0f);
        }
    } else {
        if (chest) {
            if (announce)
                ShowWrongItemRemark(u"BB_CH3-ARDENNE_FOREST-CHEST_CU", 0.0f);
            chest->HideObject("CH3-ARROW-PIECE", 0.0f);
            chest->HideObject("CH3-CROWN", 0.0f);
            chest->DisableCatcher("CU4_CATCHER_CHEST");
            chest->HideObject("CH3-ArdenneForest-ChestCU_close-patch_f", 0.0f);
            // The close-up offers the way into the game only once the plate is in.
            if (plateUsed) {
                chest->EnableCatcher("CU4_CATCHER_MG");
                chest->DisableCatcher("CU4_CATCHER_CHEST_MG");
            }
        }
        HideObject("CH3-ArdenneForest_crown_f", 0.0f, 0.0f);
        HideObject("CH3-ArdenneForest_open-chest_f", 0.0f, 0.0f);
    }

    // The lid and the crown, as far as the chest shows open.
    if (chest) {
        if (shownOpen) {
            chest->HideObject("CH3-ArdenneForest-ChestCU_close_f", fade);
            if (!crownTaken)
                chest->ShowObject("CH3-CROWN", fade);
            chest->DisableCatcher("CU4_CATCHER_CHEST");
        } else {
            chest->HideObject("CH3-CROWN", 0.0f);
        }
    }
    // An open chest that still holds the crown keeps its close-up open.
    if (shownOpen && !crownTaken) {
        ShowObject("CH3-ArdenneForest_crown_f", 0.0f, 0.0f);
        return;
    }
    if (shownOpen)
        HideObject("CH3-ArdenneForest_crown_f", 0.0f, 0.0f);
    // Past this point the crown is taken: the forest catcher goes off and an open chest close-up
    // closes.
    if (!crownTaken)
        return;
    DisableCatcher("CATCHER_CHEST_CU");
    if (chest)
        CloseUpLoaderBase::Close(chest);
}

// Offers both smells. While the player has no usable smell catcher, a smell whose type is not yet
// enabled also loses its particles at once.
void CH3_ArdenneForest::ApplySmellState()
{
    using namespace ardenneforest;
    const bool usable = GetSmellCatcher() && GetSmellCatcher()->IsUsable();
    for (const LocationSmell* smell : {&kLeavesSmell, &kNeedlesSmell}) {
        OfferLocationSmell(*this, *smell);
        // A smell the player has no catcher for yet gives no sign of itself.
        if (!usable && !IsSmellTypeEnabled(smell->smellId))
            StopParticles(smell->particles, true);
    }
}

} // namespace Zuvo
