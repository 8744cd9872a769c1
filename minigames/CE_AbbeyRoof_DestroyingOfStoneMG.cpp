/*
 * A crystal puzzle scene. Each crystal, a stonegame::GameObj, has pictures, one turn animation per
 * orientation, beam lights and a target crystal, and the lit chain starts at the first crystal and
 * follows the targets. CreateObject sorts the scene file's objects by id into the crystals'
 * pictures and symbols and the two global lights. OnSceneLoaded then binds animations, beams and
 * targets and continues by the stored game state. When kTurnTimer fires while playing, a fully
 * aligned board lights the stone, records the win and schedules the final cut scene; Skip does the
 * same with the crystals turned to zero.
 */
#include "minigames/CE_AbbeyRoof_DestroyingOfStoneMG.h"

#include "app/Ease.h"
#include "app/ProfileVariables.h"
#include "app/UserAccounts.h"
#include "menus/AchievementsViewSistem.h"
#include "minigames/CE_AbbeyRoof_DestroyingOfStoneMGKeys.h"
#include "minigames/common/MiniGameBlocks.h"
#include "objects/AnimSprite.h"
#include "objects/TextML.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/ObjectDescription.h"
#include "scene/SceneLightMap.h"

namespace Zuvo {

namespace {

constexpr char16_t kAbbeyRoofDestroyingOfStoneAmbient[] = u"Res/Sounds/Music/ambients/sick_town_amb.ogg";
constexpr char16_t kAbbeyRoofDestroyingOfStoneRulesKey[] = u"DestroyingOfStoneMG_info";

// The crystal number of a picture stands six characters from the end of its id, of a symbol five.
constexpr int kPictureDigitFromEnd = 6;
constexpr int kSymbolDigitFromEnd = 5;

constexpr float kExplosionFade = 0.25f;
constexpr float kWinBeamSeconds = 0.1f;
constexpr float kStoneFade = 0.4f;
constexpr float kWinCutSceneDelay = 1.5f;
constexpr float kAbbeyRoofDestroyingOfStoneSkipTurnSeconds = 0.7f;
constexpr float kSkipCutSceneDelay = 2.7f;

// The main story's slot, where the pop-ups of the menu moment wait; the achievements of finishing
// the bonus chapter and the whole game.
constexpr int kMainStorySlot = 0;
constexpr int kBonusChapterAchievement = 3;
constexpr int kWholeGameAchievement = 5;

// Crystals are 0-based here and 1-based in the names: crystal 2 in orientation 1 gives
// "ANIM_CRYSTAL3_1".
std::string TurnAnimation(int crystal, int orientation)
{
    return "ANIM_CRYSTAL" + std::to_string(crystal + 1) + "_" + std::to_string(orientation);
}

} // namespace

CE_AbbeyRoof_DestroyingOfStoneMG::CE_AbbeyRoof_DestroyingOfStoneMG(ZuvoAppBase* app, std::string parentLocation)
    : MiniGameSceneBase(app, std::move(parentLocation), false)
{
    using namespace stonegame;
    // The crystals exist before the scene is read, so CreateObject can fill in their pictures and
    // symbols.
    for (int i = 0; i < kCrystalCount; ++i)
        crystals.push_back(new GameObj(this, i, kCrystals[i].initialOrientation));
}

SceneLightMap* CE_AbbeyRoof_DestroyingOfStoneMG::CreateLightMapFromDesc(ZuvoScene* scene,
                                                                        const ObjectDescription& description)
{
    auto* light = new SceneLightMap(scene);
    scene->AddToRender(light, 0);
    light->SetPos(description.x, description.y);
    light->SetSize(description.width, description.height);
    light->SetLayer(description.layer);
    light->SetImage(description.image, 0);
    light->SetFlicker(static_cast<uint8_t>(description.baseAlpha), static_cast<uint8_t>(description.flickedAlpha),
                      description.time, description.tickTime);
    light->StopFlicker();
    // Lights start stopped and transparent; SwitchLightMap turns them on.
    light->SetAlpha(0);
    return light;
}

void CE_AbbeyRoof_DestroyingOfStoneMG::SwitchLightMap(SceneLightMap* light, bool on, float seconds)
{
    if (!light)
        return;
    if (on) {
        // Pending timers are killed before the flicker starts. Turning on ignores seconds.
        light->KillAllTimers();
        light->StartFlicker();
        return;
    }
    light->StopFlicker();
    light->KillAllTimers();
    // Turning off fades the light to 0 over the given seconds; 0 is used to switch it off on load.
    light->FadeTo(0, seconds, EaseLinear);
}

BaseGameObj* CE_AbbeyRoof_DestroyingOfStoneMG::CreateObject(const std::string& id, const ObjectDescription& description)
{
    using namespace stonegame;
    const auto has = [&id](const char* part) { return id.find(part) != std::string::npos; };
    // "_beam" is tested first, so any id containing it becomes a plain light even if it also
    // matches a later test.
    if (has("_beam"))
        return CreateLightMapFromDesc(this, description);
    if (has("_stoune")) {
        const int crystal = ParseIndexSuffix(id, kPictureDigitFromEnd, 1);
        // An index outside 0 to kCrystalCount − 1 creates no object.
        if (crystal < 0 || crystal >= kCrystalCount)
            return nullptr;
        std::array<AnimSprite*, 3>& pictures = crystals[crystal]->pictures;
        AnimSprite* picture = CreateSpriteFromDesc(this, description);
        // The turned-away look is the same picture as the aligned one.
        if (has("-1a_f")) {
            pictures[0] = picture;
            // Slot 2 gets its own sprite from the same description, so slots 0 and 2 are separate
            // objects.
            pictures[2] = CreateSpriteFromDesc(this, description);
        } else {
            pictures[1] = picture;
        }
        return picture;
    }
    if (has("_symbols-")) {
        const int crystal = ParseIndexSuffix(id, kSymbolDigitFromEnd, 1);
        if (crystal < 0 || crystal >= kCrystalCount)
            return nullptr;
        crystals[crystal]->symbol = CreateLightMapFromDesc(this, description);
        return crystals[crystal]->symbol;
    }
    if (has("_be-all_lm2"))
        return allBeamsLight = CreateLightMapFromDesc(this, description);
    if (has("_maine-beam_lm2"))
        return mainBeamLight = CreateLightMapFromDesc(this, description);
    // Ids matching no test are created as ordinary scene objects.
    return HoGameScene::CreateObject(id, description);
}

void CE_AbbeyRoof_DestroyingOfStoneMG::BindCrystals()
{
    using namespace stonegame;
    for (int i = 0; i < kCrystalCount; ++i) {
        const CrystalLayout& layout = kCrystals[i];
        GameObj* crystal = crystals[i];
        for (int k = 0; k < kOrientationCount; ++k) {
            crystal->AddTurnSprite(AddAnimSpriteByName(TurnAnimation(i, k), layout.x, layout.y, layout.width,
                                                       layout.height, kTurnSpriteLayer));
            crystal->beams[k] = dynamic_cast<SceneLightMap*>(FindAnimSprite(layout.beams[k]));
            // Layout targets are 1-based, so target 3 binds crystals[2].
            crystal->targets[k] = crystals[layout.targets[k] - 1];
        }
    }
}

void CE_AbbeyRoof_DestroyingOfStoneMG::OnSceneLoaded()
{
    using namespace stonegame;
    MiniGameSceneBase::OnSceneLoaded();
    PlayAmbient(this, kAbbeyRoofDestroyingOfStoneAmbient, true);
    GetRulesText()->SetTextByKey(kAbbeyRoofDestroyingOfStoneRulesKey);
    SwitchLightMap(allBeamsLight, false, 0.0f);
    SwitchLightMap(mainBeamLight, false, 0.0f);
    // Bound before the state switch, because restoring crystals and lighting beams use the turn
    // sprites, beams and targets.
    BindCrystals();

    switch (GetGameState()) {
    case kNotStarted:
        // The crystals come out of the dark when the explosion that opens the game has ended.
        HideObject(kStone, 0.0f, 0.0f);
        for (GameObj* crystal : crystals) {
            crystal->ResetToInitial(0.0f);
            crystal->Darken(0.0f);
        }
        explosionVao = CreateSceneVao(this, kExplosion);
        explosionVao->SetListener(this);
        explosionVao->PlayAnimation(0.0f);
        // Held at 1 until OnVaoFinished sets it to 0 when the explosion ends.
        SetGuiLayerCount(1);
        // The state is saved as playing before the explosion ends, so a reload during it takes the
        // kPlaying branch.
        SaveCrystals();
        SetGameState(kPlaying);
        break;
    case kPlaying:
        HideObject(kStone, 0.0f, 0.0f);
        RestoreCrystals();
        break;
    case kSolved:
        // A solved game plays its ending again.
        SetGuiLayerCount(1);
        RestoreCrystals();
        // Calls the timer handler directly, so the final cut scene starts at once.
        OnTimer(kFinalTimer);
        break;
    default:
        break;
    }
}

void CE_AbbeyRoof_DestroyingOfStoneMG::UpdateBeams(float seconds)
{
    using namespace stonegame;
    for (GameObj* crystal : crystals) {
        // First pass: only the first crystal is lit and every other crystal is switched off.
        const bool source = crystal == crystals.front();
        crystal->LightSymbol(source, seconds);
        crystal->LightBeams(source, seconds);
    }
    GameObj* current = crystals.front();
    // Then the chain is followed for kCrystalCount − 1 steps from the first crystal, lighting each
    // crystal reached. A crystal reached twice is just lit again, and crystals off the chain stay
    // dark.
    for (int step = 1; step < kCrystalCount; ++step) {
        current = current->Target();
        current->LightSymbol(true, seconds);
        current->LightBeams(true, seconds);
    }
}

bool CE_AbbeyRoof_DestroyingOfStoneMG::IsSolved() const
{
    // Solved only when every crystal is aligned; one crystal out of line fails the check.
    for (const GameObj* crystal : crystals)
        if (!crystal->IsAligned())
            return false;
    return true;
}

void CE_AbbeyRoof_DestroyingOfStoneMG::SaveCrystals() const
{
    for (const GameObj* crystal : crystals)
        crystal->Save();
}

void CE_AbbeyRoof_DestroyingOfStoneMG::RestoreCrystals()
{
    for (GameObj* crystal : crystals)
        crystal->Load();
    // Beams are recomputed at once from the loaded orientations.
    UpdateBeams(0.0f);
}

void CE_AbbeyRoof_DestroyingOfStoneMG::LightTheStone(float seconds)
{
    using namespace stonegame;
    SwitchLightMap(mainBeamLight, true, 0.0f);
    UpdateBeams(seconds);
    // The stone fades in over 0.4 s while the beams light over the given seconds.
    ShowObject(kStone, kStoneFade, 0.0f);
}

void CE_AbbeyRoof_DestroyingOfStoneMG::RecordWin()
{
    using namespace stonegame;
    // The won flag goes to the current slot, and the achievements go to the main story's slot.
    SetGlobalInt(kWonKey, 1);
    // The pop-ups wait for the main menu, which runs in the main story's slot.
    InSaveSlot(kMainStorySlot, [this] {
        if (AchievementsViewSistem* achievements = GetPopupView()) {
            achievements->Award(kBonusChapterAchievement, AchievementsViewSistem::kMomentMenu);
            achievements->Award(kWholeGameAchievement, AchievementsViewSistem::kMomentMenu);
        }
    });
}

void CE_AbbeyRoof_DestroyingOfStoneMG::OnTimer(int timerId)
{
    if (timerId == kFinalTimer) {
        StartFinalCutScene();
        return;
    }
    // A skip while the turn was held has already won the game.
    if (timerId != kTurnTimer || GetGameState() != kPlaying)
        return;
    if (IsSolved()) {
        LightTheStone(kWinBeamSeconds);
        // The cut scene starts 1.5 s after the winning turn.
        AddTimer(kFinalTimer, kWinCutSceneDelay);
        RecordWin();
        SetGameState(kSolved);
    } else {
        // Not solved: the GUI layer count goes back to 0, the same value OnVaoFinished sets when
        // play begins.
        SetGuiLayerCount(0);
    }
    // Orientations are saved after every turn, the winning one included.
    SaveCrystals();
}

void CE_AbbeyRoof_DestroyingOfStoneMG::Skip()
{
    MiniGameSceneBase::Skip();
    RecordWin();
    SetGuiLayerCount(1);
    // The crystals show the solution; what the player had played stays stored.
    for (GameObj* crystal : crystals)
        crystal->TurnToZero(kAbbeyRoofDestroyingOfStoneSkipTurnSeconds);
    LightTheStone(kWinBeamSeconds);
    // 2.7 s, compared with 1.5 s after a solve, leaving room for the 0.7 s turns to the solution.
    AddTimer(kFinalTimer, kSkipCutSceneDelay);
}

void CE_AbbeyRoof_DestroyingOfStoneMG::OnVaoFinished(VertexAnimObj* animation)
{
    // Only the explosion animation is handled here.
    if (animation->GetId() != "CristalExplosion")
        return;
    // The explosion fades whatever the game state.
    animation->FadeTo(0, kExplosionFade, EaseLinear);
    // A game skipped during the explosion keeps its crystals turned to the solution.
    if (GetGameState() != kPlaying)
        return;
    SetGuiLayerCount(0);
    for (GameObj* crystal : crystals)
        crystal->ResetToInitial(kExplosionFade);
    UpdateBeams(0.0f);
}

} // namespace Zuvo
