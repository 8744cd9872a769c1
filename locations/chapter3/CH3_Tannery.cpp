/*
 * Loads the tannery's look from its profile keys and reacts to close-ups opening and closing, to
 * timers, to animation ends and markers, and to items taken. Each visit logs the saddle mini-game
 * and then restores the saddle, bridle, boiler, figure and skin in the scene. When a close-up
 * opens, its objects are moved or given markers, and then that element is restored again with
 * opened set. The actions in CH3_TanneryActions.cpp block input and start animations or timers.
 * The handlers here release input as those animations end, and they move the chain mechanism on
 * through tannery::mechanism.
 */
#include "locations/chapter3/CH3_Tannery.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter1/MiniGameStateLog.h"
#include "locations/chapter3/CH3_TanneryKeys.h"
#include "locations/chapter3/CH3_TanneryMechanism.h"
#include "objects/MagicParticleEffect_ext.h"
#include "objects/VertexAnimObj.h"
#include "scene/AmbientSound.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

constexpr char16_t kTanneryAmbient[] = u"Res/Sounds/Music/ambients/interior_ambience.ogg";
// Fades in seconds: the figure's dust, each chalk patch, the splash's life before kSolventTimer
// stops it, and the steam loop when the boiler close-up closes.
constexpr float kDustFade = 2.0f;
constexpr float kTanneryPatchFade = 0.25f;
constexpr float kSolventSplash = 1.0f;
constexpr float kSteamFadeOut = 0.3f;
// The steam of the open boiler seen from close by stands further up and to the left.
constexpr float kCloseSteamDx = -230.0f;
constexpr float kCloseSteamDy = -20.0f;

// The markers of the animations the tannery listens to.
constexpr int kBottleMarker = -210;
// Pairs each marker of the chalk animation with the skin patch that fades when that marker is
// reached.
struct ChalkStroke {
    int marker;
    const char* patch;
};
constexpr ChalkStroke kChalkStrokes[] = {
    {-210, "CH3-Tannery-SkinCU_skin-patch1_f"},
    {-220, "CH3-Tannery-SkinCU_skin-patch2_f"},
    {-230, "CH3-Tannery-SkinCU_skin-patch3_f"},
};

constexpr int kBridleObjective = 343;
constexpr int kTanneryWheelObjective = 346;
constexpr int kMeasureObjective = 347;
constexpr int kHorseFigureObjective = 349;

} // namespace

CH3_Tannery::CH3_Tannery(ZuvoAppBase* app, std::string backScene) : KeySceneBase(app, std::move(backScene), true) {}

CloseUpLoaderBase* CH3_Tannery::OpenCloseUp(const char* closeUpId) const
{
    // Compares the open close-up's id with the given one, so it returns null when no close-up, or
    // a different one, is open.
    return GetOpenCloseUpId() == closeUpId ? GetCurrentCloseUp() : nullptr;
}

void CH3_Tannery::OnSceneLoaded()
{
    using namespace tannery;
    KeySceneBase::OnSceneLoaded();
    PlayAmbient(this, kTanneryAmbient, true);
    // When LogMiniGameState reports true, the win is stored as kSaddleGameWon before RestoreSaddle
    // reads the keys.
    if (LogMiniGameState(kSaddleGame))
        SetSceneBool(kSaddleGameWon, true);

    // With opened false these calls restore the scene's view; each close-up is restored again from
    // OnCloseUpOpened.
    RestoreSaddle();
    RestoreBridle();
    RestoreBoiler(false);
    RestoreFigure(false);
    RestoreSkin(0.0f, false);
    // A boiler covered on an earlier visit has no steam left to die down.
    if (GetSceneBool(kCoverAdded, false))
        if (MagicParticleEffect_ext* steam = FindParticleEffect("PTC_BOILER_PAR"))
            steam->Stop(true);
}

void CH3_Tannery::OnCloseUpOpened(const std::string& closeUpId)
{
    CloseUpLoaderBase* closeUp = GetCurrentCloseUp();
    if (!closeUp)
        return;
    if (closeUpId == kBoilerCloseUp) {
        if (BaseGameObj* steam = closeUp->FindObject("PTC_BOILER_PAR_CU")) {
            // The close-up's steam shifts by (-230, -20) on each opening, for example from (500,
            // 300) to (270, 280), and it takes no mouse input.
            steam->SetPos(steam->x + kCloseSteamDx, steam->y + kCloseSteamDy);
            steam->EnableMouse(false);
        }
        RestoreBoiler(true);
    } else if (closeUpId == kFigureCloseUp) {
        // The marker is added before the bottle's animation can play, so OnVaoMarkerEnter receives
        // it.
        if (VertexAnimObj* bottle = closeUp->FindVertexAnimObj("BottleForSmola_VAO"))
            bottle->AddMarker(kBottleMarker, nullptr);
        RestoreFigure(true);
    } else if (closeUpId == kSkinCloseUp) {
        if (VertexAnimObj* chalk = closeUp->FindVertexAnimObj("DrawAChalk_VAO"))
            for (const ChalkStroke& stroke : kChalkStrokes)
                chalk->AddMarker(stroke.marker, nullptr);
        RestoreSkin(0.0f, true);
    }
}

void CH3_Tannery::OnCloseUpClosed(const std::string& closeUpId)
{
    if (closeUpId == kBoilerCloseUp)
        FadeOutSfx("CH3_Tannery/steam_loop", kSteamFadeOut);
}

void CH3_Tannery::OnTimer(int timerId)
{
    if (timerId == kMechanismTimer) {
        // This fires 0.5 s after the cover goes on. The boiler close-up closes if it is still
        // open, its catcher is disabled, the steam stops, the cover shows in the scene, and VAO1
        // starts with the mechanism's forward run. Input stays blocked from the cover until VAO1
        // ends.
        if (CloseUpLoaderBase* boiler = OpenCloseUp(kBoilerCloseUp))
            CloseUpLoaderBase::Close(boiler);
        DisableCatcher("CATCHER_BOILER_CU");
        if (MagicParticleEffect_ext* steam = FindParticleEffect("PTC_BOILER_PAR"))
            steam->Stop(false);
        ShowObject("CH3-Tannery_Boiler-cover-patch_f", 0.0f, 0.0f);
        PlayVertexAnimation("VAO1", 0.0f);
        tannery::mechanism::RunForwards(*this);
        PlaySfx("CH3_Tannery/mechanizm_1");
    } else if (timerId == kSolventTimer) {
        // Stops the splash one second after the bottle's marker started it, but only if the figure
        // close-up is still open.
        if (CloseUpLoaderBase* figure = OpenCloseUp(kFigureCloseUp))
            if (MagicParticleEffect_ext* splash = figure->FindParticleEffect("PTC_Rastvoritel"))
                splash->Stop(false);
    }
}

void CH3_Tannery::OnVaoFinished(VertexAnimObj* animation)
{
    const std::string id = animation->GetId();
    // The forward run ends with VAO1 and leaves the chain ready to pull. The backward run from
    // PullChain goes through VAO2, then VAO3 with the skin and patch moving, and input returns
    // only when VAO3 ends.
    if (id == "VAO1") {
        tannery::mechanism::StopSecondWheel(*this);
        ShowWrongItemRemark(u"BB_C3_TANNERY_CHAIN_CAN_PULL", 0.0f);
        ReleaseInput();
        RestoreBoiler(false);
    } else if (id == "VAO2") {
        HideObject("VAO2", 0.0f, 0.0f);
        for (const char* moved : {"VAO3", "VAO_SHKURA_2", "VAO_ZAPLATKA_2"})
            PlayVertexAnimation(moved, 0.0f);
        tannery::mechanism::RunSecondPart(*this);
    } else if (id == "VAO3") {
        ReleaseInput();
        tannery::mechanism::Stop(*this);
        RestoreBoiler(false);
    } else if (id == "BottleForSmola_VAO") {
        ReleaseInput();
        RestoreFigure(false);
    } else if (id == "DrawAChalk_VAO") {
        ReleaseInput();
        RestoreSkin(0.0f, false);
    } else if (id == "SnimaemSedlo_VAO") {
        GiveBridle();
    }
}

void CH3_Tannery::GiveBridle()
{
    using namespace tannery;
    // The cane was held through its whole work; only now is it used up.
    InventoryPanel* inventory = GetInventory();
    // ShowHeldItem undoes the hiding from OnCaneCatcher before the cane is consumed.
    inventory->ShowHeldItem(kHeldItemFade);
    inventory->ConsumeHeldItem();
    ReleaseInput();
    inventory->AddItem(u"CH3-BRIDLE", 0.0f, 0.0f, 0.0f, 0.0f, false);
    // The key is stored before RestoreBridle, so the redraw shows the bridle as taken.
    SetSceneBool(kBridleTaken, true);
    CompleteHint(kBridleObjective);
    RestoreBridle();
}

void CH3_Tannery::OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker*, int markerId, int)
{
    const std::string id = animation->GetId();
    // The bottle's marker starts the splash, sets kSolventTimer for 1.0 s and fades the dust over
    // 2.0 s; none of this happens if the figure close-up has closed.
    if (id == "BottleForSmola_VAO" && markerId == kBottleMarker) {
        CloseUpLoaderBase* figure = OpenCloseUp(kFigureCloseUp);
        if (!figure)
            return;
        if (MagicParticleEffect_ext* splash = figure->FindParticleEffect("PTC_Rastvoritel"))
            splash->Start();
        AddTimer(kSolventTimer, kSolventSplash);
        figure->HideObject("CH3-Tannery-FigureCU_dust_f", kDustFade);
    } else if (id == "DrawAChalk_VAO") {
        CloseUpLoaderBase* skin = OpenCloseUp(kSkinCloseUp);
        if (!skin)
            return;
        // Each stroke marker fades its own patch over 0.25 s; for example, -220 fades
        // skin-patch2_f. Other marker ids match nothing.
        for (const ChalkStroke& stroke : kChalkStrokes)
            if (stroke.marker == markerId)
                skin->HideObject(stroke.patch, kTanneryPatchFade);
    }
}

void CH3_Tannery::OnItemTaken(BaseGameObj*, const std::u16string& item)
{
    using namespace tannery;
    // Only these three items are recorded. RestoreFigure redraws the figure after the tape or the
    // figure is taken.
    if (item == u"CH3-WHEEL") {
        SetSceneBool(kWheelTaken, true);
        CompleteHint(kTanneryWheelObjective);
    } else if (item == u"CH3-MEASURE") {
        SetSceneBool(kMeasureTaken, true);
        CompleteHint(kMeasureObjective);
        RestoreFigure(false);
    } else if (item == u"CH3-HORSE-FIGURE") {
        SetSceneBool(kHorseFigureTaken, true);
        CompleteHint(kHorseFigureObjective);
        RestoreFigure(false);
    }
}

} // namespace Zuvo
