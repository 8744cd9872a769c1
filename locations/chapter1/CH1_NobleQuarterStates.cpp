// The nobles' quarter's story elements as functions of its profile keys: each routine shows every
// step done or not done, in the scene and, when its close-up is open, in the close-up.

#include "locations/chapter1/CH1_NobleQuarter.h"

#include "app/ProfileVariables.h"
#include "app/SceneStep.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "locations/chapter1/CH1_NobleQuarterKeys.h"
#include "locations/chapter1/MiniGameStateLog.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/VaoDoors.h"

namespace Zuvo {
namespace {

constexpr float kNobleQuarterStatesDoorDelay = 0.25f;
constexpr char kStatueOpener[] = "CATHCER_STATUE_CU";
constexpr char kSwordOpener[] = "CATHCER_SWORD_CU";
constexpr char kNobleQuarterStatesLidPatch[] = "CH1-NobleQuarter-StatueCU_vao-patch-for-marker_f";
constexpr char kBareHoof[] = "CH1-NobleQuarter-StatueCU_without-horse-shoe_f";
constexpr const char* kRivetHoles[] = {
    "CH1-NobleQuarter-StatueCU_rivets-patch-1_f", "CH1-NobleQuarter-StatueCU_rivets-patch-2_f",
    "CH1-NobleQuarter-StatueCU_rivets-patch-3_f", "CH1-NobleQuarter-StatueCU_rivets-patch-4_f"};
constexpr char kSceneStatueWithoutCloak[] = "CH1-NobleQuarter_without-cloak-musketeers_f";
constexpr char kCloseUpStatueWithoutCloak[] = "CH1-NobleQuarter-SwordCU_without-cloak-musketeers_f";
constexpr char kSwordHand[] = "CH1-NobleQuarter-SwordCU_hand-with-sword-programmer-animation_f";
// The shoulder the sword's hand turns about, in scene points.
constexpr float kShoulderX = 515.0f;
constexpr float kShoulderY = 199.0f;
// The part of the sword close-up the hand may draw in: a square given by its centre.
constexpr float kHandClipX = 561.0f;
constexpr float kHandClipY = 290.0f;
constexpr float kHandClipSide = 454.0f;

// A way out of the quarter that its mini-game opens: while the game is not won its catcher enters
// the game; once it is won the way leads on, and the first load that sees the win opens the door.
struct Passage {
    const char16_t* game;
    const char16_t* wonKey;
    const char16_t* openKey;
    const char* gameCatcher;
    const char* wayCatcher;
    // Played as the door opens, besides the door's own sound; null for none.
    const char* openingSound;
};

constexpr Passage kHouse{noble::kHouseGame, noble::kHouseGameWon, noble::kDoorOpen, "CATCHER_MG_ANTOINETTEHOUSE",
                         "CATCHER_HOUSE", nullptr};
constexpr Passage kGate{noble::kGateGame, noble::kGateGameWon, noble::kGateOpen, "CATCHER_MG_VERSAILLEENTRANCE",
                        "CATCHER_VERSAIL", "ch1_noble_quarter/gate_stranger"};

// The win is taken over by the first load of the quarter that sees it, which leads the way on.
bool PassageOpen(const Passage& passage)
{
    return GetSceneBool(passage.wonKey, false) || IsWinToLog(passage.game);
}

void ApplyPassage(HoGameScene& scene, const Passage& passage, VaoDoors* door)
{
    if (!PassageOpen(passage)) {
        scene.EnableCatcher(passage.gameCatcher);
        scene.DisableCatcher(passage.wayCatcher);
        return;
    }
    scene.DisableCatcher(passage.gameCatcher);
    scene.EnableCatcher(passage.wayCatcher);
    if (GetSceneBool(passage.openKey, false))
        return;
    if (passage.openingSound)
        PlaySfx(passage.openingSound);
    if (door)
        door->StartDelayed(kNobleQuarterStatesDoorDelay);
    SetSceneBool(passage.openKey, true);
}

} // namespace

bool CH1_NobleQuarter::HouseWayOpen()
{
    return PassageOpen(kHouse);
}

bool CH1_NobleQuarter::GateWayOpen()
{
    return PassageOpen(kGate);
}

void CH1_NobleQuarter::ApplyHouseState()
{
    ApplyPassage(*this, kHouse, houseDoor_);
}

void CH1_NobleQuarter::ApplyGateState()
{
    ApplyPassage(*this, kGate, gateDoor_);
}

void CH1_NobleQuarter::ApplyFigureState()
{
    using namespace noble;
    if (!GetSceneBool(kFigureTaken, false) && GetSceneBool(kVideoPlayed, false))
        ShowObject("inv_CH1-FIGURE_o", 0.0f, 0.0f);
    else
        HideObject("inv_CH1-FIGURE_o", 0.0f, 0.0f);
}

void CH1_NobleQuarter::ApplyStatueState(float fade, bool announce)
{
    using namespace noble;
    // The statue's close-up announces itself with the remark the description pairs with it.
    if (announce)
        ShowWrongItemRemark(u"BB_CH1_NOBLEQUARTER_SWORD_CU", 0.0f);
    CloseUpLoaderBase* closeUp = OpenCloseUp(kStatueCloseUp);
    const int state = GetSceneStep(kStatueState, kHorseshoeMissing, kHorseshoeMissing, kWinderTaken);
    if (state == kWinderTaken) {
        if (closeUp)
            CloseUpLoaderBase::Close(closeUp);
        DisableCatcher(kStatueOpener);
        return;
    }
    if (!closeUp)
        return;
    closeUp->DisableCatcher("CATCHER_CLOSEUP_NOTE");
    if (state != kLidOpen) {
        closeUp->DisableCatcher("CATHCER_STATUE_WINDER_TAKE");
        closeUp->EnableCatcher("CATHCER_STATUE");
        closeUp->HideObject(kNobleQuarterStatesLidPatch, fade);
        if (state == kHorseshoeOn)
            closeUp->HideObject(kBareHoof, fade);
        return;
    }
    if (GetSceneBool(kNoteRead, false)) {
        closeUp->EnableCatcher("CATHCER_STATUE_WINDER_TAKE");
        closeUp->HideObject("CH1-NobleQuarter-StatueCU_note_f", fade);
    } else {
        closeUp->DisableCatcher("CATHCER_STATUE_WINDER_TAKE");
        closeUp->EnableCatcher("CATCHER_CLOSEUP_NOTE");
    }
    closeUp->DisableCatcher("CATHCER_STATUE");
    closeUp->ShowObject(kNobleQuarterStatesLidPatch, fade);
    closeUp->HideObject(kBareHoof, fade);
    HideRivetHoles(*closeUp, fade);
    closeUp->ShowVertexAnimationLastFrame("KRISHKA_VAO", 0.0f);
}

void CH1_NobleQuarter::HideRivetHoles(CloseUpLoaderBase& statue, float fade)
{
    for (const char* hole : kRivetHoles)
        statue.HideObject(hole, fade);
}

void CH1_NobleQuarter::TakeSwordHand(CloseUpLoaderBase* closeUp)
{
    swordHand_ = closeUp->FindObject(kSwordHand);
    if (!swordHand_)
        return;
    const FPoint shoulder = swordHand_->WorldToLocal(kShoulderX, kShoulderY);
    swordHand_->rotateAboutCentre = false;
    swordHand_->pivotX = shoulder.x;
    swordHand_->pivotY = shoulder.y;
    swordHand_->SetClipRect(kHandClipX, kHandClipY, kHandClipSide, kHandClipSide);
}

void CH1_NobleQuarter::ApplySwordState(float fade, bool announce)
{
    using namespace noble;
    CloseUpLoaderBase* closeUp = OpenCloseUp(kSwordCloseUp);
    // The musketeer's close-up announces itself with the remark the description pairs with it.
    if (announce) {
        ShowRemark(u"BB_CH1_NOBLEQUARTER_STATUE_CU", 0.0f);
        if (closeUp)
            TakeSwordHand(closeUp);
    }
    const int state = GetSceneInt(kSwordState, kNoCloak);
    if (state == kSwordTaken) {
        if (closeUp)
            CloseUpLoaderBase::Close(closeUp);
        HideObject(kSceneStatueWithoutCloak, fade, 0.0f);
        HideObject("CH1-NobleQuarter_sword-patch_f", fade, 0.0f);
        DisableCatcher(kSwordOpener);
        return;
    }
    if (state == kCloakOn) {
        HideObject(kSceneStatueWithoutCloak, fade, 0.0f);
        if (!closeUp)
            return;
        closeUp->EnableCatcher("CATHCER_SWORD_TAKE");
        closeUp->DisableCatcher("CATHCER_SWORD");
        closeUp->HideObject(kCloseUpStatueWithoutCloak, fade);
        if (swordHand_)
            swordHand_->SetRotation(kLoweredSwordAngle);
        return;
    }
    if (!closeUp)
        return;
    closeUp->DisableCatcher("CATHCER_SWORD_TAKE");
    closeUp->EnableCatcher("CATHCER_SWORD");
}

} // namespace Zuvo
