/*
 * Runs the heads-up smell catcher and the casket beside it. The constructor builds the parts from
 * save-slot flags, and the mouse callbacks react according to which object was hit. A catch runs
 * TakeCatcher, then the scene's call to CatchSmell, then OnTimer, which calls DropCatcher and
 * opens the congratulation window. While catching, a full-screen click catcher and the registered
 * sources sit on GUI layer 1, so a click on a source reaches the scene and any other click counts
 * as a miss. Flags for availability, smell presence, catching mode and highlighting decide how
 * each callback reacts.
 */
#include "hud/smell/SmellCatcher.h"

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "app/TolvarenApp.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/smell/SmellCatcherLst.h"
#include "hud/smell/SmellCatcherTutorial.h"
#include "hud/smell/SmellCongratulation.h"
#include "hud/smell/SmellTypes.h"
#include "hud/tutorial/Tutorial.h"
#include "menus/AchievementsViewSistem.h"
#include "objects/MagicParticleEffect.h"
#include "scene/KeySceneBase.h"
#include "scene/MiniGameSceneBase.h"
#include "scene/MotionCatcher.h"
#include "scene/SceneManager.h"
#include "scene/SceneScreen.h"

#include <algorithm>
#include <initializer_list>

namespace Zuvo {
namespace {

constexpr int kPartLayer = 1;
constexpr float kScreenCentreX = 640.0f;
constexpr float kScreenCentreY = 384.0f;
// GUI layer that holds the click catcher, the sources and the flying effect while catching;
// DropCatcher sets the scene's GUI layer count back to 0.
constexpr int kCatchingGui = 1;

constexpr float kCatcherX = 983.0f;
constexpr float kCatcherY = 679.0f;
constexpr float kCatcherWidth = 66.0f;
constexpr float kCatcherHeight = 124.0f;
constexpr char kCatcherShape[] = "-0.565, -0.467, -0.750, -0.791, 0.600, -0.908, 0.923, -0.221, 1.000, 0.172, "
                                 "0.669, 0.334, 0.773, 0.678, 0.461, 1.000, -0.727, 0.982, -0.934, 0.727, "
                                 "-1.000, 0.363, -0.531, 0.044, -0.450, -0.177";
constexpr char kCaseShape[] = "-0.923, -0.049, -0.412, -0.395, 0.619, -0.099, 0.629, 1.000, -0.933, 1.000";

constexpr char16_t kCatcherImage[] = u"IMAGE_SmellCatcherGui_f";
constexpr char16_t kCaseImage[] = u"IMAGE_CaskeSmell_f";
constexpr char16_t kPatchImage[] = u"IMAGE_CasketPatch_f";
constexpr char16_t kHighlightImage[] = u"IMAGE_SundukActive_f";
constexpr char16_t kVacuumAnimation[] = u"ANIM_SmellVakuum";
constexpr char16_t kDoorAnimation[] = u"ANIM_CasketDoor";

constexpr int kVacuumIdleFrame = 0;
constexpr int kVacuumSmellFrame = 7;
constexpr int kDoorClosedFrame = 0;
constexpr int kDoorHoverFrame = 1;
constexpr int kDoorCallingFrame = 2;

constexpr char16_t kCatcherCursor[] = u"ANIM_CURSOR_SMELL_CATCHER";
constexpr float kCatcherCursorX = 13.0f;
constexpr float kCatcherCursorY = 24.0f;
constexpr float kCatcherCursorSize = 96.0f;
constexpr float kArrowCursorX = 28.0f;
constexpr float kArrowCursorY = 29.0f;
constexpr float kArrowCursorSize = 64.0f;

constexpr int kLandingTimer = 0;
constexpr int kEffectLayer = 6;
constexpr float kEffectFadeSeconds = 3.0f;
constexpr float kDeviceDelaySeconds = 0.35f;
constexpr uint8_t kHighlightBright = 255;
constexpr uint8_t kHighlightDim = 100;
constexpr float kHighlightCyclesPerSecond = 0.5f;

constexpr int kAllSmellsAchievement = 0;
constexpr int kSmellTutorialStep = 11;
constexpr int kDeviceTutorialStep = 12;
constexpr int kSmellVariant = 10;

// Taken out of the render list and put back on the GUI layer (0: the scene's own layers), at the end
// of it, so above what is there already.
void MoveToGui(BaseGameObj* object, int gui)
{
    ZuvoScene* scene = object->GetScene();
    scene->RemoveFromRender(object);
    scene->AddToRender(object, gui);
}

// Only sources that are MotionCatcher objects have a hover cursor to switch; any other source is
// left as it is.
void AimCursor(BaseGameObj* source, bool changesCursor)
{
    if (auto* catcher = dynamic_cast<MotionCatcher*>(source)) {
        if (changesCursor)
            catcher->EnableHoverCursor();
        else
            catcher->DisableHoverCursor();
    }
}

} // namespace

SmellCatcher::SmellCatcher(ZuvoScene* scene) : AnimSprite(scene), ownerScene(dynamic_cast<HoGameScene*>(scene))
{
    // The bonus chapter starts with the casket open to it and the catcher withdrawn until one of its
    // scenes hands it over.
    if (IsBonusChapterSlot() && !GetGlobalBool(kBonusResetDoneKey, false)) {
        // The reset flag is written first, so this runs only once per save slot, and later
        // constructions keep whatever availability the chapter has granted since.
        SetGlobalBool(kBonusResetDoneKey, true);
        SetGlobalBool(kSmellCatcherEnabledKey, false);
        SetGlobalBool(kTolvarenBoxEnabledKey, true);
    }

    SetId("SMELL_CATCHER");
    AddToScene(ZuvoScene::kHudLayer);
    Place(kPartLayer, kCatcherX, kCatcherY, kCatcherWidth, kCatcherHeight);
    SetImage(kCatcherImage, 0);
    SetMouseListener(this);
    SetHoverPriority(true);
    ParsePolygon(customPolygon, kCatcherShape);

    // Full-screen object on the catching layer that takes every click that misses a source; it
    // starts deaf and is attached like the other parts.
    clickCatcher = new BaseGameObj(scene);
    clickCatcher->AddToScene(kCatchingGui);
    clickCatcher->Place(0, kScreenCentreX, kScreenCentreY, kScreenWidth, kScreenHeight);
    clickCatcher->SetMouseListener(this);
    clickCatcher->EnableMouse(false);
    HangOn(clickCatcher);

    // The animation is started and at once halted, so the vacuum holds one frame until SetFrame or
    // a new PlayAnimation changes it.
    vacuumSprite = AddPart(988.0f, 665.0f, 64.0f, 114.0f);
    vacuumSprite->PlayAnimation(kVacuumAnimation, true);
    vacuumSprite->playing = false;

    highlightSprite = AddPart(1027.0f, 748.0f, 146.0f, 40.0f);
    highlightSprite->SetImage(kHighlightImage, 0);
    highlightSprite->additive = true;
    highlightSprite->SetAlpha(0);

    caseSprite = AddPart(1041.0f, 731.0f, 186.0f, 74.0f);
    caseSprite->SetId("SMELL_CASKET");
    caseSprite->SetImage(kCaseImage, 0);
    caseSprite->SetHoverPriority(true);
    caseSprite->SetMouseListener(this);
    ParsePolygon(caseSprite->customPolygon, kCaseShape);

    doorSprite = AddPart(1026.0f, 731.0f, 144.0f, 64.0f);
    doorSprite->PlayAnimation(kDoorAnimation, true);
    doorSprite->playing = false;

    patchSprite = AddPart(969.0f, 751.0f, 86.0f, 34.0f);
    patchSprite->SetImage(kPatchImage, 0);

    // A hidden box hides all five visible parts; the highlight is already transparent. A hidden
    // catcher hides only itself and the vacuum, so the casket can show without it.
    boxEnabled = GetGlobalBool(kTolvarenBoxEnabledKey, false);
    if (!boxEnabled)
        for (BaseGameObj* part : std::initializer_list<BaseGameObj*>{this, caseSprite, patchSprite, doorSprite, vacuumSprite})
            part->SetAlpha(0);
    catcherEnabled = IsSmellCatcherEnabled();
    if (!catcherEnabled) {
        SetAlpha(0);
        vacuumSprite->SetAlpha(0);
    }
}

AnimSprite* SmellCatcher::AddPart(float px, float py, float w, float h)
{
    auto* part = new AnimSprite(scene);
    part->AddToScene(ZuvoScene::kHudLayer);
    part->Place(kPartLayer, px, py, w, h);
    HangOn(part);
    return part;
}

void SmellCatcher::HangOn(BaseGameObj* part)
{
    // The offset from the catcher is taken before attaching, so the part keeps its screen position
    // and then moves with the catcher.
    const FPoint at = WorldToLocal(part->x, part->y);
    part->AttachTo(this, false, false, false, true, at.x, at.y);
}

// ---- Frame and pointer ----

void SmellCatcher::UpdateEffects(float frame)
{
    // The parts are raised in list order each frame, so the highlight ends on top, then the patch,
    // door and case; the catcher and vacuum stay beneath them.
    AnimSprite::UpdateEffects(frame);
    for (BaseGameObj* part : {caseSprite, doorSprite, patchSprite, highlightSprite})
        scene->BringToFront(part);
}

bool SmellCatcher::IsInDevice() const
{
    return ownerScene && ownerScene->GetSceneName() == kDeviceScene;
}

bool SmellCatcher::CanCatchHere() const
{
    // Hidden-object scenes are no location scenes; mini-games and the device are, but hold no smells.
    return dynamic_cast<KeySceneBase*>(scene) && !dynamic_cast<MiniGameSceneBase*>(scene);
}

void SmellCatcher::OnMouseEnter(BaseGameObj* object)
{
    // With the box unavailable, this callback returns at once, and so do OnMouseLeave and
    // OnMouseDown, so neither half reacts to the pointer.
    if (!boxEnabled)
        return;
    if (object == this) {
        if (catcherEnabled)
            SetGlow(true);
    } else if (object == caseSprite && !IsInDevice()) {
        if (!boxHighlighted)
            doorSprite->SetFrame(kDoorHoverFrame);
        caseSprite->SetGlow(true);
        doorSprite->SetGlow(true);
    }
}

void SmellCatcher::OnMouseLeave(BaseGameObj* object)
{
    if (!boxEnabled)
        return;
    if (object == this) {
        SetGlow(false);
    } else if (object == caseSprite && !IsInDevice()) {
        // A casket calling for attention keeps its door's calling frame.
        if (!boxHighlighted)
            doorSprite->SetFrame(kDoorClosedFrame);
        caseSprite->SetGlow(false);
        doorSprite->SetGlow(false);
    }
}

void SmellCatcher::OnMouseDown(BaseGameObj* object, float, float, int, int)
{
    if (!boxEnabled)
        return;
    if (object == this) {
        if (!catcherEnabled)
            return;
        // Example: in a mini-game CanCatchHere fails, so even with a smell present the player gets
        // the cannot-activate remark and the catcher stays put.
        if (CanCatchHere() && smellPresent) {
            PlaySfx("tolvaren_box/click_jar");
            TakeCatcher();
        } else {
            ShowRemark(u"BB_TOLVAREN_SMALL_CATCHE_THIS_LOCATIONS_CANT_ACTIVE_SMELL", 0.0f);
        }
    } else if (object == caseSprite) {
        if (!IsInDevice())
            OpenDevice();
    } else if (object == clickCatcher) {
        // While the tutorial teaches the catcher, a miss leaves it in the hand.
        if (!Tutorial::IsStepActive(kSmellTutorialStep))
            DropCatcher();
        // The miss remark shows in both cases, so during the catcher tutorial each stray click
        // repeats it while the catcher stays in the hand.
        ShowRemark(u"BB_TOLVAREN_SMALL_INCORECT_USE_SMELL_CATCHER", 0.0f);
    }
}

// ---- Catching ----

void SmellCatcher::SetSmellPresent()
{
    smellPresent = true;
    vacuumSprite->SetFrame(kVacuumSmellFrame);
}

void SmellCatcher::ClearSmellPresent()
{
    smellPresent = false;
    vacuumSprite->SetFrame(kVacuumIdleFrame);
}

void SmellCatcher::AddSmellSource(BaseGameObj* source)
{
    // Duplicates are kept out by a linear search, so a source registered twice is still moved only
    // once per catch.
    if (std::find(sources.begin(), sources.end(), source) == sources.end())
        sources.push_back(source);
}

void SmellCatcher::TakeCatcher()
{
    // The cursor changes first, then the GUI layer count rises to the catching layer and the click
    // catcher wakes; the catcher and casket go deaf, so no second catch starts and the device
    // cannot open mid-catch.
    scene->SetCursor(kCatcherCursor, kCatcherCursorX, kCatcherCursorY, kCatcherCursorSize, kCatcherCursorSize);
    scene->SetGuiLayerCount(kCatchingGui);
    clickCatcher->EnableMouse(true);
    clickCatcher->SetHoverPriority(true);
    EnableMouse(false);
    caseSprite->EnableMouse(false);
    // The sources lie above the click catcher, so a click on one reaches it.
    for (BaseGameObj* source : sources) {
        MoveToGui(source, kCatchingGui);
        AimCursor(source, false);
    }
    ShowRemark(u"BB_TOLVAREN_SMALL_NEED_FIND_THE_SMELL", 0.0f);
    catching = true;
}

void SmellCatcher::ReturnSources()
{
    for (BaseGameObj* source : sources) {
        MoveToGui(source, 0);
        AimCursor(source, true);
    }
}

void SmellCatcher::DropCatcher()
{
    catching = false;
    scene->ChangeCursor(kArrowCursor, kArrowCursorX, kArrowCursorY, kArrowCursorSize, kArrowCursorSize);
    scene->SetGuiLayerCount(0);
    clickCatcher->EnableMouse(false);
    EnableMouse(true);
    caseSprite->EnableMouse(true);
    ReturnSources();
}

void SmellCatcher::CatchSmell(const std::string& particleName, float seconds, int smellId)
{
    lastSmellId = smellId;
    if (!catching)
        return;
    // Read before the caught key is written below; read afterwards, the smell would already count
    // as caught and the achievement could never fire.
    const bool firstCatch = !IsSmellTypeEnabled(smellId);
    SetGlobalBool(kNewSmellEventKey, true);
    SetGlobalBool(SmellCaughtKey(smellId), true);
    // Only the catch that completes the collection counts, not a later one of a smell caught before.
    bool allCaught = true;
    // Example: if every id except the current one was caught before, this catch makes allCaught
    // true and, being a first catch, awards the achievement; catching that smell again later finds
    // firstCatch false.
    for (int id = 0; id < kSmellTypeCount; ++id)
        allCaught = allCaught && IsSmellTypeEnabled(id);
    if (firstCatch && allCaught && ownerScene && ownerScene->GetPopupView())
        ownerScene->GetPopupView()->Award(kAllSmellsAchievement, AchievementsViewSistem::kMomentScene);

    flyingEffect = new MagicParticleEffect(scene, WidenString(particleName));
    flyingEffect->SetLayer(kEffectLayer);
    // The click catcher goes deaf for the flight, so a stray click cannot drop the catcher before
    // the smell lands.
    clickCatcher->EnableMouse(false);
    flyingEffect->SetStaticMode();
    flyingEffect->AddToScene(kCatchingGui);
    ReturnSources();
    SetTimer(seconds, kLandingTimer);
    PlaySfx("interface/aromat");
}

void SmellCatcher::OnTimer(int timerId)
{
    if (timerId != kLandingTimer)
        return;
    if (flyingEffect) {
        MoveToGui(flyingEffect, ZuvoScene::kHudLayer);
        flyingEffect->Stop(false);
        flyingEffect->RemoveAfter(kEffectFadeSeconds);
        // The scene removes it later; nothing here may reach it then.
        flyingEffect = nullptr;
    }
    vacuumSprite->PlayAnimation(kVacuumAnimation, true);
    // DropCatcher runs before the window opens, so the window saves a GUI layer count of 0 and
    // restores that count when it closes.
    DropCatcher();
    if (listener)
        listener->OnSmellCaught();
    new SmellCongratulation(scene, lastSmellId, listener, kSmellVariant);
}

// ---- The casket ----

void SmellCatcher::OpenDevice()
{
    PlaySfx("tolvaren_box/open_case");
    const std::string here = ownerScene ? ownerScene->GetSceneName() : std::string();
    // The parent scene is recorded only when the app is a TolvarenApp with a scene manager; the
    // back-scene key is written either way, empty outside a game scene.
    if (auto* game = dynamic_cast<TolvarenApp*>(gApp); game && game->sceneManager)
        game->sceneManager->SetTolvarenBoxParent(here);
    SetGlobalString(kDeviceBackSceneKey, WidenString(here));
    GoToScene(kDeviceScene, kDeviceDelaySeconds);
}

void SmellCatcher::EnableTolvarenBox(float seconds)
{
    boxEnabled = true;
    SetGlobalBool(kTolvarenBoxEnabledKey, true);
    // Only the casket parts fade in unconditionally; the catcher and vacuum follow only when the
    // catcher is also available, and the highlight stays transparent.
    for (BaseGameObj* part : {caseSprite, patchSprite, doorSprite})
        part->FadeTo(255, seconds, 0);
    if (IsSmellCatcherEnabled()) {
        FadeTo(255, seconds, 0);
        vacuumSprite->FadeTo(255, seconds, 0);
    }
}

void SmellCatcher::EnableSmellCatcher(float seconds)
{
    catcherEnabled = true;
    SetGlobalBool(kSmellCatcherEnabledKey, true);
    FadeTo(255, seconds, 0);
    vacuumSprite->FadeTo(255, seconds, 0);
}

void SmellCatcher::ShowBoxTab()
{
    doorSprite->SetFrame(kDoorCallingFrame);
}

void SmellCatcher::StartBoxHighlight()
{
    // The door is held on its calling frame; hover and PlayBoxDoor leave it there while
    // boxHighlighted is true, and nothing in this class sets the flag false again.
    doorSprite->SetFrame(kDoorCallingFrame);
    doorSprite->playing = false;
    boxHighlighted = true;
    highlightSprite->StartPulse(kHighlightBright, kHighlightDim, kHighlightCyclesPerSecond, 0.0f);
    ShowTutorialOnce();
}

void SmellCatcher::ShowTutorialOnce()
{
    if (GetGlobalBool(kBoxTutorialOfferedKey, false))
        return;
    // The offer is marked before the slot check, so in the bonus-chapter slot it is used up
    // without a dialog ever showing.
    SetGlobalBool(kBoxTutorialOfferedKey, true);
    if (!IsBonusChapterSlot())
        new SmellCatcherTutorial(scene);
}

void SmellCatcher::PlayBoxDoor()
{
    if (!boxHighlighted)
        doorSprite->PlayAnimation(kDoorAnimation, true);
}

void SmellCatcher::ShowRecipeUnlocked(int recipe)
{
    // No listener is passed, so closing a recipe window calls no OnSmellWindowClosed; the recipe
    // value selects the page image and name instead of the smell.
    new SmellCongratulation(scene, lastSmellId, nullptr, recipe);
    SetGlobalBool(RecipeFoundKey(recipe), true);
}

void SmellCatcher::SetGuiLayer(int gui)
{
    // Each MoveToGui appends at the end of the layer, so this order is the drawing order: catcher,
    // vacuum, case, then door and patch above them; the highlight stays where it is.
    for (BaseGameObj* part : std::initializer_list<BaseGameObj*>{this, vacuumSprite, caseSprite})
        MoveToGui(part, gui);
    if (gui == kCatchingGui) {
        // Under its tutorial cover only the half being taught answers.
        if (Tutorial::IsStepActive(kSmellTutorialStep))
            caseSprite->EnableMouse(false);
        if (Tutorial::IsStepActive(kDeviceTutorialStep))
            EnableMouse(false);
    }
    MoveToGui(doorSprite, gui);
    MoveToGui(patchSprite, gui);
}

} // namespace Zuvo
