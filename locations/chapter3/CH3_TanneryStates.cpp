// The tannery's story elements as functions of its profile keys: the saddle and the bridle in the
// scene, then the boiler with its mechanism, the horse figure and the skin, each in the scene and,
// while open, in its close-up.

#include "locations/chapter3/CH3_Tannery.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "locations/chapter3/CH3_TanneryKeys.h"
#include "locations/chapter3/CH3_TanneryMechanism.h"
#include "objects/MagicParticleEffect_ext.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

constexpr char kWheel[] = "inv_CH3-WHEEL_o";
constexpr char kSkinOutline[] = "CH3-Tannery-SkinCU_merka_f";
constexpr char kMeasureOnSkin[] = "CH3-Tannery_merka-patch_f";
constexpr float kSteamFadeIn = 0.3f;

// The wheel stays in the scene; only whether the mouse can pick it is switched.
void SetWheelPickable(HoGameScene& scene, bool pickable)
{
    if (BaseGameObj* wheel = scene.FindObject(kWheel))
        wheel->EnableMouse(pickable);
}

} // namespace

void CH3_Tannery::RestoreSaddle()
{
    using namespace tannery;
    // The take catcher starts disabled, so only a won mini-game enables it, and a taken saddle
    // disables it again. The remark after the win plays only while the saddle is still there.
    DisableCatcher("CATHCER_TAKE_SADDLE");
    const bool won = GetSceneBool(kSaddleGameWon, false);
    if (won) {
        DisableCatcher("CATCHER_MG_SADDLE");
        EnableCatcher("CATHCER_TAKE_SADDLE");
    }
    if (GetSceneBool(kSaddleTaken, false)) {
        HideObject("CH3-Tannery_saddle_f", 0.0f, 0.0f);
        DisableCatcher("CATHCER_TAKE_SADDLE");
    } else if (won) {
        ShowRemark(u"BB_C3_TANNERY_AFTER_MG_WIN", 0.0f);
    }
}

void CH3_Tannery::RestoreBridle()
{
    using namespace tannery;
    // Without the bridle taken, the cane's catcher and the saddle animation are left as loaded.
    if (!GetSceneBool(kBridleTaken, false))
        return;
    DisableCatcher("CATHCER_ADD_CANE");
    HideObject("SnimaemSedlo_VAO", 0.0f, 0.0f);
}

void CH3_Tannery::RestoreBoiler(bool opened)
{
    using namespace tannery;
    if (opened)
        ShowRemark(u"BB_C3_TANNERY_BOILER_CU_OPEN", 0.0f);
    // May be null; each use below checks it.
    CloseUpLoaderBase* boiler = OpenCloseUp(kBoilerCloseUp);
    // The wheel and the chain start locked. The cover branch enables the chain, and the chain
    // branch frees the wheel unless it is already taken.
    SetWheelPickable(*this, false);
    DisableCatcher("CATHCER_PULL_CHAIN");

    // Covered: the close-up is shut, the steam stops, VAO2 waits at its first frame, and the
    // mechanism's first part rests at its last entry as after its first run.
    if (GetSceneBool(kCoverAdded, false)) {
        if (boiler)
            CloseUpLoaderBase::Close(boiler);
        DisableCatcher("CATCHER_BOILER_CU");
        EnableCatcher("CATHCER_PULL_CHAIN");
        if (MagicParticleEffect_ext* steam = FindParticleEffect("PTC_BOILER_PAR"))
            steam->Stop(false);
        ShowObject("CH3-Tannery_Boiler-cover-patch_f", 0.0f, 0.0f);
        HideObject("VAO1", 0.0f, 0.0f);
        ShowVertexAnimationFirstFrame("VAO2", 0.0f);
        tannery::mechanism::RestAfterFirstRun(*this);
        DisableCatcher("CATHCER_CHAIN_CLICK");
    } else {
        HideObject("CH3-Tannery_Boiler-cover-patch_f", 0.0f, 0.0f);
        // The close-up's cover is hidden and the steam loop started only when the close-up is
        // open, fading in over kSteamFadeIn seconds.
        if (boiler) {
            boiler->HideObject("CH3-Tannery-BoilerCU_CH3-BOILER-COVER_f", 0.0f);
            LoopSfx("CH3_Tannery/steam_loop", kSteamFadeIn);
        }
    }

    if (!GetSceneBool(kChainPulled, false))
        return;
    // Disabled again because the cover branch may have enabled it. Once pulled, the moved
    // animations stand at their last frames and the first part at the entry the pull leaves it.
    DisableCatcher("CATHCER_PULL_CHAIN");
    HideObject("VAO2", 0.0f, 0.0f);
    for (const char* moved : {"VAO3", "VAO_SHKURA_2", "VAO_ZAPLATKA_2"})
        ShowVertexAnimationLastFrame(moved, 0.0f);
    tannery::mechanism::RestAfterChain(*this);
    DisableCatcher("CATHCER_SKINS_CLICK");
    if (!GetSceneBool(kWheelTaken, false))
        SetWheelPickable(*this, true);
}

void CH3_Tannery::RestoreFigure(bool opened)
{
    using namespace tannery;
    if (opened)
        ShowWrongItemRemark(u"BB_C3_TANNERY_FIGURE_CU_OPEN", 0.0f);
    CloseUpLoaderBase* figure = OpenCloseUp(kFigureCloseUp);

    // Cleaning hides the dust in both views; the close-up's dust and solvent catcher are touched
    // only when it is open.
    if (GetSceneBool(kFigureCleaned, false)) {
        if (figure) {
            figure->HideObject("CH3-Tannery-FigureCU_dust_f", 0.0f);
            figure->DisableCatcher("CATHCER_ADD_SOLVENT_ELIXIR");
        }
        HideObject("CH3-Tannery_horse-dust-patch_f", 0.0f, 0.0f);
    }
    const bool measureTaken = GetSceneBool(kMeasureTaken, false);
    const bool horseTaken = GetSceneBool(kHorseFigureTaken, false);
    if (measureTaken)
        HideObject("CH3-Tannery_measure-patch_f", 0.0f, 0.0f);
    if (horseTaken)
        HideObject("CH3-Tannery_horse-patch_f", 0.0f, 0.0f);
    // The close-up closes and its catcher goes only when both the tape and the figure are taken;
    // either one alone just hides its patch.
    if (measureTaken && horseTaken) {
        if (figure)
            CloseUpLoaderBase::Close(figure);
        DisableCatcher("CATCHER_FIGURE_CU");
    }
}

void CH3_Tannery::RestoreSkin(float fade, bool opened)
{
    using namespace tannery;
    if (opened)
        ShowWrongItemRemark(u"BB_C3_TANNERY_SKIN_CU_OPEN", 0.0f);
    CloseUpLoaderBase* skin = OpenCloseUp(kSkinCloseUp);
    // The outline, the take catcher and the tape on the skin are reset to hidden first, so each
    // key below decides them afresh.
    if (skin) {
        skin->HideObject(kSkinOutline, 0.0f);
        skin->DisableCatcher("CATHCER_TAKE_SKIN");
    }
    HideObject(kMeasureOnSkin, 0.0f, 0.0f);

    // The size shows the outline, fading in over fade seconds, and the tape on the skin in the
    // scene.
    if (GetSceneBool(kSizeLaid, false)) {
        if (skin)
            skin->ShowObject(kSkinOutline, fade);
        ShowObject(kMeasureOnSkin, 0.0f, 0.0f);
    }
    // Chalk acts only with the close-up open: its three patches go, and the catcher for adding
    // items gives way to the one for taking the skin.
    if (GetSceneBool(kChalkDrawn, false) && skin) {
        for (const char* patch : {"CH3-Tannery-SkinCU_skin-patch1_f", "CH3-Tannery-SkinCU_skin-patch2_f",
                                  "CH3-Tannery-SkinCU_skin-patch3_f"})
            skin->HideObject(patch, 0.0f);
        skin->DisableCatcher("CATHCER_ADD_ITEMS");
        skin->EnableCatcher("CATHCER_TAKE_SKIN");
    }
    // A taken seat overrides the size branch and hides the tape on the skin again.
    if (GetSceneBool(kSeatTaken, false)) {
        if (skin)
            CloseUpLoaderBase::Close(skin);
        DisableCatcher("CATCHER_SKIN_CU");
        HideObject("CH3-Tannery_leather-patch_f", 0.0f, 0.0f);
        HideObject(kMeasureOnSkin, 0.0f, 0.0f);
    }
}

} // namespace Zuvo
